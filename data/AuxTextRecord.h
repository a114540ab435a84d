#pragma once
// An auxiliary text of a floor plan: kept, saved and read back only.
#include <array>
#include <cstdint>
#include <string>

struct AuxTextRecord {
    int32_t FloorID = 0;
    int32_t AuxTextID = 0;  // from the auxiliary-line counter
    int32_t Color = 0;
    std::array<double, 5> Geom{};
    double Geom6 = 0.0;
    uint8_t TextFlag = 0;
    uint8_t FontIndex = 0;
    std::string Text;
    std::string FontName;

    bool operator==(const AuxTextRecord&) const = default;
};
