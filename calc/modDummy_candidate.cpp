/*
 * Finds the 1-based place of an opening's chosen ring among the evaluated candidates, comparing
 * the mark too for a type named by model; 0 means none.
 */
#include "modDummy.h"

#include <algorithm>

#include "data/RingFamily.h"

namespace modDummy {

int32_t CandidateOfRing(const HoleEvaluation& ev, int32_t count, const SleeveRecord& sleeve)
{
    const int32_t n = std::min(count, ev.Types.Count());
    const bool byModel = RingFamily::ByModel(sleeve.WelkorKind);
    for (int32_t k = 1; k <= n; ++k) {
        if (ev.Types[k] != sleeve.WelkorKind) continue;
        if (!byModel || (k <= ev.Marks.Count() && ev.Marks[k] == sleeve.WelkorName)) return k;
    }
    return 0;
}

} // namespace modDummy
