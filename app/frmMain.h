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
//   frmMain_pages.cpp    helpers the input pages share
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
// the undo history are the editor's (check/ProjectEditor.h): the window
// shows what it holds and hands it the user's edits.
// The pages are views of their own, each owning its controls and handlers:
// the beam page (Beam(), pages/BeamPage.h), the opening page (Opening(),
// pages/OpeningPage.h), the check panel (Panel(), check/CheckPanel.h), the
// zone panel (Zone(), check/ZonePanel.h) and the beam list (GirList). What
// joins them stays here: showing the current item
// (pages/frmMain_showitem.cpp), the check of the current opening and the
// commits of edits, the views' hosts, the batch re-selection and the
// windows opened from the panel and the commands (app/check/, app/pages/).
//
// The window's own controls are public, as the windows' controls were: the
// commands and the tests reach them by name.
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
    bool& Filling = Editor.Filling;         // the pages are being filled by code: commits store nothing
    bool& JudgeLock = Editor.CheckLock;     // the check of an opening must not run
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
    // The pages' validated boxes are the pages' own (Beam(), Opening()).

    // ---- controls -----------------------------------------------------------
    ToolBarHost* tbrMain;
    TabStrip* ActiveTabsMain;
    VSFlexGrid* grdGirList;  // the beam list's grid, GirList's
    InputTabs* ActiveTabsInput;
    int32_t PagesWidth[2] = {};  // twips: the input pages as the strength and the zone study want them
    QWidget* picガイド図;
    QComboBox* cboPMinWelkor;  // on the guide figure
    StatusBar* StatusBar1;
    QTimer* tmr利用規約;
    std::unique_ptr<CommonDialog> cdgCommon;

    // Beam page (page 1): its controls are the page's (Beam()); the zone
    // frames stand beside them.
    QGroupBox* fra適用孔径;
    QGroupBox* fra下図;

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

    // ---- pages and check -----------------------------------------------------------
    void ShowCurrentItem(int32_t vlngRow);
    void ShowStrengthModeInputs();
    void ShowZoneModeInputs();

    // ---- commands and tool bar ---------------------------------------------------
    // The undo history is the editor's (Editor.UndoList …). The commands are
    // the command sets below, which the tool bar's click dispatches to.

    // The tool bar's events: a click on any tool, typing in a text tool, a
    // key in a tool, a change of the mode tool's choice.
    void ExecToolCommand(const std::string& id);
    void tbrMain_ToolTextChanged(const std::string& id);
    void tbrMain_ToolKeyDown(const std::string& id, int& keyCode, int shift);
    void tbrMain_ToolComboChanged(const std::string& id);
    // Flips the input method of the control; the desktop's input method does
    // it on Linux, so nothing is done here.
    void ToggleIme(QWidget* control);

    // Undo and redo of an opening's Lh and E, the editor's commands, and
    // their tools (UndoCommands.h).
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

    // The list of failed checks beside the window (check/frmMain_windows.cpp).
    void ShowNGList();

    // What dlgNGリスト asks of the window.
    NGListHost NGHost();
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
    // Design (frmMain_design.cpp); the command sets (frmMain_load.cpp).
    void DesignWindow();
    void MakeCommandSets();
    void DesignList();
    QWidget* DesignBeamPage();
    void DesignZoneFrames(QWidget* page);
    QWidget* DesignRingPage();
    QWidget* DesignGuideFigure(QWidget* parent);
    void ConnectEvents();

    // Load steps (frmMain_inputs.cpp).
    void FillFixedLists();
    void RegisterEnterOrder();
    void CreateEditBoxes();
    void ReleaseEditBoxes();

    // What the list's events mean to the window (frmMain_list.cpp).
    void ConnectList();
    void EnterBeamRow(int32_t row, int32_t girId, bool& cancel);
    void EnterOpeningRow(int32_t row, int32_t slvId, bool& cancel);
    void EditNumberCell(int32_t row, const std::string& typed, cls_vemEditBox& box, QLineEdit* input,
                        const std::function<void(const std::string&)>& handler);
    void EditHoleDiameterCell(int32_t row, const std::string& typed);
    // An Lh cell's text beyond the beam keeps the cell's editor open.
    void ValidateListLh(bool& cancel);

    // Pages (frmMain_pages.cpp).
    void RewriteGirderRows(int32_t fromRow);

    void ApplyTrackLimits(float frameY);

    // Commands (frmMain_commands.cpp): the tool bar's events connected; the
    // service output as the hot key gives it.
    void SetUpCommands();
    void ServiceOutput();

    std::string commandLine_;
    bool designed_ = false;      // every control exists
    QWidget* client_ = nullptr;  // the area between the tool bars and the status bar

    // ==== The check of the current opening, the check panel and the commits
    // of edits (check/frmMain_*.cpp) ==========================================
public:
    // The last evaluation of the current opening is the editor's
    // (Editor.Evaluation, its fields the check's variables: CandDia HoleDia,
    // CandKinds Types, CandCodes Codes, CandCodes2 Codes2, CandNames Marks,
    // CandResults Results, CandResults2 ResultsOut, CandResults3 ResultsIn,
    // CandERangeA ERangesOut, CandERangeB ERangesIn, ERangeUseA OutsideFlag,
    // EvalNGCode Code, EvalNGText NGText, EvalWebRank WebRank, TentIndex
    // Index, InEndZone EndZone). Every list holds Editor.CandidateTotal
    // items; element 0 is the empty "no candidate" and is read on purpose.
    // The ring list (cboWelkorType) shows the editor's candidates and its
    // chosen entry (Editor.Candidates(), Editor.ChosenEntry()).

    // Page 2 is two views: the opening page (pages/OpeningPage.h: ring
    // inputs, design forces, the chart) and the check panel
    // (check/CheckPanel.h: judgement, ratios, ranges, capacities, checks).
    OpeningPage& Opening() { return *opening_; }
    const OpeningPage& Opening() const { return *opening_; }
    CheckPanel& Panel() { return *panel_; }
    const CheckPanel& Panel() const { return *panel_; }
    // "ウェルコル再引当": 0 on the beam page, 1 on the check panel.
    std::array<QPushButton*, 2> cmd再引当{};
    QLineEdit* txtPMin;  // on the guide figure, beside cboPMinWelkor

    // vblnReSelect: choose the opening's ring anew; vblnReSelectOthers: the
    // same for the beam's other openings; vblnRefillPitch: refill cboPMinWelkor.
    void JudgeSleeve(bool vblnReSelect, bool vblnReSelectOthers, bool vblnRefillPitch);
    void CommitGirder(bool reselect = false);
    void CommitSleeve();
    // The zone view of the installation-zone study: the engine asked, the
    // zone panel handed what to show.
    void ShowZoneResult();

    void cboPMinWelkor_Click();
    void ShowPitchToNeighbour();
    void cmd再引当_Click(int16_t index);
    // Opens the enlarged chart of the current opening.
    void OpenEnlargedChart();

    // The enlarged chart and the list of failed checks, made when first
    // opened.
    QPointer<frmGraph> mfrmGraph;
    QPointer<dlgNGリスト> mdlgNGリスト;

    // ---- The opening page (page 2) -------------------------------------------
    // The guide figure's mirrors of Lh and E, which the opening page fills.
    QLineEdit *txtHolePosLabel = nullptr, *txtHenshinLabel = nullptr;
    void cmdNext_Click();

    // ---- The installation-zone view (page 1, study mode 2) --------------------
    // Its panel (check/ZonePanel.h): the diameter list, the judgement and the
    // ring types it shows.
    ZonePanel& Zone() { return *zone_; }
    const ZonePanel& Zone() const { return *zone_; }

private:
    void ConnectCheckEvents();
    std::unique_ptr<OpeningPage> opening_;
    std::unique_ptr<CheckPanel> panel_;
    // What the two views of page 2 need of the window.
    WindowCommands MakeCommands();
    void AttachCheckPanel();
    // The beam's row of the list made current, page 1 shown.
    void BackToBeam(int32_t girId);
    // The edited opening's row current again without being shown anew.
    void KeepOpeningRow(int32_t slvId);
    std::unique_ptr<ZonePanel> zone_;
    // The zone panel's late part and what it needs of the window.
    void AttachZonePanel();
    // The boxes the check panel and the zone panel share stand in the zone
    // panel while the zone study is shown, on page 2 otherwise.
    void PlaceSharedBoxes(bool zone);
    // Steps of the zone view and the opening page.
    void ShowZoneLoad();
    void ShowZoneRings(const std::string& shownBefore, const std::string& neighbourBefore);
    void ShowZoneRing(const ZoneRingShown& ring);

    // The editor as the window's study has it; the views it answers shown.
    ProjectEditor& Edit();
    void ShowView(const EditorView& view);
    void ShowChecked(const EditorView& view);
    void ShowEdit(const EditorView& view);
    void ShowNeighbourRings(const EditorView& view);
    // The guide figure's Lh and E, as the opening page's boxes show them.
    void ShowGuideMirrors();

    // Shows the rows of the beams the edit stored and an edited beam's fields.
    void ShowChanges(const std::vector<int32_t>& beams, bool beamEdited);
    // What a beam edit changed beyond its box, shown as stored.
    void ShowStoredItem();

    // ==== The beam page (pages/BeamPage.h): member data, loading, joints and
    // end members; what it asks of the window (pages/frmMain_beamhost.cpp) ====
public:
    BeamPage& Beam() { return *beam_; }
    const BeamPage& Beam() const { return *beam_; }
    // "孔位置寸法 Lh　　　　　　　　　 mm" on the opening page, txtHolePos over its gap.
    QLabel* lblHolePos = nullptr;

private:
    std::unique_ptr<BeamPage> beam_;
    // The window follows the editor: its answers, and the beam's switches
    // as they are set and committed.
    void FollowEditor();
    void FollowBeamField(BeamField field);
    // The window's inputs that follow the beam's switches.
    void ShowStructureJudged(bool src);
    void ShowForcesComputed(bool computed);
    void ShowLoadInputs();
    void ShowStartEndJoint(bool joint);
    void FollowForcesSwitch();
    // The guide's list of rings a neighbour may have, refilled as the study shows.
    void RefillNeighbourList();

    // ==== Showing the current item: its steps (pages/frmMain_showitem.cpp;
    // the pages fill themselves) ===============================================
    void SetEditTools();
    void ShowPageButtons();
    void ShowNeighbourRing();
    std::optional<SleeveRecord> RingedNeighbour(int32_t slvId);
    void SelectStoredRing(bool checked);
    void ShowStatusText();
};
