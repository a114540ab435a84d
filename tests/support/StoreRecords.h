#pragma once
// A record of the store read by its id, for tests that compare what was
// stored (an empty record when the store has none).
#include <cstdint>

#include "data/clsWELKORData.h"

namespace StoreRecords {

inline GirderRecord Girder(const clsWELKORData& store, int32_t girId, uint8_t byIndex = 0)
{
    GirderRecord g;
    store.GetGirder(girId, g, byIndex);
    return g;
}

inline SleeveRecord Sleeve(const clsWELKORData& store, int32_t slvId)
{
    SleeveRecord s;
    store.GetSleeve(slvId, s, 0);
    return s;
}

} // namespace StoreRecords
