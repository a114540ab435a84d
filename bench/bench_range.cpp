// The range table of 100 beams (100 pages, five hole diameters each)
// composed on the print engine and written to PDF. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
#include "ReportBench.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/ranges/RangeTable.h"

namespace {

void BM_RangeTablePdf(benchmark::State& st)
{
    ReportBench p("welkor-bench-range");
    const int32_t floorId = p.AddFloor(2);
    for (int b = 1; b <= 100; ++b) p.AddBeam(floorId, b, 6000 + 10.0 * b);
    PrintSettings settings;
    int pages = 0;
    for (auto _ : st) {
        VSPrinter vs;
        modPrint::PrintRangeTable({.store = p.Store(), .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids});
        if (!vs.ExportPdf(p.writable + "range-table.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_RangeTablePdf)->Name("RangeTablePdf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunReportBenchmarks(argc, argv); }
