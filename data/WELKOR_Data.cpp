#include "WELKOR_Data.h"

#include "data/BeamKind.h"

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
    const BeamKind::KindInfo* kind = BeamKind::Find(g.GirType);
    if (!kind) return;
    g.Lw = BeamKind::LoadWidth(*kind, g.Span);
    g.DirectDelta = kind->Load.DirectDelta;
    if (kind->Load.Use4) g.Use4 = 1;
}

std::string GetDataFolder() { return "DEZADEDE/"; }

} // namespace WELKOR_Data
