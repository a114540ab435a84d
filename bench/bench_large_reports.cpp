// The selection table, the section list and the quantity table of projects
// of 2,000, 10,000 and 20,000 openings (bench/LargeProject.h), each composed
// on the print engine and written to PDF. The argument is the opening
// count, so a run can leave out the large ones by name ("/10000",
// "/20000"). The benchmarks run size by size, the project of a size built
// once for the three. Run with --benchmark_repetitions=N
// --benchmark_report_aggregates_only=true for medians.
//
// Each report is written two ways in the same run: streamed (the pages go
// into the PDF as they close, on a thread of their own) and "Kept" (the
// whole document recorded, then each step painted in a state of its own,
// as the engine did before it streamed). peak_MB is the report's own peak
// memory, above what the process held as it began (the project loaded
// among it); memory an earlier report left the process is used again
// without counting, so run one report alone (--benchmark_filter) to read
// its whole peak. The CPU column
// counts every thread of the process, the time column is the wall clock;
// compose_ms is the processor time of the composing thread alone (the
// report's code and the engine's recording, without the writer's); cores
// is the process's processor time over the wall clock, the cores in use.
//
// Streamed, the file's page content is read back after the run:
// content_kB_per_page is its size, and floor_ratio the process's processor
// time for the report over zlib's at level 1 over that content on one core
// (the least any writer of those pages pays), and lean_ratio the same over
// a lean writer's (that content written back as a PDF with deflate and
// nothing else), all measured in this process, so the ratios hold on a
// busy machine.
//
// Streamed, each report is also written once in a fresh process
// (FirstRun.h: the project built there unmetered), as a user prints it:
// first_cpu_ms and first_wall_ms, and first_lean_ratio over the same lean
// writer.
#include <ctime>

#include <memory>
#include <string>
#include <vector>

#include "CoreMeter.h"
#include "FirstRun.h"
#include "LargeProject.h"
#include "PdfContentFloor.h"
#include "ReportBench.h"
#include "ReportPeak.h"
#include "platform/print/PdfOut.h"
#include "platform/print/PrintPage.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/ReportRequest.h"
#include "print/tables/QuantityTable.h"
#include "print/tables/SectionList.h"
#include "print/tables/SelectionTable.h"

namespace {

// The project of the size last asked for, with every beam listed.
class Projects {
public:
    ReportBench& Of(int64_t openings)
    {
        if (!bench_ || openings_ != openings) {
            bench_.reset();
            bench_ = std::make_unique<ReportBench>("welkor-bench-large-reports");
            const LargeProject::Shape shape = LargeProject::ShapeOf(openings);
            built_ = LargeProject::Build(bench_->Store(), shape);
            for (int32_t i = 1; i <= bench_->Store().GetGirderCount(); ++i) {
                GirderRecord g;
                bench_->Store().GetGirderByIndex(i, g);
                bench_->ids.Add(g.GirID);
            }
            openings_ = openings;
        }
        return *bench_;
    }
    int32_t Built() const { return built_; }
    // Before the application object goes.
    void Close() { bench_.reset(); }

private:
    std::unique_ptr<ReportBench> bench_;
    int64_t openings_ = 0;
    int32_t built_ = 0;
};

Projects& Shared()
{
    static Projects projects;
    return projects;
}

using Report = void (*)(const modPrint::ReportRequest&);

enum class Way { Streamed, Kept };

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The report of every beam to PDF, streamed to the file at pdf: its pages.
int WriteStreamed(ReportBench& p, Report report, const std::string& pdf)
{
    PrintSettings settings;
    VSPrinter vs;
    vs.StreamPdf(pdf);
    report({.store = p.Store(), .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids});
    return vs.ExportPdf(pdf) ? vs.PageCount() : 0;
}

// The report of every beam to PDF; pages, the composing thread's processor
// time and the process's peak memory so far.
void RunReport(benchmark::State& st, Report report, const char* file, Way way)
{
    ReportBench& p = Shared().Of(st.range(0));
    if (Shared().Built() != st.range(0)) st.SkipWithError("the project should have every opening asked for");
    PrintSettings settings;
    const std::string pdf = p.writable + file;
    int pages = 0;
    double composeMs = 0;
    CoreMeter cores;
    ReportPeak peak;
    for (auto _ : st) {
        peak.Start();
        cores.Start();
        VSPrinter vs;
        if (way == Way::Streamed) vs.StreamPdf(pdf);
        const double start = ThreadCpuMs();
        report({.store = p.Store(), .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids});
        composeMs += ThreadCpuMs() - start;
        const bool written = way == Way::Streamed
                                 ? vs.ExportPdf(pdf)
                                 : PrintPageOut::WritePdf(vs.Pages(), QString::fromStdString(pdf),
                                                          PrintPageOut::PdfWriterKind::Qt);
        if (!written) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
        cores.Stop();
        peak.Stop();
    }
    st.counters["pages"] = pages;
    st.counters["compose_ms"] = benchmark::Counter(composeMs, benchmark::Counter::kAvgIterations);
    st.counters["cores"] = cores.Cores();
    if (way == Way::Streamed && st.iterations() > 0) {
        const PdfContentFloor::Measure content = PdfContentFloor::Of(pdf);
        const auto first = FirstRun::Report(st, {file, NumText::FromDouble(static_cast<double>(st.range(0)))});
        if (content.pages != size_t(pages)) st.SkipWithError("the file's page content could not be read back");
        else if (content.deflateMs > 0 && content.leanMs > 0) {
            const double cpuMs = cores.CpuMs() / static_cast<double>(st.iterations());
            st.counters["content_kB_per_page"] = static_cast<double>(content.bytes) / 1000.0 / pages;
            st.counters["floor_ratio"] = cpuMs / content.deflateMs;
            st.counters["lean_ratio"] = cpuMs / content.leanMs;
            if (first) st.counters["first_lean_ratio"] = first->cpuMs / content.leanMs;
        }
    }
    st.counters["peak_MB"] = peak.Mb();
}

template <Way way>
void SelectionTablePdf(benchmark::State& st)
{
    RunReport(st, modPrint::PrintSelectionTable, "selection-table.pdf", way);
}
template <Way way>
void SectionListPdf(benchmark::State& st)
{
    RunReport(st, modPrint::PrintSectionCalcList, "section-list.pdf", way);
}
template <Way way>
void QuantityTablePdf(benchmark::State& st)
{
    RunReport(st, modPrint::PrintQuantityTable, "quantity-table.pdf", way);
}

// The first run of a streamed report in this fresh process (FirstRun.h):
// args[0] the report's file, args[1] the openings; the project is built
// unmetered.
int FirstRunOf(const std::vector<std::string>& args)
{
    const std::vector<std::pair<const char*, Report>> reports{
        {"selection-table.pdf", modPrint::PrintSelectionTable},
        {"section-list.pdf", modPrint::PrintSectionCalcList},
        {"quantity-table.pdf", modPrint::PrintQuantityTable}};
    const auto parsed = args.size() == 2 ? NumText::Parse(args[1]) : std::nullopt;
    if (!parsed) return 2;
    const double openings = *parsed;
    for (const auto& [file, report] : reports) {
        if (args[0] != file) continue;
        ReportBench& p = Shared().Of(static_cast<int64_t>(openings));
        if (Shared().Built() != static_cast<int32_t>(openings)) return 1;
        FirstRun::Meter meter;
        meter.Start();
        const int pages = WriteStreamed(p, report, p.writable + "first-" + file);
        meter.Stop();
        return pages > 0 ? 0 : 1;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (const auto child = FirstRun::ChildArgs(argc, argv)) {
        const int code = FirstRunOf(*child);
        Shared().Close();
        return code;
    }
    // Size by size, so that each project is built once.
    for (const int64_t openings : {2000, 10000, 20000}) {
        const auto add = [&](const char* name, auto fn) {
            benchmark::RegisterBenchmark(name, fn)
                ->Arg(openings)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime();
        };
        add("LargeSelectionTablePdf", SelectionTablePdf<Way::Streamed>);
        add("LargeSelectionTablePdfKept", SelectionTablePdf<Way::Kept>);
        add("LargeSectionListPdf", SectionListPdf<Way::Streamed>);
        add("LargeSectionListPdfKept", SectionListPdf<Way::Kept>);
        add("LargeQuantityTablePdf", QuantityTablePdf<Way::Streamed>);
        add("LargeQuantityTablePdfKept", QuantityTablePdf<Way::Kept>);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shared().Close();
    return 0;
}
