#pragma once
// One catalogue ring. Field order is the master files' value order.
#include <array>
#include <cstdint>
#include <string>

struct RingRecord {
    std::string Mark;       // model name, the catalogue key
    uint8_t RingType = 0;   // 1 J 2 C 3 S 4 M 5 A 6 B 7 special; 0 unknown
    double TwMax = 0.0;     // largest web thickness the ring fits (mm)
    double HoleDia = 0.0;   // hole diameter d (mm)
    double Bs = 0.0;
    double Bsf = 0.0;
    double Col8 = 0.0;      // column 8 of the first ring table
    double D1 = 0.0;
    double D2 = 0.0;
    double D3 = 0.0;        // outer diameter of the ring
    double Weight = 0.0;
    double PilotHole = 0.0; // 下孔径
    double D4 = 0.0;
    double A = 0.0;
    double TR = 0.0;
    double TwMin = 0.0;     // smallest web thickness the ring fits (mm)
    std::array<double, 4> Spare{};

    bool operator==(const RingRecord&) const = default;
};
