#include "modMain_project.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "calc/modDummy.h"
#include "common/AppFolder.h"
#include "common/SafeReplace.h"
#include "common/WorkFile.h"
#include "data/DataFormat.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"

namespace modMain {
namespace {

constexpr const char* kWorkStem = "Backup";

const std::vector<std::string>& WorkExtensions()
{
    static const std::vector<std::string> extensions = {".dat", ".dat2"};
    return extensions;
}

// The data file and its complement; written in place (never removed and made
// anew), so the lock on them holds until the save is done.
class WorkFiles {
public:
    WorkFiles() : set_(AppFolder::WritableDir(), kWorkStem, WorkExtensions()) {}
    bool Made() const { return set_.Made(); }
    const std::string& Data() const { return set_.Path(0); }
    const std::string& Coded() const { return set_.Path(1); }

private:
    WorkFile::Set set_;
};

void Pump(State& app)
{
    if (app.services != nullptr) app.services->PumpEvents();
}

bool ReadBytes(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::optional<std::string> AskName(const State& app, const NameChooser& chooseName)
{
    if (chooseName) return chooseName(app.gstrProjectFile);
    if (app.services == nullptr) return std::nullopt;
    return app.services->GetSaveFileName(kSaveDialogTitle, kProjectFileFilter, app.gstrProjectFile);
}

// Writes the working files; false when the folder refused them.
bool WriteWorkFiles(State& app, clsWELKORData& store, const WorkFiles& work, std::string& coded)
{
    if (!work.Made()) return false;
    try {
        store.WriteDataFile(work.Data(), app.glngDBVersion);
    } catch (const std::exception&) {
        return false;
    }
    Pump(app);
    const bool complemented = ProjectFile::ComplementFile(work.Data(), work.Coded());
    Pump(app);
    return complemented && ReadBytes(work.Coded(), coded);
}

// Writes the project through the working files into the target.
SaveOutcome WriteProject(State& app, clsWELKORData& store, const std::string& target)
{
    const WorkFiles work;
    std::string coded;
    if (!WriteWorkFiles(app, store, work, coded)) return SaveOutcome::WorkFolderFailed;
    SafeReplace::Failure why = SafeReplace::Failure::None;
    const bool written = ProjectFile::WriteReplacing(target, coded, &why);
    Pump(app);
    if (written) return SaveOutcome::Saved;
    return why == SafeReplace::Failure::Busy ? SaveOutcome::Busy : SaveOutcome::Failed;
}

ReadFault FaultOf(int32_t result, int32_t version)
{
    if (result == 0) return ReadFault::None;
    if (result == -2) return ReadFault::RingMissing;
    return version > DataFormat::kCurrentVersion ? ReadFault::NewerFormat : ReadFault::NotProject;
}

} // namespace

void RemoveEndedWorkFiles() { WorkFile::RemoveEnded(AppFolder::WritableDir(), kWorkStem, WorkExtensions()); }

void InitProjectData()
{
    modDummy::MakeNewProject();
    App().gobjWelkorData->SetModified(false);
}

bool SaveProjectFile(bool keepName, SaveReport* report, const NameChooser& chooseName)
{
    SaveReport ignored;
    SaveReport& said = report != nullptr ? *report : ignored;
    said = SaveReport{};
    State& app = App();
    clsWELKORData& store = *app.gobjWelkorData;
    std::string target = app.gstrProjectFile;
    if (target.empty() || !keepName) {
        const auto chosen = AskName(app, chooseName);
        if (!chosen || chosen->empty()) return false;
        target = *chosen;
    }
    said.target = target;

    const bool wasModified = store.GetModified();
    RemoveEndedWorkFiles();
    said.outcome = WriteProject(app, store, target);
    if (said.outcome != SaveOutcome::Saved) {
        if (said.outcome == SaveOutcome::WorkFolderFailed) said.workFolder = AppFolder::WritableDir();
        store.SetModified(wasModified || store.GetModified());
        return false;
    }
    store.SetModified(false);
    app.gstrProjectFile = target;
    return true;
}

OpenedProject ReadProjectFile(const std::string& wkrPath)
{
    OpenedProject r;
    State& app = App();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(wkrPath, ec)) return r;
    std::string bytes;
    switch (ProjectFile::ReadDecoded(wkrPath, bytes)) {
    case ProjectFile::Decoded::Unreadable:
        r.fault = ReadFault::Unreadable;
        return r;
    case ProjectFile::Decoded::NotProject:
        r.fault = ReadFault::NotProject;
        return r;
    case ProjectFile::Decoded::Read:
        break;
    }

    auto store = std::make_unique<clsWELKORData>();
    if (app.gobjWelkorData) store->CopySettingsFrom(*app.gobjWelkorData);
    store->prpExamineSys(true);
    r.result = store->ReadDataBytes(r.closing, bytes, r.version, r.dbVersion);
    r.fault = FaultOf(r.result, r.version);
    if (r.result == 0) r.store = std::move(store);
    return r;
}

} // namespace modMain
