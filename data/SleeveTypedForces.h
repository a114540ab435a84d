#pragma once
// An opening whose beam takes typed forces uses its typed set as its forces
// in use.
#include "data/SleeveRecord.h"

namespace SleeveForces {

inline void UseTyped(SleeveRecord& s)
{
    s.MDL = s.MDLManual;
    s.QDL = s.QDLManual;
    s.MDS = s.MDSManual;
    s.QDS = s.QDSManual;
    s.MDS2 = s.MDS2Manual;
    s.QDS2 = s.QDS2Manual;
    s.MDU = s.MDUManual;
    s.QDU = s.QDUManual;
    s.MDU2 = s.MDU2Manual;
    s.QDU2 = s.QDU2Manual;
}

} // namespace SleeveForces
