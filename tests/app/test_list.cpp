// The beam list: what the rows show, moving between rows, in-place edits,
// node state, the pop-up menu and Enter, and which record each row stands for.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <set>
#include <vector>

#include "AppFixture.h"
#include "app/list/BeamList.h"
#include "app/modMain_grid.h"
#include "common/NumText.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/StoreRecords.h"
#include "tests/support/EditorAccess.h"

namespace {

constexpr int32_t kGreen = 0xC0FFC0;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kRed = 0x0000FF;

class List : public AppFixture {
protected:
    GirderRecord AddBeam(const std::string& name, int32_t kouzou = 1, uint8_t girType = 0)
    {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, 1);
        g.Name = name;
        g.Kouzou = kouzou;
        g.GirType = girType;
        store().SetGirder(g, true);
        store().GetGirder(g.GirID, g, 0);
        return g;
    }
    SleeveRecord AddOpening(int32_t girId, double lh, uint8_t ng, bool ring150J)
    {
        SleeveRecord s;
        s.FloorID = 1;
        s.GirID = girId;
        s.HolePos = lh;
        s.Dia = 150;
        s.Henshin = 200;
        s.NGCode = ng;
        if (ring150J) {
            s.WelkorKind = 1;
            s.WelkorDia = 150;
            s.WelkorName = "150J";
        }
        store().AddSleeve(s, nullptr);
        return s;
    }
    int32_t Back(int32_t row, int32_t col) { return static_cast<int32_t>(grid().Cell(VSFlexGrid::flexcpBackColor, row, col).AsInteger()); }
    int32_t Fore(int32_t row, int32_t col) { return static_cast<int32_t>(grid().Cell(VSFlexGrid::flexcpForeColor, row, col).AsInteger()); }
    // Types into the current cell: the first key starts the editor.
    void TypeIntoCell(const char* text)
    {
        QTest::keyClick(&grid(), text[0]);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(grid().IsEditing());
        QTest::keyClicks(editor, text + 1);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

TEST_F(List, RowsShowTheBeamsAndOpeningsInBandsOfColour)
{
    Open();
    const GirderRecord g2 = AddBeam("G2", 1, 2);  // cantilever in S
    AddBeam("G3");
    const GirderRecord g4 = AddBeam("G4", 2, 0);  // SRC girder
    const GirderRecord g5 = AddBeam("G5");
    // On G4: a ring too close to the next one (pitch 100 < 3.0 x 150), whose
    // own stored code wins; its neighbour shows the pitch failure; a third
    // stands far off and passes.
    const SleeveRecord a = AddOpening(g4.GirID, 1000, 2, true);
    const SleeveRecord b = AddOpening(g4.GirID, 1100, 0, true);
    SleeveRecord c = AddOpening(g4.GirID, 4000, 1, false);
    w->RefreshGirList("");
    EXPECT_TRUE(Texts().empty());

    const int32_t r2 = w->FindGirderRow(g2.GirID), r4 = w->FindGirderRow(g4.GirID), r5 = w->FindGirderRow(g5.GirID);
    EXPECT_EQ(grid().TextMatrix(r2, 4), "S造");
    EXPECT_EQ(grid().TextMatrix(r2, 5), "片持梁");
    EXPECT_EQ(grid().TextMatrix(r4, 4), "SRC造");
    EXPECT_EQ(grid().TextMatrix(r4, 5), "大梁(SRC)");
    EXPECT_EQ(grid().TextMatrix(r4, 0), "4 ");
    EXPECT_EQ(grid().TextMatrix(r4, 2), std::to_string(g4.GirID));
    EXPECT_EQ(grid().RowOutlineLevel(r4), 0);
    // The 4th beam and its four openings are light green, the 5th white.
    ASSERT_EQ(r5, r4 + 5);
    for (int32_t col = 1; col <= 32; ++col) {
        if (col == 14) continue;
        for (int32_t r = r4; r < r5; ++r) EXPECT_EQ(Back(r, col), kGreen) << r << "," << col;
        EXPECT_EQ(Back(r5, col), kWhite) << col;
    }
    const int32_t ra = w->FindSleeveRow(a.SlvID), rb = w->FindSleeveRow(b.SlvID), rc = w->FindSleeveRow(c.SlvID);
    ASSERT_EQ(ra, r4 + 2);  // after the beam's own opening at Lh 0
    EXPECT_EQ(grid().RowOutlineLevel(ra), 1);
    EXPECT_EQ(grid().TextMatrix(ra, 0), "2");
    EXPECT_EQ(Fore(ra, 0), 0xFF0000);
    EXPECT_EQ(grid().TextMatrix(ra, 2), "");
    EXPECT_EQ(grid().TextMatrix(ra, 6), "150");
    EXPECT_EQ(grid().TextMatrix(ra, 7), "150J");
    EXPECT_EQ(grid().TextMatrix(ra, 8), "1000");
    EXPECT_EQ(grid().TextMatrix(ra, 9), "200");
    EXPECT_EQ(grid().TextMatrix(r4 + 1, 7), "");  // no ring chosen

    const struct {
        int32_t row;
        const char* text;
        int32_t back;
    } judged[] = {
        {ra, "はり成NG", kRed},  // the stored code wins over the arrangement
        {rb, "P_NG↑", kRed},
        {rc, "Lh_NG", kRed},
    };
    for (const auto& j : judged) {
        EXPECT_EQ(grid().TextMatrix(j.row, 14), j.text) << j.row;
        EXPECT_EQ(Back(j.row, 14), j.back);
        EXPECT_EQ(Fore(j.row, 14), kWhite);
    }
    // Passing again: an empty cell in the row's colour, though it was red.
    c.NGCode = 0;
    store().SetSleeve(c, nullptr, true);
    GirderRecord stored;
    store().GetGirder(g4.GirID, stored, 0);
    modMain::FillGirderRow(grid(), grid().Rows() - 1, stored, false, 0, false, -1, 1);
    EXPECT_EQ(grid().TextMatrix(rc, 14), "");
    EXPECT_EQ(Back(rc, 14), kGreen);

    // The zone study lists beams only and hides the second caption row.
    modMain::FillGirderGrid(grid(), 1, false, 2);
    EXPECT_EQ(grid().Rows(), 2 + 5);
    EXPECT_TRUE(grid().RowHidden(1));
    for (int32_t r = 2; r < grid().Rows(); ++r) EXPECT_EQ(grid().RowOutlineLevel(r), 0);
    modMain::FillGirderGrid(grid(), 1, false, 1);
    EXPECT_FALSE(grid().RowHidden(1));
}

// Columns 26 to 31 of an opening row: its six design forces MDL, QDL, MDS,
// QDS, MDU and QDU, rounded to three decimals, under the captions "25" to
// "30". Each force differs, so one written a column off shows.
// Numbers of three digits are read whole: the number column is as wide as
// the largest number the project's lists show, the beams of a floor in
// their rows' font and the openings of a beam in theirs.
TEST_F(List, TheNumberColumnFitsTheLargestNumber)
{
    const struct {
        const char* name;
        int32_t beams, openings;
        const char* largest;
    } cases[] = {{"102 beams", 102, 1, "102 "}, {"105 openings", 1, 105, "105"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        GirderRecord first;
        store().GetGirder(1, first, 1);
        for (int32_t i = 2; i <= c.beams; ++i) AddBeam("G" + std::to_string(i));
        for (int32_t i = 2; i <= c.openings; ++i) AddOpening(first.GirID, 100.0 * i, 0, false);
        w->RefreshGirList("");
        const int32_t room = Twips::ToPixelsX(grid().ColWidth(0), &grid()) - 5;  // the cell's margins
        bool seen = false;
        int widest = 0;
        std::string widestText;
        for (int32_t r = 2; r < grid().Rows(); ++r) {
            const std::string text = grid().TextMatrix(r, 0);
            seen = seen || text == c.largest;
            QFont f = grid().font();
            f.setPointSizeF(zQJComProc::SafeCDbl(grid().Cell(VSFlexGrid::flexcpFontSize, r, 0)));
            const int need = QFontMetrics(f).horizontalAdvance(QString::fromStdString(text));
            if (need > widest) widest = need, widestText = text;
        }
        EXPECT_TRUE(seen) << "the list shows " << c.largest;
        EXPECT_LE(widest, room) << "\"" << widestText << "\"";
        Close();
    }
}

TEST_F(List, OpeningRowsShowTheSixDesignForcesInTheirColumns)
{
    Open();
    const GirderRecord g = AddBeam("G2");
    SleeveRecord s = AddOpening(g.GirID, 1000, 0, false);
    s.MDL = 11.5;
    s.QDL = -22.25;
    s.MDS = 33;
    s.QDS = 44.125;
    s.MDU = 55.0004;   // rounds to a whole number
    s.QDU = -66.0006;  // half a thousandth and more: away from zero
    store().SetSleeve(s, nullptr, true);
    w->RefreshGirList("");
    const int32_t row = w->FindSleeveRow(s.SlvID);
    ASSERT_GT(row, 1);
    const struct {
        int32_t col;
        const char* caption;
        const char* text;
    } forces[] = {
        {26, "25", "11.5"}, {27, "26", "-22.25"}, {28, "27", "33"},
        {29, "28", "44.125"}, {30, "29", "55"}, {31, "30", "-66.001"},
    };
    for (const auto& f : forces) {
        EXPECT_EQ(grid().TextMatrix(0, f.col), f.caption) << f.col;
        EXPECT_EQ(grid().TextMatrix(1, f.col), "") << f.col;
        EXPECT_EQ(grid().TextMatrix(row, f.col), f.text) << f.col;
    }
    EXPECT_EQ(grid().TextMatrix(row, 25), "");  // no force before them
}

TEST_F(List, MovingToAnotherRowChecksTheShownItemsEntries)
{
    Open();
    Activate();
    const int32_t col = grid().Col();
    // Study 1, no position entered: a beam row is refused.
    ClickCell(2, 7);
    ASSERT_EQ(Texts(), std::vector<std::string>{"孔位置寸法Lhを入力して下さい。"});
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().Col(), col);
    // The zone study has no position to ask for.
    w->CalcMode = 2;
    ClickCell(2, 7);
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(grid().Col(), 7);
    w->CalcMode = 1;
    // No length: an opening row is refused.
    ClickCell(3, 8);
    EXPECT_EQ(Texts().back(), "長さLoを入力して下さい。");
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().txtSpan);
    // Code refilling the list asks nothing.
    const std::size_t asked = fake.messages.size();
    w->RefreshGirList("");
    SelectRowByCode(3);
    SelectRowByCode(2);
    EXPECT_EQ(fake.messages.size(), asked);
    // A typed uniform load must be there when the forces are computed.
    w->Beam().txtSpan->setText("6000");
    EditorAccess::Girder(w->Editor).Sekkei = 1;
    EditorAccess::Girder(w->Editor).ToubunOn = 1;
    w->Beam().txtToubun->clear();
    ClickCell(3, 8);
    EXPECT_EQ(Texts().back(), "等分布荷重を入力して下さい。");
    EXPECT_EQ(grid().Row(), 2);
}

TEST_F(List, InPlaceEditsGoThroughTheInputHandlers)
{
    Open();
    Activate();
    w->Beam().txtSpan->setText("6000");
    w->Beam().mobjEditBox_txtSpan_Validate("6000");
    EXPECT_EQ(w->Editor.Girder().Span, 6000);
    const int32_t slvId = w->Editor.Sleeve().SlvID;
    ClickCell(3, 8);
    ASSERT_EQ(grid().Row(), 3);
    ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
    TypeIntoCell("512.3");
    const int32_t row = w->FindSleeveRow(slvId);
    EXPECT_EQ(grid().TextMatrix(row, 8), "512.3");
    EXPECT_EQ(NumText::FromDouble(w->Editor.Sleeve().HolePos), "512.3");
    SleeveRecord stored;
    store().GetSleeve(slvId, stored, 0);
    EXPECT_EQ(NumText::FromDouble(stored.HolePos), "512.3");
    EXPECT_EQ(w->Opening().txtHolePos->text().toStdString(), "512.3");
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(grid().Row(), row);

    // The ring type and every beam cell but the length stay as they are.
    ClickCell(row, 7);
    QTest::keyClick(&grid(), 'x');
    EXPECT_FALSE(grid().IsEditing());
    ClickCell(2, 6);
    ASSERT_EQ(grid().Row(), 2);
    QTest::keyClick(&grid(), 'x');
    EXPECT_FALSE(grid().IsEditing());
    grid().ShowCell(2, 14);  // beyond the list's width at the window's designed size
    ClickCell(2, 14);
    QTest::keyClick(&grid(), '7');
    EXPECT_TRUE(grid().IsEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(w->Editor.Girder().Span, 6000);

    // The position box's rules hold in the cell: letters and a second
    // decimal are refused with a beep, and the position stays.
    for (const char* typed : {"abc", "512.34"}) {
        SCOPED_TRACE(typed);
        const int beeps = fake.beeps;
        ClickCell(w->FindSleeveRow(slvId), 8);
        TypeIntoCell(typed);
        EXPECT_EQ(grid().TextMatrix(w->FindSleeveRow(slvId), 8), "512.3");
        EXPECT_EQ(NumText::FromDouble(w->Editor.Sleeve().HolePos), "512.3");
        EXPECT_EQ(fake.beeps - beeps, 1);
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(List, CollapsingStoresTheNodeStateWithoutMarkingTheProject)
{
    Open();
    grid().SetIsCollapsed(2, VSFlexGrid::flexOutlineCollapsed);
    GirderRecord g;
    store().GetGirder(1, g, 0);
    EXPECT_EQ(g.Collapsed, 2);
    EXPECT_EQ(w->Editor.Girder().Collapsed, 2);
    EXPECT_FALSE(store().GetModified());
    w->RefreshGirList("");
    EXPECT_EQ(grid().IsCollapsed(2), VSFlexGrid::flexOutlineCollapsed);
    grid().SetIsCollapsed(2, VSFlexGrid::flexOutlineExpanded);
    store().GetGirder(1, g, 0);
    EXPECT_EQ(g.Collapsed, 0);
    EXPECT_FALSE(store().GetModified());
}

TEST_F(List, RightClickOpensTheListMenuUnlessShiftIsHeld)
{
    Open();
    Activate();
    ClickCell(2, 6, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ClickCell(2, 6, Qt::RightButton);
    QMenu* menu = w->tbrMain->Menu("PopUp2");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000));
    menu->close();
}

TEST_F(List, EnterJumpsToTheFirstInputOfTheItemsPage)
{
    Open();
    Activate();
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cboKouzou);
    SelectRowByCode(3);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->Opening().txtHolePos);
}

// Which record each row stands for, after every change of the rows: each
// row's beam or opening is the record the row shows (its name or Lh and
// its id), each beam and opening of the floor finds that row, and each
// opening row belongs to its own beam.
class ListMap : public List {
protected:
    void ExpectRowsTrue(const char* step)
    {
        SCOPED_TRACE(step);
        const BeamList& list = *w->GirList;
        const VSFlexGrid& g = grid();
        std::set<int32_t> beams, openings;
        for (int32_t r = 2; r < g.Rows(); ++r) {
            if (g.RowOutlineLevel(r) == 0) {
                const int32_t girId = list.BeamAt(r);
                GirderRecord b;
                ASSERT_EQ(store().GetGirder(girId, b, 0), 1) << "row " << r;
                EXPECT_EQ(g.TextMatrix(r, 6), b.Name) << r;
                EXPECT_EQ(g.TextMatrix(r, 2), std::to_string(girId)) << r;
                EXPECT_EQ(list.OpeningAt(r), 0) << r;
                EXPECT_EQ(list.BeamOf(r), girId) << r;
                EXPECT_EQ(list.BeamRow(girId), r);
                beams.insert(girId);
            } else {
                const int32_t slvId = list.OpeningAt(r);
                SleeveRecord s;
                ASSERT_EQ(store().GetSleeve(slvId, s, 0), 1) << "row " << r;
                EXPECT_EQ(g.TextMatrix(r, 8), NumText::FromDouble(s.HolePos)) << r;
                EXPECT_EQ(g.TextMatrix(r, 19), std::to_string(slvId)) << r;
                EXPECT_EQ(list.BeamAt(r), 0) << r;
                EXPECT_EQ(list.BeamOf(r), s.GirID) << r;
                EXPECT_EQ(list.OpeningRow(slvId), r);
                openings.insert(slvId);
            }
        }
        FloorRecord floor;
        ASSERT_EQ(store().GetFloor(w->Editor.Floor().FloorID, floor, 0), 1);
        EXPECT_EQ(beams.size(), static_cast<std::size_t>(floor.GirCount()));
        for (int32_t girId : floor.GirIDs) {
            EXPECT_TRUE(beams.count(girId)) << "beam " << girId;
            GirderRecord b;
            store().GetGirder(girId, b, 0);
            for (int32_t slvId : b.SlvIDs) EXPECT_TRUE(openings.count(slvId)) << "opening " << slvId;
        }
        EXPECT_EQ(list.BeamRow(0), 0);
        EXPECT_EQ(list.OpeningRow(-5), 0);
        EXPECT_EQ(list.BeamAt(g.Rows()), 0) << "past the last row";
    }

    GirderRecord LongBeam(const std::string& name)
    {
        GirderRecord g = AddBeam(name);
        g.Span = 6000;
        store().SetGirder(g, true);
        return g;
    }

    // The beams' names in list order.
    std::vector<std::string> BeamNames()
    {
        std::vector<std::string> names;
        for (int32_t r = 2; r < grid().Rows(); ++r)
            if (grid().RowOutlineLevel(r) == 0) names.push_back(grid().TextMatrix(r, 6));
        return names;
    }

    void Command(const char* id, const char* step)
    {
        w->ExecToolCommand(id);
        ExpectRowsTrue(step);
    }
};

TEST_F(ListMap, EveryRowStandsForTheRecordItShows)
{
    Open();
    const GirderRecord g9 = LongBeam("G9");
    const GirderRecord g4 = LongBeam("G4");
    LongBeam("G7");
    const int32_t a = AddOpening(g4.GirID, 1000, 0, false).SlvID;
    const int32_t b = AddOpening(g4.GirID, 2000, 0, false).SlvID;
    AddOpening(g9.GirID, 1500, 0, false);
    w->RefreshGirList("");
    ExpectRowsTrue("filled");
    const int32_t r4 = w->FindGirderRow(g4.GirID);
    ASSERT_EQ(w->FindSleeveRow(a), r4 + 2) << "after the beam's own opening at Lh 0";

    // Lh past its neighbour's: the store reorders the beam's openings and
    // their rows are rewritten in place; the edited one stays current.
    SelectRowByCode(w->FindSleeveRow(a));
    ASSERT_EQ(w->Editor.Sleeve().SlvID, a);
    w->Opening().txtHolePos->setText("3000");
    w->Opening().mobjEditBox_txtHolePos_Validate("3000");
    EXPECT_EQ(w->FindSleeveRow(b), r4 + 2);
    EXPECT_EQ(w->FindSleeveRow(a), r4 + 3);
    EXPECT_EQ(grid().Row(), r4 + 3);
    EXPECT_EQ(grid().TextMatrix(r4 + 3, 8), "3000");
    ExpectRowsTrue("Lh moved");

    Command("mnuEditAddWK", "opening added");
    Command("mnuEditCopyWK", "opening copied");
    EXPECT_EQ(w->Editor.Girder().GirID, g4.GirID);
    SelectRowByCode(w->FindSleeveRow(b));
    fake.answers.push_back(Services::Answer::Yes);
    Command("mnuEditDeleteWK", "opening deleted");
    EXPECT_EQ(w->FindSleeveRow(b), 0);
    Command("mnuEditAddGir", "beam added");
    Command("mnuEditCopyGir", "beam copied");
    SelectRowByCode(w->FindGirderRow(g9.GirID));
    fake.answers.push_back(Services::Answer::Yes);
    Command("mnuEditDeleteGir", "beam deleted");
    EXPECT_EQ(w->FindGirderRow(g9.GirID), 0);
    SelectRowByCode(w->FindGirderRow(g4.GirID));
    Command("mnuEditMoveRight", "beam moved down");
    Command("mnuEditMoveLeft", "beam moved up");
    Command("mnuViewClose", "all closed");
    grid().SetIsCollapsed(w->FindGirderRow(g4.GirID), VSFlexGrid::flexOutlineExpanded);
    ExpectRowsTrue("one opened");
    Command("mnuViewOpen", "all opened");
    // The added beam ("G1") stands after G7 until the sort.
    const std::vector<std::string> before = BeamNames();
    EXPECT_FALSE(std::is_sorted(before.begin(), before.end()));
    Command("mnuViewSortName", "sorted by name");
    const std::vector<std::string> after = BeamNames();
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
}

// A beam other than the current one, its openings reordered by Lh edits,
// rewritten in place: every opening's row is found by its id and shows it.
TEST_F(ListMap, ARewrittenBeamsReorderedOpeningsAreFoundByTheirIds)
{
    Open();
    const GirderRecord g4 = LongBeam("G4");
    const GirderRecord g9 = LongBeam("G9");
    const int32_t own = StoreRecords::Girder(store(), g9.GirID).SlvIDs[1];  // at Lh 0
    const int32_t a = AddOpening(g9.GirID, 1000, 0, false).SlvID;
    const int32_t b = AddOpening(g9.GirID, 2000, 0, false).SlvID;
    const int32_t c = AddOpening(g9.GirID, 3000, 0, false).SlvID;
    w->RefreshGirList("");
    SelectRowByCode(w->FindGirderRow(g4.GirID));
    ASSERT_EQ(w->Editor.Girder().GirID, g4.GirID);
    const int32_t r9 = w->FindGirderRow(g9.GirID);
    ASSERT_EQ(w->FindSleeveRow(c), r9 + 4);

    // Each step starts from where the one before left the openings.
    const struct {
        const char* what;
        int32_t moved;
        double lh;
        std::vector<int32_t> order;  // by Lh
    } steps[] = {
        {"the first past the last", a, 3500, {own, b, c, a}},
        {"the last back to the front", a, 1500, {own, a, b, c}},
        {"the middle one past the last", b, 3200, {own, a, c, b}},
        {"one moved, the order kept", c, 1800, {own, a, c, b}},
    };
    for (const auto& step : steps) {
        SleeveRecord s = StoreRecords::Sleeve(store(), step.moved);
        s.HolePos = step.lh;
        store().SetSleeve(s, nullptr, true);
        const GirderRecord stored = StoreRecords::Girder(store(), g9.GirID);
        std::vector<int32_t> order;
        for (int32_t k = 1; k <= stored.SlvCount(); ++k) order.push_back(stored.SlvIDs[k]);
        ASSERT_EQ(order, step.order) << step.what;
        w->GirList->Rewrite(stored, w->CalcMode);
        for (std::size_t k = 0; k < step.order.size(); ++k) {
            const int32_t row = r9 + 1 + static_cast<int32_t>(k);
            EXPECT_EQ(w->FindSleeveRow(step.order[k]), row) << step.what << ", opening " << k + 1;
            EXPECT_EQ(w->GirList->OpeningAt(row), step.order[k]) << step.what;
        }
        EXPECT_EQ(grid().TextMatrix(w->FindSleeveRow(step.moved), 8), NumText::FromDouble(step.lh)) << step.what;
        ExpectRowsTrue(step.what);
    }
    EXPECT_EQ(w->Editor.Girder().GirID, g4.GirID) << "the current beam stays";
}

// A list emptied by code shows no record, though it was filled.
TEST_F(ListMap, RowsTheListNoLongerHasShowNothing)
{
    Open();
    const int32_t slvId = w->Editor.Sleeve().SlvID;
    ASSERT_EQ(w->FindSleeveRow(slvId), 3);
    grid().SetRows(2);
    EXPECT_EQ(w->FindSleeveRow(slvId), 0);
    EXPECT_EQ(w->FindGirderRow(w->Editor.Girder().GirID), 0);
    EXPECT_EQ(w->GirList->OpeningAt(3), 0);
}

} // namespace
