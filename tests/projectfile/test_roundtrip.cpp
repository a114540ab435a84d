// A project written and read back comes back equal except the normalisations
// the file format makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Fixture.h"
#include "common/NumText.h"
#include "support/SampleProject.h"

namespace {

class RoundTrip : public ProjectFixture {
protected:
    RoundTrip()
    {
        src.prpExamineSys(true);
        FloorRecord f = SampleProject::Floor("1F, \"東\"");
        f.Date = "24/05/06";
        f.Bukken = "物件名\r\n二行目\r\n";
        f.Pitch = 2;
        f.PitchSRC = 3.5;
        f.HoleRatio = 2.0 / 3.0;
        f.FutanMenseki = 1;
        f.HariseiChk = 0;
        f.Mode = 1;
        f.UseType = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
        f.SpareDbl1 = 0.1 + 0.2;
        f.KeyPlan = true;
        f.KeyPlan1 = -1e16;
        src.AddFloor(f);
        FloorRecord f2;
        f2.FloorName = "\"";
        f2.Date = "99/01/01";
        f2.Pitch = 9;
        f2.PrintFlag = 0;
        f2.CalcMode = 0;
        src.AddFloor(f2);
        f2.DispOrder = 0;
        src.SetFloor(f2, true);

        // Beams: S and SRC, all three support kinds, built-up and rolled.
        const struct {
            int32_t floor;
            uint8_t type;
            int32_t kouzou, series;
            const char* size;
            uint8_t sekkei;
        } beams[] = {
            {1, 0, 1, 3, "400*200*8*13", 1},
            {1, 1, 2, 1, "H-400x200", 0},
            {2, 2, 1, 2, "H-300x150", 1},
            {2, 0, 1, 1, "H-500x200", 1},  // deleted below: its opening is orphaned
        };
        for (const auto& b : beams) {
            SampleProject::BeamOptions options;
            options.name = "G\"1,2";
            options.tori = "X1,Y2";
            options.kouzou = b.kouzou;
            options.girType = b.type;
            options.series = b.series;
            options.size = b.size;
            options.grade = "490";
            options.span = 6000.4;
            options.sekkei = b.sekkei;
            GirderRecord g = SampleProject::Beam(b.floor, options);
            g.ZaiLF = "400";
            g.ZaiRG = "";  // comes back as "490"
            g.JointDisLF = 300.5;
            g.JointDisRG = 99.4;
            g.FutanHaba = 2500.5;
            g.YukaKajyu = 8000.04;
            g.Lp = 120.26;
            g.Lw = 3000.25;
            g.HoleExclude = "100,125";
            g.PlanLine = {1, 2, 3, 4};
            g.PlanOutline[7] = 1.0 / 3.0;
            g.W1 = 12.345678901234567;
            g.WCode3 = -3;
            g.JointUse = 0;
            g.SpareLong = -7;
            SampleProject::Add(src, g);
        }
        for (int32_t gir = 1; gir <= 4; ++gir) {
            GirderRecord g;
            src.GetGirder(gir, g, 0);
            SleeveRecord s = SampleProject::WithRing(SampleProject::Opening(g, 150, 1500.6), 1, "150J");
            s.Henshin = 200.26;
            s.JointC = 1;
            s.MDL = 1;
            s.QDL = 2;
            s.MDS = 3;
            s.QDS = 4;
            s.MDS2 = 5;
            s.QDS2 = 6;
            s.MDU = 7;
            s.QDU = 8;
            s.MDU2 = 9;
            s.QDU2 = 10;
            s.MDLManual = 11;
            s.QDLManual = 12;
            s.MDSManual = 13;
            s.QDSManual = 14;
            s.MDS2Manual = 15;
            s.QDS2Manual = 16;
            s.MDUManual = 17;
            s.QDUManual = 18;
            s.MDU2Manual = 19;
            s.QDU2Manual = 20;
            s.FigView = 1;
            s.Lp = 0.5;
            s.SpareByte3 = 200;
            SampleProject::Add(src, s);
        }
        SleeveRecord second;
        src.GetSleeve(1, second, 0);
        second.HolePos = 3000;
        second.WelkorKind = 0;
        second.WelkorName = "";
        src.AddSleeve(second, nullptr);
        src.DeleteGirder(4, nullptr);

        AuxLineRecord a{1, 0, 1.5, 2.5, 3.5, 4.5};
        src.AddAuxLine(a, nullptr);
        AuxTextRecord t;
        t.FloorID = 2;
        t.Text = "注記 \"A\"";
        t.FontName = "ＭＳ ゴシック";
        t.Geom = {1, 2, 3, 4, 5};
        src.AddAuxText(t, nullptr);
    }

    clsWELKORData src;
};

TEST_F(RoundTrip, ComesBackEqualExceptTheFileNormalisations)
{
    const std::string path = dir / "Backup.dat";
    ASSERT_TRUE(src.GetModified());
    ASSERT_EQ(src.WriteDataFile(path, 42), 0);
    EXPECT_FALSE(src.GetModified());
    EXPECT_EQ(src.GetSleeveCount(), 4);  // the orphan is gone from the store too

    // A few lines as the file holds them: doubles with 15 significant digits,
    // lengths with their one decimal, the database version last
    // in each floor record.
    const std::string bytes = ReadAll(path);
    for (const char* lines : {"\r\n#TRUE#\r\n-1E+16\r\n", "\r\n1\r\n0.666666666666667\r\n",
                              "\r\n0.333333333333333\r\n", "\r\n12.3456789012346\r\n", "\r\n6000.4\r\n",
                              "\r\n1500.6\r\n150\r\n200.26\r\n", "\r\n42\r\n\"$$-+-$$\"\r\n"})
        EXPECT_NE(bytes.find(lines), std::string::npos) << lines;
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");

    clsWELKORData back;
    back.prpExamineSys(true);
    back.SetModified(true);
    int32_t closing = -1, version = 0, db = 0;
    ASSERT_EQ(back.ReadDataFile(closing, path, version, db), 0);
    EXPECT_EQ(closing, 0);
    EXPECT_EQ(version, 1240);
    EXPECT_EQ(db, 42);
    EXPECT_FALSE(back.GetModified());
    EXPECT_EQ(back.LastFloorId(), src.LastFloorId());
    EXPECT_EQ(back.LastGirderId(), 4);  // identifiers go on after the deleted beam
    EXPECT_EQ(back.LastSleeveId(), 5);
    EXPECT_EQ(back.LastAuxId(), 2);

    ASSERT_EQ(back.GetFloorCount(), 2);
    FloorRecord f1 = src.GetProjectFloor();
    f1.HoleRatio = 0.666666666666667;  // 15 significant digits
    f1.SpareDbl1 = 0.3;
    FloorRecord got;
    back.GetFloor(1, got, 1);
    EXPECT_EQ(got, f1);
    EXPECT_EQ(got.Bukken, "物件名\r\n二行目\r\n");
    EXPECT_EQ(got.FloorName, "1F, \"東\"");

    FloorRecord f2;
    src.GetFloor(2, f2, 1);
    // The header fields of the first floor are copied to every floor.
    f2.Date = f1.Date;
    f2.Person = f1.Person;
    f2.Bukken = f1.Bukken;
    f2.Pitch = f1.Pitch;
    f2.PitchSRC = f1.PitchSRC;
    f2.FutanMenseki = f1.FutanMenseki;
    f2.HoleRatio = f1.HoleRatio;
    f2.WebRatioChk = f1.WebRatioChk;
    f2.HariseiChk = f1.HariseiChk;
    f2.SoseikaChk = f1.SoseikaChk;
    f2.UseType = f1.UseType;
    f2.DispOrder = 2;  // a saved 0 becomes the floor's position
    back.GetFloor(2, got, 1);
    EXPECT_EQ(got, f2);
    EXPECT_EQ(got.FloorName, "\"");
    EXPECT_EQ(got.PrintFlag, 0);  // not a header field
    EXPECT_EQ(got.CalcMode, 0);

    ASSERT_EQ(back.GetGirderCount(), 3);
    for (int32_t i = 1; i <= 3; ++i) {
        GirderRecord want;
        src.GetGirderByIndex(i, want);
        want.YukaKajyu = 8000;
        want.ZaiRG = "490";
        want.PlanOutline[7] = 0.333333333333333;
        want.W1 = 12.3456789012346;
        GirderRecord g;
        back.GetGirderByIndex(i, g);
        // Rounding to 1 decimal may give the double next to the decimal: compare
        // texts. Lengths keep the decimal the file holds.
        const struct {
            double GirderRecord::*field;
            const char* text;
        } decimals[] = {{&GirderRecord::Lp, "120.3"},         {&GirderRecord::Span, "6000.4"},
                        {&GirderRecord::JointDisLF, "300.5"}, {&GirderRecord::JointDisRG, "99.4"},
                        {&GirderRecord::FutanHaba, "2500.5"}};
        for (const auto& d : decimals) {
            EXPECT_EQ(NumText::FromDouble(g.*d.field), d.text);
            want.*d.field = g.*d.field;
        }
        EXPECT_EQ(g, want) << "beam " << i;
        EXPECT_EQ(g.Lw, 3000.25);  // not rounded
        EXPECT_EQ(g.JointUse, 0);  // a 1240 file keeps 0
    }

    ASSERT_EQ(back.GetSleeveCount(), 4);
    for (int32_t i = 1; i <= 4; ++i) {
        SleeveRecord want;
        src.GetSleeve(i, want, 1);
        GirderRecord g;
        src.GetGirder(want.GirID, g, 0);
        want.Henshin = 200.3;
        if (g.Sekkei == 1) {
            want.MDS2 = want.QDS2 = want.MDU2 = want.QDU2 = 0;  // not saved
        } else {
            want.MDL = 11, want.QDL = 12, want.MDS = 13, want.QDS = 14, want.MDS2 = 15;
            want.QDS2 = 16, want.MDU = 17, want.QDU = 18, want.MDU2 = 19, want.QDU2 = 20;
        }
        SleeveRecord s;
        back.GetSleeve(i, s, 1);
        EXPECT_EQ(NumText::FromDouble(s.HolePos), NumText::FromDouble(want.HolePos));
        want.HolePos = s.HolePos;
        EXPECT_EQ(s, want) << "opening " << i;
    }

    AuxLineRecord a;
    ASSERT_EQ(back.GetAuxLine(1, a), 1);
    EXPECT_EQ(a, (AuxLineRecord{1, 1, 1.5, 2.5, 3.5, 4.5}));
    AuxTextRecord t, tw;
    ASSERT_EQ(back.GetAuxText(2, t), 1);
    src.GetAuxText(2, tw);
    EXPECT_EQ(t, tw);
}

TEST_F(RoundTrip, WritesTheCurrentLayoutInCp932)
{
    const std::string bytes = src.MakeDataBytes(0);
    const std::string head = Text::ToCp932("\"ウェルコル情報取り込みシステムデータファイル\"\r\n\"1240\"\r\n2\r\n2\r\n1\r\n");
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_NE(bytes.find(Text::ToCp932("\"物件名*****@*****二行目*****@*****\"\r\n")), std::string::npos);
    EXPECT_NE(bytes.find("\"1F, \"\"" + Text::ToCp932("東") + "\"\"\"\r\n"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");
}

TEST_F(RoundTrip, IdentifiersGoOnFromTheFile)
{
    ASSERT_EQ(src.WriteDataFile(dir / "d.dat", 0), 0);
    clsWELKORData back;
    back.prpExamineSys(true);
    int32_t c = 0, v = 0, d = 0;
    ASSERT_EQ(back.ReadDataFile(c, dir / "d.dat", v, d), 0);
    GirderRecord g;
    g.FloorID = 1;
    EXPECT_EQ(back.AddGirder(g, nullptr, false), 5);
    AuxLineRecord a;
    a.FloorID = 1;
    EXPECT_EQ(back.AddAuxLine(a, nullptr), 3);
}

} // namespace

namespace {

// A project whose beam and opening lists reach the large blocks (600 beams
// of 4 openings: over 512 kB each) reads back to the same records, every one
// found by its identifier, and writes the same bytes again; adding after the
// read goes past the room the read made.
TEST_F(ProjectFixture, AProjectOfLargeListsReadsBackWhole)
{
    clsWELKORData src;
    src.prpExamineSys(true);
    FloorRecord floor = SampleProject::Floor("1F");
    const int32_t floorId = src.AddFloor(floor);
    for (int b = 0; b < 600; ++b) {
        SampleProject::BeamOptions options;
        options.name = "G" + std::to_string(b);
        GirderRecord g = SampleProject::Beam(floorId, options);
        g.ZaiRG = g.Zai;  // an empty grade would read back as "490"
        g.GirID = src.AddGirder(g, nullptr, false);
        for (double lh : {1200.0, 2400.0, 3600.0, 4800.0}) {
            SleeveRecord s = SampleProject::Opening(g, 150, lh);
            src.AddSleeve(s, nullptr);
        }
    }
    const std::string bytes = src.MakeDataBytes(0);
    ReadOutcome back = ReadBytes(bytes);
    ASSERT_EQ(back.result, 0);
    ASSERT_EQ(back.store.GetGirderCount(), 600);
    ASSERT_EQ(back.store.GetSleeveCount(), 2400);
    for (int32_t id = 1; id <= 2400; ++id) {
        SleeveRecord expected, found;
        ASSERT_EQ(src.GetSleeve(id, expected, 0), 1);
        ASSERT_EQ(back.store.GetSleeve(id, found, 0), 1) << id;
        EXPECT_EQ(found, expected) << id;
    }
    const std::string again = back.store.MakeDataBytes(0);
    const auto diff = std::mismatch(again.begin(), again.end(), bytes.begin(), bytes.end());
    EXPECT_TRUE(diff.first == again.end() && diff.second == bytes.end())
        << "differs from byte " << (diff.first - again.begin()) << ": "
        << again.substr(static_cast<std::size_t>(diff.first - again.begin()), 40);

    GirderRecord extra = SampleProject::Beam(floorId);
    extra.GirID = back.store.AddGirder(extra, nullptr, false);
    EXPECT_EQ(extra.GirID, 601);
    for (int k = 0; k < 700; ++k) {
        SleeveRecord s = SampleProject::Opening(extra, 150, 100.0 + k);
        back.store.AddSleeve(s, nullptr);
    }
    SleeveRecord last;
    ASSERT_EQ(back.store.GetSleeve(3100, last, 0), 1);
    EXPECT_EQ(last.GirID, 601);
    EXPECT_EQ(last.HolePos, 799.0);
}

} // namespace
