// Look-ups by identifier after every kind of edit that changes the order or
// the content of the store's beam and opening lists. What a look-up must
// answer is what a walk of the list from the front finds: the first record
// with that identifier, nothing for an unknown one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/clsWELKORData.h"
#include "data/zKTF5.h"

namespace {

// Two floors of three beams with two or three openings each; the second
// beam of floor 1 has its openings added out of position order.
void BuildProject(clsWELKORData& s)
{
    s.prpExamineSys(true);
    for (int f = 0; f < 2; ++f) {
        FloorRecord floor;
        floor.FloorName = f == 0 ? "2FL" : "3FL";
        const int32_t floorId = s.AddFloor(floor);
        for (int b = 0; b < 3; ++b) {
            GirderRecord g;
            g.FloorID = floorId;
            g.Name = std::string(1, static_cast<char>('A' + b));
            const int32_t girId = s.AddGirder(g, nullptr, false);
            const std::vector<double> at = b == 1 ? std::vector<double>{900, 300, 600} : std::vector<double>{200, 700};
            for (double lh : at) {
                SleeveRecord v;
                v.FloorID = floorId;
                v.GirID = girId;
                v.HolePos = lh;
                s.AddSleeve(v, nullptr);
            }
        }
    }
}

// The walk from the front: the index of the first record with that
// identifier, 0 for none.
int32_t WalkGirders(const clsWELKORData& s, int32_t id)
{
    for (int32_t i = 1; i <= s.GetGirderCount(); ++i) {
        GirderRecord g;
        s.GetGirderByIndex(i, g);
        if (g.GirID == id) return i;
    }
    return 0;
}

int32_t WalkSleeves(const clsWELKORData& s, int32_t id)
{
    for (int32_t i = 1; i <= s.GetSleeveCount(); ++i) {
        SleeveRecord v;
        s.GetSleeve(i, v, 1);
        if (v.SlvID == id) return i;
    }
    return 0;
}

// Every identifier up to two past the last issued, and 0 and -1, looked up
// both ways; the record found by identifier is the one the walk finds.
void ExpectLookupsAgreeWithWalk(const clsWELKORData& s)
{
    for (int32_t id = -1; id <= s.LastGirderId() + 2; ++id) {
        SCOPED_TRACE("beam " + std::to_string(id));
        const int32_t at = WalkGirders(s, id);
        GirderRecord byId, byIndex;
        ASSERT_EQ(s.GetGirder(id, byId, 0), at > 0 ? 1 : 0);
        if (at == 0) continue;
        s.GetGirderByIndex(at, byIndex);
        EXPECT_EQ(byId, byIndex);
    }
    for (int32_t id = -1; id <= s.LastSleeveId() + 2; ++id) {
        SCOPED_TRACE("opening " + std::to_string(id));
        const int32_t at = WalkSleeves(s, id);
        SleeveRecord byId, byIndex;
        ASSERT_EQ(s.GetSleeve(id, byId, 0), at > 0 ? 1 : 0);
        if (at == 0) continue;
        s.GetSleeve(at, byIndex, 1);
        EXPECT_EQ(byId, byIndex);
    }
}

// Every beam's openings are found by identifier, belong to it and stand in
// position order.
void ExpectBeamsListTheirOpenings(const clsWELKORData& s)
{
    for (int32_t i = 1; i <= s.GetGirderCount(); ++i) {
        GirderRecord g;
        s.GetGirderByIndex(i, g);
        double last = -1;
        for (int32_t id : g.SlvIDs) {
            SleeveRecord v;
            ASSERT_EQ(s.GetSleeve(id, v, 0), 1) << "beam " << g.GirID << " opening " << id;
            EXPECT_EQ(v.GirID, g.GirID);
            EXPECT_GE(v.HolePos, last);
            last = v.HolePos;
        }
    }
}

SleeveRecord Opening(const clsWELKORData& s, int32_t id)
{
    SleeveRecord v;
    s.GetSleeve(id, v, 0);
    return v;
}

struct Edit {
    const char* name;
    std::function<void(clsWELKORData&)> apply;
};

const std::vector<Edit>& Edits()
{
    static const std::vector<Edit> edits = {
        {"nothing", [](clsWELKORData&) {}},
        {"opening added to a beam in the middle",
         [](clsWELKORData& s) {
             SleeveRecord v;
             v.FloorID = 1;
             v.GirID = 2;
             v.HolePos = 450;
             s.AddSleeve(v, nullptr);
         }},
        {"first opening deleted", [](clsWELKORData& s) { s.DeleteSleeve(1, nullptr); }},
        {"an opening in the middle deleted", [](clsWELKORData& s) { s.DeleteSleeve(7, nullptr); }},
        {"last opening deleted", [](clsWELKORData& s) { s.DeleteSleeve(s.LastSleeveId(), nullptr); }},
        {"openings deleted, then one added",
         [](clsWELKORData& s) {
             s.DeleteSleeve(3, nullptr);
             s.DeleteSleeve(4, nullptr);
             SleeveRecord v;
             v.FloorID = 1;
             v.GirID = 1;
             v.HolePos = 50;
             s.AddSleeve(v, nullptr);
         }},
        {"opening moved along its beam",
         [](clsWELKORData& s) {
             SleeveRecord v = Opening(s, 3);
             v.HolePos = 1000;
             s.SetSleeve(v, nullptr, true);
         }},
        {"beam deleted with its openings",
         [](clsWELKORData& s) {
             zKTF5 figure;
             s.DeleteGirder(2, &figure);
         }},
        {"beam deleted, its openings left", [](clsWELKORData& s) { s.DeleteGirder(1, nullptr); }},
        {"first floor deleted", [](clsWELKORData& s) { s.DeleteFloor(1); }},
        {"last floor deleted", [](clsWELKORData& s) { s.DeleteFloor(2); }},
        {"beam moved up", [](clsWELKORData& s) { s.MoveGirder(3, 1); }},
        {"beam moved down", [](clsWELKORData& s) { s.MoveGirder(4, 2); }},
        {"beams of a floor sorted by name", [](clsWELKORData& s) {
             GirderRecord g;
             s.GetGirder(1, g, 0);
             g.Name = "Z";
             s.SetGirder(g, true);
             s.SortFloorGirders(1, 0, nullptr);
         }},
        {"edits undone",
         [](clsWELKORData& s) {
             const auto before = s.GetGirderSnapshot();
             zKTF5 figure;
             s.DeleteGirder(1, &figure);
             s.DeleteSleeve(10, nullptr);
             GirderRecord g;
             g.FloorID = 2;
             s.AddGirder(g, nullptr, false);
             s.SetGirderSnapshot(before);
         }},
        {"undone to an older state, then edited",
         [](clsWELKORData& s) {
             const auto before = s.GetGirderSnapshot();
             s.DeleteSleeve(2, nullptr);
             s.SetGirderSnapshot(before);
             s.DeleteSleeve(5, nullptr);
         }},
        {"written with openings of a deleted beam dropped",
         [](clsWELKORData& s) {
             s.DeleteGirder(4, nullptr);
             s.MakeDataBytes(0);
         }},
        {"emptied", [](clsWELKORData& s) { s.Class_Initialize(); }},
        {"emptied and built again",
         [](clsWELKORData& s) {
             s.Class_Initialize();
             BuildProject(s);
         }},
    };
    return edits;
}

TEST(StoreLookup, EveryEditKeepsLookupsByIdentifierRight)
{
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        clsWELKORData s;
        BuildProject(s);
        edit.apply(s);
        ExpectLookupsAgreeWithWalk(s);
        ExpectBeamsListTheirOpenings(s);
    }
}

TEST(StoreLookup, DeletedRecordsAreGoneAndTheOthersKeepTheirContent)
{
    clsWELKORData s;
    BuildProject(s);
    // Beam 2's openings were added at 900, 300, 600: identifiers 3, 4, 5.
    EXPECT_EQ(Opening(s, 4).HolePos, 300);
    s.DeleteSleeve(3, nullptr);
    SleeveRecord v;
    EXPECT_EQ(s.GetSleeve(3, v, 0), 0);
    EXPECT_EQ(Opening(s, 4).HolePos, 300);
    EXPECT_EQ(Opening(s, 5).HolePos, 600);
    EXPECT_EQ(Opening(s, s.LastSleeveId()).HolePos, 700);

    zKTF5 figure;
    s.DeleteGirder(2, &figure);
    GirderRecord g;
    EXPECT_EQ(s.GetGirder(2, g, 0), 0);
    EXPECT_EQ(s.GetSleeve(4, v, 0), 0);
    ASSERT_EQ(s.GetGirder(3, g, 0), 1);
    EXPECT_EQ(g.Name, "C");
}

TEST(StoreLookup, AFileReadBackFindsEveryRecord)
{
    clsWELKORData source;
    BuildProject(source);
    source.DeleteSleeve(2, nullptr);
    clsWELKORData read;
    read.prpExamineSys(true);
    int32_t closing = 0, version = 0, dbVersion = 0;
    ASSERT_EQ(read.ReadDataBytes(closing, source.MakeDataBytes(0), version, dbVersion), 0);
    ExpectLookupsAgreeWithWalk(read);
    ExpectBeamsListTheirOpenings(read);
    EXPECT_EQ(Opening(read, 4).HolePos, 300);
}

TEST(StoreLookup, ACopyKeepsItsOwnLookups)
{
    clsWELKORData original;
    BuildProject(original);
    clsWELKORData copy = original;
    copy.DeleteSleeve(1, nullptr);
    copy.DeleteGirder(1, nullptr);
    SleeveRecord v;
    EXPECT_EQ(original.GetSleeve(1, v, 0), 1);
    ExpectLookupsAgreeWithWalk(original);
    ExpectLookupsAgreeWithWalk(copy);
}

// A damaged file can repeat an identifier: the first record answers, and
// once it is deleted the next one with that identifier does.
TEST(StoreLookup, ARepeatedIdentifierFindsTheFirstRecordLeft)
{
    clsWELKORData s;
    BuildProject(s);
    auto snapshot = s.GetGirderSnapshot();
    ASSERT_GE(snapshot.sleeves.Count(), 8);
    snapshot.sleeves[8].SlvID = 3;  // the third and the eighth record say 3
    snapshot.sleeves[5].SlvID = 3;  // and the fifth
    s.SetGirderSnapshot(snapshot);
    ExpectLookupsAgreeWithWalk(s);
    EXPECT_EQ(WalkSleeves(s, 3), 3);

    s.DeleteSleeve(3, nullptr);  // removes the record at index 3
    ExpectLookupsAgreeWithWalk(s);
    EXPECT_EQ(WalkSleeves(s, 3), 4);  // the old fifth
    s.DeleteSleeve(3, nullptr);
    ExpectLookupsAgreeWithWalk(s);
    EXPECT_EQ(WalkSleeves(s, 3), 6);  // the old eighth
    s.DeleteSleeve(3, nullptr);
    ExpectLookupsAgreeWithWalk(s);
    EXPECT_EQ(WalkSleeves(s, 3), 0);
}

} // namespace
