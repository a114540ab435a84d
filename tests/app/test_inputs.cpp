// The input pages' set-up: fixed lists, the 29 validated boxes and the
// order in which Enter walks the inputs.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "AppFixture.h"
#include "common/NumText.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCRInput.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"

namespace {

std::vector<std::string> Items(const QComboBox* c)
{
    std::vector<std::string> items;
    for (int i = 0; i < c->count(); ++i) items.push_back(c->itemText(i).toStdString());
    return items;
}

using Inputs = AppFixture;

TEST_F(Inputs, FixedListsHoldTheirItemsInOrderWithNothingChosenByTheSetUp)
{
    Open();
    // The first beam's values are chosen afterwards by the page filling; the
    // lists themselves are as set up.
    const struct {
        QComboBox* list;
        std::vector<std::string> items;
    } cases[] = {
        {w->Beam().cboGirType, {"1 - 大梁", "2 - 小梁", "3 - 片持梁"}},
        {w->Beam().cboKouzou, {"1 - S造", "2 - SRC造"}},
        {w->Beam().cboSeries, {"1 - ロールH(内法)", "2 - ロールH(外法)", "3 - ビルドH"}},
        {w->Beam().cboSeriesLF, {"1 - ロールH(内法)", "2 - ロールH(外法)", "3 - ビルドH"}},
        {w->Beam().cboSeriesRG, {"1 - ロールH(内法)", "2 - ロールH(外法)", "3 - ビルドH"}},
        // Set up with two grades; the first beam shown, an S beam, adds 520.
        {w->Beam().cboZai, {"400N/m㎡", "490N/m㎡", "520N/m㎡"}},
        {w->Beam().cboZaiLF, {"400N/m㎡", "490N/m㎡", "520N/m㎡"}},
        {w->Beam().cboZaiRG, {"400N/m㎡", "490N/m㎡", "520N/m㎡"}},
        {w->Beam().cboKata, {"1 - なし", "2 - 始端固定", "3 - 終端固定"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Items(c.list), c.items) << c.list->objectName().toStdString();

    // Hole diameters: the catalogue's, ascending, shortest number texts.
    const std::vector<std::string> dias = Items(w->Opening().cboWelkorHole);
    ASSERT_GE(dias.size(), 3u);
    EXPECT_EQ(dias[0], "100");
    EXPECT_EQ(dias[1], "125");
    for (std::size_t i = 1; i < dias.size(); ++i)
        EXPECT_LT(NumText::Parse(dias[i - 1]).value_or(0), NumText::Parse(dias[i]).value_or(0));
    EXPECT_EQ(w->Opening().cboWelkorHole->currentIndex(), -1);  // the new opening has no diameter yet

    // Marks usable with floor 1's ring families; none chosen, since the
    // beam shown has neither a length nor a second opening to be a
    // neighbour.
    List1<RingRecord> rings;
    const int32_t n = store().GetUsableRings(rings);
    ASSERT_GT(n, 0);
    ASSERT_EQ(w->Guide().cboPMinWelkor->count(), n);
    EXPECT_EQ(w->Guide().cboPMinWelkor->itemText(0).toStdString(), rings[1].Mark);
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
    EXPECT_EQ(w->Guide().txtPMin->text().toStdString(), "");
}

TEST_F(Inputs, TwentyNineBoxesWithTheTablesRules)
{
    Open();
    struct Case {
        const std::unique_ptr<cls_vemEditBox>& box;
        QWidget* control;
        bool numeric, minorityOK, nullOK;
        int32_t rightNum;  // 0: not set
    };
    const Case cases[] = {
        {w->Beam().mobjEditBox_txtName, w->Beam().txtName, false, false, true, 0},
        {w->Beam().mobjEditBox_txtTori, w->Beam().txtTori, false, false, true, 0},
        {w->Beam().mobjEditBox_cboSize, w->Beam().cboSize, false, false, true, 0},
        {w->Beam().mobjEditBox_cboSizeLF, w->Beam().cboSizeLF, false, false, true, 0},
        {w->Beam().mobjEditBox_cboSizeRG, w->Beam().cboSizeRG, false, false, true, 0},
        {w->Beam().mobjEditBox_txtRCHarisei, w->Beam().txtRCHarisei, true, true, false, 0},
        {w->Beam().mobjEditBox_txtRCHariseiLF, w->Beam().txtRCHariseiLF, true, true, false, 0},
        {w->Beam().mobjEditBox_txtRCHariseiRG, w->Beam().txtRCHariseiRG, true, true, false, 0},
        {w->Beam().mobjEditBox_txtJointDisLF, w->Beam().txtJointDisLF, true, true, false, 0},
        {w->Beam().mobjEditBox_txtJointDisRG, w->Beam().txtJointDisRG, true, true, false, 0},
        {w->Beam().mobjEditBox_txtSpan, w->Beam().txtSpan, true, true, false, 1},
        {w->Beam().mobjEditBox_txtDirectLambda, w->Beam().txtDirectLambda, true, true, false, 1},
        {w->Beam().mobjEditBox_txtDirectDelta, w->Beam().txtDirectDelta, true, true, false, 1},
        {w->Beam().mobjEditBox_txtLw, w->Beam().txtLw, true, true, false, 1},
        {w->Beam().mobjEditBox_txtYukaKajyu, w->Beam().txtYukaKajyu, true, true, false, 0},
        {w->Beam().mobjEditBox_txtFutanHaba, w->Beam().txtFutanHaba, true, true, true, 0},
        {w->Beam().mobjEditBox_txtToubun, w->Beam().txtToubun, true, true, true, 3},
        {w->Opening().mobjEditBox_txtHenshin, w->Opening().txtHenshin, true, true, false, 1},
        {w->Opening().mobjEditBox_txtHolePos, w->Opening().txtHolePos, true, true, false, 1},
        {w->Opening().mobjEditBox_txtMDL, w->Opening().txtMDL, true, true, false, 0},
        {w->Opening().mobjEditBox_txtQDL, w->Opening().txtQDL, true, true, false, 0},
        {w->Opening().mobjEditBox_txtMDS, w->Opening().txtMDS, true, true, false, 0},
        {w->Opening().mobjEditBox_txtQDS, w->Opening().txtQDS, true, true, false, 0},
        {w->Opening().mobjEditBox_txtMDS2, w->Opening().txtMDS2, true, true, false, 0},
        {w->Opening().mobjEditBox_txtQDS2, w->Opening().txtQDS2, true, true, false, 0},
        {w->Opening().mobjEditBox_txtMDU, w->Opening().txtMDU, true, true, false, 0},
        {w->Opening().mobjEditBox_txtQDU, w->Opening().txtQDU, true, true, false, 0},
        {w->Opening().mobjEditBox_txtMDU2, w->Opening().txtMDU2, true, true, false, 0},
        {w->Opening().mobjEditBox_txtQDU2, w->Opening().txtQDU2, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        ASSERT_TRUE(c.box);
        zQJEditBox& r = c.box->Rules();
        EXPECT_EQ(r.Control(), c.control);
        EXPECT_EQ(r.Numeric(), c.numeric);
        EXPECT_EQ(r.MinorityOK(), c.minorityOK);
        EXPECT_EQ(r.NullStringOK(), c.nullOK);
        EXPECT_EQ(r.RightNum(), c.rightNum);
        // Nothing else is set on any box of the window.
        EXPECT_FALSE(r.MinusOK());
        EXPECT_EQ(r.MaxLength(), 0);
        EXPECT_EQ(r.MaxLengthANSI(), 0);
        EXPECT_EQ(r.Min(), 0.0);
        EXPECT_EQ(r.Max(), 0.0);
        EXPECT_TRUE(r.DefValue().empty());
        EXPECT_TRUE(r.BeepFlag());
    }
    EXPECT_EQ(w->mobjCRInput->Count(), 57);
}

TEST_F(Inputs, TypingIsFilteredAndLeavingAnEmptyBoxFollowsItsRule)
{
    Open();
    Activate();
    // "-" is refused with one beep in every numeric box tried; the typed
    // load's box shows only when the typed load is chosen.
    for (QLineEdit* box : {w->Beam().txtSpan, w->Beam().txtToubun, w->Beam().txtYukaKajyu}) {
        SCOPED_TRACE(box->objectName().toStdString());
        w->Beam().chk等分布荷重->setChecked(box == w->Beam().txtToubun);
        ASSERT_TRUE(UiEvents::MoveFocus(box));
        box->clear();
        const int before = fake.beeps;
        QTest::keyClicks(box, "-");
        EXPECT_EQ(box->text().toStdString(), "");
        EXPECT_EQ(fake.beeps, before + 1);
    }
    // Up to three decimals in txtToubun; the fourth is refused.
    w->Beam().chk等分布荷重->setChecked(true);
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtToubun));
    QTest::keyClicks(w->Beam().txtToubun, "1.2345");
    EXPECT_EQ(w->Beam().txtToubun->text().toStdString(), "1.234");
    w->Beam().txtToubun->clear();

    // Leaving: an empty txtSpan becomes "0", an empty txtToubun stays empty.
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtSpan));
    w->Beam().txtSpan->clear();
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtToubun));
    EXPECT_EQ(w->Beam().txtSpan->text().toStdString(), "0");
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtName));
    EXPECT_EQ(w->Beam().txtToubun->text().toStdString(), "");
    EXPECT_TRUE(Texts().empty());
}

TEST_F(Inputs, EnterWalksThePagesInTheirOrder)
{
    Open();
    Activate();
    SelectRowByCode(3);  // the opening: page 2 with its button
    ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
    const auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtQDU2));
    enter();
    // The type list of the zone study is hidden in this study: passed.
    EXPECT_EQ(QApplication::focusWidget(), w->Opening().cmdBack);

    SelectRowByCode(2);  // the beam: page 1
    ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 1);
    // The far-end member is not offered, an S beam has no RC depth: the
    // start-end member's grade comes before the page button.
    w->Beam().chk端部->setChecked(true);
    w->Beam().chk端部部材->setChecked(true);
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboZaiLF));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cmdNext);
    // Without the page button the walk passes the end and starts again.
    w->Beam().cmdNext->hide();
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboZaiLF));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cboKouzou);
    // txtFutanHaba is not in the walk: Enter from the floor load goes to Lw.
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtYukaKajyu));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().txtLw);
}

} // namespace
