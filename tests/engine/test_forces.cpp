#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "common/Fault.h"

namespace {

using modWelkorCalc::CalcDesignStress;
using modWelkorCalc::State;

class DesignForces : public EngineTest {
protected:
    void Load(double L0, double w, double x, double Qk = 0, double Qm = 0, double Mue = 0)
    {
        engine_.In.L0 = L0;
        engine_.W = w;
        engine_.Lh = x;
        engine_.Qk = Qk;
        engine_.Qm = Qm;
        engine_.Mue = Mue;
    }
};

// Long-term pair by support kind, L 6000, w 10 N/mm.
TEST_F(DesignForces, LongTermBySupportKind)
{
    struct Case {
        uint8_t kind;
        double x, mdl, qdl;
    };
    const Case cases[] = {
        {0, 3000, 15, 0},   // 5·(18e6 − 9e6) − 30e6 = 15e6
        {0, 0, 30, 30},     // |−w·L²/12| = 30e6; (3000 − 0)·10 = 30,000
        {0, 6000, 30, 30},  // the far end, by magnitude
        {0, 1000, 5, 20},   // 5·(6e6 − 1e6) − 30e6 = −5e6; 2000·10
        {1, 3000, 45, 0},   // w·L²/8 = 45e6
        {1, 1000, 25, 20},  // 1000·10·5000/2 = 25e6
        {2, 0, 180, 60},    // w·L²/2 = 180e6; w·L = 60,000
        {2, 6000, 0, 0},
        {2, 4000, 20, 20},  // 5·2000² = 20e6; 2000·10
        {3, 3000, 0, 0},    // unknown kind: no long-term values
    };
    for (const Case& c : cases) {
        Load(6000, 10, c.x);
        CalcDesignStress(c.kind);
        EXPECT_DOUBLE_EQ(engine_.Mdlh, c.mdl) << int(c.kind) << " x " << c.x;
        EXPECT_DOUBLE_EQ(engine_.Qdlh, c.qdl) << int(c.kind) << " x " << c.x;
    }
}

// Short-term and ultimate: the fixed-end formulas for every support kind.
// L 6000, w 10, Qk 20,000 N, Qm 150,000 N, Mue 300e6 N·mm, x 1000 (direction 2 at 5000):
//   short, 1: |−2000·20000 + 5e6·5 − 30e6| = 45e6;  |2000·10 + 20000| = 40,000
//   short, 2: |2000·20000 + 5e6·5 − 30e6| = 35e6;   |−2000·10 + 20000| = 0
//   ult, 1: |−300e6 − (150000 − 5000)·5000| = 1025e6;  |20000 + 150000| = 170,000
//   ult, 2: |−300e6 − (150000 − 25000)·1000| = 425e6;  |−20000 + 150000| = 130,000
TEST_F(DesignForces, ShortTermAndUltimateInBothDirections)
{
    for (const uint8_t kind : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
        Load(6000, 10, 1000, 20000, 150000, 300e6);
        CalcDesignStress(kind);
        const State& s = engine_;
        EXPECT_DOUBLE_EQ(s.Mdsh1, 45) << int(kind);
        EXPECT_DOUBLE_EQ(s.Qdsh1, 40) << int(kind);
        EXPECT_DOUBLE_EQ(s.Mdsh2, 35) << int(kind);
        EXPECT_DOUBLE_EQ(s.Qdsh2, 0) << int(kind);
        EXPECT_DOUBLE_EQ(s.Mduh1, 1025) << int(kind);
        EXPECT_DOUBLE_EQ(s.Qduh1, 170) << int(kind);
        EXPECT_DOUBLE_EQ(s.Mduh2, 425) << int(kind);
        EXPECT_DOUBLE_EQ(s.Qduh2, 130) << int(kind);
    }
}

// Without end shears the short-term values equal the fixed-end long-term
// ones, and at midspan both directions agree.
TEST_F(DesignForces, WithoutEndShearsAndAtMidspan)
{
    Load(6000, 10, 1000);
    CalcDesignStress(0);
    EXPECT_EQ(engine_.Mdsh1, engine_.Mdlh);
    EXPECT_EQ(engine_.Qdsh1, engine_.Qdlh);

    Load(6000, 10, 3000, 20000, 150000, 300e6);
    CalcDesignStress(1);
    EXPECT_EQ(engine_.Mdsh1, engine_.Mdsh2);
    EXPECT_EQ(engine_.Qdsh1, engine_.Qdsh2);
    EXPECT_EQ(engine_.Mduh1, engine_.Mduh2);
    EXPECT_EQ(engine_.Qduh1, engine_.Qduh2);
}

TEST_F(DesignForces, OverflowRaisesTheEngineFault)
{
    Load(6000, 1e305, 1000);
    EXPECT_THROW(CalcDesignStress(0), ArithmeticFault);
    Load(6000, 1e305, 1000);
    EXPECT_THROW(CalcDesignStress(3), ArithmeticFault);  // short-term still computed
}

} // namespace
