// The memo of a pass's selections: an opening is taken as remembered only
// when everything the evaluation reads is alike (beam, its openings' sizes
// and places, the opening's place and what is read of it, web ranks, engine
// state); names, identifiers, the place on the plan and what the evaluation
// does not read of the openings do not count.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc/SelectionMemo.h"
#include "data/clsWELKORData.h"

namespace {

using modDummy::Selection;
using modDummy::SelectionMemo;
using modDummy::WebRanks;

// openings runs in the same order as the girder's SlvIDs; its positions count from 0 and are the
// index Remember and Find take, so 1 is the middle of three.
struct Beam {
    GirderRecord girder;
    std::vector<SleeveRecord> openings;
};

// Beams made with different arguments differ in GirID, Name, Tori and the SlvIDs alone, so what a
// test changes afterwards decides between found and not found. Girder 2 gets openings 20, 21 and
// 22, at 1500, 1900 and 2300.
Beam MakeBeam(int32_t girId, const std::string& name)
{
    Beam b;
    b.girder.FloorID = 3;
    b.girder.GirID = girId;
    b.girder.Name = name;
    b.girder.Tori = "X" + name;
    b.girder.Span = 6000;
    b.girder.Size = "400*200*8*13";
    b.girder.GirType = 0;
    b.girder.PlanLine = {1, 2, 3, 4};
    for (int32_t k = 0; k < 3; ++k) {
        SleeveRecord s;
        s.FloorID = 3;
        s.GirID = girId;
        s.SlvID = girId * 10 + k;
        s.Dia = 150;
        s.HolePos = 1500 + 400 * k;
        s.Henshin = 200;
        s.WelkorKind = 1;
        b.girder.SlvIDs.Add(s.SlvID);
        b.openings.push_back(s);
    }
    return b;
}

modWelkorCalc::State EngineBefore()
{
    modWelkorCalc::State e;
    e.W = 12.5;
    e.X1 = 800;
    e.LhCase = 2;
    return e;
}

// Changes W, Lh and one array element of EngineBefore while X1 and LhCase stay, so a Find that
// hands back part of the state, or leaves the caller's as it was, fails the comparison.
modWelkorCalc::State EngineAfter()
{
    modWelkorCalc::State e = EngineBefore();
    e.W = 30;
    e.Lh = 1900;
    e.gdblCurveStrength[3] = 7;
    return e;
}

const WebRanks kRanksBefore{1, 2, 3};
// The first and last ranks differ from kRanksBefore, so ranks left unwritten after a find show up
// as unequal.
const WebRanks kRanksAfter{2, 2, 4};
const Selection kSelection{0, true, 5, 150, "150A"};

// A store without floors: the project's options an empty header gives.
const clsWELKORData kStore;

// The first beam's middle opening remembered.
void RememberMiddle(SelectionMemo& memo, const Beam& b)
{
    // Beam comes first: Remember is given no girder, so its entry belongs to the beam last
    // announced. Find relies on the same order.
    memo.Beam(kStore, b.girder, b.openings);
    memo.Remember(1, b.openings[1], kRanksBefore, EngineBefore(), kSelection, kRanksAfter, EngineAfter());
}

TEST(SelectionMemo, ABeamAlikeButForItsNamesFindsTheSelectionAndTheStateAfter)
{
    struct Case {
        const char* name;
        void (*change)(Beam&);
    };
    // Changes that must not stop the memo from answering. The last one touches the very opening
    // looked up, the two before it only a neighbour.
    const Case cases[] = {
        {"its floor, plan place and print flag",
         [](Beam& b) {
             b.girder.FloorID = 4;
             b.girder.PlanLine = {9, 9, 9, 9};
             b.girder.PrintFlag = 1;
             for (SleeveRecord& s : b.openings) s.FloorID = 4;
         }},
        {"another opening's ring", [](Beam& b) { b.openings[2].WelkorKind = 5; }},
        {"another opening's eccentricity", [](Beam& b) { b.openings[0].Henshin = 180; }},
        {"the forces in use and the ring's name",
         [](Beam& b) {
             b.openings[1].MDL = 99;
             b.openings[1].WelkorName = "150J";
             b.openings[1].NGCode = 3;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new memo for each case keeps Hits at 1 below and stops an earlier case's entry from
        // answering.
        SelectionMemo memo;
        const Beam first = MakeBeam(1, "G1");
        RememberMiddle(memo, first);

        Beam other = MakeBeam(2, "G2");
        c.change(other);
        memo.Beam(kStore, other.girder, other.openings);
        // Ranks and engine go in as the state the selection was remembered from; on a find they
        // are overwritten with the state after it, as if the opening had been evaluated.
        WebRanks ranks = kRanksBefore;
        modWelkorCalc::State engine = EngineBefore();
        const Selection* found = memo.Find(1, other.openings[1], ranks, engine);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(*found, kSelection);
        EXPECT_EQ(ranks, kRanksAfter);
        EXPECT_TRUE(engine == EngineAfter());
        EXPECT_EQ(memo.Hits(), 1);
    }
}

TEST(SelectionMemo, AnythingTheEvaluationReadsThatDiffersIsNotFound)
{
    struct Case {
        const char* name;
        void (*change)(Beam&, std::size_t& index, WebRanks&, modWelkorCalc::State&);
    };
    // Neighbours count by diameter, place and number: the fourth opening is a copy added at the
    // end, which leaves the one at index 1 as it was. WelkorKind and Henshin, ignored in a
    // neighbour by the test above, must matter in the opening itself.
    const Case cases[] = {
        {"the span", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.girder.Span = 6100; }},
        {"the beam's kind", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.girder.GirType = 1; }},
        {"the size", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.girder.Size = "500*200*10*16"; }},
        {"the section", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.girder.Sec.D = 401; }},
        {"the joint", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.girder.JointDisLF = 900; }},
        {"the typed load", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.girder.Toubun = 40; }},
        {"another opening's diameter",
         [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.openings[2].Dia = 200; }},
        {"another opening's place",
         [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.openings[0].HolePos = 1000; }},
        {"a fourth opening",
         [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.openings.push_back(b.openings[2]); }},
        {"the opening's place among them",
         [](Beam&, std::size_t& index, WebRanks&, modWelkorCalc::State&) { index = 0; }},
        {"the eccentricity", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.openings[1].Henshin = 180; }},
        {"a typed force", [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.openings[1].QDUManual = 70; }},
        {"the ring kind it holds",
         [](Beam& b, std::size_t&, WebRanks&, modWelkorCalc::State&) { b.openings[1].WelkorKind = 5; }},
        {"a web rank", [](Beam&, std::size_t&, WebRanks& r, modWelkorCalc::State&) { r.in = 0; }},
        {"the governing load", [](Beam&, std::size_t&, WebRanks&, modWelkorCalc::State& e) { e.W = 12.6; }},
        {"a working value seldom read",
         [](Beam&, std::size_t&, WebRanks&, modWelkorCalc::State& e) { e.gdblCurveStrength[9] = 1; }},
        {"the ring of the last check",
         [](Beam&, std::size_t&, WebRanks&, modWelkorCalc::State& e) { e.Ring.Mark = "150M"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionMemo memo;
        RememberMiddle(memo, MakeBeam(1, "G1"));
        Beam other = MakeBeam(2, "G2");
        std::size_t index = 1;
        WebRanks ranks = kRanksBefore;
        modWelkorCalc::State engine = EngineBefore();
        c.change(other, index, ranks, engine);
        // Copied after the change, which may itself alter ranks or engine. A miss must leave both
        // untouched, since the evaluation it calls for has to start from them.
        const WebRanks ranksAsGiven = ranks;
        const modWelkorCalc::State engineAsGiven = engine;
        memo.Beam(kStore, other.girder, other.openings);
        EXPECT_EQ(memo.Find(index, other.openings[index], ranks, engine), nullptr);
        EXPECT_EQ(ranks, ranksAsGiven);
        EXPECT_TRUE(engine == engineAsGiven);
        EXPECT_EQ(memo.Hits(), 0);
    }
}

// Beyond its capacity the memo forgets and starts again; what it still
// answers is right.
TEST(SelectionMemo, AFullMemoForgetsAndStillAnswersRight)
{
    SelectionMemo memo(2);
    const Beam a = MakeBeam(1, "G1");
    Beam b = MakeBeam(2, "G2");
    // Spans of 6000, 7000 and 8000 keep the three beams apart; differing in names and identifiers
    // alone they would count as alike, and a memo of two would not fill.
    b.girder.Span = 7000;
    Beam c = MakeBeam(3, "G3");
    c.girder.Span = 8000;
    RememberMiddle(memo, a);
    memo.Beam(kStore, b.girder, b.openings);
    // Differs from kSelection, so an answer for the first beam drawn from this entry would fail
    // the last check.
    memo.Remember(1, b.openings[1], kRanksBefore, EngineBefore(), {3, false, 0, 0, ""}, kRanksBefore, EngineBefore());
    memo.Beam(kStore, c.girder, c.openings);  // a third beam: the first two are forgotten

    for (const Beam* beam : {&a, static_cast<const Beam*>(&b)}) {
        memo.Beam(kStore, beam->girder, beam->openings);
        WebRanks ranks = kRanksBefore;
        modWelkorCalc::State engine = EngineBefore();
        EXPECT_EQ(memo.Find(1, beam->openings[1], ranks, engine), nullptr) << beam->girder.Name;
    }
    // Forgetting must not leave the memo unusable: the same beam can be remembered again and found
    // with its own selection.
    RememberMiddle(memo, a);
    memo.Beam(kStore, a.girder, a.openings);
    WebRanks ranks = kRanksBefore;
    modWelkorCalc::State engine = EngineBefore();
    const Selection* found = memo.Find(1, a.openings[1], ranks, engine);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, kSelection);
}

} // namespace
