#pragma once
// The program's core states installed (the application's for the grade
// table, the engine's), with the section H 400×200×8×13, grade "400",
// prepared at the hole and at the end as the single-ring check prepares it.
#include <gtest/gtest.h>

#include "calc/ProgramCore.h"
#include "calc/modWelkorCalc.h"
#include "data/modMain.h"

class EngineTest : public ::testing::Test {
protected:

    static SectionData H400(int32_t grade = 1)
    {
        SectionData s;
        s.ShapeKind = 1;
        s.D = 400;
        s.B = 200;
        s.Tw = 8;
        s.Tf = 13;
        s.R = 16;
        s.FlangeMat = grade;
        s.WebMat = grade;
        return s;
    }

    // Section, span and steel of the state; the ring is left to the test.
    void Prepare(uint8_t method, double F = 235.0)
    {
        modWelkorCalc::State& s = engine_;
        s.In.Center = H400();
        s.In.EndSec = H400();
        s.In.L0 = 6000;
        s.In.Lo = 6000;
        s.Method = method;
        s.F = s.Fw = s.Fe = F;
        s.Fr = 325;
        s.F2 = F < 325 ? F : 325;
        s.B = 200;
        s.D = 400;
        s.tw = 8;
        s.tf = 13;
        s.h = 374;
        s.r = 16;
    }

    // Method 1, type 2: d 200, d1 260, d2 300 (br = ((300 + 260)/2 - 200)/2 = 40), bs 12.
    void RingType2()
    {
        modWelkorCalc::State& s = engine_;
        s.Ring.RingType = 2;
        s.d = 200;
        s.d1 = 260;
        s.d2 = 300;
        s.bs = 12;
        s.bsf = 2;
        s.d3 = 320;
        s.br = 40;
        s.R = 200.0 / 374.0;
    }

    // Method 2, type 5: d 200, tR 20, bs 12, a 6.
    void RingType5()
    {
        modWelkorCalc::State& s = engine_;
        s.Ring.RingType = 5;
        s.d = 200;
        s.bs = 12;
        s.tR = 20;
        s.a = 6;
        s.d3 = 320;
        s.R = 200.0 / 374.0;
    }

    ProgramCore program_;
    modMain::State& app_ = program_.app;
    modWelkorCalc::State& engine_ = program_.engine;
};
