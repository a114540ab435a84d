/*
 * Counts the openings of the selected beams into the column list, one printed floor at a time. The
 * beams are first grouped by floor; then each printed floor appends one slot to the floor lists
 * and to every column, and its beams' openings are judged, matched to a column by diameter and
 * name, and added at that slot. The list and the result must arrive without floor slots, because
 * the slot number is taken from the number of floor names.
 */
#include "QuantityCollect.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/Fault.h"
#include "common/zQJCADProc.h"
#include "data/BeamKind.h"
#include "data/clsWELKORData.h"
#include "data/modWelkor.h"
#include "data/RingFamily.h"

namespace modPrint {

namespace {

constexpr double kDiaTolerance = 0.001;
constexpr int32_t kToTheEnd = std::numeric_limits<int32_t>::max();

// One more printed floor: its name, zero totals, a zero count in every column.
void AddPrintedFloor(QtyDiameterList& list, QtyCollected& out, const std::string& name)
{
    out.QtyFloorNames.Add(name);
    out.QtyFloorTotal.Add(0);
    out.QtyFloorMain.Add(0);
    out.QtyFloorSmall.Add(0);
    // Columns of unused diameters grow too, so one floor index fits every list and Count finds its
    // slot already made.
    for (QtyDiameterEntry& e : list.Items)
        for (QtyTypeColumn& c : e.Cols) {
            c.CountAll.Add(0);
            c.CountMain.Add(0);
            c.CountSmall.Add(0);
        }
}

void Count(QtyTypeColumn& c, QtyCollected& out, int32_t m, uint8_t girType)
{
    // Whatever is not 小梁 counts as main, so main plus small equals the total, in the column as on
    // the floor.
    if (BeamKind::Of(girType).Quantity == BeamKind::Side::小梁) {
        c.CountSmall[m] += 1;
        out.QtyFloorSmall[m] += 1;
    } else {
        c.CountMain[m] += 1;
        out.QtyFloorMain[m] += 1;
    }
    c.CountAll[m] += 1;
    out.QtyFloorTotal[m] += 1;
}

struct Hit {
    QtyDiameterEntry* entry = nullptr;
    int32_t col = 0;
};

// The first column from..to (clipped to the entry's) named name, at the
// first entry whose diameter is within the tolerance of dia.
Hit FindColumn(QtyDiameterList& list, double dia, const std::string& name, int32_t from, int32_t to)
{
    for (QtyDiameterEntry& e : list.Items) {
        // A matching diameter that lacks the name does not end the search; a later entry within
        // the tolerance may still hold it.
        if (!zQJCADProc::IsEqualTol(dia, e.HoleDia, kDiaTolerance)) continue;
        for (int32_t j = from; j <= std::min(to, e.ColCount()); ++j)
            if (e.Cols[j].Name == name) return {&e, j};
    }
    return {};
}

// A kind the ring family does not know becomes 0; a bare cast would wrap, 263 giving 7.
uint8_t RingKind(int32_t kind) { return RingFamily::Find(kind) ? static_cast<uint8_t>(kind) : uint8_t{0}; }

// The stored code, or the neighbours' verdict when they object to the ring.
uint8_t JudgedCode(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve)
{
    if (sleeve.WelkorKind <= 0) return sleeve.NGCode;
    try {
        std::string text;
        const uint8_t code = modDummy::GetHoleArrangementText(store, girder, sleeve, text);
        // A nonzero verdict overrides the stored code, so a ring stored with code 0 can still
        // count as NG.
        if (code != 0) return code;
    } catch (const ArithmeticFault&) {
        // The re-check is skipped; the stored judgement stands.
    }
    return sleeve.NGCode;
}

void CountOpening(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                  QtyDiameterList& list, QtyCollected& out, int32_t m)
{
    const uint8_t code = JudgedCode(store, girder, sleeve);
    if (code == 0 && sleeve.WelkorKind > 0) {
        const uint8_t kind = RingKind(sleeve.WelkorKind);
        const std::string mark = modWelkor::GetRingMark(sleeve.WelkorDia, kind, sleeve.WelkorName);
        // Rings named by model are searched from column 14 on, the others in columns 1 to 4, so a
        // mark is never compared with an NG label.
        const Hit hit = RingFamily::ByModel(kind) ? FindColumn(list, sleeve.WelkorDia, mark, kQtyFirstSpecialColumn, kToTheEnd)
                                  : FindColumn(list, sleeve.WelkorDia, mark, 1, kQtyNGColumn - 1);
        if (hit.entry == nullptr) return;
        hit.entry->Used = true;
        Count(hit.entry->Cols[hit.col], out, m, girder.GirType);
        return;
    }
    // The code's label only selects the diameter entry: Lh_NG is found at column 12, yet the count
    // goes to column 5.
    const Hit hit = FindColumn(list, sleeve.Dia, modWelkorCalc::GetNGText(code), kQtyNGColumn, kToTheEnd);
    if (hit.entry == nullptr) return;
    hit.entry->Used = true;
    QtyTypeColumn& ng = hit.entry->Cols[kQtyNGColumn];
    ng.Listed = true;
    Count(ng, out, m, girder.GirType);
}

// The beams of the ids by floor, each read once, in the order of the ids.
std::map<int32_t, std::vector<GirderRecord>> BeamsByFloor(const clsWELKORData& store, int32_t count,
                                                          const List1<int32_t>& ids)
{
    std::map<int32_t, std::vector<GirderRecord>> byFloor;
    for (int32_t i = 1; i <= std::min(count, ids.Count()); ++i) {
        GirderRecord g;
        if (store.GetGirder(ids[i], g, 0) != 1) continue;
        byFloor[g.FloorID].push_back(std::move(g));
    }
    return byFloor;
}

void CollectFloor(const clsWELKORData& store, QtyDiameterList& list, const std::vector<GirderRecord>& beams,
                  QtyCollected& out)
{
    // The floor just appended is the last one, so the count is its index.
    const int32_t m = out.QtyFloorCount();
    for (const GirderRecord& g : beams) {
        if (g.Kouzou == 1) out.QtyHasS = true;
        if (g.Kouzou == 2) out.QtyHasSRC = true;
        for (int32_t j = 1; j <= g.SlvCount(); ++j) {
            SleeveRecord s;
            if (store.GetSleeve(g.SlvIDs[j], s, 0) != 1) continue;
            CountOpening(store, g, s, list, out, m);
        }
    }
}

}  // namespace

void CollectQuantityData(const clsWELKORData& store, QtyDiameterList& list, int32_t count,
                         const List1<int32_t>& ids, QtyCollected& out)
{
    const int32_t n = store.GetFloorCount();
    const std::map<int32_t, std::vector<GirderRecord>> beams = BeamsByFloor(store, count, ids);
    const std::vector<GirderRecord> none;
    for (int32_t p = 1; p <= n; ++p) {
        FloorRecord floor;
        bool found = false;
        // Each tab position is looked up among all floors; the search stops at the match, so floor
        // still holds that record below.
        for (int32_t k = 1; k <= n && !found; ++k)
            found = store.GetFloor(k, floor, 1) == 1 && floor.DispOrder == p;
        if (!found || floor.PrintFlag != 1) continue;
        AddPrintedFloor(list, out, floor.FloorName);
        // A printed floor without selected beams keeps its zero slot and so its place in the
        // table.
        const auto on = beams.find(floor.FloorID);
        CollectFloor(store, list, on == beams.end() ? none : on->second, out);
    }
}

}  // namespace modPrint
