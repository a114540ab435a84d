#include "SelectionGroups.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "SelectionLoadTable.h"
#include "calc/modDummy.h"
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
        const SleeveRecord* sleeve = store.FindSleeve(slvId);
        if (sleeve == nullptr) continue;
        group.Sleeves.Add(*sleeve);
        group.Beams.Add(group.BeamCount);
        group.Count += 1;
    }
}

namespace {

// The sections of beams alike in series, size and grade resolved once: a
// building repeats its beams, and each look-up reads the catalogue's file
// state. A size that cannot be resolved is asked again each time.
class ResolvedSections {
public:
    void Resolve(GirderRecord& girder)
    {
        Key key{girder.Series, girder.SeriesLF, girder.Size, girder.SizeLF, girder.Zai, girder.ZaiLF,
                girder.Sec, girder.SecLF};
        const auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.key == key; });
        if (it != kept_.end()) {
            girder.Sec = it->sec;
            girder.SecLF = it->secLF;
            return;
        }
        modMain::ResolveGirderSection(girder);
        // Many unlike beams: no longer worth searching.
        if (kept_.size() < kMost) kept_.push_back({std::move(key), girder.Sec, girder.SecLF});
    }

private:
    static constexpr std::size_t kMost = 64;
    struct Key {
        int32_t series, seriesLF;
        std::string size, sizeLF, grade, gradeLF;
        SectionData sec, secLF;  // as given: an unknown size keeps them
        bool operator==(const Key&) const = default;
    };
    struct Kept {
        Key key;
        SectionData sec, secLF;
    };
    std::vector<Kept> kept_;
};

// Room for the openings and beams a group will hold, so that long lists are
// not copied over as they grow.
void MakeRoom(SelGroup& group, int32_t openings, int32_t beams)
{
    group.Sleeves.Reserve(openings);
    group.Beams.Reserve(openings);
    group.BeamRecords.Reserve(beams);
    group.BeamFacts.Reserve(beams);
}

// What each beam's rows share, once for all its rows.
class FactsOfBeams {
public:
    explicit FactsOfBeams(const clsWELKORData& store) : store_(store), ordinals_(store) {}

    SelBeamFacts Of(const GirderRecord& girder)
    {
        SelBeamFacts facts{ordinals_.FloorName(girder.FloorID), ordinals_.OnItsFloor(girder), {}};
        try {
            facts.Arrangement = modDummy::HoleArrangementOf(store_, girder);
        } catch (...) {
            // Asked again for each opening, which meets the fault where its row does.
        }
        return facts;
    }

private:
    const clsWELKORData& store_;
    const BeamOrdinals ordinals_;
};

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
    ResolvedSections sections;
    FactsOfBeams facts(store);
    for (GirderRecord& girder : girders) {
        // A size that cannot be resolved still prints what the beam has.
        try {
            sections.Resolve(girder);
        } catch (const std::exception&) {
        }
        SelGroup& group = groups[static_cast<size_t>(SelGroupOf(girder))];
        const int32_t before = group.BeamCount;
        AddBeamHolesToGroup(store, girder, group);
        if (group.BeamCount > before) group.BeamFacts.Add(facts.Of(girder));
    }
    return groups;
}

}  // namespace modPrint
