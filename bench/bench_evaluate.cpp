// The design engine on the shipped catalogue: one opening of the reference
// beam with four rings (types 1-4) and with six (types 1-6), the ring
// selection of that opening with six rings, the zone table of that beam, and
// the re-selection of a project of 10 floors × 20 beams × 3 openings, and an
// evaluation remembered and asked again of a beam of 10 or 80 openings. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
// Instructions per call: run one benchmark under
//   valgrind --tool=callgrind --toggle-collect='modDummy::EvaluateHole(*'
// and divide what was collected, less the first call's reading of the
// parameter file (WELKOR_Para::ReadParaFile), by the calls it counted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "calc/HoleEngine.h"
#include "calc/HoleEngineMemo.h"
#include "calc/ProgramCore.h"
#include "calc/ReportEvaluations.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

namespace {

const std::string kApp = WELKOR_APP_DIR;

const char* const kParaFile =
    "[FileRead]\r\nScan_Gosa=0.5\r\nTextConvCt=2\r\nTextConv_Before1=g\r\nTextConv_After1=G\r\n"
    "TextConv_Before2=b\r\nTextConv_After2=B\r\nTextSplitCt=1\r\nTextSplit1=,\r\n"
    "[Master]\r\nImport_UseFloor=1\r\nNameSep=-\r\nKindCt=2\r\nKind_ID1=0\r\nKind_Str1=G\r\n"
    "Kind_ID2=1\r\nKind_Str2=B\r\nGosa_Search=10\r\nLayCom_Girder=GIRDER\r\nGirderColor=255\r\n"
    "[Mark]\r\nCalcMode=1\r\nNValue=10000\r\nNValueBeam=10000\r\nMinPitch=1.5\r\nRubFont=MS Gothic\r\n"
    "RubHeight=250\r\nRubWidth=200\r\nRubPitch=50\r\nCount=2\r\n"
    "[Mark1]\r\nlngF5GroupeNo=1\r\nblnUseFlg=1\r\ndblDia=150\r\n"
    "[Mark2]\r\nlngF5GroupeNo=2\r\nblnUseFlg=1\r\ndblDia=200\r\n";

// The program's shared objects with the catalogues loaded and a new project.
struct Program {
    explicit Program(ProgramCore::Evaluation evaluated = ProgramCore::Evaluation::Installed)
    {
        // A folder of this process alone: another run rewriting the parameter
        // file would make every evaluation read it again.
        folder = std::filesystem::temp_directory_path() / ("welkor-bench-" + std::to_string(::getpid()));
        const std::string writable = folder.string() + "/";
        std::filesystem::create_directories(writable + "DEZADEDE");
        // A parameter file as the program finds it beside its drawings.
        std::ofstream(writable + "DEZADEDE/WELKORPara.ini", std::ios::binary) << kParaFile;
        saved = std::filesystem::current_path();
        std::filesystem::current_path(writable);
        AppFolder::SetForTesting(kApp, writable);
        core = std::make_unique<ProgramCore>(nullptr, evaluated);
        core->app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
    }
    ~Program()
    {
        std::error_code ec;
        std::filesystem::current_path(saved, ec);
        std::filesystem::remove_all(folder, ec);
    }
    clsWELKORData& store() { return *core->app.gobjWelkorData; }

    // Ring family of the project's 150 mm holes: 0 types 1-4, 10 types 1-7
    // (the catalogue has no type 7 of 150, so six rings).
    void SetFamily150(uint8_t family)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        f.UseType[2] = family;
        store().SetFloor(f, true);
    }

    // The reference beam: 大梁, H 400*200*8*13 "400", span 6000, the new
    // beam's loading; openings of 150 mm at mid-depth at the given places.
    GirderRecord ReferenceBeam(int32_t girId, std::initializer_list<double> positions)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        g.Span = 6000;
        store().SetGirder(g, true);
        std::size_t k = 0;
        for (double lh : positions) {
            SleeveRecord s;
            if (k < static_cast<std::size_t>(g.SlvCount())) {
                store().GetSleeve(g.SlvIDs[static_cast<int32_t>(k) + 1], s, 0);
            } else {
                s.FloorID = g.FloorID;
                s.GirID = g.GirID;
            }
            s.Dia = 150;
            s.HolePos = lh;
            s.Henshin = 200;
            if (s.SlvID != 0) store().SetSleeve(s, nullptr, true);
            else store().AddSleeve(s, nullptr);
            ++k;
        }
        store().GetGirder(girId, g, 0);
        modMain::ResolveGirderSection(g);
        return g;
    }

    std::unique_ptr<ProgramCore> core;  // made once the folders are set
    std::filesystem::path saved, folder;
};

uint8_t FamilyOf(int64_t rings) { return rings == 6 ? 10 : 0; }

// Arguments: the number of rings (4 or 6); 1 when the parameter file is read
// only when it changed, 0 when it is read on every evaluation (no evaluation
// state).
void BM_EvaluateHole(benchmark::State& st)
{
    Program p(st.range(1) == 0 ? ProgramCore::Evaluation::LeftOut : ProgramCore::Evaluation::Installed);
    modDummy::MakeNewProject();
    p.SetFamily150(FamilyOf(st.range(0)));
    GirderRecord g;
    p.store().GetGirder(1, g, 1);
    g = p.ReferenceBeam(g.GirID, {1500});
    SleeveRecord s;
    p.store().GetSleeve(g.SlvIDs[1], s, 0);
    modDummy::HoleEvaluation ev;
    for (auto _ : st) {
        benchmark::DoNotOptimize(modDummy::EvaluateHole(p.store(), g, s, false, 0, ev));
    }
    if (ev.Code != 0) st.SkipWithError("the reference opening should pass");
    if (ev.Results.Count() != st.range(0)) st.SkipWithError("unexpected number of rings");
}
BENCHMARK(BM_EvaluateHole)
    ->ArgNames({"rings", "paraCached"})
    ->Args({4, 1})
    ->Args({6, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMicrosecond);

// The ring selection alone for the reference opening, as the evaluation
// hands it over: fixed ends, plastic-zone option off, six rings.
void BM_SelectRing(benchmark::State& st)
{
    Program p;
    modDummy::MakeNewProject();
    GirderRecord g;
    p.store().GetGirder(1, g, 1);
    g = p.ReferenceBeam(g.GirID, {1500});
    CalcInput in;
    in.SupportKind = g.GirType;
    in.LhMethod = 2;
    in.HoleDia = 150;
    in.Center = g.Sec;
    in.EndSec = g.Sec;
    in.Lo = g.Span;
    in.E = -200;
    in.Lh = 1500;
    in.HoleRatio = g.HoleRatio;
    in.AllowJ = 1;
    in.AllowMAll = 1;
    in.PinMode = g.Kata;
    in.RingFamily = FamilyOf(st.range(0));
    in.Drc = g.RCHarisei;
    in.LoadCode = g.FutanMenseki;
    in.FloorLoadUse = g.YukaKajyuOn;
    in.FloorLoad = g.YukaKajyu;
    in.Lw = g.Lw;
    in.LambdaUse = g.DirectLambdaOn;
    in.Lambda = g.DirectLambda;
    in.DeflUse = g.DirectDeltaOn;
    in.DeflN = g.DirectDelta;
    in.MpLimitUse = g.Use4;
    in.HoleDias = List1<double>{150.0};
    in.HolePos = List1<double>{1500.0};
    in.HoleIndex = 1;
    modWelkorCalc::RingCandidates out;
    double dia = 0;
    uint8_t rank = 0, code = 0;
    int16_t index = 0;
    int32_t found = 0;
    for (auto _ : st) {
        // The input-only overload: the in/out one may leave its operand
        // unwritten (GCC with the sanitizers), so the check reads a copy.
        const int32_t n = modWelkorCalc::SelectRing(false, in, dia, out, rank, code, index);
        benchmark::DoNotOptimize(n);
        found = n;
    }
    if (found != st.range(0)) st.SkipWithError("unexpected number of rings");
    if (code != 0) st.SkipWithError("the reference opening should pass");
}
BENCHMARK(BM_SelectRing)->ArgName("rings")->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_EvaluateGirderHoles(benchmark::State& st)
{
    Program p;
    modDummy::MakeNewProject();
    GirderRecord g;
    p.store().GetGirder(1, g, 1);
    g = p.ReferenceBeam(g.GirID, {1500});
    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    double W = 0;
    int16_t no = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(modDummy::EvaluateGirderHoles(p.store(), g, dias, table, r1, r2, r3, true, W, no));
    }
}
BENCHMARK(BM_EvaluateGirderHoles)->Unit(benchmark::kMicrosecond);

void BM_SelectAllRings(benchmark::State& st)
{
    Program p;
    for (int f = 0; f < 10; ++f) {
        const int32_t floorId = modDummy::MakeNewProject();
        for (int b = 1; b < 20; ++b) {
            GirderRecord g;
            SleeveRecord s;
            modDummy::AddDefaultGirder(g, s, floorId);
        }
    }
    for (int32_t i = 1; i <= p.store().GetGirderCount(); ++i) {
        GirderRecord g;
        p.store().GetGirder(i, g, 1);
        p.ReferenceBeam(g.GirID, {1500, 3000, 4500});
    }
    if (p.store().GetSleeveCount() != 600) st.SkipWithError("the project should have 600 openings");
    for (auto _ : st) modDummy::SelectAllRings(p.store(), 1);
}
BENCHMARK(BM_SelectAllRings)->Unit(benchmark::kMillisecond);

// An evaluation remembered and asked again from the same state: the batch
// re-selection's memo (memo 0, HoleEngineMemo) or a report's (memo 1,
// ReportEvaluations), the first opening of the reference beam with that
// many openings. What looking a question up costs, the state set back
// before each.
void BM_RememberedEvaluation(benchmark::State& st)
{
    Program p;
    modDummy::MakeNewProject();
    GirderRecord g;
    p.store().GetGirder(1, g, 1);
    g = p.ReferenceBeam(g.GirID, {100});
    const auto openings = static_cast<int32_t>(st.range(1));
    for (int32_t k = 1; k < openings; ++k) {
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirID = g.GirID;
        s.Dia = 150;
        s.HolePos = 100 + k * (5800.0 / openings);
        s.Henshin = 200;
        p.store().AddSleeve(s, nullptr);
    }
    p.store().GetGirder(g.GirID, g, 0);
    modMain::ResolveGirderSection(g);
    SleeveRecord s;
    p.store().GetSleeve(g.SlvIDs[1], s, 0);
    const HoleEngine real = HoleEngine::Real();
    HoleEngineMemo memo;
    ReportEvaluations report;
    const HoleEngine reported = report.Over(real);
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    const modWelkorCalc::State start = engine;
    for (auto _ : st) {
        engine = start;
        if (st.range(0) == 0) {
            benchmark::DoNotOptimize(memo.Evaluate(real, p.store(), g, s).n);
        } else {
            modDummy::HoleEvaluation ev;
            benchmark::DoNotOptimize(reported.EvaluateHole(p.store(), g, s, ev));
        }
    }
    const int64_t hits = st.range(0) == 0 ? memo.Hits() : report.Hits();
    if (hits + 1 != static_cast<int64_t>(st.iterations())) st.SkipWithError("every question after the first remembered");
}
BENCHMARK(BM_RememberedEvaluation)
    ->ArgNames({"memo", "openings"})
    ->Args({0, 10})
    ->Args({0, 80})
    ->Args({1, 10})
    ->Args({1, 80})
    ->Unit(benchmark::kMicrosecond);

} // namespace
