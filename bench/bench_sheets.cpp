// The strength sheets of 100 and of 2,000 openings (20 and 400 beams of 5),
// and of one opening, on the landed engine and the shipped catalogue:
// composed and written to PDF. Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
// The time is the wall clock, the CPU column every thread's; cores is the
// one over the other.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CoreMeter.h"
#include "app/ProgramContext.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/sheets/modPrint_sheets.h"

namespace {

const std::string kApp = WELKOR_APP_DIR;

// The program's shared objects with the catalogues loaded and a new
// project of the given number of girders H 400*200*8*13, span 6000, each
// with openings of 150 mm and ring 150J at Lh 1000 to 5000.
struct Program {
    explicit Program(int32_t beams = 20)
    {
        writable = (std::filesystem::temp_directory_path() / "welkor-bench-sheets").string() + "/";
        std::filesystem::create_directories(writable);
        AppFolder::SetForTesting(kApp, writable);
        context = std::make_unique<ProgramContext>();
        modMain::State* app = &context->app;
        app->gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        modDummy::MakeNewProject();
        clsWELKORData& store = *app->gobjWelkorData;
        GirderRecord first;
        store.GetGirder(1, first, 1);
        first.Span = 6000;
        store.SetGirder(first, false);
        store.DeleteSleeve(first.SlvIDs[1], nullptr);
        for (int32_t b = 1; b <= beams; ++b) {
            GirderRecord g;
            store.GetGirder(first.GirID, g, 0);
            if (b > 1) {
                g.GirID = 0;
                g.SlvIDs.Clear();
                g.Name = "G" + std::to_string(b);
                store.AddGirder(g, nullptr, false);
            }
            ids.Add(g.GirID);
            for (int32_t k = 1; k <= 5; ++k) {
                SleeveRecord s;
                s.FloorID = g.FloorID;
                s.GirID = g.GirID;
                s.Dia = 150;
                s.HolePos = 1000.0 * k;
                s.Henshin = 200;
                s.WelkorKind = 1;
                s.WelkorDia = 150;
                store.AddSleeve(s, nullptr);
            }
        }
        // One more girder with a single opening: one sheet.
        GirderRecord g;
        store.GetGirder(first.GirID, g, 0);
        g.GirID = 0;
        g.SlvIDs.Clear();
        g.Name = "G" + std::to_string(beams + 1);
        store.AddGirder(g, nullptr, false);
        single.Add(g.GirID);
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirID = g.GirID;
        s.Dia = 150;
        s.HolePos = 3000.0;
        s.Henshin = 200;
        s.WelkorKind = 1;
        s.WelkorDia = 150;
        store.AddSleeve(s, nullptr);
    }
    ~Program() { AppFolder::SetForTesting("", ""); }

    std::string writable;
    std::unique_ptr<ProgramContext> context;  // made once the folders are set
    List1<int32_t> ids;
    List1<int32_t> single;
};

// The argument: the beams, five sheets each.
void BM_StrengthSheetsPdf(benchmark::State& st)
{
    Program p(static_cast<int32_t>(st.range(0)));
    VSPrinter vs;
    PrintSettings settings;
    const std::string pdf = p.writable + "strength-sheets.pdf";
    CoreMeter cores;
    for (auto _ : st) {
        cores.Start();
        modPrint::PrintStrengthSheets(
            {.store = *p.context->app.gobjWelkorData, .printer = vs, .settings = settings, .count = p.ids.Count(), .ids = p.ids});
        if (!vs.ExportPdf(pdf)) st.SkipWithError("the PDF could not be written");
        cores.Stop();
    }
    st.counters["pages"] = vs.PageCount();
    st.counters["cores"] = cores.Cores();
    if (vs.PageCount() != 5 * st.range(0)) st.SkipWithError("expected five sheets a beam");
}
BENCHMARK(BM_StrengthSheetsPdf)->Arg(20)->Arg(400)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// What a user printing one opening waits for: one sheet composed and
// written whole, in a program that has written PDF files before.
void BM_StrengthSheetPdf(benchmark::State& st)
{
    Program p;
    VSPrinter vs;
    PrintSettings settings;
    const std::string pdf = p.writable + "strength-sheet.pdf";
    const auto write = [&] {
        modPrint::PrintStrengthSheets(
            {.store = *p.context->app.gobjWelkorData, .printer = vs, .settings = settings, .count = 1, .ids = p.single});
        return vs.ExportPdf(pdf);
    };
    write();
    CoreMeter cores;
    for (auto _ : st) {
        cores.Start();
        if (!write()) st.SkipWithError("the PDF could not be written");
        cores.Stop();
    }
    st.counters["pages"] = vs.PageCount();
    st.counters["cores"] = cores.Cores();
    if (vs.PageCount() != 1) st.SkipWithError("expected one sheet");
}
BENCHMARK(BM_StrengthSheetPdf)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
