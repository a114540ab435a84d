/*
 * Checks the records a new project starts with: a floor, its girder and that girder's sleeve,
 * reached from one another through lists of ids. Each test builds a ProgramCore first, calls
 * modDummy::MakeNewProject and reads the result back from app.gobjWelkorData. The second test
 * changes the project floor before adding another, to see which values the new girder takes over.
 */
#include <gtest/gtest.h>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "data/modMain.h"

namespace {

TEST(NewProject, OneFloorOneBeamOneOpening)
{
    ProgramCore program;
    modMain::State& app = program.app;
    // Set before the project is made, since the new floor is expected to carry these same flags.
    app.gbytUseType = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0};
    const int32_t floorId = modDummy::MakeNewProject();
    clsWELKORData& s = *app.gobjWelkorData;
    EXPECT_TRUE(s.prpExamineSys());
    ASSERT_EQ(s.GetFloorCount(), 1);
    const FloorRecord f = s.GetProjectFloor();
    EXPECT_EQ(f.FloorID, floorId);
    EXPECT_EQ(f.FloorName, "2FL");
    EXPECT_EQ(f.Person, "設計係員");
    EXPECT_EQ(f.Date, modDummy::TodayText());
    // Must stop the test on a mismatch, as the next line indexes into the text.
    ASSERT_EQ(f.Date.size(), 8u);
    EXPECT_EQ(f.Date[2], '/');
    EXPECT_EQ(f.Pitch, 1.5);
    EXPECT_EQ(f.PitchSRC, 3.0);
    EXPECT_EQ(f.HoleRatio, 0.5);
    EXPECT_EQ(f.WebRatioChk, 1);
    EXPECT_EQ(f.HariseiChk, 1);
    EXPECT_EQ(f.SoseikaChk, 1);
    EXPECT_EQ(f.CalcMode, 1);
    EXPECT_EQ(f.Mode, 0);
    EXPECT_EQ(f.PrintFlag, 1);
    EXPECT_EQ(f.UseType, app.gbytUseType);
    ASSERT_EQ(f.GirCount(), 1);

    GirderRecord g;
    // Id lists count from 1, so GirIDs[1] is the first girder.
    ASSERT_EQ(s.GetGirder(f.GirIDs[1], g, 0), 1);
    EXPECT_EQ(g.Name, "G1");
    EXPECT_EQ(g.Tori, "X1Y1");
    EXPECT_EQ(g.Series, 1);
    EXPECT_EQ(g.Size, "400*200*8*13");
    EXPECT_EQ(g.Zai, "400");
    EXPECT_EQ(g.SizeLF, "400*200*8*13");
    EXPECT_EQ(g.Kouzou, 1);
    EXPECT_EQ(g.PlanKind, 4);
    EXPECT_EQ(g.Span, 0);
    EXPECT_EQ(g.YukaKajyu, 10000);
    EXPECT_EQ(g.Toubun, 15);
    EXPECT_EQ(g.Lw, 3000);
    EXPECT_EQ(g.DirectDelta, 300);
    EXPECT_EQ(g.JointUse, 0);
    EXPECT_EQ(g.Sekkei, 1);
    EXPECT_EQ(g.HoleRatio, 0.5);
    EXPECT_EQ(g.Pitch, 1.5);
    EXPECT_EQ(g.FutanMenseki, 0);
    ASSERT_EQ(g.SlvCount(), 1);

    SleeveRecord v;
    ASSERT_EQ(s.GetSleeve(g.SlvIDs[1], v, 0), 1);
    EXPECT_EQ(v.Henshin, 200);
    EXPECT_EQ(v.FigView, 1);
    EXPECT_EQ(v.Dia, 0);
    EXPECT_EQ(v.HolePos, 0);
    EXPECT_EQ(v.GirID, g.GirID);
    EXPECT_EQ(v.FloorID, floorId);
}

TEST(NewProject, AnotherFloorCopiesTheHeaderAsItStands)
{
    ProgramCore program;
    modMain::State& app = program.app;
    modDummy::MakeNewProject();
    clsWELKORData& s = *app.gobjWelkorData;
    FloorRecord head = s.GetProjectFloor();
    // These three values differ from the defaults checked above (0.5, 1.5, 0), so a girder built
    // from defaults would fail below.
    head.HoleRatio = 2.0 / 3.0;
    head.Pitch = 2.0;
    head.FutanMenseki = 1;
    // head is a local copy; without this call the next floor would not see the changes.
    s.SetFloor(head, true);

    const int32_t second = modDummy::MakeNewProject();
    EXPECT_EQ(second, 2);
    FloorRecord f2;
    s.GetFloor(second, f2, 0);
    EXPECT_EQ(f2.FloorName, "2FL");
    EXPECT_EQ(s.GetProjectFloor().HoleRatio, 2.0 / 3.0);  // floor 1 keeps its fields
    GirderRecord g;
    s.GetGirder(f2.GirIDs[1], g, 0);
    EXPECT_EQ(g.HoleRatio, 2.0 / 3.0);
    EXPECT_EQ(g.Pitch, 2.0);
    EXPECT_EQ(g.FutanMenseki, 1);

    GirderRecord added;
    SleeveRecord addedSleeve;
    modDummy::AddDefaultGirder(added, addedSleeve, second);
    // Girder ids run on across floors: 1 and 2 came with the two floors.
    EXPECT_EQ(added.GirID, 3);
    EXPECT_EQ(added.SlvIDs, (List1<int32_t>{addedSleeve.SlvID}));
    // f2 was filled before the girder was added, so it is read again.
    s.GetFloor(second, f2, 0);
    EXPECT_EQ(f2.GirCount(), 2);
}

} // namespace
