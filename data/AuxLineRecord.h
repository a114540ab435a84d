#pragma once
// An auxiliary line of a floor plan: kept, saved and read back only.
#include <cstdint>

struct AuxLineRecord {
    int32_t FloorID = 0;
    int32_t AuxLineID = 0;  // counter shared with auxiliary texts
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;

    bool operator==(const AuxLineRecord&) const = default;
};
