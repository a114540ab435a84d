/*
 * Exercises the order of beams in a store that keeps the beams of every floor in one list, while
 * each floor lists its beams' identifiers and each beam its openings'. The fixture builds floors,
 * beams and openings through the store's own add calls; the tests then move, sort or restore beams
 * and read the list back to see that these cross references still agree. Further tests cover
 * options read from the first floor, the choice of usable rings, beam defaults and the stub
 * functions.
 */
#include <gtest/gtest.h>

#include "calc/ProgramCore.h"
#include "data/RingFamily.h"
#include "data/WELKOR_Data.h"
#include "data/clsWELKORData.h"
#include "data/modDummyStubs.h"
#include "data/modMain.h"

namespace {

class Order : public ::testing::Test {
protected:
    // Study mode is switched on before the first record goes in; in this mode AddSleeve does not
    // draw.
    Order() { s.prpExamineSys(true); }

    int32_t AddFloor()
    {
        FloorRecord f;
        return s.AddFloor(f);
    }
    // The beam goes in before its openings because each opening needs the identifier that
    // AddGirder returns as its GirID.
    int32_t AddGirder(int32_t floorId, const std::string& name, std::initializer_list<double> holes = {})
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.Name = name;
        const int32_t id = s.AddGirder(g, nullptr, false);
        for (double pos : holes) {
            SleeveRecord v;
            v.FloorID = floorId;
            v.GirID = id;
            v.HolePos = pos;
            s.AddSleeve(v, nullptr);
        }
        return id;
    }
    // Walks the store's beam list instead of the floor's GirIDs, so the result shows the real list
    // order even if the floor's own list were out of step.
    std::vector<std::string> NamesOfFloor(int32_t floorId)
    {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= s.GetGirderCount(); ++i) {
            GirderRecord g;
            s.GetGirderByIndex(i, g);
            if (g.FloorID == floorId) out.push_back(g.Name);
        }
        return out;
    }
    // Every opening's GirID names the beam whose list holds it.
    void ExpectOwnersConsistent()
    {
        for (int32_t i = 1; i <= s.GetGirderCount(); ++i) {
            GirderRecord g;
            s.GetGirderByIndex(i, g);
            for (int32_t id : g.SlvIDs) {
                SleeveRecord v;
                // A listed identifier that the store does not know stops this helper here, but a
                // failed ASSERT leaves only the helper; the calling test runs on.
                ASSERT_EQ(s.GetSleeve(id, v, 0), 1);
                EXPECT_EQ(v.GirID, g.GirID);
            }
        }
    }

    clsWELKORData s;
};

TEST_F(Order, MoveGirderWithinItsFloor)
{
    const int32_t f = AddFloor();
    const int32_t a = AddGirder(f, "A", {100});
    const int32_t b = AddGirder(f, "B", {200, 300});
    EXPECT_FALSE(s.MoveGirder(a, 1));  // first: nothing above
    EXPECT_FALSE(s.MoveGirder(b, 2));  // last: nothing below
    EXPECT_FALSE(s.MoveGirder(a, 3));
    EXPECT_FALSE(s.MoveGirder(99, 1));
    // A move exchanges the content of two records and leaves the identifiers in place. Afterwards
    // a holds "B" with the openings at 200 and 300, so their GirID must change from b to a.
    EXPECT_TRUE(s.MoveGirder(b, 1));
    EXPECT_EQ(NamesOfFloor(f), (std::vector<std::string>{"B", "A"}));
    // The moved content leaves with the partner's identifier.
    GirderRecord g;
    s.GetGirder(a, g, 0);
    EXPECT_EQ(g.Name, "B");
    EXPECT_EQ(g.SlvCount(), 2);
    ExpectOwnersConsistent();
}

TEST_F(Order, MoveGirderNeverCrossesAFloor)
{
    const int32_t f1 = AddFloor();
    const int32_t f2 = AddFloor();
    AddGirder(f1, "A", {100});
    const int32_t b = AddGirder(f2, "B", {200});
    // Cleared after the set-up, which changes the store, so that the check below shows a refused
    // move leaves the flag alone.
    s.SetModified(false);
    EXPECT_FALSE(s.MoveGirder(b, 1));
    EXPECT_EQ(NamesOfFloor(f1), (std::vector<std::string>{"A"}));
    EXPECT_EQ(NamesOfFloor(f2), (std::vector<std::string>{"B"}));
    FloorRecord fl;
    s.GetFloor(f2, fl, 0);
    EXPECT_EQ(fl.GirIDs, (List1<int32_t>{b}));
    EXPECT_FALSE(s.GetModified());
    ExpectOwnersConsistent();
}

// Beams of another floor between two beams of one floor are passed over:
// the exchange is with the nearest beam of the same floor, and the floors'
// identifier lists still name beams of their own floor.
TEST_F(Order, MoveGirderPassesOtherFloors)
{
    const int32_t f1 = AddFloor();
    const int32_t f2 = AddFloor();
    const int32_t a = AddGirder(f1, "A", {100});
    const int32_t u = AddGirder(f2, "U", {150});
    const int32_t b = AddGirder(f1, "B", {200, 300});
    using Names = std::vector<std::string>;
    const struct {
        int32_t id;
        uint8_t direction;
        bool moved;
        Names floor1;
    } cases[] = {
        {b, 1, true, {"B", "A"}},   // B's content moves up, under A's identifier
        {a, 1, false, {"B", "A"}},  // first of its floor
        {b, 2, false, {"B", "A"}},  // the last place of the floor holds A now
        {a, 2, true, {"A", "B"}},
        {u, 1, false, {"A", "B"}},  // alone on its floor
        {u, 2, false, {"A", "B"}},
    };
    // The rows share one store and each starts from the order the row before it left, so they
    // cannot be rearranged freely.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.direction));
        EXPECT_EQ(s.MoveGirder(c.id, c.direction), c.moved);
        EXPECT_EQ(NamesOfFloor(f1), c.floor1);
        EXPECT_EQ(NamesOfFloor(f2), (Names{"U"}));
        ExpectOwnersConsistent();
    }
    // The neighbour is sought within the floor, so U between A and B is skipped. 0 stands for no
    // neighbour and also for an unknown direction.
    EXPECT_EQ(s.GirderNeighbourId(a, 2), b);
    EXPECT_EQ(s.GirderNeighbourId(b, 1), a);
    EXPECT_EQ(s.GirderNeighbourId(u, 1), 0);
    EXPECT_EQ(s.GirderNeighbourId(a, 3), 0);
}

TEST_F(Order, SortFloorGirdersNaturally)
{
    const int32_t f = AddFloor();
    const int32_t other = AddFloor();
    AddGirder(f, "G2", {500});
    AddGirder(other, "Z1");
    AddGirder(f, "G10", {100, 200});
    AddGirder(f, "G1");
    // Sorting issues new identifiers to the floor's beams and their openings, all above the last
    // ones noted here. An identifier kept from before a sort therefore no longer names a beam of
    // that floor.
    const int32_t lastBefore = s.LastGirderId();
    const int32_t lastSleeveBefore = s.LastSleeveId();
    s.SortFloorGirders(f, 0, nullptr);
    // Digits compare as numbers: plain text order would put G10 before G2.
    EXPECT_EQ(NamesOfFloor(f), (std::vector<std::string>{"G1", "G2", "G10"}));
    FloorRecord fl;
    s.GetFloor(f, fl, 0);
    ASSERT_EQ(fl.GirCount(), 3);
    for (int32_t id : fl.GirIDs) EXPECT_GT(id, lastBefore);
    for (int32_t i = 1; i <= s.GetGirderCount(); ++i) {
        GirderRecord g;
        s.GetGirderByIndex(i, g);
        if (g.FloorID != f) continue;
        for (int32_t id : g.SlvIDs) EXPECT_GT(id, lastSleeveBefore);
    }
    EXPECT_EQ(NamesOfFloor(other), (std::vector<std::string>{"Z1"}));
    ExpectOwnersConsistent();
    EXPECT_TRUE(s.GetModified());
}

TEST_F(Order, SortByGridLine)
{
    const int32_t f = AddFloor();
    for (const char* tori : {"X2Y1", "X10Y1", "X1Y1"}) {
        GirderRecord g;
        g.FloorID = f;
        g.Name = tori;
        g.Tori = tori;
        s.AddGirder(g, nullptr, false);
    }
    // Mode 1 sorts by Tori, mode 0 by Name; numbers inside the text count as numbers here too, so
    // X10Y1 comes last.
    s.SortFloorGirders(f, 1, nullptr);
    EXPECT_EQ(NamesOfFloor(f), (std::vector<std::string>{"X1Y1", "X2Y1", "X10Y1"}));
    s.SortFloorGirders(77, 0, nullptr);  // no such floor: nothing happens
}

TEST_F(Order, ProjectOptionsComeFromFloorOne)
{
    EXPECT_EQ(s.GetWebTHRatioChk(), 1);  // no floors yet
    EXPECT_EQ(s.GetHariseiChk(), 1);
    FloorRecord f;
    f.SoseikaChk = 1;
    f.HariseiChk = 0;
    // Odd indexes get 1 and even ones 0, so the neighbouring sizes 150 (index 2) and 175 (index 3)
    // answer differently and a slip by one index would show.
    for (size_t i = 0; i < 13; ++i) f.UseType[i] = static_cast<uint8_t>(i % 2);
    s.AddFloor(f);
    EXPECT_EQ(s.GetHariseiChk(), 0);
    EXPECT_EQ(s.GetWebTHRatioChk(), 0);
    EXPECT_TRUE(s.ChkSoseika(0));
    EXPECT_FALSE(s.ChkSoseika(2));
    EXPECT_FALSE(s.ChkSoseika2(1, 1));
    EXPECT_EQ(s.GetUseTypeBySize(175), 1);  // index 3
    EXPECT_EQ(s.GetUseTypeBySize(150), 0);  // index 2
    EXPECT_EQ(s.GetUseTypeBySize(600.4), 0);  // rounds to 600, index 12
    EXPECT_EQ(s.GetUseTypeBySize(225), 1);  // no entry
    EXPECT_EQ(RingFamily::FamilyOf(5), 1);
    EXPECT_EQ(RingFamily::FamilyOf(7), 1);
    EXPECT_EQ(RingFamily::FamilyOf(4), 0);
}

TEST_F(Order, UsableRingsFollowTheFamilyPerDiameter)
{
    // The store is not handed this object, yet finds the ring catalogue through it, so it must
    // exist before GetUsableRings is called.
    ProgramCore program;
    modMain::State& app = program.app;
    List1<RingRecord> rings;
    auto ring = [](const char* mark, uint8_t type, double dia) {
        RingRecord r;
        r.Mark = mark;
        r.RingType = type;
        r.HoleDia = dia;
        return r;
    };
    rings.Add(ring("150J", 1, 150));
    rings.Add(ring("150A", 5, 150));
    rings.Add(ring("450A", 5, 450));
    rings.Add(ring("450S", 3, 450));
    rings.Add(ring("225J", 1, 225));  // no listed diameter: never usable
    app.gobjWelkor.SetAllData(rings.Count(), rings);

    List1<RingRecord> out;
    EXPECT_EQ(s.GetUsableRings(out), 0);  // no project header yet
    FloorRecord f;
    f.UseType = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    s.AddFloor(f);
    // Each diameter's UseType entry picks one ring family. The entry for 150 (index 2) is 0, which
    // keeps type 1 and drops type 5; the entry for 450 is 1, which keeps type 5 and drops type 3.
    // With 225 left out, two rings remain, in catalogue order.
    EXPECT_EQ(s.GetUsableRings(out), 2);
    EXPECT_EQ(out[1].Mark, "150J");
    EXPECT_EQ(out[2].Mark, "450A");
}

TEST_F(Order, SnapshotRoundTrip)
{
    const int32_t f = AddFloor();
    AddGirder(f, "G1", {100});
    const auto snap = s.GetGirderSnapshot();
    AddGirder(f, "G2", {200});
    s.SetModified(false);
    // Restoring also takes LastGirderId back to 1, although 2 had been issued meanwhile, and does
    // not set the modified flag.
    s.SetGirderSnapshot(snap);
    EXPECT_EQ(s.GetGirderCount(), 1);
    EXPECT_EQ(s.GetSleeveCount(), 1);
    EXPECT_EQ(s.LastGirderId(), 1);
    EXPECT_FALSE(s.GetModified());
}

TEST(BeamDefaults, BySupportKind)
{
    struct Case {
        uint8_t girType;
        double span, lw, delta;
        uint8_t use4;
    };
    const Case cases[] = {
        {0, 8000, 8000, 300, 1},
        {1, 6000, 3000, 300, 0},  // Use4 unchanged
        {2, 4000, 4000, 250, 0},
        {9, 5000, 1234, 77, 0},   // unknown kind: only the common column
    };
    for (const auto& c : cases) {
        GirderRecord g;
        g.GirType = c.girType;
        g.Span = c.span;
        // 1234 and 77 are put in first so that a field the call leaves alone can be told from one
        // it sets. Kind 1 gets half its span, 6000 to 3000; kind 9 keeps both values.
        g.Lw = 1234;
        g.DirectDelta = 77;
        WELKOR_Data::SetGirderDefaults(g);
        EXPECT_EQ(g.Lw, c.lw) << int(c.girType);
        EXPECT_EQ(g.DirectDelta, c.delta) << int(c.girType);
        EXPECT_EQ(g.Use4, c.use4) << int(c.girType);
        EXPECT_EQ(g.FutanHaba, c.span);
        EXPECT_EQ(g.JointUse, 1);
        EXPECT_EQ(g.YukaKajyu, 10000);
        EXPECT_EQ(g.DirectLambda, 100);
    }
}

TEST(DummyStubs, AnswerZero)
{
    GirderRecord g;
    g.Tori = "X1Y1";
    EXPECT_EQ(modDummy::GetToriText(g), "X1Y1");
    EXPECT_EQ(modDummy::ReadShapeFile("a.F5", nullptr), 0);
    EXPECT_EQ(modDummy::DummyFuncStr(5, "x"), 0);
    EXPECT_EQ(modDummy::DummyFuncDbl(3.5), 0.0);
    EXPECT_EQ(modDummy::DummyFunc(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13), 0);
    EXPECT_EQ(WELKOR_Data::GetDataFolder(), "DEZADEDE/");
}

} // namespace
