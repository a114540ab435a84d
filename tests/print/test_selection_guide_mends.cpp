// The selection guide when a step fails, the ring family of every guide
// taken from its own ring, the guide of an opening the engine evaluated,
// and the documents written to PDF (kept in WELKOR_KEEP_SAMPLES when set).
#include <gtest/gtest.h>

#include "SelectionGuideSupport.h"
#include "calc/modDummy.h"
#include "print/kit/ReportTable.h"

namespace {

using GuideTest::ResultR;
using SelectionGuideMends = GuideTest::SelectionGuideTest;

// A picture the store lacks: the guide answers failure and ends the
// document at page 1 as far as it was drawn; nothing is thrown.
TEST_F(SelectionGuideMends, AMissingPictureEndsTheDocumentAndAnswersFailure)
{
    bool ok = true;
    EXPECT_NO_THROW(ok = Print(ResultR(), "Com_e1"));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(vs.DocFinished());
    EXPECT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has(1, "(2)偏芯量(e)の範囲"));
    EXPECT_FALSE(Has(1, "図１．ウェルコル寸法"));
    EXPECT_EQ(vs.TextColor(), 0);

    // Through the table of reports: answered as a failure, never thrown.
    const modPrint::ReportTable table = modPrint::ReportTable::Standard();
    VSPrinter other;
    const CalcResult r = ResultR();
    EXPECT_TRUE(table.RunGuide(store(), other, floor, girder, sleeve, r));
    EXPECT_EQ(other.PageCount(), 4);
}

// Every guide shows the formulas of its own ring: a type-7 ring is checked
// as A and B rings are, whatever guide came before it.
TEST_F(SelectionGuideMends, RingFamilyComesFromTheRingOfEachGuide)
{
    const auto family2 = [&](const char* what) {
        EXPECT_EQ(kit.RingFamily, 2) << what;
        EXPECT_TRUE(Has(1, "a≦tw≦min(25,3a)")) << what;
        EXPECT_TRUE(Drew("Draft1_AB")) << what;
        EXPECT_FALSE(Drew("Draft1_JCSM")) << what;
        EXPECT_TRUE(Drew("Com_Mdu_Judge_AB")) << what;
    };
    CalcResult seven = ResultR();
    seven.Ring.RingType = 7;
    seven.Ring.Mark = "特殊";
    seven.a = 6;
    ASSERT_TRUE(Print(seven));
    family2("type 7 first");

    CalcResult one = ResultR();
    ASSERT_TRUE(Print(one));
    EXPECT_EQ(kit.RingFamily, 1);
    EXPECT_TRUE(Drew("Draft1_JCSM"));
    ASSERT_TRUE(Print(seven));
    family2("type 7 after type 1");

    // A ring of no known type has no family, whatever came before.
    CalcResult none = ResultR();
    none.Ring.RingType = 0;
    ASSERT_TRUE(Print(none));
    EXPECT_EQ(kit.RingFamily, 0);
    EXPECT_FALSE(Drew("Draft1_AB"));
    EXPECT_FALSE(Has(1, "a≦tw≦min(25,3a)"));

    struct {
        uint8_t type, family;
    } cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 0}, {255, 0}};
    for (const auto& c : cases) EXPECT_EQ(modPrint::GuideRingFamily(c.type), c.family) << int(c.type);
}

// The opening G1/1-1 evaluated by the engine with the candidate of its
// ring: the guide of the real result.
TEST_F(SelectionGuideMends, GuideOfTheEngineResult)
{
    modDummy::HoleEvaluation ev;
    const int32_t count = modDummy::EvaluateHole(store(), girder, sleeve, false, 0, ev);
    ASSERT_GT(count, 0);
    int32_t pick = 0;
    for (int32_t i = 1; i <= count; ++i)
        if (ev.Marks[i] == "150J") pick = i;
    ASSERT_GT(pick, 0);
    ASSERT_TRUE(Print(ev.Results[pick]));
    EXPECT_EQ(vs.PageCount(), 4);
    EXPECT_TRUE(Has(1, "150J"));
    EXPECT_TRUE(Has(1, "１．設計仕様 1-1｜2FL｜X1"));
    EXPECT_TRUE(Has(1, "H-400x200x8x13"));
    EXPECT_TRUE(Has(1, "235"));
    EXPECT_TRUE(Has(1, "200"));  // E
    const QString pdf = WritePdf("selection-guide-engine.pdf");
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(PageImage(pdf, p).isNull()) << p;
}

// The girder and the small-beam guides as PDF, read back; pages as PNG for
// a look.
TEST_F(SelectionGuideMends, WrittenToPdf)
{
    CalcResult r = ResultR();
    r.Malh = 120;
    r.MQRatioL = 1;
    r.JudgeL = true;
    ASSERT_TRUE(Print(r));
    const QString girderPdf = WritePdf("selection-guide-girder.pdf");
    const std::string info = GuideTest::RunTool("pdfinfo", {girderPdf});
    EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;
    const std::string p1 = PdfPage(girderPdf, 1);
    for (const char* t : {"選定要領", "テスト物件", "1-1｜2FL｜X1", "H-400x200x8x13", "tw=9≦bs-bsf=30-20=10",
                          "図３．貫通孔位置等の寸法"})
        EXPECT_NE(p1.find(t), std::string::npos) << t << "\n" << p1;
    EXPECT_NE(PdfPage(girderPdf, 2).find("(2)無孔梁の断面耐力"), std::string::npos);
    EXPECT_NE(PdfPage(girderPdf, 3).find("【終局時の孔位置応力】"), std::string::npos);
    EXPECT_NE(PdfPage(girderPdf, 4).find("(単位M：kNm、Q：kN)"), std::string::npos);
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(PageImage(girderPdf, p).isNull()) << p;

    r.SupportKind = 1;
    ASSERT_TRUE(Print(r));
    const QString smallPdf = WritePdf("selection-guide-small.pdf");
    EXPECT_NE(GuideTest::RunTool("pdfinfo", {smallPdf}).find("Pages:           2"), std::string::npos);
    EXPECT_NE(PdfPage(smallPdf, 1).find("【S造/小梁用】"), std::string::npos);
    EXPECT_NE(PdfPage(smallPdf, 2).find("(4)判定"), std::string::npos);
    for (int p = 1; p <= 2; ++p) EXPECT_FALSE(PageImage(smallPdf, p).isNull()) << p;

    // An SRC cantilever with its end member and both warnings.
    girder.JointLF = girder.MemberLF = 1;
    r.SupportKind = 2;
    r.IsSRC = 1;
    r.Drc = 800;
    r.D = 1300;
    r.HtwRatio = 96;
    r.JointUse = 1;
    r.Lt = 850;
    ASSERT_TRUE(Print(r));
    const QString srcPdf = WritePdf("selection-guide-src.pdf");
    const std::string src1 = PdfPage(srcPdf, 1);
    for (const char* t : {"【SRC造/大梁用】", "片持梁", "端部", "Drc", "はり成が1200を超える", "幅厚比(h/tw≦95)",
                          "Lt:梁端部から継手までの寸法(mm)=850"})
        EXPECT_NE(src1.find(t), std::string::npos) << t << "\n" << src1;
    for (int p = 1; p <= 2; ++p) EXPECT_FALSE(PageImage(srcPdf, p).isNull()) << p;
}

}  // namespace
