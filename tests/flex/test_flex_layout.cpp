// Set-up order, the editor frame over the edited cell per mode, and the
// frame following the cell while the grid scrolls.
#include "FlexFixture.h"

namespace {

using V = std::vector<int>;

class FlexLayout : public FlexFixture {};

TEST_F(FlexLayout, BarHeightComesFromTheGridLine)
{
    auto* early = new QFrame(grid->viewport());
    zQJFlex7 first;
    first.prpCurrentLine(early);
    first.prpFlex(grid);
    EXPECT_EQ(early->height(), 0);
    Wire();
    EXPECT_EQ(bar->height() * 15, 30);  // 1 pixel of grid line is 15 twips
    EXPECT_EQ(flex.prpMoveMode(), 0);
    EXPECT_EQ(flex.prpDate_FormatText(), "yyyy/mm/dd");
}

TEST_F(FlexLayout, FrameEndsInsideTheGridInEitherOrder)
{
    zQJFlex7 a;
    a.prpInputContainer(frame);
    a.prpFlex(grid);
    EXPECT_EQ(frame->parentWidget(), grid->viewport());
    auto* second = new QFrame(form.get());
    zQJFlex7 b;
    b.prpFlex(grid);
    b.prpInputContainer(second);
    EXPECT_EQ(second->parentWidget(), grid->viewport());
    EXPECT_FALSE(second->isVisible());
}

// Cell (2, 2) lies at 2400, 510 twips and is 1200 x 255: W 1185, H 240,
// B 300 with the 15-twip grid line.
TEST_F(FlexLayout, EditorsArePlacedPerMode)
{
    Wire();
    for (int32_t r = 1; r < kRows; ++r) grid->SetTextMatrix(r, 2, "x");
    zQJEditBox rules;
    List1<std::string> names;
    List1<int32_t> data;
    names.Add("x");
    data.Add(1);
    grid->Select(2, 2);

    flex.Input_Text(&rules, false);
    EXPECT_EQ(Tw(frame->geometry()), (V{2400, 510, 1185, 240}));
    EXPECT_EQ(Tw(text->geometry()), (V{0, 0, 1185, 240}));
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(button->isVisible());

    flex.Input_Button();
    EXPECT_EQ(Tw(frame->geometry()), (V{2400 + 1185 - 300, 510, 300, 240}));
    EXPECT_EQ(Tw(button->geometry()), (V{0, 0, 300, 240}));
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(text->isVisible());

    flex.Input_Text(&rules, true);
    EXPECT_EQ(flex.InputMode(), 6);
    EXPECT_EQ(Tw(frame->geometry()), (V{2400, 510, 1185, 240}));
    EXPECT_EQ(Tw(button->geometry()), (V{885, 0, 300, 240}));
    EXPECT_EQ(Tw(text->geometry()), (V{0, 0, 945, 240}));

    flex.Input_Color(&rules);
    EXPECT_EQ(Tw(frame->geometry()), (V{2400 + 240, 510, 945, 240}));  // H to the right
    EXPECT_EQ(Tw(button->geometry()), (V{645, 0, 300, 240}));
    EXPECT_EQ(Tw(text->geometry()), (V{0, 0, 705, 240}));

    flex.Input_List(names, data, 1, 0, false);
    EXPECT_EQ(flex.InputMode(), 2);
    const V l = Tw(list->geometry());
    EXPECT_EQ((V{l[0], l[1], l[2]}), (V{-30, -45, 1245}));
    EXPECT_EQ(list->currentIndex(), 0);  // loaded with the cell's item
    EXPECT_TRUE(list->isVisible());

    flex.Input_ComboEx(&rules, names, data, 1, 0, true);
    EXPECT_EQ(flex.InputMode(), 10);
    const V c = Tw(combo->geometry());
    EXPECT_EQ((V{c[0], c[1], c[2]}), (V{-30, -45, 1245}));
    EXPECT_EQ(combo->currentText().toStdString(), "x");
    EXPECT_EQ(Tw(button->geometry()), (V{885, 0, 300, 240}));
}

TEST_F(FlexLayout, NoEditorOnHiddenCellsOrWithoutACurrentCell)
{
    Wire();
    zQJEditBox rules;
    grid->SetRowHidden(3, true);
    grid->Select(3, 2);
    flex.Input_Text(&rules, false);
    EXPECT_EQ(flex.InputMode(), 3);
    EXPECT_FALSE(frame->isVisible());
    grid->SetRowHidden(3, false);
    grid->SetColWidth(3, 0);
    grid->Select(2, 3);
    flex.Input_Text(&rules, false);
    EXPECT_FALSE(frame->isVisible());
    grid->SetRow(-1);
    flex.Input_Text(&rules, false);
    EXPECT_EQ(flex.InputMode(), 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(FlexLayout, TextLockedShowsTheGridsBackColour)
{
    Wire();
    grid->SetBackColor(0x00FFFF);
    grid->Select(2, 2);
    flex.Input_TextLocked();
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 255, 0));
    grid->SetCell(VSFlexGrid::flexcpBackColor, 2, 2, 0xFF0000);
    flex.Input_TextLocked();
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0, 0, 255));
}

// 30 rows of 255 twips in a 3000-twip client: rows 1 to 10 fit under the
// caption row (11 x 255 = 2805).
TEST_F(FlexLayout, FrameFollowsTheCellWhileTheGridScrolls)
{
    SetRows(30);
    Wire();
    zQJEditBox rules;
    grid->SetTextMatrix(3, 2, "abc");
    grid->Select(3, 2);
    flex.Input_Text(&rules, false);
    ASSERT_EQ(Focus(), text);
    text->setText(QStringLiteral("new"));
    grid->SetTopRow(5);  // the cell leaves the view: committed, grid focused
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(grid->TextMatrix(3, 2), "new");
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(Focus(), grid);
    grid->SetTopRow(2);  // back in view: frame and focus return
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Tw(frame->geometry()), (V{2400, 510, 1185, 240}));
    EXPECT_EQ(Focus(), text);
    EXPECT_EQ(validates.size(), 1u);
}

} // namespace
