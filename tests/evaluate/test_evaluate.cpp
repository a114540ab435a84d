// The evaluation of one opening, the zone table and the project-wide
// selection on the shipped catalogue. Expected outcomes of the reference
// beam come from derive_evaluate.py beside this file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EvaluateFixture.h"
#include "data/WELKOR_Para.h"
#include "support/SampleProject.h"

namespace {

// Collects the range text of the results in list order, so that one comparison covers the number
// of candidates, their order and their texts.
std::vector<std::string> Texts(const SharedList1<CalcResult>& results)
{
    std::vector<std::string> t;
    for (const CalcResult& r : results) t.push_back(r.RangeText);
    return t;
}

// Copies a list into a vector through its iterators. The lists count from 1 and the vector from 0,
// so the tests compare whole sequences here and keep direct indexing, such as ev.Results[1], for
// single entries.
template <class T>
std::vector<T> Items(const List1<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

// The baseline for the other tests: a 150 mm opening at 1500 on a beam of depth 400 without a
// joint. Several later tests change one property of this beam and rely on its four candidates and
// on code 0 here.
TEST_F(EvaluateTest, ReferenceOpeningPassesWithEveryRingOfItsFamily)
{
    Reference();
    const GirderRecord g = Beam();
    modDummy::HoleEvaluation ev;
    ASSERT_EQ(modDummy::EvaluateHole(store(), g, Opening(g.SlvIDs[1]), false, 0, ev), 4);
    EXPECT_EQ(ev.HoleDia, 150);
    // Marks, Types, Codes and Results run in parallel: position k in each list belongs to the same
    // candidate. The order matters beyond display, because SelectAllRings stores the first passing
    // candidate, here 150J.
    EXPECT_EQ(Items(ev.Marks), (Strings{"150J", "150C", "150S", "150M"}));
    EXPECT_EQ(Items(ev.Types), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(Items(ev.Codes), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Items(ev.Codes2), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(ev.Code, 0);
    EXPECT_EQ(ev.Index, 0);  // every candidate passes
    EXPECT_EQ(ev.NGText, "なし");
    EXPECT_EQ(ev.WebRank, 1);
    EXPECT_EQ(Texts(ev.Results), (Strings{"175～", "175～", "175～", "175～"}));
    // D/2 -+ e_allow with e_allow = floor(200 - (13 + 13 + d3/2 + 5)).
    EXPECT_EQ(Items(ev.ERangesOut), (Strings{"129～271", "125～275", "121～279", "133～267"}));
    // No joint: lists 2 and 3 are list 1.
    EXPECT_TRUE(ev.OutsideFlag);
    EXPECT_FALSE(ev.EndZone);
    EXPECT_EQ(ev.ERangesIn, ev.ERangesOut);
    EXPECT_EQ(ev.CodesOut, ev.Codes);
    EXPECT_EQ(ev.CodesIn, ev.Codes);
    EXPECT_EQ(Texts(ev.ResultsIn), Texts(ev.Results));
    EXPECT_EQ(ev.WebRankOut, 1);
    // The load per length is the floor load times the carried width, scaled by 1e-6: 10000 × 3000
    // / 1000000 = 30 N/mm.
    for (const CalcResult& r : ev.Results) EXPECT_EQ(r.W, 30.0);  // floor load 10000 × 3000
}

// Checks how the codes of the single candidates become the code, text and index of the opening
// when none of them passes. Four candidates are still returned, so the return value counts
// candidates, not passing ones.
TEST_F(EvaluateTest, FailingOpeningsGiveTheCodeOfTheRules)
{
    struct Case {
        const char* name;
        double dia, lh;
        uint8_t code;
        const char* text;
        // Position of the reported candidate, counted from 1. It is 0 for the 300 mm opening
        // although that one fails, and also 0 when the reference opening passes, so Index alone
        // does not tell pass from fail; Code has to be read with it.
        int16_t index;
        Bytes codes;
    };
    const Case cases[] = {
        // Lh' 100 below the admissible 175 with no range: position failure,
        // all at the same Lh, the first one reported.
        {"near the end", 150, 100, 11, "Lh_NG", 1, {11, 11, 11, 11}},
        // 300 > 0.5 × 400: not applicable with any ring.
        {"hole 300", 300, 1500, 3, "NG", 0, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets up the beam again with this diameter and position, which is why the beam is read
        // after the call and not once before the loop.
        Reference(c.dia, c.lh);
        const GirderRecord g = Beam();
        modDummy::HoleEvaluation ev;
        ASSERT_EQ(modDummy::EvaluateHole(store(), g, Opening(g.SlvIDs[1]), false, 0, ev), 4);
        EXPECT_EQ(ev.Code, c.code);
        EXPECT_EQ(ev.NGText, c.text);
        EXPECT_EQ(ev.Index, c.index);
        EXPECT_EQ(Items(ev.Codes), c.codes);
    }
}

// Runs the project-wide selection on one passing and one failing opening, both carrying a ring
// from before, and checks that the old ring is replaced in the first case and removed in the
// second.
TEST_F(EvaluateTest, SelectAllRingsStoresTheFirstPassingRingOrTheCode)
{
    Reference();
    GirderRecord g = Beam();
    // A second opening near the end fails; the first carries a stale ring.
    SleeveRecord near = SampleProject::Opening(g, 150, 100);
    // A ring this opening may not keep: at 100 it lies short of the admissible 175, so the
    // selection has to clear both kind and name.
    near.WelkorKind = 3;
    near.WelkorName = "150S";
    SampleProject::Add(store(), near);
    // The beam is read again because its ids follow the position: the new opening at 100 now comes
    // first and the one at 1500 second. The assertion on HolePos guards this assumption.
    SleeveRecord first = Opening(Beam().SlvIDs[2]);
    ASSERT_EQ(first.HolePos, 1500);
    first.WelkorKind = 4;
    first.WelkorName = "150M";
    store().SetSleeve(first, nullptr, true);

    const auto before = store().GetGirderSnapshot().sleeves;
    // The edits above may have marked the project as modified. Clearing the flag first makes the
    // later checks speak of SelectAllRings alone.
    store().SetModified(false);
    // With 0 as the last argument the call leaves the stored openings and the modified flag as
    // they were; with 1, below, it writes the result.
    modDummy::SelectAllRings(store(), 0);
    EXPECT_EQ(store().GetGirderSnapshot().sleeves, before);
    EXPECT_FALSE(store().GetModified());

    modDummy::SelectAllRings(store(), 1);
    EXPECT_TRUE(store().GetModified());
    // Both records are read from the store again, since the local copies still hold the stale
    // rings.
    const SleeveRecord passed = Opening(first.SlvID);
    EXPECT_EQ(passed.WelkorKind, 1);
    EXPECT_EQ(passed.WelkorDia, 150);
    EXPECT_EQ(passed.NGCode, 0);
    EXPECT_EQ(passed.WelkorName, "150J");  // not the stale "150M"
    // A failing opening gets kind 0, an empty name and the code of its evaluation, 11 as in the
    // test above, so no ring remains beside a failure code.
    const SleeveRecord failed = Opening(near.SlvID);
    EXPECT_EQ(failed.WelkorKind, 0);
    EXPECT_EQ(failed.NGCode, 11);
    EXPECT_EQ(failed.WelkorName, "");
}

// The arrangement check works on the rings stored with the openings, so the same two openings are
// clear before the selection and too close after it.
TEST_F(EvaluateTest, ArrangementTextSeesTheRingsJustSelected)
{
    Reference();
    GirderRecord g = Beam();
    // 240 apart: pitch 1.5 × 150 = 225 is kept, but two 150J rings (d3 195)
    // leave only 45 mm between them.
    SleeveRecord second = SampleProject::Opening(g, 150, 1740);
    SampleProject::Add(store(), second);
    // Read again so that SlvIDs holds the second opening; the earlier copy of the beam was taken
    // before it was added.
    g = Beam();

    std::string text = "untouched";
    // Code 0 leaves the caller's text as it was instead of emptying it, so a caller has to preset
    // the text it wants for a clear arrangement.
    EXPECT_EQ(modDummy::GetHoleArrangementText(store(), g, Opening(g.SlvIDs[1]), text), 0);  // no rings yet
    EXPECT_EQ(text, "untouched");

    modDummy::SelectAllRings(store(), 1);
    // Although g was read before the selection, the new rings are seen, because the neighbour's
    // ring is looked up in the store through the ids in g. The gap is 240 - 195 = 45, below the 50
    // required, which gives code 8. The arrow points to the following opening here and to the
    // preceding one for the second opening.
    EXPECT_EQ(modDummy::GetHoleArrangementText(store(), g, Opening(g.SlvIDs[1]), text), 8);
    EXPECT_EQ(text, "P'_NG↓");
    EXPECT_EQ(modDummy::GetHoleArrangementText(store(), g, Opening(g.SlvIDs[2]), text), 8);
    EXPECT_EQ(text, "P'_NG↑");
}

// Evaluates the same beam and opening through a second store with another ring family. The results
// must follow the options of the store passed in, and a selection there must leave the open
// project alone.
TEST_F(EvaluateTest, ProjectOptionsComeFromTheGivenStore)
{
    Reference();
    const GirderRecord g = Beam();
    const SleeveRecord s = Opening(g.SlvIDs[1]);

    // A store that is not the open project, with family 1 for 150 mm.
    clsWELKORData other;
    other.prpExamineSys(true);
    FloorRecord f = store().GetProjectFloor();
    // Entry 2 holds the family for 150 mm. Family 1 brings types 5 and 6 in place of the types 1
    // to 4 of the reference.
    f.UseType[2] = 1;
    const int32_t floorId = other.AddFloor(f);
    GirderRecord g2 = g;
    g2.FloorID = floorId;
    // The copied beam still lists the opening ids of the open project. They are cleared before the
    // beam is added, and the opening then joins it under the ids of the other store.
    g2.SlvIDs.Clear();
    other.AddGirder(g2, nullptr, false);
    SleeveRecord s2 = s;
    s2.FloorID = floorId;
    s2.GirID = g2.GirID;
    other.AddSleeve(s2, nullptr);
    // Reads the beam back to obtain the id list with the added opening. The sections are then
    // taken over from g, so both stores judge the same steel and differ in the family alone.
    other.GetGirder(g2.GirID, g2, 0);
    g2.Sec = g.Sec;
    g2.SecLF = g.SecLF;

    // Both rings of family 1 pass (derive_evaluate.py, "reference, family 1").
    modDummy::HoleEvaluation ev;
    modDummy::EvaluateHole(other, g2, s2, false, 0, ev);
    EXPECT_EQ(Items(ev.Types), (Bytes{5, 6}));
    EXPECT_EQ(Items(ev.Codes), (Bytes{0, 0}));
    EXPECT_EQ(ev.Code, 0);

    // Cleared so that the check at the end can tell whether the selection on the other store
    // marked the open project as modified.
    store().SetModified(false);
    modDummy::SelectAllRings(other, 1);
    SleeveRecord stored;
    other.GetSleeve(s2.SlvID, stored, 0);
    EXPECT_EQ(stored.NGCode, 0);
    EXPECT_EQ(stored.WelkorKind, 5);
    EXPECT_EQ(stored.WelkorDia, 150);
    EXPECT_EQ(stored.WelkorName, "150A");
    EXPECT_EQ(Opening(s.SlvID), s);  // the open project is not touched
    EXPECT_FALSE(store().GetModified());
}

// Without an engine state the evaluation cannot run. Each of the three entry points must absorb
// the fault and leave a defined result: code 13 for an opening, an empty table for a beam, and
// code 13 without a ring in the stored record.
TEST_F(EvaluateTest, AnEvaluationThatBreaksDownFailsWithoutThrowing)
{
    Reference();
    const GirderRecord g = Beam();
    const SleeveRecord s = Opening(g.SlvIDs[1]);
    modWelkorCalc::Install(nullptr);  // a fault that is no arithmetic fault: no engine state
    modDummy::HoleEvaluation ev;
    // A mark that no step of a failed evaluation may overwrite: the field must still be 7
    // afterwards, while Code, NGText and Results are set.
    ev.WebRankIn = 7;
    // Starts at -1 so that the 0 checked below has to come from the call.
    int32_t n = -1;
    EXPECT_NO_THROW(n = modDummy::EvaluateHole(store(), g, s, false, 0, ev));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ev.Code, 13);
    EXPECT_EQ(ev.NGText, "NG");
    EXPECT_EQ(ev.Results.Count(), 0);
    EXPECT_EQ(ev.WebRankIn, 7);

    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    // The load starts at -1 as well; the failed table evaluation must leave the caller's value as
    // it is.
    double W = -1;
    int16_t no = -1;
    EXPECT_NO_THROW(n = modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, false, W, no));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(W, -1);

    EXPECT_NO_THROW(modDummy::SelectAllRings(store(), 1));
    // The failure reaches the record: code 13 and kind 0, so an opening that could not be
    // evaluated does not look like one that passed.
    EXPECT_EQ(Opening(s.SlvID).NGCode, 13);
    EXPECT_EQ(Opening(s.SlvID).WelkorKind, 0);
    // Puts the fixture's engine back after the null state installed above.
    modWelkorCalc::Install(&engine);
}

// Compares an evaluation without large forces with one where a single typed force is raised to
// 1.0e6. A beam of type 0 is rechecked for the long-term, second short-term and second ultimate
// forces tried here; for type 1 the long-term force counts, while the short-term and ultimate ones
// change nothing.
TEST_F(EvaluateTest, TypedForcesAreRecheckedPerSupportKind)
{
    struct Case {
        const char* name;
        uint8_t girType;
        // A pointer to the member to be raised, so that one loop can load a different field in
        // each case.
        double SleeveRecord::*force;
        bool fails;
    };
    const Case cases[] = {
        {"fixed, long term", 0, &SleeveRecord::MDLManual, true},
        {"fixed, short term 2", 0, &SleeveRecord::MDS2Manual, true},
        {"fixed, ultimate 2", 0, &SleeveRecord::QDU2Manual, true},
        {"small beam, long term", 1, &SleeveRecord::MDLManual, true},
        {"small beam, short term", 1, &SleeveRecord::MDSManual, false},
        {"small beam, ultimate", 1, &SleeveRecord::MDUManual, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reference();
        GirderRecord g = Beam();
        g.GirType = c.girType;
        // 0 selects typed forces; with computed ones the manual fields would not be the ones under
        // test.
        g.Sekkei = 0;
        SleeveRecord s = Opening(g.SlvIDs[1]);
        modDummy::HoleEvaluation base, loaded;
        modDummy::EvaluateHole(store(), g, s, false, 0, base);
        s.*(c.force) = 1.0e6;
        modDummy::EvaluateHole(store(), g, s, false, 0, loaded);
        ASSERT_EQ(loaded.Codes.Count(), base.Codes.Count());
        bool anyPassed = false;
        for (int32_t i = 1; i <= base.Codes.Count(); ++i) {
            // A candidate that already fails without the force says nothing about the recheck, so
            // it is left out.
            if (base.Codes[i] != 0) continue;
            anyPassed = true;
            EXPECT_EQ(loaded.Codes[i], c.fails ? 13 : 0);
        }
        // Guards against an empty proof: had the loop skipped every candidate, its expectations
        // would never have run.
        EXPECT_TRUE(anyPassed);
        // Forces that turn down every passing ring fail the opening itself.
        ASSERT_EQ(base.Code, 0);
        EXPECT_EQ(loaded.Code, c.fails ? 13 : 0);
    }
}

// The engine state outlives a single evaluation. The first run leaves 5000 × 3000 / 1000000 = 15
// in it, and the run with typed forces must work out its own 30 instead of showing that remainder.
TEST_F(EvaluateTest, TypedForcesKeepTheLoadOfThePreliminaryRun)
{
    Reference();
    GirderRecord g = Beam();
    modDummy::HoleEvaluation ev;
    // An earlier evaluation leaves a load of 15 N/mm in the engine.
    g.YukaKajyu = 5000;
    modDummy::EvaluateHole(store(), g, Opening(g.SlvIDs[1]), false, 0, ev);
    ASSERT_EQ(ev.Results[1].W, 15.0);

    g.YukaKajyu = 10000;
    g.Sekkei = 0;
    modDummy::EvaluateHole(store(), g, Opening(g.SlvIDs[1]), false, 0, ev);
    ASSERT_EQ(ev.Results.Count(), 4);
    for (const CalcResult& r : ev.Results) EXPECT_EQ(r.W, 30.0);
    for (const CalcResult& r : ev.Results) EXPECT_EQ(r.RangeText, "");  // typed forces: no range shown
}

// Gives the beam a joint at 500 and a deeper end member, then asks for the opening outside and
// inside the end zone. The results for the end member are shown as a hyphen in both cases.
TEST_F(EvaluateTest, JointCasesRewriteTheEndMemberTexts)
{
    Reference();
    GirderRecord g = Beam();
    g.JointLF = 1;
    g.JointDisLF = 500;
    g.MemberLF = 1;
    g.SizeLF = "450*200*9*14";
    // The section of the end member is resolved from the text in SizeLF on the way through the
    // store. Reading the beam back supplies SecLF, and the assertion on depth 450 confirms it
    // before the cases depend on it.
    store().SetGirder(g, true);
    g = Beam();
    ASSERT_EQ(g.SecLF.D, 450);

    struct Case {
        const char* name;
        double lh;
        bool endZone;
    };
    const Case cases[] = {{"outside the end zone", 1500, false}, {"inside the end zone", 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SleeveRecord s = Opening(g.SlvIDs[1]);
        s.HolePos = c.lh;
        modDummy::HoleEvaluation ev;
        // An impossible rank, so that the check below shows the evaluation has written the field.
        // This is the reverse of the breakdown test, where the preset value must survive.
        ev.WebRankIn = 99;
        const int32_t n = modDummy::EvaluateHole(store(), g, s, false, 0, ev);
        ASSERT_EQ(n, 4);
        EXPECT_EQ(ev.EndZone, c.endZone);
        EXPECT_EQ(ev.OutsideFlag, !c.endZone);
        EXPECT_NE(ev.WebRankIn, 99);
        // The end member is deeper than the centre part: nothing to show inside.
        EXPECT_EQ(Texts(ev.ResultsIn), (Strings{"-", "-", "-", "-"}));
        if (!c.endZone) {
            EXPECT_EQ(Items(ev.ERangesIn), (Strings{"-", "-", "-", "-"}));
        }
    }

    // The zone table marks the same with the full-width hyphen.
    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    double W = -1;
    int16_t no = -1;
    modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, false, W, no);
    ASSERT_GT(table.Count(), 0);
    // The table uses the full-width hyphen and a single opening the ASCII one, so code that
    // compares these texts must look for the form of its source.
    for (int32_t i = 1; i <= table.Count(); ++i) EXPECT_EQ(table.RangeIn[i], "－");
}

// Checks which diameters are tried on a beam. The depth decides: 200 / 400 = 0.5 is still
// admitted. For the SRC beam the limits are 0.7 × 600 = 420 and 0.4 × 500 = 200, and the smaller
// one governs.
TEST_F(EvaluateTest, ZoneTableAdmitsDiametersByDepth)
{
    struct Case {
        const char* name;
        int32_t kouzou;
        std::string size;
        double drc;
        std::vector<double> dias;
    };
    const Case cases[] = {
        // steel, k = 0.5: d/400 ≤ 0.5
        {"steel D 400", 1, "400*200*8*13", 0, {100, 125, 150, 175, 200}},
        // SRC: d ≤ 0.7 × 600 and d ≤ 0.4 × 500
        {"SRC D 600", 2, "600*200*11*17", 500, {100, 125, 150, 175, 200}},
        {"steel D 0", 1, "0*0*0*0", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reference();
        GirderRecord g = Beam();
        g.Kouzou = c.kouzou;
        g.Series = 3;
        g.Size = c.size;
        g.RCHarisei = c.drc;
        // Must follow the changes to structure, series and size: they are mere inputs, and without
        // this call g would keep the resolved section of the reference beam.
        modMain::ResolveGirderSection(g);
        List1<double> dias;
        ZoneTable table;
        uint8_t r1 = 0, r2 = 0, r3 = 0;
        double W = -1;
        int16_t no = -1;
        const int32_t n = modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, true, W, no);
        // The return value counts diameters, not rows; five diameters give 5 × 4 = 20 rows.
        EXPECT_EQ(n, static_cast<int32_t>(c.dias.size()));
        EXPECT_EQ(Items(dias), c.dias);
        EXPECT_EQ(table.Count(), 4 * n);  // types 1 to 4 for each diameter
        // With no diameter to evaluate, the load and the number keep what the caller put in.
        if (n == 0) {
            EXPECT_EQ(W, -1);
            EXPECT_EQ(no, -1);
        }
    }
}

// Fixes the order of the rows: diameters outside, types inside. The 150 mm ring of type 2 is
// therefore row (3 - 1) × 4 + 2 = 10.
TEST_F(EvaluateTest, ZoneTableRows)
{
    Reference();
    GirderRecord g = Beam();
    // An odd span, so that half of it ends in .5: 7001 / 2 = 3500.5 must become 3501, where
    // rounding half to even would give 3500.
    g.Span = 7001;
    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    double W = 0;
    int16_t no = 0;
    modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, true, W, no);
    ASSERT_EQ(table.Count(), 20);
    EXPECT_EQ(table.Mark[1], "100J");
    EXPECT_EQ(table.Mark[20], "200M");
    EXPECT_EQ(Items(table.RingType), (Bytes{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
    for (const CalcResult& r : table.Result) EXPECT_EQ(r.Lh_Real2, 3501);  // 7001 / 2 half away from zero

    // Typed forces: no positions shown; marked rows are all 13.
    g.Sekkei = 0;
    // The flag set to true turns the code of each row into 13 under typed forces; set to false it
    // leaves the code of the evaluation, which is 0 for the 150 mm rings. The position columns
    // hold a full-width space either way.
    for (const bool marking : {true, false}) {
        SCOPED_TRACE(marking);
        modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, marking, W, no);
        ASSERT_EQ(table.Count(), 20);
        for (int32_t i = 1; i <= table.Count(); ++i) {
            EXPECT_EQ(table.RangeOut[i], "　");
            EXPECT_EQ(table.RangeIn[i], "　");
            // The 150 mm rings are applicable, the code typed forces give.
            if (marking) {
                EXPECT_EQ(table.NGCode[i], 13);
            } else if (table.HoleDia[i] == 150) {
                EXPECT_EQ(table.NGCode[i], 0);
            }
        }
    }
}

// A ring of type 7 is a candidate when a single opening is evaluated but has no row in the zone
// table. The two lists of types for one diameter may therefore differ.
TEST_F(EvaluateTest, ZoneTableOfFamilyOneHasNoTypeSevenRow)
{
    // A special ring of 150 mm beside the shipped ones.
    List1<RingRecord> rings;
    // SetAllData replaces the catalogue as a whole, so the shipped rings are read first and
    // written back together with the added one.
    app.gobjWelkor.GetAllData(rings);
    RingRecord special;
    // Starting from 150A gives the special ring valid dimensions; just its mark and type are
    // changed.
    app.gobjWelkor.GetDataByMark("150A", special);
    special.Mark = "SP-150";
    special.RingType = 7;
    rings.Add(special);
    app.gobjWelkor.SetAllData(rings.Count(), rings);
    SetUseType(150, 1);

    Reference();
    const GirderRecord g = Beam();
    modDummy::HoleEvaluation ev;
    modDummy::EvaluateHole(store(), g, Opening(g.SlvIDs[1]), false, 0, ev);
    EXPECT_EQ(Items(ev.Types), (Bytes{5, 6, 7}));

    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    double W = 0;
    int16_t no = 0;
    modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, false, W, no);
    std::vector<uint8_t> types150;
    for (int32_t i = 1; i <= table.Count(); ++i)
        if (table.HoleDia[i] == 150) types150.push_back(table.RingType[i]);
    EXPECT_EQ(types150, (Bytes{5, 6}));
}

// A span or joint distance of 0 must not stop the table. The diameters depend on the depth, so
// five of them with 20 rows remain, as for the complete beam.
TEST_F(EvaluateTest, ZoneOfABeamWithoutSpanOrJointDistance)
{
    // Evaluated with span 1 and joint distance 0.000001, shown without the latter.
    Reference();
    GirderRecord g = Beam();
    g.Span = 0;
    g.JointLF = 1;
    g.JointDisLF = 0;
    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    double W = 0;
    int16_t no = 0;
    EXPECT_EQ(modDummy::EvaluateGirderHoles(store(), g, dias, table, r1, r2, r3, false, W, no), 5);
    ASSERT_EQ(table.Count(), 20);
    for (int32_t i = 1; i <= table.Count(); ++i) {
        EXPECT_EQ(table.RangeOut[i].find(".000001"), std::string::npos) << table.RangeOut[i];
        EXPECT_EQ(table.RangeIn[i].find(".000001"), std::string::npos) << table.RangeIn[i];
    }
}

// The parameter file is read at the first evaluation and again only when
// it changed, with an installed evaluation state and without one.
TEST_F(EvaluateTest, ParameterFileIsReadAgainOnlyWhenItChanged)
{
    // The parameter file is looked up relative to the working folder, so the folder is switched to
    // the temporary one before the first evaluation.
    CwdGuard cwd(tmp.Path());
    Reference();
    const GirderRecord g = Beam();
    const SleeveRecord s = Opening(g.SlvIDs[1]);
    enum class Disk { Leave, Write, Remove };
    struct Step {
        const char* what;
        Disk disk;
        const char* text;  // written
        // A value set in memory reveals a read: if the unchanged file were read again, the 9 would
        // turn back into 2.5.
        double byHand;     // MinPitch set before the evaluation, 0 none
        double seen;
    };
    const Step steps[] = {
        {"no file: the defaults", Disk::Leave, "", 0, 1.5},
        {"a file", Disk::Write, "[Mark]\r\nMinPitch=2.5\r\n", 0, 2.5},
        {"unchanged file: not read again", Disk::Leave, "", 9, 9},
        {"a changed file", Disk::Write, "[Mark]\r\nMinPitch=3.75\r\n", 0, 3.75},
        {"the file removed: the defaults", Disk::Remove, "", 0, 1.5},
    };
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "with an evaluation state" : "without one");
        // Declared before useState, so it is destroyed after it and the installed state stays
        // alive as long as it is in use.
        modDummy::EvalState state;
        std::optional<modDummy::ScopedEvaluation> useState;
        if (installed) useState.emplace(state);
        ASSERT_EQ(modDummy::HasEvaluation(), installed);
        modDummy::HoleEvaluation ev;
        for (const Step& step : steps) {
            if (step.disk == Disk::Write) tmp.File("DEZADEDE/WELKORPara.ini", step.text);
            if (step.disk == Disk::Remove) std::filesystem::remove(tmp / "DEZADEDE/WELKORPara.ini");
            if (step.byHand != 0) app.gtypPara.MinPitch = step.byHand;
            modDummy::EvaluateHole(store(), g, s, false, 0, ev);
            EXPECT_EQ(app.gtypPara.MinPitch, step.seen) << step.what;
        }
    }
}

// A pass over many openings looks at the file once: a change during the
// pass takes effect at the first evaluation after it.
TEST_F(EvaluateTest, ParameterFileChangedDuringAPassCountsFromTheNextEvaluation)
{
    CwdGuard cwd(tmp.Path());
    modDummy::EvalState state;
    modDummy::ScopedEvaluation useState(state);
    Reference();
    const GirderRecord g = Beam();
    const SleeveRecord s = Opening(g.SlvIDs[1]);
    modDummy::HoleEvaluation ev;
    {
        const modDummy::EvaluationPass pass;
        modDummy::EvaluateHole(store(), g, s, false, 0, ev);
        EXPECT_EQ(app.gtypPara.MinPitch, 1.5);
        tmp.File("DEZADEDE/WELKORPara.ini", "[Mark]\r\nMinPitch=2.5\r\n");
        {
            // Ending the inner pass must not end the outer one. The evaluation after this block
            // checks that: it still sees 1.5.
            const modDummy::EvaluationPass inner;  // nested: the same pass
            modDummy::EvaluateHole(store(), g, s, false, 0, ev);
        }
        modDummy::EvaluateHole(store(), g, s, false, 0, ev);
        EXPECT_EQ(app.gtypPara.MinPitch, 1.5);
    }
    modDummy::EvaluateHole(store(), g, s, false, 0, ev);
    EXPECT_EQ(app.gtypPara.MinPitch, 2.5);

    tmp.File("DEZADEDE/WELKORPara.ini", "[Mark]\r\nMinPitch=3.75\r\n");
    // The file is changed before this pass begins, so the pass has to pick up 3.75 rather than the
    // 2.5 remembered from the evaluation before.
    const modDummy::EvaluationPass next;  // a new pass looks again
    modDummy::EvaluateHole(store(), g, s, false, 0, ev);
    EXPECT_EQ(app.gtypPara.MinPitch, 3.75);
}

// The data folder is relative to the working folder: another working folder
// holds another file, read even when it looks the same.
TEST_F(EvaluateTest, ParameterFileOfAnotherWorkingFolderIsRead)
{
    Reference();
    const GirderRecord g = Beam();
    const SleeveRecord s = Opening(g.SlvIDs[1]);
    modDummy::HoleEvaluation ev;
    const std::string one = tmp.Folder("one"), two = tmp.Folder("two");
    tmp.File("one/DEZADEDE/WELKORPara.ini", "[Mark]\r\nMinPitch=2.5\r\n");
    tmp.File("two/DEZADEDE/WELKORPara.ini", "[Mark]\r\nMinPitch=2.5\r\n");
    {
        CwdGuard cwd(one);
        modDummy::EvaluateHole(store(), g, s, false, 0, ev);
        EXPECT_EQ(app.gtypPara.MinPitch, 2.5);
    }
    // Without this the second check would pass on the 2.5 left from the first folder; now it needs
    // a read of the second file.
    app.gtypPara.MinPitch = 9;
    CwdGuard cwd(two);
    modDummy::EvaluateHole(store(), g, s, false, 0, ev);
    EXPECT_EQ(app.gtypPara.MinPitch, 2.5);
}

} // namespace
