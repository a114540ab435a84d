// The selection table of 40 beams with 100 openings each (about 100 pages)
// composed on the print engine and written to PDF. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
// The time is the wall clock, the CPU column every thread's; cores is the
// one over the other.
#include "CoreMeter.h"
#include "ReportBench.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/tables/SelectionTable.h"

namespace {

void BM_SelectionTablePdf(benchmark::State& st)
{
    ReportBench p("welkor-bench-selection");
    const int32_t floorId = p.AddFloor();
    for (int b = 1; b <= 40; ++b) p.AddOpenings(floorId, p.AddBeam(floorId, b, 31000), 100);
    PrintSettings settings;
    int pages = 0;
    CoreMeter cores;
    for (auto _ : st) {
        cores.Start();
        VSPrinter vs;
        modPrint::PrintSelectionTable(
            {.store = p.Store(), .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids});
        if (!vs.ExportPdf(p.writable + "selection-table.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
        cores.Stop();
    }
    st.counters["pages"] = pages;
    st.counters["cores"] = cores.Cores();
}
BENCHMARK(BM_SelectionTablePdf)
    ->Name("SelectionTablePdf")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunReportBenchmarks(argc, argv); }
