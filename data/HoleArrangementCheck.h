#pragma once
// The question the store's opening drawing asks about the openings of one
// beam: which neighbouring pairs break the pitch or clear-distance rule. The
// rule lives in the calculation engine, which this folder may not include,
// so the program hands the store a function that asks the engine
// (clsWELKORData::SetHoleArrangementCheck).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/List1.h"

struct HoleArrangementQuery {
    bool Soseika = false;       // plastic-zone option of the beam
    double Span = 0.0;          // Lo (mm)
    uint8_t PinMode = 0;        // 0 none, 1 start end fixed, 2 far end fixed
    List1<double> HolePos;      // the beam's openings in position order
    List1<double> HoleDias;
    List1<std::string> Marks;   // ring marks; "" for an opening without a ring
    List1<uint8_t> RingTypes;
    uint8_t IsSRC = 0;          // 1 = SRC beam
    double Pitch = 0.0;         // pitch factor of steel beams
    double PitchSRC = 0.0;      // pitch factor of SRC beams
};

struct HoleArrangementFinding {
    int32_t Index = 0;   // the failing pair is openings Index and Index + 1
    uint8_t Code = 0;    // NG code of the finding
    std::string NGText;  // its short text ("P_NG", "P'_NG")
};

using HoleArrangementCheck = std::function<std::vector<HoleArrangementFinding>(const HoleArrangementQuery&)>;
