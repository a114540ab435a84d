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
// A project is read in parts from this size on, doubling each time.
constexpr std::size_t kFirstPart = std::size_t{4} << 20;
// Far above any project (20,000 openings take some 10 MB): beyond it a file
// whose project has not ended is no project.
constexpr std::size_t kLongestProject = std::size_t{256} << 20;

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

// Writes the working files; false when the folder refused them.
bool WriteWorkFiles(State& app, clsWELKORData& store, const WorkFiles& work, std::string& coded)
{
    if (!work.Made()) return false;
    try {
        if (!work.WriteData(store.MakeDataBytes(app.glngDBVersion))) return false;
        Pump(app);
        std::string data;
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

// Writes the project through the working files into the target.
SaveOutcome WriteProject(State& app, clsWELKORData& store, const std::string& target)
{
    const WorkFiles work;
    std::string coded;
    if (!WriteWorkFiles(app, store, work, coded)) return SaveOutcome::WorkFolderFailed;
    SafeReplace::Failure why = SafeReplace::Failure::None;
    const bool written = ProjectFile::WriteReplacing(target, coded, &why);
    Pump(app);
    return written ? SaveOutcome::Saved : OutcomeOf(why);
}

ReadFault FaultOf(int32_t result, int32_t version)
{
    if (result == 0) return ReadFault::None;
    if (result == -2) return ReadFault::RingMissing;
    return version > DataFormat::kCurrentVersion ? ReadFault::NewerFormat : ReadFault::NotProject;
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
    ProjectFile::DecodedReader file(wkrPath);
    switch (file.Start()) {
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
    // What follows the closing value is never read: a part is read, and more
    // only while the project does not end within it.
    for (std::size_t part = kFirstPart;; part *= 2) {
        if (!file.ReadTo(part)) {
            r.fault = ReadFault::Unreadable;
            return r;
        }
        r.result = store->ReadDataBytes(r.closing, file.Bytes(), r.version, r.dbVersion);
        if (r.result != -1 || file.Ended() || file.Bytes().size() >= kLongestProject) break;
    }
    r.fault = FaultOf(r.result, r.version);
    if (r.result == 0) r.store = std::move(store);
    return r;
}

} // namespace modMain
