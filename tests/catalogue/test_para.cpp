#include <gtest/gtest.h>

#include "calc/ProgramCore.h"
#include "common/Text.h"
#include "data/WELKOR_Para.h"
#include "data/modMain.h"
#include "file/TempDir.h"

namespace {

class ParaFile : public ::testing::Test {
protected:
    // The data folder "DEZADEDE/" is relative to the working folder.
    void Write(const std::string& text) { dir.File("DEZADEDE/WELKORPara.ini", Text::ToCp932(text)); }

    TempDir dir;
    CwdGuard cwd{dir.Path()};
    ProgramCore program;
    modMain::State& app = program.app;
};

TEST_F(ParaFile, BeforeTheFirstReadingEverythingIsZero)
{
    const ParaRecord& p = WELKOR_Para::gtypPara();
    EXPECT_EQ(p.NValue, 0);
    EXPECT_EQ(p.MinPitch, 0);
    EXPECT_FALSE(p.ShapeObj);
}

TEST_F(ParaFile, WithoutAFileTheDefaults)
{
    ParaRecord& p = WELKOR_Para::gtypPara();
    p.Mark.Add(ParaMarkEntry{3, true, 150});
    WELKOR_Para::ReadParaFile(p, "", "WELKORPara.ini");
    EXPECT_EQ(p.NValue, 10000);
    EXPECT_EQ(p.MinPitch, 1.5);
    EXPECT_EQ(p.MinPitchSRC, 3.0);
    EXPECT_EQ(p.Z1_Gir, 0.15);
    EXPECT_EQ(p.Z2_Gir, 0.3);
    EXPECT_EQ(p.CalcMode, 2);
    EXPECT_EQ(p.ZaiDefaultGir, 0);  // "SM490A" is no grade name
    EXPECT_EQ(p.ZaiDefaultBeam, 1);
    EXPECT_EQ(p.Master.SizeSep, "x｜X｜×");
    EXPECT_EQ(p.Master.Ditto, "同上｜〃");
    EXPECT_EQ(p.Master.Girder_PartEdge, "両端部");
    EXPECT_EQ(p.LayerStyle.EtcBzColor, 255);
    EXPECT_EQ(p.RubFont, "ＭＳ　ゴシック");
    EXPECT_EQ(p.FileOutKeyPlan, 1);
    EXPECT_EQ(p.MarkCt(), 1);  // entries and shape object are not reset
    EXPECT_FALSE(p.ShapeObj);
}

TEST_F(ParaFile, ValuesOfTheFile)
{
    Write("[FileRead]\r\nScan_Gosa=2.5\r\nTextConvCt=2\r\nTextConv_Before1=梁\r\nTextSplitCt=1\r\nTextSplit1=;\r\n"
          "[Master]\r\nColumnLWidth=300\r\nGirderLWidth=7\r\nKindCt=1\r\nKind_ID1=4\r\nKind_Str1=G\r\n"
          "Girder_PartEdge=端部\r\n"
          "[Mark]\r\nNValue=12000\r\nMinPitch=2\r\nCount=2\r\n"
          "[Mark1]\r\nblnUseFlg=True\r\ndblDia=150\r\nlngF5GroupeNo=3\r\n"
          "[Mark2]\r\nblnUseFlg=maybe\r\n");
    ParaRecord p;
    WELKOR_Para::ReadParaFile(p, "", "WELKORPara.ini");
    EXPECT_EQ(p.NValue, 12000);
    EXPECT_EQ(p.NValueBeam, 10000);
    EXPECT_EQ(p.MinPitch, 2);
    EXPECT_EQ(p.FileRead.Scan_Gosa, 2.5);
    EXPECT_EQ(p.FileRead.TextConv, (List1<ParaTextConv>{{"梁", ""}, {"", ""}}));
    EXPECT_EQ(p.FileRead.TextSplit, (List1<std::string>{";"}));
    EXPECT_EQ(p.LayerStyle.ColumnLWidth, 0);  // 300 is no Byte
    EXPECT_EQ(p.LayerStyle.GirderLWidth, 7);
    EXPECT_EQ(p.Master.Kind, (List1<ParaKind>{{4, "G"}}));
    EXPECT_EQ(p.Master.Girder_PartEdge, "端部");
    EXPECT_EQ(p.Mark, (List1<ParaMarkEntry>{{3, true, 150}, {0, false, 0}}));
    EXPECT_TRUE(p.ShapeObj);
    EXPECT_TRUE(WELKOR_Para::gtypPara().ShapeObj);  // the default shape group was made
}

TEST_F(ParaFile, BadNumbersCannotStopTheReading)
{
    // Byte keys out of range and absurd list counts.
    Write("[FileRead]\nTextConvCt=-5\nTextSplitCt=2000000000\nSpan_TextJoinFlag=999\n"
          "[Master]\nKindCt=-1\n"
          "[Mark]\nCalcMode=300\nJType=-1\nSenteiFlg=256\nFugouMake=255\nCount=2147483647\n");
    ParaRecord p;
    ASSERT_NO_THROW(WELKOR_Para::ReadParaFile(p, "", "WELKORPara.ini"));
    EXPECT_EQ(p.FileRead.TextConvCt(), 0);
    EXPECT_LE(p.FileRead.TextSplitCt(), 13);  // never more than the file's lines
    EXPECT_EQ(p.FileRead.Span_TextJoinFlag, 0);
    EXPECT_EQ(p.Master.KindCt(), 0);
    EXPECT_EQ(p.CalcMode, 0);
    EXPECT_EQ(p.JType, 0);
    EXPECT_EQ(p.SenteiFlg, 0);
    EXPECT_EQ(p.FugouMake, 255);
    EXPECT_LE(p.MarkCt(), 13);
}

TEST_F(ParaFile, AFolderOfItsOwnAndNoProgramState)
{
    dir.File("elsewhere/P.ini", "[Mark]\nNValue=8000\n");
    modMain::Install(nullptr);
    ParaRecord p;
    WELKOR_Para::ReadParaFile(p, dir / "elsewhere", "P.ini");
    modMain::Install(&app);
    EXPECT_EQ(p.NValue, 8000);
    EXPECT_EQ(p.MinPitch, 1.5);
    EXPECT_TRUE(p.ShapeObj);
}

} // namespace
