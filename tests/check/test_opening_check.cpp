// The check of the current opening and the list of failed openings without
// any window: a new project in the store, a ring catalogue of its own and a
// scripted engine. Each expected value is worked out by hand from the rules
// of the check panel.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "check/OpeningCheck.h"
#include "data/modMain.h"

namespace {

using OpeningCheck::Pick;
using OpeningCheck::Tone;

// Runs the opening check against scripted candidates, so each expected text, tone and code follows
// from numbers set here. Eval turns Cand rows into an evaluation, the fixture's engine callback
// hands it out, and Check sends it through ListOf, ChooseRing, TakeRing and Judge in that order.
// The fixture's girder and sleeve are shared state: tests edit them directly, Keep writes the
// sleeve to the store, and Check changes the sleeve's ring fields in place, so a second Check
// starts from what the first one left. The list of failed openings reads the store instead, so its
// tests must store their codes first.
struct Cand {
    uint8_t kind = 1;
    // 0 is a pass. ChooseRing also accepts 14 and turns down 3 and 5, as the cases of RingChoice
    // show.
    uint8_t code = 0;
    std::string mark;
    // The second code. With 5 here, a ring failed on its position also gets e_NG in the fit box
    // and a row of its own in the list of failed openings.
    uint8_t code2 = 0;
};

// Capacities Ma 100, Maf 60, Qa 50 in every case (n 1); the forces taken
// from a candidate are M = 80 + i, Q = 25 of every case; Lp 100 i.
CalcResult Result(int i)
{
    CalcResult r;
    r.Malh = r.Mash = r.Muh = 100;
    r.Malhf = r.Mashf = r.Muhf = 60;
    r.Qalh = r.Qash = r.Quh = 50;
    r.n = 1;
    // The candidate number is readable from the moment: 81 means candidate 1 was used, 82
    // candidate 2.
    r.Mdl = 80 + i;
    r.Qdl = 25;
    // The last two slots hold the same force, so the expected values do not depend on which of
    // them the check reads.
    r.MdsDir = {0, 80.0 + i, 80.0 + i};
    r.QdsDir = {0, 25, 25};
    r.MduDir = {0, 80.0 + i, 80.0 + i};
    r.QduDir = {0, 25, 25};
    r.Lp = 100.0 * i;
    // 0.25 is exact in binary, so 20.25 can be compared with EXPECT_EQ. It is also a tie at one
    // decimal: 10.25 is expected on the panel as 10.3, rounded up.
    r.W = 10.0 * i + 0.25;
    r.LhNo = static_cast<int16_t>(i);
    r.RangeText = "R" + std::to_string(i);
    return r;
}

// Builds the parallel lists of an evaluation, one slot per Cand. The lists count from 1, so
// Types[1] is the first candidate. code is the evaluation's own verdict, used when no ring is
// taken, and index is the 1-based candidate it proposes, with 0 for none.
modDummy::HoleEvaluation Eval(std::initializer_list<Cand> cands, uint8_t code = 0, int16_t index = 0)
{
    modDummy::HoleEvaluation e;
    e.HoleDia = 150;
    e.Code = code;
    e.NGText = modWelkorCalc::GetNGText(code);
    e.Index = index;
    e.OutsideFlag = true;
    int i = 0;
    for (const Cand& c : cands) {
        ++i;
        e.Types.Add(c.kind);
        e.Codes.Add(c.code);
        e.Codes2.Add(c.code2);
        e.Marks.Add(c.mark);
        e.Results.Add(Result(i));
        // The outside and inside lists get different values (11 and 21 for candidate 1, "E1" and
        // "e1" below), so an expected "E1" can come from the outside list alone.
        e.ResultsOut.Add(Result(10 + i));
        e.ResultsIn.Add(Result(20 + i));
        e.ERangesOut.Add("E" + std::to_string(i));
        e.ERangesIn.Add("e" + std::to_string(i));
        e.CodesOut.Add(c.code);
        e.CodesIn.Add(c.code);
    }
    return e;
}

// Bsf decides the fit: the room for the web is Bs - Bsf, with Bs fixed at 40. D3 188 is the size
// that comes off the distance between two openings for the clear distance, as in
// NeighboursOnTheBeam.
RingRecord Ring(const std::string& mark, uint8_t type, double bsf)
{
    RingRecord r;
    r.Mark = mark;
    r.RingType = type;
    r.HoleDia = 150;
    r.Bs = 40;
    r.Bsf = bsf;
    r.D1 = 165;
    r.D2 = 173;
    r.D3 = 188;
    return r;
}

// The same figures as the size text "400*200*8*13" given to the girder in SetUp. Keep the two in
// step, since the web of 8 and the depth of 400 carry the expected fit and d/D.
SectionData H400()
{
    SectionData s;
    s.ShapeKind = 1;
    s.D = 400;
    s.B = 200;
    s.Tw = 8;
    s.Tf = 13;
    s.R = 13;
    return s;
}

// googletest builds a new fixture object for each test, so a test may change the members freely
// without restoring them.
class OpeningCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first: the steps below read girder 1 and floor 1 and an opening already on
        // that girder.
        floorId = modDummy::MakeNewProject();
        // 150J fits a web of 8 (40 - 21 = 19); 150C does not (40 - 35 = 5).
        List1<RingRecord> rings{Ring("150J", 1, 21), Ring("150C", 2, 35)};
        app.gobjWelkor.SetAllData(rings.Count(), rings);
        // The callback reads probe, scripts and script when it is called, not when it is set, so a
        // test can assign them after SetUp and the next evaluation uses them.
        engine.EvaluateHole = [this](const clsWELKORData&, const GirderRecord&, const SleeveRecord& s,
                                     modDummy::HoleEvaluation& out) {
            // A diameter of 100 at position 0 marks the probe at the beam end. It is tested before
            // the scripts by id, so a test opening must not use that pair of values; the ones here
            // have diameter 150 or 0.
            const bool probing = s.Dia == 100 && s.HolePos == 0;
            if (probing) out = probe;
            else if (auto it = scripts.find(s.SlvID); it != scripts.end()) out = it->second;
            else out = script;
            // The number of candidates goes back to the caller, which bounds the list with it. An
            // unset probe therefore gives 0.
            return out.Types.Count();
        };
        girder = Stored();
        girder.Span = 6000;
        girder.Sekkei = 1;
        girder.GirType = 0;
        girder.Kouzou = 1;
        girder.Series = 3;  // built up: its size needs no section table
        girder.Size = "400*200*8*13";
        girder.SeriesLF = 3;
        girder.SizeLF = "400*200*8*13";
        girder.Name = "G1";
        girder.Tori = "X1";
        store().SetGirder(girder, false);
        // SlvIDs counts from 1, so this is the first opening of the girder.
        sleeve = Opening(girder.SlvIDs[1]);
        sleeve.Dia = 150;
        sleeve.HolePos = 1500;
        sleeve.Henshin = 200;
        store().SetSleeve(sleeve, nullptr, false);
        // Read again after both records are stored, so that the local copy agrees with the store
        // before the sections are added.
        girder = Stored();
        // Has to follow the read, which replaces the whole record. AddOpening carries the section
        // across its own read for the same reason.
        girder.Sec = girder.SecLF = H400();
        // 150/400 = 0.375 stays within 0.5, so the ratio box passes unless a test lowers the
        // limit.
        HoleRatio(0.5);
    }

    clsWELKORData& store() { return *app.gobjWelkorData; }
    // Returns a copy. Changes to it reach the store through SetGirder, and Check works with the
    // fixture's copy, so tests can set Sekkei or Kata without storing them.
    GirderRecord Stored()
    {
        GirderRecord g;
        store().GetGirder(1, g, 1);
        return g;
    }
    SleeveRecord Opening(int32_t id)
    {
        SleeveRecord s;
        store().GetSleeve(id, s, 0);
        return s;
    }
    // Reads the floor, changes one field and writes it back, so that the other fields of the floor
    // survive.
    void HoleRatio(double ratio)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        f.HoleRatio = ratio;
        store().SetFloor(f, false);
    }
    // Mark, kind and diameter are set or emptied together, so an opening without a ring has none
    // of the three. The kind is not looked up from the mark: 150C needs kind 2 passed in. The
    // whole sleeve is stored, so position, diameter or typed forces changed beforehand go with it.
    void Keep(const std::string& mark, uint8_t kind = 1)
    {
        sleeve.WelkorName = mark;
        sleeve.WelkorKind = mark.empty() ? 0 : kind;
        sleeve.WelkorDia = mark.empty() ? 0 : 150;
        store().SetSleeve(sleeve, nullptr, false);
    }
    // Adds a 150 opening with a ring of kind 1 and returns its id, which AddSleeve fills in on the
    // record passed to it.
    int32_t AddOpening(double lh, const std::string& mark)
    {
        SleeveRecord s;
        s.FloorID = girder.FloorID;
        s.GirID = girder.GirID;
        s.HolePos = lh;
        s.Dia = 150;
        s.Henshin = 200;
        s.WelkorName = mark;
        s.WelkorKind = 1;
        s.WelkorDia = 150;
        store().AddSleeve(s, nullptr);
        // The girder is read again because its list of openings has grown. Sec is put back into
        // both sections, so a different SecLF is lost here, and so is any other girder change that
        // was not stored.
        const SectionData sec = girder.Sec;
        girder = Stored();
        girder.Sec = girder.SecLF = sec;
        return s.SlvID;
    }

    // The check as the window runs it: evaluate, choose, then judge with the
    // entry the choice selects.
    OpeningCheck::Outcome Check(bool reselect = false)
    {
        // Starts from an empty evaluation, so a second Check in the same test cannot see
        // candidates of the first.
        ev = modDummy::HoleEvaluation{};
        total = engine.Evaluate(store(), girder, sleeve, ev);
        const OpeningCheck::Candidates c = OpeningCheck::ListOf(ev, total, sleeve.Dia);
        const OpeningCheck::Choice choice = OpeningCheck::ChooseRing(c, girder, sleeve, reselect, "");
        // -1 tells Judge that no candidate was chosen.
        int32_t entry = -1;
        // entry counts from 0 but TakeRing counts from 1, hence the + 1. With entry 1 the second
        // candidate is taken. Pick::Nothing matches neither branch and leaves the ring fields as
        // they are.
        if (choice.pick == Pick::Candidate || choice.pick == Pick::AsUser) {
            entry = choice.entry;
            OpeningCheck::TakeRing(sleeve, ev, total, entry + 1);
        } else if (choice.pick == Pick::NoRing) {
            // Position 0 is no candidate, so TakeRing empties the ring fields and takes the
            // evaluation's own code.
            OpeningCheck::TakeRing(sleeve, ev, total, 0);
        }
        // The last field is the chart of the check before. It is empty here; tests on what stays
        // of an old chart build their own Input.
        const OpeningCheck::Input in{store(), app.gobjWelkor, engine, girder, sleeve, c, entry, "", {}};
        return OpeningCheck::Judge(in);
    }

    ProgramCore program;
    // Refers into program, so it must be declared after it: members are initialised in order of
    // declaration.
    modMain::State& app = program.app;
    HoleEngine engine;
    // The default answer of the engine: one passing candidate, 150J, which fits the web.
    modDummy::HoleEvaluation script = Eval({{1, 0, "150J"}});
    modDummy::HoleEvaluation probe;
    // Answers for single openings by id, used in place of script when there is an entry.
    std::map<int32_t, modDummy::HoleEvaluation> scripts;
    int32_t floorId = 0;
    GirderRecord girder;
    SleeveRecord sleeve;
    modDummy::HoleEvaluation ev;
    int32_t total = 0;
};

// --- the ring chosen ----------------------------------------------------------

TEST_F(OpeningCheckTest, RingChoice)
{
    struct Case {
        const char* name;
        modDummy::HoleEvaluation ev;
        uint8_t sekkei;
        std::string kept;
        bool reselect;
        std::string shownBefore;
        Pick pick;
        int32_t entry;
    };
    // entry counts from 0. With codes 3 and 0 the first candidate is passed over and entry 1 is
    // expected. With Sekkei 0 the codes do not choose: the ring shown before is looked up by its
    // mark, so 150C gives entry 1 and the unlisted 150X gives nothing.
    const Case cases[] = {
        {"its own ring is kept", Eval({{1, 0, "150J"}, {2, 0, "150C"}}), 1, "150C", false, "", Pick::Candidate, 1},
        {"first acceptable", Eval({{1, 3, "150J"}, {2, 0, "150C"}}), 1, "", false, "", Pick::Candidate, 1},
        {"web ratio only is acceptable", Eval({{1, 14, "150J"}}), 1, "", false, "", Pick::Candidate, 0},
        {"none acceptable", Eval({{1, 3, "150J"}, {2, 5, "150C"}}, 3), 1, "", false, "", Pick::NoRing, -1},
        {"reselect skips type 7", Eval({{7, 0, "150S"}, {1, 0, "150J"}}), 1, "150S", true, "", Pick::Candidate, 1},
        {"reselect finds none", Eval({{1, 3, "150J"}}, 3), 1, "150J", true, "", Pick::NoRing, -1},
        {"typed: shown before", Eval({{1, 0, "150J"}, {2, 0, "150C"}}), 0, "", false, "150C", Pick::AsUser, 1},
        {"typed: nothing shown", Eval({{1, 0, "150J"}}), 0, "", false, "150X", Pick::Nothing, -1},
    };
    for (const Case& c : cases) {
        GirderRecord g = girder;
        g.Sekkei = c.sekkei;
        SleeveRecord s = sleeve;
        s.WelkorName = c.kept;
        const auto cands = OpeningCheck::ListOf(c.ev, c.ev.Types.Count(), 150);
        const auto choice = OpeningCheck::ChooseRing(cands, g, s, c.reselect, c.shownBefore);
        EXPECT_EQ(choice.pick, c.pick) << c.name;
        EXPECT_EQ(choice.entry, c.entry) << c.name;
    }
}

// TakeRing counts from 1. Position 2 copies the second candidate with its own code 14 and clears
// the tentative type; position 3 of 2 empties the ring, falls back to the evaluation's code 3 and
// records the type of proposed candidate 2.
TEST_F(OpeningCheckTest, TakingARingOrNone)
{
    const auto e = Eval({{1, 0, "150J"}, {2, 14, "150C"}}, 3, 2);
    SleeveRecord s = sleeve;
    OpeningCheck::TakeRing(s, e, 2, 2);
    EXPECT_EQ(s.WelkorKind, 2);
    EXPECT_EQ(s.WelkorName, "150C");
    EXPECT_EQ(s.WelkorDia, 150);
    EXPECT_EQ(s.NGCode, 14);
    EXPECT_EQ(s.TempKind, 0);
    OpeningCheck::TakeRing(s, e, 2, 3);  // beyond the list: no ring
    EXPECT_EQ(s.WelkorKind, 0);
    EXPECT_EQ(s.WelkorName, "");
    EXPECT_EQ(s.WelkorDia, 0);
    EXPECT_EQ(s.NGCode, 3);
    EXPECT_EQ(s.TempKind, 2);  // the tentative candidate's type
}

// The button is on when selecting again would change the ring, be it to another one or to none. No
// value means that the button's state is not touched, which is the case for typed forces.
TEST_F(OpeningCheckTest, ReselectButtons)
{
    struct Case {
        uint8_t sekkei;
        modDummy::HoleEvaluation ev;
        std::string name;
        int32_t kind;
        std::optional<bool> on;
    };
    const Case cases[] = {
        {0, Eval({{1, 0, "150J"}}), "", 0, std::nullopt},           // typed: left alone
        {1, Eval({{1, 0, "150J"}}), "150C", 2, true},               // another ring would be chosen
        {1, Eval({{1, 3, "150J"}, {2, 0, "150C"}}), "150C", 2, false},  // it has the first acceptable
        {1, Eval({{1, 3, "150J"}}, 3), "150J", 1, true},            // none acceptable: the ring would go
        {1, Eval({{1, 3, "150J"}}, 3), "", 0, false},               // none, and it has none
    };
    for (const Case& c : cases) {
        GirderRecord g = girder;
        g.Sekkei = c.sekkei;
        SleeveRecord s = sleeve;
        s.WelkorName = c.name;
        s.WelkorKind = c.kind;
        const auto cands = OpeningCheck::ListOf(c.ev, c.ev.Types.Count(), 150);
        EXPECT_EQ(OpeningCheck::ReselectEnabled(cands, g, s), c.on) << c.name;
    }
}

TEST_F(OpeningCheckTest, OtherOpeningsUpdated)
{
    struct Case {
        const char* name;
        uint8_t sekkei;
        bool reselect;
        std::string own;
        modDummy::HoleEvaluation ev;
        std::string ring;  // "" none
        uint8_t code;
        double mdl;        // 80 + the candidate whose forces it takes, 0 none
    };
    const Case cases[] = {
        {"computed keeps its ring", 1, false, "150C", Eval({{1, 0, "150J"}, {2, 3, "150C"}}), "150C", 3, 82},
        {"computed re-selected", 1, true, "150C", Eval({{1, 0, "150J"}, {2, 3, "150C"}}), "150J", 0, 81},
        {"computed, its ring not offered", 1, false, "150X", Eval({{1, 3, "150J"}, {2, 0, "150C"}}), "150C", 0, 82},
        {"computed, none passed", 1, false, "", Eval({{1, 3, "150J"}}, 3, 1), "", 3, 81},
        {"computed, none and no proposal", 1, false, "", Eval({{1, 3, "150J"}}, 3, 0), "", 3, 0},
        {"typed keeps its ring", 0, false, "150C", Eval({{1, 0, "150J"}}), "150C", 9, 0},
        {"typed re-selected skips type 7", 0, true, "150C", Eval({{7, 0, "150S"}, {1, 0, "150J"}}), "150J", 0, 82},
    };
    for (const Case& c : cases) {
        // UpdatedOther runs the evaluation itself, so the case goes in through the engine and not
        // as an argument.
        script = c.ev;
        GirderRecord g = girder;
        g.Sekkei = c.sekkei;
        SleeveRecord s = sleeve;
        s.WelkorName = c.own;
        s.WelkorKind = c.own.empty() ? 0 : 2;
        // A code no candidate here carries. It survives in the typed case whose ring is not
        // offered, which shows that the record was left alone; the other cases must overwrite it.
        s.NGCode = 9;
        const SleeveRecord out = OpeningCheck::UpdatedOther(engine, store(), g, s, c.reselect);
        EXPECT_EQ(out.WelkorName, c.ring) << c.name;
        EXPECT_EQ(out.WelkorKind != 0, !c.ring.empty()) << c.name;
        EXPECT_EQ(out.NGCode, c.code) << c.name;
        // Shows whose forces were taken: 82 is candidate 2. Where no ring passes, the proposed
        // candidate supplies them, 81 for index 1, and with index 0 they stay 0.
        EXPECT_EQ(out.MDL, c.mdl) << c.name;
    }
}

// A proposal does not need a passing candidate: both have code 3 here, and index 2 still gives the
// ring of kind 2.
TEST_F(OpeningCheckTest, ARingProposed)
{
    script = Eval({{1, 3, "150J"}, {2, 3, "150C"}}, 3, 2);
    SleeveRecord s = sleeve;
    EXPECT_TRUE(OpeningCheck::ProposeRing(engine, store(), girder, s));
    EXPECT_EQ(s.WelkorKind, 2);
    EXPECT_EQ(s.WelkorDia, 150);
    script.Index = 0;
    EXPECT_FALSE(OpeningCheck::ProposeRing(engine, store(), girder, s));
    s.Dia = 0;
    // The index is valid again, so the missing diameter is the one thing left that can refuse the
    // proposal.
    script.Index = 2;
    EXPECT_FALSE(OpeningCheck::ProposeRing(engine, store(), girder, s));  // no diameter, no ring
}

// --- the judgement boxes --------------------------------------------------------

TEST_F(OpeningCheckTest, JudgementBoxes)
{
    struct Case {
        const char* name;
        modDummy::HoleEvaluation ev;
        std::string kept;
        std::string judgement;
        Tone tone;
        std::string fit;
        Tone fitTone;
    };
    // The two boxes are judged apart. 150C passes on its forces but leaves 40 - 35 = 5 for a web
    // of 8; 150J fails on shear and still fits. In the fourth case the second code 5 overrides a
    // width that would fit, 19 against 8.
    const Case cases[] = {
        {"a passing ring", Eval({{1, 0, "150J"}}), "150J", "OK", Tone::OK, "OK", Tone::OK},
        {"a ring too narrow for the web", Eval({{2, 0, "150C"}}), "150C", "OK", Tone::OK, "NG", Tone::NG},
        {"a ring failed on its shear", Eval({{1, 12, "150J"}}), "150J", "Q_NG", Tone::NG, "OK", Tone::OK},
        {"a ring out of height", Eval({{1, 1, "150J", 5}}), "150J", "Lh_NG", Tone::NG, "e_NG", Tone::NG},
        {"no ring: the evaluation's code", Eval({{1, 3, "150J"}}, 3, 1), "", "NG", Tone::NG, "", Tone::Neutral},
    };
    for (const Case& c : cases) {
        script = c.ev;
        // Gives the stored ring the kind of the first candidate. In the case without a ring the
        // mark is empty and Keep stores kind 0 instead.
        Keep(c.kept, c.ev.Types[1]);
        const auto out = Check();
        EXPECT_EQ(out.panel.judgement.text, c.judgement) << c.name;
        EXPECT_EQ(out.panel.judgement.tone, c.tone) << c.name;
        EXPECT_EQ(out.panel.fit.text, c.fit) << c.name;
        EXPECT_EQ(out.panel.fit.tone, c.fitTone) << c.name;
    }
}

// The fit box judges the web at the opening: in an end zone (Lt 1500 of a
// fixed end) that of the end member, 10 mm, where 150J with 40 − 31 = 9
// does not fit; elsewhere the centre's 8 mm, where it does. Far end alone
// fixed (Kata 2): its zone is Lh ≥ 6000 − 1500 = 4500 only.
TEST_F(OpeningCheckTest, FitOnTheEndMembersWebInItsZone)
{
    // Bsf 31 leaves 9, between the webs of 8 and 10, so the fit box reveals which web was read.
    // The 150J of SetUp leaves 19 and would fit both.
    List1<RingRecord> rings{Ring("150J", 1, 31)};
    app.gobjWelkor.SetAllData(rings.Count(), rings);
    girder.JointLF = 1;
    girder.JointDisLF = 1500;
    girder.MemberLF = 1;
    girder.SecLF.D = 500;
    girder.SecLF.Tw = 10;
    const struct {
        uint8_t kata;
        double lh;
        const char* fit;
    } cases[] = {{0, 300, "NG"}, {0, 3000, "OK"}, {0, 5500, "NG"}, {2, 300, "OK"}, {2, 5500, "NG"}};
    for (const auto& c : cases) {
        girder.Kata = c.kata;
        sleeve.HolePos = c.lh;
        Keep("150J");
        const auto out = Check();
        EXPECT_EQ(out.panel.fit.text, c.fit) << int(c.kata) << " " << c.lh;
    }
}

TEST_F(OpeningCheckTest, NoRingNoOK)
{
    // Neither code is acceptable and 150X is not in the list, so the choice ends at no ring and
    // the stored ring is dropped.
    script = Eval({{1, 3, "150J"}, {2, 4, "150C"}}, 3, 1);
    Keep("150X");  // a ring the evaluation no longer offers
    const auto out = Check();
    EXPECT_EQ(out.sleeve.WelkorKind, 0);
    ASSERT_TRUE(out.stored);  // stored unmarked without its ring
    EXPECT_EQ(out.stored->WelkorName, "");
    EXPECT_EQ(out.panel.judgement.text, "NG");
    EXPECT_EQ(out.panel.fit.tip, "ウェルコルの型式が未設定のため、判定できません。");
    // A check that did not run still reports passed, so passed means something only together with
    // run.
    for (const auto& row : out.panel.checks) {
        EXPECT_FALSE(row.run);
        EXPECT_TRUE(row.passed);
    }
    // The proposed candidate's forces, position range and e range speak for it.
    EXPECT_EQ(out.sleeve.MDL, 81);
    EXPECT_EQ(out.panel.lhRange, "R1");
    EXPECT_EQ(out.panel.eMax, "E1");
    EXPECT_TRUE(out.panel.noPlace);  // computed forces, "NG": no admissible place
    EXPECT_EQ(out.panel.tentative.text, "150J");
    EXPECT_TRUE(out.panel.tentativeLabel);
}

TEST_F(OpeningCheckTest, AnOpeningOutsideTheBeamIsLhNG)
{
    // The span is 6000, so an opening exactly at the far end already counts as outside.
    for (const double lh : {-1.0, 6000.0, 7000.0}) {
        sleeve.HolePos = lh;
        // Both candidates pass. The position alone has to produce code 1 and keep the first
        // acceptable ring from being taken.
        script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
        Keep("");
        const auto out = Check();
        EXPECT_EQ(out.sleeve.WelkorKind, 0) << lh;
        EXPECT_EQ(out.sleeve.NGCode, 1) << lh;
        EXPECT_EQ(out.panel.judgement.text, "Lh_NG") << lh;
        EXPECT_EQ(out.panel.judgement.tone, Tone::NG) << lh;
    }
}

TEST_F(OpeningCheckTest, HoleRatios)
{
    struct Case {
        const char* name;
        int32_t kouzou;
        double dia;
        double holeRatio;
        double drc;
        std::string ratio;
        // No value leaves the box's colour untouched, while Tone::Neutral sets it back. The RC box
        // of a steel beam expects the former, a missing diameter the latter.
        std::optional<Tone> tone;
        std::string rc;
        std::optional<Tone> rcTone;
    };
    // d/D = 150/400 = 0.375; SRC: 0.7 D = 280, Lh 1500 between Lp 100 and
    // 6000 - 100: 0.4 Drc.
    const Case cases[] = {
        {"S within the ratio", 1, 150, 0.5, 0, "0.375", Tone::OK, "", std::nullopt},
        {"S beyond the ratio", 1, 150, 0.3, 0, "0.375", Tone::NG, "", std::nullopt},
        {"SRC, 150 above 0.4 x 300", 2, 150, 0.5, 300, "0.375", Tone::OK, "0.5", Tone::NG},
        {"SRC, 150 within 0.4 x 400", 2, 150, 0.5, 400, "0.375", Tone::OK, "0.375", Tone::OK},
        {"SRC without an RC depth", 2, 150, 0.5, 0, "0.375", Tone::OK, "0", Tone::NG},
        {"no diameter, no ratios", 1, 0, 0.5, 0, "", Tone::Neutral, "", Tone::Neutral},
    };
    for (const Case& c : cases) {
        girder.Kouzou = c.kouzou;
        // The RC ratio is diameter over this depth: 150/300 = 0.5. A depth of 0 must not be
        // divided by; the box is expected to show 0 and NG.
        girder.RCHarisei = c.drc;
        sleeve.Dia = c.dia;
        HoleRatio(c.holeRatio);
        Keep("150J");
        const auto out = Check();
        EXPECT_EQ(out.panel.ratio.text, c.ratio) << c.name;
        EXPECT_EQ(out.panel.ratio.tone, c.tone) << c.name;
        EXPECT_EQ(out.panel.ratioRc.text, c.rc) << c.name;
        EXPECT_EQ(out.panel.ratioRc.tone, c.rcTone) << c.name;
    }
    // Relies on the state the loop leaves behind. The case without a diameter has to stay last, or
    // this tip is not shown.
    EXPECT_EQ(Check().panel.ratio.tip, "部材サイズ、または孔径が未設定のため、判定できません。。");
}

TEST_F(OpeningCheckTest, NeighboursOnTheBeam)
{
    Keep("150J");
    // A single opening has no neighbour to fail with.
    EXPECT_EQ(Check().panel.judgement.text, "OK");
    // 1500 and 1700: P = 200 below 1.5 x (150 + 150) / 2 = 225.
    const int32_t next = AddOpening(1700, "150J");
    EXPECT_EQ(Check().panel.judgement.text, "P_NG↓");
    EXPECT_EQ(Check().panel.judgement.tone, Tone::NG);
    // The same pair seen from the opening at 1700: its neighbour now lies on the other side, so
    // the arrow turns.
    sleeve = Opening(next);
    EXPECT_EQ(Check().panel.judgement.text, "P_NG↑");
    // 1500 and 2000: P = 500 is enough, the clear distance 500 - 188 is too.
    SleeveRecord s = Opening(next);
    s.HolePos = 2000;
    store().SetSleeve(s, nullptr, false);
    // Back to the opening at 1500, whose neighbour has moved to 2000 in the store.
    sleeve = Opening(girder.SlvIDs[1]);
    EXPECT_EQ(Check().panel.judgement.text, "OK");
}

TEST_F(OpeningCheckTest, TypedForcesAgainstComputed)
{
    Keep("150J");
    sleeve.MDLManual = 80;  // v = 0.4 * 25 / 50 + 80 / 100 = 1.0: passes
    sleeve.QDLManual = 25;
    sleeve.MDSManual = 7;
    girder.GirType = 1;  // a small beam: the long-term pair only

    // Computed forces: the candidate's 81 and 25 replace the typed 80 and 25.
    girder.Sekkei = 1;
    auto out = Check();
    EXPECT_EQ(out.sleeve.MDL, 81);  // the candidate's, M = 81 fails v = 1.01
    EXPECT_EQ(out.panel.forces[0], "81.0");
    EXPECT_EQ(out.panel.forces[2], "");  // not a girder: emptied
    EXPECT_TRUE(out.panel.checks[0].run);
    EXPECT_FALSE(out.panel.checks[0].passed);
    EXPECT_FALSE(out.panel.checks[1].run);
    EXPECT_EQ(out.panel.judgement.text, "OK");  // computed forces keep the judgement
    // The failed force check does not reach the code, which stays the candidate's own 0.
    EXPECT_EQ(out.sleeve.NGCode, 0);
    EXPECT_FALSE(out.panel.figureView);
    EXPECT_EQ(out.panel.uniformLoad, "10.3");  // W 10.25 of the candidate
    EXPECT_EQ(out.panel.governing, 1);

    // Now the typed 80 and 25 count. They give exactly 1.0, which still passes.
    girder.Sekkei = 0;
    Keep("150J");
    out = Check();
    EXPECT_EQ(out.sleeve.MDL, 80);
    EXPECT_EQ(out.panel.forces[0], "80.0");
    // An empty text clears the box, as in the computed case above; no value at all leaves its
    // content alone.
    EXPECT_FALSE(out.panel.forces[2]);  // typed: the box keeps what was typed
    EXPECT_TRUE(out.panel.checks[0].passed);
    EXPECT_EQ(out.panel.judgement.text, "OK");
    EXPECT_FALSE(out.panel.uniformLoad);  // the beam's load is not taken

    // One unit more gives 0.2 + 0.81 = 1.01. With typed forces the failed check does become the
    // judgement, with code 13, unlike the computed case above with the same moment.
    sleeve.MDLManual = 81;
    Keep("150J");
    out = Check();
    EXPECT_FALSE(out.panel.checks[0].passed);
    EXPECT_EQ(out.panel.judgement.text, "NG");
    EXPECT_EQ(out.panel.judgement.tone, Tone::NG);
    EXPECT_EQ(out.sleeve.NGCode, 13);
    EXPECT_TRUE(out.panel.figureView);
}

TEST_F(OpeningCheckTest, ForceChecksOfAGirder)
{
    Keep("150J");
    const auto out = Check();
    for (const auto& row : out.panel.checks) EXPECT_TRUE(row.run);
    // The values are dereferenced below, so a case that was not judged would make those lines
    // undefined.
    for (const auto& judged : out.caseJudge) EXPECT_TRUE(judged.has_value());
    // M = 81, Q = 25 against 100, 60, 50: v = 1.01 fails long and short.
    EXPECT_FALSE(*out.caseJudge[0]);
    EXPECT_FALSE(*out.caseJudge[1]);
    EXPECT_FALSE(*out.caseJudge[2]);
    // Slots 0 to 2 hold the capacities of the first case, and slot 9 holds n.
    EXPECT_EQ(out.curve[0], 100);
    EXPECT_EQ(out.curve[1], 60);
    EXPECT_EQ(out.curve[2], 50);
    EXPECT_EQ(out.curve[9], 1);
    EXPECT_EQ(out.panel.capacities[0], "100.0");
}

TEST_F(OpeningCheckTest, TypedForcesWithoutARingShowNoCapacities)
{
    girder.Sekkei = 0;
    script = Eval({{1, 3, "150J"}}, 3, 1);
    Keep("");
    const auto cands = OpeningCheck::ListOf(script, 1, 150);
    std::array<double, 10> before{};
    // 7 is a marker: a slot that was cleared reads 0, one that was left alone still reads 7.
    before.fill(7);
    const OpeningCheck::Input in{store(), app.gobjWelkor, engine, girder, sleeve, cands, -1, "", before};
    const auto out = OpeningCheck::Judge(in);
    for (const std::string& text : out.panel.capacities) EXPECT_EQ(text, "");
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out.curve[static_cast<std::size_t>(i)], 0) << i;
    EXPECT_EQ(out.curve[9], 7);  // n stays as the last chart left it
}

// Typed forces and a stored ring the evaluation no longer offers: no entry
// is chosen, so nothing was checked with that ring. No capacity, no force
// check and no chart line may speak for it.
TEST_F(OpeningCheckTest, TypedForcesWithAStoredRingNotOfferedAreNotChecked)
{
    girder.Sekkei = 0;
    script = Eval({{1, 0, "150J"}});
    Keep("150C", 2);
    sleeve.MDLManual = 500;  // far beyond any capacity, were one read
    sleeve.QDLManual = 300;
    // Fills the remaining pairs too, so that no force check could pass merely because its forces
    // were zero.
    sleeve.MDSManual = sleeve.MDS2Manual = sleeve.MDUManual = sleeve.MDU2Manual = 500;
    sleeve.QDSManual = sleeve.QDS2Manual = sleeve.QDUManual = sleeve.QDU2Manual = 300;
    // Follows the steps of Check by hand, because the earlier chart has to be passed to Judge.
    // TakeRing is left out, as Check does for this pick.
    ev = modDummy::HoleEvaluation{};
    total = engine.Evaluate(store(), girder, sleeve, ev);
    const auto cands = OpeningCheck::ListOf(ev, total, sleeve.Dia);
    const auto choice = OpeningCheck::ChooseRing(cands, girder, sleeve, false, "");
    // The premise of the test. With any other pick the expectations below would be about a
    // different case.
    ASSERT_EQ(choice.pick, Pick::Nothing);
    std::array<double, 10> before{};
    before.fill(7);
    const OpeningCheck::Input in{store(), app.gobjWelkor, engine, girder, sleeve, cands, choice.entry, "", before};
    const auto out = OpeningCheck::Judge(in);
    EXPECT_EQ(out.sleeve.WelkorName, "150C");  // the ring fields stay as they were
    for (std::size_t row = 0; row < out.panel.checks.size(); ++row) {
        EXPECT_FALSE(out.panel.checks[row].run) << row;
        EXPECT_TRUE(out.panel.checks[row].passed) << row;
    }
    // 13 is the code of a failed force check; with forces this large it would appear if a capacity
    // had been read.
    EXPECT_NE(out.sleeve.NGCode, 13);
    EXPECT_EQ(out.panel.judgement.text, "");
    for (std::size_t i = 0; i < out.panel.capacities.size(); ++i) EXPECT_EQ(out.panel.capacities[i], "") << i;
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(out.curve[i], 0) << i;
    EXPECT_EQ(out.curve[9], 7);  // n stays as the last chart left it
}

TEST_F(OpeningCheckTest, WithoutARingOrFailureTheProbeGivesTheLoad)
{
    // Case C: no code and no ring; the 100 mm probe at the beam end proposes
    // candidate 2, whose W 20.25 and criterion 2 the beam takes.
    script = Eval({{1, 0, "150J"}});
    probe = Eval({{1, 1, "100J"}, {1, 1, "100K"}}, 1, 2);
    girder.Sekkei = 1;
    Keep("");
    const auto cands = OpeningCheck::ListOf(script, 1, 150);
    // Judge is called directly with entry -1. Check would choose the passing 150J here, and the
    // case without a ring would never arise.
    const OpeningCheck::Input in{store(), app.gobjWelkor, engine, girder, sleeve, cands, -1, "", {}};
    const auto out = OpeningCheck::Judge(in);
    EXPECT_EQ(out.panel.judgement.text, "");
    EXPECT_EQ(out.panel.judgement.tone, Tone::Neutral);
    EXPECT_FALSE(out.stored);
    EXPECT_EQ(out.girder.WCode1, 2);
    EXPECT_EQ(out.girder.W1, 20.25);
    EXPECT_EQ(out.panel.governing, 2);
    // The probe supplies load and criterion for the beam, but its position and forces must not
    // land in the opening.
    EXPECT_EQ(out.sleeve.Lp, 0);
    EXPECT_EQ(out.sleeve.MDL, 0);
}

TEST_F(OpeningCheckTest, TentativeRing)
{
    // Index 0: candidates exist but none is proposed, so the box stays empty in its plain colour.
    script = Eval({{1, 3, "150J"}, {2, 3, "150C"}}, 3, 0);
    Keep("");
    auto out = Check();
    EXPECT_EQ(out.panel.tentative.text, "");
    EXPECT_EQ(out.panel.tentative.tone, Tone::Face);
    EXPECT_FALSE(out.panel.tentativeLabel);
    EXPECT_EQ(out.panel.eMax, "");  // no tentative candidate: slot 0
    // The same candidates with the second one proposed: its mark and its e range "E2" now appear,
    // though its code is still 3.
    script = Eval({{1, 3, "150J"}, {2, 3, "150C"}}, 3, 2);
    Keep("");
    out = Check();
    EXPECT_EQ(out.panel.tentative.text, "150C");
    EXPECT_EQ(out.panel.tentative.tone, Tone::OK);
    EXPECT_EQ(out.panel.eMax, "E2");
}

// --- the list of failed openings -----------------------------------------------

TEST_F(OpeningCheckTest, FailedOpeningsFromTheStore)
{
    // Opening 1 failed on its position with a candidate of its type out of
    // height and too near opening 2 (P_NG↓); opening 2 failed on shear; a
    // third at 4000 passed.
    Keep("150J");
    // The failure code is stored, since the list picks its openings by the code in the store.
    SleeveRecord s = sleeve;
    s.NGCode = 1;
    store().SetSleeve(s, nullptr, false);
    const int32_t second = AddOpening(1700, "150J");
    SleeveRecord t = Opening(second);
    t.NGCode = 12;
    store().SetSleeve(t, nullptr, false);
    AddOpening(4000, "150J");
    // Scripted for the first opening only; the others get the default script with its passing
    // candidate.
    scripts[s.SlvID] = Eval({{1, 1, "150J", 5}, {2, 1, "150C", 5}, {1, 1, "150K", 0}});

    const auto rows = OpeningCheck::FailedOpenings(store(), girder.FloorID, engine);
    // Three rows for opening 1 and one for opening 2. The assertion stops the test before the
    // indexes below could run past the end.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].entry);
    EXPECT_EQ(rows[0].beamNo, "1");
    EXPECT_EQ(rows[0].openingNo, "1");
    EXPECT_EQ(rows[0].beamMark, "G1");
    EXPECT_EQ(rows[0].gridLine, "X1");
    EXPECT_EQ(rows[0].ringMark, "150J");
    EXPECT_EQ(rows[0].lh, "1500");
    EXPECT_EQ(rows[0].e, "200");
    EXPECT_EQ(rows[0].judgement, "Lh_NG");
    EXPECT_EQ(rows[0].remedy, "孔位置Lhを変更する");
    EXPECT_EQ(rows[0].slvId, s.SlvID);
    // Only the candidate of its own type 1 with second code 5.
    EXPECT_FALSE(rows[1].entry);
    EXPECT_EQ(rows[1].judgement, "e_NG");
    EXPECT_EQ(rows[1].remedy, "高さEを変更する");
    // A further row of the same opening leaves the number blank but keeps the opening's id, so the
    // row still leads to it.
    EXPECT_EQ(rows[1].beamNo, "");
    EXPECT_EQ(rows[2].judgement, "P_NG↓");
    EXPECT_EQ(rows[2].remedy, "連続孔の間隔を空ける");
    EXPECT_EQ(rows[2].slvId, s.SlvID);
    // Opening 2 lies just as close to opening 1, yet its shear failure is the one row expected for
    // it.
    EXPECT_EQ(rows[3].openingNo, "2");
    EXPECT_EQ(rows[3].judgement, "Q_NG");
    EXPECT_EQ(rows[3].remedy, "孔径を下げる");
    EXPECT_EQ(rows[3].slvId, second);
}

TEST_F(OpeningCheckTest, FailedOpeningsOfOtherFloorsAreNotListed)
{
    SleeveRecord s = sleeve;
    s.NGCode = 2;
    store().SetSleeve(s, nullptr, false);
    EXPECT_EQ(OpeningCheck::FailedOpenings(store(), girder.FloorID, engine).size(), 1u);
    // The failed opening is still stored, so the empty list comes from the floor number alone.
    EXPECT_TRUE(OpeningCheck::FailedOpenings(store(), girder.FloorID + 100, engine).empty());
    // With the code back at 0 the opening leaves the list of its own floor as well.
    s.NGCode = 0;
    store().SetSleeve(s, nullptr, false);
    EXPECT_TRUE(OpeningCheck::FailedOpenings(store(), girder.FloorID, engine).empty());
}

} // namespace
