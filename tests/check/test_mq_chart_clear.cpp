// What the chart writes stands whole and apart: every caption inside the
// box and off the axes, and no design marker over a boundary label.
#include <QFontMetrics>
#include <QRect>

#include "mq_chart_fixture.h"
#include "platform/ui/Twips.h"

namespace {

// The ink of a label's caption, pixels in the box: its glyphs as the label
// draws them, top-aligned, to the left or right edge.
QRect Ink(const ChartLabel& l)
{
    const QFontMetrics fm(l.font());
    const QRect tight = fm.tightBoundingRect(l.text());
    const QRect g = l.geometry();
    const int start = (l.alignment() & Qt::AlignRight) ? g.right() + 1 - fm.horizontalAdvance(l.text()) : g.left();
    return tight.translated(start, g.top() + fm.ascent());
}

// Twips to a rectangle of pixels in the box.
QRect Area(const MQChartBox& box, double left, double top, double right, double bottom)
{
    const int x1 = Twips::ToPixelsX(left, &box), y1 = Twips::ToPixelsY(top, &box);
    return {QPoint(x1, y1), QPoint(Twips::ToPixelsX(right, &box), Twips::ToPixelsY(bottom, &box))};
}

std::string Text(const QRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " + std::to_string(r.right()) + "," +
           std::to_string(r.bottom());
}

} // namespace

class MQChartClear : public MQChart {
protected:
    struct Force {
        double q, m;
    };

    // Every shown caption against the box, the two axes (2 pixels wide) and
    // the markers of the design points (120 twips across at most, and the
    // pen of a cross); one line per fault.
    std::vector<std::string> Overlaps(const std::vector<Force>& points) const
    {
        std::vector<std::string> out;
        const double ox = modMain::ChartX(box, 0.0), oy = modMain::ChartY(0.0);
        const QRect mAxis = Area(box, ox, 0, ox, oy).adjusted(-1, 0, 1, 0);
        const QRect qAxis = Area(box, ox, oy, box.Width(), oy).adjusted(0, -1, 0, 1);
        std::vector<QRect> markers;
        for (const Force& p : points) {
            const double x = modMain::ChartX(box, p.q), y = modMain::ChartY(p.m);
            markers.push_back(Area(box, x - 60, y - 60, x + 60, y + 60).adjusted(-2, -2, 2, 2));
        }
        auto check = [&](const ChartLabel* l, bool boundary) {
            if (!l->Visible() || l->text().isEmpty()) return;
            const QRect ink = Ink(*l);
            const std::string name = "\"" + l->Caption() + "\" at " + Text(ink);
            if (!box.rect().contains(ink)) out.push_back(name + " leaves the box");
            if (ink.intersects(mAxis)) out.push_back(name + " crosses the M axis");
            if (ink.intersects(qAxis)) out.push_back(name + " crosses the Q axis");
            if (!boundary) return;
            for (const QRect& m : markers)
                if (l->geometry().intersects(m)) out.push_back(name + " lies under the marker at " + Text(m));
        };
        for (std::size_t i = 0; i <= 6; ++i) {
            check(box.lblQ[i], false);
            check(box.lblM[i], false);
        }
        for (std::size_t i = 0; i <= 8; ++i) {
            check(box.lblQMhf[i], true);
            check(box.lblQMhfwith[i], true);
        }
        // The boundary labels apart from each other, letter and subscript
        // as one.
        auto whole = [this](std::size_t i) { return box.lblQMhf[i]->geometry() | box.lblQMhfwith[i]->geometry(); };
        for (std::size_t i = 0; i <= 8; ++i)
            for (std::size_t j = i + 1; j <= 8; ++j)
                if (whole(i).intersects(whole(j)))
                    out.push_back("boundary labels " + std::to_string(i) + " and " + std::to_string(j) + " meet");
        return out;
    }

    void Forces(const std::vector<Force>& f)
    {
        sleeve.QDL = f[0].q, sleeve.MDL = f[0].m;
        sleeve.QDS = f[1].q, sleeve.MDS = f[1].m;
        sleeve.QDS2 = f[2].q, sleeve.MDS2 = f[2].m;
        sleeve.QDU = f[3].q, sleeve.MDU = f[3].m;
        sleeve.QDU2 = f[4].q, sleeve.MDU2 = f[4].m;
    }
};

// Short-term strengths 1.5 times the long-term ones, scales of 8 twips per
// kN and per kN·m: the label Mash of 150 kN·m stands from 605 to about 1160
// twips across (Q 6 to 75 kN) and from 1240 to 1540 down (M 145 to 182
// kN·m); Malh of 100 kN·m from M 132 down to M 95; Qalh of 150 kN at the
// Q axis from Q 156 kN rightwards, M 0 to 37, with Qash from Q 231 kN.
TEST_F(MQChartClear, CaptionsStandWholeAndApartFromAxesAndMarkers)
{
    const struct Case {
        const char* name;
        std::vector<Force> forces;  // long, short 1, short 2, ultimate 1, ultimate 2
        bool passed;
    } cases[] = {
        {"points inside, away from the labels", {{50, 40}, {60, 50}, {70, 60}, {90, 70}, {100, 80}}, true},
        {"ultimate point on Mash", {{50, 40}, {60, 50}, {70, 60}, {30, 160}, {100, 80}}, true},
        {"failed ultimate point on Mash", {{50, 40}, {60, 50}, {70, 60}, {30, 160}, {100, 80}}, false},
        {"short-term point on Malh", {{50, 40}, {40, 115}, {70, 60}, {90, 70}, {100, 80}}, true},
        {"long-term point on Qalh", {{170, 20}, {60, 50}, {70, 60}, {90, 70}, {100, 80}}, true},
    };
    Strengths(100, 80, 150, 150, 120, 225, 270, 200, 330, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forces(c.forces);
        screen.gblnCaseJudge.fill(c.passed);
        DrawAll();
        ASSERT_EQ(screen.ChartScaleX, 8.0);
        ASSERT_EQ(screen.ChartScaleY, 8.0);
        EXPECT_EQ(Overlaps(c.forces), std::vector<std::string>{});
        Keep(box.grab().toImage(), QString("mq-chart-clear-%1.png").arg(&c - cases));
        // Each boundary label is still shown, its subscript beside it.
        for (std::size_t i = 0; i <= 8; ++i) {
            EXPECT_TRUE(box.lblQMhf[i]->Visible()) << i;
            EXPECT_EQ(box.lblQMhfwith[i]->Left(), box.lblQMhf[i]->Left() + 150) << i;
            EXPECT_EQ(box.lblQMhfwith[i]->Top(), box.lblQMhf[i]->Top() + 75) << i;
        }
    }
}

// The Q axis spans five quarters of Quh over 3300 twips, so the fifth tick
// stands at Q = RoundDown5(Quh), at most 660 twips before the box's right
// edge (3855 twips), and its 400-twip label starts 100 twips left of the
// tick: its text ends inside the box however many digits it has. A tick
// label pushed a step further, or anchored at the axis's end, stands over
// the edge and is cut off.
TEST_F(MQChartClear, FifthQTickLabelEndsInsideTheRightEdge)
{
    const struct Case {
        double quh;
        const char* caption;
        int left;  // twips: 555 + 2640 / Quh × RoundDown5(Quh) − 100
    } cases[] = {
        {330, "330", 3095},      // 8 twips per kN
        {12000, "12000", 3095},  // five digits, 0.22 twips per kN
        {264, "260", 3055},      // 10 twips per kN, the tick 40 twips short of Quh
        {4, "0", 455},           // the tick rounds down to the axis
    };
    const int edge = Twips::ToPixelsX(box.Width(), &box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Strengths(100, 80, 150, 150, 120, 225, 270, 200, c.quh, 0);
        DrawAll();
        const ChartLabel& fifth = *box.lblQ[4];
        ASSERT_TRUE(fifth.Visible());
        EXPECT_EQ(fifth.Caption(), c.caption);
        EXPECT_EQ(fifth.Left(), c.left);
        EXPECT_LE(fifth.Left() + fifth.Width(), box.Width() - 360);
        EXPECT_LT(Ink(fifth).right(), edge) << Text(Ink(fifth));
        EXPECT_LE(fifth.geometry().right(), edge - 1) << Text(fifth.geometry());
    }
}
