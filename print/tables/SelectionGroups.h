#pragma once
// The selection table's four groups of openings, in printing order:
// 1 S造【大梁】, 2 S造【小梁】, 3 SRC造【大梁】, 4 SRC造【小梁】. A cantilever
// goes with the girders of its construction.

#include <array>
#include <cstdint>
#include <string>

#include "SelectionRow.h"
#include "common/List1.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class clsWELKORData;

namespace modPrint {

inline constexpr int32_t kSelGroupCount = 4;

// One group: the openings in order, each with the number of its beam
// within the group (a beam block starts where it changes, so two beams of
// the same id given twice stay apart), and a copy of each beam, one a beam.
struct SelGroup {
    int32_t Count = 0;
    List1<SleeveRecord> Sleeves;
    List1<int32_t> Beams;
    int32_t BeamCount = 0;
    List1<GirderRecord> BeamRecords;  // by beam number
    List1<SelBeamFacts> BeamFacts;    // by beam number, where collected

    // The beam of opening k.
    const GirderRecord& Girder(int32_t k) const { return BeamRecords[Beams[k]]; }
    // What its beam's rows share; null where not collected.
    const SelBeamFacts* FactsOf(int32_t k) const
    {
        return Beams[k] <= BeamFacts.Count() ? &BeamFacts[Beams[k]] : nullptr;
    }
};

// 1 to 4 by construction and kind.
int32_t SelGroupOf(const GirderRecord& girder);
bool IsSrcGroup(int32_t group);
// "S造【大梁】" … without "検討"; empty outside 1 to 4.
std::string SelGroupName(int32_t group);

// Appends the beam's openings in the order of its SlvIDs; an id the store
// does not know is left out.
void AddBeamHolesToGroup(const clsWELKORData& store, const GirderRecord& girder, SelGroup& group);

// The beams of ids 1 to count (ids the store lacks left out), sections
// resolved, sorted into the groups; index 0 unused.
std::array<SelGroup, kSelGroupCount + 1> CollectSelGroups(const clsWELKORData& store, int32_t count,
                                                          const List1<int32_t>& ids);

}  // namespace modPrint
