/*
 * Builds the column names by which openings are later matched, and marks those the catalogue holds
 * as ring marks. Each catalogue size becomes one entry; where its family is known, the columns sit
 * at fixed positions: four ring names, nine NG labels, then any special rings. Listing runs last
 * because it compares the names of all finished entries with every mark.
 */
#include "QuantityColumns.h"

#include <array>

#include "common/NumText.h"
#include "data/clsWELKORData.h"
#include "data/clsWelkor.h"
#include "data/RingFamily.h"

namespace modPrint {

namespace {

// The collector finds these by text, so they must match the NG texts of the calculation; "NG" has
// to stay first to land on column 5.
constexpr std::array<const char*, 9> kNGLabels{"NG",     "e_NG",   "幅厚比NG", "P_NG",     "P'_NG",
                                               "Q_NG",   "はり成NG", "Lh_NG",    "塑性化_NG"};

constexpr int32_t kLetteredColumns = 4;

QtyTypeColumn Column(std::string name, bool special = false)
{
    QtyTypeColumn c;
    c.Name = std::move(name);
    c.IsSpecial = special;
    return c;
}

QtyDiameterEntry MakeEntry(double dia, uint8_t family, const List1<RingRecord>& rings)
{
    QtyDiameterEntry e;
    // Such an entry keeps diameter 0 and no columns, so no opening can be counted under it.
    if (family > 1) return e;
    e.HoleDia = dia;
    const std::string d = NumText::FromDouble(dia);
    // One column per lettered type of the family, padded to four.
    int32_t lettered = 0;
    for (int32_t type = RingFamily::kFirstType; type <= RingFamily::kLastType; ++type) {
        const RingFamily::TypeInfo& info = *RingFamily::Find(type);
        if (info.Family != family || info.ByModel) continue;
        e.Cols.Add(Column(d + info.Letter));
        ++lettered;
    }
    // The padding holds the later positions in place: 4 names and 9 labels make 13, so special
    // rings start at 14.
    for (; lettered < kLetteredColumns; ++lettered) e.Cols.Add(Column(""));
    for (const char* label : kNGLabels) e.Cols.Add(Column(label));
    if (family == 1)
        for (const RingRecord& r : rings)
            if (RingFamily::ByModel(r.RingType) && r.HoleDia == dia) e.Cols.Add(Column(r.Mark, true));
    return e;
}

// A column is printed when the catalogue holds its name as a mark.
void ListCatalogueMarks(QtyDiameterList& list, const List1<RingRecord>& rings)
{
    for (const RingRecord& r : rings)
        for (QtyDiameterEntry& e : list.Items)
            for (QtyTypeColumn& c : e.Cols)
                if (c.Name == r.Mark) c.Listed = true;
}

}  // namespace

QtyDiameterList BuildQtyDiameterList(const clsWELKORData& store, const clsWelkor& catalogue)
{
    QtyDiameterList list;
    List1<double> sizes;
    const int32_t n = catalogue.Get_SizeList(sizes);
    List1<RingRecord> rings;
    catalogue.GetAllData(rings);
    const bool hasProject = store.GetFloorCount() >= 1;
    for (int32_t i = 1; i <= n && i <= sizes.Count(); ++i) {
        // Without a project floor no family is known: the entry stays empty.
        const uint8_t family = hasProject ? store.GetUseTypeBySize(sizes[i]) : uint8_t{255};
        list.Items.Add(MakeEntry(sizes[i], family, rings));
    }
    ListCatalogueMarks(list, rings);
    return list;
}

}  // namespace modPrint
