#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/clsWELKORData.h"

namespace {

// A store with floors, as the program runs it (study mode).
class Store : public ::testing::Test {
protected:
    Store() { s.prpExamineSys(true); }

    int32_t AddFloor(const std::string& name)
    {
        FloorRecord f;
        f.FloorName = name;
        return s.AddFloor(f);
    }
    int32_t AddGirder(int32_t floorId, const std::string& name)
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.Name = name;
        return s.AddGirder(g, nullptr, false);
    }
    int32_t AddSleeve(int32_t girId, double pos)
    {
        GirderRecord g;
        s.GetGirder(girId, g, 0);
        SleeveRecord v;
        v.FloorID = g.FloorID;
        v.GirID = girId;
        v.HolePos = pos;
        return s.AddSleeve(v, nullptr);
    }
    List1<double> Positions(int32_t girId)
    {
        GirderRecord g;
        s.GetGirder(girId, g, 0);
        List1<double> out;
        for (int32_t id : g.SlvIDs) {
            SleeveRecord v;
            s.GetSleeve(id, v, 0);
            out.Add(v.HolePos);
        }
        return out;
    }

    clsWELKORData s;
};

TEST_F(Store, IdentifiersAreNeverReused)
{
    EXPECT_EQ(AddFloor("1F"), 1);
    EXPECT_EQ(AddFloor("2F"), 2);
    EXPECT_EQ(AddFloor("3F"), 3);
    EXPECT_EQ(s.DeleteFloor(2), 1);
    FloorRecord f;
    f.FloorName = "4F";
    EXPECT_EQ(s.AddFloor(f), 4);
    EXPECT_EQ(f.FloorID, 4);
    EXPECT_EQ(f.DispOrder, 3);
    FloorRecord third;
    ASSERT_EQ(s.GetFloor(3, third, 0), 1);
    EXPECT_EQ(third.DispOrder, 2);
    EXPECT_EQ(s.GetFloorCount(), 3);

    const int32_t g1 = AddGirder(1, "G1");
    const int32_t g2 = AddGirder(1, "G2");
    EXPECT_EQ(s.DeleteGirder(g2, nullptr), 1);
    EXPECT_GT(AddGirder(1, "G3"), g2);
    EXPECT_EQ(g1, 1);
}

TEST_F(Store, AuxiliaryItemsShareOneCounter)
{
    const int32_t f = AddFloor("1F");
    AuxTextRecord t1, t2;
    t1.FloorID = t2.FloorID = f;
    EXPECT_EQ(s.AddAuxText(t1, nullptr), 1);
    EXPECT_EQ(s.AddAuxText(t2, nullptr), 2);
    AuxLineRecord l;
    l.FloorID = f;
    EXPECT_EQ(s.AddAuxLine(l, nullptr), 3);
    FloorRecord floor;
    s.GetFloor(f, floor, 0);
    EXPECT_EQ(floor.AuxTextIDs, (List1<int32_t>{1, 2}));
    EXPECT_EQ(floor.AuxLineIDs, (List1<int32_t>{3}));
    EXPECT_EQ(s.DeleteAuxText(1, nullptr), 1);
    EXPECT_EQ(s.DeleteAuxText(1, nullptr), 0);
    s.GetFloor(f, floor, 0);
    EXPECT_EQ(floor.AuxTextIDs, (List1<int32_t>{2}));
    AuxLineRecord got;
    EXPECT_EQ(s.GetAuxLine(3, got), 1);
    got.X2 = 50;
    EXPECT_EQ(s.SetAuxLine(got, nullptr), 1);
    s.GetAuxLine(3, got);
    EXPECT_EQ(got.X2, 50);
}

TEST_F(Store, OpeningsStayInPositionOrder)
{
    const int32_t f = AddFloor("1F");
    const int32_t g = AddGirder(f, "G1");
    const int32_t a = AddSleeve(g, 900);
    const int32_t b = AddSleeve(g, 300);
    AddSleeve(g, 600);
    EXPECT_EQ(Positions(g), (List1<double>{300, 600, 900}));

    SleeveRecord v;
    s.GetSleeve(b, v, 0);
    v.HolePos = 1200;
    s.SetModified(false);
    EXPECT_EQ(s.SetSleeve(v, nullptr, false), 1);
    EXPECT_EQ(Positions(g), (List1<double>{600, 900, 1200}));
    EXPECT_TRUE(s.GetModified());  // study mode always marks

    s.SetModified(false);
    v.NGCode = 7;
    EXPECT_EQ(s.SetSleeveFlag(v), 1);
    EXPECT_FALSE(s.GetModified());
    SleeveRecord missing;
    missing.SlvID = 99;
    EXPECT_EQ(s.SetSleeveFlag(missing), 0);
    EXPECT_FALSE(s.GetModified());

    EXPECT_EQ(s.DeleteSleeve(a, nullptr), 1);
    EXPECT_EQ(Positions(g), (List1<double>{600, 1200}));
}

// Several openings stored at once: each record as given, each beam named
// sorted once, the project marked; unknown openings change nothing.
TEST_F(Store, OpeningsStoredAtOnce)
{
    const int32_t f = AddFloor("1F");
    const int32_t g1 = AddGirder(f, "G1");
    const int32_t g2 = AddGirder(f, "G2");
    const int32_t a = AddSleeve(g1, 300);
    const int32_t b = AddSleeve(g1, 600);
    const int32_t c = AddSleeve(g2, 500);
    std::vector<SleeveRecord> v(3);
    s.GetSleeve(a, v[0], 0);
    s.GetSleeve(b, v[1], 0);
    s.GetSleeve(c, v[2], 0);
    v[0].HolePos = 900;  // now after b
    v[1].WelkorName = "150J";
    v[2].NGCode = 7;
    SleeveRecord missing;
    missing.SlvID = 99;
    v.push_back(missing);
    s.SetModified(false);
    EXPECT_EQ(s.SetSleeves(v, false), 3);
    EXPECT_TRUE(s.GetModified());  // study mode always marks
    EXPECT_EQ(Positions(g1), (List1<double>{600, 900}));
    for (std::size_t i = 0; i < 3; ++i) {
        SleeveRecord stored;
        s.GetSleeve(v[i].SlvID, stored, 0);
        EXPECT_TRUE(stored == v[i]) << i;
    }
}

// A part of the store holds the beams asked for with their openings,
// identifiers kept; the beam taken back replaces the store's records.
TEST_F(Store, APartAndItsBeamTakenBack)
{
    const int32_t f = AddFloor("1F");
    const int32_t g1 = AddGirder(f, "G1");
    const int32_t g2 = AddGirder(f, "G2");
    const int32_t a = AddSleeve(g1, 300);
    const int32_t b = AddSleeve(g2, 400);
    clsWELKORData part = s.PartWith(std::vector<int32_t>{g2});
    EXPECT_EQ(part.GetFloorCount(), 1);
    EXPECT_EQ(part.GetGirderCount(), 1);
    EXPECT_EQ(part.GetSleeveCount(), 1);
    EXPECT_FALSE(part.GetModified());
    GirderRecord beam;
    EXPECT_EQ(part.GetGirder(g1, beam, 0), 0);
    ASSERT_EQ(part.GetGirder(g2, beam, 0), 1);
    SleeveRecord opening;
    ASSERT_EQ(part.GetSleeve(b, opening, 0), 1);
    opening.WelkorName = "100A";
    part.SetSleeve(opening, nullptr, false);
    beam.W1 = 12.5;
    part.SetGirder(beam, false);

    s.SetModified(false);
    std::vector<SleeveRecord> openings{opening};
    s.PutBeam(beam, openings);
    EXPECT_FALSE(s.GetModified());
    GirderRecord stored;
    s.GetGirder(g2, stored, 0);
    EXPECT_TRUE(stored == beam);
    SleeveRecord back;
    s.GetSleeve(b, back, 0);
    EXPECT_EQ(back.WelkorName, "100A");
    s.GetSleeve(a, back, 0);
    EXPECT_EQ(back.HolePos, 300);  // the other beam's opening as it was
}

TEST_F(Store, SleeveLabelCountsOnlyTheFloorsBeams)
{
    const int32_t f1 = AddFloor("1F");
    const int32_t f2 = AddFloor("2F");
    AddGirder(f1, "G1");
    AddGirder(f2, "X");  // another floor's beam between them does not count
    const int32_t g = AddGirder(f1, "G2");
    AddSleeve(g, 100);
    AddSleeve(g, 200);
    const int32_t third = AddSleeve(g, 300);
    GirderRecord gr;
    s.GetGirder(g, gr, 0);
    int32_t slvOrd = -1, girOrd = -1;
    EXPECT_EQ(s.GetSleeveLabel(gr, third, slvOrd, girOrd), "2-3");
    EXPECT_EQ(slvOrd, 3);
    EXPECT_EQ(girOrd, 2);
    slvOrd = girOrd = -1;
    EXPECT_EQ(s.GetSleeveLabel(gr, 999, slvOrd, girOrd), "");
    EXPECT_EQ(slvOrd, -1);
    EXPECT_EQ(girOrd, -1);
}

TEST_F(Store, SetFloorOneCopiesTheProjectFields)
{
    AddFloor("1F");
    AddFloor("2F");
    FloorRecord f;
    s.GetFloor(1, f, 1);
    f.Date = "26/12/12";
    f.Person = "担当";
    f.Bukken = "物件";
    f.Pitch = 2.0;
    f.FutanMenseki = 1;
    f.HoleRatio = 2.0 / 3.0;
    f.PitchSRC = 4.0;
    f.SoseikaChk = 1;
    f.FloorName = "1FL";
    EXPECT_EQ(s.SetFloor(f, true), 1);
    FloorRecord other;
    s.GetFloor(2, other, 1);
    EXPECT_EQ(other.Date, "26/12/12");
    EXPECT_EQ(other.Person, "担当");
    EXPECT_EQ(other.Bukken, "物件");
    EXPECT_EQ(other.Pitch, 2.0);
    EXPECT_EQ(other.FutanMenseki, 1);
    EXPECT_EQ(other.HoleRatio, 2.0 / 3.0);
    EXPECT_EQ(other.PitchSRC, 0.0);
    EXPECT_EQ(other.SoseikaChk, 0);
    EXPECT_EQ(other.FloorName, "2F");

    // A floor other than the first changes only itself.
    other.Bukken = "別";
    s.SetFloor(other, true);
    s.GetFloor(1, f, 1);
    EXPECT_EQ(f.Bukken, "物件");
}

TEST_F(Store, DeletionsCascade)
{
    const int32_t f1 = AddFloor("1F");
    const int32_t f2 = AddFloor("2F");
    const int32_t g1 = AddGirder(f1, "G1");
    AddSleeve(g1, 100);
    AddSleeve(g1, 200);
    const int32_t g2 = AddGirder(f2, "G1");
    AddSleeve(g2, 100);
    EXPECT_EQ(s.DeleteFloor(f1), 1);
    EXPECT_EQ(s.GetGirderCount(), 1);
    EXPECT_EQ(s.GetSleeveCount(), 1);
    EXPECT_EQ(s.DeleteFloor(f1), 0);

    // Without a drawing target a beam's openings stay until the file is written.
    EXPECT_EQ(s.DeleteGirder(g2, nullptr), 1);
    EXPECT_EQ(s.GetSleeveCount(), 1);
    FloorRecord f;
    s.GetFloor(f2, f, 0);
    EXPECT_EQ(f.GirCount(), 0);
}

// The first record carries the project header. When it is deleted (after
// the floors were moved it need not be the first tab), the record that
// takes its place carries the same header, whatever it held before.
TEST_F(Store, DeletingTheFirstRecordKeepsTheProjectHeader)
{
    FloorRecord project;
    project.FloorName = "1F";
    project.Bukken = "物件\r\n二行目";
    project.Date = "26/12/12";
    project.Person = "担当";
    project.Pitch = 2.0;
    project.PitchSRC = 4.0;
    project.FutanMenseki = 1;
    project.HoleRatio = 0.45;
    project.WebRatioChk = 1;
    project.HariseiChk = 1;
    project.SoseikaChk = 1;
    project.Mode = 1;
    project.CalcMode = 1;
    project.UseType.fill(2);
    const int32_t f1 = s.AddFloor(project);
    FloorRecord copied;  // as a copied floor is made: zeros for the options
    copied.FloorName = "2F";
    copied.HoleRatio = 0.5;
    const int32_t f2 = s.AddFloor(copied);
    AddFloor("3F");
    const int32_t g = AddGirder(f2, "G1");

    ASSERT_EQ(s.DeleteFloor(f1), 1);
    const FloorRecord head = s.GetProjectFloor();
    EXPECT_EQ(head.FloorID, f2);
    EXPECT_EQ(head.FloorName, "2F");
    EXPECT_EQ(head.DispOrder, 1);
    EXPECT_EQ(head.GirCount(), 1);
    EXPECT_EQ(head.GirIDs[1], g);
    EXPECT_EQ(head.Bukken, project.Bukken);
    EXPECT_EQ(head.Date, "26/12/12");
    EXPECT_EQ(head.Person, "担当");
    EXPECT_EQ(head.Pitch, 2.0);
    EXPECT_EQ(head.PitchSRC, 4.0);
    EXPECT_EQ(head.FutanMenseki, 1);
    EXPECT_EQ(head.HoleRatio, 0.45);
    EXPECT_EQ(head.WebRatioChk, 1);
    EXPECT_EQ(head.HariseiChk, 1);
    EXPECT_EQ(head.SoseikaChk, 1);
    EXPECT_EQ(head.Mode, 1);
    EXPECT_EQ(head.CalcMode, 1);
    EXPECT_EQ(head.UseType, project.UseType);

    // Deleting another record leaves the header alone.
    ASSERT_EQ(s.DeleteFloor(3), 1);
    EXPECT_EQ(s.GetProjectFloor(), head);
}

TEST_F(Store, UnknownKeysChangeNothing)
{
    AddFloor("1F");
    GirderRecord g;
    g.Name = "kept";
    EXPECT_EQ(s.GetGirder(5, g, 0), 0);
    EXPECT_EQ(g.Name, "kept");
    EXPECT_EQ(s.GetGirderByIndex(0, g), 0);
    EXPECT_EQ(s.GetGirder(1, g, 1), 0);
    g.GirID = 42;
    EXPECT_EQ(s.SetGirder(g, false), 0);
    SleeveRecord v;
    v.SlvID = 42;
    EXPECT_EQ(s.SetSleeve(v, nullptr, false), 0);
    EXPECT_EQ(s.DeleteSleeve(42, nullptr), 0);
    EXPECT_EQ(s.DeleteGirder(42, nullptr), 0);
    FloorRecord fl;
    fl.FloorID = 42;
    EXPECT_EQ(s.SetFloor(fl, false), 0);
    // A beam whose floor is missing is stored, but listed nowhere.
    GirderRecord orphan;
    orphan.FloorID = 42;
    EXPECT_EQ(s.AddGirder(orphan, nullptr, false), 1);
    FloorRecord f;
    s.GetFloor(1, f, 1);
    EXPECT_EQ(f.GirCount(), 0);
}

TEST_F(Store, AddGirderStoresNoOpeningsAndAppliesDefaultsOnRequest)
{
    const int32_t f = AddFloor("1F");
    GirderRecord g;
    g.FloorID = f;
    g.GirType = 1;
    g.Span = 6000;
    g.SlvIDs = {7, 8};
    s.AddGirder(g, nullptr, true);
    EXPECT_EQ(g.SlvCount(), 2);  // the argument keeps its list
    EXPECT_EQ(g.Lw, 3000);
    GirderRecord stored;
    s.GetGirder(g.GirID, stored, 0);
    EXPECT_EQ(stored.SlvCount(), 0);
    EXPECT_EQ(stored.FutanHaba, 6000);
}

TEST_F(Store, ModifiedFlag)
{
    EXPECT_FALSE(s.GetModified());
    AddFloor("1F");
    EXPECT_TRUE(s.GetModified());
    s.SetModified(false);
    FloorRecord f;
    s.GetFloor(1, f, 1);
    s.SetFloor(f, false);
    EXPECT_FALSE(s.GetModified());
    EXPECT_EQ(s.GetProjectFloor().FloorName, "1F");
    EXPECT_EQ(clsWELKORData().GetProjectFloor().FloorName, "");
    s.Class_Initialize();
    EXPECT_EQ(s.GetFloorCount(), 0);
    EXPECT_TRUE(s.prpExamineSys());
}

} // namespace

namespace {

// Outside study mode a floor gets its drawing file in the data folder of the
// working folder, copied from the caller's when that exists.
TEST(StoreOutsideStudyMode, FloorDrawingFiles)
{
    namespace fs = std::filesystem;
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / "welkor_store_cad";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    std::ofstream("plan.F5") << "drawing";

    clsWELKORData s;
    FloorRecord f;
    f.CadFile = "plan.F5";
    EXPECT_EQ(s.AddFloor(f), 1);
    EXPECT_EQ(f.CadFile, "DEZADEDE/0000001.F5");
    std::ifstream copied("DEZADEDE/0000001.F5");
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "drawing");

    FloorRecord none;
    none.CadFile = "missing.F5";
    s.AddFloor(none);
    EXPECT_EQ(none.CadFile, "DEZADEDE/0000002.F5");  // named, but nothing to copy
    EXPECT_FALSE(fs::exists("DEZADEDE/0000002.F5"));

    s.prpSkwb001SMode(true);
    FloorRecord kept;
    kept.CadFile = "plan.F5";
    s.AddFloor(kept);
    EXPECT_EQ(kept.CadFile, "plan.F5");

    fs::current_path(old);
    fs::remove_all(dir);
}

} // namespace
