#include "modWelkorCalc.h"

#include <algorithm>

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
    const bool betweenJoints = Lt > 0.0 && Lh > Lt && Lpin - Lt > Lh;

    double ltShift = 0.0;
    if (in.JointUse == 1) {
        if (betweenJoints) {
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
    } else if (in.SupportKind == 2) {
        x = Lhw;
        lhEnd = Lh;
    } else {
        x = std::min(L0 - Lhw, Lhw);
        lhEnd = std::min(Lo - Lh, Lh);
    }

    SectionData at = in.Center;
    drc = in.Drc;
    if (Lt > 0.0) {
        if (betweenJoints) {
            out.EndFlag = true;
        } else {
            at = in.EndSec;
            drc = in.DrcEnd;
            out.InJointZone = true;
            ltShift = 0.0;
        }
    }
    // An end member without a depth was never entered: use the centre part.
    bool fellBack = false;
    if (at.D == 0.0) {
        at = in.Center;
        drc = in.Drc;
        fellBack = true;
    }
    out.Center = at;
    if (in.JointUse == 1)
        out.EndSec = at;
    else
        out.EndSec = (fellBack || in.EndSec.D == 0.0) ? at : in.EndSec;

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
