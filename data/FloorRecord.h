#pragma once
// One floor. The first floor of the store also carries the project header:
// texts, design conditions, check options, study mode and ring families.
#include <array>
#include <cstdint>
#include <string>

#include "common/List1.h"

struct FloorRecord {
    int32_t FloorID = 0;
    std::string FloorName;
    std::string CadFile;       // empty in study mode
    double SpareDbl1 = 0.0;    // reserved, kept and saved
    double SpareDbl2 = 0.0;    // reserved, kept and saved
    List1<int32_t> AuxLineIDs;  // count: AuxLineCount()
    List1<int32_t> AuxTextIDs;
    List1<int32_t> PlanItemIDs;  // for the drawing hooks only
    List1<int32_t> GirIDs;
    bool KeyPlan = false;
    double KeyPlan1 = 0.0;
    double KeyPlan2 = 0.0;
    std::string Date;          // "YY/MM/DD"
    std::string Person;        // 担当者
    std::string Bukken;        // 物件名; may hold CR LF
    double Pitch = 0.0;        // pitch factor, S construction
    double PitchSRC = 0.0;     // pitch factor, SRC construction
    uint8_t FutanMenseki = 0;  // 1 = tributary area halved
    double HoleRatio = 0.0;    // limit of d/D
    uint8_t WebRatioChk = 0;   // ウェブ幅厚比を考慮する
    uint8_t HariseiChk = 0;    // はり成を考慮する
    uint8_t SoseikaChk = 0;    // 塑性化領域を考慮する
    uint8_t PrintFlag = 0;
    uint8_t Mode = 0;          // study mode - 1
    uint8_t CalcMode = 0;      // 0 （J，C，S，Mタイプ）, 1 （A，Bタイプ）
    std::array<uint8_t, 13> UseType{};  // ring family per hole diameter (see UseType.h)
    int32_t DispOrder = 0;     // 1-based position among the floor tabs

    int32_t AuxLineCount() const { return AuxLineIDs.Count(); }
    int32_t AuxTextCount() const { return AuxTextIDs.Count(); }
    int32_t PlanItemCount() const { return PlanItemIDs.Count(); }
    int32_t GirCount() const { return GirIDs.Count(); }

    bool operator==(const FloorRecord&) const = default;
};
