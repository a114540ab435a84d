#pragma once
// A record of the store read by its id, for tests that compare what was
// stored (an empty record when the store has none).
#include <cstdint>
#include <vector>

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

inline FloorRecord Floor(const clsWELKORData& store, int32_t floorId)
{
    FloorRecord f;
    store.GetFloor(floorId, f, 0);
    return f;
}

// The places of a beam's openings in its order.
inline std::vector<double> Positions(const clsWELKORData& store, int32_t girId)
{
    std::vector<double> out;
    for (int32_t id : Girder(store, girId).SlvIDs) out.push_back(Sleeve(store, id).HolePos);
    return out;
}

} // namespace StoreRecords
