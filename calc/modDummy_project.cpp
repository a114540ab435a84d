/*
 * Builds the starting data of a project: a floor record with its default settings, then one beam
 * and one opening on it. The records go to the shared store in that order, because the beam needs
 * the floor's id and the opening the beam's. The floor's date text is made here too.
 */
#include <chrono>
#include <ctime>

#include "calc/modDummy.h"
#include "data/modMain.h"

namespace modDummy {
namespace {

// Keeps the last two digits and pads with a zero: 7 gives "07", 125 gives "25".
std::string TwoDigits(int v)
{
    return std::string(1, static_cast<char>('0' + (v / 10) % 10)) + static_cast<char>('0' + v % 10);
}

} // namespace

std::string TodayText() { return TodayText(std::time(nullptr)); }

std::string TodayText(std::time_t now)
{
    std::tm t{};
    localtime_r(&now, &t);
    // tm_year counts from 1900 and tm_mon from 0, hence the remainder and the added 1.
    return TwoDigits(t.tm_year % 100) + "/" + TwoDigits(t.tm_mon + 1) + "/" + TwoDigits(t.tm_mday);
}

int32_t MakeNewProject()
{
    modMain::State& app = modMain::App();
    clsWELKORData& store = *app.gobjWelkorData;
    store.prpExamineSys(true);

    FloorRecord f;
    f.FloorName = "2FL";
    f.Date = TodayText();
    f.Person = "設計係員";
    f.Pitch = 1.5;
    f.PitchSRC = 3.0;
    f.FutanMenseki = 0;
    f.HoleRatio = 0.5;
    f.WebRatioChk = 1;
    f.HariseiChk = 1;
    f.SoseikaChk = 1;
    f.PrintFlag = 1;
    f.Mode = 0;
    f.CalcMode = 1;
    f.UseType = app.gbytUseType;
    const int32_t floorId = store.AddFloor(f);

    GirderRecord g;
    SleeveRecord s;
    AddDefaultGirder(g, s, floorId);
    return floorId;
}

void AddDefaultGirder(GirderRecord& girder, SleeveRecord& sleeve, int32_t floorId)
{
    clsWELKORData& store = *modMain::App().gobjWelkorData;
    FloorRecord project;
    // The inherited settings come from floor 1, whatever floorId the beam is added to.
    store.GetFloor(1, project, 1);

    GirderRecord g;
    g.FloorID = floorId;
    g.Name = "G1";
    g.Tori = "X1Y1";
    g.PlanKind = 4;
    g.Kouzou = 1;
    g.Series = 1;
    g.Size = "400*200*8*13";
    g.Zai = "400";
    g.SeriesLF = 1;
    g.SizeLF = "400*200*8*13";
    g.ZaiLF = "400";
    // With span and diameter at 0, ChkHoleCheckable answers false until both are filled in.
    g.Span = 0;
    g.YukaKajyu = 10000;
    g.FutanHaba = 0;
    g.ToubunOn = 0;
    g.Toubun = 15;
    g.YukaKajyuOn = 1;
    g.Lw = 3000;
    g.DirectLambdaOn = 1;
    g.DirectLambda = 100;
    g.DirectDeltaOn = 1;
    g.DirectDelta = 300;
    g.Use4 = 1;
    g.PrintFlag = 1;
    g.Sekkei = 1;
    g.FutanMenseki = project.FutanMenseki;
    g.HoleRatio = project.HoleRatio;
    g.Pitch = project.Pitch;
    store.AddGirder(g, nullptr, false);

    SleeveRecord s;
    s.FloorID = floorId;
    s.GirID = g.GirID;
    s.HolePos = 0;
    s.Dia = 0;
    s.Henshin = 200;
    s.FigView = 1;
    store.AddSleeve(s, nullptr);

    store.GetGirder(g.GirID, girder, 0);
    sleeve = s;
}

} // namespace modDummy
