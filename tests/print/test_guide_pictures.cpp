// The selection guide's pictures in the registry and on the page through
// DrawFormulaPicture: keys and sizes, the box at 5 twips a pixel, the
// engine's settings afterwards, and the fault of a key without a picture.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "app/ProgramContext.h"
#include "GuidePictureSupport.h"
#include "platform/print/VSPrinter.h"
#include "print/figures/modPrint_formulapicture.h"
#include "print/kit/PrintPictures.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace GuidePictureTest;

// Checks the guide's pictures twice, as registry entries and as recorded drawing steps. The
// registry tests hold the entries against kKeys and look them up with exact and nearly right keys.
// The GuidePictureDraw tests share a fixture that opens a document with unusual settings and hands
// its engine to the kit, through which DrawFormulaPicture draws. They then measure the steps
// recorded on the last page, so a test that looks at whole pages starts a new one for each
// picture. A PDF is exported only after the fault test.
TEST(GuidePictureRegistry, HoldsTheImageListsKeysWithTheirSizes)
{
    const auto guide = dlg印刷用画像::GuidePictures();
    // Fatal, because the loop indexes guide by the positions of kKeys.
    ASSERT_EQ(guide.size(), kKeys.size());
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const Key& k = kKeys[i];
        EXPECT_EQ(guide[i].Key, k.key) << i;
        EXPECT_EQ(guide[i].WidthPx, k.w) << k.key;
        EXPECT_EQ(guide[i].HeightPx, k.h) << k.key;
        EXPECT_EQ(guide[i].TwipsPerPx, 5) << k.key;
        // Two failed lookups would compare equal as well, so the next check rules out null.
        EXPECT_EQ(dlg印刷用画像::Find(k.key), dlg印刷用画像::Find(guide[i].Key)) << k.key;
        ASSERT_NE(dlg印刷用画像::Find(k.key), nullptr) << k.key;
    }
    // The primes are part of the keys.
    for (const char* key : {"Com_Qk'", "Com_Qk''", "Com_Qm'", "Com_Qm''"})
        EXPECT_NE(dlg印刷用画像::Find(key), nullptr) << key;
    // The lookup is exact: a missing prime, another case, a trailing space or an empty key finds
    // nothing.
    for (const char* key : {"Com_Qk", "Com_Qm", "com_e1", "Com_e1 ", "Com_e9", ""})
        EXPECT_EQ(dlg印刷用画像::Find(key), nullptr) << key;
}

TEST(GuidePictureRegistry, JoinsTheGroupsWithEveryKeyOnce)
{
    const auto all = dlg印刷用画像::Pictures();
    EXPECT_EQ(all.size(), dlg印刷用画像::SheetPictures().size() + dlg印刷用画像::GuidePictures().size() +
                              dlg印刷用画像::QuantityTablePictures().size() +
                              dlg印刷用画像::SelectionTablePictures().size() +
                              dlg印刷用画像::RangeTablePictures().size() +
                              dlg印刷用画像::SectionListPictures().size() +
                              dlg印刷用画像::CoverPictures().size());
    std::set<std::string_view> keys;
    // insert reports false in second for a key that is already in the set, so a key shared by two
    // groups fails here and is named.
    for (const auto& p : all) EXPECT_TRUE(keys.insert(p.Key).second) << p.Key;
    // Comparing the drawing functions shows that a sheet key leads to its own picture and not to
    // another group's.
    for (const auto& p : dlg印刷用画像::SheetPictures()) EXPECT_EQ(dlg印刷用画像::Find(p.Key)->Draw, p.Draw) << p.Key;
    EXPECT_NE(dlg印刷用画像::Find("pic耐力図判定式大梁"), nullptr);
}

class GuidePictureDraw : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        kit.TargetPrinter = &vs;
        vs.StartDoc();
        // Settings a report might have when it places a picture.
        vs.MarginLeft(1000);
        vs.MarginRight(1440);
        vs.MarginTop(700);
        vs.MarginBottom(1440);
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
        // Unusual values on purpose: a picture that changes bold, colour, alignment or angle and
        // does not put it back is noticed.
        vs.FontBold(true);
        vs.FontItalic(false);
        vs.TextColor(255);
        vs.TextAlign(8);
        vs.TextAngle(900);
        vs.PenWidth(7);
        vs.PenColor(0x00FF00);
        vs.PenStyle(2);
        vs.BrushColor(0xFF0000);
        vs.BrushStyle(1);
        vs.CurrentX(321);
        vs.CurrentY(4321);
    }

    // Repeats the values of SetUp one by one, so a setting changed there must be changed here too.
    // The checks are not fatal, so one run reports all settings that were left altered.
    void ExpectSettingsAsBefore(const char* key) const
    {
        EXPECT_EQ(vs.FontName(), "ＭＳ 明朝") << key;
        EXPECT_EQ(vs.FontSize(), 10) << key;
        EXPECT_TRUE(vs.FontBold()) << key;
        EXPECT_FALSE(vs.FontItalic()) << key;
        EXPECT_EQ(vs.TextColor(), 255) << key;
        EXPECT_EQ(vs.TextAlign(), 8) << key;
        EXPECT_EQ(vs.TextAngle(), 900) << key;
        EXPECT_EQ(vs.PenWidth(), 7) << key;
        EXPECT_EQ(vs.PenColor(), 0x00FF00) << key;
        EXPECT_EQ(vs.PenStyle(), 2) << key;
        EXPECT_EQ(vs.BrushColor(), 0xFF0000) << key;
        EXPECT_EQ(vs.BrushStyle(), 1) << key;
        EXPECT_EQ(vs.CurrentX(), 321) << key;
        EXPECT_EQ(vs.CurrentY(), 4321) << key;
        EXPECT_EQ(vs.MarginLeft(), 1000) << key;
        EXPECT_EQ(vs.MarginTop(), 700) << key;
        EXPECT_EQ(vs.MarginRight(), 1440) << key;
        EXPECT_EQ(vs.MarginBottom(), 1440) << key;
    }

    VSPrinter vs;
    ProgramContext program;
    // A reference into program, which must therefore be declared before it.
    modPrint::State& kit = program.kit;
};

// 5 twips a pixel whatever the screen: a 380 x 115 picture covers 1900 x 575.
TEST_F(GuidePictureDraw, DrawsOnlyInsideItsBoxAndLeavesTheEngineAsFound)
{
    // The sizes are written out in twips and not computed from kKeys, so a wrong scale shows: 5485
    // x 3705 is 1097 x 741 pixels at 5 twips. The last case stands at 0, 0, outside the margins
    // set in SetUp, since a picture is placed from the corner of the page.
    struct {
        const char* key;
        int32_t x, y;
        double w, h;
    } cases[] = {
        {"Com_e1", 1000, 2000, 1900, 575},
        {"Draft1_JCSM", 1200, 3000, 5485, 3705},
        {"O_Ult", 1000, 8000, 6705, 1840},
        {"K_Qdl", 0, 0, 985, 375},
    };
    for (const auto& c : cases) {
        // The cases share one page, so the steps of earlier pictures are skipped by starting at
        // this count.
        const size_t before = vs.Pages().back().Ops.size();
        modPrint::DrawFormulaPicture(c.key, c.x, c.y);
        const auto& ops = vs.Pages().back().Ops;
        // Without a new step the loop below would pass without checking anything.
        ASSERT_GT(ops.size(), before) << c.key;
        const QRectF box(c.x, c.y, c.w, c.h);
        for (size_t i = before; i < ops.size(); ++i) {
            const QRectF ink = InkOf(ops[i]);
            // Half a twip of slack on each side absorbs rounding. A box from 1000 to 2900 accepts
            // ink from 999.5 to 2900.5.
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
                << c.key << " step " << i - before << ": " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                << ink.height();
        }
        ExpectSettingsAsBefore(c.key);
    }
}

// A formula stands at the left of its box and midway from top to bottom; a
// figure's grid fills its box.
TEST_F(GuidePictureDraw, FormulasStandAtTheLeftMidwayFiguresFillTheirBox)
{
    for (const Key& k : kKeys) {
        // InkOf takes the whole page below, so each picture needs a page to itself.
        vs.NewPage();
        modPrint::DrawFormulaPicture(k.key, 2000, 3000);
        const QRectF ink = InkOf(vs.Pages().back());
        const double w = k.w * 5.0, h = k.h * 5.0;
        if (k.figure) {
            EXPECT_GT(ink.width(), 0.75 * w) << k.key;
            EXPECT_GT(ink.height(), 0.6 * h) << k.key;
            continue;
        }
        // The left gap is 4 percent of the box height, give or take 2 percent and 10 twips. For a
        // box 575 high that is 23, accepted from 1.5 to 44.5.
        EXPECT_NEAR(ink.left() - 2000, 0.04 * h, 0.02 * h + 10) << k.key;
        // The gap above the ink must equal the gap below it within 2 percent of the height, 11.5
        // twips for a box 575 high.
        EXPECT_NEAR(ink.top() - 3000, 3000 + h - ink.bottom(), 0.02 * h) << k.key;
        // 11-point type, or smaller as far as the box needs: then it fills
        // the box one way.
        int largest = 0;
        // Font sizes are in twips here, 20 to the point, so 11 points are 220.
        for (const auto* t : PrintTest::OpsOf<PrintOps::Text>(vs, vs.PageCount()))
            largest = std::max(largest, t->font.pixelSize());
        EXPECT_LE(largest, 220) << k.key;
        if (largest < 220) {
            EXPECT_TRUE(ink.width() > 0.9 * w || ink.height() > 0.9 * h)
                << k.key << " " << ink.width() << "x" << ink.height();
        }
    }
}

TEST_F(GuidePictureDraw, AKeyWithoutAPictureRaisesTheFaultAndDrawsNothing)
{
    modPrint::DrawFormulaPicture("Com_e1", 1000, 2000);
    // Counted after a good picture, so the page is not empty and a fault that removed or added
    // steps would show.
    const size_t before = vs.Pages().back().Ops.size();
    for (const char* key : {"Com_e9", "com_e1", "Com_Qk", ""}) {
        // The fault must come before the first step is recorded and must leave the settings alone,
        // which the two checks after it confirm for each key.
        EXPECT_THROW(modPrint::DrawFormulaPicture(key, 1000, 5000), modPrint::ReportFault) << key;
        EXPECT_EQ(vs.Pages().back().Ops.size(), before) << key;
        ExpectSettingsAsBefore(key);
    }
    // The document goes on and ends as a readable PDF.
    modPrint::DrawFormulaPicture("Com_e2", 1000, 6000);
    vs.EndDoc();
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/after-fault.pdf";
    ASSERT_TRUE(vs.ExportPdf(pdf.toStdString()));
    EXPECT_STRICT_PDF(pdf);
    const std::string info = RunTool("pdfinfo", {pdf});
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    const std::string text = RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_EQ(text.find("(failed"), std::string::npos) << text;
}

TEST_F(GuidePictureDraw, WithoutAnEngineTheFaultIsRaised)
{
    // The document stays open, so the missing engine is the only reason for the fault.
    kit.TargetPrinter = nullptr;
    EXPECT_THROW(modPrint::DrawFormulaPicture("Com_e1", 0, 0), modPrint::ReportFault);
    EXPECT_TRUE(vs.Pages().back().Ops.empty());
}

// The guide writes figure 1's caption into the lower left of the picture's
// box (1000 twips in, 3200 down, ten 10-point characters): no ink there.
TEST_F(GuidePictureDraw, FigureOneLeavesRoomForTheGuidesCaption)
{
    for (const char* key : {"Draft1_JCSM", "Draft1_AB"}) {
        vs.NewPage();
        modPrint::DrawFormulaPicture(key, 1200, 3000);
        const QRectF caption(1200 + 1000, 3000 + 3200, 2000, 200);
        // Step by step, because one rectangle around the whole figure would cover the caption's
        // place even when that place is empty.
        for (const auto& op : vs.Pages().back().Ops) EXPECT_FALSE(InkOf(op).intersects(caption)) << key;
        // Figure 2 starts 6000 twips right of where figure 1 is placed.
        EXPECT_LT(InkOf(vs.Pages().back()).right(), 1200 - 200 + 6000) << key;
    }
}

// Every text of every picture on the page is at least 5 points.
TEST_F(GuidePictureDraw, NoTextIsSmallerThanFivePoints)
{
    for (const Key& k : kKeys) {
        vs.NewPage();
        modPrint::DrawFormulaPicture(k.key, 500, 500);
        int texts = 0;
        for (const auto* t : PrintTest::OpsOf<PrintOps::Text>(vs, vs.PageCount())) {
            ++texts;
            // Five points are 100 twips.
            EXPECT_GE(t->font.pixelSize(), 100) << k.key << " " << t->text.toStdString();
        }
        // A picture without text would pass the loop above unchecked.
        EXPECT_GT(texts, 0) << k.key;
    }
}

}  // namespace
