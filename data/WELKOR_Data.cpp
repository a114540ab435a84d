#include "WELKOR_Data.h"

namespace WELKOR_Data {

void SetGirderDefaults(GirderRecord& g)
{
    g.YukaKajyu = 10000;
    g.FutanHaba = g.Span;
    g.DirectLambdaOn = 1;
    g.DirectLambda = 100;
    g.YukaKajyuOn = 1;
    g.DirectDeltaOn = 1;
    g.JointUse = 1;
    SetKindLoadDefaults(g);
}

void SetKindLoadDefaults(GirderRecord& g)
{
    switch (g.GirType) {
    case 0:
        g.Lw = g.Span;
        g.DirectDelta = 300;
        g.Use4 = 1;
        break;
    case 1:
        g.Lw = 3000;
        g.DirectDelta = 300;
        break;
    case 2:
        g.Lw = g.Span;
        g.DirectDelta = 250;
        break;
    default:
        break;
    }
}

std::string GetDataFolder() { return "DEZADEDE/"; }

} // namespace WELKOR_Data
