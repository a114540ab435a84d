#pragma once
// One beam with its loading, end members, joints and the ordered list of its
// openings (by SleeveRecord::HolePos).
#include <array>
#include <cstdint>
#include <string>

#include "common/List1.h"
#include "data/SectionData.h"

struct GirderRecord {
    int32_t FloorID = 0;
    int32_t GirID = 0;
    std::string Name;          // 梁符号
    int32_t PlanKind = 0;      // drawing hooks only
    int32_t PlanID = 0;        // drawing hooks only
    uint8_t GirType = 0;       // 0 大梁, 1 小梁, 2 片持梁
    double Span = 0.0;         // clear span Lo (mm)
    uint8_t Kata = 0;          // 0 none, 1 始端固定, 2 終端固定
    double JointDisLF = 0.0;   // start end to its joint (mm)
    double JointDisRG = 0.0;   // far end to its joint (mm)
    SectionData Sec;           // centre part, not saved
    SectionData SecLF;         // start-end member, not saved
    std::array<double, 4> PlanLine{};
    std::array<double, 8> PlanOutline{};
    List1<int32_t> SlvIDs;     // count: SlvCount()
    std::string Tori;          // 通り
    double YukaKajyu = 0.0;    // floor load P (N/m²)
    double FutanHaba = 0.0;    // load width of the older load input (mm)
    double Lp = 0.0;           // plastic-zone length of the last evaluation (mm)
    uint8_t FutanMenseki = 0;  // copy of the project's
    double PlanMark1 = 0.0;
    double PlanMark2 = 0.0;
    int32_t Kouzou = 0;        // 1 S造, 2 SRC造
    std::string Zai;           // "400", "490" or "520"
    int32_t Series = 0;        // 1 rolled inner, 2 rolled outer, 3 built-up
    std::string Size;
    double RCHarisei = 0.0;    // RC depth Drc (mm), SRC only
    uint8_t JointLF = 0;
    uint8_t JointRG = 0;
    uint8_t MemberLF = 0;
    std::string ZaiLF;
    int32_t SeriesLF = 0;
    std::string SizeLF;
    double RCHariseiLF = 0.0;
    uint8_t MemberRG = 0;
    std::string ZaiRG;
    int32_t SeriesRG = 0;
    std::string SizeRG;
    double RCHariseiRG = 0.0;
    uint8_t ToubunOn = 0;      // uniform load typed directly
    double Toubun = 0.0;       // kN/m
    uint8_t DirectLambdaOn = 0;
    double DirectLambda = 0.0;  // %
    uint8_t DirectDeltaOn = 0;
    double DirectDelta = 0.0;  // n of 1/n
    uint8_t YukaKajyuOn = 0;
    double Lw = 0.0;           // load width (mm)
    uint8_t Use4 = 0;
    uint8_t PrintFlag = 0;
    uint8_t Sekkei = 0;        // 1 forces computed, 0 typed
    uint8_t SpareByte = 0;
    uint8_t Collapsed = 0;     // 0 expanded, 2 collapsed
    int16_t WCode1 = 0;
    double W1 = 0.0;
    int16_t WCode2 = 0;
    double W2 = 0.0;
    int16_t WCode3 = 0;
    double W3 = 0.0;
    std::string HoleExclude;   // diameters joined by ","
    double HoleRatio = 0.0;    // copy of the project's
    double Pitch = 0.0;        // copy of the project's
    int32_t SpareLong = 0;
    double SpareDbl = 0.0;
    uint8_t JointUse = 0;

    int32_t SlvCount() const { return SlvIDs.Count(); }

    bool operator==(const GirderRecord&) const = default;
};
