/*
 * Checks the inputs that DebugTest builds for a set of fixed cases, and the text it makes from
 * calculation results. The input tests compare CaseFor with a table of rows, and DumpInput with
 * values written out, sharing one helper for the fields that stay the same throughout. The text
 * tests pass hand-filled CalcResult objects to CandidateLines, so each expected line can be worked
 * out without running a calculation. The last test lets WriteCandidateFiles write into a temporary
 * folder and compares the bytes found there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/CalcResult.h"
#include "calc/DebugTest.h"
#include "calc/modWelkorCalc.h"
#include "common/Text.h"

namespace {

// Rows are filled by position, so the order of the fields must match the columns of the table: two
// doubles swapped would still compile. An option of -1 stands in the rows of kind 1 and 2; only
// kind 0 is listed with options 0 to 4.
struct CaseRow {
    const char* name;
    int32_t kind, option;
    uint8_t support;
    double D, B, tw, tf, r, lo, e, lh, dia;
    int32_t shown;
};

// The developer form's test cases: section, span, hole and the candidate shown.
const CaseRow kRows[] = {
    {"通常", 0, 0, 0, 600, 200, 11, 17, 13, 10000, -300, 1000, 100, 2},
    {"端部", 0, 1, 0, 600, 200, 11, 17, 13, 10000, -300, 4500, 200, 2},
    {"FD", 0, 2, 0, 1300, 400, 16, 36, 12.8, 10000, -600, 1000, 500, 1},
    {"継手考慮", 0, 3, 0, 600, 200, 11, 17, 13, 10000, -300, 1000, 100, 1},
    {"片ピン", 0, 4, 0, 600, 200, 11, 17, 13, 8000, -300, 2000, 100, 2},
    {"小梁", 1, -1, 1, 600, 200, 11, 17, 13, 10000, -300, 1000, 100, 1},
    {"片持ち梁", 2, -1, 2, 600, 200, 11, 17, 13, 3000, -300, 800, 100, 1},
};

// Holds what must not vary from case to case; only the floor load comes from the caller. A
// mismatch does not stop the test, so one run reports each field that differs.
void ExpectCommon(const CalcInput& in, double floorLoad)
{
    EXPECT_EQ(in.LhMethod, 2);
    EXPECT_EQ(in.FloorLoad, floorLoad);
    EXPECT_EQ(in.FloorLoadUse, 0);
    EXPECT_EQ(in.HoleRatio, 0.0);
    EXPECT_EQ(in.AllowJ, 1);
    EXPECT_EQ(in.AllowMAll, 1);
    EXPECT_EQ(in.WebRatioChk, 1);
    EXPECT_EQ(in.RingFamily, 1);
    EXPECT_EQ(in.Center.BuiltUp, 0);
    EXPECT_EQ(in.Center.FlangeMat, 1);
    EXPECT_EQ(in.Center.WebMat, 1);
    EXPECT_FALSE(in.StressGiven);
    EXPECT_EQ(in.LoadCode, 0);
    EXPECT_EQ(in.IsSRC, 0);
    EXPECT_EQ(in.HariseiChk, 0);
}

TEST(DeveloperFormCases, EachCaseFollowsItsRow)
{
    const double load = 7800;
    for (const CaseRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const auto c = DebugTest::CaseFor(row.kind, row.option, load);
        // Must stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(c.has_value());
        const CalcInput& in = c->Input;
        ExpectCommon(in, load);
        EXPECT_EQ(in.SupportKind, row.support);
        EXPECT_EQ(in.Center.D, row.D);
        EXPECT_EQ(in.Center.B, row.B);
        EXPECT_EQ(in.Center.Tw, row.tw);
        EXPECT_EQ(in.Center.Tf, row.tf);
        EXPECT_EQ(in.Center.R, row.r);
        EXPECT_EQ(in.Lo, row.lo);
        EXPECT_EQ(in.E, row.e);
        EXPECT_EQ(in.Lh, row.lh);
        EXPECT_EQ(in.HoleDia, row.dia);
        EXPECT_EQ(c->Shown, row.shown);

        const bool ends = row.kind == 0 && row.option == 1;
        // The end section is expected to be the centre one in full, so a copy is compared whole.
        // Only kind 0 with option 1 differs, with both materials 2 where the centre has 1.
        SectionData end = in.Center;
        if (ends) end.FlangeMat = end.WebMat = 2;
        EXPECT_EQ(in.EndSec, end);
        const bool joint = row.kind == 0 && row.option == 3;
        EXPECT_EQ(in.Lt, joint ? 500 : 0);
        EXPECT_EQ(in.JointUse, joint ? 1 : 0);
        EXPECT_EQ(in.PinMode, row.kind == 0 && row.option == 4 ? 1 : 0);
        EXPECT_EQ(in.Lw, row.kind == 2 ? 9000 : 0);
    }
}

TEST(DeveloperFormCases, DumpCaseIsTheGirderPinnedAtOneEnd)
{
    // A load other than the 7800 used above, so a load fixed inside the builder would show.
    const CalcInput in = DebugTest::DumpInput(6000);
    ExpectCommon(in, 6000);
    EXPECT_EQ(in.SupportKind, 0);
    EXPECT_EQ(in.Center.D, 600);
    EXPECT_EQ(in.Center.B, 200);
    EXPECT_EQ(in.Center.Tw, 11);
    EXPECT_EQ(in.Center.Tf, 17);
    EXPECT_EQ(in.Center.R, 13);
    EXPECT_EQ(in.EndSec, in.Center);
    EXPECT_EQ(in.Lo, 8000);
    EXPECT_EQ(in.E, -300);
    EXPECT_EQ(in.Lh, 2000);
    EXPECT_EQ(in.PinMode, 1);
    EXPECT_EQ(in.HoleDia, 100);
}

TEST(DeveloperFormCases, NoCaseWithoutAGirderOption)
{
    // The options -1 and 5 lie just outside 0 to 4. The last check pairs kind 3 with option 0,
    // which kind 0 accepts, so it is the kind that is refused.
    EXPECT_FALSE(DebugTest::CaseFor(0, -1, 0).has_value());
    EXPECT_FALSE(DebugTest::CaseFor(0, 5, 0).has_value());
    EXPECT_FALSE(DebugTest::CaseFor(3, 0, 0).has_value());
}

// A result made by hand: D 600, eAllow 50, Mdl 30 against Mdl_Right 40,
// Qalh 0, and every other field numbered so that its line shows which
// field it printed.
CalcResult HandMade()
{
    CalcResult r;
    // Half of D less and plus eAllow gives the second line's limits: 300 - 50 = 250 and 300 + 50 =
    // 350. The values of e1 and e2 play no part in them, although the label names them.
    r.D = 600;
    r.eAllow = 50;
    r.RangeText = "150～450";
    r.e1 = 1.5;
    r.e2 = 2;
    r.Lh1 = 3;
    r.Malh = 4;
    r.Malhf = 5;
    // A zero divisor: the ratio of Qdl to it must print as "-".
    r.Qalh = 0;
    r.Mash = 7;
    r.Mashf = 8;
    r.Qash = 9;
    r.Muh = 10;
    r.Muhf = 11;
    r.Quh = 12;
    r.Male = 13;
    r.Qale = 14;
    r.Mase = 15;
    r.Ze = 16;
    r.Qase = 17;
    r.Mue = 18;
    r.Que = 19;
    r.Que_Edge = 20;
    r.W = 21;
    r.I = 22;
    r.Mdl = 30;
    r.Qdl = 24;
    r.Mdsh1 = 25;
    r.Qdsh1 = 26;
    r.Qk = 27;
    r.Qk1 = 28;
    r.Qk2 = 29;
    r.Mdsh2 = 31;
    r.Qdsh2 = 32;
    r.Mduh1 = 33;
    r.Qduh1 = 34;
    r.Qm = 35;
    r.Qm1 = 36;
    r.Qm2 = 37;
    r.X1 = 38;
    r.Mduh2 = 39;
    r.Qduh2 = 40.25;
    r.Mdl_Right = 40;
    r.Mds_Right = 50;
    // Zero again, so both moment ratios of this group print "-" while their shear ratios, divided
    // by Quh = 12, still give numbers.
    r.Mdu_Right = 0;
    return r;
}

TEST(DeveloperFormLines, SeventyNineLinesInTheirOrder)
{
    const std::vector<std::string> lines = DebugTest::CandidateLines(HandMade(), 100, 5, "250～350");
    const std::vector<std::string> expected = {
        "径=100, タイプ=A, Ln=150～450, E=250～350",
        "1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= 250～350",
        "e1=1.5", "e2=2", "Lh1=3", "Malh=4", "Malhf=5", "Qalh=0", "Mash=7", "Mashf=8", "Qash=9", "Muh=10",
        "Muhf=11", "Quh=12", "Male=13", "Qale=14", "Mase=15", "Ze=16", "Qase=17", "Mue=18", "Que=19",
        "Que_Edge=20", "ω=21", "I=22", "Mdl=30", "Qdl=24", "Mdsh1=25", "Qdsh1=26", "Qk=27", "Qk'=28",
        "Qk''=29", "Mdsh2=31", "Qdsh2=32", "Mduh1=33", "Qduh1=34", "Qm=35", "Qm'=36", "Qm''=37", "X1=38",
        "Mduh2=39", "Qduh2=40.25",
        "",
        "Malh=4", "Malhf=5", "Qalh=0", "Mdl=30", "Qdl=24", "Mdl_Right=40", "Qalh=0", "MQ判定=0.75", "Q判定=-",
        "",
        "Mash=7", "Mashf=8", "Qash=9", "Mds正加力=25", "Qds正加力=26", "Mds負加力=31", "Qds負加力=32",
        "Mds_Right=50", "Qash=9",
        "MQ判定正加力=0.5",   // 25 / 50
        "Q判定正加力=2.89",   // 26 / 9 = 2.888…
        "MQ判定負加力=0.62",  // 31 / 50
        "Q判定負加力=3.56",   // 32 / 9 = 3.555…
        "",
        "Muh=10", "Muhf=11", "Quh=12", "Mdu正加力=33", "Qdu正加力=34", "Mdu負加力=39", "Qdu負加力=40.25",
        "Mdu_Right=0", "Quh=12",
        "MQ判定正加力=-",
        "Q判定正加力=2.83",   // 34 / 12 = 2.833…
        "MQ判定負加力=-",
        "Q判定負加力=3.35",   // 40.25 / 12 = 3.3541…
    };
    // Stops on a wrong count, because the loop below indexes the lines by the length of the
    // expected list.
    ASSERT_EQ(lines.size(), 79u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST(DeveloperFormLines, RatiosRoundHalfAwayFromZero)
{
    CalcResult r;
    // 1.125 is exact in binary, so this is a true tie and not a value slightly to one side of it.
    r.Mdl = 1.125;  // 1.125 / 1 gives 1.13, not the even 1.12
    r.Mdl_Right = 1;
    // The negative tie tells rounding away from zero from rounding up, which would give -1.12.
    r.Qdl = -1.125;
    r.Qalh = 1;
    const auto lines = DebugTest::CandidateLines(r, 150, 6, "");
    EXPECT_EQ(lines[0], "径=150, タイプ=B, Ln=, E=");
    // Index 49 follows 41 lines of heading and values, a blank one and the seven values of the
    // first group.
    EXPECT_EQ(lines[49], "MQ判定=1.13");
    EXPECT_EQ(lines[50], "Q判定=-1.13");
    EXPECT_EQ(lines[1], "1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= 0～0");
}

}  // namespace

namespace {

// Reads the bytes untranslated, so line ends and CP932 text compare as written. A file that cannot
// be opened gives an empty string, which fails the comparisons below.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two candidates of one mark write one file: the later one's lines.
TEST(DeveloperFormFiles, TheLaterCandidateOfAMarkWins)
{
    // The process id keeps test runs at the same time out of each other's folder; clearing it
    // first removes what an earlier run with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("welkor-debug-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    modWelkorCalc::RingCandidates c;
    c.Resize(2);
    // The candidates count from 1, so Resize(2) is used here with indexes 1 and 2.
    for (int32_t i = 1; i <= 2; ++i) {
        c.marks[i] = "100A";
        c.types[i] = 5;
        c.eRanges[i] = "100～500";
        c.results[i].D = 600;
        c.results[i].eAllow = 100.0 * i;
    }
    c.results[1].RangeText = "first";
    c.results[2].RangeText = "second";
    DebugTest::WriteCandidateFiles(folder.string() + "/", 100, c);

    const std::string file = ReadAll(folder / "Rad100A.txt");
    // Searching backwards from position 0 can match only at the start, so this tests the first
    // line alone. In the check after it, the literals break after \x60 because a hex escape would
    // take the digits that follow as its own.
    EXPECT_EQ(file.rfind(Text::ToCp932("\"径=100, タイプ=A, Ln=second, E=100～500\"\r\n"), 0), 0u);
    // Line 2 of each candidate: 300 ∓ 100 and 300 ∓ 200.
    EXPECT_EQ(ReadAll(folder / "AllInfo.txt"),
              "\"1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= 200\x81\x60" "400\"\r\n"
              "\"1/2D-min(e1,e2)<=E<=1/2D+min(e1,e2)= 100\x81\x60" "500\"\r\n");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Exactly two files: the one both candidates share, and AllInfo.txt, which keeps a line from
    // each.
    EXPECT_EQ(names.size(), 2u);
    std::filesystem::remove_all(folder);
}

}  // namespace
