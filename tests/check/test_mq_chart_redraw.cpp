// The chart redrawn after an edit: one erasure and one frame per redraw,
// each label shown or hidden at most once, and every label standing right
// as soon as the redraw returns (what a grab or a print then sees).
#include <QEvent>
#include <algorithm>
#include <map>

#include "CheckFixture.h"
#include "check/MQChartBox.h"
#include "check/modMain_chart.h"
#include "mq_chart_fixture.h"
#include "tests/support/EditorAccess.h"

namespace {

// Counts the times each label of a box is shown or hidden.
class Transitions : public QObject {
public:
    explicit Transitions(MQChartBox& box)
    {
        for (const auto* labels : {&box.lblQ, &box.lblM})
            for (ChartLabel* l : *labels) Watch(l);
        for (const auto* labels : {&box.lblQMhf, &box.lblQMhfwith})
            for (ChartLabel* l : *labels) Watch(l);
    }
    int Of(const ChartLabel* l) const
    {
        const auto it = counts_.find(l);
        return it == counts_.end() ? 0 : it->second;
    }
    int Total() const
    {
        int n = 0;
        for (const auto& [label, count] : counts_) n += count;
        return n;
    }
    int Most() const
    {
        int n = 0;
        for (const auto& [label, count] : counts_) n = std::max(n, count);
        return n;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) ++counts_[o];
        return false;
    }

private:
    void Watch(ChartLabel* l) { l->installEventFilter(this); }
    std::map<const QObject*, int> counts_;
};

// Every label's widget as its flag says: the box shows what the drawing left.
void ExpectSettled(const MQChartBox& box)
{
    for (const auto* labels : {&box.lblQ, &box.lblM})
        for (const ChartLabel* l : *labels) EXPECT_EQ(!l->isHidden(), l->Visible()) << l->Caption();
    for (const auto* labels : {&box.lblQMhf, &box.lblQMhfwith})
        for (const ChartLabel* l : *labels) EXPECT_EQ(!l->isHidden(), l->Visible()) << l->Caption();
}

} // namespace

// The one-pass redraw leaves what the panel's calling order leaves: the
// frame and the points of case 3 for a 大梁, of case 1 otherwise, or an
// empty chart; drawn from one erasure.
TEST_F(MQChart, RedrawLeavesWhatTheCallingOrderLeaves)
{
    const struct {
        const char* name;
        uint8_t girType;
        int32_t kind;
        double qdl;  // a negative long-term shear is left out of case 3
        double quh;
        std::size_t black;  // the two axes, or none
    } cases[] = {
        {"大梁, ring kind 1", 0, 1, 50, 330, 2},   {"大梁, ring kind 5 (curve)", 0, 5, 50, 330, 2},
        {"大梁, QDL negative", 0, 1, -20, 330, 2}, {"小梁", 1, 1, 50, 330, 2},
        {"片持梁", 2, 1, 50, 330, 2},              {"no ring", 0, 0, 50, 330, 0},
        {"Quh and Muh 0", 0, 1, 50, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        girder.GirType = c.girType;
        sleeve.WelkorKind = c.kind;
        sleeve.QDL = c.qdl, sleeve.MDL = 40;
        sleeve.QDS = 100, sleeve.MDS = 80, sleeve.QDS2 = 110, sleeve.MDS2 = 90;
        sleeve.QDU = 200, sleeve.MDU = 150, sleeve.QDU2 = 220, sleeve.MDU2 = 160;
        screen.gblnCaseJudge = {true, false, true, true, false};
        Strengths(100, 80, 150, 120, 100, 200, c.quh == 0 ? 0 : 270, 200, c.quh, 1.5);

        QWidget otherWindow;
        otherWindow.setFont(window.font());
        auto& sequence = *new MQChartBox(&otherWindow);
        modMain::DrawMQChartFrame(sequence, girder, sleeve, result);
        for (int16_t k = 1; k <= 3; ++k) modMain::DrawMQChart(sequence, k, girder, sleeve, result);

        const int64_t erased = box.Erasures();
        modMain::RedrawMQChart(box, girder, sleeve, result);
        EXPECT_EQ(box.Erasures() - erased, 1);

        ASSERT_EQ(box.Strokes().size(), sequence.Strokes().size());
        for (std::size_t i = 0; i < box.Strokes().size(); ++i) {
            const Stroke &a = box.Strokes()[i], &b = sequence.Strokes()[i];
            EXPECT_TRUE(a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
                        a.color == b.color && a.width == b.width)
                << i;
        }
        EXPECT_EQ(StrokesOf(modMain::kChartBlack).size(), c.black);
        // A shown label stands where the sequence puts it, with its caption.
        auto same = [](const ChartLabel* a, const ChartLabel* b) {
            EXPECT_EQ(a->Visible(), b->Visible()) << b->Caption();
            if (!b->Visible()) return;
            EXPECT_EQ(a->Caption(), b->Caption());
            EXPECT_EQ(a->Left(), b->Left()) << b->Caption();
            EXPECT_EQ(a->Top(), b->Top()) << b->Caption();
        };
        for (std::size_t i = 0; i <= 6; ++i) {
            same(box.lblQ[i], sequence.lblQ[i]);
            same(box.lblM[i], sequence.lblM[i]);
        }
        for (std::size_t i = 0; i <= 8; ++i) {
            same(box.lblQMhf[i], sequence.lblQMhf[i]);
            same(box.lblQMhfwith[i], sequence.lblQMhfwith[i]);
        }
        ExpectSettled(box);
    }
}

// Drawing the same chart again shows and hides nothing; going from a 大梁
// to a 小梁 hides the six short-term and ultimate boundary labels and their
// subscripts once each, and leaves every other label alone.
TEST_F(MQChart, LabelsChangeOncePerRedraw)
{
    window.show();
    modMain::RedrawMQChart(box, girder, sleeve, result);
    ExpectSettled(box);
    for (std::size_t i = 0; i <= 8; ++i) ASSERT_FALSE(box.lblQMhf[i]->isHidden()) << i;

    Transitions seen(box);
    modMain::RedrawMQChart(box, girder, sleeve, result);
    EXPECT_EQ(seen.Total(), 0) << "the same chart again";
    ExpectSettled(box);

    girder.GirType = 1;
    modMain::RedrawMQChart(box, girder, sleeve, result);
    EXPECT_EQ(seen.Most(), 1);
    for (std::size_t i = 0; i <= 8; ++i) {
        const bool longTerm = i % 3 == 0;
        EXPECT_EQ(box.lblQMhf[i]->isHidden(), !longTerm) << i;
        EXPECT_EQ(box.lblQMhfwith[i]->isHidden(), !longTerm) << i;
        EXPECT_EQ(seen.Of(box.lblQMhf[i]), longTerm ? 0 : 1) << i;
    }
    EXPECT_EQ(seen.Total(), 12);
    for (std::size_t i = 0; i <= 6; ++i) EXPECT_FALSE(box.lblQ[i]->isHidden()) << i;
    ExpectSettled(box);

    // No ring: every label hidden, the ones still shown once each.
    sleeve.WelkorKind = 0;
    modMain::RedrawMQChart(box, girder, sleeve, result);
    EXPECT_EQ(seen.Most(), 1);
    EXPECT_EQ(seen.Total(), 12 + 14 + 6);
    ExpectSettled(box);
}

// Hidden and shown again inside one hold: the label never leaves the
// screen; outside a hold every call takes effect at once.
TEST_F(MQChart, HoldNotesShowingAndHidingUntilItEnds)
{
    window.show();
    ChartLabel* label = box.lblQ[5];
    Transitions seen(box);
    label->Visible(true);
    EXPECT_FALSE(label->isHidden()) << "shown at once";
    {
        const MQChartBox::Hold outer(box);
        label->Visible(false);
        EXPECT_FALSE(label->Visible());
        EXPECT_FALSE(label->isHidden()) << "still on the screen while held";
        {
            const MQChartBox::Hold inner(box);
            label->hide();
        }
        EXPECT_FALSE(label->isHidden()) << "an inner hold settles nothing";
        label->show();
    }
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(seen.Of(label), 1) << "only the first showing";
    {
        const MQChartBox::Hold hold(box);
        label->Visible(false);
    }
    EXPECT_TRUE(label->isHidden()) << "settled when the hold ends";
    EXPECT_EQ(seen.Of(label), 2);
}

// An Lh typed on the opening page: each check it runs erases and draws the
// panel's chart once, and every label stands right when the edit returns.
class ChartRedraw : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        script = Eval({{1, 0, "150J"}});
        Ring(1, "150J");
        EditorAccess::Floor(w->Editor).FloorID = StoredBeam().FloorID;
        w->RefreshGirList("");
        w->Session.Check(false, false, true);
    }
    void EnterLh(const std::string& text)
    {
        w->Opening().txtHolePos->setText(QString::fromStdString(text));
        w->Opening().mobjEditBox_txtHolePos_Validate(text);
    }
    MQChartBox& Chart() { return *w->Opening().pic耐力図; }
};

TEST_F(ChartRedraw, AnLhEditDrawsTheFrameOnce)
{
    ASSERT_FALSE(Chart().Strokes().empty());
    Transitions seen(Chart());
    const struct {
        const char* lh;
        double holePos;
        uint8_t girType;  // the beam kind the edit meets
        int changed;      // labels shown or hidden by the edit
    } edits[] = {{"1600", 1600, 0, 0}, {"1700", 1700, 1, 12}, {"1800", 1800, 1, 0}, {"1900", 1900, 0, 12}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.lh);
        if (e.girType != w->Editor.Girder().GirType) {
            GirderRecord g = StoredBeam();
            g.GirType = e.girType;
            store().SetGirder(g, false);
            EditorAccess::Girder(w->Editor).GirType = e.girType;
        }
        const int before = seen.Total();
        const int64_t erased = Chart().Erasures();
        const int checked = CallsFor(w->Editor.Sleeve().SlvID);
        EnterLh(e.lh);
        EXPECT_EQ(w->Editor.Sleeve().HolePos, e.holePos);
        // Each check of the opening redraws the chart: one erasure apiece.
        const int checks = CallsFor(w->Editor.Sleeve().SlvID) - checked;
        EXPECT_GE(checks, 1);
        EXPECT_EQ(Chart().Erasures() - erased, checks) << "one frame per redraw";
        std::size_t black = 0;
        for (const auto& s : Chart().Strokes()) black += s.color == modMain::kChartBlack ? 1 : 0;
        EXPECT_EQ(black, 2u) << "the two axes, once";
        EXPECT_EQ(seen.Total() - before, e.changed);
        EXPECT_LE(seen.Most(), 2);
        for (std::size_t i = 0; i <= 8; ++i) {
            const bool shown = e.girType == 0 || i % 3 == 0;
            EXPECT_EQ(!Chart().lblQMhf[i]->isHidden(), shown) << i;
            EXPECT_EQ(!Chart().lblQMhfwith[i]->isHidden(), shown) << i;
        }
        for (std::size_t i = 0; i <= 6; ++i) {
            EXPECT_FALSE(Chart().lblQ[i]->isHidden()) << i;
            EXPECT_FALSE(Chart().lblM[i]->isHidden()) << i;
        }
        ExpectSettled(Chart());
    }
}
