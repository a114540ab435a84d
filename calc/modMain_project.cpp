#include "modMain_project.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "calc/modDummy.h"
#include "common/AppFolder.h"
#include "common/modNale.h"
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

} // namespace

void InitProjectData()
{
    modDummy::MakeNewProject();
    App().gobjWelkorData->SetModified(false);
}

bool SaveProjectFile(bool keepName, SaveReport* report)
{
    SaveReport ignored;
    SaveReport& said = report != nullptr ? *report : ignored;
    said = SaveReport{};
    State& app = App();
    clsWELKORData& store = *app.gobjWelkorData;
    std::string target = app.gstrProjectFile;
    if (target.empty() || !keepName) {
        if (app.services == nullptr) return false;
        const auto chosen = app.services->GetSaveFileName(kSaveDialogTitle, kProjectFileFilter, app.gstrProjectFile);
        if (!chosen || chosen->empty()) return false;
        target = *chosen;
    }
    said.target = target;
    said.outcome = SaveOutcome::Failed;

    const bool wasModified = store.GetModified();
    const std::string folder = AppFolder::WritableDir();
    const std::string backup = folder + "Backup.dat";
    const std::string backup2 = folder + "Backup.dat2";
    bool saved = false;
    try {
        store.WriteDataFile(backup, app.glngDBVersion);
        modNale::KillFile(backup2);
        Pump(app);
        const bool complemented = ProjectFile::ComplementFile(backup, backup2);
        Pump(app);
        std::string bytes;
        if (complemented && ReadBytes(backup2, bytes)) saved = ProjectFile::WriteReplacing(target, bytes);
        Pump(app);
    } catch (const std::exception&) {
        saved = false;
    }
    modNale::KillFile(backup);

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
    const std::string backup = AppFolder::WritableDir() + "Backup.dat";
    if (!ProjectFile::ComplementFile(wkrPath, backup)) return r;

    auto store = std::make_unique<clsWELKORData>();
    if (app.gobjWelkorData) store->CopySettingsFrom(*app.gobjWelkorData);
    store->prpExamineSys(true);
    r.result = store->ReadDataFile(r.closing, backup, r.version, r.dbVersion);
    if (r.result == 0) r.store = std::move(store);
    return r;
}

} // namespace modMain
