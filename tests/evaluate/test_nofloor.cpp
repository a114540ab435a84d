// A project with beams and openings but no floor (a damaged file can leave
// one): it has no project header, and nothing that reads the header may
// fail on it. Its options read as those of an empty header: no plastic-zone
// rule, ring family 0 for every diameter.
#include <gtest/gtest.h>

#include <string>

#include "EvaluateFixture.h"
#include "support/SampleProject.h"

namespace {

class NoFloorTest : public EvaluateTest {
protected:
    // Two copies of the reference beam, each with two openings, on a floor
    // the store does not have.
    void Fill()
    {
        Reference();
        GirderRecord g = Beam();
        for (int b = 0; b < 2; ++b) {
            GirderRecord copy = g;
            copy.FloorID = 1;
            copy.SlvIDs.Clear();
            bare.AddGirder(copy, nullptr, false);
            for (const double lh : {1500.0, 3000.0}) {
                SleeveRecord s = SampleProject::Opening(copy, 150, lh);
                SampleProject::Add(bare, s);
            }
        }
        ASSERT_EQ(bare.GetFloorCount(), 0);
        ASSERT_EQ(bare.GetGirderCount(), 2);
        ASSERT_EQ(bare.GetSleeveCount(), 4);
    }
    GirderRecord BareBeam(int32_t index)
    {
        GirderRecord g;
        bare.GetGirder(index, g, 1);
        modMain::ResolveGirderSection(g);
        return g;
    }

    clsWELKORData bare;
};

TEST_F(NoFloorTest, HeaderReadersAnswerTheEmptyHeader)
{
    Fill();
    EXPECT_FALSE(bare.ChkSoseika(0));
    EXPECT_FALSE(bare.ChkSoseika2(1, 0));
    for (const double d : {100.0, 150.0, 300.0, 600.0}) EXPECT_EQ(bare.GetUseTypeBySize(d), 0) << d;
    EXPECT_EQ(bare.GetUseTypeBySize(225), 1);  // not one of the listed diameters
    EXPECT_EQ(bare.GetWebTHRatioChk(), 1);
    EXPECT_EQ(bare.GetHariseiChk(), 1);
    List1<RingRecord> rings;
    EXPECT_EQ(bare.GetUsableRings(rings), 0);
}

TEST_F(NoFloorTest, EvaluationsRunThrough)
{
    Fill();
    const GirderRecord g = BareBeam(1);
    modDummy::HoleEvaluation ev;
    SleeveRecord s;
    bare.GetSleeve(g.SlvIDs[1], s, 0);
    int32_t n = -1;
    ASSERT_NO_THROW(n = modDummy::EvaluateHole(bare, g, s, false, 0, ev));
    // Family 0: the four rings of 150 mm, and the reference opening passes
    // with each of them as it does in a whole project.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(ev.Code, 0);
    EXPECT_EQ(ev.Marks[1], "150J");

    ASSERT_NO_THROW(modDummy::SelectAllRings(bare, 1));
    for (int32_t i = 1; i <= bare.GetSleeveCount(); ++i) {
        SleeveRecord stored;
        bare.GetSleeve(i, stored, 1);
        EXPECT_EQ(stored.NGCode, 0) << i;
        EXPECT_EQ(stored.WelkorKind, 1) << i;
        EXPECT_EQ(stored.WelkorName, "150J") << i;
    }

    List1<double> dias;
    ZoneTable table;
    uint8_t r1 = 0, r2 = 0, r3 = 0;
    double W = 0;
    int16_t no = 0;
    ASSERT_NO_THROW(n = modDummy::EvaluateGirderHoles(bare, g, dias, table, r1, r2, r3, true, W, no));
    EXPECT_EQ(n, 5);  // 100 to 200 within half the depth of 400
    EXPECT_EQ(table.Count(), 20);

    std::string text = "untouched";
    uint8_t code = 99;
    ASSERT_NO_THROW(code = modDummy::GetHoleArrangementText(bare, g, s, text));
    EXPECT_EQ(code, 0);  // 1500 apart: no pair concerns it
}

TEST_F(NoFloorTest, StoreCommandsAndTheFileRunThrough)
{
    Fill();
    const GirderRecord first = BareBeam(1);
    const GirderRecord second = BareBeam(2);
    EXPECT_NO_THROW(bare.SortFloorGirders(1, 0, nullptr));
    EXPECT_NO_THROW(bare.SortFloorGirders(1, 1, nullptr));
    bool moved = false;
    EXPECT_NO_THROW(moved = bare.MoveGirder(first.GirID, 2));
    EXPECT_TRUE(moved);
    EXPECT_NO_THROW(bare.DeleteSleeve(first.SlvIDs[1], nullptr));
    EXPECT_NO_THROW(bare.DeleteGirder(second.GirID, nullptr));
    EXPECT_NO_THROW(bare.DeleteFloor(1));
    EXPECT_EQ(bare.GetGirderCount(), 1);

    const std::string path = tmp / "nofloor.dat";
    int32_t written = -1;
    ASSERT_NO_THROW(written = bare.WriteDataFile(path, 0));
    EXPECT_EQ(written, 0);

    clsWELKORData back;
    int32_t closing = 0, version = 0, db = 0, read = 1;
    ASSERT_NO_THROW(read = back.ReadDataFile(closing, path, version, db));
    // The moved beam kept the second beam's openings under the first's
    // identifier; the other one went with its remaining opening.
    EXPECT_EQ(read, 0);
    EXPECT_EQ(back.GetFloorCount(), 0);
    ASSERT_EQ(back.GetGirderCount(), 1);
    EXPECT_EQ(back.GetSleeveCount(), 2);
    GirderRecord g;
    back.GetGirder(1, g, 1);
    EXPECT_EQ(g.GirID, first.GirID);
    EXPECT_EQ(g.SlvIDs, second.SlvIDs);
    EXPECT_NO_THROW(modDummy::SelectAllRings(back, 1));
}

} // namespace
