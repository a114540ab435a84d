// The design points: markers, the calling order of the check panel, and
// drawings that fail part way.
#include <cmath>

#include "mq_chart_fixture.h"

namespace {

// Follows from the origin at 555, 2700: 555 + 8 × 50 = 955 and 2700 − 8 × 40 = 2380. The expected
// markers are built around this centre and hold only while both scales are 8.
constexpr double X = 955, Y = 2380;  // Q 50, M 40 at scales of 8

using Kind = MQChartBox::Stroke::Kind;

struct Expected {
    Kind kind;
    double x1, y1, x2, y2;
    int16_t width;
};

// The reach is in twips from the centre: 60 for the long-term cross, 50 for the other two. Order
// and direction of the strokes count, because the test compares them end by end.
std::vector<Expected> Cross(double half)
{
    return {{Kind::Line, X - half, Y - half, X + half, Y + half, 3},
            {Kind::Line, X - half, Y + half, X + half, Y - half, 3}};
}

std::vector<Expected> Square()
{
    std::vector<Expected> out;
    // The square is filled by thirteen upright strokes, 10 twips apart from −60 to 60 and each 120
    // twips long. Other tests recognise a passed long-term point by this count of 13.
    for (int d = -60; d <= 60; d += 10) out.push_back({Kind::Line, X + d, Y - 60, X + d, Y + 60, 1});
    return out;
}

std::vector<Expected> Triangles()
{
    std::vector<Expected> out;
    // Three nested triangles, the outermost first. As y grows downwards, the base at Y + h lies
    // below the centre and the apex at Y − h above it. Three sides each make the 9 strokes counted
    // elsewhere.
    for (const double h : {60.0, 40.0, 20.0}) {
        out.push_back({Kind::Line, X - h, Y + h, X + h, Y + h, 2});
        out.push_back({Kind::Line, X - h, Y + h, X, Y - h, 2});
        out.push_back({Kind::Line, X + h, Y + h, X, Y - h, 2});
    }
    return out;
}

} // namespace

TEST_F(MQChart, MarkersOfPassedAndFailedPoints)
{
    using Marker = void (*)(MQChartBox&, double, double, int32_t, bool);
    struct Case {
        const char* name;
        Marker marker;
        bool passed;
        std::vector<Expected> strokes;
    } cases[] = {
        {"long-term passed", modMain::DrawLongTermPoint, true, Square()},
        {"long-term failed", modMain::DrawLongTermPoint, false, Cross(60)},
        {"short-term passed", modMain::DrawShortTermPoint, true, {{Kind::Dot, X, Y, X, Y, 8}}},
        {"short-term failed", modMain::DrawShortTermPoint, false, Cross(50)},
        {"ultimate passed", modMain::DrawUltimatePoint, true, Triangles()},
        {"ultimate failed", modMain::DrawUltimatePoint, false, Cross(50)},
    };
    modMain::DrawMQChartFrame(box, girder, sleeve, result);  // scales of 8
    for (const Case& c : cases) {
        // Empties the stroke list but leaves the scales set by the frame, so the marker stands
        // alone in the list and still falls around X, Y.
        box.Cls();
        c.marker(box, 50, 40, 0x123456, c.passed);
        const auto& got = box.Strokes();
        ASSERT_EQ(got.size(), c.strokes.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Expected& e = c.strokes[i];
            EXPECT_EQ(got[i].kind, e.kind) << c.name << " " << i;
            EXPECT_EQ(got[i].width, e.width) << c.name << " " << i;
            EXPECT_EQ(got[i].color, 0x123456) << c.name;
            EXPECT_TWIPS(got[i].x1, e.x1);
            EXPECT_TWIPS(got[i].y1, e.y1);
            EXPECT_TWIPS(got[i].x2, e.x2);
            EXPECT_TWIPS(got[i].y2, e.y2);
        }
    }
}

TEST_F(MQChart, GirderKeepsTheUltimateCasePicture)
{
    sleeve.QDL = 50, sleeve.MDL = 40;
    sleeve.QDS = 60, sleeve.MDS = 50, sleeve.QDS2 = 70, sleeve.MDS2 = 60;
    sleeve.QDU = 90, sleeve.MDU = 80, sleeve.QDU2 = 100, sleeve.MDU2 = 90;
    // The flags run long-term, short-term 1 and 2, ultimate 1 and 2. A false flag turns that
    // point's marker into a cross of two strokes.
    screen.gblnCaseJudge = {true, true, false, true, false};
    const std::size_t frame = FrameStrokes();
    DrawAll();
    using namespace modMain;
    // Ultimate 1 (triangles) and 2 (cross), long-term (square), short-term
    // 1 (dot) and 2 (cross).
    EXPECT_EQ(RunsAfter(frame), (Runs{{kChartRed, 9 + 2}, {kChartGreen, 13}, {kChartBlue, 1 + 2}}));
    const auto& s = box.Strokes();
    ASSERT_EQ(s.size(), frame + 9 + 2 + 13 + 1 + 2);
    // Offsets from the end of the frame: triangles 0 to 8, ultimate cross 9 and 10, square 11 to
    // 23, dot 24, short-term cross 25 and 26. The different pen widths tell the markers apart.
    EXPECT_EQ(s[frame].width, 2);
    EXPECT_EQ(s[frame + 9].width, 3);
    EXPECT_EQ(s[frame + 11].width, 1);
    EXPECT_EQ(s[frame + 24].kind, Kind::Dot);
    EXPECT_EQ(s[frame + 25].width, 3);
    EXPECT_TWIPS(s[frame + 24].x1, 555 + 8 * 60);
    EXPECT_TWIPS(s[frame + 24].y1, 2700 - 8 * 50);
}

TEST_F(MQChart, OtherCasesPointsStandOnlyInTheFirstQuadrant)
{
    using namespace modMain;
    // The ultimate case is drawn last, so its own points appear even with a negative force: red
    // stays at 2 × 9 = 18. The long-term point, belonging to another case, is dropped as soon as
    // its force or moment is negative. Zero still counts as inside, which is why both short-term
    // dots remain.
    struct Case {
        const char* name;
        double qdl, mdl, qdu;
        Runs runs;  // all passed: triangles 9, square 13, dot 1
    } cases[] = {
        {"all positive", 50, 40, 90, {{kChartRed, 18}, {kChartGreen, 13}, {kChartBlue, 2}}},
        {"typed QDL negative", -50, 40, 90, {{kChartRed, 18}, {kChartBlue, 2}}},
        {"long-term moment negative", 50, -40, 90, {{kChartRed, 18}, {kChartBlue, 2}}},
        {"ultimate force negative", 50, 40, -90, {{kChartRed, 18}, {kChartGreen, 13}, {kChartBlue, 2}}},
    };
    for (const Case& c : cases) {
        // Resets the forces left by the previous case. The ring kind must then be set again, since
        // kind 0 means no ring and would leave the chart empty.
        sleeve = {};
        sleeve.WelkorKind = 1;
        sleeve.QDL = c.qdl, sleeve.MDL = c.mdl;
        sleeve.QDU = c.qdu, sleeve.MDU = 80;
        // Ultimate 2 at (0, 0) and the short-term points at (0, 0): shown.
        screen.gblnCaseJudge = {true, true, true, true, true};
        const std::size_t frame = FrameStrokes();
        DrawAll();
        EXPECT_EQ(RunsAfter(frame), c.runs) << c.name;
    }
}

TEST_F(MQChart, EachCaseDrawsItsOwnPointsFirst)
{
    sleeve.QDL = 50, sleeve.MDL = 40, sleeve.QDS = 60, sleeve.MDS = 50, sleeve.QDU = 90, sleeve.MDU = 80;
    screen.gblnCaseJudge = {true, true, true, true, true};
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    const std::size_t frame = box.Strokes().size();
    struct Case {
        int16_t caseNo;
        int32_t first;
    } cases[] = {{1, modMain::kChartGreen}, {2, modMain::kChartBlue}, {3, modMain::kChartRed}};
    for (const Case& c : cases) {
        // The box is not cleared between the calls. The stroke right after the frame still changes
        // colour with the case, so each call drops the points of the one before instead of adding
        // to them.
        modMain::DrawMQChart(box, c.caseNo, girder, sleeve, result);
        ASSERT_GT(box.Strokes().size(), frame);
        EXPECT_EQ(box.Strokes()[frame].color, c.first) << c.caseNo;
    }
    // A case the chart does not know draws nothing.
    box.Cls();
    modMain::DrawMQChart(box, 4, girder, sleeve, result);
    EXPECT_TRUE(box.Strokes().empty());
}

TEST_F(MQChart, ZeroUltimateShearWithTheCurveKeepsWhatWasDrawn)
{
    sleeve.WelkorKind = 5;
    sleeve.QDL = 50, sleeve.MDL = 40;
    // With Quh 0 and a curved boundary, the share of Q in Quh has no value. The frame must contain
    // that failure, as nothing may be thrown to the caller.
    Strengths(100, 80, 150, 120, 100, 200, 270, 200, 0, 1.5);
    modMain::DrawMQChartFrame(box, girder, sleeve, result);
    const std::size_t afterFrame = box.Strokes().size();
    for (int16_t k = 1; k <= 3; ++k) EXPECT_NO_THROW(modMain::DrawMQChart(box, k, girder, sleeve, result));
    // The curve fails before its first chord: long-term and short-term
    // boundaries stand, the points are not reached.
    EXPECT_EQ(box.Strokes().size(), afterFrame);
    // Two lines and three dots in each colour. The long-term force set above would add 13 green
    // strokes if the points were reached.
    EXPECT_EQ(StrokesOf(modMain::kChartGreen).size(), 5u);
    EXPECT_EQ(StrokesOf(modMain::kChartBlue).size(), 5u);
    EXPECT_TRUE(StrokesOf(modMain::kChartRed).empty());
    EXPECT_TRUE(box.lblQMhf[1]->Visible());
    EXPECT_FALSE(box.lblQMhf[2]->Visible());
    EXPECT_EQ(screen.ChartScaleX, 1000.0);
}

TEST_F(MQChart, OneZeroStrengthTakesTheCappedScale)
{
    struct Case {
        const char* name;
        double muh, quh;
        double scaleX, scaleY;
    } cases[] = {
        {"Quh 0", 270, 0, 1000, 8},
        {"Muh 0", 0, 330, 8, 1000},
    };
    for (const Case& c : cases) {
        sleeve.QDL = 50, sleeve.MDL = 40, sleeve.QDU = 90, sleeve.MDU = 80;
        screen.gblnCaseJudge = {true, true, true, true, true};
        // A zero strength would make the scale infinite; the cap of 1000 takes its place. The
        // long-term point at Q 50 then falls at 555 + 1000 × 50 = 50555 twips, far outside the box
        // but finite.
        Strengths(100, 80, 150, 120, 100, 200, c.muh, 200, c.quh, 0);
        DrawAll();
        EXPECT_EQ(screen.ChartScaleX, c.scaleX) << c.name;
        EXPECT_EQ(screen.ChartScaleY, c.scaleY) << c.name;
        ASSERT_FALSE(box.Strokes().empty()) << c.name;
        for (const Stroke& s : box.Strokes())
            EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2))
                << c.name;
        // The capped axis spans its five steps of 0.66 kN or 0.54 kN·m.
        EXPECT_TWIPS(box.Strokes()[0].y2, 0.0);
        EXPECT_TWIPS(box.Strokes()[5].x2, 3855.0);
        // Picks the labels of the axis whose strength is zero. Its last tick is at most 4 × 0.66 =
        // 2.64, so each value rounds down to 0.
        const auto& ticks = c.quh == 0 ? box.lblQ : box.lblM;
        EXPECT_EQ(Captions(ticks), (std::vector<std::string>{"0", "0", "0", "0", "0"})) << c.name;
        EXPECT_FALSE(StrokesOf(modMain::kChartRed).empty()) << c.name;
    }
}

TEST_F(MQChart, BadDesignForcesNeverFail)
{
    struct Case {
        const char* name;
        double q;
    } cases[] = {{"NaN", std::nan("")}, {"infinite", INFINITY}, {"far outside", 1e12}, {"far left", -1e12}};
    for (const Case& c : cases) {
        sleeve.QDL = 50, sleeve.MDL = 40;
        sleeve.QDU = c.q, sleeve.MDU = 80;
        EXPECT_NO_THROW(DrawAll()) << c.name;
        // A NaN or infinite force must not reach the stroke list as a coordinate; the two huge
        // finite ones may.
        for (const Stroke& s : box.Strokes()) EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.x2)) << c.name;
        // Painting clips what falls outside the box.
        const QImage picture = box.grab().toImage();
        EXPECT_FALSE(picture.isNull()) << c.name;
    }
    // A point outside the axes is drawn where it falls.
    sleeve.QDU = 1e6;
    // Fails ultimate point 1 only, so that it becomes a cross.
    screen.gblnCaseJudge = {true, true, true, false, true};
    DrawAll();
    // The failed ultimate point: a cross at 555 + 8 × 10^6 − 50 twips.
    const auto red = StrokesOf(modMain::kChartRed);
    // The pen width of 3 belongs to crosses, which keeps the boundary and the triangles, both of
    // width 2, out of the search.
    EXPECT_TRUE(std::any_of(red.begin(), red.end(), [](const Stroke& s) {
        return s.width == 3 && std::fabs(s.x1 - (555 + 8e6 - 50)) < 1e-3;
    }));
}

TEST_F(MQChart, NoScreenStateLeavesTheChartAlone)
{
    modMain::InstallScreen(nullptr);
    EXPECT_NO_THROW(DrawAll());
    EXPECT_TRUE(box.Strokes().empty());
    // The screen state is installed by pointer, outside the box, so the fixture's own is put back
    // before the test ends.
    modMain::InstallScreen(&screen);
}

TEST_F(MQChart, GrabOfAGirderWithANewerRing)
{
    sleeve.WelkorKind = 5;
    Strengths(100, 80, 150, 160, 130, 220, 270, 200, 330, 1.5);
    sleeve.QDL = 60, sleeve.MDL = 45;
    sleeve.QDS = 120, sleeve.MDS = 110, sleeve.QDS2 = 170, sleeve.MDS2 = 60;
    sleeve.QDU = 250, sleeve.MDU = 180, sleeve.QDU2 = 310, sleeve.MDU2 = 230;
    // One failed short-term and one failed ultimate point, so the picture holds crosses beside a
    // square, a dot and triangles.
    screen.gblnCaseJudge = {true, true, false, true, false};
    DrawAll();
    for (const int32_t colour : {modMain::kChartGreen, modMain::kChartBlue, modMain::kChartRed})
        EXPECT_FALSE(StrokesOf(colour).empty()) << colour;
    const QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0, blue = 0, green = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Only pixels of exactly the pure colour count, so blended edges would add nothing to
            // the sums.
            const QRgb p = picture.pixel(x, y);
            red += p == qRgb(255, 0, 0);
            blue += p == qRgb(0, 0, 255);
            green += p == qRgb(0, 255, 0);
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    EXPECT_GT(green, 100);
    Keep(picture, "mq-chart.png");
}
