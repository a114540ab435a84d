// The beam page: member data, loading, joints and end members, and the
// layout of the pages by study mode, structure and kind, on the main window
// offscreen with a scripted engine.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <cmath>

#include "app/check/ZonePanel.h"
#include "CheckFixture.h"
#include "app/dlgBuildH.h"
#include "check/BeamGuide.h"
#include "common/NumText.h"
#include "data/modMain_catalogue.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/PictureInk.h"
#include "tests/support/Samples.h"
#include "tests/support/EditorAccess.h"

namespace {

// Drives the beam page of the offscreen main window and compares what its boxes show with what the
// store holds afterwards. A test usually shapes the stored beam with EditBeam, brings it onto the
// page with Show, acts through a widget or an edit handler, and reads the result back through
// StoredBeam and StoredOpening. Show ends by emptying the recorded engine calls and resetting the
// modified flag, so what is found there later comes from the edit under test. Where focus or keys
// matter, Activate has to come before them. The fixture's shared state also includes the editor's
// filling flag and the nested hook, which a test must put back itself.
class BeamPageTest : public CheckFixture {
protected:
    // The window's beam and opening shown on page 1, as the list shows them.
    void Show()
    {
        // The input page is selected before the row is shown, and the two resets come last,
        // because showing the beam may itself ask the engine or touch the store. Resetting earlier
        // would let that mix with the edit a test measures.
        w->ActiveTabsInput->SetSelectedTab(1);
        w->ShowCurrentItem(w->FindGirderRow(w->Editor.Girder().GirID));
        calls.clear();
        store().SetModified(false);
    }
    // A choice the user makes: the list's click runs even for the entry shown.
    static void Choose(QComboBox* list, int index)
    {
        // QComboBox signals only a change of its index, so choosing the entry already shown would
        // run no handler. Going through -1 makes the second call a change in either case; handlers
        // therefore see the empty choice first.
        list->setCurrentIndex(-1);
        list->setCurrentIndex(index);
    }
    // setChecked signals only when the state changes. A test has to start from the opposite state,
    // for example JointLF = 0 before ticking chk端部, or the handler does not run.
    static void Tick(QCheckBox* box, bool on) { box->setChecked(on); }
    static std::vector<std::string> Items(const QComboBox* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
        return out;
    }
    // The list has no parent widget, so the caller owns it; the tests hold it in a unique_ptr.
    static QComboBox* Standalone(std::initializer_list<const char*> items)
    {
        auto* c = new QComboBox;
        c->setEditable(true);
        for (const char* i : items) c->addItem(QString::fromUtf8(i));
        // Adding the first item to an empty QComboBox makes it current. Back to -1, so the list
        // starts with nothing chosen.
        c->setCurrentIndex(-1);
        return c;
    }
    static std::string S(const QString& s) { return s.toStdString(); }
    // Asks whether the widget itself was hidden, not whether it can be seen: isVisible would also
    // be false for a box whose page is not the selected tab, and the tests look at boxes on
    // several pages at once.
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }
    // The key goes to whatever holds the focus, so the window must be active and the focus placed
    // first; without a focus widget there is no target.
    static void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

// The order of the entries matters as much as their text, since the tests and the handlers work by
// index. The leading numbers count from 1, but the stored values differ: Series and Kouzou store
// the number shown (index 0 is stored as 1), GirType and Kata store the index (大梁 is stored as 0).
TEST_F(BeamPageTest, ListsCaptionsAndHints)
{
    const std::vector<std::string> series{"1 - ロールH(内法)", "2 - ロールH(外法)", "3 - ビルドH"};
    EXPECT_EQ(Items(w->Beam().cboKouzou), (std::vector<std::string>{"1 - S造", "2 - SRC造"}));
    EXPECT_EQ(Items(w->Beam().cboGirType), (std::vector<std::string>{"1 - 大梁", "2 - 小梁", "3 - 片持梁"}));
    EXPECT_EQ(Items(w->Beam().cboKata), (std::vector<std::string>{"1 - なし", "2 - 始端固定", "3 - 終端固定"}));
    for (QComboBox* c : {w->Beam().cboSeries, w->Beam().cboSeriesLF, w->Beam().cboSeriesRG}) EXPECT_EQ(Items(c), series);

    const std::pair<QWidget*, const char*> hints[] = {
        {w->Beam().cboKouzou, "構造を選択して下さい"}, {w->Beam().cboGirType, "種別を選択して下さい"},
        {w->Beam().cboKata, "片ピンを選択して下さい"}, {w->Beam().txtName, "梁の名称を入力して下さい"},
        {w->Beam().txtTori, "通りを入力して下さい"},   {w->Beam().cboZai, "材質を選択して下さい"},
        {w->Beam().cboZaiLF, "材質を選択して下さい"},  {w->Beam().cboZaiRG, "材質を選択して下さい"},
    };
    for (const auto& [control, hint] : hints) EXPECT_EQ(Tip(control), hint) << S(control->objectName());

    const std::pair<QString, const char*> captions[] = {
        {w->Beam().chkSekkei->text(), "孔位置における設計応力を自動計算"},
        {w->Beam().fra自動計算->title(), "等分布荷重（長期荷重）　　下記のうち最も小さい荷重を採用"},
        {w->Beam().chkUse4->text(), "終局時に塑性化領域の範囲max(0.1Lo,2Dまたは2Drc)を超えてMpが発生しない荷重"},
        {w->Beam().chk等分布荷重->text(), "等分布荷重を直接入力"},
        {w->Beam().lbl継手距離->text(), "端部継手距離 Lt"},
        {w->Beam().chk端部->text(), "端部"},
        {w->Beam().chk右端部継手距離->text(), "右端部継手距離"},
        {w->Beam().chkWKZJoint->text(), "継手考慮"},
        {w->Beam().chk端部部材->text(), "端部部材"},
        {w->Beam().chk右端部部材->text(), "右端部部材"},
        {w->Beam().cmdBH->text(), "ビルドH"},
        {w->Beam().cmdBHLF->text(), "ビルドH"},
        {w->Beam().cmdBHRG->text(), "ビルドH"},
        {w->Beam().lblcboKata->text(), "片ピン"},
        {w->Beam().lblRCHarisei->text(), "RC梁成 Drc"},
        {w->Beam().lblRCHariseiLF->text(), "RC梁成 Drc"},
        {w->Beam().lblRCHariseiRG->text(), "RCはり成"},
        {w->Beam().lbl端部部材[0]->text(), "サイズ"},
        {w->Beam().lbl端部部材[1]->text(), "材質"},
        {w->Beam().lbl設計条件[0]->text(), "等分布荷重 W"},
        {w->Beam().lblMinMax[2]->text(), "Lo ="},
        {w->Beam().lblMinMax[3]->text(), "高さE ="},
        {w->Beam().lblMinMax[4]->text(), "Lh ="},
        {w->Beam().lblMinMax[5]->text(), "Lt ="},
    };
    for (const auto& [shown, wanted] : captions) EXPECT_EQ(S(shown), wanted);
    const char* const labels[] = {"種別", "構造", "梁符号", "通り", "サイズ", "材質"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(S(w->Beam().lbl梁[i]->text()), labels[i]);
}

// A built-up size is brought to four numbers joined by stars. Missing ones become 0 (600*250*12
// gives 600*250*12*0), a fifth is dropped, and numbers lose padding, so 08 and 8.0 both become 8
// while 12.5 stays. Text without a star gives four zeros: 500x200 is not read as a depth of 500.
TEST_F(BeamPageTest, BuiltUpSizeTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"400*200*8*13", "400*200*8*13"}, {"600*250*12", "600*250*12*0"}, {"", "0*0*0*0"},
        {"500x200", "0*0*0*0"},           {"08*8.0*12.5*9*7", "8*8*12.5*9"}, {"*200", "0*200*0*0"},
    };
    for (const auto& [typed, normal] : cases) EXPECT_EQ(BeamPage::ParseSizeText(typed), normal) << typed;
}

// A typed rolled size resolves to the index of the list item that agrees with it best.
// 400*200*9*14 shares depth and width with item 1, and 400*300*10*17 shares three numbers with
// item 2. 400*250*9*14 shares just the 400 with items 1 and 2, and the earlier one wins. Text that
// agrees with nothing, such as 1234, falls to item 0.
TEST_F(BeamPageTest, TypedRolledSizeMatchesTheBestItem)
{
    std::unique_ptr<QComboBox> list(Standalone({"396*199*7*11", "400*200*8*13", "400*300*10*16"}));
    const std::pair<const char*, int32_t> cases[] = {
        {"400*200*9*14", 1}, {"400*300*10*17", 2}, {"400*250*9*14", 1}, {"1234", 0},
        {"396*199*7*11", 0}, {"400.4*300*10*16", 2},
    };
    for (const auto& [typed, index] : cases) {
        list->setEditText(QString::fromUtf8(typed));
        EXPECT_EQ(BeamPage::ResolveSizeText(list.get()), index) << typed;
    }
    std::unique_ptr<QComboBox> empty(Standalone({}));
    empty->setEditText(QStringLiteral("400*200*8*13"));
    // With no items there is nothing to fall back to, so the answer is -1 and a caller must not
    // use it as an index unchecked.
    EXPECT_EQ(BeamPage::ResolveSizeText(empty.get()), -1);
}

// A typed number takes the first item that is not smaller: 130 gives 150 and 99 gives 100. Beyond
// the largest item the last one is taken, so 700 also gives 150. The comparison is by value, not
// by text, so 125.0 finds 125; empty text counts as 0 and lands on the first item, and 150abc is
// read as 150.
TEST_F(BeamPageTest, TypedNumberMatchesTheListNumerically)
{
    std::unique_ptr<QComboBox> list(Standalone({"100", "125", "150"}));
    int clicks = 0;
    QObject::connect(UiEvents::ControlEvents::For(list.get()), &UiEvents::ControlEvents::Click, [&] { ++clicks; });
    const std::pair<const char*, int> cases[] = {{"130", 2}, {"700", 2}, {"125.0", 1}, {"", 0}, {"150abc", 2}, {"99", 0}};
    for (const auto& [typed, index] : cases) {
        // Each case starts with no entry chosen, so that even index 0 is a real change. The click
        // count is reset after the text is set, which keeps clicks raised by this preparation out
        // of the count.
        list->setCurrentIndex(-1);
        list->setEditText(QString::fromUtf8(typed));
        clicks = 0;
        w->Beam().MatchComboText(list.get());
        EXPECT_EQ(list->currentIndex(), index) << typed;
        EXPECT_EQ(list->currentText(), list->itemText(index)) << typed;
        EXPECT_EQ(clicks, 1) << typed << ": choosing runs the list's click";
    }
    // "125" typed over the "150" shown still chooses 125 with its click.
    list->setCurrentIndex(2);
    // Setting the edit text leaves the current index at 2, so list and text now disagree: 150 is
    // chosen while 125 is shown. The exact search has to go by the text.
    list->setEditText(QStringLiteral("125"));
    clicks = 0;
    EXPECT_EQ(BeamPage::FindComboItemExact(list.get()), 1);
    EXPECT_EQ(clicks, 1);
    list->setEditText(QStringLiteral("126"));
    // An exact search that finds nothing answers -1, while the ceiling search for the same 126
    // moves up to 150 at index 2. The two are not interchangeable.
    EXPECT_EQ(BeamPage::FindComboItemExact(list.get()), -1);
    EXPECT_EQ(BeamPage::FindComboItemCeiling(list.get()), 2);

    std::unique_ptr<QComboBox> empty(Standalone({}));
    empty->setEditText(QStringLiteral("150"));
    // An empty list cannot supply an item, so the typed text is removed instead of being left as
    // an entry that does not exist.
    w->Beam().MatchComboText(empty.get());
    EXPECT_EQ(S(empty->currentText()), "");
}

// The typed text is normalised before it is compared with the stored size. That is why both
// spellings, with and without the trailing zero, count as no edit the second time: nothing is
// marked as modified and the engine is not asked.
TEST_F(BeamPageTest, BuiltUpSizeIsNormalisedAndRetypingIsNoEdit)
{
    Show();
    // The handler treats the text by the beam's series. Series 3 is the built-up one, whose size
    // is free text; a rolled series would look it up in the list instead.
    ASSERT_EQ(w->Editor.Girder().Series, 3);
    w->Beam().mobjEditBox_cboSize_Validate("600*250*12");
    EXPECT_EQ(S(w->Beam().cboSize->currentText()), "600*250*12*0");
    EXPECT_EQ(StoredBeam().Size, "600*250*12*0");
    // The section in the editor has to follow the size text; its depth is the first of the four
    // numbers.
    EXPECT_EQ(w->Editor.Girder().Sec.D, 600);
    EXPECT_TRUE(store().GetModified());
    EXPECT_FALSE(calls.empty());

    // Both traces of the first edit are removed here, otherwise the two retypings below could not
    // be told from it.
    store().SetModified(false);
    calls.clear();
    w->Beam().mobjEditBox_cboSize_Validate("600*250*12");
    w->Beam().mobjEditBox_cboSize_Validate("600*250*12*0");
    EXPECT_FALSE(store().GetModified());
    EXPECT_TRUE(calls.empty());
}

// The same matching as in ResolveSizeText, but through the real path: keys typed into the box,
// then the focus leaving it, which is what runs the validation.
TEST_F(BeamPageTest, LeavingATypedRolledSizeStoresTheMatchedItem)
{
    EditBeam([](GirderRecord& g) {
        g.Series = 1;
        g.Size = "396*199*7*11";
    });
    Show();
    // The first case expects this size as its match. If the catalogue's list lacked it, the test
    // would fail further down for a misleading reason.
    ASSERT_GE(w->Beam().cboSize->findText(QStringLiteral("400*200*8*13")), 0) << "the rolled list of the catalogue";
    Activate();
    // The second expectation is read from the list itself, because 1234 falls to the first entry
    // and the catalogue decides which size that is.
    const std::pair<const char*, std::string> cases[] = {
        {"400*200*9*14", "400*200*8*13"},
        {"1234", S(w->Beam().cboSize->itemText(0))},
    };
    for (const auto& [typed, matched] : cases) {
        ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboSize));
        // Typed keys are inserted into the existing text, so the old size has to go first.
        w->Beam().cboSize->lineEdit()->clear();
        QTest::keyClicks(w->Beam().cboSize->lineEdit(), QString::fromUtf8(typed));
        // Leaving the box commits the text. The box, its current entry and the stored beam must
        // then all name the matched item, not the text typed.
        ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboZai));
        EXPECT_EQ(S(w->Beam().cboSize->currentText()), matched) << typed;
        EXPECT_EQ(S(w->Beam().cboSize->itemText(w->Beam().cboSize->currentIndex())), matched);
        EXPECT_EQ(StoredBeam().Size, matched) << typed;
    }
}

// Choosing a kind resets the values that depend on it. With the span of 6000 a girder gets Lw 6000
// and FutanHaba 3000, a cantilever 6000 for both, a small beam 3000 for both. The pin goes back to
// なし for all three kinds, and its list is enabled just for a girder.
TEST_F(BeamPageTest, BeamKindSetsItsDefaults)
{
    // The starting values differ from the defaults expected below, so a default that was not
    // applied shows up instead of matching by chance.
    EditBeam([](GirderRecord& g) {
        g.JointLF = 1, g.Kata = 1, g.Lw = 5000, g.DirectDelta = 200, g.Use4 = 0;
    });
    Show();
    ASSERT_EQ(w->Beam().cboKata->currentIndex(), 1);
    struct Case {
        int index;
        uint8_t kind;
        bool kata;
        double lw;
        const char* lwText;
        double delta;
        const char* deltaText;
        double futanHaba;
    } cases[] = {
        {1, 1, false, 3000, "3000", 300, "300", 3000},
        {0, 0, true, 6000, "6000", 300, "300", 3000},
        {2, 2, false, 6000, "6000", 250, "250", 6000},
    };
    // The cases run one after another on the same beam, without a reset between them. The small
    // beam comes first and drops the joint; the later kinds do not bring it back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Choose(w->Beam().cboGirType, c.index);
        const GirderRecord g = StoredBeam();
        EXPECT_EQ(g.GirType, c.kind);
        EXPECT_EQ(w->Beam().cboKata->isEnabled(), c.kata);
        EXPECT_EQ(w->Beam().lblcboKata->isEnabled(), c.kata);
        EXPECT_EQ(w->Beam().cboKata->currentIndex(), 0) << "なし";
        EXPECT_EQ(g.Kata, 0);
        EXPECT_EQ(g.Lw, c.lw);
        EXPECT_EQ(Text(w->Beam().txtLw), c.lwText);
        EXPECT_EQ(g.DirectDelta, c.delta);
        EXPECT_EQ(Text(w->Beam().txtDirectDelta), c.deltaText);
        EXPECT_EQ(g.FutanHaba, c.futanHaba);
        EXPECT_EQ(g.JointLF, 0);
    }
    // Use4 started at 0. Choosing the girder turned it on, and the cantilever chosen afterwards
    // left it so.
    EXPECT_EQ(StoredBeam().Use4, 1) << "set when it was a girder";
    EXPECT_TRUE(w->Beam().chkUse4->isChecked());

    // While the page is filled only a small beam's joint switch follows.
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.JointLF = 1, g.Lw = 5000, g.DirectDelta = 200, g.FutanHaba = 1; });
    // With this flag up the handlers take a change as the page being filled: the kind reaches the
    // editor's copy, but no defaults are applied and nothing is stored. It has to be lowered right
    // after the choice, or later edits would be taken for filling too.
    EditorAccess::Filling(w->Editor) = true;
    Choose(w->Beam().cboGirType, 1);
    EditorAccess::Filling(w->Editor) = false;
    EXPECT_EQ(w->Editor.Girder().GirType, 1);
    EXPECT_EQ(w->Editor.Girder().JointLF, 0);
    EXPECT_EQ(w->Editor.Girder().Lw, 5000);
    EXPECT_EQ(w->Editor.Girder().DirectDelta, 200);
    EXPECT_EQ(w->Editor.Girder().FutanHaba, 1);
    EXPECT_EQ(StoredBeam().GirType, 0) << "nothing stored while filling";
}

// The picture's name is built from two facts. The stem tells whether there is a joint, the ending
// which end is fixed: none for both ends, 1 for the start alone, 2 for the far end alone. A
// cantilever therefore uses the pictures ending in 1, the same as a girder with Kata 1.
TEST_F(BeamPageTest, GuidePictureFollowsPinKindAndJoint)
{
    Show();
    struct Case {
        int kind, kata;
        uint8_t joint;
        const char* picture;
    } cases[] = {
        {0, 0, 1, "pic継手あり"},  {0, 0, 0, "pic継手なし"},  {0, 1, 1, "pic継手あり1"}, {0, 1, 0, "pic継手なし1"},
        {0, 2, 1, "pic継手あり2"}, {0, 2, 0, "pic継手なし2"}, {2, 0, 1, "pic継手あり1"}, {2, 0, 0, "pic継手なし1"},
        {1, 0, 1, "pic継手なし"},  // a small beam has no start-end joint
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The joint is put straight into the editor's copy, since the choice of the kind picks the
        // picture from it. The kind comes before the pin because choosing a kind sets the pin back
        // to なし.
        EditorAccess::Girder(w->Editor).JointLF = c.joint;
        Choose(w->Beam().cboGirType, c.kind);
        if (c.kind == 0) Choose(w->Beam().cboKata, c.kata);
        EXPECT_EQ(w->Beam().GuidePicture, c.picture);
    }
    for (const char* name : {"pic継手あり", "pic継手なし2"})
        EXPECT_FALSE(BeamGuide::Draw(name, QSize(400, 180)).toImage().isNull());
}

// The joints (drawn red) lie at the fixed ends: at both ends of a beam
// fixed at both, near the start end or near the far end where only that
// end is fixed.
TEST(BeamGuide, JointsAtTheFixedEnds)
{
    const auto reds = [](const QImage& picture, const QRect& region) {
        int n = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                // Bounds instead of one exact colour let softened line edges count as red. The
                // beam's light grey fill, 0xE8 in all three channels, fails the green and blue
                // bounds.
                const QColor c(picture.pixel(x, y));
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++n;
            }
        return n;
    };
    const QSize size(400, 180);
    // The picture's two halves, x from 0 to 199 and from 200 to 399. A joint must lie wholly on
    // its own side, otherwise the other half reports red as well.
    const QRect start(0, 0, 200, 180), finish(200, 0, 200, 180);
    const struct {
        const char* name;
        bool atStart, atFinish;
    } cases[] = {{"pic継手あり", true, true}, {"pic継手あり1", true, false}, {"pic継手あり2", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = BeamGuide::Draw(c.name, size).toImage();
        EXPECT_EQ(reds(picture, start) > 0, c.atStart);
        EXPECT_EQ(reds(picture, finish) > 0, c.atFinish);
    }
    for (const char* name : {"pic継手なし", "pic継手なし1", "pic継手なし2"})
        EXPECT_EQ(reds(BeamGuide::Draw(name, size).toImage(), QRect(QPoint(0, 0), size)), 0) << name;
}

// A size belongs to its series, so changing the series empties the stored size of the centre and
// the start-end member. The far-end member keeps its stored size, though its box shows no entry
// either.
TEST_F(BeamPageTest, SeriesEmptiesTheSizeOfItsMember)
{
    EditBeam([](GirderRecord& g) {
        g.Series = 1, g.Size = "400*200*8*13";
        g.SeriesLF = 1, g.SizeLF = "396*199*7*11";
        g.SeriesRG = 1, g.SizeRG = "350*175*7*11";
        g.MemberLF = 1;
    });
    Show();
    // Showing the beam sets the series lists as well. That must not count as a choice by the user,
    // or opening a beam would lose its sizes.
    ASSERT_EQ(w->Editor.Girder().Size, "400*200*8*13") << "the filling keeps the stored size";
    ASSERT_EQ(w->Editor.Girder().SizeLF, "396*199*7*11");
    // The pointer to member lets one loop read the size that belongs to the list in question. Rows
    // for the same list build on each other: the centre goes from series 1 to 2 and then to 3.
    struct Case {
        QComboBox* series;
        QPushButton* button;
        QComboBox* sizes;
        int index;
        std::string GirderRecord::*size;
        const char* left;
    } cases[] = {
        {w->Beam().cboSeries, w->Beam().cmdBH, w->Beam().cboSize, 1, &GirderRecord::Size, ""},
        {w->Beam().cboSeries, w->Beam().cmdBH, w->Beam().cboSize, 2, &GirderRecord::Size, ""},
        {w->Beam().cboSeriesLF, w->Beam().cmdBHLF, w->Beam().cboSizeLF, 2, &GirderRecord::SizeLF, ""},
        {w->Beam().cboSeriesRG, w->Beam().cmdBHRG, w->Beam().cboSizeRG, 2, &GirderRecord::SizeRG, "350*175*7*11"},
        {w->Beam().cboSeriesRG, w->Beam().cmdBHRG, w->Beam().cboSizeRG, 0, &GirderRecord::SizeRG, "350*175*7*11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.series->objectName()) + " " + std::to_string(c.index));
        Choose(c.series, c.index);
        EXPECT_EQ(StoredBeam().*c.size, c.left);
        // Index 2 is the built-up series. Its size is typed or comes from the dialog, so the
        // button is enabled and the list has no items; for a rolled series it is the other way
        // round.
        EXPECT_EQ(c.button->isEnabled(), c.index == 2);
        EXPECT_EQ(c.sizes->count() == 0, c.index == 2);
        EXPECT_EQ(c.sizes->currentIndex(), -1);
    }
    // The far-end series itself is stored, as 1 for the last chosen index 0; just the emptying of
    // its size is left out.
    EXPECT_EQ(StoredBeam().SeriesRG, 1);
    EXPECT_EQ(w->Beam().cboSize->findText(QStringLiteral("400*200*8*13")) >= 0, false) << "built-up: no list";
}

// A new centre depth puts each opening of the beam at half of it, in the store, in the editor's
// copy and in the list's rows. With 500*200*10*16 that is 250. The current opening and the list's
// scroll position must survive the rewrite.
TEST_F(BeamPageTest, CentreSizeSetsTheHeightOfEveryOpening)
{
    const int32_t second = AddOpening(3000);
    const int32_t third = AddOpening(4500);
    Load(w->Editor.Sleeve().SlvID);
    // The two openings went into the store directly, so the list needs its rows rebuilt before the
    // test can look them up.
    w->RefreshGirList("");
    Show();
    const int32_t first = w->Editor.Sleeve().SlvID;
    const int32_t top = grid().TopRow();
    w->Beam().mobjEditBox_cboSize_Validate("500*200*10*16");
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).Henshin, 250) << id;
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->Editor.Sleeve().Henshin, 250);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, first);
    EXPECT_EQ(grid().TopRow(), top);
    // Checked before the cells are read, because a row that is not found would make the comparison
    // below meaningless.
    ASSERT_GT(w->FindSleeveRow(third), 0);
    for (int32_t id : {first, second, third})
        EXPECT_EQ(grid().TextMatrix(w->FindSleeveRow(id), 9), "250") << "the beam's rows rewritten";

    // The start-end member's size leaves the openings alone.
    EditBeam([](GirderRecord& g) { g.SeriesLF = 3, g.MemberLF = 1; });
    for (int32_t id : {first, second, third}) {
        SleeveRecord s = StoredOpening(id);
        // 180 is neither half of the centre depth 500 nor half of the new end depth 600, so a
        // height touched by mistake, 250 or 300, cannot pass for an untouched one.
        s.Henshin = 180;
        store().SetSleeve(s, nullptr, false);
    }
    // The window still holds the current opening with its former height. Loading it again brings
    // the 180 into the copy, so that a commit cannot write the old value back.
    Load(first);
    w->Beam().mobjEditBox_cboSizeLF_Validate("600*200*10*16");
    EXPECT_EQ(StoredBeam().SizeLF, "600*200*10*16");
    EXPECT_EQ(w->Editor.Girder().SecLF.D, 600);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).Henshin, 180) << id;
}

// The dialog is replaced by a function that receives the size by reference and answers with a
// number. 1 means the size was accepted and may have been changed; 2 stands for cancel here, after
// which the beam, the modified flag and the engine stay untouched.
TEST_F(BeamPageTest, BuiltUpDialogOkAndCancel)
{
    Show();
    Activate();
    std::string asked;
    int32_t askedKouzou = 0;
    int32_t answer = 2;
    w->Beam().BuildHDialog = [&](std::string& size, int32_t kouzou) {
        asked = size;
        askedKouzou = kouzou;
        if (answer == 1) size = "500*250*9*16";
        return answer;
    };
    ASSERT_TRUE(w->Beam().cmdBH->isEnabled());
    w->Beam().cmdBH->click();
    EXPECT_EQ(asked, "400*200*8*13");
    EXPECT_EQ(askedKouzou, w->Editor.Girder().Kouzou);
    EXPECT_FALSE(store().GetModified()) << "cancelled: nothing changes";
    EXPECT_TRUE(calls.empty());
    // The focus moves on to the grade list after cancel as well as after OK.
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cboZai);

    answer = 1;
    // The focus is already on the grade list from the cancelled round. Moving it back to the
    // button makes the last expectation prove that OK moves it too.
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cmdBH));
    w->Beam().cmdBH->click();
    EXPECT_EQ(StoredBeam().Size, "500*250*9*16");
    EXPECT_EQ(S(w->Beam().cboSize->currentText()), "500*250*9*16");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Henshin, 250);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cboZai);
}

// The same exchange with the real dialog, which covers what the replaced function skips: the boxes
// filled from the stored size, and the text put together from them in the order 500, 250, 9, 16.
TEST_F(BeamPageTest, BuiltUpButtonOpensTheSizeDialog)
{
    Show();
    Activate();
    // The answer has to be arranged before the click, since the click returns only after the
    // dialog has closed.
    WhenShown("dlgビルドH", [](FormBase& f) {
        auto& d = static_cast<dlgビルドH&>(f);
        EXPECT_EQ(d.txtWH->text().toStdString(), "400");
        d.txtWH->setText(QStringLiteral("500"));
        d.txtFH->setText(QStringLiteral("250"));
        d.txtWT->setText(QStringLiteral("9"));
        d.txtFT->setText(QStringLiteral("16"));
        d.cmdOK->click();
    });
    w->Beam().cmdBH->click();
    EXPECT_EQ(StoredBeam().Size, "500*250*9*16");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Henshin, 250);

    store().SetModified(false);
    WhenShown("dlgビルドH", [](FormBase& f) { static_cast<dlgビルドH&>(f).cmdCancel->click(); });
    w->Beam().cmdBH->click();
    EXPECT_EQ(StoredBeam().Size, "500*250*9*16");
    EXPECT_FALSE(store().GetModified());
}

// The structure decides which grades can be chosen. With 520 selected, a change to SRC leaves two
// grades, so the beam falls back to 400, and the stored grade, the list and the F value label must
// change together.
TEST_F(BeamPageTest, GradesAndStructure)
{
    EditBeam([](GirderRecord& g) { g.Kouzou = 1, g.Zai = "400"; });
    Show();
    ASSERT_EQ(w->Beam().cboZai->count(), 3);
    const std::tuple<int, const char*, const char*> grades[] = {
        {1, "490", "F値=325N/ｍ㎡"}, {2, "520", "F値=355N/ｍ㎡"}, {0, "400", "F値=235N/ｍ㎡"}};
    for (const auto& [index, grade, label] : grades) {
        Choose(w->Beam().cboZai, index);
        EXPECT_EQ(StoredBeam().Zai, grade);
        EXPECT_EQ(S(w->Beam().lblZaiF->text()), label);
    }
    Choose(w->Beam().cboZai, 2);
    Choose(w->Beam().cboKouzou, 1);  // SRC: no 520
    for (QComboBox* c : {w->Beam().cboZai, w->Beam().cboZaiLF, w->Beam().cboZaiRG}) EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(StoredBeam().Kouzou, 2);
    EXPECT_EQ(StoredBeam().Zai, "400");
    EXPECT_EQ(S(w->Beam().cboZai->currentText()), "400N/m㎡");
    EXPECT_EQ(S(w->Beam().lblZaiF->text()), "F値=235N/ｍ㎡");
    // The RC depth has a meaning just for SRC, so its box opens here. The width-thickness box of
    // the check panel turns grey in exchange, and for S it is the depth ratio box that does.
    EXPECT_TRUE(w->Beam().txtRCHarisei->isEnabled());
    EXPECT_EQ(Back(w->Beam().txtRCHarisei), PanelColor::kWindow);
    EXPECT_EQ(Back(w->Panel().txt幅厚比), PanelColor::kButtonFace);

    // The same structure again: the lists and grades stay, the check
    // panel's ratio boxes are emptied.
    Choose(w->Beam().cboKouzou, 0);
    Choose(w->Beam().cboZai, 1);
    // The boxes get a text first, so that their being empty afterwards proves they were cleared
    // and not merely unused.
    for (QLineEdit* box : {w->Panel().txtdDrc, w->Panel().txt幅厚比, w->Zone().txt幅厚比1, w->Zone().txt幅厚比2}) box->setText(QStringLiteral("x"));
    // S is already the structure, so this runs the handler without a change: the grade 490 must
    // survive, which rebuilding the lists from scratch would put at risk.
    Choose(w->Beam().cboKouzou, 0);
    EXPECT_EQ(w->Beam().cboZai->count(), 3);
    EXPECT_EQ(w->Beam().cboZai->currentIndex(), 1);
    EXPECT_EQ(StoredBeam().Zai, "490");
    for (QLineEdit* box : {w->Panel().txtdDrc, w->Panel().txt幅厚比, w->Zone().txt幅厚比1, w->Zone().txt幅厚比2})
        EXPECT_EQ(Text(box), "") << S(box->objectName());
    EXPECT_FALSE(w->Beam().txtRCHarisei->isEnabled());
    EXPECT_EQ(Back(w->Panel().txtdDrc), PanelColor::kButtonFace);
}

// What the span sets depends on the kind. A girder takes Lw = span and half of it as FutanHaba, a
// cantilever the full span for both. A small beam keeps its Lw, and its FutanHaba is 3000 whatever
// the span: it replaces the 3600 left by the case before. A half is rounded up, so 7201 gives
// 3600.5 and is stored as 3601.
TEST_F(BeamPageTest, SpanSetsTheLoadWidths)
{
    struct Case {
        uint8_t kind;
        const char* span;
        double lw, futanHaba;
    } cases[] = {{0, "7200", 7200, 3600}, {1, "7200", 5000, 3000}, {2, "7200", 7200, 7200}, {0, "7201", 7201, 3601}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.span);
        // The span goes back to 6000 for each case. Three of them type 7200, which would otherwise
        // be no edit the second time, and Lw 5000 shows whether the handler replaced it.
        EditBeam([&](GirderRecord& g) { g.GirType = c.kind, g.Lw = 5000, g.Span = 6000; });
        w->Beam().txtSpan->setText(QString::fromUtf8(c.span));
        w->Beam().mobjEditBox_txtSpan_Validate(c.span);
        const GirderRecord g = StoredBeam();
        EXPECT_EQ(NumText::FromDouble(g.Span), c.span);
        EXPECT_EQ(g.Lw, c.lw);
        EXPECT_EQ(g.FutanHaba, c.futanHaba);
        EXPECT_EQ(Text(w->Beam().txtSpanLabel), c.span);
        EXPECT_EQ(Text(w->Beam().txtFutanHaba), NumText::FromDouble(c.futanHaba));
    }
    // The stored span again: no edit, no check.
    calls.clear();
    store().SetModified(false);
    w->Beam().mobjEditBox_txtSpan_Validate("7201");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(store().GetModified());

    // The hidden load width: 0 gives the kind's default, empty stores 0.
    w->Beam().mobjEditBox_txtFutanHaba_Validate("0");
    // The default follows the stored span of 7201 and the girder kind of the last case. So 0
    // cannot be typed as a value; only an emptied box stores it.
    EXPECT_EQ(StoredBeam().FutanHaba, 3601);
    EXPECT_EQ(Text(w->Beam().txtFutanHaba), "3601");
    w->Beam().mobjEditBox_txtFutanHaba_Validate("");
    EXPECT_EQ(StoredBeam().FutanHaba, 0);
}

// Each handler is called twice with the same number. The first call is an edit for all of them.
// For the second, the RC depth and the two joint distances are stored and checked again, while the
// other boxes do nothing. 123.5 has an exact binary form, so the plain comparison holds.
TEST_F(BeamPageTest, ValueBoxesStoreOnAChangeOrAlways)
{
    Show();
    using Handler = void (BeamPage::*)(const std::string&);
    const struct {
        const char* name;
        Handler handler;
        double GirderRecord::*field;
        bool always;  // stored and checked also when unchanged
    } cases[] = {
        {"txtYukaKajyu", &BeamPage::mobjEditBox_txtYukaKajyu_Validate, &GirderRecord::YukaKajyu, false},
        {"txtLw", &BeamPage::mobjEditBox_txtLw_Validate, &GirderRecord::Lw, false},
        {"txtDirectLambda", &BeamPage::mobjEditBox_txtDirectLambda_Validate, &GirderRecord::DirectLambda, false},
        {"txtDirectDelta", &BeamPage::mobjEditBox_txtDirectDelta_Validate, &GirderRecord::DirectDelta, false},
        {"txtToubun", &BeamPage::mobjEditBox_txtToubun_Validate, &GirderRecord::Toubun, false},
        {"txtRCHarisei", &BeamPage::mobjEditBox_txtRCHarisei_Validate, &GirderRecord::RCHarisei, true},
        {"txtJointDisLF", &BeamPage::mobjEditBox_txtJointDisLF_Validate, &GirderRecord::JointDisLF, true},
        {"txtJointDisRG", &BeamPage::mobjEditBox_txtJointDisRG_Validate, &GirderRecord::JointDisRG, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (w->Beam().*c.handler)("123.5");
        EXPECT_EQ(StoredBeam().*c.field, 123.5);
        EXPECT_TRUE(store().GetModified());
        store().SetModified(false);
        calls.clear();
        (w->Beam().*c.handler)("123.5");
        EXPECT_EQ(store().GetModified(), c.always);
        EXPECT_EQ(!calls.empty(), c.always);
    }
}

TEST_F(BeamPageTest, TypedUniformLoadShowsItsValue)
{
    EditBeam([](GirderRecord& g) { g.Toubun = 12.3456, g.ToubunOn = 0; });
    Show();
    // This text is not committed. Ticking the switch must replace it with the stored load, not
    // take the 9 over as an edit.
    w->Beam().txtToubun->setText(QStringLiteral("9"));
    Tick(w->Beam().chk等分布荷重, true);
    EXPECT_EQ(Text(w->Beam().txtToubun), "12.346");
    EXPECT_EQ(StoredBeam().ToubunOn, 1);
    EXPECT_TRUE(Shown(w->Beam().txtToubun));
    EXPECT_FALSE(Shown(w->Beam().txtToubunDummy));
    Tick(w->Beam().chk等分布荷重, false);
    EXPECT_EQ(Text(w->Beam().txtToubun), "12.346");
    EXPECT_EQ(StoredBeam().ToubunOn, 0);
    EXPECT_FALSE(Shown(w->Beam().txtToubun));
    EXPECT_TRUE(Shown(w->Beam().txtToubunDummy));
}

// The joint switch of the beam works on its openings as well: in the study of openings JointC of
// each follows it in both directions, not just that of the current one. Ticking it also turns on
// JointUse, which starts at 0 here.
TEST_F(BeamPageTest, StartEndJointReachesEveryOpening)
{
    const int32_t second = AddOpening(3000);
    const int32_t third = AddOpening(4500);
    EditBeam([](GirderRecord& g) { g.JointLF = 0, g.JointUse = 0; });
    Show();
    const int32_t first = w->Editor.Sleeve().SlvID;
    Tick(w->Beam().chk端部, true);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).JointC, 1) << id;
    EXPECT_TRUE(w->Opening().chkJoint->isChecked());
    EXPECT_TRUE(w->Opening().chkJoint->isEnabled());
    EXPECT_EQ(StoredBeam().JointLF, 1);
    EXPECT_EQ(StoredBeam().JointUse, 1);
    EXPECT_TRUE(w->Beam().chkWKZJoint->isChecked());
    for (QWidget* shown : std::initializer_list<QWidget*>{w->Beam().lbl継手距離, w->Beam().txtJointDisLF, w->Beam().fra端部, w->Beam().chkWKZJoint,
                                                          w->Beam().lblMinMax[5], w->Beam().txtLtLabel})
        EXPECT_TRUE(Shown(shown)) << S(shown->objectName());
    // The range box: 420 twips high with the joint, 270 without, and
    // never too low for two lines (one line) of its font.
    const auto holdsLines = [this](int lines) {
        // The room for text is the box's height less its frame and the document's margin, both
        // counted at top and bottom. The line height comes from the font, so the test holds for
        // other fonts and resolutions.
        const QPlainTextEdit& box = *w->Panel().txtLhMin;
        const int margin = static_cast<int>(std::ceil(box.document()->documentMargin()));
        return box.height() - 2 * box.frameWidth() - 2 * margin >= lines * box.fontMetrics().lineSpacing();
    };
    EXPECT_GE(w->Panel().txtLhMin->height(), Twips::ToPixelsY(420, w.get()));
    EXPECT_TRUE(holdsLines(2));
    EXPECT_EQ(w->Beam().GuidePicture, "pic継手あり");
    Tick(w->Beam().chk端部, false);
    EXPECT_GE(w->Panel().txtLhMin->height(), Twips::ToPixelsY(270, w.get()));
    EXPECT_TRUE(holdsLines(1));
    EXPECT_FALSE(Shown(w->Beam().txtLtLabel));
    EXPECT_FALSE(w->Opening().chkJoint->isEnabled());
    EXPECT_EQ(StoredOpening(second).JointC, 0);

    // In the zone study the openings are left alone.
    w->CalcMode = 2;
    // The openings are at JointC 0 after the untick above, so a 1 here could come from this tick
    // alone. The beam's own joint is stored in this study too.
    Tick(w->Beam().chk端部, true);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).JointC, 0) << id;
    EXPECT_EQ(StoredBeam().JointLF, 1);
}

// A far-end joint in the data changes the label to the left end's distance, but offers no box for
// its own. Loading and editing such a beam must carry both far-end values through unchanged, since
// the user could not see them being lost.
TEST_F(BeamPageTest, FarEndJointDistanceRelabelsAndStaysHidden)
{
    EditBeam([](GirderRecord& g) { g.JointLF = 0, g.JointRG = 1, g.JointDisRG = 800; });
    Show();
    Tick(w->Beam().chk端部, true);
    EXPECT_EQ(S(w->Beam().lbl継手距離->text()), "左端部継手距離");
    EXPECT_FALSE(Shown(w->Beam().txtJointDisRG));
    EXPECT_FALSE(Shown(w->Beam().chk右端部継手距離));
    EXPECT_FALSE(Shown(w->Beam().fra右端部));
    EXPECT_EQ(StoredBeam().JointRG, 1);
    EXPECT_EQ(StoredBeam().JointDisRG, 800) << "kept and saved";
}

// Turning the computed forces off copies the typed set of each opening (MDLManual, QDUManual) into
// the forces the check uses. The sets differ, 10 and 11 against 20 and 21, so copying the current
// opening's set to all of them would be caught.
TEST_F(BeamPageTest, TypedForcesEachOpeningTakesItsOwnSet)
{
    const int32_t second = AddOpening(3000);
    // MDL is set to 0 beside the typed 10, so the value found later must come from the switch and
    // was not there before.
    EditOpening([](SleeveRecord& s) { s.MDLManual = 10, s.QDUManual = 11, s.MDL = 0; });
    {
        SleeveRecord s = StoredOpening(second);
        s.MDLManual = 20, s.QDUManual = 21, s.MDL = 0;
        store().SetSleeve(s, nullptr, false);
    }
    Load(w->Editor.Sleeve().SlvID);
    Show();
    const int32_t first = w->Editor.Sleeve().SlvID;
    // What the store holds when the switch asks for the first check.
    std::vector<SleeveRecord> seen;
    // Called from within the engine's scripted answer, this looks at the store in the middle of
    // the switch. It keeps just the first look: the forces of both openings have to be stored
    // before the first check is asked, and a later look could not show that order.
    nested = [&] {
        if (seen.empty()) seen = {StoredOpening(first), StoredOpening(second)};
    };
    Tick(w->Beam().chkSekkei, false);
    // Taken off before the switch is used again, since it belongs to the first switch and refers
    // to locals of this test.
    nested = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].MDL, 10);
    EXPECT_EQ(seen[0].QDU, 11);
    EXPECT_EQ(seen[1].MDL, 20) << "its own typed set, not the current opening's";
    EXPECT_EQ(seen[1].QDU, 21);
    EXPECT_EQ(StoredBeam().Sekkei, 0);
    EXPECT_TRUE(store().GetModified());

    // These inputs feed the computed forces or choose rings by them, so they are all off while
    // forces are typed, on the beam page and on the check panel.
    for (QWidget* off : std::initializer_list<QWidget*>{w->Beam().chk等分布荷重, w->Beam().chktxtYukaKajyu, w->Beam().chkDirectLambda,
                                                        w->Beam().chkDirectDelta, w->Beam().chkUse4, w->Beam().txtYukaKajyu, w->Beam().txtLw,
                                                        w->Beam().txtDirectLambda, w->Beam().txtDirectDelta, w->Beam().txtToubun,
                                                        w->Beam().cmd再引当, w->Panel().cmd再引当})
        EXPECT_FALSE(off->isEnabled()) << S(off->objectName());
    for (QLineEdit* box : {w->Opening().txtMDL, w->Opening().txtQDL, w->Opening().txtMDS, w->Opening().txtQDS, w->Opening().txtMDS2, w->Opening().txtQDS2, w->Opening().txtMDU, w->Opening().txtQDU,
                           w->Opening().txtMDU2, w->Opening().txtQDU2}) {
        EXPECT_FALSE(box->isReadOnly()) << S(box->objectName());
        EXPECT_EQ(Back(box), PanelColor::kWindow) << S(box->objectName());
    }
    EXPECT_FALSE(w->Opening().chkSekkei2->isChecked());
    EXPECT_FALSE(Shown(w->Panel().lbl仮型式));
    EXPECT_FALSE(Shown(w->Panel().txt仮型式));
    EXPECT_EQ(Fore(w->Beam().txtToubunDummy), PanelColor::kGrayText);

    // Back on: the typed sets are not touched, the boxes read-only again.
    Tick(w->Beam().chkSekkei, true);
    EXPECT_TRUE(w->Opening().chkSekkei2->isChecked());
    EXPECT_TRUE(w->Opening().txtMDL->isReadOnly());
    EXPECT_EQ(Fore(w->Beam().txtToubunDummy), 0);
    EXPECT_EQ(StoredOpening(second).MDLManual, 20);
}

TEST_F(BeamPageTest, LoadAreaStates)
{
    struct Case {
        const char* name;
        uint8_t sekkei, toubun;
        bool criteria, valueBoxes, standIns, typedBox, use4StandIn;
    } cases[] = {
        {"computed from criteria", 1, 0, true, true, false, false, false},
        {"computed, typed load", 1, 1, false, false, true, true, true},
        {"typed forces", 0, 0, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBeam([&](GirderRecord& g) {
            g.GirType = 0, g.Sekkei = c.sekkei, g.ToubunOn = c.toubun;
            // The deflection criterion is off in all three cases, so its box must stay disabled
            // even where the criteria can be used.
            g.YukaKajyuOn = 1, g.DirectLambdaOn = 1, g.DirectDeltaOn = 0;
        });
        Show();
        for (QCheckBox* check : {w->Beam().chktxtYukaKajyu, w->Beam().chkDirectLambda, w->Beam().chkDirectDelta, w->Beam().chkUse4})
            EXPECT_EQ(check->isEnabled(), c.criteria) << S(check->objectName());
        // This switch depends on the computed forces alone. If it were disabled along with the
        // criteria, a typed load could not be switched off again.
        EXPECT_EQ(w->Beam().chk等分布荷重->isEnabled(), c.sekkei == 1);
        EXPECT_EQ(w->Beam().txtYukaKajyu->isEnabled(), c.sekkei == 1);
        EXPECT_FALSE(w->Beam().txtDirectDelta->isEnabled()) << "its criterion is off";
        for (QLineEdit* box : {w->Beam().txtYukaKajyu, w->Beam().txtLw, w->Beam().txtDirectLambda, w->Beam().txtDirectDelta})
            EXPECT_EQ(Shown(box), c.valueBoxes) << S(box->objectName());
        for (QLineEdit* box : {w->Beam().txtYukaKajyuDummy, w->Beam().txtLwDummy, w->Beam().txtDirectLambdaDummy, w->Beam().txtDirectDeltaDummy})
            EXPECT_EQ(Shown(box), c.standIns) << S(box->objectName());
        EXPECT_EQ(Shown(w->Beam().txtToubun), c.typedBox);
        EXPECT_EQ(Shown(w->Beam().txtToubunDummy), !c.typedBox);
        EXPECT_EQ(w->Beam().txtToubun->isEnabled(), c.sekkei == 1);
        EXPECT_EQ(Shown(w->Beam().chkUse4Dummy), c.use4StandIn);
        if (c.sekkei == 0) {
            EXPECT_FALSE(w->Beam().cmd再引当->isEnabled());
        }
    }

    // A small beam with computed criteria: no end frame, no fourth criterion.
    EditBeam([](GirderRecord& g) { g.GirType = 1, g.Sekkei = 1, g.ToubunOn = 0; });
    Show();
    EXPECT_FALSE(Shown(w->Beam().fra梁端部));
    EXPECT_FALSE(w->Beam().chkUse4->isEnabled());
    EXPECT_TRUE(Shown(w->Beam().chkUse4Dummy));
    EditBeam([](GirderRecord& g) { g.GirType = 0; });
    Show();
    EXPECT_TRUE(Shown(w->Beam().fra梁端部));
    EXPECT_TRUE(w->Beam().chkUse4->isEnabled());
    EXPECT_FALSE(Shown(w->Beam().chkUse4Dummy));
}

// Mode 1 studies openings, mode 2 zones. The opening's position and height and the re-selection
// make sense for a given opening, so they leave in mode 2 and have to return in mode 1; the zone
// frames do the opposite.
TEST_F(BeamPageTest, StudyModeLayout)
{
    Show();
    w->ShowStudyInputs(1);
    // Index 2 is chosen next, which needs three rings. It is not the first entry, so falling back
    // to the first would not go unnoticed.
    ASSERT_GE(w->Guide().cboPMinWelkor->count(), 3);
    w->Guide().cboPMinWelkor->setCurrentIndex(2);
    const std::string chosen = S(w->Guide().cboPMinWelkor->currentText());
    w->ShowStudyInputs(2);
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->Beam().lblMinMax[3], w->Opening().txtHenshinLabel, w->Beam().lblMinMax[4],
                                                           w->Opening().txtHolePosLabel, w->Beam().cmd再引当})
        EXPECT_FALSE(Shown(hidden)) << S(hidden->objectName());
    for (QWidget* shown : std::initializer_list<QWidget*>{w->Zone().fra適用孔径, w->Zone().fra下図, w->Zone().txt幅厚比1, w->Beam().lblMinMax[2],
                                                          w->Beam().txtSpanLabel})
        EXPECT_TRUE(Shown(shown)) << S(shown->objectName());

    // The list is cut down to the chosen ring alone, now at index 0. Mode 1 must refill it from
    // the usable rings and find the choice again by its text, because the index no longer tells
    // which ring it was.
    w->Guide().cboPMinWelkor->clear();
    w->Guide().cboPMinWelkor->addItem(QString::fromStdString(chosen));
    w->ShowStudyInputs(1);
    List1<RingRecord> rings;
    EXPECT_EQ(w->Guide().cboPMinWelkor->count(), store().GetUsableRings(rings));
    EXPECT_EQ(S(w->Guide().cboPMinWelkor->currentText()), chosen);
    for (QWidget* shown : std::initializer_list<QWidget*>{w->Beam().lblMinMax[3], w->Opening().txtHenshinLabel, w->Beam().lblMinMax[4],
                                                          w->Opening().txtHolePosLabel, w->Beam().cmd再引当})
        EXPECT_TRUE(Shown(shown)) << S(shown->objectName());
    EXPECT_FALSE(Shown(w->Zone().fra適用孔径));
    EXPECT_FALSE(Shown(w->Zone().txt幅厚比1));

    // A ring no longer usable gives way to the first.
    w->Guide().cboPMinWelkor->addItem(QStringLiteral("999X"));
    w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->count() - 1);
    w->ShowStudyInputs(1);
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), 0);
}

// Enter has to pass over inputs that are not shown, so its path changes with the beam. From the
// load switch it goes to the end joint for a girder, and straight to the next button for a small
// beam, whose end frame is hidden.
TEST_F(BeamPageTest, EnterFollowsTheShownInputs)
{
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.YukaKajyuOn = 1, g.ToubunOn = 0, g.Sekkei = 1; });
    Show();
    Activate();
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtYukaKajyu));
    Enter();
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().txtLw);
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().chk等分布荷重));
    Enter();
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().chk端部) << "the typed load box is not shown";

    EditBeam([](GirderRecord& g) { g.GirType = 1; });
    Show();
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().chk等分布荷重));
    Enter();
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cmdNext) << "a small beam has no end frame";
}

// The box filters keys as they are typed: the minus is refused and so is the second decimal, so
// -7200.55 leaves 7200.5 before any validation. Leaving the box then stores that value and repeats
// it in the label.
TEST_F(BeamPageTest, TypedSpanKeepsOneDecimal)
{
    Show();
    Activate();
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtSpan));
    w->Beam().txtSpan->clear();
    QTest::keyClicks(w->Beam().txtSpan, QStringLiteral("-7200.55"));
    EXPECT_EQ(Text(w->Beam().txtSpan), "7200.5");
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtName));
    EXPECT_EQ(StoredBeam().Span, 7200.5);
    EXPECT_EQ(Text(w->Beam().txtSpanLabel), "7200.5");
}

// The guide drawn for a beam fixed at its start: the far end pinned for a
// girder with the one-end pin, free for a cantilever, whose Lh runs from
// its only support. The kind is chosen from the keyboard; the beam is found
// on the picture by its grey fill.
TEST_F(BeamPageTest, ACantileverIsFixedAtItsSupportAndFreeAtItsTip)
{
    Samples samples;
    struct Case {
        const char* name;
        int kind, kata;
        uint8_t joint;
        bool tipSupported;
    } cases[] = {
        {"guide_pinned_far_end.png", 0, 1, 0, true},
        {"guide_cantilever.png", 2, 0, 0, false},
        {"guide_cantilever_joint.png", 2, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a girder without a pin, so the kind and the pin below are real
        // choices. The joint is stored here because the keys do not set it.
        EditBeam([&](GirderRecord& g) { g.GirType = 0, g.Kata = 0, g.JointLF = c.joint; });
        Show();
        Activate();
        ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboGirType));
        // End goes straight to 片持梁: passing 小梁 would drop the joint.
        QTest::keyClick(w->Beam().cboGirType, c.kind == 2 ? Qt::Key_End : Qt::Key_Home);
        ASSERT_EQ(w->Beam().cboGirType->currentIndex(), c.kind);
        if (c.kata > 0) {
            ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().cboKata));
            // The list stands at なし, index 0, so each Down moves the pin on by one and kata is
            // also the number of key presses.
            for (int i = 0; i < c.kata; ++i) QTest::keyClick(w->Beam().cboKata, Qt::Key_Down);
        }
        // The picture is judged by its pixels, so the three stored values are confirmed first; a
        // wrong beam would otherwise look like a drawing error.
        ASSERT_EQ(StoredBeam().GirType, c.kind);
        ASSERT_EQ(StoredBeam().Kata, c.kata);
        ASSERT_EQ(StoredBeam().JointLF, c.joint);
        const QImage guide = w->picガイド図->grab().toImage();
        EXPECT_TRUE(samples.Save(guide, QString::fromUtf8(c.name)));
        // The beam: the extent of its grey fill.
        QRect beam;
        // An empty QRect joined with a pixel becomes that pixel, so the union grows to the extent
        // of the fill. The colour must match exactly, which leaves softened edges out.
        for (int y = 0; y < guide.height(); ++y)
            for (int x = 0; x < guide.width(); ++x)
                if (guide.pixel(x, y) == qRgb(0xE8, 0xE8, 0xE8)) beam |= QRect(x, y, 1, 1);
        // The regions below are measured from this rectangle. If the fill were not found they
        // would lie anywhere, and the free tip would pass for want of ink.
        ASSERT_GT(beam.width(), guide.width() / 2);
        // The support at the start: a wall left of the beam's end.
        EXPECT_GT(PictureInk::Dark(guide, QRect(beam.left() - 14, beam.top(), 10, beam.height())), 10);
        // At the tip: a pin under it, or nothing beside and under it.
        const QRect under(beam.right() - 14, beam.bottom() + 4, 29, 16);
        // This region begins 4 pixels past the tip, so the beam's own outline does not count. It
        // reaches 14 pixels above and below the beam, hence the 28, and so would catch a wall
        // taller than the beam.
        const QRect beside(beam.right() + 4, beam.top() - 14, 12, beam.height() + 28);
        const int tip = PictureInk::Dark(guide, under) + PictureInk::Dark(guide, beside);
        if (c.tipSupported) EXPECT_GT(tip, 10);
        else EXPECT_EQ(tip, 0);
    }
}

// The page and its guide for four beams. Each guide is drawn, the guide of
// a small beam is another than a girder's, and every beam shows its own page.
TEST_F(BeamPageTest, Screenshots)
{
    Samples samples;
    std::vector<QImage> pages, guides;
    const auto shot = [&](const char* name) {
        const QImage page = w->ActiveTabsInput->grab().toImage();
        const QImage guide = w->picガイド図->grab().toImage();
        // Page above, guide below, as wide as the wider of the two. A new QImage holds undefined
        // pixels, so the white fill is needed for the strip beside the narrower one.
        QImage both(std::max(page.width(), guide.width()), page.height() + guide.height(), QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, page);
        p.drawImage(0, page.height(), guide);
        // The painter has to be finished before the image is saved; its drawing is complete only
        // then.
        p.end();
        EXPECT_TRUE(samples.Save(both, QString::fromUtf8(name)));
        // More than 200 dark pixels tell a drawn guide from a blank one without tying the test to
        // the exact drawing.
        EXPECT_GT(PictureInk::Dark(guide), 200) << name;
        // Each page is compared with the one before it, which the first shot does not have. Some
        // difference is enough: it shows that the page was laid out anew for the beam.
        if (!pages.empty()) {
            EXPECT_GT(PictureInk::Changed(pages.back(), page, page.rect()), 0) << name;
        }
        pages.push_back(page);
        guides.push_back(guide);
    };
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.JointLF = 1, g.MemberLF = 1, g.SeriesLF = 3, g.YukaKajyuOn = 1; });
    Show();
    shot("beam_page_girder.png");
    // The edits add up on the same stored beam. What a step does not name stays, such as MemberLF
    // from the first, and so the last step has to take the SRC structure and the pin back itself.
    EditBeam([](GirderRecord& g) { g.GirType = 1, g.JointLF = 0; });
    Show();
    shot("beam_page_small.png");
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.Kouzou = 2, g.RCHarisei = 800, g.Kata = 2; });
    Show();
    shot("beam_page_src.png");
    EditBeam([](GirderRecord& g) { g.Kouzou = 1, g.Sekkei = 0, g.Kata = 0; });
    Show();
    shot("beam_page_typed.png");
    // Stops the test here if a shot is missing, as the next line reads the first two guides by
    // index.
    ASSERT_EQ(guides.size(), 4u);
    EXPECT_GT(PictureInk::Changed(guides[0], guides[1], guides[0].rect()), 0) << "girder and small beam";
}

} // namespace
