// Files of every format version, written line by line in their own layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"
#include "Layout.h"
#include "calc/modWelkorCalc.h"

namespace {

class Versions : public ProjectFixture, public ::testing::WithParamInterface<int32_t> {};

// v is the version the reader sees; a non-numeric version line reads as 0,
// the layout of 1000.
TEST_P(Versions, EveryFieldFromItsVersionOnAndDefaultsBefore)
{
    const int32_t v = GetParam();
    const bool numeric = v != 0;
    const ReadOutcome r = ReadBytes(Layout::Sample(v, numeric ? "" : "abc"));
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.version, v);
    EXPECT_EQ(r.closing, 0);
    EXPECT_EQ(r.dbVersion, v >= 1234 ? 7 : 0);
    EXPECT_FALSE(r.store.GetModified());
    const clsWELKORData& s = r.store;
    const bool v1200 = v >= 1200;

    // Floors
    ASSERT_EQ(s.GetFloorCount(), 2);
    EXPECT_EQ(s.LastFloorId(), 2);
    FloorRecord f1, f2;
    s.GetFloor(1, f1, 1);
    s.GetFloor(2, f2, 1);
    EXPECT_EQ(f1.FloorName, "1F");
    EXPECT_EQ(f2.FloorName, "2F");
    EXPECT_EQ(f1.GirIDs, (List1<int32_t>{1, 2}));
    EXPECT_EQ(f2.GirIDs, (List1<int32_t>{3}));
    EXPECT_EQ(f1.SpareDbl2, v >= 1001 ? 2.5 : 0);
    EXPECT_EQ(f1.KeyPlan, v >= 1004);
    EXPECT_EQ(f1.KeyPlan2, v >= 1004 ? 20 : 0);
    EXPECT_EQ(f1.Date, v >= 1205 ? "24/01/02" : "");
    EXPECT_EQ(f2.Person, v >= 1205 ? "担当" : "");
    EXPECT_EQ(f2.Bukken, v >= 1208 ? "物件\r\n二行目" : "");
    EXPECT_EQ(f1.PrintFlag, v >= 1208 ? 1 : 0);
    EXPECT_EQ(f2.Mode, v >= 1210 ? 1 : 0);
    EXPECT_EQ(f2.Pitch, v >= 1213 ? 2 : 1.5);
    EXPECT_EQ(f2.FutanMenseki, v >= 1215 ? 1 : 0);
    EXPECT_EQ(f2.HoleRatio, v1200 ? 0.5 : 0);  // the file's 0 becomes 0.5
    EXPECT_EQ(f1.DispOrder, v1200 ? 1 : 0);    // the file's 0 becomes the position
    EXPECT_EQ(f2.DispOrder, v >= 1218 ? 5 : v1200 ? 2 : 0);
    EXPECT_EQ(f2.PitchSRC, v >= 1219 ? 3.5 : v1200 ? 3.0 : 0);
    EXPECT_EQ(f2.CalcMode, v >= 1224 ? 1 : 0);
    EXPECT_EQ(f2.UseType[0], v >= 1226 ? 1 : 0);
    EXPECT_EQ(f2.WebRatioChk, v >= 1233 ? 0 : v1200 ? 1 : 0);
    EXPECT_EQ(f2.HariseiChk, v1200 ? 1 : 0);
    EXPECT_EQ(f2.SoseikaChk, v >= 1233 ? 0 : v1200 ? 1 : 0);

    // Auxiliary lines
    EXPECT_EQ(s.GetAuxLineCount(), v1200 ? 1 : 0);
    EXPECT_EQ(s.LastAuxId(), v1200 ? 9 : 0);
    AuxLineRecord a;
    EXPECT_EQ(s.GetAuxLine(9, a), v1200 ? 1 : 0);
    if (v1200) {
        EXPECT_EQ(a.X2, 1000);
    }

    // Beams
    ASSERT_EQ(s.GetGirderCount(), 3);
    EXPECT_EQ(s.LastGirderId(), 3);
    GirderRecord g1, g2, g3;
    s.GetGirder(1, g1, 0);
    s.GetGirder(2, g2, 0);
    s.GetGirder(3, g3, 0);
    EXPECT_EQ(g1.Name, "G1");
    EXPECT_EQ(g2.GirType, v >= 1002 ? 2 : 0);
    // Lengths keep the one decimal the file holds, in every version.
    EXPECT_EQ(NumText::FromDouble(g1.Span), "6000.4");
    EXPECT_EQ(NumText::FromDouble(g1.JointDisLF), "300.6");
    EXPECT_EQ(g1.Kata, v >= 1006 ? 1 : 0);
    EXPECT_EQ(g1.SlvIDs, (List1<int32_t>{1, 2}));
    EXPECT_EQ(g1.YukaKajyu, v1200 ? 8000 : 10000);  // parameter default without the file
    EXPECT_EQ(NumText::FromDouble(g1.FutanHaba), v1200 ? "2500.4" : "0");
    EXPECT_EQ(NumText::FromDouble(g1.Lp), v >= 1201 ? "120.3" : "0");
    EXPECT_EQ(g1.Tori, v >= 1202 ? "X1" : "");
    EXPECT_EQ(g1.Zai, v >= 1203 ? "400" : "");
    const int32_t series = v >= 1203 ? 3 : 0;
    const std::string size = v >= 1203 ? "400*200*8*13" : "";
    EXPECT_EQ(g1.Series, series);
    EXPECT_EQ(g1.Kouzou, v >= 1205 ? 2 : v1200 ? 1 : 0);
    EXPECT_EQ(g1.ZaiLF, v >= 1205 ? "520" : v1200 ? g1.Zai : "");
    EXPECT_EQ(g1.SeriesLF, v1200 ? series : 0);  // the file's 0 becomes the series
    EXPECT_EQ(g1.SizeLF, v1200 ? size : "");      // the file's empty text becomes the size
    EXPECT_EQ(g1.RCHariseiLF, v >= 1205 ? 800 : 0);
    EXPECT_EQ(g1.HoleExclude, v >= 1205 ? "150" : "");
    EXPECT_EQ(g1.JointLF, v >= 1208 ? 1 : 0);
    EXPECT_EQ(g1.ZaiRG, v >= 1208 ? "490" : "");  // empty text, grade rule
    EXPECT_EQ(g1.ToubunOn, v >= 1208 ? 0 : v1200 ? 1 : 0);
    EXPECT_EQ(g1.Toubun, v >= 1208 ? 15 : v1200 ? 1.0 : 0);
    EXPECT_EQ(g3.Sekkei, v >= 1208 ? 0 : v1200 ? 1 : 0);
    EXPECT_EQ(g1.FutanMenseki, v >= 1210 ? 1 : 0);
    EXPECT_EQ(g1.Pitch, v >= 1212 ? 1.5 : v1200 ? 2.0 : 0);
    // Joint rule up to 1236: opening 2 of beam 1 considers the joint.
    EXPECT_EQ(g1.JointUse, v1200 && v <= 1236 ? 1 : 0);
    EXPECT_EQ(g3.JointUse, 0);
    EXPECT_EQ(g1.DirectLambda, v >= 1235 ? 80 : v1200 ? 100 : 0);
    EXPECT_EQ(g1.DirectDelta, v >= 1235 ? 500 : v1200 ? 300 : 0);
    EXPECT_EQ(g2.DirectDelta, v >= 1235 ? 500 : v1200 ? 250 : 0);  // cantilever
    EXPECT_EQ(NumText::FromDouble(g1.Lw), v >= 1235 ? "2000" : v1200 ? "6000.4" : "0");  // span
    EXPECT_EQ(g2.Lw, v >= 1235 ? 2000 : v1200 ? 2500 : 0);          // span
    EXPECT_EQ(g3.Lw, v >= 1235 ? 2000 : v1200 ? 3000 : 0);          // small beam
    EXPECT_EQ(g1.Use4, v1200 ? 1 : 0);
    EXPECT_EQ(g1.WCode1, v >= 1235 ? 2 : 0);
    EXPECT_EQ(g1.W2, v >= 1240 ? 4.5 : 0);
    EXPECT_EQ(g1.W3, v >= 1240 ? 6.5 : 0);

    // Openings
    ASSERT_EQ(s.GetSleeveCount(), 3);
    EXPECT_EQ(s.LastSleeveId(), 3);
    SleeveRecord s1, s2, s3;
    s.GetSleeve(1, s1, 0);
    s.GetSleeve(2, s2, 0);
    s.GetSleeve(3, s3, 0);
    EXPECT_EQ(NumText::FromDouble(s1.HolePos), "1500.4");  // 1 decimal
    EXPECT_EQ(NumText::FromDouble(s1.Henshin), "200.3");  // 1 decimal
    EXPECT_EQ(s1.Dia, 150);
    EXPECT_EQ(s1.WelkorKind, 1);
    EXPECT_EQ(s1.NGCode, v >= 1003 ? 3 : 0);
    EXPECT_EQ(s1.SpareByte3, v >= 1005 ? 0 : 1);
    EXPECT_EQ(s2.JointC, v1200 ? 1 : 0);
    EXPECT_EQ(s1.FigView, v >= 1225 ? 0 : v1200 ? 1 : 0);
    EXPECT_EQ(s1.Lp, v >= 1228 ? 33.3 : 0);
    EXPECT_EQ(s1.TempKind, v >= 1232 ? 2 : 0);
    EXPECT_EQ(s1.WelkorName, v1200 ? "150J" : "");  // from the kind before 1238
    // Forces: saved from 1206; typed from 1236, before that the saved ones
    // stand for the typed ones; beam 3 (typed forces) uses the typed set.
    const double mdl = v >= 1206 ? 1.5 : 0, mds = v >= 1206 ? 3.5 : 0, qdu = v >= 1206 ? 6.5 : 0;
    EXPECT_EQ(s1.MDL, mdl);
    EXPECT_EQ(s1.QDU, qdu);
    EXPECT_EQ(s1.MDS2, 0);
    if (v >= 1236) {
        EXPECT_EQ(s1.MDLManual, 10);
        EXPECT_EQ(s1.QDU2Manual, 100);
        EXPECT_EQ(s3.MDL, 10);
        EXPECT_EQ(s3.MDS2, 50);
        EXPECT_EQ(s3.QDU2, 100);
    } else if (v1200) {
        EXPECT_EQ(s1.MDLManual, mdl);
        EXPECT_EQ(s1.MDSManual, 0);
        EXPECT_EQ(s1.MDS2Manual, mds);
        EXPECT_EQ(s1.QDU2Manual, qdu);
        if (v >= 1208) {  // beam 3 has typed forces from 1208 on
            EXPECT_EQ(s3.MDL, mdl);
            EXPECT_EQ(s3.MDS, 0);
            EXPECT_EQ(s3.MDS2, mds);
        }
    } else {
        EXPECT_EQ(s1.MDLManual, 0);
        EXPECT_EQ(s1.QDU2Manual, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, Versions,
                         ::testing::Values(0, 1000, 1199, 1200, 1221, 1234, 1236, 1240, 1250));

using VersionRules = ProjectFixture;

TEST_F(VersionRules, OldFilesTakeTheParameterFilesFloorLoad)
{
    dir.File("DEZADEDE/WELKORPara.ini", "[Mark]\r\nNValue=12000\r\n");
    for (int32_t v : {1000, 1199}) {
        const ReadOutcome r = ReadBytes(Layout::Sample(v));
        ASSERT_EQ(r.result, 0);
        GirderRecord g;
        r.store.GetGirder(1, g, 0);
        EXPECT_EQ(g.YukaKajyu, 12000) << v;
    }
}

// Only 0 to 2 name a pin mode (none, 始端固定, 終端固定); a file's other
// value reads as none. The ring check then works on the span as entered
// (a doubled one with a pinned end) and finds its end zones where the
// section rule does: G1, Lo 6000.4, Lt 300.6, an opening at 5900 lies in the
// far end zone (5900 ≥ 5699.8) unless the far end is pinned (始端固定).
// Read as it stood, 3 left the check no span at all while the section rule
// took it for none.
TEST_F(VersionRules, PinModeOutsideItsValuesReadsAsNone)
{
    const std::vector<std::string> lines = SplitLines(Layout::Sample(1240));
    const std::size_t span = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "6000.4") - lines.begin());
    ASSERT_LT(span + 1, lines.size());
    ASSERT_EQ(lines[span + 1], "1");  // G1's pin mode follows its span
    const struct {
        const char* text;
        uint8_t kata;
        double spans;  // L0 in spans Lo
        bool zone;
    } cases[] = {{"0", 0, 1, true}, {"1", 1, 2, false}, {"2", 2, 2, true}, {"3", 0, 1, true}, {"255", 0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadOutcome r = ReadBytes(Replaced(lines, span + 1, c.text));
        ASSERT_EQ(r.result, 0);
        EXPECT_FALSE(r.store.GetModified());
        GirderRecord g;
        r.store.GetGirder(1, g, 0);
        EXPECT_EQ(g.Kata, c.kata);

        CalcInput in;
        in.PinMode = g.Kata;
        in.Lo = g.Span;
        in.Lh = 5900;
        in.Lt = g.JointDisLF;
        in.Center.D = in.EndSec.D = 400;
        double x = 0, lhEnd = 0, drc = 0;
        const RingCheckInput ri = modWelkorCalc::MakeRingCheckInput(in, x, lhEnd, drc);
        EXPECT_EQ(ri.L0, c.spans * g.Span);
        EXPECT_EQ(ri.InJointZone, c.zone);
    }
}

TEST_F(VersionRules, FirstLineMustNameTheSystem)
{
    std::string bytes = Layout::Sample(1240);
    // The identification may stand among other characters.
    const ReadOutcome ok = ReadBytes(Text::ToCp932("\"旧ウェルコルデータ\"") + bytes.substr(bytes.find("\r\n")));
    EXPECT_EQ(ok.result, 0);
    const ReadOutcome bad = ReadBytes(Text::ToCp932("\"別のシステム\"") + bytes.substr(bytes.find("\r\n")));
    EXPECT_EQ(bad.result, -1);
}

TEST_F(VersionRules, LinesAfterTheClosingValueAreNeverRead)
{
    const ReadOutcome r = ReadBytes(Layout::Sample(1240) + "garbage\r\n\"more\"\r\n");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.closing, 0);
}

TEST_F(VersionRules, UnixLineEndsAreAccepted)
{
    std::string bytes = Layout::Sample(1240);
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    const ReadOutcome r = ReadBytes(lf);
    ASSERT_EQ(r.result, 0);
    FloorRecord f;
    r.store.GetFloor(1, f, 1);
    EXPECT_EQ(f.Bukken, "物件\r\n二行目");
}

} // namespace
