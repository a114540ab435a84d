#pragma once
// The ten design forces in use of an opening, taken from the result of a
// candidate ring or set to zero; UseTyped (data/SleeveTypedForces.h) takes
// the typed set.
#include "calc/CalcResult.h"
#include "data/SleeveRecord.h"
#include "data/SleeveTypedForces.h"

namespace SleeveForces {

inline void Take(SleeveRecord& s, const CalcResult& r)
{
    s.MDL = r.Mdl;
    s.QDL = r.Qdl;
    s.MDS = r.MdsDir[1];
    s.QDS = r.QdsDir[1];
    s.MDS2 = r.MdsDir[2];
    s.QDS2 = r.QdsDir[2];
    s.MDU = r.MduDir[1];
    s.QDU = r.QduDir[1];
    s.MDU2 = r.MduDir[2];
    s.QDU2 = r.QduDir[2];
}

inline void Zero(SleeveRecord& s) { Take(s, CalcResult{}); }

} // namespace SleeveForces
