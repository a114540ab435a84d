// The tool commands: the entry stored before every command, the view,
// order and sort commands, the zone list's exclusions, the tool bar's text
// tools, the help and service commands, and the commands whose windows are
// still to come.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
#include <stdexcept>

#include "app/check/ZonePanel.h"
#include "controls/cls_vemEditBox.h"

#include "AppFixture.h"
#include "Keys.h"
#include "platform/ui/ControlEvents.h"
#include "print/dialogs/dlgPrint.h"
#include "ProjectFiles.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/StrictPdf.h"
#include "tests/support/EditorAccess.h"

namespace {

class Commands : public AppFixture {
protected:
    // An empty store as start-up makes it, for a window opened again.
    void FreshStore()
    {
        app.gobjWelkorData = std::make_unique<clsWELKORData>();
        app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        app.gstrProjectFile.clear();
    }

    ToolBarHost& tools() { return *w->tbrMain; }

    // A click on the tool as the user makes it.
    void Click(const std::string& id)
    {
        QAction* a = tools().Tools(id).Action();
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
    }

    // A beam with one opening on the floor; answers it as stored.
    GirderRecord AddBeam(int32_t floorId, const std::string& name, const std::string& tori = "X1Y1")
    {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, floorId);
        g.Name = name;
        g.Tori = tori;
        store().SetGirder(g, true);
        store().GetGirder(g.GirID, g, 0);
        return g;
    }

    // The beam marks of a floor in the store's order.
    std::vector<std::string> Marks(int32_t floorId)
    {
        std::vector<std::string> marks;
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord g;
            store().GetGirderByIndex(i, g);
            if (g.FloorID == floorId) marks.push_back(g.Name);
        }
        return marks;
    }

    // The beam marks as the list shows them.
    std::vector<std::string> ListedMarks()
    {
        std::vector<std::string> marks;
        for (int32_t r = 2; r < grid().Rows(); ++r)
            if (!grid().TextMatrix(r, 2).empty()) marks.push_back(grid().TextMatrix(r, 6));
        return marks;
    }

    int32_t SleeveOf(const std::string& mark)
    {
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord g;
            store().GetGirderByIndex(i, g);
            if (g.Name == mark && g.SlvCount() >= 1) return g.SlvIDs[1];
        }
        return 0;
    }
};

// A value typed into the position box is validated and stored exactly once,
// and before the command runs, whichever tool is clicked.
TEST_F(Commands, AnEditedPositionIsStoredOnceBeforeAnyCommand)
{
    const std::string saved = Writable() + "saved.WKR";
    const struct {
        const char* tool;
        std::function<bool()> ran;  // the command's effect is there
    } cases[] = {
        {"mnuViewClose", [&] { return w->Editor.Girder().Collapsed == 2; }},
        {"mnuHelpPDF", [&] { return !fake.opened.empty(); }},
        {"mnuFileSaveReName", [&] { return QFile::exists(QString::fromStdString(saved)); }},
        {"mnuServiceOutput", [&] { return w->ServiceMode(); }},
    };
    int typed = 1200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        FreshStore();
        Open();
        Activate();
        SelectRowByCode(3);  // the opening row: the ring page
        ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
        fake.fileNames = {saved};
        QFile::remove(QString::fromStdString(saved));

        int validations = 0;
        bool ranBefore = false;
        QObject::connect(w->Opening().mobjEditBox_txtHolePos.get(), &cls_vemEditBox::Validate, w.get(),
                         [&](const std::string&) {
                             ++validations;
                             ranBefore = c.ran();
                         });
        w->Opening().txtHolePos->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Opening().txtHolePos->hasFocus(); }, 2000));
        w->Opening().txtHolePos->selectAll();
        QTest::keyClicks(w->Opening().txtHolePos, QString::number(++typed));
        Click(c.tool);

        EXPECT_EQ(validations, 1);
        EXPECT_FALSE(ranBefore);
        EXPECT_TRUE(c.ran());
        SleeveRecord s;
        store().GetSleeve(w->Editor.Sleeve().SlvID, s, 0);
        EXPECT_EQ(s.HolePos, typed);
        Close();
    }
}

TEST_F(Commands, HelpToolsHandTheirDocumentsFromTheProgramFolderToTheShell)
{
    Open();
    Click("mnuHelpOpen");
    Click("mnuHelpPDF");
    ASSERT_EQ(fake.opened.size(), 2u);
    EXPECT_EQ(fake.opened[0], kApp + "Welkor3.html");
    EXPECT_EQ(fake.opened[1], kApp + "Welkor3.pdf");
    EXPECT_TRUE(fake.messages.empty());

    // Both are made with the program and stand beside it.
    QFile pdf(QString::fromStdString(kApp + "Welkor3.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_STRICT_PDF(pdf.fileName());
    QFile html(QString::fromStdString(kApp + "Welkor3.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<h1>ウェルコルⅡ工法検討システム4　取扱説明書</h1>")));
    EXPECT_TRUE(page.contains(QStringLiteral("耐力図による検討")));
    EXPECT_TRUE(page.contains(QStringLiteral("設置可否ゾーンによる検討")));
}

// A shell that fails outright: the command's failure is told, the window
// stays loaded and the next command runs.
class FailingShell : public FakeServices {
public:
    int32_t ShellOpen(const std::string&, const std::string&) override
    {
        throw std::runtime_error("デスクトップに接続できません");
    }
};

TEST_F(Commands, ACommandThatFailsIsToldAndTheWindowGoesOn)
{
    Open();
    FailingShell failing;
    app.services = &failing;
    Click("mnuHelpPDF");
    app.services = &fake;
    ASSERT_EQ(failing.messages.size(), 1u);
    EXPECT_EQ(failing.messages[0].text, "処理を続行できませんでした。\nデスクトップに接続できません");
    EXPECT_EQ(failing.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(failing.messages[0].title, "ウェルコルⅡ工法検討システム4");
    EXPECT_TRUE(w->IsLoaded());
    Click("mnuHelpPDF");
    ASSERT_EQ(fake.opened.size(), 1u);
    EXPECT_EQ(fake.opened[0], kApp + "Welkor3.pdf");
    EXPECT_TRUE(fake.messages.empty());
}

// A document the desktop cannot open is told, with its path: missing, or
// without a program for it.
TEST_F(Commands, AHelpDocumentThatCannotBeOpenedIsToldWithItsPath)
{
    Open();
    const struct {
        const char* tool;
        int32_t shell;  // the shell's answer
        std::string expected;
    } cases[] = {
        {"mnuHelpOpen", 31, "このファイルを開くことのできるプログラムがありません。\n" + kApp + "Welkor3.html"},
        {"mnuHelpPDF", 31, "このファイルを開くことのできるプログラムがありません。\n" + kApp + "Welkor3.pdf"},
        {"mnuHelpPDF", 2, "ファイルが見つかりません。\n" + kApp + "Welkor3.pdf"},
        {"mnuHelpOpen", 3, "ファイルが見つかりません。\n" + kApp + "Welkor3.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        fake.messages.clear();
        fake.shellAnswers = {c.shell};
        Click(c.tool);
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.expected);
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        EXPECT_EQ(fake.messages[0].title, "ウェルコルⅡ工法検討システム4");
    }
}

TEST_F(Commands, MovingABeamKeepsItsOpeningCurrentAndInView)
{
    Open();
    for (int i = 2; i <= 25; ++i) AddBeam(1, "G" + std::to_string(i));
    w->RefreshGirList("");
    store().SetModified(false);
    const int32_t slv = SleeveOf("G24");
    SelectRowByCode(w->FindSleeveRow(slv));
    grid().SetTopRow(2);
    ASSERT_GT(grid().Row(), grid().BottomRow());  // out of view before the move

    Click("mnuEditMoveRight");
    std::vector<std::string> expected;
    for (int i = 1; i <= 23; ++i) expected.push_back("G" + std::to_string(i));
    expected.insert(expected.end(), {"G25", "G24"});
    EXPECT_EQ(ListedMarks(), expected);
    EXPECT_EQ(Marks(1), expected);
    const int32_t row = w->FindSleeveRow(slv);
    EXPECT_EQ(grid().Row(), row);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, slv);
    EXPECT_EQ(w->Editor.Girder().Name, "G24");
    EXPECT_GE(row, grid().TopRow());
    EXPECT_LE(row, grid().BottomRow());
    EXPECT_TRUE(store().GetModified());

    Click("mnuEditMoveLeft");
    EXPECT_EQ(ListedMarks()[23], "G24");
    EXPECT_EQ(ListedMarks()[24], "G25");
    EXPECT_EQ(grid().Row(), w->FindSleeveRow(slv));
    EXPECT_TRUE(fake.messages.empty());
}

// The zone study lists no openings: the moved beam's own row is current.
TEST_F(Commands, InTheZoneStudyTheMovedBeamStaysCurrent)
{
    Open();
    AddBeam(1, "G2");
    AddBeam(1, "G3");
    w->CalcMode = 2;
    w->RefreshGirList("");
    SelectRowByCode(2);
    ASSERT_EQ(w->Editor.Girder().Name, "G1");
    Click("mnuEditMoveRight");
    EXPECT_EQ(ListedMarks(), (std::vector<std::string>{"G2", "G1", "G3"}));
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().TextMatrix(3, 6), "G1");
    EXPECT_EQ(w->Editor.Girder().Name, "G1");
    EXPECT_EQ(w->Editor.Girder().GirID, zQJComProc::SafeCLng(Variant(grid().TextMatrix(3, 2))));
}

// The first beam up and the last down are not offered, whichever of the
// beam's rows is current; a beam whose neighbour in the store stands on
// another floor moves past it to the next beam of its own floor, and the
// other floor keeps its beams.
TEST_F(Commands, MovesStopAtTheFloorsEndsAndPassOtherFloors)
{
    Open();
    AddBeam(1, "G2");
    modDummy::MakeNewProject();  // floor 2 with its beam, between G2 and G3 in the store
    AddBeam(1, "G3");
    w->RefreshGirList("");
    store().SetModified(false);
    const std::vector<std::string> upstairs = Marks(2);
    using Order = std::vector<std::string>;
    const struct {
        const char* mark;
        const char* tool;
        bool offered;
        Order after;
        bool beamRow = false;  // the beam's own row current, not its opening's
    } cases[] = {{"G1", "mnuEditMoveLeft", false, {"G1", "G2", "G3"}},
                 {"G3", "mnuEditMoveRight", false, {"G1", "G2", "G3"}},
                 {"G3", "mnuEditMoveRight", false, {"G1", "G2", "G3"}, true},  // not the list's last row
                 {"G2", "mnuEditMoveRight", true, {"G1", "G3", "G2"}},
                 {"G2", "mnuEditMoveLeft", true, {"G1", "G2", "G3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " " + c.tool + (c.beamRow ? " from the beam's row" : ""));
        const int32_t slv = SleeveOf(c.mark);
        SelectRowByCode(w->FindSleeveRow(slv));
        const int32_t girId = w->Editor.Girder().GirID;
        const auto current = [&] { return c.beamRow ? w->FindGirderRow(girId) : w->FindSleeveRow(slv); };
        if (c.beamRow) SelectRowByCode(current());
        ASSERT_EQ(w->Editor.Girder().Name, c.mark);
        store().SetModified(false);
        const std::string before = store().MakeDataBytes(0);
        EXPECT_EQ(tools().Tools(c.tool).Enabled(), c.offered);
        Click(c.tool);
        EXPECT_EQ(store().MakeDataBytes(0) != before, c.offered);
        EXPECT_EQ(ListedMarks(), c.after);
        EXPECT_EQ(Marks(1), c.after);
        EXPECT_EQ(Marks(2), upstairs);
        EXPECT_EQ(grid().Row(), current());
        EXPECT_EQ(store().GetModified(), c.offered);
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Commands, CollapsingAllIsKeptWithTheProjectButIsNoEdit)
{
    Open();
    AddBeam(1, "G2");
    AddBeam(1, "G3");
    w->RefreshGirList("");
    store().SetModified(false);
    const std::string path = Writable() + "outline.WKR";

    Click("mnuViewClose");
    EXPECT_FALSE(store().GetModified());
    const auto expectAll = [&](int32_t state) {
        for (int32_t id : w->Editor.Floor().GirIDs) {
            GirderRecord g;
            store().GetGirder(id, g, 0);
            EXPECT_EQ(g.Collapsed, state) << g.Name;
            EXPECT_EQ(grid().IsCollapsed(w->FindGirderRow(id)), state) << g.Name;
        }
    };
    expectAll(2);
    EXPECT_EQ(grid().Row(), w->FindGirderRow(w->Editor.Girder().GirID));

    fake.fileNames = {path};
    Click("mnuFileSave");
    fake.fileNames = {path};
    Click("mnuFileOpen");
    ASSERT_EQ(app.gstrProjectFile, path);
    EXPECT_EQ(ListedMarks(), (std::vector<std::string>{"G1", "G2", "G3"}));
    expectAll(2);

    Click("mnuViewOpen");
    expectAll(0);
    EXPECT_FALSE(store().GetModified());
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Commands, SortingReordersTheBeamsOfEveryFloor)
{
    Open();
    GirderRecord g1 = w->Editor.Girder();
    g1.Name = "G10";
    g1.Tori = "X2";
    store().SetGirder(g1, true);
    AddBeam(1, "G2", "X10");
    AddBeam(1, "G1", "X1");
    const int32_t floor2 = modDummy::MakeNewProject();
    GirderRecord first;
    store().GetGirder(store().GetGirderCount(), first, 1);
    first.Name = "B3";
    store().SetGirder(first, true);
    AddBeam(floor2, "B1");
    w->RefreshGirList("");

    Click("mnuViewSortName");
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"G1", "G2", "G10"}));
    EXPECT_EQ(Marks(floor2), (std::vector<std::string>{"B1", "B3"}));
    EXPECT_EQ(ListedMarks(), (std::vector<std::string>{"G1", "G2", "G10"}));
    EXPECT_EQ(w->Editor.Girder().FloorID, 1);

    Click("mnuViewSortTori");
    EXPECT_EQ(Marks(1), (std::vector<std::string>{"G1", "G10", "G2"}));  // X1, X2, X10
    EXPECT_EQ(ListedMarks(), (std::vector<std::string>{"G1", "G10", "G2"}));
    EXPECT_TRUE(fake.messages.empty());
}

// The zone list's pop-up: P1Select takes an unchecked diameter back into the
// study, P1UnSelect leaves a checked one out; items are whole diameters.
TEST_F(Commands, ZoneListExclusionsAreWholeDiameters)
{
    Open();
    const struct {
        const char* list;
        const char* dia;
        int32_t check;
        const char* tool;
        const char* expected;
    } cases[] = {
        {"150,", "50", VSFlexGrid::flexUnchecked, "P1Select", "150,"},
        {"150,", "50", VSFlexGrid::flexChecked, "P1UnSelect", "150,50,"},
        {"150,", "150", VSFlexGrid::flexUnchecked, "P1Select", ""},
        {"150,", "150", VSFlexGrid::flexChecked, "P1UnSelect", "150,"},
        {"100,150,", "150", VSFlexGrid::flexChecked, "P1Select", "100,150,"},  // only unchecked rows
        {"", "200", VSFlexGrid::flexUnchecked, "P1UnSelect", ""},           // only checked rows
    };
    VSFlexGrid& holes = *w->Zone().grdHole;
    holes.SetRows(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.dia + " on \"" + c.list + "\"");
        GirderRecord g = w->Editor.Girder();
        g.HoleExclude = c.list;
        store().SetGirder(g, false);
        EditorAccess::Girder(w->Editor).HoleExclude = c.list;
        holes.SetTextMatrix(1, 1, c.dia);
        holes.SetCell(VSFlexGrid::flexcpChecked, 1, 0, c.check);
        holes.SetIsSelected(1, true);  // the list selects several rows at once
        ASSERT_EQ(holes.SelectedRows(), 1);
        store().SetModified(false);
        Click(c.tool);
        store().GetGirder(g.GirID, g, 0);
        EXPECT_EQ(g.HoleExclude, c.expected);
        EXPECT_TRUE(store().GetModified());  // the beam is stored either way
    }
}

TEST_F(Commands, TypingTheNamesMarksTheProjectModifiedAndATabClickDoesNot)
{
    Open();
    modDummy::MakeNewProject();
    w->Floors->BuildFloorTabs();
    store().SetModified(false);
    QTabBar* bar = w->ActiveTabsMain->Bar();
    ASSERT_EQ(bar->count(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(w->ActiveTabsMain->SelectedTab(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    ASSERT_EQ(w->ActiveTabsMain->SelectedTab(), 1);
    EXPECT_FALSE(store().GetModified());

    auto* kouji = qobject_cast<QLineEdit*>(tools().Tools("txtKouji").Widget());
    ASSERT_NE(kouji, nullptr);
    QTest::keyClicks(kouji, QStringLiteral("ABC"));
    EXPECT_TRUE(store().GetModified());
    FloorRecord project;
    store().GetFloor(1, project, 1);
    EXPECT_EQ(project.Bukken, "ABC");
    EXPECT_EQ(w->Editor.Floor().Bukken, "ABC");

    auto* floor = qobject_cast<QLineEdit*>(tools().Tools("txtFloor").Widget());
    ASSERT_NE(floor, nullptr);
    floor->selectAll();
    QTest::keyClicks(floor, QStringLiteral("3F"));
    store().GetFloor(w->Editor.Floor().FloorID, project, 0);
    EXPECT_EQ(project.FloorName, "3F");
    EXPECT_EQ(w->ActiveTabsMain->Caption(1), "3F");
    EXPECT_EQ(w->Editor.Floor().FloorName, "3F");
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Commands, ServiceOutputActsAsTheHotKey)
{
    Open();
    ASSERT_FALSE(w->ServiceMode());
    w->ExecToolCommand("mnuServiceOutput");
    EXPECT_TRUE(w->ServiceMode());
    EXPECT_FALSE(grid().ColHidden(5));
}

TEST_F(Commands, VersionAndTermsFromTheHelpMenu)
{
    Open();
    bool version = false;
    WhenShown("dlgバージョン", [&](FormBase& f) {
        version = true;
        f.Unload();
    });
    Click("mnuHelpVersion");
    EXPECT_TRUE(version);
    EXPECT_TRUE(w->IsLoaded());

    WhenShown("frm利用規約", [](FormBase& f) { static_cast<frm利用規約&>(f).btnOK->click(); });
    Click("mnuHelpKiyaku");
    EXPECT_TRUE(w->IsLoaded());
    WhenShown("frm利用規約", [](FormBase& f) { static_cast<frm利用規約&>(f).btnCancel->click(); });
    Click("mnuHelpKiyaku");
    EXPECT_FALSE(w->IsLoaded());  // refused: the program ends
}

TEST_F(Commands, ExitUnloadsTheWindow)
{
    Open();
    Click("mnuFileExit");
    EXPECT_FALSE(w->IsLoaded());
}

// The file and history keys click their tools, as the user's click does,
// and only while the tool is enabled; a number box holding the focus does
// not keep them.
TEST_F(Commands, ToolKeysClickTheirToolsWhileEnabled)
{
    Open();
    Activate();
    std::vector<std::string> clicked;
    QObject::connect(&tools(), &ToolBarHost::ToolClick, w.get(),
                     [&](const std::string& id) { clicked.push_back(id); });
    const struct {
        Qt::Key key;
        std::string tool;
    } cases[] = {{Qt::Key_N, "mnuFileNew"},   {Qt::Key_O, "mnuFileOpen"}, {Qt::Key_S, "mnuFileSave"},
                 {Qt::Key_P, "mnuFilePrint"}, {Qt::Key_Z, "Undo"},        {Qt::Key_Y, "Redo"}};
    for (const auto& c : cases) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(c.tool + (enabled ? " enabled" : " disabled"));
            tools().Tools(c.tool).SetEnabled(enabled);
            clicked.clear();
            bool printShown = false;
            if (enabled && c.tool == "mnuFilePrint") {
                WhenShown("dlg印刷", [&](FormBase& f) {
                    printShown = true;
                    static_cast<dlg印刷&>(f).cmdCancel->click();
                });
            }
            ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtSpan));
            PressIn(*w, c.key, Qt::ControlModifier);
            EXPECT_EQ(clicked, enabled ? std::vector<std::string>{c.tool} : std::vector<std::string>{});
            if (enabled && c.tool == "mnuFilePrint") {
                EXPECT_TRUE(printShown);
            }
        }
        tools().Tools(c.tool).SetEnabled(true);
    }
    // What the keys did, as the tools do it: the new and the opened project
    // asked nothing (unchanged), the open and save dialogs came (cancelled).
    EXPECT_EQ(fake.fileDialogs.size(), 2u);
    EXPECT_TRUE(w->IsLoaded());
}

// Tools with nothing to act on, and tools that only show something, leave
// the project as it was.
TEST_F(Commands, ToolsWithNothingToActOnChangeNothing)
{
    Open();
    store().SetModified(false);
    const std::string before = store().MakeDataBytes(0);
    // With an empty history, one floor, no name given and the service mode
    // off, the edit and service tools change nothing either.
    for (const char* id : {"Undo", "Redo", "mnuEditCopyFloor", "mnuEditNGList", "cmdFloorLeft", "cmdFloorRight",
                           "mnuServicePrint", "mnuFileWelkor", "lbl物件名", "mnuFile", "no such tool"}) {
        SCOPED_TRACE(id);
        w->ExecToolCommand(id);
        EXPECT_EQ(store().MakeDataBytes(0), before);
        EXPECT_FALSE(store().GetModified());
        EXPECT_TRUE(w->IsLoaded());
    }
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(fake.fileDialogs.empty());
}

// The print command opens the print dialog of the window's study mode over
// it; closing the dialog leaves the project as it was.
TEST_F(Commands, PrintOpensThePrintDialogOfTheStudyMode)
{
    Open();
    for (const int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        w->CalcMode = mode;
        store().SetModified(false);
        const std::string before = store().MakeDataBytes(0);
        int32_t shownMode = 0;
        bool ownedByMain = false;
        WhenShown("dlg印刷", [&](FormBase& f) {
            auto& dlg = static_cast<dlg印刷&>(f);
            shownMode = dlg.StudyMode;
            ownedByMain = dlg.windowModality() == Qt::ApplicationModal &&
                          dlg.windowHandle()->transientParent() == w->windowHandle();
            dlg.cmdCancel->click();
        });
        Click("mnuFilePrint");
        EXPECT_EQ(shownMode, mode);
        EXPECT_TRUE(ownedByMain);
        EXPECT_EQ(store().MakeDataBytes(0), before);
        EXPECT_FALSE(store().GetModified());
        EXPECT_TRUE(w->IsLoaded());
    }
}

} // namespace
