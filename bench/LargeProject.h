#pragma once
// A large project for the benchmarks: F floors of B beams with K openings a
// beam, on the shipped catalogues. Every beam of a floor is alike: a rolled
// H girder on a floor load, its openings of 100 mm from 1,500 mm off the
// start end every 400 mm (or spread over the span of another count), the
// span and the section growing with K so that most openings pass. Each opening gets the first passing ring and that
// ring's design forces, as a project the program has checked and saved.
//
// The benchmark argument is the opening count: 20 floors × 50 beams × 2, 10
// or 20 openings (2,000, 10,000, 20,000), so a run can filter the large ones
// by name ("/10000", "/20000").
//
// Needs the program's state installed (modMain::App() with the catalogues
// loaded, modWelkorCalc::Engine(), modDummy::Evaluation()).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/SleeveForces.h"
#include "calc/modDummy.h"
#include "calc/modMain_project.h"
#include "common/NumText.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"

namespace LargeProject {

struct Shape {
    int32_t floors = 20;
    int32_t beams = 50;      // a floor
    int32_t openings = 2;    // a beam
    // Beams of differing kinds in turn (main and small beams and
    // cantilevers, fixed ends, joints, typed uniform loads), so that
    // neighbouring beams leave the engine differing working values.
    bool mixed = false;
    // Beams of the span and section of this many openings, their own spread
    // evenly over the same length (0: the span of their own).
    int32_t spanOf = 0;

    int32_t Count() const { return floors * beams * openings; }
};

// 20 × 50 × openingCount / 1000 (2,000 → 2 a beam, 10,000 → 10, 20,000 → 20).
inline Shape ShapeOf(int64_t openingCount)
{
    Shape shape;
    shape.openings = static_cast<int32_t>(std::max<int64_t>(1, openingCount / (shape.floors * shape.beams)));
    return shape;
}

// openingCount openings at perBeam a beam on 10 floors: every floor holds
// the same openings whatever the beams (20,000 at 10 a beam: 200 beams a
// floor; at 80: 25), and every beam is the one of 80 openings (34.6 m), so
// that only the openings a beam holds differ.
inline Shape ShapePerBeam(int64_t openingCount, int32_t perBeam)
{
    Shape shape;
    shape.floors = 10;
    shape.openings = std::max(1, perBeam);
    shape.beams = static_cast<int32_t>(std::max<int64_t>(1, openingCount / (shape.floors * shape.openings)));
    shape.spanOf = 80;
    return shape;
}

inline constexpr double kFirstLh = 1500.0;
inline constexpr double kSpacing = 400.0;
inline constexpr double kHoleDia = 100.0;

// The span that keeps the last opening 1,500 mm off the far end (6 m at least).
inline double SpanFor(int32_t openings)
{
    return std::max(6000.0, 2 * kFirstLh + kSpacing * (openings - 1));
}

inline double SpanOf(const Shape& shape) { return SpanFor(shape.spanOf > 0 ? shape.spanOf : shape.openings); }

// From opening to opening: 400 mm, or spread over the span of another count.
inline double SpacingOf(const Shape& shape)
{
    if (shape.spanOf <= 0 || shape.openings < 2) return kSpacing;
    return (SpanOf(shape) - 2 * kFirstLh) / (shape.openings - 1);
}

// A rolled H (inner dimensions) deep enough for the span.
inline const char* SizeFor(double span)
{
    if (span <= 7000) return "400*200*8*13";
    if (span <= 9000) return "500*200*10*16";
    return "600*200*11*17";
}

inline std::string Numbered(const char* prefix, int32_t n, const char* suffix = "")
{
    return prefix + NumText::FromDouble(n) + suffix;
}

// Floor f (1 = "2FL"); the first carries the project header.
inline int32_t AddFloor(clsWELKORData& store, int32_t f)
{
    FloorRecord floor;
    floor.FloorName = Numbered("", f + 1, "FL");
    floor.Bukken = "大規模ベンチ物件";
    floor.Date = "24/04/01";
    floor.Person = "設計係員";
    floor.Pitch = 1.5;
    floor.PitchSRC = 3.0;
    floor.HoleRatio = 0.5;
    floor.WebRatioChk = floor.HariseiChk = floor.SoseikaChk = 1;
    floor.PrintFlag = 1;
    floor.CalcMode = 1;
    floor.UseType = modMain::App().gbytUseType;
    return store.AddFloor(floor);
}

inline int32_t AddBeam(clsWELKORData& store, int32_t floorId, int32_t b, const Shape& shape)
{
    GirderRecord g;
    g.FloorID = floorId;
    g.Name = Numbered("G", b);
    g.Tori = Numbered("X", b);
    g.PlanKind = 4;
    g.Kouzou = 1;
    g.Series = g.SeriesLF = 1;
    g.Span = SpanOf(shape);
    g.Size = g.SizeLF = SizeFor(g.Span);
    g.Zai = g.ZaiLF = "400";
    g.YukaKajyu = 10000;
    g.YukaKajyuOn = 1;
    g.Lw = 3000;
    g.Toubun = 15;
    g.DirectLambdaOn = 1;
    g.DirectLambda = 100;
    g.DirectDeltaOn = 1;
    g.DirectDelta = 300;
    g.Use4 = 1;
    g.PrintFlag = 1;
    g.Sekkei = 1;
    g.HoleRatio = 0.5;
    g.Pitch = 1.5;
    if (shape.mixed) {
        g.GirType = static_cast<uint8_t>(b % 3);
        g.Kata = static_cast<uint8_t>(b % 4 == 1 ? 1 : b % 4 == 2 ? 2 : 0);
        if (b % 6 == 5) {
            g.JointLF = g.JointRG = 1;
            g.JointDisLF = g.JointDisRG = 900;
            g.MemberLF = g.MemberRG = 1;
        }
        if (b % 8 == 6) g.ToubunOn = 1;
    }
    return store.AddGirder(g, nullptr, false);
}

inline void AddOpenings(clsWELKORData& store, int32_t floorId, int32_t girId, const Shape& shape, double depth)
{
    for (int32_t k = 0; k < shape.openings; ++k) {
        SleeveRecord s;
        s.FloorID = floorId;
        s.GirID = girId;
        s.HolePos = std::round(kFirstLh + SpacingOf(shape) * k);  // whole millimetres
        s.Dia = kHoleDia;
        s.Henshin = depth / 2;
        s.WelkorKind = 1;
        s.WelkorDia = kHoleDia;
        s.FigView = 1;
        store.AddSleeve(s, nullptr);
    }
}

// Every opening gets its first passing ring with that ring's forces, or its
// code and the forces of the first candidate when none passes.
inline void ChooseRings(clsWELKORData& store)
{
    modDummy::HoleEvaluation ev;
    for (int32_t gi = 1; gi <= store.GetGirderCount(); ++gi) {
        GirderRecord g;
        store.GetGirderByIndex(gi, g);
        modMain::ResolveGirderSection(g);
        for (int32_t si = 1; si <= g.SlvCount(); ++si) {
            SleeveRecord s;
            store.GetSleeve(g.SlvIDs[si], s, 0);
            const int32_t n = modDummy::EvaluateHole(store, g, s, false, 0, ev);
            int32_t k = 0;
            for (int32_t j = 1; j <= n && j <= ev.Codes.Count(); ++j)
                if (ev.Codes[j] == 0) {
                    k = j;
                    break;
                }
            if (k > 0) {
                s.WelkorKind = ev.Types[k];
                s.WelkorDia = ev.HoleDia;
                s.WelkorName = ev.Marks[k];
                s.NGCode = 0;
            } else {
                s.WelkorKind = 0;
                s.WelkorName.clear();
                s.NGCode = ev.Code;
            }
            const int32_t forcesOf = k > 0 ? k : 1;
            if (forcesOf <= ev.Results.Count()) SleeveForces::Take(s, ev.Results[forcesOf]);
            store.SetSleeve(s, nullptr, true);
        }
    }
}

// Fills the empty store with the project; answers the opening count.
inline int32_t Build(clsWELKORData& store, const Shape& shape)
{
    store.prpExamineSys(true);
    GirderRecord probe;
    probe.Series = 1;
    probe.Zai = "400";
    probe.Size = SizeFor(SpanOf(shape));
    modMain::ResolveGirderSection(probe);
    for (int32_t f = 1; f <= shape.floors; ++f) {
        const int32_t floorId = AddFloor(store, f);
        for (int32_t b = 1; b <= shape.beams; ++b)
            AddOpenings(store, floorId, AddBeam(store, floorId, b, shape), shape, probe.Sec.D);
    }
    ChooseRings(store);
    store.SetModified(false);
    return store.GetSleeveCount();
}

// Openings that passed (code 0).
inline int32_t PassingCount(const clsWELKORData& store)
{
    int32_t passing = 0;
    for (int32_t i = 1; i <= store.GetSleeveCount(); ++i) {
        SleeveRecord s;
        store.GetSleeve(i, s, 1);
        if (s.NGCode == 0) ++passing;
    }
    return passing;
}

// Writes the open project (modMain::App()'s store) to the .WKR file through
// the program's own save; false when it was not written.
inline bool Write(const std::string& path)
{
    modMain::SaveReport report;
    return modMain::SaveProjectFile(false, &report, [&](const std::string&) { return path; });
}

} // namespace LargeProject
