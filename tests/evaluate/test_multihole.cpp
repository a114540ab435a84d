// Openings judged with their neighbours: the plastic-zone screening, the
// pitch and clear-distance rules and the arrangement text of an opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RingFixture.h"
#include "common/NumText.h"

namespace {

using modWelkorCalc::CheckHoleArrangement;
using modWelkorCalc::ChkMultiHole;
using modWelkorCalc::HoleArrangementEntry;
using Entries = List1<HoleArrangementEntry>;

// Each opening of a beam is judged on its own against those nearer to the same end. With a sum of
// 150 + 200 = 350 against 400 the second one is free; with 200 + 250 = 450 it is held, while the
// first stays free.
TEST(ChkMultiHole, FurtherOpeningsInThePlasticZone)
{
    struct Case {
        const char* name;
        uint8_t src;
        double drc;
        uint8_t pin;
        bool soseika;
        std::vector<double> pos, dias;
        // True where the opening is not held by the rule. For the far end the order turns round:
        // 5700 is 300 from the end and counts as the first, 5300 is 700 from it and is the one
        // held.
        std::vector<bool> free;  // per opening
    };
    // D 600, Lo 6000: Lp = 1200 (steel, 2 D), 1400 (SRC, 2 × Drc 700); B = 400.
    const Case cases[] = {
        {"sum 350 within 2/3 D", 0, 0, 0, true, {300, 700}, {150, 200}, {true, true}},
        {"sum 450 beyond 2/3 D", 0, 0, 0, true, {300, 700}, {200, 250}, {true, false}},
        {"a third is always held", 0, 0, 0, true, {300, 700, 1000}, {100, 100, 100}, {true, true, false}},
        {"beyond the plastic zone", 0, 0, 0, true, {300, 700, 1000, 2000}, {100, 100, 100, 300},
         {true, true, false, true}},
        {"from the far end", 0, 0, 0, true, {5300, 5700}, {200, 250}, {false, true}},
        {"SRC: the second whatever its size", 1, 700, 0, true, {300, 700}, {100, 100}, {true, false}},
        {"pinned far end: its half is free", 0, 0, 1, true, {300, 700, 1000, 5500, 5700}, {100, 100, 100, 300, 300},
         {true, true, false, true, true}},
        {"no plastic option", 0, 0, 0, false, {300, 700, 1000}, {200, 250, 100}, {true, true, true}},
        {"a single opening", 0, 0, 0, true, {300}, {300}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcInput in;
        in.Center.D = 600;
        in.Lo = 6000;
        in.IsSRC = c.src;
        in.PinMode = c.pin;
        for (double p : c.pos) in.HolePos.Add(p);
        for (double d : c.dias) in.HoleDias.Add(d);
        for (std::size_t i = 0; i < c.pos.size(); ++i) {
            // The index counts from 1 and names the opening to be judged; the positions and
            // diameters always describe the whole beam.
            in.HoleIndex = static_cast<int16_t>(i + 1);
            SCOPED_TRACE("opening " + NumText::FromDouble(in.HoleIndex));
            EXPECT_EQ(ChkMultiHole(c.soseika, c.drc, in), c.free[i]);
        }
    }
}

// The same positions and diameters hold the second opening in the case with the sum 450. With
// HoleIndex not set there is no opening to judge, and the answer is free.
TEST(ChkMultiHole, WithoutIndexIsFree)
{
    CalcInput in;
    in.Center.D = 600;
    in.Lo = 6000;
    in.HolePos = {300, 700};
    in.HoleDias = {200, 250};
    EXPECT_TRUE(ChkMultiHole(true, 0, in));
}

// Replaces the catalogue with rings for one opening size and two outer diameters, so a test can
// change the clear distance without changing the required pitch of 2.0 × 100 = 200.
class ArrangementTest : public RingTest {
protected:
    void SetUp() override
    {
        RingTest::SetUp();
        // d 100 with outer diameters 230 and 270.
        Catalogue({Ring("R230", 2, 100, 21, 230), Ring("R270", 2, 100, 21, 270), Ring("100J", 1, 100, 21, 230)});
    }
};

// Neighbours are compared pair by pair, the pitch first and the clear distance where the pitch is
// kept. A pair with an unknown mark is passed over, even at a distance of 150.
TEST_F(ArrangementTest, PitchAndClearDistance)
{
    struct Case {
        const char* name;
        List1<double> pos;
        List1<std::string> marks;
        uint8_t src;
        // An entry names the first opening of the pair, counted from 1, and the code: 7 for the
        // pitch, 8 for the clear distance. In the case "three", 300 - 270 = 30 gives (1, 8) and
        // 1400 - 1300 = 100, below 200, gives (2, 7).
        std::vector<HoleArrangementEntry> entries;
    };
    const Case cases[] = {
        // P 300 ≥ 2.0 × 100; gap 300 - 230 = 70
        {"clear", {1000, 1300}, {"R230", "R230"}, 0, {}},
        // gap 300 - 270 = 30 < 50
        {"rings too close", {1000, 1300}, {"R270", "R270"}, 0, {{1, 8}}},
        // P 150 < 200: the clear distance is not examined
        {"pitch", {1000, 1150}, {"R270", "R270"}, 0, {{1, 7}}},
        // SRC factor 4.0: 300 < 400
        {"SRC factor", {1000, 1300}, {"R230", "R230"}, 1, {{1, 7}}},
        {"unknown mark", {1000, 1150}, {"R230", "R999"}, 0, {}},
        {"one opening", {1000}, {"R270"}, 0, {}},
        {"three", {1000, 1300, 1400}, {"R270", "R270", "R230"}, 0, {{1, 8}, {2, 7}}},
        // each pair with its own rings, where a mark repeats or not: gaps 70,
        // 300 - 115 - 135 = 50 (not below 50) and 30
        {"a ring, then another", {1000, 1300, 1600, 1900}, {"R230", "R230", "R270", "R270"}, 0, {{3, 8}}},
        {"unknown marks in a row", {1000, 1300, 1600, 1900}, {"R999", "R999", "R270", "R270"}, 0, {{3, 8}}},
        {"an unknown mark between", {1000, 1300, 1600}, {"R270", "R999", "R270"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand with an entry that no case expects, so the comparison also shows that
        // the call empties the list.
        Entries entries{{9, 9}};
        List1<double> dias(c.pos.Count());
        // The last two arguments are the pitch factors: 2.0 applies when the SRC flag is 0 and 4.0
        // when it is 1, so 300 is enough for 2.0 × 100 but not for 4.0 × 100.
        const int32_t n = CheckHoleArrangement(true, 6000, 0, c.pos.Count(), c.pos, dias, c.marks, entries, c.src,
                                               2.0, 4.0);
        EXPECT_EQ(n, static_cast<int32_t>(c.entries.size()));
        EXPECT_EQ(std::vector<HoleArrangementEntry>(entries.begin(), entries.end()), c.entries);
    }
}

// Turns the entries of the pairs into the text of a single opening, which may belong to two pairs:
// one with the preceding opening and one with the following.
TEST_F(ArrangementTest, TextPointsAtTheNeighbour)
{
    FloorRecord f;
    store().GetFloor(1, f, 1);
    // Sets the pitch factor in the project, from which the text function takes it; the tests above
    // hand it over as an argument.
    f.Pitch = 2.0;
    store().SetFloor(f, true);
    GirderRecord g;
    store().GetGirder(1, g, 1);
    g.Span = 6000;
    store().SetGirder(g, true);
    const int32_t first = g.SlvIDs[1];

    // Openings 1, 2, 3 with their rings; the positions give the entries.
    auto place = [&](std::vector<double> pos) {
        std::vector<int32_t> ids;
        GirderRecord b;
        store().GetGirder(1, b, 1);
        // Deletes through b, a copy of the beam, so the ids being walked do not shift while the
        // store changes.
        for (int32_t i = b.SlvCount(); i >= 1; --i)
            if (b.SlvIDs[i] != first) store().DeleteSleeve(b.SlvIDs[i], nullptr);
        for (std::size_t i = 0; i < pos.size(); ++i) {
            SleeveRecord s;
            if (i == 0) {
                store().GetSleeve(first, s, 0);
            } else {
                s.FloorID = b.FloorID;
                s.GirID = b.GirID;
            }
            s.Dia = 100;
            s.HolePos = pos[i];
            s.WelkorKind = 2;
            s.WelkorName = "R270";
            if (i == 0) store().SetSleeve(s, nullptr, true);
            else store().AddSleeve(s, nullptr);
        }
        // The ids of the new openings are known to the store, so the beam is read again before it
        // is handed back.
        store().GetGirder(1, b, 1);
        return b;
    };

    struct Expect {
        int32_t opening;
        uint8_t code;
        const char* text;
    };
    struct Case {
        const char* name;
        std::vector<double> pos;
        std::vector<Expect> expect;
    };
    // The middle opening has a failure on both sides, and the pitch failure wins whichever side it
    // is on: 7 with the arrow down in the first case, 7 with the arrow up in the second. The
    // clear-distance code 8 appears where the opening has no pitch failure.
    const Case cases[] = {
        // entries (1, 8) and (2, 7)
        {"P' then P", {1000, 1300, 1400}, {{1, 8, "P'_NG↓"}, {2, 7, "P_NG↓"}, {3, 7, "P_NG↑"}}},
        // entries (1, 7) and (2, 8): the pitch failure with the preceding one stays
        {"P then P'", {1000, 1100, 1400}, {{1, 7, "P_NG↓"}, {2, 7, "P_NG↑"}, {3, 8, "P'_NG↑"}}},
        {"clear", {1000, 2000, 3000}, {{1, 0, "kept"}, {2, 0, "kept"}, {3, 0, "kept"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GirderRecord b = place(c.pos);
        ASSERT_EQ(b.SlvCount(), 3);
        for (const Expect& e : c.expect) {
            SleeveRecord s;
            store().GetSleeve(b.SlvIDs[e.opening], s, 0);
            // The preset text must survive code 0, as the case "clear" expects for its three
            // openings.
            std::string text = "kept";
            SCOPED_TRACE("opening " + NumText::FromDouble(e.opening));
            EXPECT_EQ(modDummy::GetHoleArrangementText(store(), b, s, text), e.code);
            EXPECT_EQ(text, e.text);
        }
    }

    // An opening that is not on the beam, and a tentative ring taken by its type letter.
    GirderRecord b = place({1000, 1150});
    SleeveRecord stranger;
    // An id that is not in the beam's list: the answer is code 0 and an untouched text, not an
    // error.
    stranger.SlvID = 999;
    std::string text = "kept";
    EXPECT_EQ(modDummy::GetHoleArrangementText(store(), b, stranger, text), 0);
    EXPECT_EQ(text, "kept");
    SleeveRecord s;
    store().GetSleeve(b.SlvIDs[2], s, 0);
    // Kind 0 means that no ring is chosen, so the tentative type 1 counts. Together with the
    // diameter 100 it leads to the mark 100J, which is why the fixture's catalogue contains that
    // name.
    s.WelkorKind = 0;
    s.TempKind = 1;  // "100J", d3 230
    store().SetSleeve(s, nullptr, true);
    EXPECT_EQ(modDummy::GetHoleArrangementText(store(), b, s, text), 7);  // 150 < 2.0 × 100
    EXPECT_EQ(text, "P_NG↑");
}

} // namespace
