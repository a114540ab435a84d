// The selection guide of a girder's opening (four pages with 30 pictures)
// composed on the print engine and written to PDF: what the preview waits
// for. Run with --benchmark_repetitions=N --benchmark_report_aggregates_only=true
// for medians.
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
#include "platform/print/VSPrinter.h"
#include "print/modPrint_state.h"
#include "print/ranges/SelectionGuide.h"

namespace {

const std::string kApp = WELKOR_APP_DIR;

struct Program {
    Program()
    {
        writable = (std::filesystem::temp_directory_path() / "welkor-bench-guide").string() + "/";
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
        floor.FloorName = "2FL";
        floor.Bukken = "ベンチ物件";
        floor.Date = "24/04/01";
        floor.Pitch = 1.5;
        floor.PitchSRC = 3.0;
        floor.HoleRatio = 0.5;
        floor.WebRatioChk = floor.HariseiChk = floor.SoseikaChk = 1;
        floor.UseType = app.gbytUseType;
        const int32_t floorId = store.AddFloor(floor);
        girder.FloorID = floorId;
        girder.Name = "G1";
        girder.Tori = "X1";
        girder.Kouzou = 1;
        girder.Series = girder.SeriesLF = 1;
        girder.Size = girder.SizeLF = "400*200*8*13";
        girder.Zai = girder.ZaiLF = "400";
        girder.Span = 6000;
        girder.Sekkei = 1;
        girder.HoleRatio = 0.5;
        WELKOR_Data::SetGirderDefaults(girder);
        const int32_t id = store.AddGirder(girder, nullptr, false);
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

    std::string writable;
    modMain::State app;
    std::unique_ptr<modMain::ScopedState> useApp;
    modWelkorCalc::State engine;
    modWelkorCalc::ScopedState useEngine{engine};
    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    modPrint::State kit;
    modPrint::ScopedState useKit{kit};
    FloorRecord floor;
    GirderRecord girder;
    SleeveRecord sleeve;
    CalcResult result;
};

void BM_SelectionGuidePdf(benchmark::State& st)
{
    Program p;
    int pages = 0;
    for (auto _ : st) {
        VSPrinter vs;
        if (!modPrint::PrintSelectionGuide(*p.app.gobjWelkorData, vs, p.floor, p.girder, p.sleeve, p.result))
            st.SkipWithError("the guide could not be composed");
        if (!vs.ExportPdf(p.writable + "selection-guide.pdf")) st.SkipWithError("the PDF could not be written");
        pages = vs.PageCount();
    }
    st.counters["pages"] = pages;
}
BENCHMARK(BM_SelectionGuidePdf)->Name("SelectionGuidePdf")->Unit(benchmark::kMillisecond);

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
