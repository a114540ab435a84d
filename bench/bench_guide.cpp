// The selection guide of a girder's opening (four pages with 30 pictures)
// composed on the print engine and written to PDF: what the preview waits
// for. Run with --benchmark_repetitions=N --benchmark_report_aggregates_only=true
// for medians.
#include "ReportBench.h"
#include "calc/CalcResult.h"
#include "platform/print/VSPrinter.h"
#include "print/guide/SelectionGuide.h"

namespace {

// G1 of span 6000 with its opening of 150 at Lh 1500 and the result of
// ring 150J for it.
struct GuideCase {
    explicit GuideCase(ReportBench& p)
    {
        clsWELKORData& store = p.Store();
        const int32_t floorId = p.AddFloor();
        const int32_t id = p.AddBeam(floorId, 1, 6000);
        sleeve.FloorID = floorId;
        sleeve.GirID = id;
        sleeve.Dia = 150;
        sleeve.HolePos = 1500;
        sleeve.Henshin = 200;
        sleeve.WelkorKind = 1;
        sleeve.WelkorDia = 150;
        store.AddSleeve(sleeve, nullptr);
        store.GetGirder(id, girder, 0);
        modMain::ResolveGirderSection(girder);
        modDummy::HoleEvaluation ev;
        const int32_t count = modDummy::EvaluateHole(store, girder, sleeve, false, 0, ev);
        for (int32_t i = 1; i <= count; ++i)
            if (ev.Marks[i] == "150J") result = ev.Results[i];
    }

    GirderRecord girder;
    SleeveRecord sleeve;
    CalcResult result;
};

void BM_SelectionGuidePdf(benchmark::State& st)
{
    ReportBench p("welkor-bench-guide");
    const GuideCase c(p);
    int pages = 0;
    for (auto _ : st) {
        VSPrinter vs;
        if (!modPrint::PrintSelectionGuide(p.Store(), vs, p.floor, c.girder, c.sleeve, c.result))
            st.SkipWithError("the guide could not be composed");
        if (!vs.ExportPdf(p.writable + "selection-guide.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_SelectionGuidePdf)->Name("SelectionGuidePdf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunReportBenchmarks(argc, argv); }
