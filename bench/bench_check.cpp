// The check of the current opening on the main window, offscreen, with the
// real engine and the shipped catalogues: one opening of a beam with ten
// openings is committed (stored as an edit) and checked again, the beam's
// other openings updated, its neighbouring rings refilled and its rows of
// the list rewritten; and an opening shown through the list's row change
// before such an edit; and the M–Q chart of an opening redrawn where its
// boundary labels lie on the curves and markers and must find other places.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "CheckBench.h"
#include "SilentServices.h"
#include "calc/CalcResult.h"
#include "calc/WELKOR_Data_curve.h"
#include "check/MQChartBox.h"
#include "check/modMain_chart.h"
#include "tests/support/EditorAccess.h"

namespace {

void BM_CheckOpening(benchmark::State& st)
{
    SilentServices services;
    CheckBench::Window bench(services);
    frmMain& w = *bench.w;
    bench.SelectQuietly(bench.OpeningId(5));

    bool moved = false;
    for (auto _ : st) {
        moved = !moved;
        EditorAccess::Sleeve(w.Editor).HolePos = moved ? 3001 : 3000;  // an edit that keeps the order
        w.Session.CommitOpening();
        benchmark::DoNotOptimize(w.Editor.Check().CandidateTotal());
    }
    st.counters["candidates"] = w.Editor.Check().CandidateTotal();
}
BENCHMARK(BM_CheckOpening)->Unit(benchmark::kMillisecond);

// An opening row of the same beam made current by the list's row change
// (the item shown and checked), then an Lh edit of it committed (checked
// again). Two openings take turns, so that the row really changes.
void BM_ShowOpening(benchmark::State& st)
{
    SilentServices services;
    CheckBench::Window bench(services);
    frmMain& w = *bench.w;
    const int32_t ids[] = {bench.OpeningId(5), bench.OpeningId(6)};

    int turn = 0;
    for (auto _ : st) {
        const int32_t slvId = ids[turn % 2];
        const bool moved = (turn / 2) % 2 == 0;
        ++turn;
        w.grdGirList->SetRow(-1);
        w.grdGirList->SetRow(w.FindSleeveRow(slvId));
        // An edit that keeps the order of the openings.
        EditorAccess::Sleeve(w.Editor).HolePos += moved ? 1 : -1;
        w.Session.CommitOpening();
        benchmark::DoNotOptimize(w.Editor.Check().CandidateTotal());
    }
    st.counters["candidates"] = w.Editor.Check().CandidateTotal();
}
BENCHMARK(BM_ShowOpening)->Unit(benchmark::kMillisecond);

// The short-term line runs through the long-term labels, the ultimate
// boundary is the curve of a ring of the newer family, and every design
// point stands near a label.
void BM_RedrawCrowdedChart(benchmark::State& st)
{
    SilentServices services;
    CheckBench::Window bench(services);
    MQChartBox box;
    GirderRecord girder;
    girder.GirType = 0;
    SleeveRecord sleeve;
    sleeve.WelkorKind = 6;
    sleeve.QDL = 170, sleeve.MDL = 20, sleeve.QDS = 40, sleeve.MDS = 115, sleeve.QDS2 = 205, sleeve.MDS2 = 95;
    sleeve.QDU = 30, sleeve.MDU = 160, sleeve.QDU2 = 320, sleeve.MDU2 = 190;
    CalcResult result;
    result.Malh = 100, result.Malhf = 80, result.Qalh = 150, result.Mash = 120, result.Mashf = 100;
    result.Qash = 200, result.Muh = 270, result.Muhf = 200, result.Quh = 330, result.n = 1.5;
    WELKOR_Data::SetCurveStrengths(result);
    for (auto _ : st) {
        modMain::RedrawMQChart(box, girder, sleeve, result);
        benchmark::DoNotOptimize(box.Strokes().size());
    }
}
BENCHMARK(BM_RedrawCrowdedChart)->Unit(benchmark::kMicrosecond);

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
