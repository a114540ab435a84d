#include "modWelkorCalc.h"
#include "SectionInEffect.h"

#include <algorithm>

#include "data/BeamKind.h"

namespace modWelkorCalc {

RingCheckInput MakeRingCheckInput(const CalcInput& in, double& x, double& lhEnd, double& drc)
{
    RingCheckInput out;
    const double Lo = in.Lo;
    const double Lh = in.Lh;
    const double Lt = in.Lt;

    // A pinned end doubles the span; pinned at the start, the opening sits on
    // the far half of the doubled span.
    double L0 = 0.0;
    double Lhw = Lh;
    switch (in.PinMode) {
    case 0: L0 = Lo; break;
    case 1: L0 = 2.0 * Lo; break;
    case 2: L0 = 2.0 * Lo; Lhw = Lh + Lo; break;
    default: break;
    }
    const double Lpin = L0;
    // The joints and the end members lie at the ends the pin mode leaves
    // fixed: with the far end fixed, at the far end of the working span.
    const SectionChoice at = ChooseSection(Lh, Lt, Lo, in.PinMode, in.Center, in.Drc, in.EndSec, in.DrcEnd);

    double ltShift = 0.0;
    if (in.JointUse == 1) {
        // A pin mode of no meaning leaves no span to shorten.
        if (at.betweenJoints && Lpin > 0.0) {
            L0 = Lpin - 2.0 * Lt;
            Lhw = Lhw - Lt;
        }
        ltShift = Lt;
    }

    if (Lo / 2.0 <= Lh && in.PinMode == 1) {
        x = L0 - Lhw;
        lhEnd = Lh;
    } else if (Lo / 2.0 > Lh && in.PinMode == 2) {
        x = Lhw;
        lhEnd = Lo - Lh;
    } else if (in.SupportKind == BeamKind::kCantilever) {
        x = Lhw;
        lhEnd = Lh;
    } else {
        x = std::min(L0 - Lhw, Lhw);
        lhEnd = std::min(Lo - Lh, Lh);
    }

    out.EndFlag = at.betweenJoints;
    out.InJointZone = at.inEndZone;
    if (at.inEndZone) ltShift = 0.0;
    drc = at.drc;
    out.Center = at.section;
    if (in.JointUse == 1)
        out.EndSec = at.section;
    else
        out.EndSec = (at.fellBack || in.EndSec.D == 0.0) ? at.section : in.EndSec;

    out.L0 = L0;
    out.E = in.E;
    out.LtShift = ltShift;
    out.Lo = Lo;
    out.LoadCode = in.LoadCode;
    out.Lt = Lt;
    out.StressTypedFlag = in.StressTypedFlag;
    out.MDL = in.MDL;
    out.QDL = in.QDL;
    out.MDS = in.MDS;
    out.QDS = in.QDS;
    out.MDS2 = in.MDS2;
    out.QDS2 = in.QDS2;
    out.MDU = in.MDU;
    out.QDU = in.QDU;
    out.MDU2 = in.MDU2;
    out.QDU2 = in.QDU2;
    return out;
}

} // namespace modWelkorCalc
