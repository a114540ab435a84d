#pragma once
// One steel H section. Never saved: the section resolvers fill it from a
// beam's series, size text and steel grade.
#include <cstdint>
#include <string>

struct SectionData {
    int32_t ShapeKind = 0;  // always 1 (H section) once resolved
    int16_t BuiltUp = 0;    // 1 built-up from "H*B*tw*tf", 0 rolled
    double D = 0.0;         // depth H (mm)
    double B = 0.0;         // flange width (mm)
    double Tw = 0.0;        // web thickness (mm)
    double Tf = 0.0;        // flange thickness (mm)
    std::string Text1;      // reserved
    std::string Text2;      // reserved
    int32_t FlangeMat = 0;  // steel-grade number
    int32_t WebMat = 0;     // written equal to FlangeMat
    double R = 0.0;         // fillet radius of a rolled section (mm)
    std::string Text3;      // reserved

    bool operator==(const SectionData&) const = default;
};
