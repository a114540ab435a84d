// The quantity table's columns per hole diameter, without a printer: the
// shipped catalogue, catalogues of a test's own and the project's ring
// families.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/NumText.h"
#include "data/UseType.h"
#include "data/clsWELKORData.h"
#include "data/clsWelkor.h"
#include "print/tables/QuantityColumns.h"
#include "support/ReportFixture.h"

namespace {

// Checks which columns each hole diameter gets, and in which order, before anything is counted. An
// entry has four positions for ring marks, these nine labels at 5 to 13, and from 14 on the
// special rings. The tests build a list from a store and a catalogue, then compare all names
// through Names and the marked positions through ListedPositions. The order of the labels matters,
// as the comparison goes by position.
const std::vector<std::string> kNGLabels{"NG",   "e_NG",     "幅厚比NG", "P_NG",     "P'_NG",
                                         "Q_NG", "はり成NG", "Lh_NG",    "塑性化_NG"};

std::vector<std::string> Names(const QtyDiameterEntry& e)
{
    std::vector<std::string> out;
    for (const QtyTypeColumn& c : e.Cols) out.push_back(c.Name);
    return out;
}

// Gives positions counted from 1, as Cols is indexed, so 14 is the first column behind the NG
// labels.
std::vector<int> ListedPositions(const QtyDiameterEntry& e)
{
    std::vector<int> out;
    for (int32_t j = 1; j <= e.ColCount(); ++j)
        if (e.Cols[j].Listed) out.push_back(j);
    return out;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets only the fields these tests depend on. In the types used here 1 is J, 2 is C, 5 is A, 6 is
// B and 7 a special ring.
RingRecord Ring(const std::string& mark, uint8_t type, double dia)
{
    RingRecord r;
    r.Mark = mark;
    r.RingType = type;
    r.HoleDia = dia;
    return r;
}

using QuantityColumnsShipped = ReportFixture;

TEST_F(QuantityColumnsShipped, EveryDiameterOnceAscendingWithTheMarksOfItsFamily)
{
    const QtyDiameterList list = modPrint::BuildQtyDiameterList(store(), app.gobjWelkor);
    ASSERT_EQ(list.Count(), 13);
    for (int32_t i = 1; i <= list.Count(); ++i) {
        const QtyDiameterEntry& e = list.Items[i];
        // The list counts from 1 and kDiameters from 0, so entry 1 is compared with element 0.
        const double d = UseType::kDiameters[static_cast<size_t>(i - 1)];
        SCOPED_TRACE(d);
        EXPECT_EQ(e.HoleDia, d);
        EXPECT_FALSE(e.Used);
        const std::string t = NumText::FromDouble(d);
        const bool family1 = d >= 450;  // the shipped families
        // A mark is the diameter's text and a letter, such as 150J. Family 1 has two marks only,
        // and empty names fill positions 3 and 4 so that the NG labels start at 5 in both
        // families.
        const std::vector<std::string> types =
            family1 ? std::vector<std::string>{t + "A", t + "B", "", ""}
                    : std::vector<std::string>{t + "J", t + "C", t + "S", t + "M"};
        EXPECT_EQ(Names(e), Concat(types, kNGLabels));
        // The NG columns are there but not listed: they become rows only once an opening is
        // counted in them.
        EXPECT_EQ(ListedPositions(e), (family1 ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3, 4}));
        for (const QtyTypeColumn& c : e.Cols) {
            EXPECT_FALSE(c.IsSpecial);
            EXPECT_EQ(c.CountAll.Count(), 0);  // the collector makes them
        }
    }
    // The 150 entry as the table prints it.
    EXPECT_EQ(Names(list.Items[3]), Concat({"150J", "150C", "150S", "150M"}, kNGLabels));
}

// A catalogue of the test's own on a project with one floor.
class QuantityColumnsCatalogue : public testing::Test {
protected:
    QuantityColumnsCatalogue()
    {
        FloorRecord f;
        // One family per catalogue diameter, in ascending order; the last four, from 450 up, are
        // family 1. Tests that name no family rely on this.
        f.UseType = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
        store.AddFloor(f);
    }
    void Family(double dia, uint8_t family)
    {
        FloorRecord f;
        // Reads the project's floor first, so that the families of the other diameters survive the
        // write.
        store.GetFloor(1, f, 1);
        f.UseType[static_cast<size_t>(UseType::IndexOf(dia))] = family;
        store.SetFloor(f, false);
    }
    QtyDiameterList Build(std::initializer_list<RingRecord> rings)
    {
        const List1<RingRecord> list(rings);
        catalogue.SetAllData(list.Count(), list);
        return modPrint::BuildQtyDiameterList(store, catalogue);
    }

    clsWELKORData store;
    clsWelkor catalogue;
};

TEST_F(QuantityColumnsCatalogue, SpecialRingsFollowTheNGColumnsOfAFamilyOneDiameter)
{
    // The special ring is put first on purpose: its column still comes at 14, behind the four mark
    // positions and the nine NG labels.
    const QtyDiameterList list = Build({Ring("SP450", 7, 450), Ring("450A", 5, 450), Ring("450B", 6, 450)});
    ASSERT_EQ(list.Count(), 1);
    const QtyDiameterEntry& e = list.Items[1];
    EXPECT_EQ(e.HoleDia, 450);
    EXPECT_EQ(Names(e), Concat(Concat({"450A", "450B", "", ""}, kNGLabels), {"SP450"}));
    EXPECT_EQ(ListedPositions(e), (std::vector<int>{1, 2, 14}));
    for (int32_t j = 1; j <= e.ColCount(); ++j) EXPECT_EQ(e.Cols[j].IsSpecial, j == 14) << j;
}

TEST_F(QuantityColumnsCatalogue, Cases)
{
    struct Case {
        const char* what;
        std::vector<RingRecord> rings;
        std::vector<std::pair<double, uint8_t>> families;
        std::vector<double> dias;
        std::vector<std::string> namesOfFirst;  // after position 13
        std::vector<int> listedOfFirst;
    };
    // Listed goes by mark: a position is listed when the catalogue has a ring of that name at the
    // diameter. An empty mark therefore matches the empty fillers at 3 and 4 besides its own
    // column at 14. Special rings are neither sorted nor merged, so X2, X1, X2 take 14, 15 and 16.
    // 150 and 150.0001 stay apart, as no tolerance applies here.
    const Case cases[] = {
        {"an empty catalogue", {}, {}, {}, {}, {}},
        {"diameters apart by any amount are two entries, in order",
         {Ring("150J", 1, 150.0001), Ring("150C", 2, 150), Ring("100J", 1, 100)},
         {},
         {100, 150, 150.0001},
         {},
         {1}},
        {"a family-0 diameter never gets special columns",
         {Ring("SP150", 7, 150), Ring("150J", 1, 150)},
         {},
         {150},
         {},
         {1}},
        {"special rings in catalogue order, the same mark twice",
         {Ring("X2", 7, 450), Ring("X1", 7, 450), Ring("X2", 7, 450)},
         {},
         {450},
         {"X2", "X1", "X2"},
         {14, 15, 16}},
        {"family 1 chosen for 150 by the project",
         {Ring("150A", 5, 150), Ring("SP", 7, 150)},
         {{150, 1}},
         {150},
         {"SP"},
         {1, 14}},
        {"a ring with an empty mark lists the empty columns",
         {Ring("", 7, 450)},
         {},
         {450},
         {""},
         {3, 4, 14}},
        {"an unlisted diameter has family 1", {Ring("SP62.5", 7, 62.5)}, {}, {62.5}, {"SP62.5"}, {14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [dia, family] : c.families) Family(dia, family);
        List1<RingRecord> rings;
        for (const RingRecord& r : c.rings) rings.Add(r);
        catalogue.SetAllData(rings.Count(), rings);
        const QtyDiameterList list = modPrint::BuildQtyDiameterList(store, catalogue);
        ASSERT_EQ(list.Count(), static_cast<int32_t>(c.dias.size()));
        for (int32_t i = 1; i <= list.Count(); ++i) EXPECT_EQ(list.Items[i].HoleDia, c.dias[static_cast<size_t>(i - 1)]);
        // Without an entry there is no first one to read. This also skips the restoring of
        // families below, so a case that changes a family has to yield at least one diameter.
        if (list.Count() == 0) continue;
        const QtyDiameterEntry& e = list.Items[1];
        const std::vector<std::string> names = Names(e);
        // Stops the test before begin() + 13 could step past the end of a shorter list.
        ASSERT_GE(names.size(), 13u);
        EXPECT_EQ(std::vector<std::string>(names.begin() + 13, names.end()), c.namesOfFirst);
        EXPECT_EQ(ListedPositions(e), c.listedOfFirst);
        // The store is shared by all cases, so a changed family goes back to its starting value:
        // 150 to 0, 450 and up to 1.
        for (const auto& [dia, family] : c.families) Family(dia, static_cast<uint8_t>(dia >= 450 ? 1 : 0));
    }
}

TEST_F(QuantityColumnsCatalogue, FamilyOneMarksAtPositionsOneAndTwo)
{
    const QtyDiameterList list = Build({Ring("450B", 6, 450)});
    ASSERT_EQ(list.Count(), 1);
    // 450A keeps its place though the catalogue lacks it; it is just not listed. 450B would
    // otherwise move up to position 1.
    EXPECT_EQ(Names(list.Items[1]), Concat({"450A", "450B", "", ""}, kNGLabels));
    EXPECT_EQ(ListedPositions(list.Items[1]), std::vector<int>{2});
}

TEST_F(QuantityColumnsCatalogue, OnlyTheProjectFloorChoosesTheFamily)
{
    FloorRecord other;
    // A second floor with family 1 throughout. Were it consulted, position 1 would read 150A.
    other.UseType.fill(1);
    store.AddFloor(other);
    const QtyDiameterList list = Build({Ring("150J", 1, 150)});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items[1].Cols[1].Name, "150J");
}

TEST(QuantityColumnsNoProject, AStoreWithoutFloorsLeavesTheEntriesEmpty)
{
    clsWELKORData store;
    clsWelkor catalogue;
    const List1<RingRecord> rings{Ring("150J", 1, 150)};
    catalogue.SetAllData(1, rings);
    const QtyDiameterList list = modPrint::BuildQtyDiameterList(store, catalogue);
    ASSERT_EQ(list.Count(), 1);
    // The number of entries comes from the catalogue alone, but filling them takes the families of
    // a project floor. With no floor the one entry keeps diameter 0 and has no columns.
    EXPECT_EQ(list.Items[1].HoleDia, 0);
    EXPECT_EQ(list.Items[1].ColCount(), 0);
}

}  // namespace
