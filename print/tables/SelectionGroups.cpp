#include "SelectionGroups.h"

#include <algorithm>
#include <exception>

#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"

namespace modPrint {

int32_t SelGroupOf(const GirderRecord& girder)
{
    const bool src = girder.Kouzou == 2;
    const bool small = girder.GirType == 1;
    return (src ? 3 : 1) + (small ? 1 : 0);
}

bool IsSrcGroup(int32_t group) { return group == 3 || group == 4; }

std::string SelGroupName(int32_t group)
{
    switch (group) {
    case 1: return "S造【大梁】";
    case 2: return "S造【小梁】";
    case 3: return "SRC造【大梁】";
    case 4: return "SRC造【小梁】";
    default: return {};
    }
}

void AddBeamHolesToGroup(const clsWELKORData& store, const GirderRecord& girder, SelGroup& group)
{
    if (girder.SlvCount() == 0) return;
    group.BeamCount += 1;
    group.BeamRecords.Add(girder);
    for (const int32_t slvId : girder.SlvIDs) {
        SleeveRecord sleeve;
        if (store.GetSleeve(slvId, sleeve, 0) != 1) continue;
        group.Sleeves.Add(sleeve);
        group.Beams.Add(group.BeamCount);
        group.Count += 1;
    }
}

std::array<SelGroup, kSelGroupCount + 1> CollectSelGroups(const clsWELKORData& store, int32_t count,
                                                          const List1<int32_t>& ids)
{
    std::array<SelGroup, kSelGroupCount + 1> groups;
    const int32_t n = std::min(count, ids.Count());
    for (int32_t i = 1; i <= n; ++i) {
        GirderRecord girder;
        if (store.GetGirder(ids[i], girder, 0) != 1) continue;
        // A size that cannot be resolved still prints what the beam has.
        try {
            modMain::ResolveGirderSection(girder);
        } catch (const std::exception&) {
        }
        AddBeamHolesToGroup(store, girder, groups[static_cast<size_t>(SelGroupOf(girder))]);
    }
    return groups;
}

}  // namespace modPrint
