#pragma once
// frmMain: the program's main window, a shell that builds its views and
// command sets and wires them. Its own members live in files by concern:
//   frmMain_design.cpp   the controls as designed (menus, tabs, list, pages)
//   frmMain_load.cpp     construction (the command sets made and handed what
//                        they use), load, unload, the terms timer and the
//                        status-bar hook (the developer test form, dlgDebug1.h)
//   frmMain_layout.cpp   layout on resize and the list's layout memory
//   frmMain_inputs.cpp   fixed lists, Enter order and the validated boxes
//   frmMain_list.cpp     what the beam list's events mean to the window; the
//                        list itself is a view (list/BeamList.h)
//   frmMain_keys.cpp     keys and the service hot key
//   frmMain_pages.cpp    the window following the session: the forces
//                        switch's check, the layout of a study
//   frmMain_commands.cpp the tool commands dispatched to the command sets, the
//                        tool bar's text, key and combo events
// The commands are small classes the window owns, each handed what it uses:
// the floor tabs and floor commands (Floors, FloorTabs.h), beams and
// openings (Items, ItemCommands.h), files (Files, FileCommands.h), the
// project dialogs (ProjectDialogs, ProjectCommands.h), undo and redo (Undos,
// UndoCommands.h), the service outputs (Service, ServiceCommands.h), the
// print dialog and range table (Printing, PrintCommands.h) and the help
// menu (Help, HelpCommands.h).
// The current floor, beam and opening, the last check of the opening and
// the undo history are the editor's (check/ProjectEditor.h): the views send
// the user's edits through the session (Session, EditSession.h) and each
// follows the answers itself.
// The views, each owning its controls and handlers and following the
// session: the beam page (Beam(), pages/BeamPage.h), the opening page
// (Opening(), pages/OpeningPage.h), the guide figure's neighbour and pitch
// (Guide(), pages/GuideView.h), the check panel (Panel(),
// check/CheckPanel.h), the zone panel (Zone(), check/ZonePanel.h), the
// undo tools (Undos) and the beam list (GirList). What stays here: showing
// the current item (pages/frmMain_showitem.cpp), the batch re-selection and
// the windows opened from the panel and the commands (app/check/).
//
// The window's own controls are public, as the windows' controls were: the
// commands and the tests reach them by name; a view's controls are reached
// through the view that owns them.
#include <QPointer>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/CalcResult.h"
#include "calc/ZoneTable.h"
#include "EditSession.h"
#include "WindowCommands.h"
#include "calc/HoleEngine.h"
#include "check/ProjectEditor.h"
#include "common/List1.h"
#include "controls/FormBase.h"
#include "controls/Guarded.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class BeamList;
class BeamPage;
class CheckPanel;
class CommonDialog;
struct NGListHost;
class FileCommands;
class FloorTabs;
class GuideView;
class HelpCommands;
class InputTabs;
class ItemCommands;
class MQChartBox;
class OpeningPage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;
class StatusBar;
class PrintCommands;
class ProjectCommands;
class ServiceCommands;
class TabStrip;
class UndoCommands;
class ToolBarHost;
class VSFlexGrid;
class ZonePanel;
class cls_vemEditBox;
class clsTrackManage;
class clsWELKORData;
class dlgNGリスト;
class frmGraph;
class zQJCRInput;

namespace OpeningCheck {
enum class Tone : uint8_t;
struct Box;
struct Candidates;
struct Choice;
struct Panel;
} // namespace OpeningCheck

namespace modCtlInput {
struct Rules;
}

class frmMain : public FormBase {
public:
    // commandLine: the program's arguments joined with blanks.
    explicit frmMain(std::string commandLine = {}, QWidget* parent = nullptr);
    ~frmMain() override;

    // ---- form state -------------------------------------------------------
    // The current floor, beam and opening and the last check of the opening
    // are the editor's: the window shows them and hands it the user's edits.
    ProjectEditor Editor;
    // The editor as the views share it: they send their edits there and
    // follow its answers.
    EditSession Session{Editor};
    // What the views ask of the window itself: menus, windows, page moves.
    WindowCommands Commands = MakeCommands();
    int32_t& CalcMode = Session.studyMode;  // 1 strength-diagram study, 2 installation-zone study
    bool RowSelecting = false;  // code moves the list's current row: no entry checks
    // The input-rule presets of the run, released at unload (may be null).
    modCtlInput::Rules* InputRules = nullptr;
    // The user let the unsaved project go when the desktop asked to log out:
    // the close that ends the session asks no more (SessionEnd.h).
    bool EndAgreed = false;
    // True when the project may go: saved, or the user says so to the
    // close's question.
    bool MayLetProjectGo();

    std::unique_ptr<zQJCRInput> mobjCRInput;
    std::unique_ptr<clsTrackManage> mobjTrackManage;

    // ---- controls -----------------------------------------------------------
    ToolBarHost* tbrMain;
    TabStrip* ActiveTabsMain;
    VSFlexGrid* grdGirList;  // the beam list's grid, GirList's
    InputTabs* ActiveTabsInput;
    int32_t PagesWidth[2] = {};  // twips: the input pages as the strength and the zone study want them
    QWidget* picガイド図;
    StatusBar* StatusBar1;
    QTimer* tmr利用規約;
    std::unique_ptr<CommonDialog> cdgCommon;

    // ---- the window ---------------------------------------------------------
    const std::string& CommandLine() const { return commandLine_; }
    void Form_Resize();
    void tmr利用規約_Timer();
    void StatusBar1_OpenDebug();
    bool ServiceMode() const;

    // ---- list layout memory ----------------------------------------------------
    void LoadGirListLayout();
    void SaveGirListLayout();

    // ---- beam list ---------------------------------------------------------------
    // The list's view: its grid (grdGirList) and which row shows which beam
    // or opening.
    std::unique_ptr<BeamList> GirList;
    void RefreshGirList(const std::string& tabKey);
    int32_t FindGirderRow(int32_t girId) const;
    int32_t FindSleeveRow(int32_t slvId) const;
    void grdGirList_BeforeRowColChange(int32_t oldRow, int32_t oldCol, int32_t newRow, int32_t newCol, bool& cancel);

    // ---- floor tabs ------------------------------------------------------------------
    // The tabs and the floor commands (FloorTabs.h).
    std::unique_ptr<FloorTabs> Floors;

    // ---- the views ------------------------------------------------------------------
    BeamPage& Beam() { return *beam_; }
    const BeamPage& Beam() const { return *beam_; }
    OpeningPage& Opening() { return *opening_; }
    GuideView& Guide() { return *guide_; }
    CheckPanel& Panel() { return *panel_; }
    ZonePanel& Zone() { return *zone_; }
    const ZonePanel& Zone() const { return *zone_; }
    // The current item put on the pages (pages/frmMain_showitem.cpp).
    void ShowCurrentItem(int32_t vlngRow);
    // The inputs of the study (1 strength, 2 zone): every view lays itself out.
    void ShowStudyInputs(int32_t mode);
    // The beam page's "next": the row under the current one, page 2's Lh.
    void cmdNext_Click();

    // ---- commands and tool bar ---------------------------------------------------
    // The tool bar's events: a click on any tool, typing in a text tool, a
    // key in a tool, a change of the mode tool's choice.
    void ExecToolCommand(const std::string& id);
    void tbrMain_ToolTextChanged(const std::string& id);
    void tbrMain_ToolKeyDown(const std::string& id, int& keyCode, int shift);
    void tbrMain_ToolComboChanged(const std::string& id);

    // Undo and redo of an opening's Lh and E and their tools (UndoCommands.h).
    std::unique_ptr<UndoCommands> Undos;
    // New, open, insert and save (FileCommands.h).
    std::unique_ptr<FileCommands> Files;
    // The service outputs of the current opening (ServiceCommands.h), the
    // print dialog and the range-table preview (PrintCommands.h).
    std::unique_ptr<ServiceCommands> Service;
    std::unique_ptr<PrintCommands> Printing;
    // The project commands and their dialogs (ProjectCommands.h).
    std::unique_ptr<ProjectCommands> ProjectDialogs;
    // The beam and opening commands, the list's order and view (ItemCommands.h).
    std::unique_ptr<ItemCommands> Items;
    // The help menu (HelpCommands.h).
    std::unique_ptr<HelpCommands> Help;

    // ---- windows beside the main window (check/frmMain_windows.cpp) ------------
    // The enlarged chart and the list of failed checks, made when first opened.
    QPointer<frmGraph> mfrmGraph;
    QPointer<dlgNGリスト> mdlgNGリスト;
    void ShowNGList();
    // Re-selects the ring of every opening of the list under a progress
    // meter centred on form, the window that asked
    // (check/frmMain_welkorrun.cpp).
    void WelkorRun(QWidget* form);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Design (frmMain_design.cpp, check/frmMain_checkpage.cpp); the command
    // sets (frmMain_load.cpp).
    void DesignWindow();
    void MakeCommandSets();
    QWidget* DesignBeamPage();
    QWidget* DesignRingPage();
    QWidget* DesignGuideFigure(QWidget* parent);
    void ConnectEvents();
    // What the views ask of the window (pages/frmMain_openingpage.cpp).
    WindowCommands MakeCommands();

    // Load steps (frmMain_inputs.cpp).
    void FillFixedLists();
    void RegisterEnterOrder();
    void CreateEditBoxes();
    void ReleaseEditBoxes();

    // What the list's events mean to the window (frmMain_list.cpp).
    void ConnectList();
    void EnterBeamRow(int32_t row, int32_t girId, bool& cancel);
    void EnterOpeningRow(int32_t row, int32_t slvId, bool& cancel);

    // The window following the session (frmMain_pages.cpp): the list's rows
    // of what an edit stored (the list's own follower, after the views'),
    // the check that follows the forces switch, the layout of a study.
    void FollowEditor();

    void ApplyTrackLimits(float frameY);

    // Commands (frmMain_commands.cpp): the tool bar's events connected.
    void SetUpCommands();

    std::string commandLine_;
    bool designed_ = false;      // every control exists
    QWidget* client_ = nullptr;  // the area between the tool bars and the status bar

    std::unique_ptr<BeamPage> beam_;
    std::unique_ptr<OpeningPage> opening_;
    std::unique_ptr<GuideView> guide_;
    std::unique_ptr<CheckPanel> panel_;
    std::unique_ptr<ZonePanel> zone_;
};
