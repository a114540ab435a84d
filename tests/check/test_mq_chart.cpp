// The chart's frame: scales, grid, ticks, titles, boundaries and their
// labels, and what an opening without a chart leaves.
#include <cmath>

#include "common/Fault.h"
#include "mq_chart_fixture.h"
#include "platform/ui/Twips.h"
#include "texts/modPrint_text.h"

namespace {

// A place in twips from the box's top-left corner, y growing downwards, not a pair of forces: Q 0
// with M 100 at scales of 8 is {555, 1900}.
struct Point {
    double x, y;
};

// Takes the two ends in either order, so a test does not depend on where the drawing starts a
// line. Colour and width are not compared and need checks of their own.
bool IsLine(const MQChartBox::Stroke& s, Point a, Point b)
{
    // Stroke ends are floating-point results, so they may differ by up to a thousandth of a twip.
    // A NaN end fails every such comparison and so never matches.
    auto near = [](double u, double v) { return std::fabs(u - v) < 1e-3; };
    return s.kind == MQChartBox::Stroke::Kind::Line &&
           ((near(s.x1, a.x) && near(s.y1, a.y) && near(s.x2, b.x) && near(s.y2, b.y)) ||
            (near(s.x1, b.x) && near(s.y1, b.y) && near(s.x2, a.x) && near(s.y2, a.y)));
}

} // namespace

TEST_F(MQChart, FrameSetsScalesTicksAndTitles)
{
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    // An axis covers five quarters of its ultimate strength: 3300 / (1.25 × 330) = 8 twips per kN,
    // and 2700 / (1.25 × 270) = 8 twips per kN·m.
    EXPECT_EQ(screen.ChartScaleX, 8.0);
    EXPECT_EQ(screen.ChartScaleY, 8.0);
    // Ticks are quarters of the strength rounded down to a multiple of 5: 330 gives 82.5, 165,
    // 247.5 and 330, shown as 80, 165, 245 and 330.
    EXPECT_EQ(Captions(box.lblQ), (std::vector<std::string>{"0", "80", "165", "245", "330"}));
    EXPECT_EQ(Captions(box.lblM), (std::vector<std::string>{"0", "65", "135", "200", "270"}));

    // A Q value starts 100 twips left of its tick and 50 below the axis: tick 80 is at 555 + 8 ×
    // 80 = 1195, so lblQ(1) stands at 1095, 2750. The zero starts at 555 instead. An M value
    // stands 50 above its tick, 2700 − 8 × 65 − 50 = 2130, but its zero stays at 2700.
    struct Place {
        const char* name;
        ChartLabel* label;
        int32_t left, top;
    } places[] = {
        {"lblQ(0)", box.lblQ[0], 555, 2750},  {"lblQ(1)", box.lblQ[1], 1095, 2750},
        {"lblQ(4)", box.lblQ[4], 3095, 2750}, {"lblM(0)", box.lblM[0], 55, 2700},
        {"lblM(1)", box.lblM[1], 55, 2130},   {"lblM(4)", box.lblM[4], 55, 490},
        {"lblQ(5)", box.lblQ[5], 3180, 2925}, {"lblQ(6)", box.lblQ[6], 3375, 2985},
        {"lblM(5)", box.lblM[5], 120, 0},
        // The unit is wider than the margin left of the axis: it stands
        // right of the axis's top end, 50 twips off it.
        {"lblM(6)", box.lblM[6], 605, 0},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.label->Left(), p.left) << p.name;
        EXPECT_EQ(p.label->Top(), p.top) << p.name;
        EXPECT_TRUE(p.label->Visible()) << p.name;
    }
    EXPECT_EQ(box.lblQ[5]->Caption(), "Q");
    EXPECT_EQ(box.lblQ[6]->Caption(), "(kN)");
    EXPECT_EQ(box.lblM[5]->Caption(), "M");
    EXPECT_EQ(box.lblM[6]->Caption(), "(kN・m)");
    EXPECT_TRUE(box.lblM[5]->font().italic());
    EXPECT_EQ(box.lblM[5]->font().pointSizeF(), 9.0);
}

// Strokes are checked by index, so the drawing order is part of the result. Other tests lean on it
// too: they expect the vertical grid lines from index 1 and the Q axis at index 5.
TEST_F(MQChart, FrameDrawsAxesAndGridInOrder)
{
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    const auto& s = box.Strokes();
    ASSERT_GE(s.size(), 10u);
    // M axis, four vertical grid lines, Q axis, four horizontal grid lines.
    EXPECT_TRUE(IsLine(s[0], {555, 2700}, {555, 0}));
    EXPECT_EQ(s[0].color, modMain::kChartBlack);
    EXPECT_EQ(s[0].width, 2);
    // Grid lines stand at the rounded ticks, not at the exact quarters: 555 + 8 × 80 = 1195, where
    // 82.5 would give 1215. So each line agrees with the number printed for it.
    const double gridX[] = {1195, 1875, 2515, 3195};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(IsLine(s[1 + k], {gridX[k], 2700}, {gridX[k], 0})) << k;
        EXPECT_EQ(s[1 + k].color, modMain::kChartCyan);
        EXPECT_EQ(s[1 + k].width, 1);
    }
    EXPECT_TRUE(IsLine(s[5], {555, 2700}, {3855, 2700}));
    EXPECT_EQ(s[5].color, modMain::kChartBlack);
    const double gridY[] = {2180, 1620, 1100, 540};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(IsLine(s[6 + k], {555, gridY[k]}, {3855, gridY[k]})) << k;
        EXPECT_EQ(s[6 + k].color, modMain::kChartCyan);
    }
}

TEST_F(MQChart, LongTermBoundaryWithDotsAndLabels)
{
    // The long-term boundary alone: on a girder the short-term line runs
    // through these three labels, which then step off it.
    girder.GirType = 1;
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    // Axes and grid are black and cyan and no design point is drawn yet, so green holds the
    // boundary alone: two lines, then three dots at their ends.
    const auto green = StrokesOf(modMain::kChartGreen);
    ASSERT_EQ(green.size(), 5u);
    EXPECT_TRUE(IsLine(green[0], {555, 1900}, {1755, 2060}));
    EXPECT_TRUE(IsLine(green[1], {1755, 2060}, {1755, 2700}));
    EXPECT_EQ(green[0].width, 2);
    EXPECT_EQ(green[1].width, 2);
    const Point dots[] = {{555, 1900}, {1755, 2060}, {1755, 2700}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(green[2 + i].kind, Stroke::Kind::Dot) << i;
        EXPECT_EQ(green[2 + i].width, 6) << i;
        EXPECT_TWIPS(green[2 + i].x1, dots[i].x);
        EXPECT_TWIPS(green[2 + i].y1, dots[i].y);
    }

    // A letter stands 50 twips right of its boundary point. Its height depends on the place: 260
    // above the point on the M axis (1900 − 260), 240 above the corner (2060 − 240) and 300 above
    // the Q axis (2700 − 300).
    struct Label {
        std::size_t index;
        const char* letter;
        const char* subscript;
        int32_t left, top;
    } labels[] = {
        {6, "M", "alh", 605, 1640},
        {3, "M", "alhf", 1805, 1820},
        {0, "Q", "alh", 1805, 2400},
    };
    for (const Label& l : labels) {
        const ChartLabel* letter = box.lblQMhf[l.index];
        const ChartLabel* subscript = box.lblQMhfwith[l.index];
        EXPECT_EQ(letter->Caption(), l.letter) << l.index;
        EXPECT_EQ(subscript->Caption(), l.subscript) << l.index;
        EXPECT_EQ(letter->Left(), l.left) << l.index;
        EXPECT_EQ(letter->Top(), l.top) << l.index;
        EXPECT_EQ(subscript->Left(), l.left + 150) << l.index;
        EXPECT_EQ(subscript->Top(), l.top + 75) << l.index;
        EXPECT_TRUE(letter->Visible() && subscript->Visible()) << l.index;
        EXPECT_TRUE(letter->font().italic());
    }
}

TEST_F(MQChart, BoundaryLabelsKeepClearOfTheRightEdge)
{
    // The short-term shear of 360 exceeds the ultimate 330, which alone sets the Q scale. The
    // scale stays at 8 and the line falls at 555 + 8 × 360 = 3435, close to the right edge.
    Strengths(100, 80, 150, 120, 100, 360, 270, 200, 330, 0);
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    // Qash at 3435: its labels would start at 3485, past W − 495.
    EXPECT_EQ(box.lblQMhf[1]->Left(), 3360);
    EXPECT_EQ(box.lblQMhf[4]->Left(), 3360);
    EXPECT_EQ(box.lblQMhfwith[1]->Left(), 3510);

    // Index, Q, M → left, top (scales 8: X = 555 + 8 Q, Y = 2700 − 8 M).
    struct Case {
        // The index modulo 3 picks the boundary (long-term, short-term, ultimate) and its group of
        // three the place: 0 to 2 on the Q axis, 3 to 5 at the corner, 6 to 8 on the M axis. The
        // right limit of 3360 holds for the first two groups, as index 7 goes on to 3805; the
        // upper limit of 0 holds for the last, as index 5 goes up to −340.
        int16_t index;
        double q, m;
        int32_t left, top;
    } cases[] = {
        {0, 400, 0, 3360, 2400},  {2, 100, 0, 1405, 2400},   {5, 400, 350, 3360, -340},
        {3, 0, 100, 605, 1660},   {7, 400, 100, 3805, 1640}, {8, 400, 400, 3805, 0},
        {6, 0, 330, 605, 0},      {6, 0, 300, 605, 40},
    };
    for (const Case& c : cases) {
        modMain::PlaceCurveLabel(box, c.index, c.q, c.m);
        EXPECT_EQ(box.lblQMhf[c.index]->Left(), c.left) << c.index << " " << c.q;
        EXPECT_EQ(box.lblQMhf[c.index]->Top(), c.top) << c.index << " " << c.m;
    }
}

TEST_F(MQChart, AxisStepsOfSmallStrengths)
{
    // Quh 10 gives 3300 / 12.5 = 264, and its quarters 2.5, 5, 7.5 and 10 round down to 0, 5, 5
    // and 10, so two grid lines coincide. Quh 2 would give 1320; the cap of 1000 replaces it and
    // each tick rounds down to 0.
    struct Case {
        double quh;
        double scaleX;
        std::vector<std::string> ticks;
        std::vector<double> gridQ;  // chart Q of the four vertical grid lines
    } cases[] = {
        {10, 264, {"0", "0", "5", "5", "10"}, {0, 5, 5, 10}},
        {2, 1000, {"0", "0", "0", "0", "0"}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Strengths(1, 1, 1, 1, 1, 1, 270, 200, c.quh, 0);
        modMain::DrawMQChartFrame(box, girder, sleeve, result);
        EXPECT_EQ(screen.ChartScaleX, c.scaleX) << c.quh;
        EXPECT_EQ(Captions(box.lblQ), c.ticks) << c.quh;
        for (std::size_t k = 0; k < 4; ++k) {
            const Stroke& grid = box.Strokes()[1 + k];
            EXPECT_EQ(grid.color, modMain::kChartCyan);
            EXPECT_TWIPS(grid.x1, 555 + c.scaleX * c.gridQ[k]);
            EXPECT_TWIPS(grid.x2, grid.x1);
        }
        // The Q axis always spans the 3300 twips to the right edge.
        EXPECT_TWIPS(box.Strokes()[5].x2, 3855.0);
    }
    // k = 1 sits 100 twips left of the tick it names.
    Strengths(1, 1, 1, 1, 1, 1, 270, 200, 10, 0);
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    EXPECT_EQ(box.lblQ[1]->Left(), 455);
    EXPECT_EQ(box.lblQ[0]->Left(), 555);
}

TEST_F(MQChart, RoundDown5TakesTheMultipleOfFiveBelow)
{
    // That −2 gives −5 shows rounding towards minus infinity; cutting off the fraction would give
    // 0.
    struct Case {
        double x, want;
    } cases[] = {{37.5, 35}, {10, 10}, {-2, -5}, {0, 0}, {4.999, 0}};
    for (const Case& c : cases) EXPECT_EQ(modPrint::RoundDown5(c.x), c.want) << c.x;
}

TEST_F(MQChart, SortAscendingExchangesEveryPair)
{
    std::vector<double> values{1000, 8, 264, -3, 8};
    modMain::SortAscending(values);
    EXPECT_EQ(values, (std::vector<double>{-3, 8, 8, 264, 1000}));
    // A NaN has no place in an order, so the sort must raise a fault instead of returning a list
    // that only looks sorted.
    std::vector<double> bad{1, std::nan(""), 2};
    EXPECT_THROW(modMain::SortAscending(bad), ArithmeticFault);
    EXPECT_EQ(modMain::QuarterOf(330), 82.5);
}

TEST_F(MQChart, UltimateBoundaryOfEachRingFamily)
{
    // Kind 5 (newer family) with exponent 1.5: 20 chords; kind 1: one line.
    sleeve.WelkorKind = 5;
    Strengths(100, 80, 150, 120, 100, 200, 270, 200, 330, 1.5);
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    auto red = StrokesOf(modMain::kChartRed);
    ASSERT_EQ(red.size(), 20u + 1 + 3);
    EXPECT_TWIPS(red[0].x1, 555);
    EXPECT_TWIPS(red[0].y1, 2700 - 8 * 270);
    // Each chord covers 330 / 20 = 16.5 kN and must start where the last one ended, or the curve
    // would show gaps.
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(red[i].kind, Stroke::Kind::Line);
        EXPECT_EQ(red[i].width, 2);
        EXPECT_TWIPS(red[i].x1, 555 + 8 * 16.5 * static_cast<double>(i)) << i;
        if (i > 0) {
            EXPECT_TWIPS(red[i].x1, red[i - 1].x2) << i;
        }
    }
    // At the full shear the bracket 1 − 1 vanishes and M is 200, so the curve ends at y = 1100,
    // just where the vertical line red[20] starts.
    EXPECT_TWIPS(red[19].x2, 555 + 8 * 330);
    EXPECT_TWIPS(red[19].y2, 2700 - 8 * 200);
    // Half way: M = 200 + 70 (1 − 0.5^1.5)^(1/1.5) = 252.334 kN·m.
    EXPECT_NEAR(red[10].y1, 2700 - 8 * 252.334, 0.05);
    EXPECT_TRUE(IsLine(red[20], {3195, 1100}, {3195, 2700}));
    EXPECT_EQ(box.lblQMhf[8]->Left(), 605);
    EXPECT_TRUE(box.lblQMhf[2]->Visible());

    // The exponent 1.5 is still set, yet kind 1 ignores it and joins M 270 to Q 330, M 200 with
    // one straight line. The frame starts the stroke list anew, so the earlier chords are not
    // counted.
    sleeve.WelkorKind = 1;
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    red = StrokesOf(modMain::kChartRed);
    ASSERT_EQ(red.size(), 2u + 3);
    EXPECT_TRUE(IsLine(red[0], {555, 540}, {3195, 1100}));
}

TEST_F(MQChart, SmallBeamShowsOnlyTheLongTerm)
{
    for (const uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
        girder.GirType = kind;
        // Short-term and ultimate forces are given and judged as passed, so the missing blue and
        // red come from the girder type and not from missing input.
        sleeve.QDL = 50, sleeve.MDL = 40, sleeve.QDS = 60, sleeve.MDS = 50, sleeve.QDU = 90, sleeve.MDU = 80;
        screen.gblnCaseJudge = {true, true, true, true, true};
        DrawAll();
        EXPECT_TRUE(StrokesOf(modMain::kChartBlue).empty()) << int{kind};
        EXPECT_TRUE(StrokesOf(modMain::kChartRed).empty()) << int{kind};
        // Boundary (2 lines, 3 dots) and the passed long-term square (13 strokes).
        EXPECT_EQ(StrokesOf(modMain::kChartGreen).size(), 5u + 13) << int{kind};
        for (std::size_t i = 0; i <= 8; ++i) {
            const bool longTerm = i % 3 == 0;
            EXPECT_EQ(box.lblQMhf[i]->Visible(), longTerm) << i;
            EXPECT_EQ(box.lblQMhfwith[i]->Visible(), longTerm) << i;
        }
    }
    // The painted pixels are checked as well as the stroke list. In RGB32 each pixel is opaque and
    // can be compared directly with a qRgb value.
    const QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int green = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            EXPECT_FALSE(p == qRgb(0, 0, 255) || p == qRgb(255, 0, 0)) << x << "," << y;
            green += p == qRgb(0, 255, 0);
        }
    EXPECT_GT(green, 100);
    Keep(picture, "mq-chart-small-beam.png");
}

TEST_F(MQChart, NothingToShowLeavesAnEmptyChart)
{
    struct Case {
        const char* name;
        int32_t kind;
        double muh, quh;
    } cases[] = {
        {"no ring", 0, 270, 330},
        {"no ultimate strengths", 1, 0, 0},
        {"a NaN strength", 1, std::nan(""), 330},
        {"an infinite strength", 5, 270, INFINITY},
    };
    for (const Case& c : cases) {
        // A chart drawn before: the empty one must hide all it showed.
        sleeve.WelkorKind = 1;
        Strengths(100, 80, 150, 120, 100, 200, 270, 200, 330, 0);
        DrawAll();
        ASSERT_TRUE(AnyLabelShown());
        // An empty frame must return before it writes the scales, so the value of the previous
        // chart is kept for comparison.
        const double scaleX = screen.ChartScaleX;

        sleeve.WelkorKind = c.kind;
        Strengths(100, 80, 150, 120, 100, 200, c.muh, 200, c.quh, 0);
        modMain::DrawMQChartFrame(box, girder, sleeve, result);
        EXPECT_TRUE(box.Strokes().empty()) << c.name;
        EXPECT_FALSE(AnyLabelShown()) << c.name;
        EXPECT_EQ(screen.ChartScaleX, scaleX) << c.name << ": the scales stay";
        // Asking for the single cases after an empty frame must not bring points or labels back.
        for (int16_t k = 1; k <= 3; ++k) modMain::DrawMQChart(box, k, girder, sleeve, result);
        EXPECT_TRUE(box.Strokes().empty()) << c.name;
        EXPECT_FALSE(AnyLabelShown()) << c.name;
    }
    const QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255));
}

TEST_F(MQChart, ClearHidesEveryLabelAndKeepsTheScales)
{
    DrawAll();
    modMain::ClearMQChart(box);
    EXPECT_TRUE(box.Strokes().empty());
    EXPECT_FALSE(AnyLabelShown());
    EXPECT_EQ(screen.ChartScaleX, 8.0);
    EXPECT_EQ(screen.ChartScaleY, 8.0);
}

TEST_F(MQChart, BoxGeometryInTwips)
{
    EXPECT_EQ(box.Width(), 3855);
    EXPECT_EQ(box.Height(), 3255);
    // Width() and Height() count twips, while the lower-case width() and height() are the widget's
    // own size in pixels.
    EXPECT_EQ(box.width(), Twips::ToPixelsX(3855, &box));
    EXPECT_EQ(box.height(), Twips::ToPixelsY(3255, &box));
    EXPECT_FALSE(AnyLabelShown()) << "a new chart is empty";
    EXPECT_TRUE(box.Strokes().empty());
    box.DrawWidth(0);
    EXPECT_EQ(box.DrawWidth(), 1);
    // Gives the background change something to erase; on an empty list the check after it would
    // prove nothing.
    box.Line(0, 0, 100, 100, modMain::kChartRed);
    box.BackColor(0xFFFFFF);
    EXPECT_TRUE(box.Strokes().empty()) << "a new background erases";
}

// Tick values of four and five digits are shown whole and apart: Quh 1628
// gives steps of 407 kN and ticks 405, 810, 1220, 1625 (each rounded down
// to a multiple of 5) 657 twips apart; Muh 16280 gives 4070 … 16280 on the
// M axis, right-aligned to 5 twips short of the axis.
TEST_F(MQChart, LongTickValuesFitTheirLabels)
{
    Strengths(100, 80, 150, 120, 100, 200, 16280, 200, 1628, 0);
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    EXPECT_EQ(Captions(box.lblQ), (std::vector<std::string>{"0", "405", "810", "1220", "1625"}));
    EXPECT_EQ(Captions(box.lblM), (std::vector<std::string>{"0", "4070", "8140", "12210", "16280"}));
    for (std::size_t k = 0; k <= 4; ++k) {
        for (const ChartLabel* l : {box.lblQ[k], box.lblM[k]}) {
            EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << l->Caption();
            EXPECT_EQ(l->alignment() & Qt::AlignRight, l == box.lblM[k] ? Qt::AlignRight : Qt::Alignment{});
        }
        EXPECT_EQ(box.lblQ[k]->geometry().left(), Twips::ToPixelsX(box.lblQ[k]->Left(), &box)) << k;
        // 55 + 450 twips: the designed right edge of an M value.
        EXPECT_EQ(box.lblM[k]->geometry().right() + 1, Twips::ToPixelsX(505, &box)) << k;
        if (k < 4) {
            // Strictly less, so that neighbouring values share no pixel column.
            EXPECT_LT(box.lblQ[k]->geometry().right(), box.lblQ[k + 1]->geometry().left()) << k;
        }
    }
}

// A label moved and given a wider caption while hidden stands at its new
// place, grown to its caption, once shown: right-aligned, it grows to the
// left of its designed right edge.
TEST_F(MQChart, AHiddenLabelTakesItsPlaceWhenShown)
{
    ChartLabel& l = *box.lblM[1];
    ASSERT_FALSE(l.Visible());
    l.Caption("123456789");
    l.Move(600, 900);
    l.Visible(true);
    const int need = l.fontMetrics().horizontalAdvance(l.text());
    const int right = Twips::ToPixelsX(600 + 450.0, &box);
    // If the caption fitted the designed 450 twips, the label would not have to grow and the
    // checks below would say nothing about growth to the left.
    ASSERT_GT(need, right - Twips::ToPixelsX(600, &box)) << "the caption should be wider than the designed label";
    EXPECT_EQ(l.geometry().right() + 1, right);
    EXPECT_EQ(l.geometry().width(), need);
    EXPECT_EQ(l.geometry().top(), Twips::ToPixelsY(900, &box));

    l.Visible(false);
    l.Caption("1");
    l.Visible(true);
    EXPECT_EQ(l.geometry().right() + 1, right);
    EXPECT_EQ(l.geometry().left(), Twips::ToPixelsX(600, &box)) << "back to its designed width";
}

// A label measures its caption once, yet grows with what it shows: a larger
// font, or a caption set through the label itself, widen it at its next
// placing as at its first.
TEST_F(MQChart, AShownLabelFollowsItsFontAndCaption)
{
    ChartLabel& l = *box.lblQ[1];
    l.Caption("12345678");
    l.Move(600, 900);
    l.Visible(true);
    const int small = l.geometry().width();
    ASSERT_EQ(small, l.fontMetrics().horizontalAdvance(l.text())) << "the caption should be wider than its box";

    QFont larger = l.font();
    // A font sized in points returns −1 from QFont::pixelSize(); QFontInfo gives the size really
    // in use.
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    // No Move follows, so the font change alone must place the label again.
    l.setFont(larger);
    EXPECT_EQ(l.geometry().width(), l.fontMetrics().horizontalAdvance(l.text()));
    EXPECT_GT(l.geometry().width(), small);

    // This goes past Caption, so a width remembered from the old caption would be out of date. The
    // Move to the same place must measure again.
    l.setText(QStringLiteral("1234567890123"));
    l.Move(600, 900);
    EXPECT_EQ(l.geometry().width(), l.fontMetrics().horizontalAdvance(QStringLiteral("1234567890123")));
}
