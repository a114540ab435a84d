// Project files: opening (from the dialog or the command line), insertion
// from another file, a new project, saving. A file is read into a store of
// its own and completed there; only then does it replace the open project,
// so every failure leaves the open project, its file name and the caption
// as they were.
#include "FileCommands.h"

#include <optional>

#include "EditSession.h"
#include "FlagScope.h"
#include "SessionSends.h"
#include "FloorTabs.h"
#include "ProjectCommands.h"
#include "UndoCommands.h"
#include "dlgMes.h"
#include "app/list/BeamList.h"
#include "check/ProjectEditor.h"
#include "controls/FormBase.h"
#include "controls/Guarded.h"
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

std::string WithoutQuotes(const std::string& path)
{
    std::string out;
    for (char c : path)
        if (c != '"') out += c;
    return out;
}

std::string Quoted(const std::string& path) { return "「" + path + "」"; }

std::string WorkFolderText(const std::string& folder)
{
    return "作業フォルダ" + Quoted(folder) + "がいっぱいか、書き込みが許可されていないため、";
}

// Tells why the file was not read, naming it. A missing ring the store has
// told already; a file of a later format gets the download notice (open) or
// the old-version message (insertion).
void TellReadFault(const modMain::OpenedProject& file, const std::string& name, bool insertion)
{
    using modMain::ReadFault;
    Services* s = modMain::App().services;
    switch (file.fault) {
    case ReadFault::None:
    case ReadFault::RingMissing:
        return;
    case ReadFault::NewerFormat:
        if (insertion)
            modMain::MsgError(kOldFile);
        else if (s != nullptr)
            s->InputBox(std::string(kOldFile) +
                            "最新バージョンを弊社ホームページからダウンロードして下さい。\n\n\n弊社ホームページ ：",
                        "注意", "");
        return;
    case ReadFault::Missing:
        modMain::MsgError("ファイル" + Quoted(name) + "が見つかりません。");
        return;
    case ReadFault::Unreadable:
        modMain::MsgError("ファイル" + Quoted(name) + "を読み込めませんでした。読み取りが許可されているか確かめて下さい。");
        return;
    case ReadFault::NotProject:
        modMain::MsgError("ファイル" + Quoted(name) +
                          "はウェルコルⅡ工法検討システムのファイルではないか、壊れているため読み込めません。");
        return;
    case ReadFault::TooLarge:
        modMain::MsgError("ファイル" + Quoted(name) + "は大きすぎるため読み込めません。");
        return;
    }
}

// Files older than the current format, or made with an older catalogue,
// are read only with the user's consent.
bool IsOld(const modMain::OpenedProject& file)
{
    return file.version < kFirstCurrentFormat || file.dbVersion < modMain::App().glngDBVersion;
}

} // namespace

void FileCommands::OpenProjectFile(const std::string& vstrPath, int32_t& rResult)
{
    BusyPointer busy;
    rResult = 1;
    std::string name;
    modMain::OpenedProject file;
    try {
        if (!vstrPath.empty()) {
            name = WithoutQuotes(vstrPath);
        } else {
            p_.dialog.DialogTitle = kOpenTitle;
            ShowProjectDialog(false);
            busy.Set(true);
            name = p_.dialog.FileName;
        }
        if (name.empty()) return;  // cancelled

        file = modMain::ReadProjectFile(name);
        if (file.fault != modMain::ReadFault::None || !file.store) {
            // The open project stays as it was.
            busy.Set(false);
            TellReadFault(file, name, false);
            rResult = file.fault == modMain::ReadFault::RingMissing ? -2 : 1;
            return;
        }
        if (IsOld(file)) {
            dlgMes prompt(&p_.window);
            int16_t answer = 2;
            prompt.pmtd_CallMain(answer);  // it puts the default pointer back
            if (answer == 2) {
                rResult = -1;
                return;
            }
            if (vstrPath.empty()) busy.Set(true);
        }
        if (Services* s = modMain::App().services) s->PumpEvents();
        SessionSends::Quiet(p_.session, [&file](ProjectEditor& e) { e.Files().OpenProject(std::move(file.store), file.version); });
    } catch (...) {
        // Nothing has changed yet: the open project stays.
        return;
    }

    modMain::State& app = modMain::App();
    app.gstrProjectFile = name;
    folder_.Note(name);
    rResult = 0;
    SetProjectCaption();
    ShowOpenedProject();
}

// The window rebuilt around the project just opened.
void FileCommands::ShowOpenedProject()
{
    p_.floors.ReduceFloorTabs();
    const int32_t first = p_.floors.BuildFloorTabs();
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        p_.session.Send([first](ProjectEditor& e) { return e.Floors().ShowFloor(first); });
        p_.floors.SetFloorArrows();
        FloorRecord project;
        const bool stored = p_.session.Editor().Project().GetFloor(1, project, 1) == 1;
        if (stored && p_.session.studyMode != project.Mode + 1)
            p_.tools.Tools("cboMode").SetListIndex(project.Mode);
    }
    SessionSends::Quiet(p_.session, [](ProjectEditor& e) { e.ProjectWide().MarkSaved(); });
}

void FileCommands::NewProject()
{
    SessionSends::Quiet(p_.session, [](ProjectEditor& e) { e.Files().NewProject(); });
    modMain::App().gstrProjectFile.clear();
    p_.window.SetCaption(std::string("無題 - ") + modMain::kTitle);
    p_.floors.ReduceFloorTabs();
    const int32_t first = p_.floors.BuildFloorTabs();
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        p_.session.Send([first](ProjectEditor& e) { return e.Floors().ShowFloor(first); });
        p_.list.view.Grid()->SetRow(2);
    }
    SessionSends::Quiet(p_.session, [](ProjectEditor& e) { e.SelectBeam(1); });
    p_.showItem(1);
    // The new project stores the strength-diagram study: the window follows.
    p_.tools.Tools("cboMode").SetListIndex(0);
    SessionSends::Quiet(p_.session, [](ProjectEditor& e) { e.ProjectWide().MarkSaved(); });
}

void FileCommands::InsertFromFile()
{
    BusyPointer busy;
    try {
        p_.dialog.DialogTitle = kInsertTitle;
        ShowProjectDialog(false);
        const std::string name = p_.dialog.FileName;
        if (name.empty()) return;
        busy.Set(true);

        modMain::OpenedProject file = modMain::ReadProjectFile(name);
        if (file.fault != modMain::ReadFault::None || !file.store) {
            busy.Set(false);
            TellReadFault(file, name, true);
            return;
        }
        if (IsOld(file)) {
            dlgMes prompt(&p_.window);
            int16_t answer = 2;
            prompt.pmtd_CallMain(answer);
            if (answer == 2) return;
        }
        busy.Set(false);
        modMain::ConvertOldData(*file.store, file.version);
        if (p_.project.CallInsertDialog(*file.store, p_.session.Editor().Floor().FloorID) != 1) return;
        FlagScope selecting(p_.list.rowSelecting, true);
        p_.list.view.Grid()->SetRow(2);
    } catch (...) {
        // Nothing is inserted.
    }
}

void FileCommands::FileSave(bool keepName)
{
    // The window's save dialog: a name typed without an extension gets ".WKR",
    // so that the open dialog lists the file.
    const auto chooseName = [this](const std::string& current) -> std::optional<std::string> {
        p_.dialog.DialogTitle = modMain::kSaveDialogTitle;
        p_.dialog.FileName = current;
        ShowProjectDialog(true);
        return p_.dialog.FileName;
    };
    modMain::SaveReport report;
    bool saved = false;
    SessionSends::Quiet(p_.session, [&](ProjectEditor& e) { saved = !e.Files().Save(keepName, &report, chooseName).refused; });
    if (saved) {
        try {
            SetProjectCaption();
        } catch (...) {
            // The file is saved; the caption may stay as it was.
        }
    } else if (report.outcome == modMain::SaveOutcome::Failed) {
        modMain::MsgError("ファイル「" + report.target + "」に保存できませんでした。");
    } else if (report.outcome == modMain::SaveOutcome::WorkFolderFailed) {
        modMain::MsgError(WorkFolderText(report.workFolder) + "ファイル" + Quoted(report.target) +
                          "に保存できませんでした。");
    } else if (report.outcome == modMain::SaveOutcome::Busy) {
        modMain::MsgError("ファイル" + Quoted(report.target) + "は他のプログラムが使用中のため、保存できませんでした。");
    } else if (report.outcome == modMain::SaveOutcome::NoLocks) {
        modMain::MsgError("保存先のフォルダがファイルのロックに対応していないため、ファイル" + Quoted(report.target) +
                          "に保存できませんでした。");
    } else if (report.outcome == modMain::SaveOutcome::NameTooLong) {
        modMain::MsgError("ファイル名が長すぎるため、ファイル" + Quoted(report.target) +
                          "に保存できませんでした。名前を短くして保存して下さい。");
    } else if (report.outcome == modMain::SaveOutcome::TooLarge) {
        // Saved, the project could not be opened again: the previous file stays.
        modMain::MsgError("データが大きすぎるため、ファイル" + Quoted(report.target) + "に保存できませんでした。");
    }
}

// The open, insert and save dialogs start where the project is; the folder
// of the file chosen is the last used.
void FileCommands::ShowProjectDialog(bool save)
{
    p_.dialog.Filter = modMain::kProjectFileFilter;
    p_.dialog.InitDir = folder_.StartIn(modMain::App().gstrProjectFile);
    p_.dialog.DefaultExt = save ? "WKR" : "";
    if (save) p_.dialog.ShowSave();
    else p_.dialog.ShowOpen();
    p_.dialog.DefaultExt.clear();
    folder_.Note(p_.dialog.FileName);
}

// The file named on the command line, opened as the window loads; when it
// cannot be opened the new project stays and the user is told why.
void FileCommands::OpenCommandLineFile(const std::string& commandLine)
{
    if (commandLine.empty()) return;
    Guard::Run([&] {
        int32_t result = 1;
        OpenProjectFile(commandLine, result);
        SessionSends::Quiet(p_.session, [](ProjectEditor& e) { e.ProjectWide().MarkSaved(); });
    });
}

void FileCommands::SetProjectCaption()
{
    p_.window.SetCaption(zQJFile::GetFileName(modMain::App().gstrProjectFile) + " - " + modMain::kTitle);
}

void FileCommands::FileNew()
{
    if (p_.session.Editor().Project().GetModified()
        && modMain::MsgQuestion("データが保存されていません。新規作成してよろしいですか？\n"
                                "（「はい」を選んだ場合、保存されていないデータは失われます。）") == 7)
        return;
    p_.undo.ClearUndo();
    NewProject();
}

void FileCommands::FileOpen()
{
    if (p_.session.Editor().Project().GetModified()
        && modMain::MsgQuestion("データが保存されていません。ファイルを開いてよろしいですか？\n"
                                "（「はい」を選んだ場合、保存されていない現在のデータは失われます。）") == 7)
        return;
    int32_t result = 1;
    OpenProjectFile("", result);
    // A cancelled dialog or a file that could not be read leaves the project,
    // its history and its modified flag; an old file declined leaves a new one.
    if (result == 0 || result == -1) p_.undo.ClearUndo();
    if (result == -1) NewProject();
}
