// The quantity table's counts, without a printer: the report fixture
// counted by floor, diameter and mark, and the cases of the walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UseType.h"
#include "print/tables/QuantityCollect.h"
#include "print/tables/QuantityColumns.h"
#include "support/ReportFixture.h"

namespace {

// Runs the quantity count over the report fixture and checks the numbers it leaves. A test first
// changes floors, families, catalogue or openings; Collect then builds the diameter list from
// store and catalogue and has the selected beams counted into it. Counts per column land in list,
// totals per floor, floor names and structure flags in data, and the helpers read both. Nothing is
// refreshed by itself, so a change to the store shows only after another Collect. ExpectInvariants
// ties the two results together whatever the input was.
class QuantityCollect : public ReportFixture {
protected:
    void Collect(const List1<int32_t>& ids)
    {
        // The list comes first because the count is written into its columns. Both list and data
        // are replaced on each call, so a test that collects in a loop reads the counts of the
        // last run alone.
        list = modPrint::BuildQtyDiameterList(store(), app.gobjWelkor);
        data = QtyCollected{};
        modPrint::CollectQuantityData(store(), list, ids.Count(), ids, data);
    }
    void Collect() { Collect(Ids()); }

    // Compares the diameter exactly, so a caller passes the catalogue's own value. The pointer
    // leads into list and goes stale with the next Collect; null means that the catalogue has no
    // such diameter.
    const QtyDiameterEntry* Entry(double dia) const
    {
        for (const QtyDiameterEntry& e : list.Items)
            if (e.HoleDia == dia) return &e;
        return nullptr;
    }
    // The column of that name at the diameter (the first one).
    const QtyTypeColumn& Column(double dia, const std::string& name) const
    {
        const QtyDiameterEntry* e = Entry(dia);
        if (e != nullptr)
            for (const QtyTypeColumn& c : e->Cols)
                if (c.Name == name) return c;
        // Static, since a reference to it leaves the function. A missing column is reported as a
        // failure but does not stop the test; All then returns an empty vector, which shows up as
        // a second mismatch.
        static const QtyTypeColumn none;
        ADD_FAILURE() << "no column " << name << " at " << dia;
        return none;
    }
    // CountAll per printed floor.
    std::vector<int32_t> All(double dia, const std::string& name) const
    {
        const QtyTypeColumn& c = Column(dia, name);
        return {c.CountAll.begin(), c.CountAll.end()};
    }
    static std::vector<int32_t> V(const List1<int32_t>& l) { return {l.begin(), l.end()}; }

    void SetFloor(int32_t floorId, uint8_t printFlag, int32_t dispOrder)
    {
        // Read, change, write back, so that the floor's other fields stay as they were. A failed
        // ASSERT leaves only this helper; the calling test runs on.
        FloorRecord f;
        ASSERT_EQ(store().GetFloor(floorId, f, 0), 1);
        f.PrintFlag = printFlag;
        f.DispOrder = dispOrder;
        ASSERT_EQ(store().SetFloor(f, false), 1);
    }
    void SetFamily(double dia, uint8_t family)
    {
        // The families sit in the project's floor record, one per catalogue diameter. The index is
        // used directly as subscript, so dia has to be a diameter that UseType lists.
        FloorRecord f = Project();
        f.UseType[static_cast<size_t>(UseType::IndexOf(dia))] = family;
        ASSERT_EQ(store().SetFloor(f, false), 1);
    }
    SleeveRecord Opening(int32_t slvId)
    {
        SleeveRecord s;
        store().GetSleeve(slvId, s, 0);
        return s;
    }

    // Every count array as long as the floors, All = Main + Small, the NG
    // labels 6 to 13 empty, the totals the sums of the columns, Used exactly
    // where something was counted.
    void ExpectInvariants() const
    {
        // Floors and columns count from 1. With no printed floor the loop over the floors does
        // nothing and only the check of Used remains.
        const int32_t n = data.QtyFloorCount();
        for (int32_t m = 1; m <= n; ++m) {
            int32_t all = 0, main = 0, small = 0;
            for (const QtyDiameterEntry& e : list.Items)
                for (int32_t j = 1; j <= e.ColCount(); ++j) {
                    const QtyTypeColumn& c = e.Cols[j];
                    // The lengths are asserted before anything is read at m; a short array ends
                    // the check here instead of being read past its end.
                    ASSERT_EQ(c.CountAll.Count(), n);
                    ASSERT_EQ(c.CountMain.Count(), n);
                    ASSERT_EQ(c.CountSmall.Count(), n);
                    EXPECT_EQ(c.CountAll[m], c.CountMain[m] + c.CountSmall[m]);
                    // Column 5 is "NG" itself and takes every opening counted as NG; 6 to 13 name
                    // single causes and stay at zero.
                    if (j >= 6 && j <= 13) {
                        EXPECT_EQ(c.CountAll[m], 0) << c.Name;
                    }
                    // Checked one way only: a listed NG column can still hold 0 on this floor when
                    // its openings are on another.
                    if (j == 5 && !c.Listed) {
                        EXPECT_EQ(c.CountAll[m], 0);
                    }
                    all += c.CountAll[m];
                    main += c.CountMain[m];
                    small += c.CountSmall[m];
                }
            // The sums run over the special columns behind position 13 as well, so an opening
            // counted there must also be in the floor's total.
            EXPECT_EQ(data.QtyFloorTotal[m], all);
            EXPECT_EQ(data.QtyFloorMain[m], main);
            EXPECT_EQ(data.QtyFloorSmall[m], small);
        }
        for (const QtyDiameterEntry& e : list.Items) {
            bool counted = false;
            for (const QtyTypeColumn& c : e.Cols)
                for (int32_t v : c.CountAll) counted = counted || v != 0;
            // One count on any floor in any column is enough, NG included; a diameter without one
            // has to stay unused.
            EXPECT_EQ(e.Used, counted) << e.HoleDia;
        }
    }

    QtyDiameterList list;
    QtyCollected data;
};

TEST_F(QuantityCollect, TheFixtureCountedByFloorDiameterAndMark)
{
    // 2FL holds a 150J, a 100J and an NG at 150, which makes 3: two on main beams and B1's 100J on
    // a small one. 3FL holds a 100J and an NG at 100, both main, which makes 2.
    Collect();
    ASSERT_EQ(data.QtyFloorCount(), 2);
    EXPECT_EQ(data.QtyFloorNames, (List1<std::string>{"2FL", "3FL"}));
    EXPECT_EQ(All(150, "150J"), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(Column(150, "150J").CountMain[1], 1);
    EXPECT_EQ(All(100, "100J"), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Column(100, "100J").CountSmall[1], 1);  // B1
    EXPECT_EQ(Column(100, "100J").CountMain[2], 1);   // C1, a cantilever
    EXPECT_EQ(All(150, "NG"), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(All(100, "NG"), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(Column(150, "NG").Listed);
    EXPECT_TRUE(Column(100, "NG").Listed);
    // The NG column is listed only where something was counted in it. Nothing is drilled at 200,
    // so its NG column exists but is not listed.
    EXPECT_FALSE(Column(200, "NG").Listed);
    EXPECT_EQ(All(150, "Lh_NG"), (std::vector<int32_t>{0, 0}));  // code 11 counts under NG only
    EXPECT_EQ(All(100, "e_NG"), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(V(data.QtyFloorTotal), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(V(data.QtyFloorMain), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(V(data.QtyFloorSmall), (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(data.QtyHasS);
    EXPECT_TRUE(data.QtyHasSRC);
    for (const QtyDiameterEntry& e : list.Items) EXPECT_EQ(e.Used, e.HoleDia == 100 || e.HoleDia == 150) << e.HoleDia;
    ExpectInvariants();
}

TEST_F(QuantityCollect, TheStoreKeepsItsOpeningsAsTheyWere)
{
    // An opening this close to G1's 150J turns NG during the count. Without it no verdict would
    // change, and the comparison below could not show that the verdict stays out of the store.
    const int32_t near = AddOpeningOfKind(G1, 150, 1600, 1, 0);
    const SleeveRecord before = Opening(near);
    Collect();
    EXPECT_EQ(Opening(near), before);
}

TEST_F(QuantityCollect, AFloorNotPrintedIsNotCounted)
{
    SetFloor(floor3, 0, 2);
    Collect();
    ASSERT_EQ(data.QtyFloorCount(), 1);
    EXPECT_EQ(data.QtyFloorNames[1], "2FL");
    // One element, not {1, 0}: a floor left out takes no slot in the count arrays. C1 is still
    // among the selected ids, but its openings are dropped.
    EXPECT_EQ(All(100, "100J"), std::vector<int32_t>{1});
    EXPECT_EQ(V(data.QtyFloorTotal), std::vector<int32_t>{3});
    EXPECT_TRUE(data.QtyHasS);
    EXPECT_FALSE(data.QtyHasSRC);  // C1 stands on the floor left out
    ExpectInvariants();
}

TEST_F(QuantityCollect, FloorsInTabOrderOnlyTheFirstOfAPosition)
{
    struct Case {
        const char* what;
        int32_t order2, order3;
        std::vector<std::string> names;
    };
    // Positions 1 to 2 are visited, as there are two floors. Orders 1 and 3 find 2FL at 1 and
    // nothing at 2; orders 0 and 2 find nothing at 1 and 3FL at 2, with no empty entry for the
    // gap.
    const Case cases[] = {
        {"tab order, not store order", 2, 1, {"3FL", "2FL"}},
        {"two floors at one tab: the first in the store", 1, 1, {"2FL"}},
        {"a tab beyond the floor count is not visited", 1, 3, {"2FL"}},
        {"no tab", 0, 2, {"3FL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both floors are set in each round, because the store still holds the orders of the case
        // before.
        SetFloor(floor2, 1, c.order2);
        SetFloor(floor3, 1, c.order3);
        Collect();
        EXPECT_EQ(std::vector<std::string>(data.QtyFloorNames.begin(), data.QtyFloorNames.end()), c.names);
        ExpectInvariants();
    }
}

TEST_F(QuantityCollect, NeighboursTooCloseMakeBothOpeningsNG)
{
    // 150J at 1500 and 1600: a pitch of 100 below 1.5 × 150.
    AddOpeningOfKind(G1, 150, 1600, 1, 0);
    Collect();
    EXPECT_EQ(All(150, "150J"), (std::vector<int32_t>{0, 0}));
    // The two neighbours plus the NG opening the fixture already has at 150 make 3.
    EXPECT_EQ(All(150, "NG"), (std::vector<int32_t>{3, 0}));
    EXPECT_TRUE(Column(150, "150J").Listed);  // a catalogue mark stays a row
    ExpectInvariants();
}

TEST_F(QuantityCollect, WhichOpeningsFindAColumn)
{
    struct Case {
        const char* what;
        int32_t kind;
        double ringDia, holeDia;
        std::string name;
        uint8_t code;
        double dia;          // entry expected to count it, 0 none
        std::string column;  // its column
    };
    // An opening with a ring and no code needs a column of its ring's mark, and the family decides
    // which exist: J, C, S and M for family 0, A, B and special rings for family 1. An opening
    // with a code goes to NG by its hole diameter, ring or not: hole 100 with ring 150 lands at
    // 100. A hole 0.0009 off still finds its diameter, one 0.001 off does not.
    const Case cases[] = {
        {"a J ring", 1, 150, 150, "150J", 0, 150, "150J"},
        {"a C ring counts under its mark, OK by its code", 2, 150, 150, "150C", 0, 150, "150C"},
        {"a ring stored NG counts under NG at the hole", 1, 150, 150, "150J", 12, 150, "NG"},
        {"NG counted at the hole diameter, not the ring's", 1, 150, 100, "150J", 2, 100, "NG"},
        {"hole within 0.001", 0, 0, 150.0009, "", 3, 150, "NG"},
        {"hole 0.001 off", 0, 0, 150.001, "", 3, 0, ""},
        {"no ring and no code", 0, 0, 150, "", 0, 0, ""},
        {"a ring of a family-1 type on a family-0 diameter", 5, 150, 150, "150A", 0, 0, ""},
        {"a J ring on a family-1 diameter", 1, 450, 450, "450J", 0, 0, ""},
        {"an A ring on a family-1 diameter", 5, 450, 450, "450A", 0, 450, "450A"},
        {"a special ring on a family-0 diameter", 7, 150, 150, "150J", 0, 0, ""},
        {"a diameter the catalogue lacks", 3, 62.5, 62.5, "62.5S", 0, 0, ""},
        {"no ring with a code at a catalogue diameter", 0, 0, 600, "", 16, 600, "NG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a beam of its own with one opening, collected alone, so the floor's total
        // can only be 0 or 1. The beam is stored first because the opening needs its id.
        GirderRecord g = NewBeam(floor2, "G9", "X9", 0, 1, "400", 6000);
        const int32_t id = store().AddGirder(g, nullptr, false);
        SleeveRecord s;
        s.FloorID = floor2;
        s.GirID = id;
        s.Dia = c.holeDia;
        s.HolePos = 3000;
        s.WelkorKind = c.kind;
        s.WelkorDia = c.ringDia;
        s.WelkorName = c.name;
        s.NGCode = c.code;
        store().AddSleeve(s, nullptr);
        Collect(List1<int32_t>{id});
        ASSERT_EQ(data.QtyFloorCount(), 2);
        // Slot 1 is 2FL, where the beam stands. Total 0 means the opening was dropped altogether,
        // not moved to NG; total 1 together with the column's 1 means it was counted just once.
        EXPECT_EQ(data.QtyFloorTotal[1], c.dia == 0 ? 0 : 1);
        if (c.dia != 0) {
            EXPECT_EQ(Column(c.dia, c.column).CountAll[1], 1);
            EXPECT_TRUE(Column(c.dia, c.column).Listed);
        }
        ExpectInvariants();
        store().DeleteGirder(id, nullptr);
    }
}

TEST_F(QuantityCollect, ASpecialRingMatchesItsDiameterWithinAThousandth)
{
    List1<RingRecord> rings;
    app.gobjWelkor.GetAllData(rings);
    // A copy of an existing ring, so the fields not set below keep usable values.
    RingRecord sp = rings[1];
    sp.Mark = "SP150";
    sp.RingType = 7;
    sp.HoleDia = 150;
    rings.Add(sp);
    app.gobjWelkor.SetAllData(rings.Count(), rings);
    // Special rings get columns only at a family-1 diameter, and 150 is shipped as family 0.
    // Without this there would be no SP150 column to count in.
    SetFamily(150, 1);
    struct Case {
        double ringDia;
        int32_t counted;
    };
    // The hole stays at 150 and only the ring's diameter moves, so the match is made on the ring.
    // It holds 0.0009 to either side and fails at 0.001.
    for (const Case c : {Case{150, 1}, Case{150.0009, 1}, Case{149.9991, 1}, Case{150.001, 0}, Case{149.999, 0}}) {
        SCOPED_TRACE(c.ringDia);
        GirderRecord g = NewBeam(floor2, "S9", "X9", 0, 1, "400", 6000);
        const int32_t id = store().AddGirder(g, nullptr, false);
        SleeveRecord s;
        s.FloorID = floor2;
        s.GirID = id;
        s.Dia = 150;
        s.HolePos = 3000;
        s.WelkorKind = 7;
        s.WelkorDia = c.ringDia;
        s.WelkorName = "SP150";
        store().AddSleeve(s, nullptr);
        Collect(List1<int32_t>{id});
        EXPECT_EQ(All(150, "SP150"), (std::vector<int32_t>{c.counted, 0}));
        store().DeleteGirder(id, nullptr);
    }
}

TEST_F(QuantityCollect, AJRingOnAFamilyOneDiameterIsLeftOut)
{
    SetFamily(150, 1);
    Collect();
    // The family swaps the marks of the entry: 150A stands where 150J stood. G1's ring then has no
    // column and 2FL falls from 3 to 2, while the NG count, which needs no mark, stays at 1.
    EXPECT_EQ(Entry(150)->Cols[1].Name, "150A");
    EXPECT_EQ(V(data.QtyFloorTotal), (std::vector<int32_t>{2, 2}));  // G1's 150J is not counted
    EXPECT_EQ(All(150, "NG"), (std::vector<int32_t>{1, 0}));
    ExpectInvariants();
}

TEST_F(QuantityCollect, BadSelections)
{
    struct Case {
        const char* what;
        List1<int32_t> ids;
        std::vector<int32_t> totals;
        bool s, src;
    };
    // An unknown id is passed over and the beams around it still count: G1 gives 2 on 2FL, C1
    // gives 2 on 3FL. Ids are not made unique, so B1's single opening becomes 2. With no beam the
    // floors are still listed, with zeros.
    const Case cases[] = {
        {"no beam selected", {}, {0, 0}, false, false},
        {"an id the store lacks", {G1, 999, C1}, {2, 2}, true, true},
        {"a beam twice counts twice", {B1, B1}, {2, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collect(c.ids);
        ASSERT_EQ(data.QtyFloorCount(), 2);
        EXPECT_EQ(V(data.QtyFloorTotal), c.totals);
        EXPECT_EQ(data.QtyHasS, c.s);
        EXPECT_EQ(data.QtyHasSRC, c.src);
        ExpectInvariants();
    }
}

TEST_F(QuantityCollect, BeamsWithoutOpeningsStillNameTheirStructure)
{
    // B1 alone sets only QtyHasS, so QtyHasSRC can come only from this beam. The flags follow the
    // beams visited, not the openings counted.
    GirderRecord g = NewBeam(floor3, "C2", "X3", 0, 2, "490", 6000);
    const int32_t id = store().AddGirder(g, nullptr, false);
    Collect(List1<int32_t>{B1, id});
    EXPECT_TRUE(data.QtyHasS);
    EXPECT_TRUE(data.QtyHasSRC);
    EXPECT_EQ(V(data.QtyFloorTotal), (std::vector<int32_t>{1, 0}));
}

TEST_F(QuantityCollect, AnEmptyCatalogueCountsNothingButListsTheFloors)
{
    // Without rings there are no diameters and no columns, so each opening is dropped, NG ones
    // too. Floor names and structure flags do not depend on the catalogue.
    app.gobjWelkor.SetAllData(0, {});
    Collect();
    EXPECT_EQ(list.Count(), 0);
    ASSERT_EQ(data.QtyFloorCount(), 2);
    EXPECT_EQ(V(data.QtyFloorTotal), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(data.QtyHasS);
}

TEST_F(QuantityCollect, NoPrintedFloorLeavesEverythingEmpty)
{
    SetFloor(floor2, 0, 1);
    SetFloor(floor3, 0, 2);
    Collect();
    EXPECT_EQ(data.QtyFloorCount(), 0);
    EXPECT_EQ(data.QtyFloorTotal.Count(), 0);
    EXPECT_FALSE(data.QtyHasS);
    EXPECT_FALSE(data.QtyHasSRC);
    // The diameters and their columns come from the catalogue and are still there; only their
    // count arrays have length 0.
    for (const QtyDiameterEntry& e : list.Items) {
        EXPECT_FALSE(e.Used);
        for (const QtyTypeColumn& c : e.Cols) EXPECT_EQ(c.CountAll.Count(), 0);
    }
}

}  // namespace
