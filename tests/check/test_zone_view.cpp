// The installation-zone view on page 1: the applicable diameters with their
// output boxes and the beam's exclusion list, the ring types with their
// zones and judgement, the neighbour ring, the pop-up, the web ranks and
// the design load; on scripted zone tables, and once with the real engine.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QScrollArea>

#include "app/check/ZonePanel.h"
#include "CheckFixture.h"
#include "calc/HoleEngine.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/KeptFolder.h"

namespace {

class ZoneView : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        EditorAccess::Engine(w->Editor).EvaluateGirderHoles = [this](const clsWELKORData&, const GirderRecord&, List1<double>& dias,
                                                  ZoneTable& table, uint8_t&, uint8_t& rankOut, uint8_t& rankIn,
                                                  double& load, int16_t& loadCode) {
            ++zoneCalls;
            table = zone;
            dias = zoneDias;
            rankOut = webRankOut;
            rankIn = webRankIn;
            if (zone.Count() > 0) load = w1, loadCode = wCode1;
            return zoneDias.Count();
        };
        w->CalcMode = 2;
        w->ShowStudyInputs(2);
        ActiveTabsPage1();
    }

    void ActiveTabsPage1() { w->ActiveTabsInput->SetSelectedTab(1); }

    // A row of the scripted zone table; the diameter joins the list.
    void Row(double dia, const std::string& mark, uint8_t code, const std::string& lh = "LhOut",
             const std::string& lhJoint = "LhIn", const std::string& e = "ERange")
    {
        const int32_t r = zone.AddRow();
        zone.HoleDia[r] = dia;
        zone.Mark[r] = mark;
        zone.NGCode[r] = code;
        zone.RangeOut[r] = lh;
        zone.RangeIn[r] = lhJoint;
        zone.ERangeOut[r] = e;
        bool listed = false;
        for (double d : zoneDias) listed = listed || d == dia;
        if (!listed) zoneDias.Add(dia);
    }
    // 100, 125 and 150, each with a J and a C type, all installable.
    void ThreeDiameters()
    {
        for (const char* d : {"100", "125", "150"}) {
            Row(std::stod(d), std::string(d) + "J", 0);
            Row(std::stod(d), std::string(d) + "C", 0);
        }
    }

    void Exclude(const std::string& list)
    {
        EditBeam([&](GirderRecord& g) { g.HoleExclude = list; });
    }

    VSFlexGrid& holes() { return *w->Zone().grdHole; }
    std::vector<std::string> Diameters()
    {
        std::vector<std::string> out;
        for (int32_t r = 1; r < holes().Rows(); ++r) out.push_back(holes().TextMatrix(r, 1));
        return out;
    }
    // The check state of each row: 1 ticked, 2 clear.
    std::vector<int32_t> Ticks()
    {
        std::vector<int32_t> out;
        for (int32_t r = 1; r < holes().Rows(); ++r)
            out.push_back(zQJComProc::SafeCLng(holes().Cell(VSFlexGrid::flexcpChecked, r, 0)));
        return out;
    }
    static std::vector<std::string> Items(const QComboBox* c)
    {
        std::vector<std::string> out;
        for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
        return out;
    }
    // A click on a cell of the diameter list, through the window system.
    void ClickHole(int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = {})
    {
        VSFlexGrid& g = holes();
        for (QWidget* p = g.parentWidget(); p; p = p->parentWidget())
            if (auto* scroller = qobject_cast<QScrollArea*>(p)) scroller->ensureWidgetVisible(&g);
        AppFixture::ClickCell(g, row, col, button, modifiers);
    }
    std::string Judgement() const { return w->Zone().txtウェルコル判定->text().toStdString(); }
    std::string LhMin() const { return w->Panel().txtLhMin->toPlainText().toStdString(); }

    List1<double> zoneDias;
    uint8_t webRankOut = 0, webRankIn = 0;
    double w1 = 0;
    int16_t wCode1 = 0;
};

TEST_F(ZoneView, Captions)
{
    EXPECT_EQ(w->Zone().fra適用孔径->title().toStdString(), "適用孔径　　検討書に出力する孔径をチェック");
    EXPECT_EQ(holes().TextMatrix(0, 0), "出力");
    EXPECT_EQ(holes().TextMatrix(0, 1), "適用孔径(φ)");
    EXPECT_EQ(holes().ColWidth(0), 555);
    EXPECT_EQ(holes().ColWidth(1), 1200);
    EXPECT_EQ(w->Zone().cmdSelect[0]->text().toStdString(), "すべて選択 ");
    EXPECT_EQ(w->Zone().cmdSelect[1]->text().toStdString(), "すべて解除 ");
    EXPECT_EQ(w->Zone().Frame1->title().toStdString(), "判定");
    EXPECT_EQ(w->Zone().Label2->text().toStdString(), "左の図に表示する型式");
    EXPECT_EQ(w->Zone().lbl判定[0]->text().toStdString(), "幅厚比");
    EXPECT_EQ(w->Zone().lbl判定[1]->text().toStdString(), ":端部");
    // The shared range boxes stand in the zone panel in this study.
    EXPECT_TRUE(w->Zone().fra下図->isAncestorOf(w->Panel().txteMax));
    EXPECT_TRUE(w->Zone().fra下図->isAncestorOf(w->Panel().txtLhMin));
    w->ShowStudyInputs(1);
    EXPECT_TRUE(w->Panel().fra判定->isAncestorOf(w->Panel().txteMax));
    EXPECT_TRUE(w->Panel().fra判定->isAncestorOf(w->Panel().txtLhMin));
}

// The boxes show the exclusion list; ticking and the two buttons edit it.
TEST_F(ZoneView, TheOutputBoxesEditTheExclusionList)
{
    ThreeDiameters();
    Exclude("150,");
    w->Session.StudyZone();
    EXPECT_EQ(Diameters(), (std::vector<std::string>{"100", "125", "150"}));
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 1, 2}));
    EXPECT_FALSE(store().GetModified()) << "showing stores the beam unmarked";

    ClickHole(3, 0);
    EXPECT_EQ(StoredBeam().HoleExclude, "");
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(holes().Redraw(), 2);

    // The diameter column is not edited by a click.
    ClickHole(2, 1);
    EXPECT_EQ(StoredBeam().HoleExclude, "");
    EXPECT_EQ(holes().TextMatrix(2, 1), "125");

    w->Zone().cmdSelect[1]->click();
    w->Zone().cmdSelect[1]->click();
    EXPECT_EQ(StoredBeam().HoleExclude, "100,125,150,100,125,150,");
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{2, 2, 2}));
    ClickHole(2, 0);
    EXPECT_EQ(StoredBeam().HoleExclude, "100,150,100,150,");
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{2, 1, 2}));
    w->Zone().cmdSelect[0]->click();
    EXPECT_EQ(StoredBeam().HoleExclude, "");
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{1, 1, 1}));
}

// A refill keeps the selected rows and the chosen types still listed; a
// neighbour type no longer installable drops out for the first entry.
TEST_F(ZoneView, ARefillKeepsWhatIsStillThere)
{
    ThreeDiameters();
    w->Session.StudyZone();
    holes().SetIsSelected(1, true);
    holes().SetIsSelected(3, true);
    w->Zone().cboWelkor->setCurrentIndex(w->Zone().cboWelkor->findText("125C"));
    w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->findText("150J"));
    w->Session.StudyZone();
    EXPECT_TRUE(holes().IsSelected(1));
    EXPECT_FALSE(holes().IsSelected(2));
    EXPECT_TRUE(holes().IsSelected(3));
    EXPECT_EQ(w->Zone().cboWelkor->currentText().toStdString(), "125C");
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentText().toStdString(), "150J");

    // 150 is no longer applicable, and 125C no longer installable.
    zone = ZoneTable{};
    zoneDias = {};
    Row(100, "100J", 0);
    Row(125, "125J", 0);
    Row(125, "125C", 3);
    w->Session.StudyZone();
    EXPECT_EQ(Diameters(), (std::vector<std::string>{"100", "125"}));
    EXPECT_TRUE(holes().IsSelected(1));
    EXPECT_FALSE(holes().IsSelected(2));
    EXPECT_EQ(Items(w->Zone().cboWelkor), (std::vector<std::string>{"100J", "125J", "125C"}));
    EXPECT_EQ(w->Zone().cboWelkor->currentText().toStdString(), "125C");
    EXPECT_EQ(Items(w->Guide().cboPMinWelkor), (std::vector<std::string>{"100J", "125J"}));
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentText().toStdString(), "100J");
    EXPECT_EQ(w->Guide().txtPMin->text().toStdString(), modMain::GetMinHolePitch("125C", "100J", 1));
}

// The neighbouring ring shown after the zone view is the one the editor
// holds, which the pitch is measured to: kept while installable, else the
// first installable, else none. Each case starts from 150C shown and held.
TEST_F(ZoneView, TheNeighbourShownIsTheOneTheEditorHolds)
{
    const struct {
        const char* what;
        std::vector<std::pair<const char*, uint8_t>> rows;
        uint8_t sekkei;
        const char* shown;
    } cases[] = {
        {"still installable: kept", {{"150J", 0}, {"150C", 0}}, 1, "150C"},
        {"no longer installable: the first", {{"150J", 0}, {"150C", 3}}, 1, "150J"},
        {"typed forces: none installable", {{"150J", 0}, {"150C", 0}}, 0, ""},
        {"no type at all: none", {}, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zone = ZoneTable{};
        zoneDias = {};
        Row(150, "150J", 0);
        Row(150, "150C", 0);
        EditBeam([](GirderRecord& g) { g.Sekkei = 1; });
        w->Session.StudyZone();
        w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->findText("150C"));
        ASSERT_EQ(w->Editor.Check().NeighbourRing(), "150C");

        zone = ZoneTable{};
        zoneDias = {};
        for (const auto& [mark, code] : c.rows) Row(150, mark, code);
        EditBeam([&](GirderRecord& g) { g.Sekkei = c.sekkei; });
        w->Session.StudyZone();
        EXPECT_EQ(w->Guide().cboPMinWelkor->currentText().toStdString(), c.shown);
        EXPECT_EQ(w->Editor.Check().NeighbourRing(), c.shown);
    }
}

// The judgement of the type shown, its ranges, and the typed-forces case.
TEST_F(ZoneView, TheTypeShownIsJudgedByItsCode)
{
    const struct {
        uint8_t code;
        uint8_t sekkei;
        uint8_t jointLF;
        const char* judgement;
        int32_t back;
        const char* e;
        const char* lh;
    } cases[] = {
        {0, 1, 0, "OK", kPassBack, "ERange", "LhOut"},
        {14, 1, 0, "幅厚比NG", kFailBack, "ERange", "LhOut"},
        {3, 1, 0, "適用不可", kFailBack, "-", "-"},
        {0, 1, 1, "OK", kPassBack, "ERange", "LhIn\nLhOut"},
        {0, 0, 0, "適用不可", kFailBack, "-", "-"},  // typed forces: every entry 13
        {14, 0, 0, "適用不可", kFailBack, "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " Sekkei " + std::to_string(c.sekkei) + " JointLF " +
                     std::to_string(c.jointLF));
        zone = ZoneTable{};
        zoneDias = {};
        Row(150, "150J", c.code);
        Row(150, "150C", c.code);
        EditBeam([&](GirderRecord& g) {
            g.Sekkei = c.sekkei;
            g.JointLF = c.jointLF;
        });
        w->Session.StudyZone();
        EXPECT_EQ(w->Zone().cboWelkor->currentText().toStdString(), "150J");
        EXPECT_EQ(Judgement(), c.judgement);
        EXPECT_EQ(Back(w->Zone().txtウェルコル判定), c.back);
        EXPECT_EQ(Text(w->Panel().txteMax), c.e);
        EXPECT_EQ(LhMin(), c.lh);
        EXPECT_EQ(Tip(w->Panel().txtLhMin), "");
        if (c.sekkei == 0) {
            for (int32_t i = 1; i <= w->Editor.Check().Zone().Count(); ++i) EXPECT_EQ(w->Editor.Check().Zone().NGCode[i], 13);
            EXPECT_EQ(w->Guide().cboPMinWelkor->count(), 0);
        }
    }
}

// The design load and its criterion, the web ranks of an S beam judged by
// the first type's result; the beam stored unmarked with the load.
TEST_F(ZoneView, LoadAndWebRanks)
{
    const struct {
        uint8_t rankOut, rankIn, firstCode;
        const char *text1, *text2;
        int32_t back1, back2;
    } cases[] = {
        {0, 0, 0, "", "", kNeutralBack, kNeutralBack},
        {2, 0, 0, "FB", "", kPassBack, kNeutralBack},
        {2, 3, 14, "FB", "FC", kFailBack, kFailBack},
        {1, 4, 0, "FA", "FD", kPassBack, kPassBack},
    };
    w1 = 23.456;
    wCode1 = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rankOut) + "/" + std::to_string(c.rankIn) + " code " +
                     std::to_string(c.firstCode));
        zone = ZoneTable{};
        zoneDias = {};
        Row(150, "150J", c.firstCode);
        webRankOut = c.rankOut;
        webRankIn = c.rankIn;
        w->Session.StudyZone();
        EXPECT_EQ(Text(w->Zone().txt幅厚比1), c.text1);
        EXPECT_EQ(Text(w->Zone().txt幅厚比2), c.text2);
        EXPECT_EQ(Back(w->Zone().txt幅厚比1), c.back1);
        EXPECT_EQ(Back(w->Zone().txt幅厚比2), c.back2);
    }
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "23.5");
    EXPECT_EQ(ShownMarks(), 1);
    EXPECT_FALSE(w->Beam().lblUse3->isHidden());
    EXPECT_EQ(StoredBeam().W1, 23.456);
    EXPECT_EQ(StoredBeam().WCode1, 3);
    EXPECT_FALSE(store().GetModified());
}

// A beam's field sent in the zone study: the zone view follows the one
// answer with one study, and the views show what it found: the diameters
// and the type shown, the zones in the boxes the check panel shares, the
// guide's neighbours, the design load on the beam page.
TEST_F(ZoneView, ABeamEditIsStudiedOnceAndEveryViewFollows)
{
    ThreeDiameters();
    w1 = 12.34;
    wCode1 = 2;
    int answers = 0, studies = 0;
    EditSession::Follower counter;
    counter.answer = [&](const EditorView& view) { answers += view.idle ? 0 : 1; };
    counter.zoneStudied = [&](const ZoneStudyShown&) { ++studies; };
    w->Session.Follow(std::move(counter));
    zoneCalls = 0;

    w->Session.Run([&] { w->Beam().mobjEditBox_txtSpan_Validate("7000"); });

    EXPECT_EQ(StoredBeam().Span, 7000);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(studies, 1);
    EXPECT_EQ(zoneCalls, 1);
    EXPECT_EQ(Diameters(), (std::vector<std::string>{"100", "125", "150"}));
    EXPECT_EQ(w->Zone().cboWelkor->currentText().toStdString(), "100J");
    EXPECT_EQ(Judgement(), "OK");
    EXPECT_EQ(Text(w->Panel().txteMax), "ERange");
    EXPECT_EQ(LhMin(), "LhOut");
    EXPECT_EQ(Items(w->Guide().cboPMinWelkor), (std::vector<std::string>{"100J", "100C", "125J", "125C", "150J", "150C"}));
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentText().toStdString(), "100J");
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "12.3");
}

// A right-button release opens the pop-up, not with Shift; its tools edit
// the list for the selected rows.
TEST_F(ZoneView, ThePopUpAndItsTools)
{
    ThreeDiameters();
    Exclude("100,");
    w->Session.StudyZone();
    QMenu* popup = w->tbrMain->Menu("PopUp1");
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> captions;
    for (QAction* a : popup->actions()) captions.push_back(a->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"選択", "解除"}));

    ClickHole(2, 1, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(popup->isVisible());
    ClickHole(2, 1, Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();

    // 100 clear and 150 ticked, both selected: "選択" takes 100 back.
    holes().SetIsSelected(1, true);
    holes().SetIsSelected(3, true);
    w->ExecToolCommand("P1Select");
    EXPECT_EQ(StoredBeam().HoleExclude, "");
    ASSERT_TRUE(holes().IsSelected(1));
    ASSERT_TRUE(holes().IsSelected(3));
    w->ExecToolCommand("P1UnSelect");
    EXPECT_EQ(StoredBeam().HoleExclude, "100,150,");
    EXPECT_EQ(Ticks(), (std::vector<int32_t>{2, 1, 2}));
}

// A beam without an applicable diameter after one with results: nothing of
// the former beam stays in the boxes.
TEST_F(ZoneView, NoApplicableDiameterEmptiesTheBoxes)
{
    for (int32_t kouzou : {1, 2}) {
        SCOPED_TRACE(kouzou);
        zone = ZoneTable{};
        zoneDias = {};
        ThreeDiameters();
        webRankOut = 2;
        webRankIn = 3;
        EditBeam([&](GirderRecord& g) { g.Kouzou = 1; });
        w->Session.StudyZone();
        ASSERT_EQ(Judgement(), "OK");
        ASSERT_FALSE(Text(w->Guide().txtPMin).empty());
        ASSERT_EQ(Text(w->Zone().txt幅厚比1), "FB");

        zone = ZoneTable{};
        zoneDias = {};
        EditBeam([&](GirderRecord& g) { g.Kouzou = kouzou; });
        w->Session.StudyZone();
        EXPECT_EQ(holes().Rows(), 1);
        EXPECT_EQ(w->Zone().cboWelkor->count(), 0);
        EXPECT_EQ(w->Guide().cboPMinWelkor->count(), 0);
        EXPECT_EQ(Judgement(), "");
        EXPECT_EQ(Back(w->Zone().txtウェルコル判定), kNeutralBack);
        EXPECT_EQ(Text(w->Panel().txteMax), "");
        EXPECT_EQ(LhMin(), "");
        EXPECT_EQ(Text(w->Guide().txtPMin), "");
        if (kouzou == 2) {
            EXPECT_EQ(Text(w->Zone().txt幅厚比1), "");
            EXPECT_EQ(Text(w->Zone().txt幅厚比2), "");
        }
    }
}

// The reference beam with the real engine: diameters up to half of D 400,
// the ring marks by diameter, then type.
TEST_F(ZoneView, ReferenceBeamWithTheRealEngine)
{
    w->Editor.SetEngine(HoleEngine::Real());
    EditBeam([](GirderRecord& g) {
        g.Series = 1;
        g.Size = "400*200*8*13";
        g.Span = 6000;
        g.GirType = 0;
        g.Kouzou = 1;
    });
    w->Session.StudyZone();
    EXPECT_EQ(Diameters(), (std::vector<std::string>{"100", "125", "150", "175", "200"}));
    const std::vector<std::string> marks = Items(w->Zone().cboWelkor);
    ASSERT_FALSE(marks.empty());
    // Within a diameter the types ascend: J C S M (1 to 4) or A B (5, 6).
    const std::string letters = "JCSMAB";
    std::size_t at = 0;
    for (const char* d : {"100", "125", "150", "175", "200"}) {
        const std::size_t first = at;
        std::size_t lastType = 0;
        while (at < marks.size() && marks[at].rfind(d, 0) == 0) {
            const std::size_t type = letters.find(marks[at].substr(std::string(d).size()));
            EXPECT_NE(type, std::string::npos) << marks[at];
            if (at > first) {
                EXPECT_GT(type, lastType) << marks[at];
            }
            lastType = type;
            ++at;
        }
        EXPECT_GT(at, first) << "no type for " << d;
    }
    EXPECT_EQ(at, marks.size()) << "marks by diameter";
    EXPECT_EQ(w->Zone().cboWelkor->currentIndex(), 0);
    EXPECT_FALSE(Judgement().empty());
    EXPECT_FALSE(Text(w->Beam().txtToubunDummy).empty());
    EXPECT_TRUE(fake.messages.empty());

    const QString folder = KeptFolder();
    if (folder.isEmpty()) return;
    // Pictures of both pages for a look by eye, reached through the mode tool.
    QDir().mkpath(folder);
    w->resize(1100, 820);
    w->CalcMode = 1;
    w->tbrMain->Tools("cboMode").SetText("設置可否ゾーンによる検討");
    w->tbrMain_ToolComboChanged("cboMode");
    QApplication::processEvents();
    w->grab().save(folder + "/zone_view.png");
    for (QWidget* p = w->Zone().grdHole->parentWidget(); p; p = p->parentWidget())
        if (auto* scroller = qobject_cast<QScrollArea*>(p)) scroller->ensureWidgetVisible(w->Zone().grdHole);
    QApplication::processEvents();
    w->grab().save(folder + "/zone_list.png");
    w->tbrMain->Tools("cboMode").SetText("耐力図による検討");
    w->tbrMain_ToolComboChanged("cboMode");
    SelectRowByCode(w->FindSleeveRow(OpeningId()));
    QApplication::processEvents();
    w->grab().save(folder + "/opening_page.png");
}

} // namespace
