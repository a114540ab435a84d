// The tool commands: one click event for every menu item, tool-bar button
// and pop-up item, dispatched on the tool's id to the window's command sets;
// the tool bar's text, key and combo events; the new and open commands.
#include <QApplication>
#include <unordered_map>

#include "FileCommands.h"
#include "FloorTabs.h"
#include "HelpCommands.h"
#include "ItemCommands.h"
#include "PrintCommands.h"
#include "ProjectCommands.h"
#include "ServiceCommands.h"
#include "UndoCommands.h"
#include "frmMain.h"
#include "app/check/ZonePanel.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"
#include "platform/ui/KeyCodes.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr const char* kZoneStudy = "設置可否ゾーンによる検討";

using Command = void (*)(frmMain&);

Services* Svc() { return modMain::App().services; }

} // namespace

// The tool bar's events, and the undo tools off: the history starts empty.
void frmMain::SetUpCommands()
{
    ToolBarHost* t = tbrMain;
    connect(t, &ToolBarHost::ToolClick, this, [this](const std::string& id) { Guard::Run([&] { ExecToolCommand(id); }); });
    connect(t, &ToolBarHost::ToolTextChanged, this,
            [this](const std::string& id) { Guard::Run([&] { tbrMain_ToolTextChanged(id); }); });
    connect(t, &ToolBarHost::ToolKeyDown, this,
            [this](const std::string& id, int& keyCode, int shift) {
                Guard::Run([&] { tbrMain_ToolKeyDown(id, keyCode, shift); });
            });
    connect(t, &ToolBarHost::ToolComboChanged, this,
            [this](const std::string& id) { Guard::Run([&] { tbrMain_ToolComboChanged(id); }); });
    Undos->ClearUndo();
}

void frmMain::ExecToolCommand(const std::string& id)
{
    // A box being edited validates and stores its value before the command
    // acts on the current beam or opening.
    zQJCtlProc::SafeSetFocus(grdGirList);
    if (Services* s = Svc()) s->PumpEvents();

    static const std::unordered_map<std::string, Command> kCommands = {
        {"Undo", [](frmMain& f) { f.Undos->Undo(); }},
        {"Redo", [](frmMain& f) { f.Undos->Redo(); }},
        {"mnuFileNew", [](frmMain& f) { f.Files->FileNew(); }},
        {"mnuFileOpen", [](frmMain& f) { f.Files->FileOpen(); }},
        {"mnuFileSave", [](frmMain& f) { f.Files->FileSave(true); }},
        {"mnuFileSaveReName", [](frmMain& f) { f.Files->FileSave(false); }},
        {"mnuFileInsert", [](frmMain& f) { f.Files->InsertFromFile(); }},
        {"mnuFilePrint", [](frmMain& f) { f.Printing->ShowPrintDialog(); }},
        {"mnuFilePara", [](frmMain& f) { f.ProjectDialogs->DesignConditions(); }},
        {"mnuFileExit", [](frmMain& f) { f.Unload(); }},
        {"mnuEditAddFloor", [](frmMain& f) { f.Floors->AddFloor(); }},
        {"mnuEditCopyFloor", [](frmMain& f) { f.Floors->CopyFloor(); }},
        {"mnuEditDeleteFloor", [](frmMain& f) { f.Floors->DeleteFloor(); }},
        {"mnuEditAddGir", [](frmMain& f) { f.Items->AddGirder(false); }},
        {"mnuEditCopyGir", [](frmMain& f) { f.Items->AddGirder(true); }},
        {"mnuEditDeleteGir", [](frmMain& f) { f.Items->DeleteGirders(); }},
        {"mnuEditAddWK", [](frmMain& f) { f.Items->AddSleeve(false); }},
        {"mnuEditCopyWK", [](frmMain& f) { f.Items->AddSleeve(true); }},
        {"mnuEditDeleteWK", [](frmMain& f) { f.Items->DeleteSleeves(); }},
        {"mnuEditMoveLeft", [](frmMain& f) { f.Items->MoveCurrentGirder(1); }},
        {"mnuEditMoveRight", [](frmMain& f) { f.Items->MoveCurrentGirder(2); }},
        {"mnuEditNameAll", [](frmMain& f) { f.ProjectDialogs->RenameAllGirders(); }},
        {"mnuEditNGList", [](frmMain& f) { f.ShowNGList(); }},
        {"mnuViewOpen", [](frmMain& f) { f.Items->SetAllCollapsed(0); }},
        {"mnuViewClose", [](frmMain& f) { f.Items->SetAllCollapsed(2); }},
        {"mnuViewSortName", [](frmMain& f) { f.Items->SortAllFloors(0); }},
        {"mnuViewSortTori", [](frmMain& f) { f.Items->SortAllFloors(1); }},
        {"mnuHelpOpen", [](frmMain& f) { f.Help->OpenHelp("Welkor3.html"); }},
        {"mnuHelpPDF", [](frmMain& f) { f.Help->OpenHelp("Welkor3.pdf"); }},
        {"mnuHelpKiyaku", [](frmMain& f) { f.Help->ShowTerms(); }},
        {"mnuHelpVersion", [](frmMain& f) { f.Help->ShowVersion(); }},
        {"cmd物件", [](frmMain& f) { f.ProjectDialogs->ProjectDetail(); }},
        {"cmd階", [](frmMain& f) { f.ProjectDialogs->FloorDetail(); }},
        {"cmdFloorLeft", [](frmMain& f) { f.Floors->MoveFloor(false); }},
        {"cmdFloorRight", [](frmMain& f) { f.Floors->MoveFloor(true); }},
        {"P1Select", [](frmMain& f) { f.Zone().SelectHoles(true); }},
        {"P1UnSelect", [](frmMain& f) { f.Zone().SelectHoles(false); }},
        // The service output as the hot key gives it.
        {"mnuServiceOutput",
         [](frmMain& f) {
             int keyCode = UiKeys::vbKeyF7;
             f.Form_KeyDown(keyCode, UiKeys::vbCtrlMask);
         }},
        {"mnuServicePrint", [](frmMain& f) { f.Service->PrintDetailCalc(); }},
    };
    if (const auto it = kCommands.find(id); it != kCommands.end()) it->second(*this);
}

// ---- tool bar events ----------------------------------------------------------------

void frmMain::tbrMain_ToolTextChanged(const std::string& id)
{
    const std::string text = tbrMain->Tools(id).Text();
    if (id == "txtKouji") {
        Session.Send([&text](ProjectEditor& e) { return e.ProjectWide().SetProjectName(text); });
    } else if (id == "txtFloor") {
        if (Session.Send([&text](ProjectEditor& e) { return e.ProjectWide().SetFloorName(text); }).idle) return;
        if (const int32_t tab = ActiveTabsMain->SelectedTab(); tab > 0) ActiveTabsMain->SetCaption(tab, text);
        ShowCurrentItem(grdGirList->Row());
    }
}

// 28 変換, 243 and 244 半角/全角 in a text tool flip the input method,
// which the desktop's input method does on Linux: nothing is done here.
void frmMain::tbrMain_ToolKeyDown(const std::string&, int&, int) {}

// The study-mode switch of the tool bar's combo.
void frmMain::tbrMain_ToolComboChanged(const std::string& id)
{
    // The ring-type combo of the original has no tool here: only the study mode.
    if (id != "cboMode") return;
    const int32_t mode = tbrMain->Tools("cboMode").Text() == kZoneStudy ? 2 : 1;
    if (mode == CalcMode) return;
    CalcMode = mode;
    // The beam shown before the switch stays current: the answer asks the
    // list for the rows of the other study, written once.
    const int32_t girId = Editor.Girder().GirID;
    Session.Send([mode](ProjectEditor& e) { return e.ProjectWide().SetStudyMode(mode); });
    ShowStudyInputs(mode);
    Items->SelectRowById(girId);
}
