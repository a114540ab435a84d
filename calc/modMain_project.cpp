#include "modMain_project.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "calc/HoleArrangementHook.h"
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
// Far above any project (20,000 openings take some 10 MB): a project that
// goes on beyond it is too large to be read, and so to be saved.
constexpr std::size_t kLongestProject = std::size_t{256} << 20;
std::optional<std::size_t> longestForTesting;

std::size_t LongestProject() { return longestForTesting.value_or(kLongestProject); }

const std::vector<std::string>& WorkExtensions()
{
    static const std::vector<std::string> extensions = {".dat", ".dat2"};
    return extensions;
}

// The data file and its complement; written in place through what was made
// (never removed and made anew, never opened again by name), so the lock on
// them holds until the save is done and a name swapped meanwhile changes
// nothing.
class WorkFiles {
public:
    WorkFiles() : set_(AppFolder::WritableDir(), kWorkStem, WorkExtensions()) {}
    bool Made() const { return set_.Made(); }
    bool WriteData(std::string_view bytes) const { return set_.Write(0, bytes); }
    bool ReadData(std::string& bytes) const { return set_.Read(0, bytes); }
    bool WriteCoded(std::string_view bytes) const { return set_.Write(1, bytes); }
    bool ReadCoded(std::string& bytes) const { return set_.Read(1, bytes); }

private:
    WorkFile::Set set_;
};

// What the program writes first into its working files: the data file's
// title line, plain or complemented.
bool WrittenWorkFile(std::string_view extension, std::string_view head)
{
    std::string plain(head);
    if (extension == ".dat2") ProjectFile::Complement(plain);
    return clsWELKORData::HasProjectTitle(plain);
}

void Pump(State& app)
{
    if (app.services != nullptr) app.services->PumpEvents();
}

std::optional<std::string> AskName(const State& app, const NameChooser& chooseName)
{
    if (chooseName) return chooseName(app.gstrProjectFile);
    if (app.services == nullptr) return std::nullopt;
    return app.services->GetSaveFileName(kSaveDialogTitle, kProjectFileFilter, app.gstrProjectFile);
}

// Writes the working files from the data file's bytes (read back into
// data); false when the folder refused them.
bool WriteWorkFiles(State& app, std::string& data, const WorkFiles& work, std::string& coded)
{
    if (!work.Made()) return false;
    try {
        if (!work.WriteData(data)) return false;
        Pump(app);
        if (!work.ReadData(data)) return false;
        ProjectFile::Complement(data);
        if (!work.WriteCoded(data)) return false;
        Pump(app);
        return work.ReadCoded(coded);
    } catch (const std::exception&) {
        return false;
    }
}

SaveOutcome OutcomeOf(SafeReplace::Failure why)
{
    switch (why) {
    case SafeReplace::Failure::Busy: return SaveOutcome::Busy;
    case SafeReplace::Failure::NoLocks: return SaveOutcome::NoLocks;
    case SafeReplace::Failure::NameTooLong: return SaveOutcome::NameTooLong;
    default: return SaveOutcome::Failed;
    }
}

// Writes the project through the working files into the target. A project
// longer than a read takes is refused before any file is written: saved, it
// could not be opened again.
SaveOutcome WriteProject(State& app, clsWELKORData& store, const std::string& target)
{
    std::string data;
    try {
        data = store.MakeDataBytes(app.glngDBVersion);
    } catch (const std::exception&) {
        return SaveOutcome::WorkFolderFailed;
    }
    if (data.size() > LongestProject()) return SaveOutcome::TooLarge;
    const WorkFiles work;
    std::string coded;
    if (!WriteWorkFiles(app, data, work, coded)) return SaveOutcome::WorkFolderFailed;
    SafeReplace::Failure why = SafeReplace::Failure::None;
    const bool written = ProjectFile::WriteReplacing(target, coded, &why);
    Pump(app);
    return written ? SaveOutcome::Saved : OutcomeOf(why);
}

ReadFault FaultOf(int32_t result, int32_t version, const ProjectFile::DecodedReader& file)
{
    if (result == 0) return ReadFault::None;
    if (result == -2) return ReadFault::RingMissing;
    if (file.Failed()) return ReadFault::Unreadable;
    if (version > DataFormat::kCurrentVersion) return ReadFault::NewerFormat;
    // Read to the bound without damage: a project, only too long.
    return file.Capped() ? ReadFault::TooLarge : ReadFault::NotProject;
}

} // namespace

void RemoveEndedWorkFiles()
{
    WorkFile::RemoveEnded(AppFolder::WritableDir(), kWorkStem, WorkExtensions(), WrittenWorkFile);
}

void CreateProjectStore()
{
    State& app = App();
    app.gobjWelkorData = std::make_unique<clsWELKORData>();
    app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
}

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
    ProjectFile::DecodedReader file(wkrPath, LongestProject());
    const ProjectFile::Decoded head = file.Start();
    r.bytesRead = file.BytesRead();
    r.bytesHeld = file.Room();
    switch (head) {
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
    // The file is read as far as the reading gets: to the closing value, or
    // to the damage where it is met.
    r.result = store->ReadDataFrom(r.closing, file, r.version, r.dbVersion);
    r.bytesRead = file.BytesRead();
    r.bytesHeld = file.Room();
    r.fault = FaultOf(r.result, r.version, file);
    if (r.result == 0) r.store = std::move(store);
    return r;
}

void SetLongestProjectForTesting(std::optional<std::size_t> bytes) { longestForTesting = bytes; }

} // namespace modMain
