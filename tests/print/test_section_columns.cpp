// One column of the section list formed from a scripted evaluation: the
// beam and opening cells, the candidate chosen, the load cases and the
// overall judgement with its colours.
#include <gtest/gtest.h>

#include "SectionListSupport.h"
#include "common/Text.h"
#include "data/FloorRecord.h"
#include "print/tables/SectionListFrame.h"

namespace {

using namespace SecTest;
using modPrint::SecColumn;

class SectionListColumns : public SectionListTest {
protected:
    SecColumn Form(const GirderRecord& g, const SleeveRecord& s, const Script& script, bool colour = true)
    {
        FloorRecord floor;
        store().GetFloor(g.FloorID, floor, 0);
        SecColumn c;
        modPrint::FormSecColumn(store(), g, floor, s, colour, script.Engine(), c);
        return c;
    }
    static const std::string& At(const SecColumn& c, int32_t item) { return c.Text[static_cast<size_t>(item)]; }
    static bool Red(const SecColumn& c, int32_t item) { return c.Red[static_cast<size_t>(item)]; }

    // The stored opening 1-1 of G1 (ring 150J, code 0) with its code set.
    SleeveRecord G1Opening(uint8_t code = 0)
    {
        SleeveRecord s = Opening(G1, 1);
        s.NGCode = code;
        return s;
    }
    // One passing 150J candidate, chosen.
    static Script OneCandidate(CalcResult r = PassingResult())
    {
        Script s;
        s.Cands = {{1, "150J", 0, r}};
        s.Index = 1;
        return s;
    }
};

TEST_F(SectionListColumns, BeamRows)
{
    const SecColumn c = Form(Beam(G1), G1Opening(), OneCandidate());
    EXPECT_EQ(At(c, modPrint::kSecFloorNo), "2FL-1");
    EXPECT_EQ(At(c, modPrint::kSecTori), "X1");
    EXPECT_EQ(At(c, modPrint::kSecKind), "S造/大梁");
    EXPECT_EQ(At(c, modPrint::kSecMark), "G1");
    EXPECT_EQ(At(c, modPrint::kSecSize), "H-400x200x8x13");
    EXPECT_EQ(At(c, modPrint::kSecF), "235");
    EXPECT_EQ(At(c, modPrint::kSecEndSize), "-");
    EXPECT_EQ(At(c, modPrint::kSecEndF), "-");
    EXPECT_EQ(At(c, modPrint::kSecLt), "-");
    EXPECT_EQ(At(c, modPrint::kSecLo), "6000");
    EXPECT_EQ(At(c, modPrint::kSecW), "24.3");
    EXPECT_EQ(At(c, modPrint::kSecWDecision), "長期100%");
    EXPECT_EQ(At(c, modPrint::kSecLhNo), "1-1");
    EXPECT_EQ(At(c, modPrint::kSecLh), "1500");
    EXPECT_EQ(At(c, modPrint::kSecDia), "150");
    EXPECT_EQ(At(c, modPrint::kSecE), "200");
    EXPECT_EQ(At(c, modPrint::kSecRing), "150J");
    EXPECT_EQ(At(c, modPrint::kSecOther), "-");
    // The SRC cantilever C1 with its start-end joint.
    const SecColumn src = Form(Beam(C1), Opening(C1, 1), OneCandidate());
    EXPECT_EQ(At(src, modPrint::kSecFloorNo), "3FL-1");
    EXPECT_EQ(At(src, modPrint::kSecKind), "SRC造/片持梁");
    EXPECT_EQ(At(src, modPrint::kSecF), "325");
    EXPECT_EQ(At(src, modPrint::kSecLt), "850");
    EXPECT_EQ(At(src, modPrint::kSecOther), "※3");
}

TEST_F(SectionListColumns, KindText)
{
    struct Case {
        int32_t kouzou;
        uint8_t girType, kata;
        const char* text;
    };
    for (const Case& k : std::vector<Case>{{1, 0, 0, "S造/大梁"},
                                           {1, 0, 1, "S造/大梁/片ピン"},
                                           {2, 0, 2, "SRC造/大梁/片ピン"},
                                           {2, 1, 0, "SRC造/小梁"},
                                           {1, 1, 1, "S造/小梁"},
                                           {1, 2, 0, "S造/片持梁"},
                                           {2, 2, 0, "SRC造/片持梁"}}) {
        GirderRecord g = Beam(G1);
        g.Kouzou = k.kouzou;
        g.GirType = k.girType;
        g.Kata = k.kata;
        EXPECT_EQ(At(Form(g, G1Opening(), OneCandidate()), modPrint::kSecKind), k.text);
    }
}

TEST_F(SectionListColumns, UniformLoadAndItsDecision)
{
    struct Case {
        uint8_t sekkei, toubun;
        int16_t code;
        double w;
        const char* load;
        const char* decision;
    };
    for (const Case& k : std::vector<Case>{{1, 0, 1, 44.704, "44.7", "P=10000,Lw=6000"},
                                           {1, 0, 2, 123.4, "123", "長期100%"},
                                           {1, 1, 3, 12.3456, "12.346", "たわみ1/300"},
                                           {1, 0, 4, 1.234, "1.23", "Mp領域上限"},
                                           {1, 0, 0, 0.1234, "0.123", "指定"},
                                           {0, 0, 2, 44.704, "-", "応力指定"}}) {
        GirderRecord g = Beam(G1);
        g.Sekkei = k.sekkei;
        g.ToubunOn = k.toubun;
        g.WCode1 = k.code;
        g.W1 = k.w;
        const SecColumn c = Form(g, G1Opening(), OneCandidate());
        EXPECT_EQ(At(c, modPrint::kSecW), k.load) << k.w;
        EXPECT_EQ(At(c, modPrint::kSecWDecision), k.decision) << k.code;
    }
}

TEST_F(SectionListColumns, LongTextsAreSetSmaller)
{
    // Sizes are fitted where the page knows their cells' width, never by
    // their length here.
    for (const auto& [series, text] : std::vector<std::tuple<uint8_t, std::string>>{
             {3, "BH-1000x400x19x36"}, {1, "H-1000x400x19x36"}}) {
        GirderRecord g = Beam(G1);
        g.Series = g.SeriesLF = series;
        g.Size = g.SizeLF = "1000*400*19*36";
        g.JointLF = g.MemberLF = 1;
        g.ZaiLF = "490";
        const SecColumn c = Form(g, G1Opening(), OneCandidate());
        EXPECT_EQ(At(c, modPrint::kSecSize), text);
        EXPECT_FALSE(c.Small[modPrint::kSecSize]) << text;
        EXPECT_EQ(At(c, modPrint::kSecEndSize), text);
        EXPECT_FALSE(c.Small[modPrint::kSecEndSize]) << text;
        EXPECT_EQ(At(c, modPrint::kSecEndF), "325");
    }
    // Reasons: "Lhとe_NG" is 8 bytes (7 characters), "幅厚比" 6 bytes.
    ASSERT_EQ(Text::LenB("Lhとe_NG"), 8);
    Script ecc = OneCandidate();
    ecc.Cands.push_back({1, "150J", 5, PassingResult()});
    const SecColumn lh = Form(Beam(G1), G1Opening(11), ecc);
    EXPECT_EQ(At(lh, modPrint::kSecReason), "Lhとe_NG");
    EXPECT_TRUE(lh.Small[modPrint::kSecReason]);
    Script web = OneCandidate();
    web.Code = 14;
    const SecColumn w = Form(Beam(G1), G1Opening(), web);
    EXPECT_EQ(At(w, modPrint::kSecReason), "幅厚比");
    EXPECT_FALSE(w.Small[modPrint::kSecReason]);
}

TEST_F(SectionListColumns, CaseValuesOfTheCandidate)
{
    const SecColumn c = Form(Beam(G1), G1Opening(), OneCandidate());
    const std::vector<std::pair<int32_t, const char*>> cells{
        {18, "10.0"}, {19, "5.0"},  {20, "100.0"}, {21, "80.0"},  {22, "60.0"}, {23, "0.12"}, {24, "0.08"},
        {25, "OK"},   {26, "20.0"}, {27, "10.0"},  {28, "150.0"}, {30, "90.0"}, {31, "0.20"}, {33, "OK"},
        {34, "21.0"}, {35, "11.0"}, {39, "0.21"},  {42, "30.0"},  {43, "15.0"}, {44, "200.0"}, {46, "120.0"},
        {47, "0.30"}, {49, "OK"},   {50, "31.0"},  {51, "16.0"},  {56, "0.14"}, {57, "OK"},   {58, "OK"},
        {59, "OK"}};
    for (const auto& [row, text] : cells) EXPECT_EQ(At(c, row), text) << row;
}

// The two short-term cases are checked each with its own forces. Typed on
// G1 against Mash 150, Mashf 120, Qash 90: case 1, M 20 and Q 10, allows
// 120 + (1 - 10/90)·30 = 146.7 and passes; case 2, M 140 and Q 80, allows
// 120 + (1 - 80/90)·30 = 123.3 < 140 and fails.
TEST_F(SectionListColumns, EachShortTermCaseWithItsOwnForces)
{
    GirderRecord g = Beam(G1);
    g.Sekkei = 0;
    SleeveRecord s = G1Opening();
    s.MDLManual = 10;
    s.QDLManual = 5;
    s.MDSManual = 20;
    s.QDSManual = 10;
    s.MDS2Manual = 140;
    s.QDS2Manual = 80;
    s.MDUManual = s.MDU2Manual = 30;
    s.QDUManual = s.QDU2Manual = 15;
    const SecColumn c = Form(g, s, OneCandidate());
    const std::vector<std::pair<int32_t, const char*>> cells{
        {26, "20.0"}, {27, "10.0"}, {33, "OK"}, {34, "140.0"}, {35, "80.0"}, {41, "NG"}};
    for (const auto& [row, text] : cells) EXPECT_EQ(At(c, row), text) << row;
    EXPECT_FALSE(Red(c, 33));
    EXPECT_TRUE(Red(c, 41));
}

TEST_F(SectionListColumns, SmallBeamsAndCantileversShowOnlyTheLongTerm)
{
    for (const int32_t id : {B1, C1}) {
        const GirderRecord g = Beam(id);
        const SecColumn c = Form(g, Opening(id, 1), OneCandidate());
        EXPECT_NE(At(c, 18), "-");
        EXPECT_EQ(At(c, 25), "OK");
        for (int32_t row = 26; row <= 57; ++row) EXPECT_EQ(At(c, row), "-") << id << " row " << row;
    }
    // Typed forces stand in the long-term rows.
    const SecColumn b1 = Form(Beam(B1), Opening(B1, 1), OneCandidate());
    EXPECT_EQ(At(b1, 18), "20.0");
    EXPECT_EQ(At(b1, 19), "30.0");
}

TEST_F(SectionListColumns, OpeningsWithoutCandidate)
{
    // A ring type the evaluation has no candidate of: its mark, the forces
    // the evaluation computed (not the stored ones), and "-" wherever a
    // capacity is needed.
    Script other;
    other.Cands = {{5, "150A", 0, PassingResult()}};
    other.Index = 1;
    SleeveRecord s = G1Opening();
    s.MDL = 7;
    s.MDS = 8;
    const SecColumn ring = Form(Beam(G1), s, other);
    EXPECT_EQ(At(ring, modPrint::kSecRing), "150J");
    EXPECT_EQ(At(ring, 18), "10.0");
    EXPECT_EQ(At(ring, 26), "20.0");
    for (int32_t row : {20, 21, 22, 23, 24, 25, 28, 33, 36, 41, 44, 49, 52, 57}) EXPECT_EQ(At(ring, row), "-") << row;
    // No ring and nothing chosen: an empty ring cell.
    SleeveRecord bare = Opening(G1, 2);
    Script none = OneCandidate();
    none.Index = 0;
    const SecColumn empty = Form(Beam(G1), bare, none);
    EXPECT_EQ(At(empty, modPrint::kSecRing), "");
    EXPECT_EQ(At(empty, 20), "-");
    EXPECT_EQ(At(empty, 25), "-");
    // No ring, the evaluation chose 150J under computed forces: its mark in
    // brackets, and its forces and capacities.
    const SecColumn chosen = Form(Beam(G1), bare, OneCandidate());
    EXPECT_EQ(At(chosen, modPrint::kSecRing), "(150J)");
    EXPECT_EQ(At(chosen, 18), "10.0");
    EXPECT_EQ(At(chosen, 20), "100.0");
}

// An NG opening without a usable ring prints the forces its check used:
// those of the evaluation's proposal, else of the first candidate; none
// at all under computed forces gives zero, as the check stores; typed
// forces stay typed. Never the forces an earlier check left stored.
TEST_F(SectionListColumns, ForcesOfAnOpeningWithoutUsableRing)
{
    CalcResult failing = PassingResult();
    failing.Mdl = 131.25;
    failing.Qdl = 15;
    failing.MdsDir = {0, 152.46, 140};
    failing.QdsDir = {0, 0, 3.04};
    failing.JudgeL = false;
    CalcResult other = PassingResult();
    other.Mdl = 99;
    other.Qdl = 9;
    struct Case {
        const char* what;
        int32_t beam;
        int32_t ordinal;
        std::vector<Cand> cands;
        int16_t index;
        uint8_t code;
        const char* mdl;
        const char* qdl;
        const char* mds;   // row 26
        const char* qds2;  // row 35
    };
    const std::vector<Case> cases{
        {"no ring, nothing proposed", G1, 2, {{1, "150J", 6, failing}, {5, "150A", 6, other}}, 0, 6,
         "131.3", "15.0", "152.5", "3.0"},
        {"ring not listed, second proposed", G1, 1, {{5, "150A", 11, other}, {6, "150B", 11, failing}}, 2, 11,
         "131.3", "15.0", "152.5", "3.0"},
        {"ring not listed, nothing proposed", G1, 1, {{5, "150A", 6, failing}, {6, "150B", 6, other}}, 0, 6,
         "131.3", "15.0", "152.5", "3.0"},
        {"no candidate at all", G1, 2, {}, 0, 1, "0.0", "0.0", "0.0", "0.0"},
        {"typed forces", B1, 1, {{5, "100A", 0, failing}}, 0, 1, "20.0", "30.0", "-", "-"},
    };
    for (const Case& k : cases) {
        Script script;
        script.Cands = k.cands;
        script.Index = k.index;
        script.Code = k.code;
        SleeveRecord s = Opening(k.beam, k.ordinal);
        // What an earlier check may have left with the opening.
        s.MDL = 7;
        s.QDL = 8;
        s.MDS = 9;
        s.QDS2 = 10;
        const SecColumn c = Form(Beam(k.beam), s, script);
        EXPECT_EQ(At(c, 18), k.mdl) << k.what;
        EXPECT_EQ(At(c, 19), k.qdl) << k.what;
        EXPECT_EQ(At(c, 26), k.mds) << k.what;
        EXPECT_EQ(At(c, 35), k.qds2) << k.what;
        EXPECT_EQ(At(c, 20), "-") << k.what;
        EXPECT_EQ(At(c, 25), "-") << k.what;
    }
}

// The ultimate cases use the power form only for ring types 5 to 7; the
// others have no exponent and are checked along the straight line.
TEST_F(SectionListColumns, UltimateCheckFollowsTheRingFamily)
{
    struct Case {
        uint8_t type;
        double n, M;
        const char* judge;
    };
    // Muh 200, Muhf 160, Quh 120 and Q 60 (r = 0.5): the straight line
    // allows 160 + 0.5·40 = 180, the power form with n = 2 allows
    // 160 + √0.75·40 = 194.6.
    for (const Case& k : std::vector<Case>{{1, 0, 170, "OK"},   // no exponent at all
                                           {1, 2, 170, "OK"},
                                           {1, 2, 190, "NG"},
                                           {5, 2, 190, "OK"},
                                           {5, 2, 196, "NG"}}) {
        CalcResult r = PassingResult();
        r.n = k.n;
        r.MduDir = {0, k.M, k.M};
        r.QduDir = {0, 60, 60};
        Script script;
        script.Cands = {{k.type, k.type == 1 ? "150J" : "150A", 0, r}};
        script.Index = 1;
        SleeveRecord s = G1Opening();
        s.WelkorKind = k.type;
        const SecColumn c = Form(Beam(G1), s, script);
        EXPECT_EQ(At(c, 49), k.judge) << int(k.type) << " M " << k.M;
        EXPECT_EQ(At(c, 57), k.judge) << int(k.type) << " M " << k.M;
    }
}

TEST_F(SectionListColumns, ModelRingTakesItsOwnCandidate)
{
    Script two;
    two.Cands = {{7, "X1", 0, PassingResult(1.0)}, {7, "X2", 0, PassingResult(3.0)}};
    two.Index = 1;
    SleeveRecord s = G1Opening();
    s.WelkorKind = 7;
    s.WelkorName = "X2";
    const SecColumn c = Form(Beam(G1), s, two);
    EXPECT_EQ(At(c, modPrint::kSecRing), "X2");
    EXPECT_EQ(At(c, 20), "300.0");
    EXPECT_EQ(At(c, 44), "600.0");
}

TEST_F(SectionListColumns, OverallJudgement)
{
    struct Case {
        int32_t beam;
        uint8_t code, evCode, arrangementCode;
        const char* arrangement;
        uint8_t code2;  // of a second candidate of the chosen type
        const char* reason;
        const char* judge;
    };
    const std::vector<Case> cases{
        {G1, 0, 0, 0, "", 0, "OK", "OK"},
        {G1, 0, 14, 0, "", 0, "幅厚比", "NG"},     // web too slender for an S beam
        {C1, 0, 14, 0, "", 0, "OK", "OK"},         // not checked for SRC
        {G1, 0, 0, 7, "P_NG↑", 0, "P_NG", "NG"},
        {G1, 0, 0, 8, "P'_NG↓", 0, "P'_NG", "NG"},
        {G1, 0, 0, 16, "塑性化_NG", 0, "塑性化_NG", "NG"},
        {G1, 7, 0, 0, "", 0, "OK", "OK"},
        {G1, 8, 0, 0, "", 0, "OK", "OK"},
        {G1, 14, 0, 0, "", 0, "OK", "OK"},
        {G1, 7, 14, 0, "", 0, "P_NG", "NG"},
        {G1, 11, 0, 0, "", 0, "Lh_NG", "NG"},
        {G1, 11, 0, 0, "", 5, "Lhとe_NG", "NG"},
        {G1, 5, 0, 0, "", 0, "e_NG", "NG"},
        {G1, 2, 0, 0, "", 0, "はり成NG", "NG"},
    };
    for (const Case& k : cases) {
        Script script = OneCandidate();
        script.Code = k.evCode;
        script.ArrangementCode = k.arrangementCode;
        script.ArrangementText = k.arrangement;
        if (k.code2 != 0) script.Cands.push_back({1, "150J", k.code2, PassingResult()});
        SleeveRecord s = Opening(k.beam, 1);
        s.NGCode = k.code;
        const SecColumn c = Form(Beam(k.beam), s, script);
        const std::string what = std::to_string(k.code) + "/" + std::to_string(k.evCode) + " " + k.arrangement;
        EXPECT_EQ(At(c, modPrint::kSecReason), k.reason) << what;
        EXPECT_EQ(At(c, modPrint::kSecOverall), k.judge) << what;
        const bool red = std::string(k.reason) != "OK";
        EXPECT_EQ(Red(c, modPrint::kSecReason), red) << what;
        EXPECT_EQ(Red(c, modPrint::kSecOverall), red) << what;
    }
}

TEST_F(SectionListColumns, RedOnlyForFailuresAndOnlyInColour)
{
    CalcResult r = PassingResult();
    r.JudgeL = false;
    r.JudgeU = {false, true, false};
    SleeveRecord s = G1Opening(5);
    for (const bool colour : {true, false}) {
        const SecColumn c = Form(Beam(G1), s, OneCandidate(r), colour);
        EXPECT_EQ(At(c, 25), "NG");
        EXPECT_EQ(At(c, 57), "NG");
        EXPECT_EQ(At(c, 49), "OK");
        EXPECT_EQ(Red(c, 25), colour);
        EXPECT_EQ(Red(c, 57), colour);
        EXPECT_FALSE(Red(c, 49));
        EXPECT_EQ(Red(c, 58), colour);
        EXPECT_EQ(Red(c, 59), colour);
    }
    // A "-" is never red.
    const SecColumn small = Form(Beam(B1), Opening(B1, 1), OneCandidate(r));
    EXPECT_EQ(At(small, 33), "-");
    EXPECT_FALSE(Red(small, 33));
}

}  // namespace
