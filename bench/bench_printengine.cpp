// Speed of recording a report and of replaying a page (preview redraws every
// page it shows at each zoom).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>

#include "platform/print/VSPrinter.h"

namespace {

// A selection-table-like document: 20 pages of 40 rows of 8 cells.
void Record(VSPrinter& vs)
{
    vs.StartDoc();
    vs.FontName("ＭＳ 明朝");
    vs.FontSize(9);
    for (int page = 0; page < 20; ++page) {
        // StartDoc already supplies the first page, so 19 NewPage calls make the 20 pages.
        if (page > 0) vs.NewPage();
        vs.Paragraph("ウェルコルⅡ工法 選定表");
        vs.StartTable();
        std::string body;
        for (int row = 0; row < 40; ++row) {
            // Semicolons part the rows and bars the cells; putting the semicolon before every row
            // but the first leaves no empty row at the end.
            if (row > 0) body += ';';
            body += "2FL|G" + std::to_string(row + 1) + "|X1Y1|400*200*8*13|150|150J|1200～3400|OK";
        }
        vs.AddTable("800|800|800|1600|600|800|1800|600", "", body);
        vs.EndTable();
    }
    vs.EndDoc();
}

void BM_RecordDocument(benchmark::State& state)
{
    for (auto _ : state) {
        // A new printer for each iteration, so no pages carry over; its construction and
        // destruction are timed too.
        VSPrinter vs;
        Record(vs);
        benchmark::DoNotOptimize(vs.PageCount());
    }
}
BENCHMARK(BM_RecordDocument)->Unit(benchmark::kMillisecond);

void BM_ReplayPage(benchmark::State& state)
{
    VSPrinter vs;
    // Recorded once before the loop, so only the replay is timed.
    Record(vs);
    QImage image(827, 1169, QImage::Format_RGB32);  // A4 at 100 dpi
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        // Page units are 1440 to the inch and the image has 100 pixels to the inch: 1440 units
        // become 100 pixels.
        p.scale(100.0 / 1440.0, 100.0 / 1440.0);
        vs.paintPage(1, p);
    }
}
BENCHMARK(BM_ReplayPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin on construction. A value
    // already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
