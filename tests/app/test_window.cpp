// The main window as a frame: its size limits, layout on resize, the
// service hot key, the remembered list layout and the floor tabs.
#include <QFile>
#include <QLineEdit>
#include <QTabBar>

#include "AppFixture.h"
#include "controls/clsTrackManage.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/EditorAccess.h"

namespace {

// Used both by the zQJIni accessor and by the plain QFile checks, so the two must look at one
// file.
constexpr const char* kIni = "Welkor3.ini";

// Tests use the helpers around the window's life: settings are seeded before Open() and read back
// after Close(), since closing is what writes them.
class Window : public AppFixture {
protected:
    zQJIni Ini()
    {
        zQJIni ini(Writable());
        ini.prpFileName(kIni);
        ini.prpSecName("frmMain");
        return ini;
    }
    // Lists the visible columns in ascending order, counting from column 0, so a test can compare
    // the whole layout with one vector.
    std::vector<int32_t> ShownColumns()
    {
        std::vector<int32_t> shown;
        for (int32_t c = 0; c < grid().Cols(); ++c)
            if (!grid().ColHidden(c)) shown.push_back(c);
        return shown;
    }
    // A file that cannot be opened gives an empty string, so a search for text that must be absent
    // would also succeed then. Check first that the file holds something.
    std::string IniText()
    {
        QFile f(dir.filePath(QString::fromUtf8(kIni)));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
    // Tabs count from 1 here, as in the strip's Caption and Key, while QTabBar counts from 0:
    // ClickTab(2) clicks tabRect(1). A real mouse click runs the bar's own selection path.
    void ClickTab(int32_t index)
    {
        QTabBar* bar = w->ActiveTabsMain->Bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    }
};

TEST_F(Window, CannotBeMadeSmallerThanTheMinimumTrackSize)
{
    Open();
    // The designed 12700, or more where the pages, wider than designed for
    // their captions, would cover the guide figure.
    const int32_t least = w->mobjTrackManage->TrackMinWidth();
    EXPECT_GE(least, 12700);
    EXPECT_EQ(w->mobjTrackManage->TrackMinHeight(), w->StatusBar1->HeightTwips() + 9900);
    w->SetWidth(6000);
    w->SetHeight(4000);
    QApplication::processEvents();
    // Window sizes are whole pixels, so a limit in twips may be missed by less than one. At 96 dpi
    // a pixel is 15 twips: 12700 may come back as 846 pixels, or 12690, which still passes 12685.
    const double px = Twips::PerPixelX(w.get()), py = Twips::PerPixelY(w.get());
    EXPECT_GE(w->Width(), least - px);  // within a pixel
    EXPECT_GE(w->Height(), w->StatusBar1->HeightTwips() + 9900 - py);
}

TEST_F(Window, MinimisingAndRestoringKeepsTheLayoutWithoutAMessage)
{
    Open();
    QApplication::processEvents();
    const QRect list = grid().geometry();
    const QRect pages = w->ActiveTabsInput->geometry();
    EXPECT_GT(list.width(), 0);
    // QRect::right() is the last pixel inside the list, so the 1 steps past it before the gap of
    // 60 twips, 4 pixels at 96 dpi.
    EXPECT_EQ(pages.left(), list.right() + 1 + Twips::ToPixelsX(60, w.get()));
    w->SetWindowState(1);
    QApplication::processEvents();
    w->SetWindowState(0);
    QApplication::processEvents();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(grid().geometry(), list);
    EXPECT_EQ(w->ActiveTabsInput->geometry(), pages);
    // A size too small for a step leaves that step alone.
    w->setMinimumSize(0, 0);
    // The minimum has to be lifted first, or Qt would hold the window at its limit and the tiny
    // size would never reach the layout.
    w->resize(50, 50);
    // Calling the handler directly runs the layout at this size without depending on when the
    // resize event arrives.
    w->Form_Resize();
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Window, FirstServiceKeyShowsTheKindColumnAndTheServiceMenu)
{
    Open();
    Activate();
    w->Beam().txtName->setFocus();
    const struct {
        Qt::KeyboardModifiers modifiers;
        bool serviceMode;
    } presses[] = {
        {Qt::ControlModifier | Qt::ShiftModifier, false},  // an ordinary key then
        {Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::ControlModifier, true},
        {Qt::ControlModifier, true},  // stays on, and writes the trace
    };
    for (const auto& p : presses) {
        // The focus is looked up again for each press, because handling the one before may have
        // moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7, p.modifiers);
        EXPECT_EQ(w->ServiceMode(), p.serviceMode);
        EXPECT_EQ(!grid().ColHidden(5), p.serviceMode);
    }
    EXPECT_EQ(w->tbrMain->Tools("mnuServiceMode").Caption(), "確認モード(&S)");
    // The new project's opening has no ring: there is no trace to write.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Calc.txt"))));
    // Two presses count as the service key, but only one message comes: the first only turns the
    // mode on, the second asks for the trace and is refused.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "ウェルコルが正しく選択されていません。");
}

TEST_F(Window, FirstRunShowsTheDefaultColumnsAndClosingWritesWidthsOnly)
{
    Open();
    EXPECT_EQ(ShownColumns(), (std::vector<int32_t>{0, 3, 6, 7, 8, 9, 14}));
    const struct {
        int32_t col, width;
    } widths[] = {{0, 345}, {3, 300}, {6, 855}, {7, 855}, {8, 1800}, {9, 900}, {14, 900}};
    for (const auto& c : widths) EXPECT_EQ(grid().ColWidth(c.col), c.width) << c.col;
    grid().SetColWidth(8, 2000);  // the user widened the size column
    Close();

    zQJIni ini = Ini();
    // The default "(none)" tells a missing key from one stored with an empty or zero value.
    for (const char* key : {"ScreenHeight", "ScreenWidth", "Top", "Left", "Height", "Width", "WindowState"})
        EXPECT_NE(ini.Read_Str(key, "(none)"), "(none)") << key;
    // Beam rows and opening rows share the grid, so one column can have two stems, such as Size
    // and Pos for column 8. Each stem still gets its own width key.
    const char* stems[] = {"No",     "GirID", "GBType", "Kouzou",  "Name",   "Tori",    "Size",  "Zai",
                           "RC",     "SizeLF", "ZaiLF",  "RCLF",    "Length", "JDisLF",  "Kata",  "Yuka",
                           "Futan",  "SlvID", "Pos",    "Henshin", "JointC", "Soseika", "Dia",   "Welkor",
                           "MDL",    "QDL",   "MDS",    "QDS",     "MDU",    "QDU",     "Syukyoku"};
    for (const char* stem : stems) EXPECT_NE(ini.Read_Str(std::string(stem) + "Width", "(none)"), "(none)") << stem;
    EXPECT_EQ(ini.Read_Int("SizeWidth", 0), 2000);
    EXPECT_EQ(ini.Read_Int("PosWidth", 0), 2000);  // both stems of a shared column
    EXPECT_EQ(ini.Read_Int("NoWidth", 0), 345);
    // Some columns are hidden at this point, yet closing stores no hidden state. The keys read
    // above show that the file is not simply missing.
    EXPECT_EQ(IniText().find("Hidden"), std::string::npos);
}

// Name and Dia share column 6, so of the widths 1000 and 1200 the Dia value is applied, and
// closing then writes 1200 under both stems.
TEST_F(Window, TheLaterStemOfASharedColumnWins)
{
    {
        zQJIni ini = Ini();
        ini.Write_Value("NameWidth", 1000);
        ini.Write_Value("DiaWidth", 1200);
        // Tori and Welkor share column 7, so this True is overruled by the later stem.
        ini.Write_Value("ToriHidden", "True");
        ini.Write_Value("RCHidden", "False");
        ini.Write_Value("NoHidden", "Maybe");  // not a truth value: shown
    }
    Open();
    EXPECT_EQ(grid().ColWidth(6), 1200);
    EXPECT_FALSE(grid().ColHidden(7));  // "Welkor" has no key: its default wins
    // A first run hides column 10, so it is the False stored for RC that shows it here.
    EXPECT_FALSE(grid().ColHidden(10));
    EXPECT_FALSE(grid().ColHidden(0));
    EXPECT_TRUE(grid().ColHidden(1));  // whatever the file says
    Close();
    zQJIni ini = Ini();
    EXPECT_EQ(ini.Read_Str("RCHidden", ""), "False");  // read, never written back
    EXPECT_EQ(ini.Read_Int("NameWidth", 0), 1200);
    EXPECT_EQ(ini.Read_Int("DiaWidth", 0), 1200);
}

TEST_F(Window, ClosingWithUnsavedChangesAsksAndNoKeepsEverything)
{
    Open();
    GirderRecord g = w->Editor.Girder();
    g.Name = "G7";
    store().SetGirder(g, true);
    fake.answers = {Services::Answer::No};
    // QWidget::close() returns false when the close event is refused, which is how the answer No
    // shows.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(Texts(), std::vector<std::string>{"データが保存されていません。終了してもよろしいですか？"});
    EXPECT_TRUE(w->IsLoaded());
    EXPECT_TRUE(store().GetModified());
    EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromUtf8(kIni))));  // nothing saved either
    GirderRecord stored;
    store().GetGirder(g.GirID, stored, 0);
    EXPECT_EQ(stored.Name, "G7");
}

TEST_F(Window, FloorTabsFollowTheDisplayOrder)
{
    Open();
    // Each call adds a floor to the open project and returns its id.
    const int32_t second = modDummy::MakeNewProject();
    const int32_t third = modDummy::MakeNewProject();
    FloorRecord f;
    store().GetFloor(1, f, 1);
    f.Bukken = "○○ビル\r\n新築工事";
    store().SetFloor(f, true);
    store().GetFloor(second, f, 0);
    f.FloorName = "3FL";
    // The floor made second is put third and the one made third is put second, so tabs sorted by
    // id or by creation would fail.
    f.DispOrder = 3;
    store().SetFloor(f, true);
    store().GetFloor(third, f, 0);
    f.FloorName = "RFL";
    f.DispOrder = 2;
    store().SetFloor(f, true);

    EXPECT_EQ(w->Floors->BuildFloorTabs(), 1);
    ASSERT_EQ(w->ActiveTabsMain->Count(), 3);
    const struct {
        const char* caption;
        std::string key;
    } tabs[] = {{"2FL", "ID=1"}, {"RFL", "ID=" + std::to_string(third)}, {"3FL", "ID=" + std::to_string(second)}};
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->ActiveTabsMain->Caption(i), tabs[i - 1].caption);
        EXPECT_EQ(w->ActiveTabsMain->Key(i), tabs[i - 1].key);
    }
    // The line break in the stored name appears as one full-width space, as the tool holds a
    // single line.
    EXPECT_EQ(w->tbrMain->Tools("txtKouji").Text(), "○○ビル　新築工事");
    // The first tab is current, so there is no floor to the left to move to.
    EXPECT_FALSE(w->tbrMain->Tools("cmdFloorLeft").Enabled());
    EXPECT_TRUE(w->tbrMain->Tools("cmdFloorRight").Enabled());

    ClickTab(2);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(w->Editor.Floor().FloorID, third);
    // Rows 0 and 1 lie above the data: the beam is row 2 and its opening row 3, which makes the
    // four rows expected below.
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(w->Editor.Girder().FloorID, third);
    EXPECT_EQ(grid().TextMatrix(2, 2), std::to_string(w->Editor.Girder().GirID));
    EXPECT_EQ(grid().Rows(), 4);  // one beam with one opening
    EXPECT_EQ(w->tbrMain->Tools("txtFloor").Text(), "RFL");

    // While the check is locked a click loads nothing.
    const std::string before = grid().TextMatrix(2, 2);
    EditorAccess::CheckLock(w->Editor) = true;
    // Tab 3 is the floor in second. Calling the handler directly tests its own refusal, apart from
    // what the tab bar does on a click.
    w->Floors->ActiveTabsMain_FloorSelected(3);
    EXPECT_EQ(w->Editor.Floor().FloorID, third);
    EXPECT_EQ(grid().TextMatrix(2, 2), before);
    EditorAccess::CheckLock(w->Editor) = false;
    // The same call now loads the floor, which proves that the lock alone stopped it before.
    w->Floors->ActiveTabsMain_FloorSelected(3);
    EXPECT_EQ(w->Editor.Floor().FloorID, second);
}

} // namespace
