// The working values of the opening a ring's check had last (its place and
// the design forces at it) are no input to the next evaluation: two states
// that differ only there evaluate any opening alike and are left alike, so
// a pass may clear them before it compares states. Computed and typed
// forces, a cantilever and openings near either end, each after an
// evaluation of another opening of the beam.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EvaluateFixture.h"
#include "calc/modWelkorCalc_state.h"
#include "common/NumText.h"

namespace {

class CheckedOpening : public EvaluateTest {
protected:
    struct Case {
        const char* what;
        uint8_t sekkei;  // 1 computed forces, 0 typed
        uint8_t girType; // 0 大梁, 2 片持梁
        double before, lh;  // the opening evaluated first, the one evaluated after it
    };

    // Everything an evaluation answers that a record or a list takes.
    static std::string Answer(const modDummy::HoleEvaluation& ev, int32_t n)
    {
        std::string text = NumText::FromDouble(n) + "|" + NumText::FromDouble(ev.Code) + "|" +
                           NumText::FromDouble(ev.Index) + "|" + NumText::FromDouble(ev.HoleDia);
        for (int32_t k = 1; k <= ev.Results.Count(); ++k) {
            const CalcResult& r = ev.Results[k];
            text += ";" + ev.Marks[k] + ":" + NumText::FromDouble(ev.Codes[k]) + ":" + NumText::FromDouble(r.Mdl) +
                    ":" + NumText::FromDouble(r.Qdl) + ":" + NumText::FromDouble(r.Mds) + ":" +
                    NumText::FromDouble(r.Mdu) + ":" + NumText::FromDouble(r.Lh) + ":" +
                    NumText::FromDouble(r.Lh_Real) + ":" + NumText::FromDouble(r.W) + ":" + r.RangeText;
        }
        return text;
    }

    static void Scramble(modWelkorCalc::State& s)
    {
        s.Lh = 4321;
        s.Lh_Real = 1234;
        s.Lh_Real2 = 2345;
        s.eAllow = 3456;
        for (double* v : {&s.Mdlh, &s.Qdlh, &s.MdlRight, &s.Mdsh1, &s.Qdsh1, &s.MdsRight1, &s.Mdsh2, &s.Qdsh2,
                          &s.MdsRight2, &s.Mduh1, &s.Qduh1, &s.MduRight1, &s.Mduh2, &s.Qduh2, &s.MduRight2})
            *v = 987.5;
    }
};

TEST_F(CheckedOpening, IsNoInputToTheNextEvaluation)
{
    const Case cases[] = {
        {"computed forces", 1, 0, 1500, 4200},
        {"typed forces", 0, 0, 1500, 4200},
        {"near the far end", 1, 0, 3000, 5300},
        {"a cantilever", 1, 2, 800, 1800},
    };
    Reference();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GirderRecord g = Beam();
        g.Sekkei = c.sekkei;
        g.GirType = c.girType;
        store().SetGirder(g, true);
        g = Beam();
        SleeveRecord first = Opening(g.SlvIDs[1]);
        first.HolePos = c.before;
        first.MDLManual = first.MDSManual = 40;
        first.QDLManual = first.QDSManual = 30;
        SleeveRecord next = first;
        next.HolePos = c.lh;
        next.SlvID = first.SlvID + 100;  // asked as another opening of the beam

        modDummy::HoleEvaluation ev;
        modDummy::EvaluateHole(store(), g, first, false, 0, ev);
        const modWelkorCalc::State left = engine;
        ASSERT_NE(left.Lh, 0.0) << "a ring was checked";

        modDummy::HoleEvaluation a, b;
        const int32_t na = modDummy::EvaluateHole(store(), g, next, false, 0, a);
        const modWelkorCalc::State afterA = engine;
        engine = left;
        Scramble(engine);
        EXPECT_FALSE(engine == left);
        const int32_t nb = modDummy::EvaluateHole(store(), g, next, false, 0, b);
        EXPECT_EQ(Answer(b, nb), Answer(a, na));
        EXPECT_TRUE(engine == afterA) << "left alike";

        modWelkorCalc::State cleared = left, scrambled = left;
        Scramble(scrambled);
        cleared.ForgetCheckedOpening();
        scrambled.ForgetCheckedOpening();
        EXPECT_TRUE(cleared == scrambled);
    }
}

} // namespace
