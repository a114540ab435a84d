// The current-row bar, the wheel, the row selection with Delete, the header
// tooltips and the appended last row.
#include <QMouseEvent>

#include "FlexFixture.h"
#include "platform/widgets/VbColor.h"

namespace {

class FlexBar : public FlexFixture {
protected:
    void Wheel(QWidget* to, QPoint at, int delta)
    {
        QWheelEvent e(QPointF(at), QPointF(to->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(to, &e);
    }
    // The colour the bar paints (a pixel of its own rendering).
    QColor BarColour() const { return bar->grab().toImage().pixelColor(1, 0); }
    void MoveMouse(QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(grid->viewport()->mapToGlobal(at)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }
};

TEST_F(FlexBar, BarLiesUnderTheCurrentRowInTheFocusColour)
{
    Wire();
    zQJEditBox rules;
    grid->Select(2, 2);
    flex.Input_Text(&rules, false);
    ASSERT_TRUE(bar->isVisible());
    // Row 2 ends at 765 twips; the bar starts one grid line above.
    EXPECT_EQ(bar->geometry().top() * 15, 750);
    EXPECT_EQ(bar->width() * 15, 6000);
    const QColor active = VbColor::ToQColor(static_cast<int32_t>(0x80000002));
    const QColor inactive = VbColor::ToQColor(static_cast<int32_t>(0x80000003));
    ASSERT_NE(active.rgb(), inactive.rgb());
    EXPECT_EQ(BarColour().rgb(), active.rgb());
    other->setFocus();
    EXPECT_EQ(BarColour().rgb(), inactive.rgb());
    grid->setFocus();  // the editor takes it on
    EXPECT_EQ(Focus(), text);
    EXPECT_EQ(BarColour().rgb(), active.rgb());
    grid->Select(0, 2);  // a caption row
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(FlexBar, WheelScrollsShownRowsAndPassesOutsideTurnsToTheForm)
{
    SetRows(40);
    Wire();
    QApplication::setWheelScrollLines(3);
    grid->SetRowHidden(5, true);
    grid->SetRowHidden(6, true);
    grid->SetTopRow(4);
    Wheel(grid->viewport(), QPoint(100, 60), -120);
    EXPECT_EQ(grid->TopRow(), 9);
    Wheel(grid->viewport(), QPoint(100, 60), 120);
    EXPECT_EQ(grid->TopRow(), 4);

    Wheel(grid->viewport(), QPoint(100, 250), -120);  // below the grid
    EXPECT_EQ(form->wheels, 1);
    EXPECT_EQ(grid->TopRow(), 4);

    zQJEditBox rules;
    grid->Select(7, 2);
    flex.Input_Text(&rules, false);
    Wheel(text, QPoint(5, 5), -120);  // over the editor: the grid scrolls
    EXPECT_EQ(grid->TopRow(), 9);
}

TEST_F(FlexBar, DeleteReportsTheSelectedRows)
{
    Wire();
    flex.prpMultiSelect(true);
    std::vector<int32_t> got;
    int32_t count = -1;
    QObject::connect(&flex, &zQJFlex7::DeleteRow, [&](std::vector<int32_t>& rows, int32_t n, bool& reflect) {
        got = rows;
        count = n;
        EXPECT_FALSE(reflect);
    });
    flex.Set_SelectMode(2);
    EXPECT_EQ(grid->SelectionMode(), VSFlexGrid::flexSelectionListBox);
    for (int32_t r : {2, 4, 5}) grid->SetIsSelected(r, true);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(got, (std::vector<int32_t>{0, 2, 4, 5}));

    flex.Set_SelectMode(1);
    EXPECT_EQ(grid->SelectionMode(), VSFlexGrid::flexSelectionFree);
    flex.prpMultiSelect(false);
    flex.Set_SelectMode(0);  // does nothing without the multi-selection
    EXPECT_EQ(grid->SelectionMode(), VSFlexGrid::flexSelectionFree);
}

TEST_F(FlexBar, HeaderTooltips)
{
    Wire();
    flex.prpToolTip_Sort(true);
    flex.prpToolTip_MultiSelect(true);
    MoveMouse(QPoint(100, 8));  // column 1's caption
    EXPECT_EQ(grid->ToolTipText(), "項目をクリックすると並べ替えを行います。");
    MoveMouse(QPoint(40, 40));  // a row header
    EXPECT_EQ(grid->ToolTipText(), "ドラッグまたはCtl、Shitｷｰを押しながらクリックすると複数選択ができます。");
    MoveMouse(QPoint(100, 40));
    EXPECT_EQ(grid->ToolTipText(), "");
}

TEST_F(FlexBar, TypingIntoTheLastRowAppendsOneRow)
{
    Wire();
    flex.prpAddEndRow(true);
    int added = 0;
    QObject::connect(&flex, &zQJFlex7::AddEndRow, [&] { ++added; });
    zQJEditBox rules;
    grid->SetTextMatrix(kRows - 1, 2, "loaded");
    grid->Select(kRows - 1, 2);
    flex.Input_Text(&rules, false);
    EXPECT_EQ(added, 0);  // loading the cell's text adds none
    Type(text, "12");
    EXPECT_EQ(added, 1);
    EXPECT_EQ(grid->Rows(), kRows + 1);
}

} // namespace
