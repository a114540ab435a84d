#include "SelectionGroups.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "data/BeamKind.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"

namespace modPrint {

int32_t SelGroupOf(const GirderRecord& girder)
{
    const bool src = girder.Kouzou == 2;
    const bool small = BeamKind::Of(girder.GirType).Selection == BeamKind::Side::小梁;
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

namespace {

// Room for the openings and beams a group will hold, so that long lists are
// not copied over as they grow.
void MakeRoom(SelGroup& group, int32_t openings, int32_t beams)
{
    group.Sleeves.Reserve(openings);
    group.Beams.Reserve(openings);
    group.BeamRecords.Reserve(beams);
}

}  // namespace

std::array<SelGroup, kSelGroupCount + 1> CollectSelGroups(const clsWELKORData& store, int32_t count,
                                                          const List1<int32_t>& ids)
{
    std::vector<GirderRecord> girders;
    std::array<int32_t, kSelGroupCount + 1> openings{}, beams{};
    const int32_t n = std::min(count, ids.Count());
    girders.reserve(static_cast<size_t>(std::max(0, n)));
    for (int32_t i = 1; i <= n; ++i) {
        GirderRecord girder;
        if (store.GetGirder(ids[i], girder, 0) != 1) continue;
        const auto g = static_cast<size_t>(SelGroupOf(girder));
        openings[g] += girder.SlvCount();
        beams[g] += 1;
        girders.push_back(std::move(girder));
    }
    std::array<SelGroup, kSelGroupCount + 1> groups;
    for (size_t g = 1; g <= kSelGroupCount; ++g) MakeRoom(groups[g], openings[g], beams[g]);
    for (GirderRecord& girder : girders) {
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
