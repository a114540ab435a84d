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

namespace {

class BeamPage : public CheckFixture {
protected:
    // The window's beam and opening shown on page 1, as the list shows them.
    void Show()
    {
        w->ActiveTabsInput->SetSelectedTab(1);
        w->ShowCurrentItem(w->FindGirderRow(w->Editor.Girder().GirID));
        calls.clear();
        store().SetModified(false);
    }
    // A choice the user makes: the list's click runs even for the entry shown.
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(-1);
        list->setCurrentIndex(index);
    }
    static void Tick(QCheckBox* box, bool on) { box->setChecked(on); }
    static std::vector<std::string> Items(const QComboBox* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
        return out;
    }
    static QComboBox* Standalone(std::initializer_list<const char*> items)
    {
        auto* c = new QComboBox;
        c->setEditable(true);
        for (const char* i : items) c->addItem(QString::fromUtf8(i));
        c->setCurrentIndex(-1);
        return c;
    }
    static std::string S(const QString& s) { return s.toStdString(); }
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }
    static void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

TEST_F(BeamPage, ListsCaptionsAndHints)
{
    const std::vector<std::string> series{"1 - ロールH(内法)", "2 - ロールH(外法)", "3 - ビルドH"};
    EXPECT_EQ(Items(w->cboKouzou), (std::vector<std::string>{"1 - S造", "2 - SRC造"}));
    EXPECT_EQ(Items(w->cboGirType), (std::vector<std::string>{"1 - 大梁", "2 - 小梁", "3 - 片持梁"}));
    EXPECT_EQ(Items(w->cboKata), (std::vector<std::string>{"1 - なし", "2 - 始端固定", "3 - 終端固定"}));
    for (QComboBox* c : {w->cboSeries, w->cboSeriesLF, w->cboSeriesRG}) EXPECT_EQ(Items(c), series);

    const std::pair<QWidget*, const char*> hints[] = {
        {w->cboKouzou, "構造を選択して下さい"}, {w->cboGirType, "種別を選択して下さい"},
        {w->cboKata, "片ピンを選択して下さい"}, {w->txtName, "梁の名称を入力して下さい"},
        {w->txtTori, "通りを入力して下さい"},   {w->cboZai, "材質を選択して下さい"},
        {w->cboZaiLF, "材質を選択して下さい"},  {w->cboZaiRG, "材質を選択して下さい"},
    };
    for (const auto& [control, hint] : hints) EXPECT_EQ(Tip(control), hint) << S(control->objectName());

    const std::pair<QString, const char*> captions[] = {
        {w->chkSekkei->text(), "孔位置における設計応力を自動計算"},
        {w->fra自動計算->title(), "等分布荷重（長期荷重）　　下記のうち最も小さい荷重を採用"},
        {w->chkUse4->text(), "終局時に塑性化領域の範囲max(0.1Lo,2Dまたは2Drc)を超えてMpが発生しない荷重"},
        {w->chk等分布荷重->text(), "等分布荷重を直接入力"},
        {w->lbl継手距離->text(), "端部継手距離 Lt"},
        {w->chk端部->text(), "端部"},
        {w->chk右端部継手距離->text(), "右端部継手距離"},
        {w->chkWKZJoint->text(), "継手考慮"},
        {w->chk端部部材->text(), "端部部材"},
        {w->chk右端部部材->text(), "右端部部材"},
        {w->cmdBH->text(), "ビルドH"},
        {w->cmdBHLF->text(), "ビルドH"},
        {w->cmdBHRG->text(), "ビルドH"},
        {w->lblcboKata->text(), "片ピン"},
        {w->lblRCHarisei->text(), "RC梁成 Drc"},
        {w->lblRCHariseiLF->text(), "RC梁成 Drc"},
        {w->lblRCHariseiRG->text(), "RCはり成"},
        {w->lbl端部部材[0]->text(), "サイズ"},
        {w->lbl端部部材[1]->text(), "材質"},
        {w->lbl設計条件[0]->text(), "等分布荷重 W"},
        {w->lblMinMax[2]->text(), "Lo ="},
        {w->lblMinMax[3]->text(), "高さE ="},
        {w->lblMinMax[4]->text(), "Lh ="},
        {w->lblMinMax[5]->text(), "Lt ="},
    };
    for (const auto& [shown, wanted] : captions) EXPECT_EQ(S(shown), wanted);
    const char* const labels[] = {"種別", "構造", "梁符号", "通り", "サイズ", "材質"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(S(w->lbl梁[i]->text()), labels[i]);
}

TEST_F(BeamPage, BuiltUpSizeTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"400*200*8*13", "400*200*8*13"}, {"600*250*12", "600*250*12*0"}, {"", "0*0*0*0"},
        {"500x200", "0*0*0*0"},           {"08*8.0*12.5*9*7", "8*8*12.5*9"}, {"*200", "0*200*0*0"},
    };
    for (const auto& [typed, normal] : cases) EXPECT_EQ(frmMain::ParseSizeText(typed), normal) << typed;
}

TEST_F(BeamPage, TypedRolledSizeMatchesTheBestItem)
{
    std::unique_ptr<QComboBox> list(Standalone({"396*199*7*11", "400*200*8*13", "400*300*10*16"}));
    const std::pair<const char*, int32_t> cases[] = {
        {"400*200*9*14", 1}, {"400*300*10*17", 2}, {"400*250*9*14", 1}, {"1234", 0},
        {"396*199*7*11", 0}, {"400.4*300*10*16", 2},
    };
    for (const auto& [typed, index] : cases) {
        list->setEditText(QString::fromUtf8(typed));
        EXPECT_EQ(frmMain::ResolveSizeText(list.get()), index) << typed;
    }
    std::unique_ptr<QComboBox> empty(Standalone({}));
    empty->setEditText(QStringLiteral("400*200*8*13"));
    EXPECT_EQ(frmMain::ResolveSizeText(empty.get()), -1);
}

TEST_F(BeamPage, TypedNumberMatchesTheListNumerically)
{
    std::unique_ptr<QComboBox> list(Standalone({"100", "125", "150"}));
    int clicks = 0;
    QObject::connect(UiEvents::ControlEvents::For(list.get()), &UiEvents::ControlEvents::Click, [&] { ++clicks; });
    const std::pair<const char*, int> cases[] = {{"130", 2}, {"700", 2}, {"125.0", 1}, {"", 0}, {"150abc", 2}, {"99", 0}};
    for (const auto& [typed, index] : cases) {
        list->setCurrentIndex(-1);
        list->setEditText(QString::fromUtf8(typed));
        clicks = 0;
        w->MatchComboText(list.get());
        EXPECT_EQ(list->currentIndex(), index) << typed;
        EXPECT_EQ(list->currentText(), list->itemText(index)) << typed;
        EXPECT_EQ(clicks, 1) << typed << ": choosing runs the list's click";
    }
    // "125" typed over the "150" shown still chooses 125 with its click.
    list->setCurrentIndex(2);
    list->setEditText(QStringLiteral("125"));
    clicks = 0;
    EXPECT_EQ(frmMain::FindComboItemExact(list.get()), 1);
    EXPECT_EQ(clicks, 1);
    list->setEditText(QStringLiteral("126"));
    EXPECT_EQ(frmMain::FindComboItemExact(list.get()), -1);
    EXPECT_EQ(frmMain::FindComboItemCeiling(list.get()), 2);

    std::unique_ptr<QComboBox> empty(Standalone({}));
    empty->setEditText(QStringLiteral("150"));
    w->MatchComboText(empty.get());
    EXPECT_EQ(S(empty->currentText()), "");
}

TEST_F(BeamPage, BuiltUpSizeIsNormalisedAndRetypingIsNoEdit)
{
    Show();
    ASSERT_EQ(w->Editor.Girder().Series, 3);
    w->mobjEditBox_cboSize_Validate("600*250*12");
    EXPECT_EQ(S(w->cboSize->currentText()), "600*250*12*0");
    EXPECT_EQ(StoredBeam().Size, "600*250*12*0");
    EXPECT_EQ(w->Editor.Girder().Sec.D, 600);
    EXPECT_TRUE(store().GetModified());
    EXPECT_FALSE(calls.empty());

    store().SetModified(false);
    calls.clear();
    w->mobjEditBox_cboSize_Validate("600*250*12");
    w->mobjEditBox_cboSize_Validate("600*250*12*0");
    EXPECT_FALSE(store().GetModified());
    EXPECT_TRUE(calls.empty());
}

TEST_F(BeamPage, LeavingATypedRolledSizeStoresTheMatchedItem)
{
    EditBeam([](GirderRecord& g) {
        g.Series = 1;
        g.Size = "396*199*7*11";
    });
    Show();
    ASSERT_GE(w->cboSize->findText(QStringLiteral("400*200*8*13")), 0) << "the rolled list of the catalogue";
    Activate();
    const std::pair<const char*, std::string> cases[] = {
        {"400*200*9*14", "400*200*8*13"},
        {"1234", S(w->cboSize->itemText(0))},
    };
    for (const auto& [typed, matched] : cases) {
        ASSERT_TRUE(UiEvents::MoveFocus(w->cboSize));
        w->cboSize->lineEdit()->clear();
        QTest::keyClicks(w->cboSize->lineEdit(), QString::fromUtf8(typed));
        ASSERT_TRUE(UiEvents::MoveFocus(w->cboZai));
        EXPECT_EQ(S(w->cboSize->currentText()), matched) << typed;
        EXPECT_EQ(S(w->cboSize->itemText(w->cboSize->currentIndex())), matched);
        EXPECT_EQ(StoredBeam().Size, matched) << typed;
    }
}

TEST_F(BeamPage, BeamKindSetsItsDefaults)
{
    EditBeam([](GirderRecord& g) {
        g.JointLF = 1, g.Kata = 1, g.Lw = 5000, g.DirectDelta = 200, g.Use4 = 0;
    });
    Show();
    ASSERT_EQ(w->cboKata->currentIndex(), 1);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Choose(w->cboGirType, c.index);
        const GirderRecord g = StoredBeam();
        EXPECT_EQ(g.GirType, c.kind);
        EXPECT_EQ(w->cboKata->isEnabled(), c.kata);
        EXPECT_EQ(w->lblcboKata->isEnabled(), c.kata);
        EXPECT_EQ(w->cboKata->currentIndex(), 0) << "なし";
        EXPECT_EQ(g.Kata, 0);
        EXPECT_EQ(g.Lw, c.lw);
        EXPECT_EQ(Text(w->txtLw), c.lwText);
        EXPECT_EQ(g.DirectDelta, c.delta);
        EXPECT_EQ(Text(w->txtDirectDelta), c.deltaText);
        EXPECT_EQ(g.FutanHaba, c.futanHaba);
        EXPECT_EQ(g.JointLF, 0);
    }
    EXPECT_EQ(StoredBeam().Use4, 1) << "set when it was a girder";
    EXPECT_TRUE(w->chkUse4->isChecked());

    // While the page is filled only a small beam's joint switch follows.
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.JointLF = 1, g.Lw = 5000, g.DirectDelta = 200, g.FutanHaba = 1; });
    w->Filling = true;
    Choose(w->cboGirType, 1);
    w->Filling = false;
    EXPECT_EQ(w->Editor.Girder().GirType, 1);
    EXPECT_EQ(w->Editor.Girder().JointLF, 0);
    EXPECT_EQ(w->Editor.Girder().Lw, 5000);
    EXPECT_EQ(w->Editor.Girder().DirectDelta, 200);
    EXPECT_EQ(w->Editor.Girder().FutanHaba, 1);
    EXPECT_EQ(StoredBeam().GirType, 0) << "nothing stored while filling";
}

TEST_F(BeamPage, GuidePictureFollowsPinKindAndJoint)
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
        w->Editor.Girder().JointLF = c.joint;
        Choose(w->cboGirType, c.kind);
        if (c.kind == 0) Choose(w->cboKata, c.kata);
        EXPECT_EQ(w->GuidePicture, c.picture);
    }
    for (const char* name : {"pic継手あり", "pic継手なし2"})
        EXPECT_FALSE(BeamGuide::Draw(name, QSize(400, 180)).toImage().isNull());
}

TEST_F(BeamPage, SeriesEmptiesTheSizeOfItsMember)
{
    EditBeam([](GirderRecord& g) {
        g.Series = 1, g.Size = "400*200*8*13";
        g.SeriesLF = 1, g.SizeLF = "396*199*7*11";
        g.SeriesRG = 1, g.SizeRG = "350*175*7*11";
        g.MemberLF = 1;
    });
    Show();
    ASSERT_EQ(w->Editor.Girder().Size, "400*200*8*13") << "the filling keeps the stored size";
    ASSERT_EQ(w->Editor.Girder().SizeLF, "396*199*7*11");
    struct Case {
        QComboBox* series;
        QPushButton* button;
        QComboBox* sizes;
        int index;
        std::string GirderRecord::*size;
        const char* left;
    } cases[] = {
        {w->cboSeries, w->cmdBH, w->cboSize, 1, &GirderRecord::Size, ""},
        {w->cboSeries, w->cmdBH, w->cboSize, 2, &GirderRecord::Size, ""},
        {w->cboSeriesLF, w->cmdBHLF, w->cboSizeLF, 2, &GirderRecord::SizeLF, ""},
        {w->cboSeriesRG, w->cmdBHRG, w->cboSizeRG, 2, &GirderRecord::SizeRG, "350*175*7*11"},
        {w->cboSeriesRG, w->cmdBHRG, w->cboSizeRG, 0, &GirderRecord::SizeRG, "350*175*7*11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.series->objectName()) + " " + std::to_string(c.index));
        Choose(c.series, c.index);
        EXPECT_EQ(StoredBeam().*c.size, c.left);
        EXPECT_EQ(c.button->isEnabled(), c.index == 2);
        EXPECT_EQ(c.sizes->count() == 0, c.index == 2);
        EXPECT_EQ(c.sizes->currentIndex(), -1);
    }
    EXPECT_EQ(StoredBeam().SeriesRG, 1);
    EXPECT_EQ(w->cboSize->findText(QStringLiteral("400*200*8*13")) >= 0, false) << "built-up: no list";
}

TEST_F(BeamPage, CentreSizeSetsTheHeightOfEveryOpening)
{
    const int32_t second = AddOpening(3000);
    const int32_t third = AddOpening(4500);
    Load(w->Editor.Sleeve().SlvID);
    w->RefreshGirList("");
    Show();
    const int32_t first = w->Editor.Sleeve().SlvID;
    const int32_t top = grid().TopRow();
    w->mobjEditBox_cboSize_Validate("500*200*10*16");
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).Henshin, 250) << id;
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->Editor.Sleeve().Henshin, 250);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, first);
    EXPECT_EQ(grid().TopRow(), top);
    ASSERT_GT(w->FindSleeveRow(third), 0);
    for (int32_t id : {first, second, third})
        EXPECT_EQ(grid().TextMatrix(w->FindSleeveRow(id), 9), "250") << "the beam's rows rewritten";

    // The start-end member's size leaves the openings alone.
    EditBeam([](GirderRecord& g) { g.SeriesLF = 3, g.MemberLF = 1; });
    for (int32_t id : {first, second, third}) {
        SleeveRecord s = StoredOpening(id);
        s.Henshin = 180;
        store().SetSleeve(s, nullptr, false);
    }
    Load(first);
    w->mobjEditBox_cboSizeLF_Validate("600*200*10*16");
    EXPECT_EQ(StoredBeam().SizeLF, "600*200*10*16");
    EXPECT_EQ(w->Editor.Girder().SecLF.D, 600);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).Henshin, 180) << id;
}

TEST_F(BeamPage, BuiltUpDialogOkAndCancel)
{
    Show();
    Activate();
    std::string asked;
    int32_t askedKouzou = 0;
    int32_t answer = 2;
    w->BuildHDialog = [&](std::string& size, int32_t kouzou) {
        asked = size;
        askedKouzou = kouzou;
        if (answer == 1) size = "500*250*9*16";
        return answer;
    };
    ASSERT_TRUE(w->cmdBH->isEnabled());
    w->cmdBH->click();
    EXPECT_EQ(asked, "400*200*8*13");
    EXPECT_EQ(askedKouzou, w->Editor.Girder().Kouzou);
    EXPECT_FALSE(store().GetModified()) << "cancelled: nothing changes";
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(QApplication::focusWidget(), w->cboZai);

    answer = 1;
    ASSERT_TRUE(UiEvents::MoveFocus(w->cmdBH));
    w->cmdBH->click();
    EXPECT_EQ(StoredBeam().Size, "500*250*9*16");
    EXPECT_EQ(S(w->cboSize->currentText()), "500*250*9*16");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Henshin, 250);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(QApplication::focusWidget(), w->cboZai);
}

TEST_F(BeamPage, BuiltUpButtonOpensTheSizeDialog)
{
    Show();
    Activate();
    WhenShown("dlgビルドH", [](FormBase& f) {
        auto& d = static_cast<dlgビルドH&>(f);
        EXPECT_EQ(d.txtWH->text().toStdString(), "400");
        d.txtWH->setText(QStringLiteral("500"));
        d.txtFH->setText(QStringLiteral("250"));
        d.txtWT->setText(QStringLiteral("9"));
        d.txtFT->setText(QStringLiteral("16"));
        d.cmdOK->click();
    });
    w->cmdBH->click();
    EXPECT_EQ(StoredBeam().Size, "500*250*9*16");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Henshin, 250);

    store().SetModified(false);
    WhenShown("dlgビルドH", [](FormBase& f) { static_cast<dlgビルドH&>(f).cmdCancel->click(); });
    w->cmdBH->click();
    EXPECT_EQ(StoredBeam().Size, "500*250*9*16");
    EXPECT_FALSE(store().GetModified());
}

TEST_F(BeamPage, GradesAndStructure)
{
    EditBeam([](GirderRecord& g) { g.Kouzou = 1, g.Zai = "400"; });
    Show();
    ASSERT_EQ(w->cboZai->count(), 3);
    const std::tuple<int, const char*, const char*> grades[] = {
        {1, "490", "F値=325N/ｍ㎡"}, {2, "520", "F値=355N/ｍ㎡"}, {0, "400", "F値=235N/ｍ㎡"}};
    for (const auto& [index, grade, label] : grades) {
        Choose(w->cboZai, index);
        EXPECT_EQ(StoredBeam().Zai, grade);
        EXPECT_EQ(S(w->lblZaiF->text()), label);
    }
    Choose(w->cboZai, 2);
    Choose(w->cboKouzou, 1);  // SRC: no 520
    for (QComboBox* c : {w->cboZai, w->cboZaiLF, w->cboZaiRG}) EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(StoredBeam().Kouzou, 2);
    EXPECT_EQ(StoredBeam().Zai, "400");
    EXPECT_EQ(S(w->cboZai->currentText()), "400N/m㎡");
    EXPECT_EQ(S(w->lblZaiF->text()), "F値=235N/ｍ㎡");
    EXPECT_TRUE(w->txtRCHarisei->isEnabled());
    EXPECT_EQ(Back(w->txtRCHarisei), PanelColor::kWindow);
    EXPECT_EQ(Back(w->Panel().txt幅厚比), PanelColor::kButtonFace);

    // The same structure again: the lists and grades stay, the check
    // panel's ratio boxes are emptied.
    Choose(w->cboKouzou, 0);
    Choose(w->cboZai, 1);
    for (QLineEdit* box : {w->Panel().txtdDrc, w->Panel().txt幅厚比, w->Zone().txt幅厚比1, w->Zone().txt幅厚比2}) box->setText(QStringLiteral("x"));
    Choose(w->cboKouzou, 0);
    EXPECT_EQ(w->cboZai->count(), 3);
    EXPECT_EQ(w->cboZai->currentIndex(), 1);
    EXPECT_EQ(StoredBeam().Zai, "490");
    for (QLineEdit* box : {w->Panel().txtdDrc, w->Panel().txt幅厚比, w->Zone().txt幅厚比1, w->Zone().txt幅厚比2})
        EXPECT_EQ(Text(box), "") << S(box->objectName());
    EXPECT_FALSE(w->txtRCHarisei->isEnabled());
    EXPECT_EQ(Back(w->Panel().txtdDrc), PanelColor::kButtonFace);
}

TEST_F(BeamPage, SpanSetsTheLoadWidths)
{
    struct Case {
        uint8_t kind;
        const char* span;
        double lw, futanHaba;
    } cases[] = {{0, "7200", 7200, 3600}, {1, "7200", 5000, 3000}, {2, "7200", 7200, 7200}, {0, "7201", 7201, 3601}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.span);
        EditBeam([&](GirderRecord& g) { g.GirType = c.kind, g.Lw = 5000, g.Span = 6000; });
        w->txtSpan->setText(QString::fromUtf8(c.span));
        w->mobjEditBox_txtSpan_Validate(c.span);
        const GirderRecord g = StoredBeam();
        EXPECT_EQ(NumText::FromDouble(g.Span), c.span);
        EXPECT_EQ(g.Lw, c.lw);
        EXPECT_EQ(g.FutanHaba, c.futanHaba);
        EXPECT_EQ(Text(w->txtSpanLabel), c.span);
        EXPECT_EQ(Text(w->txtFutanHaba), NumText::FromDouble(c.futanHaba));
    }
    // The stored span again: no edit, no check.
    calls.clear();
    store().SetModified(false);
    w->mobjEditBox_txtSpan_Validate("7201");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(store().GetModified());

    // The hidden load width: 0 gives the kind's default, empty stores 0.
    w->mobjEditBox_txtFutanHaba_Validate("0");
    EXPECT_EQ(StoredBeam().FutanHaba, 3601);
    EXPECT_EQ(Text(w->txtFutanHaba), "3601");
    w->mobjEditBox_txtFutanHaba_Validate("");
    EXPECT_EQ(StoredBeam().FutanHaba, 0);
}

TEST_F(BeamPage, ValueBoxesStoreOnAChangeOrAlways)
{
    Show();
    using Handler = void (frmMain::*)(const std::string&);
    const struct {
        const char* name;
        Handler handler;
        double GirderRecord::*field;
        bool always;  // stored and checked also when unchanged
    } cases[] = {
        {"txtYukaKajyu", &frmMain::mobjEditBox_txtYukaKajyu_Validate, &GirderRecord::YukaKajyu, false},
        {"txtLw", &frmMain::mobjEditBox_txtLw_Validate, &GirderRecord::Lw, false},
        {"txtDirectLambda", &frmMain::mobjEditBox_txtDirectLambda_Validate, &GirderRecord::DirectLambda, false},
        {"txtDirectDelta", &frmMain::mobjEditBox_txtDirectDelta_Validate, &GirderRecord::DirectDelta, false},
        {"txtToubun", &frmMain::mobjEditBox_txtToubun_Validate, &GirderRecord::Toubun, false},
        {"txtRCHarisei", &frmMain::mobjEditBox_txtRCHarisei_Validate, &GirderRecord::RCHarisei, true},
        {"txtJointDisLF", &frmMain::mobjEditBox_txtJointDisLF_Validate, &GirderRecord::JointDisLF, true},
        {"txtJointDisRG", &frmMain::mobjEditBox_txtJointDisRG_Validate, &GirderRecord::JointDisRG, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (w.get()->*c.handler)("123.5");
        EXPECT_EQ(StoredBeam().*c.field, 123.5);
        EXPECT_TRUE(store().GetModified());
        store().SetModified(false);
        calls.clear();
        (w.get()->*c.handler)("123.5");
        EXPECT_EQ(store().GetModified(), c.always);
        EXPECT_EQ(!calls.empty(), c.always);
    }
}

TEST_F(BeamPage, TypedUniformLoadShowsItsValue)
{
    EditBeam([](GirderRecord& g) { g.Toubun = 12.3456, g.ToubunOn = 0; });
    Show();
    w->txtToubun->setText(QStringLiteral("9"));
    Tick(w->chk等分布荷重, true);
    EXPECT_EQ(Text(w->txtToubun), "12.346");
    EXPECT_EQ(StoredBeam().ToubunOn, 1);
    EXPECT_TRUE(Shown(w->txtToubun));
    EXPECT_FALSE(Shown(w->txtToubunDummy));
    Tick(w->chk等分布荷重, false);
    EXPECT_EQ(Text(w->txtToubun), "12.346");
    EXPECT_EQ(StoredBeam().ToubunOn, 0);
    EXPECT_FALSE(Shown(w->txtToubun));
    EXPECT_TRUE(Shown(w->txtToubunDummy));
}

TEST_F(BeamPage, StartEndJointReachesEveryOpening)
{
    const int32_t second = AddOpening(3000);
    const int32_t third = AddOpening(4500);
    EditBeam([](GirderRecord& g) { g.JointLF = 0, g.JointUse = 0; });
    Show();
    const int32_t first = w->Editor.Sleeve().SlvID;
    Tick(w->chk端部, true);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).JointC, 1) << id;
    EXPECT_TRUE(w->Opening().chkJoint->isChecked());
    EXPECT_TRUE(w->Opening().chkJoint->isEnabled());
    EXPECT_EQ(StoredBeam().JointLF, 1);
    EXPECT_EQ(StoredBeam().JointUse, 1);
    EXPECT_TRUE(w->chkWKZJoint->isChecked());
    for (QWidget* shown : std::initializer_list<QWidget*>{w->lbl継手距離, w->txtJointDisLF, w->fra端部, w->chkWKZJoint,
                                                          w->lblMinMax[5], w->txtLtLabel})
        EXPECT_TRUE(Shown(shown)) << S(shown->objectName());
    // The range box: 420 twips high with the joint, 270 without, and
    // never too low for two lines (one line) of its font.
    const auto holdsLines = [this](int lines) {
        const QPlainTextEdit& box = *w->Panel().txtLhMin;
        const int margin = static_cast<int>(std::ceil(box.document()->documentMargin()));
        return box.height() - 2 * box.frameWidth() - 2 * margin >= lines * box.fontMetrics().lineSpacing();
    };
    EXPECT_GE(w->Panel().txtLhMin->height(), Twips::ToPixelsY(420, w.get()));
    EXPECT_TRUE(holdsLines(2));
    EXPECT_EQ(w->GuidePicture, "pic継手あり");
    Tick(w->chk端部, false);
    EXPECT_GE(w->Panel().txtLhMin->height(), Twips::ToPixelsY(270, w.get()));
    EXPECT_TRUE(holdsLines(1));
    EXPECT_FALSE(Shown(w->txtLtLabel));
    EXPECT_FALSE(w->Opening().chkJoint->isEnabled());
    EXPECT_EQ(StoredOpening(second).JointC, 0);

    // In the zone study the openings are left alone.
    w->CalcMode = 2;
    Tick(w->chk端部, true);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).JointC, 0) << id;
    EXPECT_EQ(StoredBeam().JointLF, 1);
}

TEST_F(BeamPage, FarEndJointDistanceRelabelsAndStaysHidden)
{
    EditBeam([](GirderRecord& g) { g.JointLF = 0, g.JointRG = 1, g.JointDisRG = 800; });
    Show();
    Tick(w->chk端部, true);
    EXPECT_EQ(S(w->lbl継手距離->text()), "左端部継手距離");
    EXPECT_FALSE(Shown(w->txtJointDisRG));
    EXPECT_FALSE(Shown(w->chk右端部継手距離));
    EXPECT_FALSE(Shown(w->fra右端部));
    EXPECT_EQ(StoredBeam().JointRG, 1);
    EXPECT_EQ(StoredBeam().JointDisRG, 800) << "kept and saved";
}

TEST_F(BeamPage, TypedForcesEachOpeningTakesItsOwnSet)
{
    const int32_t second = AddOpening(3000);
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
    nested = [&] {
        if (seen.empty()) seen = {StoredOpening(first), StoredOpening(second)};
    };
    Tick(w->chkSekkei, false);
    nested = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].MDL, 10);
    EXPECT_EQ(seen[0].QDU, 11);
    EXPECT_EQ(seen[1].MDL, 20) << "its own typed set, not the current opening's";
    EXPECT_EQ(seen[1].QDU, 21);
    EXPECT_EQ(StoredBeam().Sekkei, 0);
    EXPECT_TRUE(store().GetModified());

    for (QWidget* off : std::initializer_list<QWidget*>{w->chk等分布荷重, w->chktxtYukaKajyu, w->chkDirectLambda,
                                                        w->chkDirectDelta, w->chkUse4, w->txtYukaKajyu, w->txtLw,
                                                        w->txtDirectLambda, w->txtDirectDelta, w->txtToubun,
                                                        w->cmd再引当[0], w->cmd再引当[1]})
        EXPECT_FALSE(off->isEnabled()) << S(off->objectName());
    for (QLineEdit* box : {w->Opening().txtMDL, w->Opening().txtQDL, w->Opening().txtMDS, w->Opening().txtQDS, w->Opening().txtMDS2, w->Opening().txtQDS2, w->Opening().txtMDU, w->Opening().txtQDU,
                           w->Opening().txtMDU2, w->Opening().txtQDU2}) {
        EXPECT_FALSE(box->isReadOnly()) << S(box->objectName());
        EXPECT_EQ(Back(box), PanelColor::kWindow) << S(box->objectName());
    }
    EXPECT_FALSE(w->Opening().chkSekkei2->isChecked());
    EXPECT_FALSE(Shown(w->Panel().lbl仮型式));
    EXPECT_FALSE(Shown(w->Panel().txt仮型式));
    EXPECT_EQ(Fore(w->txtToubunDummy), PanelColor::kGrayText);

    // Back on: the typed sets are not touched, the boxes read-only again.
    Tick(w->chkSekkei, true);
    EXPECT_TRUE(w->Opening().chkSekkei2->isChecked());
    EXPECT_TRUE(w->Opening().txtMDL->isReadOnly());
    EXPECT_EQ(Fore(w->txtToubunDummy), 0);
    EXPECT_EQ(StoredOpening(second).MDLManual, 20);
}

TEST_F(BeamPage, LoadAreaStates)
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
            g.YukaKajyuOn = 1, g.DirectLambdaOn = 1, g.DirectDeltaOn = 0;
        });
        Show();
        for (QCheckBox* check : {w->chktxtYukaKajyu, w->chkDirectLambda, w->chkDirectDelta, w->chkUse4})
            EXPECT_EQ(check->isEnabled(), c.criteria) << S(check->objectName());
        EXPECT_EQ(w->chk等分布荷重->isEnabled(), c.sekkei == 1);
        EXPECT_EQ(w->txtYukaKajyu->isEnabled(), c.sekkei == 1);
        EXPECT_FALSE(w->txtDirectDelta->isEnabled()) << "its criterion is off";
        for (QLineEdit* box : {w->txtYukaKajyu, w->txtLw, w->txtDirectLambda, w->txtDirectDelta})
            EXPECT_EQ(Shown(box), c.valueBoxes) << S(box->objectName());
        for (QLineEdit* box : {w->txtYukaKajyuDummy, w->txtLwDummy, w->txtDirectLambdaDummy, w->txtDirectDeltaDummy})
            EXPECT_EQ(Shown(box), c.standIns) << S(box->objectName());
        EXPECT_EQ(Shown(w->txtToubun), c.typedBox);
        EXPECT_EQ(Shown(w->txtToubunDummy), !c.typedBox);
        EXPECT_EQ(w->txtToubun->isEnabled(), c.sekkei == 1);
        EXPECT_EQ(Shown(w->chkUse4Dummy), c.use4StandIn);
        if (c.sekkei == 0) {
            EXPECT_FALSE(w->cmd再引当[0]->isEnabled());
        }
    }

    // A small beam with computed criteria: no end frame, no fourth criterion.
    EditBeam([](GirderRecord& g) { g.GirType = 1, g.Sekkei = 1, g.ToubunOn = 0; });
    Show();
    EXPECT_FALSE(Shown(w->fra梁端部));
    EXPECT_FALSE(w->chkUse4->isEnabled());
    EXPECT_TRUE(Shown(w->chkUse4Dummy));
    EditBeam([](GirderRecord& g) { g.GirType = 0; });
    Show();
    EXPECT_TRUE(Shown(w->fra梁端部));
    EXPECT_TRUE(w->chkUse4->isEnabled());
    EXPECT_FALSE(Shown(w->chkUse4Dummy));
}

TEST_F(BeamPage, StudyModeLayout)
{
    Show();
    w->ShowStrengthModeInputs();
    ASSERT_GE(w->cboPMinWelkor->count(), 3);
    w->cboPMinWelkor->setCurrentIndex(2);
    const std::string chosen = S(w->cboPMinWelkor->currentText());
    w->ShowZoneModeInputs();
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->lblMinMax[3], w->txtHenshinLabel, w->lblMinMax[4],
                                                           w->txtHolePosLabel, w->cmd再引当[0]})
        EXPECT_FALSE(Shown(hidden)) << S(hidden->objectName());
    for (QWidget* shown : std::initializer_list<QWidget*>{w->fra適用孔径, w->fra下図, w->Zone().txt幅厚比1, w->lblMinMax[2],
                                                          w->txtSpanLabel})
        EXPECT_TRUE(Shown(shown)) << S(shown->objectName());

    w->cboPMinWelkor->clear();
    w->cboPMinWelkor->addItem(QString::fromStdString(chosen));
    w->ShowStrengthModeInputs();
    List1<RingRecord> rings;
    EXPECT_EQ(w->cboPMinWelkor->count(), store().GetUsableRings(rings));
    EXPECT_EQ(S(w->cboPMinWelkor->currentText()), chosen);
    for (QWidget* shown : std::initializer_list<QWidget*>{w->lblMinMax[3], w->txtHenshinLabel, w->lblMinMax[4],
                                                          w->txtHolePosLabel, w->cmd再引当[0]})
        EXPECT_TRUE(Shown(shown)) << S(shown->objectName());
    EXPECT_FALSE(Shown(w->fra適用孔径));
    EXPECT_FALSE(Shown(w->Zone().txt幅厚比1));

    // A ring no longer usable gives way to the first.
    w->cboPMinWelkor->addItem(QStringLiteral("999X"));
    w->cboPMinWelkor->setCurrentIndex(w->cboPMinWelkor->count() - 1);
    w->ShowStrengthModeInputs();
    EXPECT_EQ(w->cboPMinWelkor->currentIndex(), 0);
}

TEST_F(BeamPage, EnterFollowsTheShownInputs)
{
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.YukaKajyuOn = 1, g.ToubunOn = 0, g.Sekkei = 1; });
    Show();
    Activate();
    ASSERT_TRUE(UiEvents::MoveFocus(w->txtYukaKajyu));
    Enter();
    EXPECT_EQ(QApplication::focusWidget(), w->txtLw);
    ASSERT_TRUE(UiEvents::MoveFocus(w->chk等分布荷重));
    Enter();
    EXPECT_EQ(QApplication::focusWidget(), w->chk端部) << "the typed load box is not shown";

    EditBeam([](GirderRecord& g) { g.GirType = 1; });
    Show();
    ASSERT_TRUE(UiEvents::MoveFocus(w->chk等分布荷重));
    Enter();
    EXPECT_EQ(QApplication::focusWidget(), w->cmdNext) << "a small beam has no end frame";
}

TEST_F(BeamPage, TypedSpanKeepsOneDecimal)
{
    Show();
    Activate();
    ASSERT_TRUE(UiEvents::MoveFocus(w->txtSpan));
    w->txtSpan->clear();
    QTest::keyClicks(w->txtSpan, QStringLiteral("-7200.55"));
    EXPECT_EQ(Text(w->txtSpan), "7200.5");
    ASSERT_TRUE(UiEvents::MoveFocus(w->txtName));
    EXPECT_EQ(StoredBeam().Span, 7200.5);
    EXPECT_EQ(Text(w->txtSpanLabel), "7200.5");
}

// The page and its guide for four beams. Each guide is drawn, the guide of
// a small beam is another than a girder's, and every beam shows its own page.
TEST_F(BeamPage, Screenshots)
{
    Samples samples;
    std::vector<QImage> pages, guides;
    const auto shot = [&](const char* name) {
        const QImage page = w->ActiveTabsInput->grab().toImage();
        const QImage guide = w->picガイド図->grab().toImage();
        QImage both(std::max(page.width(), guide.width()), page.height() + guide.height(), QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, page);
        p.drawImage(0, page.height(), guide);
        p.end();
        EXPECT_TRUE(samples.Save(both, QString::fromUtf8(name)));
        EXPECT_GT(PictureInk::Dark(guide), 200) << name;
        if (!pages.empty()) {
            EXPECT_GT(PictureInk::Changed(pages.back(), page, page.rect()), 0) << name;
        }
        pages.push_back(page);
        guides.push_back(guide);
    };
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.JointLF = 1, g.MemberLF = 1, g.SeriesLF = 3, g.YukaKajyuOn = 1; });
    Show();
    shot("beam_page_girder.png");
    EditBeam([](GirderRecord& g) { g.GirType = 1, g.JointLF = 0; });
    Show();
    shot("beam_page_small.png");
    EditBeam([](GirderRecord& g) { g.GirType = 0, g.Kouzou = 2, g.RCHarisei = 800, g.Kata = 2; });
    Show();
    shot("beam_page_src.png");
    EditBeam([](GirderRecord& g) { g.Kouzou = 1, g.Sekkei = 0, g.Kata = 0; });
    Show();
    shot("beam_page_typed.png");
    ASSERT_EQ(guides.size(), 4u);
    EXPECT_GT(PictureInk::Changed(guides[0], guides[1], guides[0].rect()), 0) << "girder and small beam";
}

} // namespace
