// The strength sheet's chart block on a recording engine, pitch 300: the
// origin sits at (1752, LineY(22) + 5505 + 1600) = (1752, 14351).
#include <gtest/gtest.h>

#include <cmath>

#include "SheetTestSupport.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "print/kit/modPrint_chartkit.h"
#include "print/kit/modPrint_sheetchart.h"

namespace {

using namespace SheetTest;
using modPrint::SheetData;
using PrintTest::Find;

// Draws the strength sheet's chart onto a recording page and checks the recorded strokes, shapes
// and texts against positions worked out by hand. A test builds a SheetData from a result and ten
// design values, passes it through Draw, then counts shapes by colour and size or looks up single
// lines and texts. Drawing has two further outputs: the shared kit scales that ChartX and ChartY
// convert with, and the PointInside flags written into the SheetData. Shapes add up over a
// document, so a test that draws repeatedly starts a new document before each drawing.
class SheetChart : public SheetPage {
protected:
    // Takes s by non-const reference because the chart writes its PointInside flags back into it,
    // and the tests read them afterwards. Publish comes before the printing, so each test draws
    // from the data it has just built.
    void Draw(SheetData& s)
    {
        Publish(s);
        modPrint::PrintSheetChart(s, settings);
    }
    // The filled squares, circles and triangles, and the crosses, of one colour.
    int Polygons(const QColor& c) const
    {
        // Legend markers are counted along with design points: one green square drawn inside its
        // line gives 2, not 1.
        int n = 0;
        for (const auto* p : Ops<PrintOps::Polygon>()) n += p->brush.color() == c && p->brush.style() == Qt::SolidPattern;
        return n;
    }
    // The radius tells the kinds of circle apart: 30 for the points at the ends of an interaction
    // line, 50 for short-term design points and their legend marker. The width is compared
    // exactly, so a circle of another size is not counted.
    int Circles(const QColor& c, double radius) const
    {
        int n = 0;
        for (const auto* e : Ops<PrintOps::Ellipse>()) n += e->brush.color() == c && e->rect.width() == 2 * radius;
        return n;
    }
    // Strokes of 100 × 100 twips; the interaction lines are 20 wide too.
    int Crosses(const QColor& c) const
    {
        // Colour and width alone would also catch the interaction lines, so a stroke counts when
        // it runs 100 both across and down. Two such strokes make one cross, hence the halving; a
        // lone stroke would round down to 0.
        int n = 0;
        for (const auto* l : LinesOf(c, 20)) n += std::abs(l->line.dx()) == 100 && std::abs(l->line.dy()) == 100;
        return n / 2;
    }
};

TEST_F(SheetChart, ScalesOriginAndTickLabelsFromTheUltimateCapacities)
{
    // The empty list leaves all ten design values at 0, which puts the design points on the
    // origin, clear of the tick labels checked here.
    SheetData s = Sheet(GirderResult(), {});
    Draw(s);
    // Q step 130 / 4 = 32.5: 5200 / 162.5 = 32; M step 367 / 4: 5505 / 458.75 = 12.
    EXPECT_DOUBLE_EQ(kit.ChartScaleX, 32);
    EXPECT_DOUBLE_EQ(kit.ChartScaleY, 12);
    EXPECT_EQ(kit.ChartOffsetY, 1600);
    EXPECT_EQ(modPrint::ChartX(0), 1752);
    EXPECT_EQ(modPrint::ChartY(0), 14351);

    // Tick values are steps rounded down to a multiple of 5, and a label stands at its rounded
    // value: 32.5 becomes 30 and sits 30 × 32 = 960 from the origin, 91.75 becomes 90 and sits 90
    // × 12 = 1080 up. Q labels start 90 left of their tick and 40 below the axis. M labels end 50
    // left of the axis at 90 twips a digit, so "90" starts 230 left and "180" 320 left.
    const auto texts = Texts();
    struct {
        const char* text;
        double x, y;
    } ticks[] = {
        {"30", 1752 + 960 - 90, 14391},  {"65", 1752 + 2080 - 90, 14391},   {"95", 1752 + 3040 - 90, 14391},
        {"130", 1752 + 4160 - 90, 14391}, {"90", 1752 - 180 - 50, 14351 - 1080 - 90},
        {"180", 1752 - 270 - 50, 14351 - 2160 - 90}, {"275", 1752 - 270 - 50, 14351 - 3300 - 90},
        {"365", 1752 - 270 - 50, 14351 - 4380 - 90},
    };
    for (const auto& t : ticks) {
        const auto* found = Find(texts, t.text);
        ASSERT_NE(found, nullptr) << t.text;
        EXPECT_EQ(found->x, t.x) << t.text;
        EXPECT_EQ(found->y, t.y) << t.text;
    }
    // Both zeros: the Q one left of its point, the M one above the axis.
    const auto zeros = All("0");
    // Must stop the test here, since the next lines index both entries. The M zero is raised 180
    // instead of the 90 of the other M labels, which keeps it off the Q axis.
    ASSERT_EQ(zeros.size(), 2u);
    EXPECT_EQ(zeros[0].x, 1702);
    EXPECT_EQ(zeros[0].y, 14391);
    EXPECT_EQ(zeros[1].x, 1612);
    EXPECT_EQ(zeros[1].y, 14171);
    EXPECT_NE(Find(texts, "Q"), nullptr);
    EXPECT_NE(Find(texts, "(kN)"), nullptr);
    EXPECT_NE(Find(texts, "(kN･m)"), nullptr);
}

TEST_F(SheetChart, QStepOf37Point5GivesFourGridLinesOnRoundedSteps)
{
    CalcResult r = GirderResult();
    r.Quh = 150;  // step 37.5, Qmax 187.5
    SheetData s = Sheet(r, {});
    Draw(s);
    // The plot is 5200 twips wide for five steps of 37.5, about 27.73 twips a kN. Positions are
    // cut to whole twips after scaling: 35 gives 970.67, so its grid line stands at 1752 + 970.
    const double scale = 5200 / 187.5;
    std::vector<double> xs;
    // Thin cyan lines form the grid in both directions; equal x at both ends picks out the
    // vertical ones, which belong to the Q axis.
    for (const auto* l : LinesOf(kCyan, 1))
        if (l->line.x1() == l->line.x2()) xs.push_back(l->line.x1());
    ASSERT_EQ(xs.size(), 4u);  // the fifth step has no grid line
    // The steps 37.5, 75, 112.5 and 150 after rounding down to a multiple of 5. A grid line stands
    // at the rounded value, so it agrees with its label and not with the exact step.
    const double q[] = {35, 75, 110, 150};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(xs[i], std::floor(scale * q[i]) + 1752) << q[i];
        EXPECT_NE(Find(Texts(), i == 0 ? "35" : i == 1 ? "75" : i == 2 ? "110" : "150"), nullptr);
    }
    EXPECT_TRUE(HasLine(1752, 14351, std::floor(scale * 187.5) + 1752, 14351, 4));  // the Q axis to 187.5
    EXPECT_TRUE(HasLine(1752, 14351, 1752, 14351 - 5505, 4));  // the M axis to Mmax
}

TEST_F(SheetChart, LongTermPointInsideIsAFilledGreenSquareAndSetsItsFlag)
{
    SheetData s = Sheet(GirderResult(), {120, 50});
    Draw(s);
    // (Q 50, M 120): x 1752 + 1600, y 14351 - 1440; Malh' = 150 + 0.5 × 50 = 175.
    QPolygonF want;
    // The square reaches 45 twips to each side of the point (3352, 12911). The corners are
    // compared in drawing order, clockwise from the top left.
    want << QPointF(3307, 12866) << QPointF(3397, 12866) << QPointF(3397, 12956) << QPointF(3307, 12956);
    bool found = false;
    for (const auto* p : Ops<PrintOps::Polygon>())
        found |= p->points == want && p->brush.color() == kGreen && p->brush.style() == Qt::SolidPattern;
    EXPECT_TRUE(found);
    EXPECT_TRUE(s.PointInside[modPrint::kLongTerm]);
    EXPECT_EQ(Crosses(kGreen), 0);
}

TEST_F(SheetChart, TitleLegendAndFrameStandWhereTheSheetPutsThem)
{
    // Zeros would not do here: the origin counts as inside the plot and would add a marker of each
    // kind. Negative values are skipped, so the marker counts below see the legend alone.
    std::array<double, 10> outside;
    outside.fill(-1);  // no design point drawn
    SheetData s = Sheet(GirderResult(), outside);
    Draw(s);
    const auto texts = Texts();
    struct {
        const char* text;
        double x, y;
    } placed[] = {
        {"耐力図", 1100, 8546},       {"凡例", 5600, 8946},         {"　：長期応力", 5600, 9246},
        {"　：短期応力", 5600, 9546}, {"　：終局応力", 5600, 9846},
    };
    for (const auto& p : placed) {
        const auto* t = Find(texts, p.text);
        ASSERT_NE(t, nullptr) << p.text;
        EXPECT_EQ(t->x, p.x) << p.text;
        EXPECT_EQ(t->y, p.y) << p.text;
    }
    const auto rects = Ops<PrintOps::Rect>();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->rect, QRectF(QPointF(5550, 8896), QPointF(6850, 10096)));
    EXPECT_EQ(rects[0]->brush.color(), QColor(255, 255, 255));
    EXPECT_EQ(rects[0]->pen.widthF(), 3);
    // Legend markers centred on their texts' lines.
    EXPECT_EQ(Circles(kBlue, 50), 1);
    EXPECT_EQ(Polygons(kGreen), 1);
    EXPECT_EQ(Polygons(kRed), 1);
    for (const auto& l : {QLineF(1100, 8846, 6952, 8846), QLineF(6952, 8846, 6952, 15146),
                          QLineF(6952, 15146, 1100, 15146), QLineF(1100, 15146, 1100, 8846)})
        EXPECT_TRUE(HasLine(l.x1(), l.y1(), l.x2(), l.y2(), 6)) << l.x1() << "," << l.y1();
}

TEST_F(SheetChart, InteractionLinesWithTheirPointsAndLabels)
{
    SheetData s = Sheet(GirderResult(), {});
    Draw(s);
    // Long-term: (0, 200)–(100, 150)–(100, 0).
    EXPECT_TRUE(HasLine(1752, 14351 - 2400, 1752 + 3200, 14351 - 1800, 20));
    // The line drops straight down at Qalh because no M is allowed beyond that shear force. Each
    // case therefore has two strokes and three marked points.
    EXPECT_TRUE(HasLine(1752 + 3200, 14351 - 1800, 1752 + 3200, 14351, 20));
    EXPECT_EQ(LinesOf(kGreen, 20).size(), 2u);
    EXPECT_EQ(LinesOf(kBlue, 20).size(), 2u);
    EXPECT_EQ(LinesOf(kRed, 20).size(), 2u);  // types 1 to 4: a straight segment
    EXPECT_EQ(Circles(kGreen, 30), 3);
    EXPECT_EQ(Circles(kBlue, 30), 3);
    EXPECT_EQ(Circles(kRed, 30), 3);
    const auto texts = Texts();
    for (const char* sub : {"alh", "alhf", "ash", "ashf", "uh", "uhf"}) EXPECT_NE(Find(texts, sub), nullptr) << sub;
    // Q capacity label of the long-term line: 50 right of (100, 0), 250 up;
    // its subscript 140 right and 90 down.
    const auto qalh = All("alh");
    // Malh and Qalh share the subscript "alh", so two texts are expected; the first one drawn
    // belongs to Qalh. "alhf" occurs for M alone, so a plain Find is enough for it below.
    ASSERT_EQ(qalh.size(), 2u);
    EXPECT_EQ(qalh[0].x, 1752 + 3200 + 50 + 140);
    EXPECT_EQ(qalh[0].y, 14351 - 250 + 90);
    const auto* malhf = Find(texts, "alhf");
    EXPECT_EQ(malhf->y, 14351 - 1800 - 200 + 90);
    EXPECT_EQ(malhf->op->color, kGreen);
}

TEST_F(SheetChart, NewFamilyDrawsTheUltimateCurveInFortySegments)
{
    // The curve needs both the exponent n and a ring type of the new family, here 5. With n = 1
    // the power form would fall together with the straight segment.
    CalcResult r = GirderResult();
    r.n = 1.5;
    SheetData s = Sheet(r, {}, 0, 5);
    Draw(s);
    const auto red = LinesOf(kRed, 20);
    // Forty segments for the curve and one for the vertical drop at Quh. The strokes are indexed
    // in drawing order: 0 to 39 run from Q 0 to Quh, 40 is the drop.
    ASSERT_EQ(red.size(), 41u);
    // From (0, Muh) to (Quh, Muhf), then down to (Quh, 0).
    EXPECT_EQ(red.front()->line.p1(), QPointF(1752, 14351 - std::floor(12 * 367.0)));
    EXPECT_EQ(red[39]->line.p2(), QPointF(1752 + 4160, 14351 - 3000));
    EXPECT_EQ(red[40]->line.p2(), QPointF(1752 + 4160, 14351));
    // Half-way: Q 65, M = 250 + 117 × (1 − 0.5^1.5)^(1/1.5).
    const double m = 250 + 117 * std::pow(1 - std::pow(0.5, 1.5), 1 / 1.5);
    // Stroke 20 starts after 20 of 40 equal Q steps, at Q 65. There m is about 337.47, which
    // scales to 4049.6 and is cut to 4049.
    EXPECT_EQ(red[20]->line.p1(), QPointF(1752 + 2080, 14351 - std::floor(12 * m)));
}

TEST_F(SheetChart, DesignPointsAreDrawnOnlyInsideThePlot)
{
    // Muh 400, Mdu below: Mmax 500; Quh 130: Qmax 162.5. Long-term capacities
    // large enough for every point drawn to lie inside.
    CalcResult r = GirderResult();
    r.Muh = 400;
    r.Malh = 600;
    r.Malhf = 550;
    r.Qalh = 160;
    // The last column tells whether a filled marker appears, which is the same as PointInside.
    // Both plot limits belong to the plot: M = 500 is drawn, and Q = 162.5 still gets its cross,
    // while a value just beyond gets nothing. A NaN fails every ordered comparison, so the range
    // check has to come out as "not inside" for it.
    struct {
        const char* name;
        double m, q;
        bool drawn;
    } cases[] = {
        {"M = Mmax", 500, 10, true},
        {"M slightly above Mmax", 500.001, 10, false},
        {"Q = Qmax", 10, 162.5, false},  // beyond Qalh: a cross
        {"Q above Qmax", 10, 162.6, false},
        {"negative M", -1, 10, false},
        {"negative Q", 10, -0.001, false},
        {"origin", 0, 0, true},
        {"no number", std::nan(""), 10, false},
    };
    for (const auto& c : cases) {
        // Clears what the previous case recorded; otherwise its markers would be counted again.
        vs.StartDoc();
        // Kind 1 shows the long-term case alone, so the other four points, left at zero, cannot
        // add markers.
        SheetData s = Sheet(r, {c.m, c.q}, 1);
        Draw(s);
        EXPECT_EQ(s.PointInside[modPrint::kLongTerm], c.drawn) << c.name;
        // The legend square is green too.
        EXPECT_EQ(Polygons(kGreen), c.drawn ? 2 : 1) << c.name;
        EXPECT_EQ(Crosses(kGreen), std::string(c.name) == "Q = Qmax" ? 1 : 0) << c.name;
    }
}

TEST_F(SheetChart, APointOutsideItsLineGetsACrossInItsColour)
{
    // Long-term (Q 50, M 180): Malh' = 175 → outside; short-term 1 inside,
    // short-term 2 beyond Qash; ultimate 1 inside, ultimate 2 outside.
    SheetData s = Sheet(GirderResult(), {180, 50, 100, 50, 10, 121, 200, 80, 360, 120});
    Draw(s);
    EXPECT_EQ(Crosses(kGreen), 1);
    EXPECT_EQ(Crosses(kBlue), 1);
    EXPECT_EQ(Crosses(kRed), 1);
    EXPECT_EQ(Circles(kBlue, 50), 1 + 1);     // one point and the legend
    EXPECT_EQ(Polygons(kRed), 1 + 1);         // one triangle and the legend
    const std::array<bool, 5> want{false, true, false, true, false};
    EXPECT_EQ(s.PointInside, want);
    // The cross: two 20-twip strokes ±50 about (Q 50, M 180).
    const double x = 1752 + 1600, y = 14351 - 2160;
    EXPECT_TRUE(HasLine(x - 50, y - 50, x + 50, y + 50, 20));
    EXPECT_TRUE(HasLine(x - 50, y + 50, x + 50, y - 50, 20));
}

TEST_F(SheetChart, SmallBeamsAndCantileversShowTheLongTermCaseOnly)
{
    for (const uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
        vs.StartDoc();
        // Every pair here would lie inside its line on a girder. The missing short-term and
        // ultimate markers and their false flags thus come from the beam kind, not from failing
        // points.
        SheetData s = Sheet(GirderResult(), {120, 50, 100, 50, 100, 50, 200, 80, 200, 80}, kind);
        Draw(s);
        EXPECT_EQ(LinesOf(kGreen, 20).size(), 2u);
        EXPECT_TRUE(LinesOf(kBlue, 20).empty());
        EXPECT_TRUE(LinesOf(kRed, 20).empty());
        EXPECT_EQ(Circles(kBlue, 50), 0);
        EXPECT_EQ(Polygons(kRed), 0);
        const std::array<bool, 5> want{true, false, false, false, false};
        EXPECT_EQ(s.PointInside, want);
        const auto texts = Texts();
        EXPECT_NE(Find(texts, "　：長期応力"), nullptr);
        EXPECT_EQ(Find(texts, "　：短期応力"), nullptr);
        EXPECT_EQ(Find(texts, "　：終局応力"), nullptr);
        // The legend box keeps the height of four entries.
        EXPECT_EQ(Ops<PrintOps::Rect>()[0]->rect, QRectF(QPointF(5550, 8896), QPointF(6850, 10096)));
    }
}

TEST_F(SheetChart, WithoutColourPrintingEverythingIsBlack)
{
    settings.ColorPrint = false;
    CalcResult r = GirderResult();
    r.n = 1.2;
    // Ring type 6 with n = 1.2 brings in the curve, and the short-term 2 and ultimate 2 points
    // fail, so crosses are among the strokes whose colour is checked.
    SheetData s = Sheet(r, {120, 50, 100, 50, 100, 130, 200, 80, 360, 120}, 0, 6);
    Draw(s);
    int lines = 0;
    for (const auto* l : Ops<PrintOps::Line>()) {
        EXPECT_EQ(l->pen.color(), kBlack);
        ++lines;
    }
    // Guards against an empty pass: the colour checks hold trivially when nothing is drawn. The
    // frame and the grid give 4 + 8, and the interaction lines alone give 41 + 2 + 2 = 45.
    EXPECT_GT(lines, 4 + 8 + 44);
    for (const auto* p : Ops<PrintOps::Polygon>()) EXPECT_EQ(p->brush.color(), kBlack);
    for (const auto* e : Ops<PrintOps::Ellipse>()) EXPECT_EQ(e->brush.color(), kBlack);
    for (const auto& t : Texts()) EXPECT_EQ(t.op->color, kBlack) << t.text;
}

TEST_F(SheetChart, AnNgOpeningWithTypedForcesShowsItsChartOnlyWhenAsked)
{
    // For an NG opening the chart is held back when the forces are typed (sekkei 0) and figView is
    // 0; either value set to 1 brings it back. Title, legend and frame appear in all three cases.
    struct {
        const char* name;
        uint8_t sekkei, figView;
        bool chart;
    } cases[] = {
        {"typed, not asked", 0, 0, false},
        {"typed, FigView", 0, 1, true},
        {"computed", 1, 0, true},
    };
    for (const auto& c : cases) {
        vs.StartDoc();
        SheetData s = Sheet(GirderResult(), {120, 50});
        s.NGCode = 4;
        s.Sekkei = c.sekkei;
        s.FigView = c.figView;
        Draw(s);
        const auto texts = Texts();
        EXPECT_NE(Find(texts, "耐力図"), nullptr) << c.name;
        EXPECT_NE(Find(texts, "凡例"), nullptr) << c.name;
        // "130" is the last Q tick label, so its presence shows that the axes were drawn.
        EXPECT_EQ(Find(texts, "130") != nullptr, c.chart) << c.name;
        // Without the chart only the frame's four lines remain.
        EXPECT_EQ(Ops<PrintOps::Line>().size() == 4, !c.chart) << c.name;
        EXPECT_EQ(s.PointInside[modPrint::kLongTerm], c.chart) << c.name;
    }
}

TEST_F(SheetChart, WithoutAResultOnlyTitleLegendAndFrame)
{
    for (const int32_t ring : {0, 3}) {
        vs.StartDoc();
        SheetData s;
        s.WelkorKind = ring;  // no ring, or no candidate of its type
        // Computed forces do not hold the chart back, even for an NG opening, so here it is the
        // missing result that does.
        s.Sekkei = 1;
        Draw(s);
        EXPECT_EQ(Ops<PrintOps::Line>().size(), 4u);
        // Scales of 0 show that no axis was worked out, and leave none behind from an earlier
        // sheet.
        EXPECT_EQ(kit.ChartScaleX, 0);
        EXPECT_EQ(kit.ChartScaleY, 0);
        EXPECT_NE(Find(Texts(), "　：終局応力"), nullptr);
    }
}

TEST_F(SheetChart, AZeroStepPutsEveryPointOfThatAxisOnTheAxis)
{
    CalcResult r = GirderResult();
    // The design force is cleared together with the capacity, so nothing is left to give the Q
    // axis a step. Its scale has to become 0 rather than a division by zero, while the M axis
    // keeps its usual 12.
    r.Quh = 0;
    r.Qdu = 0;
    SheetData s = Sheet(r, {120, 0});
    Draw(s);
    EXPECT_EQ(kit.ChartScaleX, 0);
    EXPECT_DOUBLE_EQ(kit.ChartScaleY, 12);
    // Vertical grid lines may be missing or present, but any that are drawn must fall on the M
    // axis, since every Q scales to 0.
    for (const auto* l : LinesOf(kCyan, 1)) {
        if (l->line.x1() == l->line.x2()) {
            EXPECT_EQ(l->line.x1(), 1752);
        }
    }
}

}  // namespace

namespace {

// The sheet's own values: computed forces come from the result by
// direction, typed ones from the opening in their stored order.
TEST(SheetChartData, DesignValuesFollowTheForceMode)
{
    GirderRecord g;
    g.GirType = 2;
    SleeveRecord o;
    o.WelkorKind = 6;
    o.NGCode = 7;
    o.FigView = 1;
    o.Dia = 250;
    double* typed[] = {&o.MDLManual,  &o.QDLManual, &o.MDSManual,  &o.QDSManual,  &o.MDS2Manual,
                       &o.QDS2Manual, &o.MDUManual, &o.QDUManual, &o.MDU2Manual, &o.QDU2Manual};
    // Gives the typed values 1 to 10 in M, Q order, case by case; the computed ones below run from
    // 11 to 20 in the same order. A swapped pair or a wrong source therefore shows up as a wrong
    // number.
    for (int i = 0; i < 10; ++i) *typed[i] = 1 + i;
    CalcResult r;
    r.Mdl = 11;
    r.Qdl = 12;
    // The directions are counted from 1, so entry 0 is filler. Direction 1 feeds short-term 1 and
    // direction 2 short-term 2, and the ultimate cases follow the same pattern.
    r.MdsDir = {0, 13, 15};
    r.QdsDir = {0, 14, 16};
    r.MduDir = {0, 17, 19};
    r.QduDir = {0, 18, 20};
    r.Mds = r.Qds = r.Mdu = r.Qdu = 99;  // the reported direction is not what the sheet shows

    for (const uint8_t sekkei : {uint8_t{0}, uint8_t{1}}) {
        // The force mode is read from the girder, not from the opening, so changing it here is
        // enough to switch the source.
        g.Sekkei = sekkei;
        modPrint::SheetData s = modPrint::StartSheetData(g, o);
        EXPECT_FALSE(s.Result);
        EXPECT_EQ(s.GirType, 2);
        EXPECT_EQ(s.Sekkei, sekkei);
        EXPECT_EQ(s.WelkorKind, 6);
        EXPECT_EQ(s.NGCode, 7);
        EXPECT_EQ(s.FigView, 1);
        EXPECT_EQ(s.Dia, 250);
        EXPECT_TRUE(s.NewFamily);
        EXPECT_EQ(s.PointInside, (std::array<bool, 5>{}));
        // The second step, after StartSheetData: until it runs, Result stays false and the sheet
        // has no design values to show. The opening is passed again because the typed forces are
        // stored there.
        modPrint::TakeSheetResult(s, r, o);
        ASSERT_TRUE(s.Result);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(s.Design[static_cast<size_t>(i)], (sekkei == 1 ? 11 : 1) + i) << "sekkei " << int(sekkei) << " " << i;
        // A case takes two neighbouring slots, M then Q. Ultimate 2 is the fifth case, so its M is
        // slot 8: 11 + 8 = 19 computed, 1 + 8 = 9 typed.
        EXPECT_EQ(s.M(modPrint::kUltimate2), sekkei == 1 ? 19 : 9);
        EXPECT_EQ(s.Q(modPrint::kShort1), sekkei == 1 ? 14 : 4);
    }
    // Tries both sides of each limit: 4 and 8 fall outside the new family, 5 and 7 inside, and 0
    // stands for an opening without a ring.
    for (const int32_t kind : {0, 1, 4, 5, 7, 8}) {
        o.WelkorKind = kind;
        EXPECT_EQ(modPrint::StartSheetData(g, o).NewFamily, kind >= 5 && kind <= 7) << kind;
    }
}

}  // namespace
