// Enter and the arrows as typed by the user, with an owner that starts the
// text editor on every change of the current cell.
#include <array>
#include <set>

#include "FlexFixture.h"

namespace {

class FlexKeys : public FlexFixture {
protected:
    void SetUp() override
    {
        FlexFixture::SetUp();
        Wire();
        QObject::connect(grid, &VSFlexGrid::RowColChange, [this] { flex.Input_Text(&rules, withButton); });
        QObject::connect(&flex, &zQJFlex7::MoveExit, [this](int32_t r, int32_t c, int k, int s) {
            exits.push_back({r, c, k, s});
        });
        QObject::connect(&flex, &zQJFlex7::BeforeReturnMove, [this](int32_t r, int32_t c, bool& allow) {
            asked.push_back({r, c});
            if (refuse.count({r, c})) allow = false;
        });
        for (int32_t r = 1; r < kRows; ++r)
            for (int32_t c = 1; c < 5; ++c) grid->SetTextMatrix(r, c, "v");
    }
    void Start(int32_t row, int32_t col)
    {
        grid->Select(row, col);
        flex.Input_Text(&rules, withButton);
        ASSERT_EQ(Focus(), text);
    }
    std::pair<int32_t, int32_t> Current() const { return {grid->Row(), grid->Col()}; }

    zQJEditBox rules;
    bool withButton = false;
    std::vector<std::array<int, 4>> exits;
    std::vector<std::pair<int32_t, int32_t>> asked;
    std::set<std::pair<int32_t, int32_t>> refuse;
};

TEST_F(FlexKeys, EnterMovesDownCommittingTheEdit)
{
    flex.prpMoveMode(1);
    Start(2, 2);
    Type(text, "x");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(2, 2), "x");
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(Current(), (std::pair{3, 2}));
    EXPECT_EQ(Focus(), text);
    EXPECT_EQ(text->text().toStdString(), "v");
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(FlexKeys, EnterOnTheLastRowExits)
{
    flex.prpMoveMode(1);
    Start(kRows - 1, 2);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0], (std::array<int, 4>{kRows - 1, 2, 13, 0}));
    EXPECT_EQ(Current(), (std::pair{kRows - 1, 2}));
    EXPECT_EQ(grid->TextMatrix(kRows - 1, 2), "v");
    EXPECT_TRUE(validates.empty());
    EXPECT_EQ(text->selectedText().toStdString(), "v");
}

TEST_F(FlexKeys, WrappingPassesHiddenColumnsAndRefusedCells)
{
    flex.prpMoveMode(3);
    grid->SetColHidden(3, true);
    Start(kRows - 1, 2);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(Current(), (std::pair{1, 4}));
    EXPECT_TRUE(exits.empty());

    flex.prpMoveMode(1);
    refuse = {{2, 4}};
    asked.clear();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{2, 4}, {3, 4}}));
    EXPECT_EQ(Current(), (std::pair{3, 4}));
}

TEST_F(FlexKeys, ArrowsBelongToTheCaretOnceItIsInsideTheText)
{
    Start(2, 2);
    QTest::keyClick(text, Qt::Key_Right);  // whole text selected: a move
    EXPECT_EQ(Current(), (std::pair{2, 3}));
    QTest::keyClick(text, Qt::Key_Right, Qt::ShiftModifier);  // never with Shift
    EXPECT_EQ(Current(), (std::pair{2, 3}));
    text->setText(QStringLiteral("abc"));
    text->setCursorPosition(1);
    QTest::keyClick(text, Qt::Key_Left);
    EXPECT_EQ(Current(), (std::pair{2, 3}));
    EXPECT_EQ(text->cursorPosition(), 0);
    QTest::keyClick(text, Qt::Key_Insert);  // back to the whole text
    EXPECT_EQ(text->selectedText().toStdString(), "abc");
    QTest::keyClick(text, Qt::Key_Left);
    EXPECT_EQ(Current(), (std::pair{2, 2}));
    EXPECT_EQ(grid->TextMatrix(2, 3), "abc");
}

TEST_F(FlexKeys, EscRestoresTheTextOfTheCell)
{
    Start(2, 2);
    Type(text, "99");
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_EQ(text->text().toStdString(), "v");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(validates.empty());
}

TEST_F(FlexKeys, F4AndAltArrowsPressTheButton)
{
    withButton = true;
    Start(2, 2);
    QTest::keyClick(text, Qt::Key_F4);
    QTest::keyClick(text, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_EQ(Current(), (std::pair{2, 2}));

    QObject::disconnect(grid, &VSFlexGrid::RowColChange, nullptr, nullptr);
    grid->setFocus();
    flex.Input_Button();
    QTest::keyClick(grid, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(buttonClicks, 3);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(Current(), (std::pair{3, 2}));
    EXPECT_EQ(buttonClicks, 3);
}

} // namespace
