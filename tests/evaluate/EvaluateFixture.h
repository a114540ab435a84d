#pragma once
// An installed application with the shipped catalogues loaded, a new
// project as the open store, and an installed engine state. Reference():
// the beam of the new project made into the reference beam (大梁, rolled
// H 400*200*8*13 "400", span 6000, the new beam's loading) with its opening
// of diameter 150 at Lh 1500, centre at mid-depth.
#include <gtest/gtest.h>

#include <string>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "file/TempDir.h"
#include "support/FakeServices.h"

class EvaluateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder::SetForTesting(kApp, tmp.Path());
        app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        modDummy::MakeNewProject();
        ASSERT_EQ(store().GetGirderCount(), 1);
    }
    void TearDown() override { AppFolder::SetForTesting("", ""); }

    clsWELKORData& store() { return *app.gobjWelkorData; }

    // The first beam of the store, sections resolved.
    GirderRecord Beam(int32_t index = 1)
    {
        GirderRecord g;
        store().GetGirder(index, g, 1);
        modMain::ResolveGirderSection(g);
        return g;
    }
    SleeveRecord Opening(int32_t slvId)
    {
        SleeveRecord s;
        store().GetSleeve(slvId, s, 0);
        return s;
    }

    // Makes the first beam the reference beam and its opening the reference opening.
    void Reference(double dia = 150, double lh = 1500)
    {
        GirderRecord g = Beam();
        g.Span = 6000;
        store().SetGirder(g, true);
        SleeveRecord s = Opening(g.SlvIDs[1]);
        s.Dia = dia;
        s.HolePos = lh;
        s.Henshin = 200;
        store().SetSleeve(s, nullptr, true);
    }

    void SetUseType(double dia, uint8_t family)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        const double ds[] = {100, 125, 150, 175, 200, 250, 300, 350, 400, 450, 500, 550, 600};
        for (std::size_t i = 0; i < 13; ++i)
            if (ds[i] == dia) f.UseType[i] = family;
        store().SetFloor(f, true);
    }

    const std::string kApp = WELKOR_APP_DIR;
    TempDir tmp;
    FakeServices fake;
    // Without an evaluation state, as the tests of the parameter file's
    // reading ask; a test that wants one installs its own.
    ProgramCore program{&fake, ProgramCore::Evaluation::LeftOut};
    modMain::State& app = program.app;
    modWelkorCalc::State& engine = program.engine;
};
