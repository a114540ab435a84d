#pragma once
// An installed application whose ring catalogue the test writes itself, a
// new project as the open store, and an installed engine state.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "data/modMain.h"

class RingTest : public ::testing::Test {
protected:
    void SetUp() override { modDummy::MakeNewProject(); }

    clsWELKORData& store() { return *app.gobjWelkorData; }

    // A ring of types 1 to 4 with the shape of the shipped 150C.
    static RingRecord Ring(const std::string& mark, uint8_t type, double d, double bsf = 21, double d3 = 0)
    {
        RingRecord r;
        r.Mark = mark;
        r.RingType = type;
        r.HoleDia = d;
        r.Bs = 40;
        r.Bsf = bsf;
        r.D1 = d + 15;
        r.D2 = d + 23;
        r.D3 = d3 != 0 ? d3 : d + 38;
        return r;
    }

    void Catalogue(std::initializer_list<RingRecord> rings)
    {
        List1<RingRecord> list(rings);
        app.gobjWelkor.SetAllData(list.Count(), list);
    }

    static SectionData H400()
    {
        SectionData s;
        s.ShapeKind = 1;
        s.D = 400;
        s.B = 200;
        s.Tw = 8;
        s.Tf = 13;
        s.R = 13;
        s.FlangeMat = 1;
        s.WebMat = 1;
        return s;
    }

    // The reference opening's input: fixed ends, H 400, span 6000, d 150 at
    // 1500, centre at mid-depth, the new beam's loading.
    static CalcInput Reference(double d = 150)
    {
        CalcInput in;
        in.SupportKind = 0;
        in.LhMethod = 2;
        in.HoleDia = d;
        in.Center = H400();
        in.EndSec = H400();
        in.Lo = 6000;
        in.E = -200;
        in.Lh = 1500;
        in.HoleRatio = 0.5;
        in.AllowJ = 1;
        in.AllowMAll = 1;
        in.WebRatioChk = 1;
        in.HariseiChk = 1;
        in.FloorLoadUse = 1;
        in.FloorLoad = 10000;
        in.Lw = 3000;
        in.LambdaUse = 1;
        in.Lambda = 100;
        in.DeflUse = 1;
        in.DeflN = 300;
        in.MpLimitUse = 1;
        return in;
    }

    ProgramCore program;
    modMain::State& app = program.app;
    modWelkorCalc::State& engine = program.engine;
};
