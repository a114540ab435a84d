#pragma once
// What the report benchmarks share: the program's shared objects with the
// shipped catalogues loaded (from WELKOR_APP_DIR), a floor "2FL" of a bench
// project, S beams H-400×200×8×13 and openings of 100 mm with ring 100J, and
// a main that gives the benchmarks an application object.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ProgramContext.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "data/WELKOR_Data.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

class ReportBench {
public:
    // folder: the name of the writable folder under the system's temporary one.
    explicit ReportBench(const std::string& folder) : writable(UseWritable(folder))
    {
        app.gstrDataNewPath = std::string(WELKOR_APP_DIR) + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        modMain::LoadRingCatalog();
        Store().prpExamineSys(true);
    }
    ~ReportBench() { AppFolder::SetForTesting("", ""); }

    // The writable folder under the system's temporary one, made and set
    // as the program's.
    static std::string UseWritable(const std::string& folder)
    {
        const std::string writable = (std::filesystem::temp_directory_path() / folder).string() + "/";
        std::filesystem::create_directories(writable);
        AppFolder::SetForTesting(WELKOR_APP_DIR, writable);
        return writable;
    }
    ReportBench(const ReportBench&) = delete;
    ReportBench& operator=(const ReportBench&) = delete;

    clsWELKORData& Store() { return *app.gobjWelkorData; }

    // The project's one floor, with its header; a calculation mode below 0
    // keeps the record's own.
    int32_t AddFloor(int32_t calcMode = -1)
    {
        floor.FloorName = "2FL";
        floor.Bukken = "ベンチ物件";
        floor.Date = "24/04/01";
        floor.Pitch = 1.5;
        floor.PitchSRC = 3.0;
        floor.HoleRatio = 0.5;
        floor.WebRatioChk = floor.HariseiChk = floor.SoseikaChk = 1;
        floor.UseType = app.gbytUseType;
        if (calcMode >= 0) floor.CalcMode = static_cast<uint8_t>(calcMode);
        return Store().AddFloor(floor);
    }

    // Beam number b ("G"b on grid line "X"b): a small beam every fourth,
    // girders otherwise, forces computed. Its id goes to ids.
    int32_t AddBeam(int32_t floorId, int b, double span, bool everyFourthSmall = true)
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.Name = "G" + std::to_string(b);
        g.Tori = "X" + std::to_string(b);
        g.Kouzou = 1;
        g.GirType = everyFourthSmall && b % 4 == 0 ? 1 : 0;
        g.Series = g.SeriesLF = 1;
        g.Size = g.SizeLF = "400*200*8*13";
        g.Zai = g.ZaiLF = "400";
        g.Span = span;
        g.Sekkei = 1;
        g.HoleRatio = 0.5;
        WELKOR_Data::SetGirderDefaults(g);
        const int32_t id = Store().AddGirder(g, nullptr, false);
        ids.Add(id);
        return id;
    }

    // count openings of 100 mm with ring 100J from Lh 500 every 300 mm; every
    // tenth carries code 11, or all of them when allCoded.
    void AddOpenings(int32_t floorId, int32_t girderId, int count, bool allCoded = false)
    {
        for (int k = 0; k < count; ++k) {
            SleeveRecord s;
            s.FloorID = floorId;
            s.GirID = girderId;
            s.Dia = 100;
            s.HolePos = 500 + 300.0 * k;
            s.Henshin = 200;
            s.WelkorKind = 1;
            s.WelkorDia = 100;
            s.NGCode = static_cast<uint8_t>(allCoded || k % 10 == 9 ? 11 : 0);
            Store().AddSleeve(s, nullptr);
        }
    }

    std::string writable;
    ProgramContext program;  // made once the folders are set
    modMain::State& app = program.app;
    FloorRecord floor;
    List1<int32_t> ids;
};

// The benchmarks' main: offscreen unless the caller chose a platform.
inline int RunReportBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
