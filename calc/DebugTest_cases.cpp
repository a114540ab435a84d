// The fixed inputs of the developer test form.
#include "DebugTest.h"

#include "data/BeamKind.h"

namespace DebugTest {

namespace {

struct Shape {
    double D, B, Tw, Tf, R;
};

constexpr Shape kBeam{600, 200, 11, 17, 13};
constexpr Shape kDeepBeam{1300, 400, 16, 36, 12.8};

// What every case shares; the section's grades are 1 and it counts as
// rolled, so its fillet radius is used.
CalcInput Common(double floorLoad, const Shape& s, uint8_t supportKind, double lo, double e, double lh, double dia)
{
    CalcInput in;
    in.SupportKind = supportKind;
    in.LhMethod = 2;
    in.FloorLoad = floorLoad;
    in.Center.D = s.D;
    in.Center.B = s.B;
    in.Center.Tw = s.Tw;
    in.Center.Tf = s.Tf;
    in.Center.R = s.R;
    in.Center.BuiltUp = 0;
    in.Center.FlangeMat = 1;
    in.Center.WebMat = 1;
    in.EndSec = in.Center;
    in.HoleRatio = 0;
    in.AllowJ = 1;
    in.AllowMAll = 1;
    in.WebRatioChk = 1;
    in.RingFamily = 1;
    in.Lo = lo;
    in.E = e;
    in.Lh = lh;
    in.HoleDia = dia;
    return in;
}

std::optional<PrintCase> GirderCase(int32_t option, double floorLoad)
{
    PrintCase c;
    switch (option) {
    case 0:  // 通常
        c.Input = Common(floorLoad, kBeam, BeamKind::kGirder, 10000, -300, 1000, 100);
        c.Shown = 2;
        break;
    case 1:  // 端部
        c.Input = Common(floorLoad, kBeam, BeamKind::kGirder, 10000, -300, 4500, 200);
        c.Input.EndSec.FlangeMat = 2;
        c.Input.EndSec.WebMat = 2;
        c.Shown = 2;
        break;
    case 2:  // FD
        c.Input = Common(floorLoad, kDeepBeam, BeamKind::kGirder, 10000, -600, 1000, 500);
        c.Shown = 1;
        break;
    case 3:  // 継手考慮
        c.Input = Common(floorLoad, kBeam, BeamKind::kGirder, 10000, -300, 1000, 100);
        c.Input.Lt = 500;
        c.Input.JointUse = 1;
        c.Shown = 1;
        break;
    case 4:  // 片ピン
        c.Input = Common(floorLoad, kBeam, BeamKind::kGirder, 8000, -300, 2000, 100);
        c.Input.PinMode = 1;
        c.Shown = 2;
        break;
    default:
        return std::nullopt;
    }
    return c;
}

}  // namespace

std::optional<PrintCase> CaseFor(int32_t kind, int32_t option, double floorLoad)
{
    switch (kind) {
    case BeamKind::kGirder:
        return GirderCase(option, floorLoad);
    case BeamKind::kSmallBeam:
        return PrintCase{Common(floorLoad, kBeam, BeamKind::kSmallBeam, 10000, -300, 1000, 100), 1};
    case BeamKind::kCantilever: {
        PrintCase c{Common(floorLoad, kBeam, BeamKind::kCantilever, 3000, -300, 800, 100), 1};
        c.Input.Lw = 9000;
        return c;
    }
    default:
        return std::nullopt;
    }
}

CalcInput DumpInput(double floorLoad)
{
    CalcInput in = Common(floorLoad, kBeam, BeamKind::kGirder, 8000, -300, 2000, kDumpDia);
    in.PinMode = 1;
    return in;
}

}  // namespace DebugTest
