#pragma once
// The project the report tests share: the shipped catalogues of the
// program's folder (WELKOR_APP_DIR), project "テスト物件" of "24/04/01",
// pitch factors 1.5 (S) and 3 (SRC), hole ratio 0.5, floors "2FL" and "3FL"
// (tabs 1 and 2, both printed) and three beams:
//   2FL G1: S 大梁 "X1", rolled 400*200*8*13 "400", span 6000, computed
//     forces, floor load 10000 N/m² on with Lw 6000, λ 100 % on, deflection
//     1/300 on, Use4 1, stored W1 = W2 = 24.3 (codes 2); openings 1-1 (φ150
//     at 1500, E 200, ring 150J, code 0) and 1-2 (φ150 at 5900, E 200, no
//     ring, code 11);
//   2FL B1: S 小梁 "Y1", the same size, span 6000, typed forces; opening 2-1
//     (φ100 at 3000, E 200, ring 100J);
//   3FL C1: SRC 片持梁 "X2", the same size "490", RC depth 800, span 2000,
//     start joint at 850 considered; openings 1-1 (φ100 at 500, E 200, ring
//     100J) and 1-2 (φ100 at 1500, E 200, no ring, code 5).
// Ids() lists G1, B1 and C1 as the print dialog would.
#include <gtest/gtest.h>

#include <string>

#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "common/List1.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "file/TempDir.h"
#include "support/FakeServices.h"

class ReportFixture : public testing::Test {
protected:
    void SetUp() override
    {
        app.services = &fake;
        AppFolder::SetForTesting(kApp, tmp.Path());
        app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        store().prpExamineSys(true);
        floor2 = AddFloor("2FL");
        floor3 = AddFloor("3FL");
        AddG1();
        AddB1();
        AddC1();
    }
    void TearDown() override { AppFolder::SetForTesting("", ""); }

    clsWELKORData& store() { return *app.gobjWelkorData; }
    List1<int32_t> Ids() const { return {g1, b1, c1}; }

    FloorRecord Project() const { return app.gobjWelkorData->GetProjectFloor(); }

    int32_t AddFloor(const std::string& name)
    {
        FloorRecord f;
        f.FloorName = name;
        f.Bukken = "テスト物件";
        f.Date = "24/04/01";
        f.Person = "設計係員";
        f.Pitch = 1.5;
        f.PitchSRC = 3.0;
        f.HoleRatio = 0.5;
        f.WebRatioChk = 1;
        f.HariseiChk = 1;
        f.SoseikaChk = 1;
        f.PrintFlag = 1;
        f.CalcMode = 1;
        f.UseType = app.gbytUseType;
        return store().AddFloor(f);
    }

    // A beam of the fixture's size with the new beam's loading.
    GirderRecord Beam(int32_t floorId, const std::string& name, const std::string& tori, uint8_t girType,
                      int32_t kouzou, const std::string& grade, double span) const
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.Name = name;
        g.Tori = tori;
        g.PlanKind = 4;
        g.GirType = girType;
        g.Kouzou = kouzou;
        g.Series = 1;
        g.Size = "400*200*8*13";
        g.Zai = grade;
        g.SeriesLF = 1;
        g.SizeLF = "400*200*8*13";
        g.ZaiLF = grade;
        g.Span = span;
        g.YukaKajyu = 10000;
        g.YukaKajyuOn = 1;
        g.Lw = 3000;
        g.Toubun = 15;
        g.DirectLambdaOn = 1;
        g.DirectLambda = 100;
        g.DirectDeltaOn = 1;
        g.DirectDelta = 300;
        g.Use4 = 1;
        g.PrintFlag = 1;
        g.Sekkei = 1;
        g.HoleRatio = 0.5;
        g.Pitch = 1.5;
        return g;
    }

    // An opening at E 200; a ring of kind 1 is named by its mark.
    int32_t AddOpening(int32_t girId, double dia, double lh, int32_t ringKind, uint8_t code)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirID = girId;
        s.Dia = dia;
        s.HolePos = lh;
        s.Henshin = 200;
        s.FigView = 1;
        s.NGCode = code;
        if (ringKind > 0) {
            s.WelkorKind = ringKind;
            s.WelkorDia = dia;
            s.WelkorName = modWelkor::GetRingMark(dia, static_cast<uint8_t>(ringKind), "");
        }
        return store().AddSleeve(s, nullptr);
    }

    void AddG1()
    {
        GirderRecord g = Beam(floor2, "G1", "X1", 0, 1, "400", 6000);
        g.Lw = 6000;
        g.WCode1 = 2;
        g.W1 = 24.3;
        g.WCode2 = 2;
        g.W2 = 24.3;
        g1 = store().AddGirder(g, nullptr, false);
        AddOpening(g1, 150, 1500, 1, 0);
        AddOpening(g1, 150, 5900, 0, 11);
    }

    void AddB1()
    {
        GirderRecord g = Beam(floor2, "B1", "Y1", 1, 1, "400", 6000);
        g.Sekkei = 0;
        b1 = store().AddGirder(g, nullptr, false);
        AddOpening(b1, 100, 3000, 1, 0);
    }

    void AddC1()
    {
        GirderRecord g = Beam(floor3, "C1", "X2", 2, 2, "490", 2000);
        g.RCHarisei = 800;
        g.RCHariseiLF = 800;
        g.JointLF = 1;
        g.JointDisLF = 850;
        g.JointUse = 1;
        c1 = store().AddGirder(g, nullptr, false);
        AddOpening(c1, 100, 500, 1, 0);
        AddOpening(c1, 100, 1500, 0, 5);
    }

    const std::string kApp = WELKOR_APP_DIR;
    TempDir tmp;
    FakeServices fake;
    modMain::State app;
    modMain::ScopedState useApp{app};
    modWelkorCalc::State engine;
    modWelkorCalc::ScopedState useEngine{engine};
    modDummy::EvalState evaluation;
    modDummy::ScopedEvaluation useEvaluation{evaluation};
    int32_t floor2 = 0, floor3 = 0;
    int32_t g1 = 0, b1 = 0, c1 = 0;
};
