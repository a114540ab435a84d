// The study report of 40 beams with 30 openings each (study mode 1: cover,
// quantity table, overview, selection table, strength sheets) composed on
// the print engine and written to PDF, every opening evaluated on the
// shipped catalogue; and the question whether a group gets a sheet when
// no opening can stand for it (every opening walked). Run with
// --benchmark_repetitions=N --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "data/WELKOR_Data.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/modPrint_state.h"
#include "print/modPrint_batch.h"
#include "print/modPrint_sheets.h"

namespace {

const std::string kApp = WELKOR_APP_DIR;

struct Program {
    explicit Program(bool allCoded = false) : coded(allCoded)
    {
        writable = (std::filesystem::temp_directory_path() / "welkor-bench-batch").string() + "/";
        std::filesystem::create_directories(writable);
        AppFolder::SetForTesting(kApp, writable);
        useApp = std::make_unique<modMain::ScopedState>(app);
        app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        Build();
    }
    ~Program() { AppFolder::SetForTesting("", ""); }

    void Build()
    {
        clsWELKORData& store = *app.gobjWelkorData;
        store.prpExamineSys(true);
        FloorRecord f;
        f.FloorName = "2FL";
        f.Bukken = "ベンチ物件";
        f.Date = "24/04/01";
        f.Pitch = 1.5;
        f.PitchSRC = 3.0;
        f.HoleRatio = 0.5;
        f.WebRatioChk = f.HariseiChk = f.SoseikaChk = 1;
        f.UseType = app.gbytUseType;
        const int32_t floorId = store.AddFloor(f);
        for (int b = 1; b <= 40; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.Name = "G" + std::to_string(b);
            g.Tori = "X" + std::to_string(b);
            g.Kouzou = 1;
            g.GirType = b % 4 == 0 ? 1 : 0;
            g.Series = g.SeriesLF = 1;
            g.Size = g.SizeLF = "400*200*8*13";
            g.Zai = g.ZaiLF = "400";
            g.Span = 10000;
            g.Sekkei = 1;
            g.HoleRatio = 0.5;
            WELKOR_Data::SetGirderDefaults(g);
            const int32_t id = store.AddGirder(g, nullptr, false);
            ids.Add(id);
            for (int k = 0; k < 30; ++k) {
                SleeveRecord s;
                s.FloorID = floorId;
                s.GirID = id;
                s.Dia = 100;
                s.HolePos = 500 + 300.0 * k;
                s.Henshin = 200;
                s.WelkorKind = 1;
                s.WelkorDia = 100;
                s.NGCode = static_cast<uint8_t>(coded || k % 10 == 9 ? 11 : 0);
                store.AddSleeve(s, nullptr);
            }
        }
    }

    bool coded = false;
    std::string writable;
    modMain::State app;
    std::unique_ptr<modMain::ScopedState> useApp;
    modWelkorCalc::State engine;
    modWelkorCalc::ScopedState useEngine{engine};
    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    modPrint::State kit;
    modPrint::ScopedState useKit{kit};
    List1<int32_t> ids;
};

void BM_StudyReportPdf(benchmark::State& st)
{
    Program p;
    PrintSettings settings;
    int pages = 0;
    for (auto _ : st) {
        VSPrinter vs;
        modPrint::PrintBatch(*p.app.gobjWelkorData, vs, settings, p.ids.Count(), p.ids, 1);
        if (!vs.ExportPdf(p.writable + "study-report.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_StudyReportPdf)->Name("BM_StudyReportPdf")->Unit(benchmark::kMillisecond);

void BM_SheetQueryAllCoded(benchmark::State& st)
{
    Program p(true);
    PrintSettings settings;
    for (auto _ : st) {
        const bool any = modPrint::BatchDrawsSheet(*p.app.gobjWelkorData, settings, p.ids.Count(), p.ids);
        if (any) st.SkipWithError("a coded opening got a sheet");
    }
    st.counters["openings"] = 30.0 * p.ids.Count();
}
BENCHMARK(BM_SheetQueryAllCoded)->Name("BM_SheetQueryAllCoded")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
