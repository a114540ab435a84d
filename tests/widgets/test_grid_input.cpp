// The grid under the user's mouse, wheel and keys. Cells are 900 x 270
// twips, 60 x 18 pixels; rows 0 and 1 are captions, column 0 is fixed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "GridFixture.h"

namespace {

using G = VSFlexGrid;

// Sends synthesized mouse, wheel and key events to a shown grid, then compares the grid's state
// and the events it raised. SetUp fixes the layout, and At turns a row and column into a point of
// that layout, so a test that scrolls can't go on aiming with At. Most tests connect handlers that
// log to local variables, and a flag captured by reference lets one handler first allow and later
// refuse an action.
class GridInputTest : public GridFixture {
protected:
    // The widths must match the 60 pixels At counts for a column: 900 twips / 15 = 60. The wait
    // comes last because the clicks need a window on screen; when it fails, googletest skips the
    // test body.
    void SetUp() override
    {
        GridFixture::SetUp();
        MakeList(20, 4);
        for (int32_t c = 0; c < 4; ++c) grid->SetColWidth(c, 900);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    // Centre of a cell while the top row is 2.
    static QPoint At(int32_t row, int32_t col) { return QPoint(col * 60 + 30, row * 18 + 9); }
    // Points are relative to the viewport, so the event goes there and not to the grid. Click(6,
    // 2) presses at x = 2 * 60 + 30 = 150, y = 6 * 18 + 9 = 117. It sends no modifier keys; tests
    // that need Ctrl or Shift call QTest themselves.
    void Click(int32_t row, int32_t col, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(grid->viewport(), b, {}, At(row, col));
    }
    // Gives the first visible line edit in the viewport, or null when none is open. Hidden ones
    // are passed over, so call it again after each opening instead of keeping the old pointer.
    QLineEdit* Editor() const
    {
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // The delta is in eighths of a degree, 120 to a notch, and a negative one scrolls towards
    // later rows. The pixel delta is left null, so only the angle can move the grid. sendEvent
    // returns after the event is handled, so TopRow can be read at once.
    void Wheel(int delta)
    {
        QWheelEvent e(QPointF(30, 60), QPointF(grid->viewport()->mapToGlobal(QPoint(30, 60))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &e);
    }
};

TEST_F(GridInputTest, AClickMovesTheRowUnlessBeforeRowColChangeRefuses)
{
    grid->SetRow(3);
    bool refuse = false;
    // -9 stands for "no event": -1 wouldn't do, since it is a row the grid can report.
    int32_t newRow = -9;
    QObject::connect(grid.get(), &G::BeforeRowColChange, [&](int32_t, int32_t, int32_t n, int32_t, bool& c) {
        newRow = n;
        c = refuse;
    });
    Click(6, 2);
    EXPECT_EQ(newRow, 6);
    EXPECT_EQ(grid->Row(), 6);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->MouseRow(), 6);
    EXPECT_EQ(grid->MouseCol(), 2);
    refuse = true;
    Click(8, 2);
    EXPECT_EQ(grid->Row(), 6);
    refuse = false;
    newRow = -9;
    Click(0, 2);  // a caption row is not entered by the mouse
    EXPECT_EQ(newRow, -9);
    EXPECT_EQ(grid->Row(), 6);
}

TEST_F(GridInputTest, MouseUpReportsButtonShiftAndTwips)
{
    std::vector<std::tuple<int, int, float, float>> ups;
    QObject::connect(grid.get(), &G::MouseUp, [&](int b, int s, float x, float y) { ups.emplace_back(b, s, x, y); });
    Click(4, 1, Qt::RightButton);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(std::get<0>(ups[0]), 2);
    EXPECT_EQ(std::get<1>(ups[0]), 0);
    // Centre of row 4, column 1: x = 60 + 30 = 90 and y = 4 * 18 + 9 = 81 pixels, at 15 twips
    // each.
    EXPECT_FLOAT_EQ(std::get<2>(ups[0]), 90 * 15.0f);
    EXPECT_FLOAT_EQ(std::get<3>(ups[0]), 81 * 15.0f);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, Qt::ShiftModifier, At(4, 1));
    EXPECT_EQ(std::get<1>(ups.back()), 1);
}

TEST_F(GridInputTest, TickingACheckBoxIsAnEditOfItsCell)
{
    // State 2 is unchecked and 1 is checked, which is how the numbers below read.
    grid->SetCell(G::flexcpChecked, 2, 3, 4, 3, G::flexUnchecked);
    bool refuse = false;
    std::vector<int32_t> stateAfterEdit;
    QObject::connect(grid.get(), &G::BeforeEdit, [&](int32_t, int32_t, bool& c) { c = refuse; });
    QObject::connect(grid.get(), &G::AfterEdit, [&](int32_t r, int32_t c) {
        // Reading the cell inside the handler shows that the new state is stored before AfterEdit
        // is raised.
        stateAfterEdit.push_back(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, r, c)));
    });
    Click(3, 3);  // not editable: no tick
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 3, 3)), 2);

    grid->SetEditable(G::flexEDKbdMouse);
    Click(4, 3);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 4, 3)), 1);
    EXPECT_EQ(stateAfterEdit, std::vector<int32_t>{1});  // the cell holds the new state

    refuse = true;
    Click(2, 3);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 2, 3)), 2);
    // A refused tick leaves the state and raises no AfterEdit, so the log still holds the one
    // entry from row 4.
    EXPECT_EQ(stateAfterEdit.size(), 1u);
}

TEST_F(GridInputTest, TextEditInPlaceAfterBeforeEdit)
{
    grid->SetEditable(G::flexEDKbdMouse);
    bool refuse = true;
    std::vector<std::pair<int32_t, int32_t>> edits;
    QObject::connect(grid.get(), &G::BeforeEdit, [&](int32_t, int32_t, bool& c) { c = refuse; });
    QObject::connect(grid.get(), &G::AfterEdit, [&](int32_t r, int32_t c) { edits.emplace_back(r, c); });
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, At(5, 2));
    // BeforeEdit comes before the editor opens, so a refusal leaves nothing to close.
    EXPECT_FALSE(grid->IsEditing());

    refuse = false;
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, At(5, 2));
    ASSERT_TRUE(grid->IsEditing());
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1234.5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->TextMatrix(5, 2), "1234.5");
    EXPECT_EQ(edits, (std::vector<std::pair<int32_t, int32_t>>{{5, 2}}));

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, At(5, 2));
    editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Escape);  // dropped
    EXPECT_EQ(grid->TextMatrix(5, 2), "1234.5");
    // Escape raises no AfterEdit; only the Return above was logged.
    EXPECT_EQ(edits.size(), 1u);
}

TEST_F(GridInputTest, ClickingTheOutlineSymbolCollapsesTheNode)
{
    for (int32_t r = 2; r <= 5; ++r) grid->SetIsSubtotal(r, true);
    grid->SetRowOutlineLevel(3, 1);
    grid->SetRowOutlineLevel(4, 1);
    grid->SetOutlineBar(G::flexOutlineBarSymbols);
    // Column 1 starts at pixel 60, hence the 60 in the click's x. The box's top offset is (18 -
    // 11) / 2 = 3, and 5 more reaches its middle: the click lands at (68, 44).
    grid->SetOutlineCol(1);
    int32_t reported = -1;
    QObject::connect(grid.get(), &G::BeforeCollapse, [&](int32_t, int32_t s, bool&) { reported = s; });
    // The 11-pixel box starts 3 pixels into the cell, centred vertically.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(60 + 3 + 5, 2 * 18 + 3 + 5));
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(grid->IsCollapsed(2), 2);
    EXPECT_FALSE(grid->RowIsVisible(3));
}

// Three lines a notch, counting shown rows only.
TEST_F(GridInputTest, WheelScrollsTheSystemsLinesOverShownRows)
{
    const int saved = QApplication::wheelScrollLines();
    // The setting belongs to the whole application, so it is put back at the end. Keep to EXPECT
    // in between: a failing ASSERT would return before that.
    QApplication::setWheelScrollLines(3);
    std::vector<std::pair<int32_t, int32_t>> scrolls;
    QObject::connect(grid.get(), &G::AfterScroll,
                     [&](int32_t oldTop, int32_t, int32_t newTop, int32_t) { scrolls.emplace_back(oldTop, newTop); });
    grid->SetTopRow(4);
    grid->SetRowHidden(5, true);
    grid->SetRowHidden(6, true);
    Wheel(-120);
    // Three shown rows on from 4 are 7, 8 and 9, as 5 and 6 are hidden. The notch back passes 8
    // and 7 and reaches 4.
    EXPECT_EQ(grid->TopRow(), 9);
    Wheel(120);
    EXPECT_EQ(grid->TopRow(), 4);
    Wheel(240);  // not above the first row
    EXPECT_EQ(grid->TopRow(), 2);
    // The first pair comes from SetTopRow, so scrolling by code is reported too; hiding the rows
    // adds no entry.
    EXPECT_EQ(scrolls, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}, {4, 9}, {9, 4}, {4, 2}}));
    QApplication::setWheelScrollLines(saved);
}

TEST_F(GridInputTest, KeyDownComesFirstAndCanSwallowTheKey)
{
    grid->SetRow(3);
    grid->SetCol(1);
    std::vector<std::pair<int, int>> keys;
    bool swallow = false;
    QObject::connect(grid.get(), &G::KeyDown, [&](int& k, int s) {
        keys.emplace_back(k, s);
        // Zeroing the key by reference swallows it. The log is written first, so it keeps the code
        // as it arrived, and the last {40, 0} shows that a swallowed key was still reported.
        if (swallow) k = 0;
    });
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 4);
    QTest::keyClick(grid.get(), Qt::Key_Right, Qt::ShiftModifier);  // extends, the cell stays
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(grid->ColSel(), 2);
    swallow = true;
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 4);
    // The Shift key itself comes first, as a key of its own.
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{40, 0}, {16, 1}, {39, 1}, {40, 0}}));
}

TEST_F(GridInputTest, ListBoxClicksWithCtrlAndShift)
{
    grid->SetSelectionMode(G::flexSelectionListBox);
    Click(3, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, At(7, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, At(5, 1));
    EXPECT_EQ(grid->SelectedRows(), 3);
    EXPECT_EQ(grid->SelectedRow(1), 5);
    // The range runs from the row of the last Ctrl click, 5, and replaces the selection: 3 drops
    // out, and 5, 6, 7 and 8 make four.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, At(8, 1));  // 5 to 8
    EXPECT_EQ(grid->SelectedRows(), 4);
    EXPECT_EQ(grid->SelectedRow(0), 5);
    EXPECT_EQ(grid->SelectedRow(3), 8);
    Click(2, 0);  // a row header selects that row alone
    EXPECT_EQ(grid->SelectedRows(), 1);
    EXPECT_EQ(grid->SelectedRow(0), 2);
}

// A list of several selectable rows still ticks its check boxes on a plain
// click; a click that extends the selection does not.
TEST_F(GridInputTest, ListBoxClickTicksACheckBox)
{
    grid->SetSelectionMode(G::flexSelectionListBox);
    grid->SetEditable(G::flexEDKbdMouse);
    grid->SetCell(G::flexcpChecked, 2, 3, 5, 3, G::flexUnchecked);
    int edits = 0;
    QObject::connect(grid.get(), &G::AfterEdit, [&](int32_t, int32_t) { ++edits; });
    Click(3, 3);
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 3, 3)), 1);
    EXPECT_TRUE(grid->IsSelected(3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, At(5, 3));
    EXPECT_EQ(zQJComProc::SafeCLng(grid->Cell(G::flexcpChecked, 5, 3)), 2);
    // The Ctrl click did add row 5 to the selection, though its box stayed unchecked.
    EXPECT_EQ(grid->SelectedRows(), 2);
    EXPECT_EQ(edits, 1);
}

} // namespace
