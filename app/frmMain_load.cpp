// The main window's life: construction, load, unload, the one-shot terms
// timer and the status-bar hook.
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Centre.h"
#include "FlagScope.h"
#include "FileCommands.h"
#include "FloorTabs.h"
#include "HelpCommands.h"
#include "ItemCommands.h"
#include "PrintCommands.h"
#include "ProjectCommands.h"
#include "ServiceCommands.h"
#include "UndoCommands.h"
#include "frmMain.h"
#include "app/check/CheckPanel.h"
#include "app/check/ZonePanel.h"
#include "app/pages/BeamPage.h"
#include "app/pages/GuideView.h"
#include "app/pages/OpeningPage.h"
#include "dlgDebug1.h"
#include "frmTerms.h"
#include "app/list/BeamList.h"
#include "calc/modMain_project.h"
#include "controls/clsTrackManage.h"
#include "controls/cls_vemEditBox.h"
#include "controls/modCtlInput.h"
#include "controls/modNale_forms.h"
#include "controls/zQJCRInput.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/zQJGetSys.h"

frmMain::frmMain(std::string commandLine, QWidget* parent) : FormBase("frmMain", parent), commandLine_(std::move(commandLine))
{
    Editor.AttachOpenProject();
    DesignWindow();
    MakeCommandSets();
    ConnectEvents();
    SetUpCommands();
    designed_ = true;
}

frmMain::~frmMain() = default;

// The command sets, each handed what it uses; the later ones use the earlier.
void frmMain::MakeCommandSets()
{
    const ListAccess list{*GirList, RowSelecting};
    const auto showItem = [this](int32_t row) { ShowCurrentItem(row); };
    const auto serviceMode = [this] { return ServiceMode(); };
    Undos = std::make_unique<UndoCommands>(
        Session, [this](int32_t slvId) { return GirList->RevealOpening(slvId); }, *tbrMain);
    Service = std::make_unique<ServiceCommands>(
        ServiceCommands::Parts{Session, this, serviceMode, [this] { Session.Check(false, false, true); }});
    Printing = std::make_unique<PrintCommands>(Session, this);
    Floors = std::make_unique<FloorTabs>(FloorTabs::Parts{Session, *ActiveTabsMain, *tbrMain, *Undos, list});
    ProjectDialogs = std::make_unique<ProjectCommands>(
        ProjectCommands::Parts{Session, this, *ActiveTabsMain, *tbrMain, list, showItem, serviceMode,
                               [this](QWidget* form) { WelkorRun(form); }});
    // A new item's first input: the opening page's Lh or the beam page's kind.
    const auto focusFirst = [this](bool opening) {
        if (opening) opening_->FocusLh();
        else beam_->FocusFirst(true);
    };
    Items = std::make_unique<ItemCommands>(ItemCommands::Parts{Session, list, focusFirst, *Undos});
    Help = std::make_unique<HelpCommands>(this, [this] { Unload(); });
    Files = std::make_unique<FileCommands>(FileCommands::Parts{Session, *this, *cdgCommon, *tbrMain, list, *Floors,
                                                               *Undos, *ProjectDialogs, showItem});
}

// The late parts, once every page stands; then the events, the views
// following the session: the guide and the zone view before the panels
// (the zone study a zone answer runs lists the neighbours first), the
// window's list rows after the views.
void frmMain::ConnectEvents()
{
    using UiEvents::ControlEvents;
    zone_->Design();
    panel_->ShareBoxesIn(zone_->SharedBoxesPlace());
    guide_->Connect();
    zone_->Connect();
    panel_->Connect();
    opening_->Connect();
    beam_->Connect([this] { cmdNext_Click(); });
    FollowEditor();
    ConnectList();
    connect(ActiveTabsMain, &TabStrip::Click, this,
            [this](int32_t index) { Guard::Run([&] { Floors->ActiveTabsMain_FloorSelected(index); }); });
    connect(StatusBar1, &StatusBar::Click, this, [this] { Guard::Run([&] { StatusBar1_OpenDebug(); }); });
    connect(tmr利用規約, &QTimer::timeout, this, [this] { Guard::Run([&] { tmr利用規約_Timer(); }); });
}

void frmMain::Form_Load()
{
    modMain::State& app = modMain::App();
    LoadGirListLayout();
    CalcMode = 1;
    ShowStudyInputs(1);
    Editor.Files().InitProject();
    StatusBar1->SetPanelVisible("Special", app.gblnSpecialRing);
    FillFixedLists();
    float frameX = 0, frameY = 0;
    Sys().GetFormBorderWidth(BorderStyle(), frameX, frameY);
    mobjCRInput = std::make_unique<zQJCRInput>();
    mobjTrackManage = std::make_unique<clsTrackManage>();
    ApplyTrackLimits(frameY);
    RegisterEnterOrder();
    CreateEditBoxes();
    Floors->BuildFloorTabs();

    Editor.AttachOpenProject();
    Editor.SelectFloor(Editor.Project().GetProjectFloor().FloorID);
    RefreshGirList("");
    {
        FlagScope selecting(RowSelecting, true);
        grdGirList->SetRow(2);
    }
    Editor.SelectBeam(1);
    ShowCurrentItem(1);
    Editor.ProjectWide().MarkSaved();
    Files->OpenCommandLineFile(commandLine_);
    Form_Resize();
    tmr利用規約->start();
}

void frmMain::ApplyTrackLimits(float frameY)
{
    const int32_t status = StatusBar1->HeightTwips();
    if (Sys().GetOSPlatformName().find("Vista") != std::string::npos) {
        mobjTrackManage->TrackMinHeight(static_cast<int32_t>(std::lround(static_cast<double>(status) + frameY + 9900.0)));
        mobjTrackManage->TrackMinWidth(12800);
    } else {
        mobjTrackManage->TrackMinHeight(status + 9900);
        mobjTrackManage->TrackMinWidth(12700);
    }
    // Never so narrow that the list, and the guide figure under it, get less
    // room than the figure: the pages would cover its right end (the room
    // the layout leaves around them is that of Form_Resize).
    float border = 0, unused = 0;
    Sys().GetFormBorderWidth(BorderStyle(), border, unused);
    const double least =
        TwipsGeometry::Of(picガイド図).width + TwipsGeometry::Of(ActiveTabsInput).width + 420 + 2.0 * border;
    mobjTrackManage->TrackMinWidth(std::max(mobjTrackManage->TrackMinWidth(), static_cast<int32_t>(std::ceil(least))));
    mobjTrackManage->Apply(*this);
}

bool frmMain::MayLetProjectGo()
{
    return !Editor.Project().GetModified()
           || modMain::MsgQuestion("データが保存されていません。終了してもよろしいですか？") != 7;
}

void frmMain::Form_Unload(bool& cancel)
{
    if (!EndAgreed && !MayLetProjectGo()) {
        cancel = true;
        return;
    }
    tmr利用規約->stop();
    SaveGirListLayout();
    mobjCRInput.reset();
    mobjTrackManage.reset();
    ReleaseEditBoxes();
    modNale::UnloadOtherForms(*this);
    if (InputRules) modCtlInput::ReleaseInputRules(*InputRules);
    // The file and INI objects live in the state until the program ends.
}

void frmMain::tmr利用規約_Timer()
{
    tmr利用規約->stop();
    modMain::State& app = modMain::App();
    if (app.services) app.services->PumpEvents();
    repaint();
    frm利用規約 terms;
    CentreOver(terms, this);
    terms.Show(1, this);
    if (!app.gblnKiyakuOK) Unload();
}

void frmMain::StatusBar1_OpenDebug()
{
    if (commandLine_ != "/Daded") return;
    // Made on first use and kept, as the window's other forms are.
    auto* form = findChild<FormBase*>(QStringLiteral("dlgDebug1"), Qt::FindDirectChildrenOnly);
    if (!form) form = new dlgDebug1(this);
    form->Show(1, this);
}

