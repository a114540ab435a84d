// The quantity table's column list and counts on the shipped catalogue:
// 10 printed floors × 20 beams × 3 openings with rings, every beam
// selected. Run with --benchmark_repetitions=N
// --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>

#include "calc/ProgramCore.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "print/tables/QuantityCollect.h"
#include "print/tables/QuantityColumns.h"

namespace {

// Used as a bare prefix for the file name below, so it has to end with a path separator.
const std::string kApp = WELKOR_APP_DIR;

// Ten floors of twenty S girders, each with 150J openings at 1500, 3000 and
// 4500 (a pitch of 1500: the arrangement passes).
List1<int32_t> MakeProject(clsWELKORData& store)
{
    store.prpExamineSys(true);
    List1<int32_t> ids;
    for (int f = 1; f <= 10; ++f) {
        FloorRecord floor;
        floor.FloorName = std::to_string(f + 1) + "FL";
        floor.Pitch = 1.5;
        floor.PitchSRC = 3;
        floor.PrintFlag = 1;
        floor.UseType = modMain::App().gbytUseType;
        // The id the store returns links the floor's girders to it, so the floor has to be added
        // before them.
        const int32_t floorId = store.AddFloor(floor);
        for (int b = 1; b <= 20; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.Name = "G" + std::to_string(b);
            g.Kouzou = 1;
            g.Span = 6000;
            const int32_t girId = store.AddGirder(g, nullptr, false);
            // Gathers the girders of all floors in the order added: 10 × 20 = 200 ids, the whole
            // selection passed to the collecting call.
            ids.Add(girId);
            for (double lh : {1500.0, 3000.0, 4500.0}) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirID = girId;
                s.Dia = 150;
                s.HolePos = lh;
                s.WelkorKind = 1;
                s.WelkorDia = 150;
                s.WelkorName = "150J";
                store.AddSleeve(s, nullptr);
            }
        }
    }
    return ids;
}

void QuantityCollect(benchmark::State& st)
{
    const std::string writable = (std::filesystem::temp_directory_path() / "welkor-bench").string() + "/";
    std::filesystem::create_directories(writable);
    // The folders are set before ProgramCore is built and before the catalogue is loaded, so that
    // both work with these paths.
    AppFolder::SetForTesting(kApp, writable);
    ProgramCore core;
    modMain::State& app = core.app;
    app.gstrDataNewPath = kApp + "DATA_new.mdb";
    modMain::LoadUseTypeTable();
    if (modMain::LoadRingCatalog() != 0) st.SkipWithError("the shipped catalogue did not load");
    clsWELKORData& store = *app.gobjWelkorData;
    // Built once ahead of the loop: adding the 200 girders and their openings is not part of the
    // measured time.
    const List1<int32_t> ids = MakeProject(store);
    int32_t counted = 0;
    for (auto _ : st) {
        // The column list is rebuilt in every iteration and handed straight to the collecting
        // step, so the time covers both; data also starts fresh, so counts cannot add up from one
        // iteration to the next.
        QtyDiameterList list = modPrint::BuildQtyDiameterList(store, app.gobjWelkor);
        QtyCollected data;
        modPrint::CollectQuantityData(store, list, ids.Count(), ids, data);
        int32_t total = 0;
        for (int32_t v : data.QtyFloorTotal) total += v;
        // Input-only, and the check reads a copy (see BM_SelectRing).
        benchmark::DoNotOptimize(std::as_const(total));
        // Carried out of the loop so that the check on the count runs once, after the timing.
        counted = total;
    }
    // 10 floors × 20 beams × 3 openings = 600; any other sum marks the run as failed instead of
    // reporting a time for incomplete work.
    if (counted != 600) st.SkipWithError("every opening should be counted");
    AppFolder::SetForTesting("", "");
}
BENCHMARK(QuantityCollect)->Unit(benchmark::kMillisecond);

}  // namespace
