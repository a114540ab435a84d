// The beam's other openings brought up to date from their evaluations, and
// the ring a neighbouring opening would get.
#include "CheckFixture.h"

namespace {

// Each case stores a ring on a second opening, scripts that opening's evaluation, runs UpdateOther
// and compares the stored record with what the case expects.
TEST_F(UpdateSleeve, RingAndForcesOfAnotherOpening)
{
    const struct {
        const char* what;
        bool computed;
        // Passed to UpdateOther: true chooses the ring anew even when the present one is still
        // among the candidates.
        bool reselect;
        int32_t kind;
        const char* name;
        modDummy::HoleEvaluation ev;
        int32_t wantKind;
        const char* wantName;
        uint8_t wantCode;
        // Counted from 1. In the first case the kept 150C is candidate 2, so its forces are
        // expected although the evaluation proposes candidate 1.
        int forcesFrom;  // candidate whose forces the opening carries; 0 none
    } cases[] = {
        {"ring still listed: kept, its code refreshed", true, false, 2, "150C",
         Eval({{1, 0, "150J"}, {2, 3, "150C"}}, 0, 1), 2, "150C", 3, 2},
        {"ring gone: the first OK candidate", true, false, 3, "150S",
         Eval({{1, 3, "150J"}, {7, 0, "WX-150"}}, 0, 2), 7, "WX-150", 0, 2},
        {"ring gone, none OK: cleared with the overall code", true, false, 3, "150S",
         Eval({{1, 3, "150J"}, {2, 4, "150C"}}, 3, 2), 0, "", 3, 2},
        {"typed forces keep the ring", false, false, 3, "150S", Eval({{1, 0, "150J"}}, 0, 1), 3, "150S", 0, 1},
        {"typed forces re-select never kind 7", false, true, 1, "150J",
         Eval({{7, 0, "WX-150"}, {1, 3, "150J"}}, 3, 0), 0, "", 3, 0},
        {"computed forces re-select kind 7 too", true, true, 1, "150J",
         Eval({{7, 0, "WX-150"}, {1, 3, "150J"}}, 3, 0), 7, "WX-150", 0, 1},
        {"every candidate OK, no ring: the first", true, false, 0, "", Eval({{1, 0, "150J"}, {2, 0, "150C"}}), 1,
         "150J", 0, 1},
        {"typed, no candidate taken, none proposed: no forces", false, false, 2, "150C",
         Eval({{1, 0, "150J"}}, 0, 0), 2, "150C", 0, 0},
    };
    const int32_t other = AddOpening(4000);
    for (const auto& c : cases) {
        // Sekkei 1 makes the beam's forces computed, 0 typed; the expected ring and forces depend
        // on it.
        EditBeam([&](GirderRecord& g) { g.Sekkei = c.computed ? 1 : 0; });
        SleeveRecord s = StoredOpening(other);
        s.WelkorKind = c.kind;
        s.WelkorName = c.name;
        s.WelkorDia = c.kind ? 150 : 0;
        s.NGCode = 0;
        // A value no case expects, so a pass shows that MDL was rewritten, even where the result
        // is 0.
        s.MDL = 99;
        store().SetSleeve(s, nullptr, false);
        // Cleared after the setup's own writes, so the last check of the loop sees only what
        // UpdateOther does to the flag.
        store().SetModified(false);
        scripts[other] = c.ev;
        // Differs from the 150 stored above, which shows that a newly chosen ring takes its
        // diameter from the evaluation.
        scripts[other].HoleDia = 151;

        w->Editor.Check().UpdateOther(s, c.reselect);
        const SleeveRecord stored = StoredOpening(other);
        // UpdateOther changes the caller's record as well as the stored one, and the two must
        // agree.
        EXPECT_EQ(stored, s) << c.what;
        EXPECT_EQ(stored.WelkorKind, c.wantKind) << c.what;
        EXPECT_EQ(stored.WelkorName, c.wantName) << c.what;
        EXPECT_EQ(stored.NGCode, c.wantCode) << c.what;
        const bool changed = c.wantKind != c.kind || std::string(c.wantName) != c.name;
        // The diameter is checked only when the ring changes; a cleared ring must have 0.
        if (changed) {
            EXPECT_EQ(stored.WelkorDia, c.wantKind ? 151 : 0) << c.what;
        }
        const CalcResult from = c.forcesFrom ? Result(c.forcesFrom) : CalcResult{};
        EXPECT_EQ(stored.MDL, from.Mdl) << c.what;
        EXPECT_EQ(stored.QDU2, from.QduDir[2]) << c.what;
        EXPECT_FALSE(store().GetModified()) << c.what;
    }
}

TEST_F(UpdateSleeve, EveryOtherOpeningIsUpdatedOnEveryCheck)
{
    const int32_t a = AddOpening(3000), b = AddOpening(4500);
    Load(w->Editor.Sleeve().SlvID);
    // Answers for the current opening, while scripts[id] answers for one neighbour; three
    // different rings show which evaluation reached which opening.
    script = Eval({{1, 0, "150J"}});
    scripts[a] = Eval({{2, 0, "150C"}});
    scripts[b] = Eval({{3, 0, "150S"}});
    w->Session.Check(false, false, false);
    EXPECT_EQ(StoredOpening(a).WelkorName, "150C");
    EXPECT_EQ(StoredOpening(b).WelkorName, "150S");
    // Exactly one evaluation per opening: neither skipped nor repeated within one check.
    EXPECT_EQ(CallsFor(a), 1);
    EXPECT_EQ(CallsFor(b), 1);
    EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1);
}

TEST_F(UpdateSleeve, TheRingANeighbourWouldGet)
{
    SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
    s.Dia = 0;
    s.WelkorName = "kept";
    calls.clear();
    EXPECT_FALSE(w->Editor.Check().ProposeRing(s));
    EXPECT_TRUE(calls.empty()) << "no diameter, no evaluation";

    s.Dia = 150;
    // Both candidates are NG with code 3, yet candidate 2 is proposed, and that alone makes
    // ProposeRing succeed.
    script = Eval({{1, 3, "150J"}, {2, 3, "150C"}}, 3, 2, 151);
    EXPECT_TRUE(w->Editor.Check().ProposeRing(s));
    EXPECT_EQ(s.WelkorDia, 151);
    EXPECT_EQ(s.WelkorKind, 2);
    // Only the kind and diameter are filled in here; the caller's name is left as it was.
    EXPECT_EQ(s.WelkorName, "kept");

    // The reverse: candidate 1 is OK but none is proposed, so the result is false and the kind
    // stays 0.
    script = Eval({{1, 0, "150J"}}, 0, 0);
    s.WelkorKind = 0;
    EXPECT_FALSE(w->Editor.Check().ProposeRing(s));
    EXPECT_EQ(s.WelkorKind, 0);
    EXPECT_NE(StoredOpening(s.SlvID).WelkorName, "kept") << "nothing is stored";
}

} // namespace
