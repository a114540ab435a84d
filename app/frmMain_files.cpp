// Project files: opening (from the dialog or the command line), insertion
// from another file, a new project, saving. A file is read into a store of
// its own and completed there; only then does it replace the open project,
// so every failure leaves the open project, its file name and the caption
// as they were.
#include <filesystem>
#include <system_error>

#include "FlagScope.h"
#include "dlgMes.h"
#include "frmMain.h"
#include "calc/modMain_convert.h"
#include "calc/modMain_project.h"
#include "common/zQJFile.h"
#include "data/modMain.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kFirstCurrentFormat = 1222;
constexpr const char* kOpenTitle = "ウェルコルⅡ工法検討システムファイルを開く";
constexpr const char* kInsertTitle = "挿入するウェルコルⅡ工法検討システムファイルを開く";
constexpr const char* kOldFile = "このファイルは古いバージョンのため、本バージョンでは読み込めません。";

// The hourglass from the file dialog's closing to the end; every way out
// puts the default pointer back.
class BusyPointer {
public:
    BusyPointer() : services_(modMain::App().services) {}
    ~BusyPointer() { Set(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void Set(bool on)
    {
        if (services_ != nullptr) services_->SetBusy(on);
    }

private:
    Services* services_;
};

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string WithoutQuotes(const std::string& path)
{
    std::string out;
    for (char c : path)
        if (c != '"') out += c;
    return out;
}

// Files older than the current format, or made with an older catalogue,
// are read only with the user's consent.
bool IsOld(const modMain::OpenedProject& file)
{
    return file.version < kFirstCurrentFormat || file.dbVersion < modMain::App().glngDBVersion;
}

} // namespace

void frmMain::OpenProjectFile(const std::string& vstrPath, int32_t& rResult)
{
    BusyPointer busy;
    rResult = 1;
    std::string name;
    modMain::OpenedProject file;
    try {
        if (!vstrPath.empty()) {
            name = WithoutQuotes(vstrPath);
        } else {
            cdgCommon->DialogTitle = kOpenTitle;
            cdgCommon->Filter = modMain::kProjectFileFilter;
            cdgCommon->ShowOpen();
            busy.Set(true);
            name = cdgCommon->FileName;
        }
        if (!IsFile(name)) return;

        file = modMain::ReadProjectFile(name);
        if (file.result == -2) {  // the store has named the missing ring
            rResult = -2;
            return;
        }
        if (file.result != 0 || !file.store) {
            busy.Set(false);
            if (Services* s = modMain::App().services)
                s->InputBox(std::string(kOldFile) +
                                "最新バージョンを弊社ホームページからダウンロードして下さい。\n\n\n弊社ホームページ ：",
                            "注意", "");
            rResult = -1;
            return;
        }
        if (IsOld(file)) {
            dlgMes prompt(this);
            int16_t answer = 2;
            prompt.pmtd_CallMain(answer);  // it puts the default pointer back
            if (answer == 2) {
                rResult = -1;
                return;
            }
            if (vstrPath.empty()) busy.Set(true);
        }
        if (Services* s = modMain::App().services) s->PumpEvents();
        file.store->prpExamineSys(true);
        ConvertOldData(*file.store, file.version);
        file.store->SetModified(false);
    } catch (...) {
        // Nothing has changed yet: the open project stays.
        return;
    }

    modMain::State& app = modMain::App();
    app.gobjWelkorData = std::move(file.store);
    app.gstrProjectFile = name;
    rResult = 0;
    SetProjectCaption();
    ShowOpenedProject();
}

// The window rebuilt around the project just opened.
void frmMain::ShowOpenedProject()
{
    clsWELKORData& store = *modMain::App().gobjWelkorData;
    ReduceFloorTabs();
    const int32_t first = BuildFloorTabs();
    store.GetFloor(first, CurFloor, 0);
    SetFloorArrows();
    {
        FlagScope selecting(RowSelecting, true);
        RefreshGirList("");
        FloorRecord project;
        if (store.GetFloor(1, project, 1) == 1 && CalcMode != project.Mode + 1)
            tbrMain->Tools("cboMode").SetListIndex(project.Mode);
    }
    store.SetModified(false);
}

void frmMain::NewProject()
{
    modMain::State& app = modMain::App();
    auto fresh = std::make_unique<clsWELKORData>();
    if (app.gobjWelkorData) fresh->CopySettingsFrom(*app.gobjWelkorData);  // the hole-arrangement check too
    app.gobjWelkorData = std::move(fresh);
    app.gstrProjectFile.clear();
    modMain::InitProjectData();

    clsWELKORData& store = *app.gobjWelkorData;
    store.GetFloor(1, CurFloor, 1);
    SetCaption(std::string("無題 - ") + modMain::kTitle);
    store.prpExamineSys(true);
    ReduceFloorTabs();
    store.GetFloor(BuildFloorTabs(), CurFloor, 0);
    {
        FlagScope selecting(RowSelecting, true);
        RefreshGirList("");
        grdGirList->SetRow(2);
    }
    store.GetGirder(1, CurGirder, 0);
    ResolveSections(CurGirder);
    if (CurGirder.SlvCount() >= 1) store.GetSleeve(CurGirder.SlvIDs[1], CurSleeve, 0);
    ShowCurrentItem(1);
    // The new project stores the strength-diagram study: the window follows.
    tbrMain->Tools("cboMode").SetListIndex(0);
    store.SetModified(false);
}

void frmMain::InsertFromFile()
{
    BusyPointer busy;
    try {
        cdgCommon->DialogTitle = kInsertTitle;
        cdgCommon->Filter = modMain::kProjectFileFilter;
        cdgCommon->ShowOpen();
        const std::string name = cdgCommon->FileName;
        if (name.empty()) return;
        busy.Set(true);

        modMain::OpenedProject file = modMain::ReadProjectFile(name);
        if (file.result != 0 || !file.store) {
            busy.Set(false);
            modMain::MsgError(kOldFile);
            return;
        }
        if (IsOld(file)) {
            dlgMes prompt(this);
            int16_t answer = 2;
            prompt.pmtd_CallMain(answer);
            if (answer == 2) return;
        }
        busy.Set(false);
        ConvertOldData(*file.store, file.version);
        if (CallInsertDialog(*file.store, CurFloor.FloorID) != 1) return;
        BuildFloorTabs();
        RefreshGirList("");
        FlagScope selecting(RowSelecting, true);
        grdGirList->SetRow(2);
    } catch (...) {
        // Nothing is inserted.
    }
}

void frmMain::ConvertOldData(clsWELKORData& store, int32_t version) { modMain::ConvertOldData(store, version); }

void frmMain::FileSave(bool keepName)
{
    modMain::SaveReport report;
    if (modMain::SaveProjectFile(keepName, &report)) {
        try {
            SetProjectCaption();
        } catch (...) {
            // The file is saved; the caption may stay as it was.
        }
    } else if (report.outcome == modMain::SaveOutcome::Failed) {
        modMain::MsgError("ファイル「" + report.target + "」に保存できませんでした。");
    }
}

// The file named on the command line, opened as the window loads; when it
// cannot be opened the new project stays.
void frmMain::OpenCommandLineFile()
{
    if (commandLine_.empty()) return;
    Handle([this] {
        int32_t result = 1;
        OpenProjectFile(commandLine_, result);
        modMain::App().gobjWelkorData->SetModified(false);
    });
}

void frmMain::SetProjectCaption()
{
    SetCaption(zQJFile::GetFileName(modMain::App().gstrProjectFile) + " - " + modMain::kTitle);
}

// One tab left, the selected one, in the first place.
void frmMain::ReduceFloorTabs()
{
    TabStrip& tabs = *ActiveTabsMain;
    if (const int32_t selected = tabs.SelectedTab(); selected > 1) tabs.Move(selected, 1);
    for (int32_t i = tabs.Count(); i >= 2; --i) tabs.Remove(i);
    if (tabs.Count() >= 1) tabs.SetSelectedTab(1);
}

void frmMain::SetFloorArrows()
{
    const int32_t n = modMain::App().gobjWelkorData->GetFloorCount();
    const int32_t p = CurFloor.DispOrder;
    tbrMain->Tools("cmdFloorLeft").SetEnabled(n > 1 && p != 1);
    tbrMain->Tools("cmdFloorRight").SetEnabled(n > 1 && p != n);
}
