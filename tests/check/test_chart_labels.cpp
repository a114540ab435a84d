// The M–Q chart's labels never lie on each other: for every candidate ring
// of every catalogue diameter on three beams, the small chart of the check
// panel and the enlarged chart show each boundary label, tick value and
// axis title clear of all the others. Boundaries that end close together
// (M_ashf and M_uhf, Q_ash and Q_uh of 450B on BH-900×300×16×28) step
// their labels apart.
#include <QDir>
#include <QRect>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "CheckFixture.h"
#include "app/check/frmGraph.h"
#include "calc/HoleEngine.h"
#include "platform/widgets/TabStrip.h"
#include "calc/SleeveForces.h"
#include "calc/WELKOR_Data_curve.h"
#include "check/MQChartBox.h"
#include "check/modMain_chart.h"
#include "common/NumText.h"
#include "tests/app/AppFixture.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/WhenShown.h"

namespace {

struct Shown {
    std::string name;
    QRect rect;  // pixels in the box
};

// Every label the chart shows, a boundary's letter and subscript as one.
std::vector<Shown> ShownLabels(const MQChartBox& box)
{
    std::vector<Shown> out;
    for (std::size_t i = 0; i < box.lblQMhf.size(); ++i) {
        const ChartLabel& letter = *box.lblQMhf[i];
        const ChartLabel& sub = *box.lblQMhfwith[i];
        if (letter.Visible() || sub.Visible())
            out.push_back({letter.Caption() + "_" + sub.Caption(), letter.geometry().united(sub.geometry())});
    }
    for (const auto* labels : {&box.lblQ, &box.lblM})
        for (const ChartLabel* l : *labels)
            if (l->Visible()) out.push_back({"\"" + l->Caption() + "\"", l->geometry()});
    return out;
}

std::vector<std::string> Overlaps(const MQChartBox& box)
{
    const std::vector<Shown> shown = ShownLabels(box);
    std::vector<std::string> out;
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            if (shown[a].rect.intersects(shown[b].rect)) out.push_back(shown[a].name + " on " + shown[b].name);
    return out;
}

// The picture of a chart, kept for a look by eye.
void Keep(QWidget& chart, const QString& name)
{
    static QTemporaryDir tmp;
    const QImage picture = chart.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    ASSERT_TRUE(picture.save(tmp.path() + "/" + name));
    const QString keep = KeptFolder();
    if (keep.isEmpty()) return;
    QDir().mkpath(keep);
    EXPECT_TRUE(picture.save(keep + "/" + name));
}

// The chart's own drawing, its labels left out.
QImage Drawing(MQChartBox& box)
{
    QImage picture(box.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    box.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

// A pixel of a boundary, its dots or a marker: pure red, green or blue.
bool Coloured(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    return (r > 200 && g < 80 && b < 80) || (g > 200 && r < 80 && b < 80) || (b > 200 && r < 80 && g < 80);
}

// Every boundary label whose text has a pixel on or beside a coloured pixel
// of the drawing: the label's text drawn alone, each of its dark pixels
// looked up, with its eight neighbours, on the chart.
std::vector<std::string> LabelsOnCurves(MQChartBox& box)
{
    const QImage drawing = Drawing(box);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < box.lblQMhf.size(); ++i) {
        for (ChartLabel* label : {box.lblQMhf[i], box.lblQMhfwith[i]}) {
            if (!label->Visible()) continue;
            QImage text(label->size(), QImage::Format_RGB32);
            text.fill(Qt::white);
            label->render(&text, QPoint(), QRegion(), QWidget::RenderFlags());
            int touching = 0;
            for (int y = 0; y < text.height(); ++y)
                for (int x = 0; x < text.width(); ++x) {
                    if (QColor(text.pixel(x, y)).lightness() >= 160) continue;
                    const QPoint at = label->pos() + QPoint(x, y);
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const QPoint p = at + QPoint(dx, dy);
                            if (drawing.rect().contains(p) && Coloured(drawing.pixel(p))) ++touching;
                        }
                }
            if (touching > 0)
                out.push_back(box.lblQMhf[i]->Caption() + "_" + box.lblQMhfwith[i]->Caption() + " (" +
                              label->Caption() + ") touches a curve at " + std::to_string(touching) + " pixels");
        }
    }
    return out;
}

struct BeamCase {
    const char* name;
    int32_t series;
    const char* size;
    const char* grade;
    double span, depth;
};

} // namespace

class ChartLabels : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure()) return;
        Open();
        graph = std::make_unique<frmGraph>(w.get(), [this] { return w->Opening().ChartExtent(); });
    }
    void TearDown() override
    {
        graph.reset();
        AppFixture::TearDown();
    }

    GirderRecord StoredBeam(const BeamCase& c)
    {
        GirderRecord g;
        store().GetGirder(1, g, 1);
        g.Series = g.SeriesLF = c.series;
        g.Size = g.SizeLF = c.size;
        g.Zai = g.ZaiLF = c.grade;
        g.Span = c.span;
        g.GirType = 0;
        g.Sekkei = 1;
        store().SetGirder(g, false);
        modMain::ResolveGirderSection(g);
        return g;
    }

    // Both charts of candidate k, its own design forces marked on them.
    void Draw(const GirderRecord& g, SleeveRecord s, const modDummy::HoleEvaluation& ev, int32_t k)
    {
        s.WelkorKind = ev.Types[k];
        s.WelkorName = ev.Marks[k];
        s.WelkorDia = ev.HoleDia;
        SleeveForces::Take(s, ev.Results[k]);
        WELKOR_Data::SetCurveStrengths(ev.Results[k]);
        MQChartBox& small = *w->Opening().pic耐力図;
        modMain::DrawMQChartFrame(small, g, s, ev.Results[k]);
        for (int16_t c = 1; c <= 3; ++c) modMain::DrawMQChart(small, c, g, s, ev.Results[k]);
        graph->CurGirder = g;
        graph->CurSleeve = s;
        graph->CurResult = ev.Results[k];
        graph->Strengths = engine.gdblCurveStrength;
        graph->Form_Resize();
    }

    std::unique_ptr<frmGraph> graph;
};

TEST_F(ChartLabels, NoTwoLabelsOverlapForAnyRingOnThreeBeams)
{
    const BeamCase beams[] = {
        {"BH-900x300x16x28", 3, "900*300*16*28", "490", 12000, 900},
        {"H-400x200x8x13", 1, "400*200*8*13", "400", 6000, 400},
        {"BH-600x250x12x22", 3, "600*250*12*22", "490", 9000, 600},
    };
    List1<double> dias;
    modMain::App().gobjWelkor.Get_SizeList(dias);
    ASSERT_GT(dias.Count(), 0);
    int charts = 0;
    bool saw450B = false;
    for (const BeamCase& b : beams) {
        const GirderRecord g = StoredBeam(b);
        for (const double d : dias) {
            if (d > b.depth / 2) continue;
            SleeveRecord s = SampleProject::Opening(g, d, b.span / 4);
            s.Henshin = b.depth / 2;
            modDummy::HoleEvaluation ev;
            const int32_t n = modDummy::EvaluateHole(store(), g, s, false, 0, ev);
            for (int32_t k = 1; k <= n; ++k) {
                if (ev.Types[k] == 0 || (ev.Results[k].Quh == 0 && ev.Results[k].Muh == 0)) continue;
                SCOPED_TRACE(std::string(b.name) + " " + ev.Marks[k]);
                Draw(g, s, ev, k);
                EXPECT_EQ(Overlaps(*w->Opening().pic耐力図), std::vector<std::string>{}) << "the check panel's chart";
                EXPECT_EQ(Overlaps(*graph->Picture1), std::vector<std::string>{}) << "the enlarged chart";
                EXPECT_EQ(LabelsOnCurves(*w->Opening().pic耐力図), std::vector<std::string>{}) << "the check panel's chart";
                EXPECT_EQ(LabelsOnCurves(*graph->Picture1), std::vector<std::string>{}) << "the enlarged chart";
                ++charts;
                if (std::string(b.name) != "BH-900x300x16x28" || ev.Marks[k] != "450B") continue;
                saw450B = true;
                Keep(*w->Opening().pic耐力図, "chart-450B-small.png");
                Keep(*graph->Picture1, "chart-450B-enlarged.png");
            }
        }
    }
    EXPECT_GT(charts, 20);
    EXPECT_TRUE(saw450B);
}

namespace {

class ChartOfAnOpening : public CheckFixture {};

} // namespace

// The opening of 450 mm at a quarter span of BH-900×300×16×28 with the ring
// 450B chosen from its list: the short-term and ultimate boundaries end
// close together, and their labels (M_ashf by the red curve, M_ash on the
// blue line, Q_ash by the red vertical) must still be read. On the check
// panel's chart and on the enlarged chart every boundary label's text keeps
// off every curve and marker, and off every other label.
TEST_F(ChartOfAnOpening, LabelsOf450BKeepClearOfTheCurves)
{
    w->Editor.SetEngine(HoleEngine::Real());
    EditBeam([](GirderRecord& g) {
        g.Series = 3, g.Size = "900*300*16*28", g.Zai = "490";
        g.Span = 12000, g.GirType = 0, g.Sekkei = 1;
    });
    EditOpening([](SleeveRecord& s) {
        s.Dia = 450, s.HolePos = 3000, s.Henshin = 450;
        s.WelkorKind = 0, s.WelkorName.clear(), s.WelkorDia = 0;
    });
    w->ActiveTabsInput->SetSelectedTab(2);
    w->RefreshGirList("");
    SelectRowByCode(w->FindGirderRow(StoredBeam().GirID));
    ClickCell(w->FindSleeveRow(OpeningId()), 7);
    Activate();
    const std::vector<std::string> entries = Entries();
    const auto at = std::find(entries.begin(), entries.end(), "450B");
    ASSERT_NE(at, entries.end());
    QComboBox* rings = w->Opening().cboWelkorType;
    ASSERT_TRUE(UiEvents::MoveFocus(rings));
    const int wanted = static_cast<int>(at - entries.begin());
    while (rings->currentIndex() < wanted) QTest::keyClick(rings, Qt::Key_Down);
    while (rings->currentIndex() > wanted) QTest::keyClick(rings, Qt::Key_Up);
    ASSERT_EQ(StoredOpening(OpeningId()).WelkorName, "450B");

    MQChartBox& chart = *w->Opening().pic耐力図;
    for (std::size_t i = 0; i <= 8; ++i) ASSERT_TRUE(chart.lblQMhf[i]->Visible()) << i;
    Keep(chart, "chart-450B-panel.png");
    EXPECT_EQ(LabelsOnCurves(chart), std::vector<std::string>{}) << "the check panel's chart";
    EXPECT_EQ(Overlaps(chart), std::vector<std::string>{}) << "the check panel's chart";

    bool seen = false;
    WhenShown("frmGraph", [&](FormBase& f) {
        seen = true;
        auto& g = static_cast<frmGraph&>(f);
        Keep(*g.Picture1, "chart-450B-window.png");
        EXPECT_EQ(LabelsOnCurves(*g.Picture1), std::vector<std::string>{}) << "the enlarged chart";
        EXPECT_EQ(Overlaps(*g.Picture1), std::vector<std::string>{}) << "the enlarged chart";
        g.cmdOK->click();
    });
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(fake.messages.empty());
}
