#pragma once
// The counts of the quantity table: the selected beams' openings on the
// printed floors, each counted once under its diameter's column of its
// ring mark or, NG, under "NG", split by the kind of beam. No Qt; nothing
// is written back to the project.
#include <cstdint>
#include <string>

#include "common/List1.h"
#include "QuantityColumns.h"

class clsWELKORData;

// Per printed floor (1 to the floor count, in floor-tab order).
struct QtyCollected {
    List1<std::string> QtyFloorNames;
    List1<int32_t> QtyFloorTotal;
    List1<int32_t> QtyFloorMain;   // 大梁 and 片持梁
    List1<int32_t> QtyFloorSmall;  // 小梁
    bool QtyHasS = false;          // a selected beam on a printed floor is S
    bool QtyHasSRC = false;        // ... is SRC

    int32_t QtyFloorCount() const { return QtyFloorNames.Count(); }
};

namespace modPrint {

// Walks the printed floors in tab order, on each the beams of ids (1 to
// count) that stand on it, and on each beam its openings. An opening with
// a ring is first re-checked against its neighbours; it is OK when its
// code is then 0 and it has a ring. OK openings count under their ring's
// mark at the ring's diameter, NG ones in column 5 at the hole diameter
// (diameters within 0.001). An opening that finds no column, an id the
// store lacks and an opening not in the store are left out.
void CollectQuantityData(const clsWELKORData& store, QtyDiameterList& list, int32_t count,
                         const List1<int32_t>& ids, QtyCollected& out);

}  // namespace modPrint
