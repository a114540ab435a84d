#include "EvaluationKey.h"

#include "data/clsWELKORData.h"

namespace modDummy {

bool NeighboursOf(const clsWELKORData& store, const GirderRecord& g, std::vector<NeighbourKey>& out)
{
    static const SleeveRecord kEmpty;
    out.clear();
    out.reserve(static_cast<std::size_t>(g.SlvCount()));
    bool all = true;
    for (const int32_t id : g.SlvIDs) {
        const SleeveRecord* s = store.FindSleeve(id);
        all = all && s != nullptr;
        out.push_back(NeighbourInputs(s ? *s : kEmpty));
    }
    return all;
}

// As the evaluation asks them of the store.
ProjectKey ProjectInputs(const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s)
{
    return {store.GetWebTHRatioChk(), store.GetHariseiChk(), store.GetUseTypeBySize(s.Dia), store.ChkSoseika(g.GirType)};
}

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

PairBeamKey PairBeamInputs(const clsWELKORData& store, const GirderRecord& g)
{
    const FloorRecord project = store.GetProjectFloor();
    return {g.Kouzou,        g.GirType,        g.Kata, g.Span, project.Pitch, project.PitchSRC,
            store.ChkSoseika2(g.Kouzou, g.GirType)};
}

} // namespace modDummy
