// The enlarged M–Q chart: its scales grown from the panel chart's, the
// frame, boundaries and plain design points it draws, and the window the
// panel chart's click opens.
#include <QPushButton>
#include <cmath>
#include <memory>

#include "CheckFixture.h"
#include "app/check/frmGraph.h"
#include "calc/WELKOR_Data_curve.h"
#include "check/MQChartBox.h"
#include "check/modMain_chart.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/KeptFolder.h"

namespace {

using Stroke = MQChartBox::Stroke;

std::vector<std::string> TickCaptions(const std::array<ChartLabel*, 7>& labels)
{
    std::vector<std::string> out;
    for (std::size_t k = 0; k <= 4; ++k) out.push_back(labels[k]->Caption());
    return out;
}

std::size_t Count(const MQChartBox& box, int32_t color, Stroke::Kind kind)
{
    std::size_t n = 0;
    for (const Stroke& s : box.Strokes()) n += s.color == color && s.kind == kind ? 1 : 0;
    return n;
}

} // namespace

class EnlargedChart : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        girder.GirType = 0;
        sleeve.WelkorKind = 1;
        sleeve.QDL = 50, sleeve.MDL = 40;
        sleeve.QDS = 100, sleeve.MDS = 80, sleeve.QDS2 = 110, sleeve.MDS2 = 90;
        sleeve.QDU = 200, sleeve.MDU = 150, sleeve.QDU2 = 220, sleeve.MDU2 = 160;
        Strengths(100, 80, 150, 120, 100, 200, 270, 200, 400, 0);
        graph = std::make_unique<frmGraph>(w.get(), [this] { return w->Opening().ChartExtent(); });
    }
    void TearDown() override
    {
        graph.reset();
        CheckFixture::TearDown();
    }

    // Malh, Malhf, Qalh, Mash, Mashf, Qash, Muh, Muhf, Quh, n as the
    // check publishes them.
    void Strengths(double malh, double malhf, double qalh, double mash, double mashf, double qash, double muh,
                   double muhf, double quh, double n)
    {
        result.Malh = malh, result.Malhf = malhf, result.Qalh = qalh;
        result.Mash = mash, result.Mashf = mashf, result.Qash = qash;
        result.Muh = muh, result.Muhf = muhf, result.Quh = quh;
        result.n = n;
        WELKOR_Data::SetCurveStrengths(result);
    }

    // The panel chart in the panel's calling order.
    void DrawSmall()
    {
        MQChartBox& box = *w->Opening().pic耐力図;
        modMain::DrawMQChartFrame(box, girder, sleeve, result);
        for (int16_t c = 1; c <= 3; ++c) modMain::DrawMQChart(box, c, girder, sleeve, result);
    }

    // The window's drawing of the same opening, as opening it draws.
    void DrawEnlarged()
    {
        graph->CurGirder = girder;
        graph->CurSleeve = sleeve;
        graph->CurResult = result;
        graph->Strengths = engine.gdblCurveStrength;
        graph->Form_Resize();
    }

    MQChartBox& Big() { return *graph->Picture1; }

    // A left click on the panel chart, handed to it as the window system
    // would (the chart may lie below the offscreen screen's edge).
    void ClickChart()
    {
        const QPointF at(20, 20);
        const QPointF global = w->Opening().pic耐力図->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->Opening().pic耐力図, &press);
        QApplication::sendEvent(w->Opening().pic耐力図, &release);
    }

    GirderRecord girder;
    SleeveRecord sleeve;
    CalcResult result;
    std::unique_ptr<frmGraph> graph;
};

TEST_F(EnlargedChart, ScalesGrowFromThePanelChart)
{
    DrawSmall();
    DrawEnlarged();
    // Quh 400: the panel steps 100 kN at 6.6 twips per kN; Muh 270: 67.5 kN·m at 8.
    ASSERT_EQ(screen.ChartScaleX, 6.6);
    ASSERT_EQ(screen.ChartScaleY, 8.0);
    EXPECT_EQ(TickCaptions(w->Opening().pic耐力図->lblQ), (std::vector<std::string>{"0", "100", "200", "300", "400"}));
    EXPECT_EQ(TickCaptions(Big().lblQ), (std::vector<std::string>{"0", "95", "190", "285", "385"}));
    EXPECT_EQ(TickCaptions(Big().lblM), (std::vector<std::string>{"0", "65", "135", "200", "270"}));
    EXPECT_EQ(graph->PicWidth, 9135);
    EXPECT_EQ(graph->PlotWidth, 8460);
    EXPECT_EQ(graph->PlotHeight, 6300);
    EXPECT_NEAR(graph->ScaleX, 6.6 * 8460 / 3180, 1e-9);
    EXPECT_NEAR(graph->ScaleY, 8.0 * 6300 / 2700, 1e-9);
    EXPECT_NEAR(graph->StepQ, 636 / 6.6, 1e-9);
    EXPECT_NEAR(graph->StepM, 67.5, 1e-9);

    // Q ticks 80 below the origin (6300), M ticks 530 left of it (675).
    for (std::size_t k = 0; k <= 4; ++k) {
        EXPECT_EQ(Big().lblQ[k]->Top(), 6380) << k;
        EXPECT_EQ(Big().lblM[k]->Left(), 145) << k;
        EXPECT_TRUE(Big().lblQ[k]->Visible()) << k;
    }
    // Q 95 at 95 × 17.5585 + 675 = 2343.06, less 100; M 65 at 6300 − 65 × 18.667 = 5086.67, less 50.
    EXPECT_EQ(Big().lblQ[1]->Left(), 2243);
    EXPECT_EQ(Big().lblM[1]->Top(), 5036);
    EXPECT_EQ(Big().lblQ[1]->Width(), 405);
}

TEST_F(EnlargedChart, FrameTitlesAndAxes)
{
    DrawSmall();
    DrawEnlarged();
    struct Title {
        ChartLabel* label;
        const char* caption;
        int32_t left, top;
    } titles[] = {{Big().lblQ[5], "Q", 8460, 6525},
                  {Big().lblQ[6], "(kN)", 8655, 6585},
                  {Big().lblM[5], "M", 120, 0},
                  {Big().lblM[6], "(kN・m)", 0, 240}};
    for (const Title& t : titles) {
        EXPECT_EQ(t.label->Caption(), t.caption);
        EXPECT_EQ(t.label->Left(), t.left) << t.caption;
        EXPECT_EQ(t.label->Top(), t.top) << t.caption;
        EXPECT_TRUE(t.label->Visible()) << t.caption;
    }
    EXPECT_TRUE(Big().lblQ[5]->autoFillBackground()) << "on the window colour";
    EXPECT_FALSE(Big().lblM[6]->autoFillBackground());

    // The M axis from the origin (675, 6300) up to the top edge, the Q axis
    // to the right edge.
    const auto& s = Big().Strokes();
    ASSERT_GE(s.size(), 6u);
    EXPECT_NEAR(s[0].x1, 675, 1e-6);
    EXPECT_NEAR(s[0].y1, 6300, 1e-6);
    EXPECT_NEAR(s[0].y2, 0, 1e-6);
    EXPECT_EQ(s[0].color, modMain::kChartBlack);
    EXPECT_NEAR(s[5].x2, 9135, 1e-6);
    EXPECT_NEAR(s[5].y2, 6300, 1e-6);
}

// The ultimate boundary of the newer ring family is a curve of 40 chords;
// the other families draw one straight line.
TEST_F(EnlargedChart, UltimateBoundaryChords)
{
    struct Case {
        int32_t kind;
        std::size_t redLines;  // chords or the straight line, and the vertical segment
    } cases[] = {{5, 41}, {6, 41}, {7, 41}, {1, 2}, {4, 2}};
    for (const Case& c : cases) {
        sleeve.WelkorKind = c.kind;
        Strengths(100, 80, 150, 120, 100, 200, 270, 200, 400, 1.5);
        DrawSmall();
        DrawEnlarged();
        EXPECT_EQ(Count(Big(), modMain::kChartRed, Stroke::Kind::Line), c.redLines) << c.kind;
        // Three boundary dots and the two ultimate design points.
        EXPECT_EQ(Count(Big(), modMain::kChartRed, Stroke::Kind::Dot), 5u) << c.kind;
    }
    // The curve starts at (0, Muh) and ends at (Quh, Muhf).
    sleeve.WelkorKind = 5;
    DrawEnlarged();
    std::vector<Stroke> red;
    for (const Stroke& s : Big().Strokes())
        if (s.color == modMain::kChartRed && s.kind == Stroke::Kind::Line) red.push_back(s);
    ASSERT_EQ(red.size(), 41u);
    EXPECT_NEAR(red[0].x1, graph->ToScreenX(0), 1e-6);
    EXPECT_NEAR(red[0].y1, graph->ToScreenY(270), 1e-6);
    EXPECT_NEAR(red[39].x2, graph->ToScreenX(400), 1e-6);
    EXPECT_NEAR(red[39].y2, graph->ToScreenY(200), 1e-6);
}

// Design points are plain dots of pen 6, failed or not; one on an axis is
// left out. Beams other than 大梁 show the long-term part only.
TEST_F(EnlargedChart, DesignPointsArePlainDots)
{
    screen.gblnCaseJudge = {false, false, false, false, false};
    struct Case {
        const char* what;
        uint8_t girType;
        double qdl, mds2, qdu;
        std::size_t green, blue, red;  // dots: three of each boundary plus the points
    } cases[] = {
        {"every point", 0, 50, 90, 200, 4, 5, 5},
        {"long-term Q 0, short-term 2 M 0, ultimate 1 Q 0", 0, 0, 0, 0, 3, 4, 4},
        {"small beam", 1, 50, 90, 200, 4, 0, 0},
    };
    for (const Case& c : cases) {
        girder.GirType = c.girType;
        sleeve.QDL = c.qdl;
        sleeve.MDS2 = c.mds2;
        sleeve.QDU = c.qdu;
        DrawSmall();
        DrawEnlarged();
        EXPECT_EQ(Count(Big(), modMain::kChartGreen, Stroke::Kind::Dot), c.green) << c.what;
        EXPECT_EQ(Count(Big(), modMain::kChartBlue, Stroke::Kind::Dot), c.blue) << c.what;
        EXPECT_EQ(Count(Big(), modMain::kChartRed, Stroke::Kind::Dot), c.red) << c.what;
        // No crosses: the boundaries' own lines only.
        EXPECT_EQ(Count(Big(), modMain::kChartGreen, Stroke::Kind::Line), 2u) << c.what;
        for (const Stroke& s : Big().Strokes()) {
            if (s.kind != Stroke::Kind::Dot) continue;
            EXPECT_EQ(s.width, 6) << c.what;
        }
    }
    // The long-term point sits at its place.
    girder.GirType = 0;
    sleeve.QDL = 50;
    DrawEnlarged();
    bool found = false;
    for (const Stroke& s : Big().Strokes())
        found = found || (s.kind == Stroke::Kind::Dot && s.color == modMain::kChartGreen &&
                          std::fabs(s.x1 - graph->ToScreenX(50)) < 1e-6 && std::fabs(s.y1 - graph->ToScreenY(40)) < 1e-6);
    EXPECT_TRUE(found);
}

// Before any panel chart the scales are 0: no step can be formed, every
// tick reads "0" and the drawing collapses onto the origin without failing.
TEST_F(EnlargedChart, WithoutAPanelChartEveryTickIsZero)
{
    ASSERT_EQ(screen.ChartScaleX, 0.0);
    DrawEnlarged();
    EXPECT_EQ(graph->StepQ, 0.0);
    EXPECT_EQ(graph->StepM, 0.0);
    EXPECT_EQ(TickCaptions(Big().lblQ), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(TickCaptions(Big().lblM), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
    ASSERT_FALSE(Big().Strokes().empty());
    for (const Stroke& s : Big().Strokes()) {
        EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2));
        EXPECT_EQ(s.x1, 675);
        EXPECT_EQ(s.y1, 6300);
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A failing step is skipped and the next one draws: an exponent without an
// ultimate shear cannot form the curve, yet the design points follow.
TEST_F(EnlargedChart, AFailingStepIsSkipped)
{
    DrawSmall();
    sleeve.WelkorKind = 5;
    Strengths(100, 80, 150, 120, 100, 200, 270, 200, 0, 1.5);
    DrawEnlarged();
    EXPECT_EQ(Count(Big(), modMain::kChartRed, Stroke::Kind::Line), 0u);
    EXPECT_EQ(Count(Big(), modMain::kChartRed, Stroke::Kind::Dot), 2u) << "the ultimate design points";
    EXPECT_EQ(Count(Big(), modMain::kChartBlue, Stroke::Kind::Dot), 5u);
    EXPECT_TRUE(fake.messages.empty());
}

// A click on the panel chart opens the window modally over the main window;
// OK and the close box unload it.
TEST_F(EnlargedChart, PanelClickOpensTheWindow)
{
    ASSERT_EQ(screen.ChartScaleX, 0.0) << "no chart since start";
    w->ActiveTabsInput->SetSelectedTab(2);
    for (bool byCloseBox : {false, true}) {
        bool seen = false;
        WhenShown("frmGraph", [&](FormBase& f) {
            seen = true;
            auto& g = static_cast<frmGraph&>(f);
            EXPECT_EQ(g.Caption(), "有孔部のＭ－Ｑ関係図の拡大図");
            EXPECT_EQ(g.BorderStyle(), 1);
            EXPECT_FALSE(g.windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(g.windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_EQ(g.ScaleWidth(), 9405);
            EXPECT_EQ(g.ScaleHeight(), 7815);
            EXPECT_TRUE(g.isModal());
            EXPECT_EQ(g.parentWidget(), w.get());
            EXPECT_EQ(g.windowIcon().cacheKey(), w->windowIcon().cacheKey());
            EXPECT_NEAR(g.Left() + g.Width() / 2, w->Left() + w->Width() / 2, 15) << "centred on the main window";
            EXPECT_NEAR(g.Top() + g.Height() / 2, w->Top() + w->Height() / 2, 15);
            EXPECT_EQ(g.cmdOK->text().toStdString(), "&OK");
            EXPECT_EQ(g.cmdOK->geometry(),
                      QRect(Twips::ToPixelsX(4080, &g), Twips::ToPixelsY(7200, &g), Twips::ToPixelsX(1455, &g),
                            Twips::ToPixelsY(495, &g)));
            EXPECT_EQ(g.Picture1->Width(), 9135);
            EXPECT_EQ(g.Picture1->Height(), 6855);
            EXPECT_FALSE(g.Picture1->Strokes().empty()) << "drawn when shown";
            // Before any chart every tick reads 0.
            EXPECT_EQ(TickCaptions(g.Picture1->lblQ), (std::vector<std::string>{"0", "0", "0", "0", "0"}));
            if (byCloseBox) g.close();
            else g.cmdOK->click();
        });
        ClickChart();
        EXPECT_TRUE(seen);
        ASSERT_TRUE(w->mfrmGraph);
        EXPECT_FALSE(w->mfrmGraph->IsLoaded());
        EXPECT_FALSE(w->mfrmGraph->isVisible());
    }
    EXPECT_TRUE(fake.messages.empty());
}

// Printing puts another opening's strengths into the shared values; the
// window still draws the boundaries the panel chart was drawn with.
TEST_F(EnlargedChart, PrintingDoesNotChangeTheEnlargedBoundaries)
{
    script = Eval({{1, 0, "150J"}});  // candidate 1: Malh 101, Malhf 102, Qalh 103, … Quh 109
    Ring(1, "150J");
    w->Session.Check(false, false, true);
    ASSERT_FALSE(w->Opening().pic耐力図->Strokes().empty());
    WELKOR_Data::SetCurveStrengths(Result(7));  // as a strength sheet of another opening does

    bool seen = false;
    WhenShown("frmGraph", [&](FormBase& f) {
        seen = true;
        auto& g = static_cast<frmGraph&>(f);
        const Stroke* first = nullptr;
        for (const Stroke& s : g.Picture1->Strokes())
            if (s.color == modMain::kChartGreen && s.kind == Stroke::Kind::Line) {
                first = &s;
                break;
            }
        ASSERT_NE(first, nullptr);
        // (0, Malh) – (Qalh, Malhf) of the opening shown.
        EXPECT_NEAR(first->y1, g.ToScreenY(101), 1e-6);
        EXPECT_NEAR(first->x2, g.ToScreenX(103), 1e-6);
        EXPECT_NEAR(first->y2, g.ToScreenY(102), 1e-6);
        g.cmdOK->click();
    });
    w->Opening().pic耐力図_Click();
    EXPECT_TRUE(seen);
}

TEST_F(EnlargedChart, Screenshot)
{
    sleeve.WelkorKind = 5;
    Strengths(100, 80, 150, 120, 100, 200, 270, 200, 400, 1.5);
    screen.gblnCaseJudge = {true, true, false, true, true};
    DrawSmall();
    DrawEnlarged();
    graph->Show(0, w.get());
    graph->Form_Resize();
    const QImage picture = graph->grab().toImage().convertToFormat(QImage::Format_RGB32);
    KeepPicture(picture, "enlarged-chart.png");
    // Some pixels of each boundary colour were painted.
    int green = 0, red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            green += p == qRgb(0, 255, 0) ? 1 : 0;
            red += p == qRgb(255, 0, 0) ? 1 : 0;
        }
    EXPECT_GT(green, 0);
    EXPECT_GT(red, 0);
    graph->Unload();
}
