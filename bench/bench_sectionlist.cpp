// The section list of 40 beams with 30 openings each (1200 columns, 101
// pages) composed on the print engine and written to PDF, every opening
// evaluated on the shipped catalogue. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
// The time is the wall clock, the CPU column every thread's; cores is the
// one over the other.
#include "CoreMeter.h"
#include "ReportBench.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/tables/SectionList.h"

namespace {

void BM_SectionListPdf(benchmark::State& st)
{
    ReportBench p("welkor-bench-sectionlist");
    const int32_t floorId = p.AddFloor();
    for (int b = 1; b <= 40; ++b) p.AddOpenings(floorId, p.AddBeam(floorId, b, 10000), 30);
    PrintSettings settings;
    int pages = 0;
    CoreMeter cores;
    for (auto _ : st) {
        cores.Start();
        VSPrinter vs;
        modPrint::PrintSectionCalcList(
            {.store = p.Store(), .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids});
        if (!vs.ExportPdf(p.writable + "section-list.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
        cores.Stop();
    }
    st.counters["pages"] = pages;
    st.counters["cores"] = cores.Cores();
}
BENCHMARK(BM_SectionListPdf)
    ->Name("BM_SectionListPdf")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunReportBenchmarks(argc, argv); }
