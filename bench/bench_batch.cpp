// The study report of 40 beams with 30 openings each (study mode 1: cover,
// quantity table, overview, selection table, strength sheets) composed on
// the print engine and written to PDF, every opening evaluated on the
// shipped catalogue; and the question whether a group gets a sheet when
// no opening can stand for it (every opening walked). Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
#include "ReportBench.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/modPrint_batch.h"
#include "print/sheets/modPrint_sheets.h"

namespace {

// 40 beams of 30 openings; every opening coded when allCoded.
void Build(ReportBench& p, bool allCoded)
{
    const int32_t floorId = p.AddFloor();
    for (int b = 1; b <= 40; ++b) p.AddOpenings(floorId, p.AddBeam(floorId, b, 10000), 30, allCoded);
}

void BM_StudyReportPdf(benchmark::State& st)
{
    ReportBench p("welkor-bench-batch");
    Build(p, false);
    PrintSettings settings;
    int pages = 0;
    for (auto _ : st) {
        VSPrinter vs;
        modPrint::PrintBatch(
            {.store = p.Store(), .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids, .studyMode = 1});
        if (!vs.ExportPdf(p.writable + "study-report.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_StudyReportPdf)->Name("BM_StudyReportPdf")->Unit(benchmark::kMillisecond);

void BM_SheetQueryAllCoded(benchmark::State& st)
{
    ReportBench p("welkor-bench-batch");
    Build(p, true);
    PrintSettings settings;
    for (auto _ : st) {
        const bool any = modPrint::BatchDrawsSheet(p.Store(), settings, p.ids.Count(), p.ids);
        if (any) st.SkipWithError("a coded opening got a sheet");
    }
    st.counters["openings"] = 30.0 * p.ids.Count();
}
BENCHMARK(BM_SheetQueryAllCoded)->Name("BM_SheetQueryAllCoded")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunReportBenchmarks(argc, argv); }
