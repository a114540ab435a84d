#pragma once
// One web opening with its ring and two sets of ten design forces: the set
// in use and the set typed by the user.
#include <cstdint>
#include <string>

struct SleeveRecord {
    int32_t FloorID = 0;
    int32_t GirID = 0;
    int32_t SlvID = 0;
    double HolePos = 0.0;      // Lh from the beam end (mm)
    double Dia = 0.0;          // hole diameter d (mm), 0 = not chosen
    double SpareDbl = 0.0;
    double Henshin = 0.0;      // E: hole centre below the top of steel (mm)
    int32_t WelkorKind = 0;    // 1 J 2 C 3 S 4 M 5 A 6 B 7 other, 0 none
    double WelkorDia = 0.0;
    uint8_t NGCode = 0;
    int32_t TempKind = 0;      // 仮型式
    std::string WelkorName;
    uint8_t SpareByte1 = 0;
    uint8_t SpareByte2 = 0;
    uint8_t SpareByte3 = 0;
    uint8_t JointC = 0;
    // Forces in use: kN·m and kN.
    double MDL = 0.0, QDL = 0.0;    // 長期
    double MDS = 0.0, QDS = 0.0;    // 短期1
    double MDS2 = 0.0, QDS2 = 0.0;  // 短期2 (not saved)
    double MDU = 0.0, QDU = 0.0;    // 終局1
    double MDU2 = 0.0, QDU2 = 0.0;  // 終局2 (not saved)
    uint8_t Syukyoku = 0;
    // Forces as typed, same order.
    double MDLManual = 0.0, QDLManual = 0.0;
    double MDSManual = 0.0, QDSManual = 0.0;
    double MDS2Manual = 0.0, QDS2Manual = 0.0;
    double MDUManual = 0.0, QDUManual = 0.0;
    double MDU2Manual = 0.0, QDU2Manual = 0.0;
    uint8_t FigView = 0;       // NG時耐力図表示
    double Lp = 0.0;

    bool operator==(const SleeveRecord&) const = default;
};
