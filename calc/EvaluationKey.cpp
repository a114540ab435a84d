#include "EvaluationKey.h"

namespace modDummy {

GirderRecord AnonymousBeam(const GirderRecord& g)
{
    GirderRecord a = g;
    a.FloorID = a.GirID = a.PlanKind = a.PlanID = 0;
    a.Name.clear();
    a.Tori.clear();
    a.PlanLine = {};
    a.PlanOutline = {};
    a.PlanMark1 = a.PlanMark2 = 0.0;
    a.SlvIDs.Clear();
    a.PrintFlag = a.Collapsed = 0;
    return a;
}

SleeveRecord WithoutIds(const SleeveRecord& s)
{
    SleeveRecord a = s;
    ClearIds(a);
    return a;
}

void ClearIds(SleeveRecord& s)
{
    s.FloorID = s.GirID = s.SlvID = 0;
}

bool SameButIds(const SleeveRecord& a, const SleeveRecord& b)
{
    SleeveRecord x = a;
    x.FloorID = b.FloorID;
    x.GirID = b.GirID;
    x.SlvID = b.SlvID;
    return x == b;
}

} // namespace modDummy
