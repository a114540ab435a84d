// The grid's shape, current cell, view, cell settings, outline and selection
// as the windows drive them by code.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GridFixture.h"

namespace {

using G = VSFlexGrid;

struct RowChange {
    int32_t oldRow, oldCol, newRow, newCol;
};

TEST_F(GridFixture, RowsPutDropsOrAppendsAtTheEndAndKeepsTheCurrentRowInRange)
{
    MakeList(10);
    grid->SetRow(8);
    ASSERT_EQ(grid->Row(), 8);
    int changes = 0;
    QObject::connect(grid.get(), &G::RowColChange, [&] { ++changes; });
    grid->SetRows(5);
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid->TextMatrix(4, 1), "r4");
    grid->SetRows(2);  // the captions only
    EXPECT_EQ(grid->Row(), 1);
    grid->SetRows(4);
    EXPECT_EQ(grid->TextMatrix(1, 1), "r1");
    EXPECT_EQ(grid->TextMatrix(3, 1), "");  // appended rows are empty
    grid->SetRows(0);
    EXPECT_EQ(grid->Row(), -1);
}

// Rows inserted or removed in the middle: the rows after them, the current
// row and each row's count of text writes move with their rows; a current
// row among those removed keeps its index; no event is raised.
TEST_F(GridFixture, RowsInsertedOrRemovedInPlaceTakeTheRowsAfterThemAlong)
{
    MakeList(10);  // rows 0 to 9 hold "r0" to "r9", each written once
    grid->SetRow(7);
    int events = 0;
    QObject::connect(grid.get(), &G::RowColChange, [&] { ++events; });
    QObject::connect(grid.get(), &G::BeforeRowColChange, [&](int32_t, int32_t, int32_t, int32_t, bool&) { ++events; });

    grid->InsertRows(4, 2);
    EXPECT_EQ(grid->Rows(), 12);
    EXPECT_EQ(grid->TextMatrix(3, 1), "r3");
    EXPECT_EQ(grid->TextMatrix(4, 1), "");
    EXPECT_EQ(grid->RowTextWrites(4), 0);
    EXPECT_EQ(grid->TextMatrix(6, 1), "r4");
    EXPECT_EQ(grid->RowTextWrites(6), 1);
    EXPECT_EQ(grid->Row(), 9) << "the current row moves with r7";
    grid->InsertRows(12, 1);  // at the end
    EXPECT_EQ(grid->Rows(), 13);
    EXPECT_EQ(grid->TextMatrix(11, 1), "r9");

    grid->RemoveRows(2, 3);  // r2, r3 and the first inserted row
    EXPECT_EQ(grid->Rows(), 10);
    EXPECT_EQ(grid->TextMatrix(1, 1), "r1");
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    EXPECT_EQ(grid->TextMatrix(3, 1), "r4");
    EXPECT_EQ(grid->Row(), 6) << "still on r7";
    grid->RemoveRows(5, 3);  // r6, r7 (current) and r8
    EXPECT_EQ(grid->TextMatrix(5, 1), "r9");
    EXPECT_EQ(grid->Row(), 5) << "kept at its index";
    grid->RemoveRows(4, 10);  // past the end: to the end
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Row(), 3) << "the last row when none is left at its index";
    EXPECT_EQ(events, 0);
    grid->InsertRows(9, 1);  // beyond the end: nothing
    grid->RemoveRows(-1, 1);
    EXPECT_EQ(grid->Rows(), 4);
}

TEST_F(GridFixture, RowPutRaisesBeforeRowColChangeFirstAndCancelKeepsTheOldRow)
{
    MakeList();
    grid->SetRow(3);
    grid->SetCol(2);
    std::vector<std::string> order;
    std::vector<RowChange> seen;
    bool cancel = false;
    QObject::connect(grid.get(), &G::BeforeRowColChange, [&](int32_t o, int32_t oc, int32_t n, int32_t nc, bool& c) {
        order.push_back("before");
        seen.push_back({o, oc, n, nc});
        c = cancel;
    });
    QObject::connect(grid.get(), &G::RowColChange, [&] { order.push_back("change"); });

    grid->SetRow(6);
    EXPECT_EQ(grid->Row(), 6);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].oldRow, 3);
    EXPECT_EQ(seen[0].oldCol, 2);
    EXPECT_EQ(seen[0].newRow, 6);
    EXPECT_EQ(seen[0].newCol, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "change"}));

    cancel = true;
    grid->SetRow(9);
    EXPECT_EQ(grid->Row(), 6);
    EXPECT_EQ(order.size(), 3u);  // no change after a refusal

    cancel = false;
    grid->SetRow(0);  // code may make a caption row current
    EXPECT_EQ(grid->Row(), 0);
    grid->SetRow(-1);
    EXPECT_EQ(grid->Row(), -1);
    EXPECT_EQ(seen.back().newRow, -1);
    const auto before = seen.size();
    grid->SetRow(20);  // beyond the last row: ignored
    grid->SetRow(-1);  // unchanged: no event
    EXPECT_EQ(seen.size(), before);
}

TEST_F(GridFixture, AThrowingHandlerStopsAtTheGrid)
{
    MakeList();
    QObject::connect(grid.get(), &G::BeforeRowColChange,
                     [](int32_t, int32_t, int32_t, int32_t, bool&) { throw std::runtime_error("handler"); });
    EXPECT_NO_THROW(grid->SetRow(5));
    EXPECT_EQ(grid->Row(), 5);
}

// Client 2700 twips: captions 2 x 270, then room for 2160 twips of rows.
TEST_F(GridFixture, TopAndBottomRowFollowRowHeightsAndTheClientHeight)
{
    MakeList();
    EXPECT_EQ(grid->TopRow(), 2);
    EXPECT_EQ(grid->BottomRow(), 9);  // rows 2..9, 8 x 270 = 2160
    EXPECT_TRUE(grid->RowIsVisible(9));
    EXPECT_FALSE(grid->RowIsVisible(10));
    EXPECT_TRUE(grid->RowIsVisible(0));

    grid->SetRowHeight(3, 540);  // 270 + 540 + 5 x 270 = 2160: rows 2..8
    EXPECT_EQ(grid->BottomRow(), 8);
    EXPECT_FALSE(grid->RowIsVisible(9));
    grid->SetRowHeight(3, 600);  // row 8 now shows only in part
    EXPECT_EQ(grid->BottomRow(), 8);
    EXPECT_TRUE(grid->RowIsVisible(8));
    grid->SetRowHeight(3, -1);

    grid->SetRowHidden(4, true);  // hidden rows take no room
    EXPECT_EQ(grid->BottomRow(), 10);
    EXPECT_FALSE(grid->RowIsVisible(4));
    EXPECT_EQ(grid->RowHeight(4), 270);  // keeps its height

    // The last of 20 rows at the bottom: rows 11..19 less the hidden one fit
    // only from 12 on (8 rows); a put beyond that stops there.
    grid->SetRowHidden(4, false);
    grid->SetTopRow(15);
    EXPECT_EQ(grid->TopRow(), 12);
    EXPECT_EQ(grid->BottomRow(), 19);
    EXPECT_FALSE(grid->RowIsVisible(11));
    EXPECT_TRUE(grid->RowIsVisible(1));  // captions stay
    grid->SetTopRow(0);                  // not above the first scrolling row
    EXPECT_EQ(grid->TopRow(), 2);
}

TEST_F(GridFixture, ShowCellScrollsOnlyWhenNeeded)
{
    MakeList();
    grid->ShowCell(5, 1);
    EXPECT_EQ(grid->TopRow(), 2);
    grid->ShowCell(14, 1);  // 14 at the bottom: rows 7..14
    EXPECT_EQ(grid->TopRow(), 7);
    EXPECT_EQ(grid->BottomRow(), 14);
    grid->ShowCell(3, 1);
    EXPECT_EQ(grid->TopRow(), 3);
}

TEST_F(GridFixture, CellRectanglesAreTwipsOfTheClientArea)
{
    MakeList();
    grid->SetColWidth(0, 300);
    grid->SetColWidth(1, 900);
    grid->SetColWidth(2, 1200);
    grid->SetRowHeight(3, 540);
    grid->SetRowHidden(4, true);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpLeft, 5, 2)), 1200);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpTop, 5, 2)), 540 + 270 + 540);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpWidth, 5, 2)), 1200);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpHeight, 3, 2)), 540);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpHeight, 4, 2)), 0);  // hidden
    grid->SetColHidden(1, true);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpLeft, 5, 2)), 300);
    EXPECT_EQ(grid->TextMatrix(5, 1), "r5");  // a hidden column keeps its text
    grid->SetTopRow(5);                       // a row above the view lies above the captions
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpTop, 3, 2)), 540 - 540);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpTop, 2, 2)), 540 - 540 - 270);
}

TEST_F(GridFixture, CellSettingsOnARangeSetEveryCell)
{
    MakeList(6);
    grid->SetCell(G::flexcpBackColor, 2, 1, 3, 3, 0xC0FFC0);
    for (int32_t r = 2; r <= 3; ++r)
        for (int32_t c = 1; c <= 3; ++c) EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpBackColor, r, c)), 0xC0FFC0);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpBackColor, 4, 1)), 0);  // none of its own
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpBackColor, 2, 0)), 0);

    grid->SetCell(G::flexcpChecked, 2, 3, 5, 3, G::flexUnchecked);
    grid->SetCell(G::flexcpChecked, 4, 3, G::flexChecked);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 3, 3)), 2);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 4, 3)), 1);
    grid->SetCell(G::flexcpChecked, 4, 3, 7);  // no such state
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 4, 3)), 1);

    grid->SetCell(G::flexcpFontSize, 2, 0, 8.0);
    EXPECT_DOUBLE_EQ(zQJComProc::SafeCDbl(grid->Cell(G::flexcpFontSize, 2, 0)), 8.0);
    EXPECT_DOUBLE_EQ(zQJComProc::SafeCDbl(grid->Cell(G::flexcpFontSize, 3, 0)), 9.0);
    grid->SetCell(G::flexcpAlignment, 2, 1, G::flexAlignRightCenter);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpAlignment, 2, 1)), 7);
    grid->SetCell(G::flexcpPictureAlignment, 2, 3, G::flexAlignCenterCenter);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpPictureAlignment, 2, 3)), 4);
    grid->SetCell(G::flexcpText, 5, 2, 12.5);
    EXPECT_EQ(grid->TextMatrix(5, 2), "12.5");
    // Outside the grid nothing happens and nothing is read.
    grid->SetCell(G::flexcpBackColor, 9, 9, 0xFF);
    EXPECT_TRUE(grid->Cell(G::flexcpText, 9, 9).IsEmpty());
}

// Row 2 a beam (level 0) with its openings 3 and 4 (level 1), row 5 the next
// beam.
class OutlineTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        MakeList(7);
        for (int32_t r = 2; r <= 6; ++r) grid->SetIsSubtotal(r, true);
        for (int32_t r : {3, 4, 6}) grid->SetRowOutlineLevel(r, 1);
        grid->SetOutlineBar(G::flexOutlineBarSymbols);
    }
};

TEST_F(OutlineTest, CollapsingHidesTheChildrenAndOutlineShowsAll)
{
    std::vector<std::pair<int32_t, int32_t>> before, after;
    QObject::connect(grid.get(), &G::BeforeCollapse, [&](int32_t r, int32_t s, bool&) { before.emplace_back(r, s); });
    QObject::connect(grid.get(), &G::AfterCollapse, [&](int32_t r, int32_t s) { after.emplace_back(r, s); });

    grid->SetIsCollapsed(2, G::flexOutlineCollapsed);
    EXPECT_EQ(grid->IsCollapsed(2), 2);
    EXPECT_FALSE(grid->RowIsVisible(3));
    EXPECT_FALSE(grid->RowIsVisible(4));
    EXPECT_TRUE(grid->RowIsVisible(5));
    EXPECT_FALSE(grid->RowHidden(3));  // the row's own flag is untouched
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpTop, 5, 1)), 540 + 270);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0], std::make_pair(2, 2));  // the new state
    EXPECT_EQ(after, before);

    grid->Outline(1);
    EXPECT_EQ(grid->IsCollapsed(2), 0);
    for (int32_t r = 2; r <= 6; ++r) EXPECT_TRUE(grid->RowIsVisible(r)) << r;
    EXPECT_EQ(before.back(), std::make_pair(2, 0));

    grid->Outline(0);  // every beam closed
    EXPECT_EQ(grid->IsCollapsed(2), 2);
    EXPECT_EQ(grid->IsCollapsed(5), 2);
    EXPECT_FALSE(grid->RowIsVisible(6));
}

TEST_F(OutlineTest, CancelKeepsTheStateAndTheCurrentRowLeavesAHiddenChild)
{
    QObject::connect(grid.get(), &G::BeforeCollapse, [&](int32_t, int32_t, bool& c) { c = true; });
    grid->SetIsCollapsed(2, G::flexOutlineCollapsed);
    EXPECT_EQ(grid->IsCollapsed(2), 0);
    EXPECT_TRUE(grid->RowIsVisible(4));

    grid->disconnect(grid.get(), &G::BeforeCollapse, nullptr, nullptr);
    grid->SetRow(4);
    grid->SetIsCollapsed(2, G::flexOutlineCollapsed);
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridFixture, ListBoxSelectionInGridOrder)
{
    MakeList(10);
    grid->SetSelectionMode(G::flexSelectionListBox);
    for (int32_t r : {5, 3, 7}) grid->SetIsSelected(r, true);
    EXPECT_EQ(grid->SelectedRows(), 3);
    EXPECT_EQ(grid->SelectedRow(0), 3);
    EXPECT_EQ(grid->SelectedRow(1), 5);
    EXPECT_EQ(grid->SelectedRow(2), 7);
    EXPECT_EQ(grid->SelectedRow(3), -1);
    EXPECT_TRUE(grid->IsSelected(5));
    grid->SetIsSelected(5, false);
    EXPECT_EQ(grid->SelectedRows(), 2);
    EXPECT_EQ(grid->SelectedRow(1), 7);
}

TEST_F(GridFixture, FreeSelectionCountsTheRowsOfTheRange)
{
    MakeList(10);
    grid->Select(6, 1, 4, 2);
    EXPECT_EQ(grid->Row(), 6);
    EXPECT_EQ(grid->SelectedRows(), 3);
    EXPECT_EQ(grid->SelectedRow(0), 4);
    EXPECT_EQ(grid->SelectedRow(2), 6);
}

TEST_F(GridFixture, RedrawOffStillAnswersEveryQuestion)
{
    grid->SetRedraw(0);
    MakeList(30);
    grid->SetTopRow(10);
    EXPECT_EQ(grid->TopRow(), 10);
    EXPECT_EQ(grid->BottomRow(), 17);
    grid->SetRedraw(2);
    EXPECT_EQ(grid->TopRow(), 10);
}

} // namespace
