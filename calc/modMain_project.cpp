#include "modMain_project.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "calc/modDummy.h"
#include "common/AppFolder.h"
#include "common/NumText.h"
#include "common/modNale.h"
#include "data/DataFormat.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"

namespace modMain {
namespace {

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

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// The working files are gone on every way out, a failed one too.
class WorkFiles {
public:
    WorkFiles() = default;
    WorkFiles(const WorkFiles&) = delete;
    WorkFiles& operator=(const WorkFiles&) = delete;
    ~WorkFiles()
    {
        modNale::KillFile(data);
        modNale::KillFile(coded);
    }
    const std::string data = WorkDataFile();
    const std::string coded = WorkCodedFile();
};

std::string WorkFile(const char* extension)
{
    return AppFolder::WritableDir() + "Backup." + NumText::FromDouble(static_cast<double>(::getpid())) + extension;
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
    try {
        store.WriteDataFile(work.data, app.glngDBVersion);
    } catch (const std::exception&) {
        return false;
    }
    Pump(app);
    const bool complemented = ProjectFile::ComplementFile(work.data, work.coded);
    Pump(app);
    return complemented && ReadBytes(work.coded, coded);
}

ReadFault FaultOf(int32_t result, int32_t version)
{
    if (result == 0) return ReadFault::None;
    if (result == -2) return ReadFault::RingMissing;
    return version > DataFormat::kCurrentVersion ? ReadFault::NewerFormat : ReadFault::NotProject;
}

} // namespace

std::string WorkDataFile() { return WorkFile(".dat"); }
std::string WorkCodedFile() { return WorkFile(".dat2"); }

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
    said.outcome = SaveOutcome::Failed;

    const bool wasModified = store.GetModified();
    bool saved = false;
    {
        const WorkFiles work;
        std::string coded;
        if (!WriteWorkFiles(app, store, work, coded)) {
            said.outcome = SaveOutcome::WorkFolderFailed;
            said.workFolder = AppFolder::WritableDir();
        } else {
            saved = ProjectFile::WriteReplacing(target, coded);
            Pump(app);
        }
    }
    if (!saved) {
        store.SetModified(wasModified || store.GetModified());
        return false;
    }
    store.SetModified(false);
    app.gstrProjectFile = target;
    said.outcome = SaveOutcome::Saved;
    return true;
}

OpenedProject ReadProjectFile(const std::string& wkrPath)
{
    OpenedProject r;
    State& app = App();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(wkrPath, ec)) return r;
    std::string bytes;
    if (!ReadBytes(wkrPath, bytes)) {
        r.fault = ReadFault::Unreadable;
        return r;
    }
    ProjectFile::Complement(bytes);
    const WorkFiles work;
    if (!WriteBytes(work.data, bytes)) {
        r.fault = ReadFault::WorkFolder;
        r.workFolder = AppFolder::WritableDir();
        return r;
    }
    bytes = std::string();

    auto store = std::make_unique<clsWELKORData>();
    if (app.gobjWelkorData) store->CopySettingsFrom(*app.gobjWelkorData);
    store->prpExamineSys(true);
    r.result = store->ReadDataFile(r.closing, work.data, r.version, r.dbVersion);
    r.fault = FaultOf(r.result, r.version);
    if (r.result == 0) r.store = std::move(store);
    return r;
}

} // namespace modMain
