#pragma once
// A beam whose forces are typed per opening: built-up H-900×300×16×28 of
// grade 490, span 12000, openings of 450 at Lh 3000 centred in the depth.
// Failing() types forces no ring of the diameter carries: the ultimate
// shear of direction 2 (2000 kN) is beyond the shear capacity of the hole
// with any ring. Passing() types forces far below every capacity.
#include <cstdint>

#include "tests/support/SampleProject.h"

namespace TypedForcesBeam {

inline GirderRecord Beam(int32_t floorId, const std::string& name = "G1")
{
    SampleProject::BeamOptions o;
    o.name = name;
    o.series = 3;
    o.size = "900*300*16*28";
    o.grade = "490";
    o.span = 12000;
    o.sekkei = 0;
    return SampleProject::Beam(floorId, o);
}

inline SleeveRecord Opening(const GirderRecord& beam, double lh = 3000)
{
    SleeveRecord s = SampleProject::Opening(beam, 450, lh);
    s.Henshin = 450;
    return s;
}

// MDL, QDL, MDS, QDS, MDS2, QDS2, MDU, QDU, MDU2, QDU2 (kN·m, kN).
inline void Type(SleeveRecord& s, const double (&f)[10])
{
    s.MDLManual = f[0], s.QDLManual = f[1], s.MDSManual = f[2], s.QDSManual = f[3], s.MDS2Manual = f[4];
    s.QDS2Manual = f[5], s.MDUManual = f[6], s.QDUManual = f[7], s.MDU2Manual = f[8], s.QDU2Manual = f[9];
}

inline SleeveRecord Failing(SleeveRecord s)
{
    Type(s, {500, 200, 1500, 300, 800, 900, 3000, 500, 100, 2000});
    return s;
}

inline SleeveRecord Passing(SleeveRecord s)
{
    Type(s, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    return s;
}

// The ultimate shear of direction 2 typed by Failing().
inline constexpr double kFailingQDU2 = 2000;

} // namespace TypedForcesBeam
