// Applicability of the method to the prepared ring, steel strength, web
// rank and the short NG texts shown everywhere.
#include <cmath>

#include "common/Fp.h"
#include "data/BeamKind.h"
#include "data/modMain.h"
#include "data/RingFamily.h"
#include "modWelkorCalc.h"

namespace modWelkorCalc {

uint8_t GetCheckMethod(uint8_t ringType)
{
    return RingFamily::CheckMethodOf(ringType);
}

// The grade is recognised by digits within its name, with 400 tried before 490. A name with
// neither, even an empty one, gets 355 and class 3.
int16_t GetSteelF(int16_t grade, double& f)
{
    const std::string name = modMain::App().gobjMaterial.GetStrengthName(grade);
    if (name.find("400") != std::string::npos) {
        f = 235.0;
        return 1;
    }
    if (name.find("490") != std::string::npos) {
        f = 325.0;
        return 2;
    }
    f = 355.0;
    return 3;
}

void SetSteelStrengths()
{
    State& s = Engine();
    // Grade numbers are 16-bit in the grade table; larger ones name no grade.
    const auto grade = [](int32_t m) { return static_cast<int16_t>(m >= -32768 && m <= 32767 ? m : 0); };
    const SectionData& at = s.In.Center;
    if (at.FlangeMat == at.WebMat) {
        s.SteelClassFlange = GetSteelF(grade(at.FlangeMat), s.F);
        s.SteelClassWeb = s.SteelClassFlange;
        s.Fw = s.F;
    } else {
        s.SteelClassFlange = GetSteelF(grade(at.FlangeMat), s.F);
        s.SteelClassWeb = GetSteelF(grade(at.WebMat), s.Fw);
    }
    // Only the strength is wanted for the end section, so the class is discarded.
    GetSteelF(grade(s.In.EndSec.FlangeMat), s.Fe);
    s.Fr = 325.0;
    // F2 becomes the lowest of flange strength, web strength and 325: 355 and 235 give 235, while
    // 355 and 355 give 325.
    s.F2 = s.F;
    if (s.Fw < s.F) s.F2 = s.Fw;
    if (s.F2 > 325.0) s.F2 = 325.0;
}

// The limits shrink as F grows. With D = 600, tf = 20 and tw = 10 the ratio is 56: rank 1 at F =
// 235, but rank 3 at F = 325, where the limits are about 51.0, 55.3 and 60.4.
uint8_t GetWebRank(double D, double tw, double tf, double F, int16_t /*steelClass*/, double& ratio)
{
    ratio = tw == 0.0 ? 0.0 : Fp::Div(D - 2.0 * tf, tw);
    const double s = Fp::Sqrt(Fp::Div(235.0, F));
    if (ratio <= 60.0 * s) return 1;
    if (ratio <= 65.0 * s) return 2;
    if (ratio <= 71.0 * s) return 3;
    return 4;
}

std::string GetRankText(uint8_t rank)
{
    // "F" and the letter 64 + rank; ranks are 1 to 4 ("FA" to "FD").
    std::string t = "F";
    t += static_cast<char>(64 + rank);
    return t;
}

// ChooseCandidate compares these texts to rank failures, so a changed wording also changes which
// ring is chosen.
std::string GetNGText(uint8_t code)
{
    switch (code) {
    case 0: return "なし";
    case 2: return "はり成NG";
    case 3: case 4: case 10: case 13: case 15: case 17: case 19: case 20: return "NG";
    case 5: return "e_NG";
    case 7: return "P_NG";
    case 8: return "P'_NG";
    case 12: return "Q_NG";
    case 14: return "幅厚比NG";
    case 16: return "塑性化_NG";
    default: return "Lh_NG";  // 1, 6, 9, 11, 18 and every code above 20
    }
}

// Returns the first failing code, so the order of the checks decides what is reported. A pending 9
// or 14 is returned only if no later check fails; the flags can be set even when the result is 0.
uint8_t ChkApplicability(bool vintSoseika, uint8_t vbytSupportKind, uint8_t vbytCallerFlag, uint8_t vbytPinMode,
                         bool& plasticA, bool& plasticB, bool& eccFlag, bool& webFlag)
{
    State& s = Engine();
    plasticA = plasticB = eccFlag = webFlag = false;
    uint8_t pending = 0;

    if (s.B == 0.0 || s.D == 0.0 || s.tf == 0.0 || s.tw == 0.0 || s.h == 0.0) return 1;

    // Both limits are rounded down. D = 600, r = 10, tf = 20, d3 = 300 and d = 250 give e1 = 115
    // and e2 = 75.
    s.e1 = std::floor(Fp::Check(s.D / 2.0 - (s.r + s.tf + s.d3 / 2.0 + 5.0)));
    s.e2 = std::floor(Fp::Check((2.0 / 3.0 * s.D - s.d) / 2.0));

    // x' is the entered position from the nearer end.
    const bool inPlasticZone = vbytSupportKind == BeamKind::kGirder && s.Lh_Real <= s.Lp;
    if (s.IsSRC == 1) {
        s.e3 = Fp::Check(s.Drc / 2.0 - s.d / 2.0 - 180.0);
        s.eAllow = MinOf3(s.e1, s.e2, s.e3);
    } else if (vbytCallerFlag == 1 || inPlasticZone) {
        s.eAllow = MinOf2(s.e1, s.e2);
    } else {
        s.eAllow = s.e1;
    }

    if (s.HariseiChk == 1) {
        if (s.IsSRC == 1) {
            if (s.D > 1200.0) return 2;
        } else if (s.D > 2400.0) {
            return 2;
        }
    }

    const bool plasticRank = vintSoseika && inPlasticZone && s.WebRank >= 3;
    if (s.IsSRC == 0 && s.WebRatioChk != 0) {
        if (s.HtwRatio > 95.0) {
            pending = 14;
            webFlag = true;
            if (plasticRank) plasticA = true;
            // Rank 4 stops here; better ranks go on with 14 pending.
            if (s.WebRank == 4) return 14;
        } else if (plasticRank) {
            pending = 9;
            plasticA = true;
        }
    }

    if (s.IsSRC == 1) {
        if (s.d > 0.7 * s.D) return 3;
        if (s.d > 0.4 * s.Drc) return 3;
        // Such a hole must stay outside the plastic zone.
        if (s.d > 0.28 * s.Drc) plasticA = true;
    } else {
        if (s.d > 2.0 / 3.0 * s.D) return 3;
        if (s.d > s.HoleRatio * s.D) return 3;
        if (vintSoseika && vbytSupportKind == BeamKind::kGirder && s.WebRatioChk == 1 && !s.In.EndFlag && s.WebRank >= 3)
            plasticB = true;
    }

    if (s.Method == 1) {
        if (s.bs - s.bsf < s.tw) return 4;
    } else {
        // The web must satisfy a <= tw <= min(3a, 25).
        const double limit = 3.0 * s.a < 25.0 ? 3.0 * s.a : 25.0;
        // For a = 6 the web may be 6 to 18 thick, for a = 10 it may be 10 to 25.
        if (s.a > s.tw) return 4;
        if (s.tw > limit) return 4;
    }

    if (s.In.L0 == 0.0) return 6;
    // Tested before the eccentricity, which is never negative and would otherwise report 5.
    if (s.eAllow < 0.0) return 15;

    // E is measured from a beam face: D = 600 and E = 250 give 50.
    s.Ecc = std::fabs(Fp::Check(s.D / 2.0 - std::fabs(s.In.E)));
    if (s.Ecc > s.eAllow) {
        eccFlag = true;
        return 5;
    }

    // Half the span lies within Lp, so no place on the beam is outside the plastic zones.
    if (vintSoseika && s.WebRank >= 3 && s.In.Lo / 2.0 <= s.Lp && vbytPinMode == 0) return 19;
    return pending;
}

} // namespace modWelkorCalc
