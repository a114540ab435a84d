#pragma once
// The columns of the quantity table: for every hole diameter of the ring
// catalogue, the names under which its openings are counted, in print
// order: the ring marks of the diameter's ring family, one column per NG
// kind, then the special rings of that diameter. Rebuilt on every run from
// the catalogue and the project's ring families; no Qt.
#include <cstdint>
#include <string>

#include "common/List1.h"

class clsWELKORData;
class clsWelkor;

// One column of a diameter, one row of the printed count table.
struct QtyTypeColumn {
    bool IsSpecial = false;  // appended for a special ring (type 7)
    std::string Name;        // ring mark, NG label or empty
    bool Listed = false;     // printed as a row
    // Openings per printed floor (1 to the floor count); made by the collector.
    List1<int32_t> CountAll;
    List1<int32_t> CountMain;   // 大梁 and 片持梁
    List1<int32_t> CountSmall;  // 小梁
};

// One hole diameter with its columns.
struct QtyDiameterEntry {
    double HoleDia = 0.0;  // as the catalogue holds it
    bool Used = false;     // an opening was counted under it
    List1<QtyTypeColumn> Cols;

    int32_t ColCount() const { return Cols.Count(); }
};

struct QtyDiameterList {
    List1<QtyDiameterEntry> Items;  // ascending hole diameter

    int32_t Count() const { return Items.Count(); }
};

namespace modPrint {

// Positions within a diameter's columns.
inline constexpr int32_t kQtyNGColumn = 5;         // every NG opening counts here
inline constexpr int32_t kQtyLastNGColumn = 13;    // the NG labels end here
inline constexpr int32_t kQtyFirstSpecialColumn = 14;

// The column list: a diameter of family 0 gets d&"J", "C", "S", "M", of
// family 1 d&"A", "B" and two empty names, then both the nine NG labels and
// family 1 one column per special ring of exactly that diameter. A column
// is listed when its name is the mark of a catalogue ring. The family comes
// from the project floor; a store without floors leaves the entries empty.
QtyDiameterList BuildQtyDiameterList(const clsWELKORData& store, const clsWelkor& catalogue);

}  // namespace modPrint
