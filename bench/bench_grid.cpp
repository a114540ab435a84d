// The beam list's worst case: 5,000 rows x 33 columns filled with painting
// off, as the list refill does, then painting and scrolling the filled grid.
// Qt needs an application object, so this program has its own main.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "platform/widgets/VSFlexGrid.h"

namespace {

constexpr int32_t kRows = 5000;
constexpr int32_t kCols = 33;

void Fill(VSFlexGrid& g)
{
    g.SetRedraw(0);
    g.SetCols(kCols);
    g.SetFixedRows(2);
    g.SetRows(2);
    g.SetOutlineBar(VSFlexGrid::flexOutlineBarSymbols);
    for (int32_t i = 0; i < kRows; ++i) {
        const int32_t r = g.Rows();
        g.SetRows(r + 1);
        const bool beam = i % 4 == 0;
        for (int32_t c = 0; c < kCols; ++c) g.SetTextMatrix(r, c, c == 8 ? "H-400x200x8x13" : "1234.5");
        g.SetCell(VSFlexGrid::flexcpBackColor, r, 1, r, kCols - 1, (i / 4) % 2 ? 0xC0FFC0 : 0xFFFFFF);
        g.SetCell(VSFlexGrid::flexcpFontSize, r, 0, beam ? 9.0 : 8.0);
        if (!beam) g.SetCell(VSFlexGrid::flexcpChecked, r, 22, VSFlexGrid::flexUnchecked);
        g.SetIsSubtotal(r, true);
        g.SetRowOutlineLevel(r, beam ? 0 : 1);
    }
    g.SetRedraw(2);
}

void BM_FillWithRedrawOff(benchmark::State& state)
{
    for (auto _ : state) {
        VSFlexGrid g;
        g.resize(900, 600);
        Fill(g);
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_FillWithRedrawOff)->Unit(benchmark::kMillisecond);

// One page scrolled and painted: the cost of a wheel notch.
void BM_ScrollAndPaint(benchmark::State& state)
{
    VSFlexGrid g;
    g.resize(900, 600);
    Fill(g);
    QImage image(900, 600, QImage::Format_ARGB32_Premultiplied);
    int32_t top = 2;
    for (auto _ : state) {
        top = top + 3 >= kRows ? 2 : top + 3;
        g.SetTopRow(top);
        QPainter p(&image);
        g.render(&p);
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
