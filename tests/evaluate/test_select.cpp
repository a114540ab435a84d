// Ring selection for one opening: which rings are checked, the order of the
// candidates, and the choice of the candidate and code that stand for it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RingFixture.h"

namespace {

using modWelkorCalc::CheckRingArgs;
using modWelkorCalc::ChooseCandidate;
using modWelkorCalc::EvaluateRings;
using modWelkorCalc::MakeCheckRingArgs;
using modWelkorCalc::MakeRingCheckInput;
using modWelkorCalc::RingCandidates;
using modWelkorCalc::RingEvaluation;
using modWelkorCalc::SelectRing;

// Checks ring selection at three depths: the choice made from bare lists of codes and Lh values,
// the walk through a catalogue with its filters, and whole selections through SelectRing and
// SelectRingByType. The fixture tests first fill the catalogue, then build an opening with
// Reference and compare the parallel lists that come back, where one position describes one ring.
// Those lists and the reported index count from 1. The last test compares a selection on a used
// thread with the same one on a new thread.
List1<uint8_t> ByteList(std::initializer_list<uint8_t> v) { return List1<uint8_t>(v); }

TEST(ChooseCandidate, OverallCodeAndReportedIndex)
{
    // codes and lhs are parallel, one entry per candidate. index counts from 1, and 0 means that
    // no single candidate is reported.
    struct Case {
        const char* name;
        std::vector<uint8_t> codes;
        std::vector<double> lhs;
        uint8_t code;
        int16_t index;
    };
    // An OK candidate outranks failures: 11, 0, 0 gives code 0 and index 2, the first OK one. When
    // all are OK the index is 0 instead. Code and index can come from different candidates: with 9
    // at 800 and 11 at 650 the code is 9, from the first, while the index is 2, from the smaller
    // Lh.
    const Case cases[] = {
        // the eccentricity failure is reported ahead of the position failure
        {"11, 5, 3", {11, 5, 3}, {900, 900, 900}, 5, 2},
        // first "Lh_NG" gives the code, the smallest Lh the index
        {"9 at 800, 11 at 650", {9, 11}, {800, 650}, 9, 2},
        {"equal Lh: the earlier stays", {11, 9}, {650, 650.0005}, 11, 1},
        {"3, 12", {3, 12}, {0, 0}, 3, 0},
        {"12 alone among others", {14, 12}, {0, 0}, 12, 0},
        {"2, 14", {2, 14}, {0, 0}, 2, 0},
        {"e_NG alone", {14, 5}, {0, 0}, 5, 2},
        {"one OK", {11, 0, 0}, {0, 0, 0}, 0, 2},
        {"all OK", {0, 0}, {0, 0}, 0, 0},
        {"none", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List1<uint8_t> codes;
        List1<double> lhs;
        for (uint8_t v : c.codes) codes.Add(v);
        for (double v : c.lhs) lhs.Add(v);
        // No case expects -1, so a call that leaves the index unset fails even where 0 is the
        // right answer.
        int16_t index = -1;
        EXPECT_EQ(ChooseCandidate(codes.Count(), codes, lhs, index), c.code);
        EXPECT_EQ(index, c.index);
    }
}

class EvaluateRingsTest : public RingTest {
protected:
    // Returns the marks of the rings evaluated for diameter d, in the order of evaluation. x and
    // drc go through MakeRingCheckInput before MakeCheckRingArgs takes them, so those two calls
    // can't be swapped.
    std::vector<std::string> Checked(double d, uint8_t family, uint8_t allowJ, uint8_t allowMAll)
    {
        CalcInput in = Reference(d);
        double x = 0, lhEnd = 0, drc = 0;
        const RingCheckInput ri = MakeRingCheckInput(in, x, lhEnd, drc);
        const CheckRingArgs args = MakeCheckRingArgs(in, true, x, drc, true);
        RingEvaluation ev;
        double lastLh0 = 0;
        uint8_t rank = 0;
        // The returned count must agree with the length of the evaluation lists, also when no ring
        // passes the filters.
        const int32_t n = EvaluateRings(d, ri, args, family, allowJ, allowMAll, lastLh0, rank, ev);
        EXPECT_EQ(n, ev.Count());
        return std::vector<std::string>(ev.mark.begin(), ev.mark.end());
    }
};

TEST_F(EvaluateRingsTest, FamilyWindowAndFilters)
{
    // The arguments are mark, type and diameter. The types are deliberately out of numeric order,
    // so a walk that sorted by type would show up in the expected marks.
    Catalogue({Ring("250C", 2, 250), Ring("250J", 1, 250), Ring("250M", 4, 250), Ring("250A", 5, 250),
               Ring("350M", 4, 350), Ring("250X", 7, 250)});
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        double d;
        uint8_t family, allowJ, allowMAll;
        V marks;
    };
    // The two filters also act inside family 10: with both at 0 it loses 250J (type 1) and 250M
    // (type 4) and keeps 250C, 250A and 250X.
    const Case cases[] = {
        {"family 0, catalogue order", 250, 0, 1, 1, {"250C", "250J", "250M"}},
        {"type 4 of 250 only with AllowMAll", 250, 0, 1, 0, {"250C", "250J"}},
        {"type 4 of 350 always", 350, 0, 1, 0, {"350M"}},
        {"AllowJ 0 skips type 1", 250, 0, 0, 1, {"250C", "250M"}},
        {"family 1", 250, 1, 1, 1, {"250A", "250X"}},
        {"family 10", 250, 10, 0, 0, {"250C", "250A", "250X"}},
        {"unknown family", 250, 2, 1, 1, {}},
        {"no ring of the diameter", 275, 0, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Checked(c.d, c.family, c.allowJ, c.allowMAll), c.marks);
    }
}

TEST_F(RingTest, CandidatesNotApplicableComeLastAndByTypeFirst)
{
    // 150J with bs - bsf = 7 < tw 8 does not fit the web (code 4).
    Catalogue({Ring("150J", 1, 150, 33, 195), Ring("150C", 2, 150, 21, 188), Ring("150S", 3, 150, 21, 180)});
    const CalcInput in = Reference();
    RingCandidates c;
    double d = 0;
    uint8_t rank = 0, code = 99;
    // Both start at values the test doesn't expect, so the checks below prove that they were
    // written.
    int16_t index = -1;
    ASSERT_EQ(SelectRing(true, in, d, c, rank, code, index), 3);
    EXPECT_EQ(d, 150);
    // 150J is first in the catalogue but moves behind the applicable rings, while 150C and 150S
    // keep their order.
    EXPECT_EQ(c.marks, (List1<std::string>{"150C", "150S", "150J"}));
    EXPECT_EQ(c.codes, ByteList({0, 0, 4}));
    EXPECT_EQ(c.eTexts, (List1<std::string>{"75", "79", "71"}));
    // Each range lies symmetrically about 200 with the e text as its half width: 200 - 75 = 125
    // and 200 + 75 = 275 for 150C. The ring that doesn't fit still gets its range.
    EXPECT_EQ(c.eRanges, (List1<std::string>{"125～275", "121～279", "129～271"}));
    EXPECT_EQ(c.lh0s, (List1<double>{175, 175, 175}));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(rank, 1);

    // Regrouped by type, the index follows its ring.
    RingCandidates byType;
    // Here the type decides the order even against applicability, so 150J with code 4 returns to
    // the front and 150C moves from position 1 to 2.
    ASSERT_EQ(modDummy::SelectRingByType(store(), in, d, byType, rank, code, index), 3);
    EXPECT_EQ(byType.marks, (List1<std::string>{"150J", "150C", "150S"}));
    EXPECT_EQ(byType.codes, ByteList({4, 0, 0}));
    EXPECT_EQ(index, 2);
}

TEST_F(RingTest, ByTypeTakesOneRingPerTypeButEverySpecialRing)
{
    Catalogue({Ring("X1", 7, 150), Ring("150C", 2, 150), Ring("150C2", 2, 150), Ring("X2", 7, 150)});
    CalcInput in = Reference();
    // Family 10 lets types 2 and 7 through together; families 0 and 1 each admit only one of them.
    in.RingFamily = 10;
    RingCandidates c;
    double d = 0;
    uint8_t rank = 0, code = 0;
    int16_t index = 0;
    // The count includes the emptied position, so it isn't the number of usable rings.
    ASSERT_EQ(modDummy::SelectRingByType(store(), in, d, c, rank, code, index), 4);
    // the second ring of type 2 leaves an empty position at the end
    EXPECT_EQ(c.marks, (List1<std::string>{"150C", "X1", "X2", ""}));
    // Type 0 goes with the blank mark, which is how an empty position can be told from a ring.
    EXPECT_EQ(c.types, ByteList({2, 7, 7, 0}));
}

TEST_F(RingTest, PositionRulesOfAnActualOpening)
{
    Catalogue({Ring("150C", 2, 150, 21, 188)});
    struct Case {
        const char* name;
        double lh;
        uint8_t callerFlag;
        bool typed;
        uint8_t code;
        const char* text;
    };
    // callerFlag 1 changes two results: Lh 150 gets code 0 instead of 11, and with typed forces
    // the range text is shown again.
    const Case cases[] = {
        {"admissible", 1500, 0, false, 0, "175～"},
        // Lh' 150 < Lh 175 and no range: position failure
        {"too near the end", 150, 0, false, 11, "175～"},
        {"far end too near", 5850, 0, false, 11, "175～"},
        // the zone table does not judge the actual position
        {"zone evaluation", 150, 1, false, 0, "175～"},
        // typed forces: an OK candidate shows no range
        {"typed forces", 1500, 0, true, 0, ""},
        {"typed forces, zone", 1500, 1, true, 0, "175～"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcInput in = Reference();
        in.Lh = c.lh;
        in.CallerFlag = c.callerFlag;
        in.StressGiven = c.typed;
        RingCandidates out;
        double d = 0;
        uint8_t rank = 0, code = 0;
        int16_t index = 0;
        ASSERT_EQ(SelectRing(true, in, d, out, rank, code, index), 1);
        // With a single candidate, its own code and the overall code must be the same.
        EXPECT_EQ(out.codes[1], c.code);
        EXPECT_EQ(out.results[1].RangeText, c.text);
        EXPECT_EQ(code, c.code);
    }
}


// Each thread keeps the selection's working lists from one opening to the
// next: what a selection of several candidates leaves there must not reach a
// later one of fewer, which comes out as on a thread that selected nothing.
TEST_F(RingTest, ASelectionLeavesNothingToTheNextOnItsThread)
{
    Catalogue({Ring("150J", 1, 150, 33, 195), Ring("150C", 2, 150, 21, 188), Ring("150S", 3, 150, 21, 180),
               Ring("200C", 2, 200)});
    struct Selected {
        int32_t n = 0;
        RingCandidates c;
        uint8_t rank = 0, code = 0;
        int16_t index = 0;
    };
    // Runs on whichever thread calls it, so the same steps serve both the new thread and the
    // test's own.
    const auto select = [this](double dia) {
        Selected out;
        CalcInput in = Reference(dia);
        double d = 0;
        out.n = modDummy::SelectRingByType(store(), in, d, out.c, out.rank, out.code, out.index);
        return out;
    };
    Selected alone;
    // Earlier tests may have used this thread, so the reference result comes from a new one. The
    // join must come before alone is read.
    std::thread([&] { alone = select(200); }).join();
    ASSERT_EQ(alone.n, 1);
    // Three candidates fill this thread's lists before the selection of one; without this step the
    // comparison would prove nothing about leftovers.
    ASSERT_EQ(select(150).n, 3);
    const Selected after = select(200);
    ASSERT_EQ(after.n, alone.n);
    EXPECT_EQ(after.c.marks, alone.c.marks);
    EXPECT_EQ(after.c.types, alone.c.types);
    EXPECT_EQ(after.c.codes, alone.c.codes);
    EXPECT_EQ(after.c.codes2, alone.c.codes2);
    EXPECT_EQ(after.c.eRanges, alone.c.eRanges);
    EXPECT_EQ(after.c.lhs, alone.c.lhs);
    // Position 1 exists on both sides because the counts were asserted to be 1 beforehand.
    EXPECT_EQ(after.c.results[1].RangeText, alone.c.results[1].RangeText);
    EXPECT_EQ(after.c.results[1].TraceLines.Lines(), alone.c.results[1].TraceLines.Lines());
    EXPECT_EQ(after.c.results[1].Malh, alone.c.results[1].Malh);
    EXPECT_EQ(after.code, alone.code);
    EXPECT_EQ(after.index, alone.index);
    EXPECT_EQ(after.rank, alone.rank);
}

} // namespace
