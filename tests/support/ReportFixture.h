#pragma once
// The project the report tests print: the shipped catalogues (from
// WELKOR_APP_DIR), a writable folder, the program's states installed, and
// this store:
//
// project "テスト物件", date "24/04/01", pitch factors 1.5 (S) and 3 (SRC),
// hole ratio 0.5 (also on every beam); floors "2FL" and "3FL" (display
// order 1 and 2, both printed).
// - 2FL, G1: S 大梁, grid "X1", rolled "400*200*8*13" grade "400", span
//   6000, forces computed; floor load 10000 N/m² (on) on Lw 6000, λ 100 %
//   (on), deflection 1/300 (on), Use4 1; stored W1 = W2 = 24.3 with WCode1 =
//   WCode2 = 2. Openings 1-1 (d 150, Lh 1500, E 200, ring 150J, code 0) and
//   1-2 (d 150, Lh 5900, E 200, no ring, code 11).
// - 2FL, B1: S 小梁, grid "Y1", the same size and span, forces typed
//   (long-term 20 kN·m and 30 kN). Opening 2-1 (d 100, Lh 3000, E 200, ring
//   100J).
// - 3FL, C1: SRC 片持梁, grid "X2", the same size in grade "490", RC depth
//   800, span 2000, forces computed, start-end joint considered at 850
//   (JointLF 1, JointUse 1). Openings 1-1 (d 100, Lh 500, E 200, ring 100J)
//   and 1-2 (d 100, Lh 1500, E 200, no ring, code 5).
// What the list leaves open is the sample project's (support/SampleProject.h:
// a beam's loads are its kind's defaults, the end member equals the centre
// section) with the ring families as shipped.
//
// The report tests that draw pages make it on the program's whole context
// (ReportFixtureOn<ProgramContext>, app/ProgramContext.h: the page kit too);
// the tests without a printer on the core's (ReportFixture).
//
// The test program defines WELKOR_APP_DIR (the folder with the catalogues,
// ending in "/") and depends on welkor_catalogue.
#include <gtest/gtest.h>

#include <string>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "common/List1.h"
#include "data/WELKOR_Data.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "file/TempDir.h"
#include "support/FakeServices.h"
#include "support/SampleProject.h"

template <class Context>
class ReportFixtureOn : public testing::Test {
protected:
    void SetUp() override
    {
        AppFolder::SetForTesting(kApp, tmp.Path() + "/");
        app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        store().prpExamineSys(true);
        BuildProject();
    }
    void TearDown() override { AppFolder::SetForTesting("", ""); }

    clsWELKORData& store() { return *app.gobjWelkorData; }

    // The beams in printing order.
    List1<int32_t> Ids() const { return {G1, B1, C1}; }

    FloorRecord Project() const { return app.gobjWelkorData->GetProjectFloor(); }

    GirderRecord Beam(int32_t girId)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        return g;
    }
    SleeveRecord Opening(int32_t girId, int32_t ordinal)
    {
        SleeveRecord s;
        const GirderRecord g = Beam(girId);
        if (ordinal >= 1 && ordinal <= g.SlvCount()) store().GetSleeve(g.SlvIDs[ordinal], s, 0);
        return s;
    }

    // The catalogue's first ring of that diameter and type ("" when none).
    std::string RingName(double dia, uint8_t type) const
    {
        List1<RingRecord> rings;
        app.gobjWelkor.GetAllData(rings);
        for (const RingRecord& r : rings)
            if (r.HoleDia == dia && r.RingType == type) return r.Mark;
        return {};
    }

    int32_t AddFloor(const std::string& name)
    {
        FloorRecord f = SampleProject::Floor(name);
        f.UseType = app.gbytUseType;
        return store().AddFloor(f);
    }

    // A beam of the reference size with its kind's default loads.
    int32_t AddBeam(int32_t floorId, const std::string& name, const std::string& tori, int32_t kouzou,
                    uint8_t girType, const std::string& grade, double span, uint8_t sekkei)
    {
        GirderRecord g = NewBeam(floorId, name, tori, girType, kouzou, grade, span);
        g.Sekkei = sekkei;
        return SampleProject::Add(store(), g);
    }

    // A beam record of the reference size, not yet stored.
    GirderRecord NewBeam(int32_t floorId, const std::string& name, const std::string& tori, uint8_t girType,
                         int32_t kouzou, const std::string& grade, double span) const
    {
        SampleProject::BeamOptions options;
        options.name = name;
        options.tori = tori;
        options.kouzou = kouzou;
        options.girType = girType;
        options.grade = grade;
        options.span = span;
        return SampleProject::Beam(floorId, options);
    }

    // An opening at E 200 with a ring of that kind named by its mark (kind 0:
    // no ring).
    int32_t AddOpeningOfKind(int32_t girId, double dia, double lh, int32_t ringKind, uint8_t code)
    {
        SleeveRecord s = SampleProject::Opening(Beam(girId), dia, lh);
        s.NGCode = code;
        if (ringKind > 0)
            s = SampleProject::WithRing(s, ringKind, modWelkor::GetRingMark(dia, static_cast<uint8_t>(ringKind), ""));
        return SampleProject::Add(store(), s);
    }

    // An opening at E 200 with the catalogue's first ring of type 1 of that
    // diameter (0: no ring).
    int32_t AddOpening(int32_t girId, double dia, double lh, double ringDia, uint8_t code)
    {
        SleeveRecord s = SampleProject::Opening(Beam(girId), dia, lh);
        s.NGCode = code;
        if (ringDia > 0) {
            s = SampleProject::WithRing(s, 1, RingName(ringDia, 1));
            s.WelkorDia = ringDia;
        }
        return SampleProject::Add(store(), s);
    }

    void BuildProject()
    {
        floor2 = AddFloor("2FL");
        floor3 = AddFloor("3FL");
        const int32_t f2 = floor2;
        const int32_t f3 = floor3;

        G1 = AddBeam(f2, "G1", "X1", 1, 0, "400", 6000, 1);
        GirderRecord g = Beam(G1);
        g.YukaKajyuOn = 1;
        g.YukaKajyu = 10000;
        g.Lw = 6000;
        g.DirectLambdaOn = 1;
        g.DirectLambda = 100;
        g.DirectDeltaOn = 1;
        g.DirectDelta = 300;
        g.Use4 = 1;
        g.W1 = g.W2 = 24.3;
        g.WCode1 = g.WCode2 = 2;
        store().SetGirder(g, false);
        AddOpening(G1, 150, 1500, 150, 0);
        AddOpening(G1, 150, 5900, 0, 11);

        B1 = AddBeam(f2, "B1", "Y1", 1, 1, "400", 6000, 0);
        const int32_t b1Hole = AddOpening(B1, 100, 3000, 100, 0);
        SleeveRecord s;
        store().GetSleeve(b1Hole, s, 0);
        s.MDLManual = s.MDL = 20;
        s.QDLManual = s.QDL = 30;
        store().SetSleeve(s, nullptr, false);

        C1 = AddBeam(f3, "C1", "X2", 2, 2, "490", 2000, 1);
        g = Beam(C1);
        g.RCHarisei = g.RCHariseiLF = 800;
        g.JointLF = 1;
        g.JointDisLF = 850;
        g.JointUse = 1;
        store().SetGirder(g, false);
        AddOpening(C1, 100, 500, 100, 0);
        AddOpening(C1, 100, 1500, 0, 5);
    }

    const std::string kApp = WELKOR_APP_DIR;
    TempDir tmp;
    FakeServices fake;
    Context program{&fake};
    modMain::State& app = program.app;
    modWelkorCalc::State& engine = program.engine;
    int32_t floor2 = 0, floor3 = 0;
    int32_t G1 = 0, B1 = 0, C1 = 0;
};

using ReportFixture = ReportFixtureOn<ProgramCore>;
