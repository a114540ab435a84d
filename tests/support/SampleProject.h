#pragma once
// The sample project the tests build, one record at a time: floors carrying
// the project header, beams of the reference size H-400×200×8×13, openings
// at E 200. Each function gives a record the test may adjust before it
// stores it; with their defaults Beam() is the reference beam (S 大梁,
// rolled "400", span 6000, forces computed) and Opening() its opening of
// 150 at Lh 1500. No catalogue, no installed state: the store is the
// caller's.
#include <cstdint>
#include <string>

#include "data/WELKOR_Data.h"
#include "data/clsWELKORData.h"

namespace SampleProject {

inline constexpr const char* kReferenceSize = "400*200*8*13";

// Project header: 物件 "テスト物件", date "24/04/01", person "設計係員", pitch
// factors 1.5 (S) and 3 (SRC), hole ratio 0.5, the web-ratio, depth and
// plastic-zone checks on, printed, calculation of the A and B types. Ring
// families all 0 (the caller sets them).
inline FloorRecord Floor(const std::string& name)
{
    FloorRecord f;
    f.FloorName = name;
    f.Bukken = "テスト物件";
    f.Date = "24/04/01";
    f.Person = "設計係員";
    f.Pitch = 1.5;
    f.PitchSRC = 3.0;
    f.HoleRatio = 0.5;
    f.WebRatioChk = 1;
    f.HariseiChk = 1;
    f.SoseikaChk = 1;
    f.PrintFlag = 1;
    f.CalcMode = 1;
    return f;
}

// What sets a beam apart; the defaults are the reference beam's.
struct BeamOptions {
    std::string name = "G1";
    std::string tori = "X1";
    int32_t kouzou = 1;   // S造
    uint8_t girType = 0;  // 大梁
    int32_t series = 1;   // rolled, inner dimensions
    std::string size = kReferenceSize;
    std::string grade = "400";
    double span = 6000;
    uint8_t sekkei = 1;  // forces computed
};

// A printed beam whose end member equals its centre, with the project's hole
// ratio and pitch and its kind's default loads; the joint is not considered.
inline GirderRecord Beam(int32_t floorId, const BeamOptions& options = {})
{
    GirderRecord g;
    g.FloorID = floorId;
    g.Name = options.name;
    g.Tori = options.tori;
    g.Kouzou = options.kouzou;
    g.GirType = options.girType;
    g.Series = g.SeriesLF = options.series;
    g.Size = g.SizeLF = options.size;
    g.Zai = g.ZaiLF = options.grade;
    g.Span = options.span;
    g.Sekkei = options.sekkei;
    g.PrintFlag = 1;
    g.HoleRatio = 0.5;
    g.Pitch = 1.5;
    WELKOR_Data::SetGirderDefaults(g);  // after the kind and span it reads
    g.JointUse = 0;
    return g;
}

// An opening of the beam without a ring, its centre 200 below the top.
inline SleeveRecord Opening(const GirderRecord& beam, double dia = 150, double lh = 1500)
{
    SleeveRecord s;
    s.FloorID = beam.FloorID;
    s.GirID = beam.GirID;
    s.Dia = dia;
    s.HolePos = lh;
    s.Henshin = 200;
    return s;
}

// The opening with a ring of that kind (1 J … 7) and mark, of its diameter.
inline SleeveRecord WithRing(SleeveRecord s, int32_t kind, const std::string& mark)
{
    s.WelkorKind = kind;
    s.WelkorDia = s.Dia;
    s.WelkorName = mark;
    return s;
}

// Storing: each answers the new identifier, and a stored beam or opening
// holds it too (its openings are added after it, one by one).
inline int32_t Add(clsWELKORData& store, FloorRecord floor) { return store.AddFloor(floor); }
inline int32_t Add(clsWELKORData& store, GirderRecord& beam) { return store.AddGirder(beam, nullptr, false); }
inline int32_t Add(clsWELKORData& store, SleeveRecord& opening) { return store.AddSleeve(opening, nullptr); }

} // namespace SampleProject
