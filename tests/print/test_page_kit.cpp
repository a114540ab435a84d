// Page furniture, row pitch and placed pictures of the page kit on a
// recording engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/ProgramContext.h"
#include "data/FloorRecord.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/PrintPictures.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"

namespace {

using PrintTest::Find;
using PrintTest::Texts;

// Runs the page kit against an engine that records what it is given, and reads back header,
// footer, margins, position and texts. The constructor connects the engine to the kit but opens no
// document, so tests that need pages call StartDoc themselves. The kit's state is shared between
// calls within a test: SetPageHeaderFooter raises PageNo by one each time, and the tests set
// PageNo, BaseFontSize or LinePitch before the calls that depend on them. The pictures are drawn
// by DrawPicture, which takes the engine as an argument and does not go through the kit.
class PageKit : public testing::Test {
protected:
    PageKit()
    {
        kit.TargetPrinter = &vs;
        project.Bukken = "テスト物件";
        project.Date = "24/04/01";
    }
    VSPrinter vs;
    ProgramContext program;
    modPrint::State& kit = program.kit;
    FloorRecord project;
    PrintSettings settings;
};

TEST_F(PageKit, HeaderFooterFontAndMargins)
{
    // Starts from a wrong font, size and slant, so that the call has to replace all three.
    vs.HeaderFont().Name = "Arial";
    vs.HeaderFont().Size = 14;
    vs.HeaderFont().Italic = true;
    // Two values show that only the left margin follows the argument, while the other three keep
    // their fixed values.
    for (const int32_t left : {800, 1080}) {
        modPrint::SetPageHeaderFooter("T", project, settings, left, false);
        EXPECT_EQ(vs.HeaderFont().Name, "ＭＳ 明朝");
        EXPECT_EQ(vs.HeaderFont().Size, 10);
        EXPECT_FALSE(vs.HeaderFont().Italic);
        EXPECT_EQ(vs.MarginLeft(), left);
        EXPECT_EQ(vs.MarginTop(), 800);
        EXPECT_EQ(vs.MarginRight(), 1080);
        EXPECT_EQ(vs.MarginBottom(), 1080);
    }
}

TEST_F(PageKit, HeaderAndFooterTextsByTheOptions)
{
    // The title is printed whatever the options say. A project name, page number or date that is
    // switched off becomes a single space, while an empty title stays empty. The note follows the
    // date after a line break, even where the date is off.
    struct {
        const char* name;
        const char* title;
        bool header, footer, page, note;
        const char *wantHeader, *wantFooter;
    } cases[] = {
        {"all on", "T", true, true, true, false, "T|テスト物件|", "|-7-|24/04/01"},
        {"all off", "T", false, false, false, false, "T| |", "| | "},
        {"date only", "T", false, true, false, false, "T| |", "| |24/04/01"},
        {"page only", "T", false, false, true, false, "T| |", "|-7-| "},
        {"empty title", "", true, true, true, false, "|テスト物件|", "|-7-|24/04/01"},
        {"note", "T", true, true, true, true, "T|テスト物件|", "|-7-|24/04/01\r\n設計者にて使用可否をご確認下さい"},
        {"note, all off", "T", false, false, false, true, "T| |", "| | \r\n設計者にて使用可否をご確認下さい"},
    };
    for (const auto& c : cases) {
        // Set again for each case, because the call counts up. The check at the end expects 8 also
        // where the number is not printed.
        kit.PageNo = 7;
        settings.HeaderPrint = c.header;
        settings.FooterPrint = c.footer;
        settings.PagePrint = c.page;
        modPrint::SetPageHeaderFooter(c.title, project, settings, 800, c.note);
        EXPECT_EQ(vs.Header(), c.wantHeader) << c.name;
        EXPECT_EQ(vs.Footer(), c.wantFooter) << c.name;
        EXPECT_EQ(kit.PageNo, 8) << c.name;
    }
}

TEST_F(PageKit, PageNumbersRunOnAlsoWhileNotPrinted)
{
    kit.PageNo = 5;  // a document started at page 5
    vs.StartDoc();
    for (int page = 1; page <= 4; ++page) {
        settings.PagePrint = page != 2;
        // What is set while a page is current belongs to that page, so the call comes before
        // NewPage. Page 2 uses up number 6 without showing it.
        modPrint::SetPageHeaderFooter("T", project, settings, 800, false);
        if (page < 4) vs.NewPage();
    }
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 4);
    const char* numbers[] = {"-5-", nullptr, "-7-", "-8-"};
    for (int page = 1; page <= 4; ++page) {
        const auto texts = Texts(vs, page);
        for (const char* n : {"-5-", "-6-", "-7-", "-8-"}) {
            const bool want = numbers[page - 1] != nullptr && std::string(numbers[page - 1]) == n;
            EXPECT_EQ(Find(texts, n) != nullptr, want) << "page " << page << " " << n;
        }
    }
    // Four calls from 5 on leave 9 for the next page.
    EXPECT_EQ(kit.PageNo, 9);
}

// A bar in the project name is part of the name, not a third part.
TEST_F(PageKit, ProjectNameWithABarStaysWholeInTheCentre)
{
    project.Bukken = "A|B";
    vs.StartDoc();
    modPrint::SetPageHeaderFooter("T", project, settings, 1080, false);
    EXPECT_EQ(vs.HeaderParts()[0], "T");
    EXPECT_EQ(vs.HeaderParts()[1], "A|B");
    EXPECT_EQ(vs.HeaderParts()[2], "");
    // The joined form no longer tells where the name ends. Splitting it again would give "A" in
    // the centre and "B|" at the right, the two texts that must not appear on the page below.
    EXPECT_EQ(vs.Header(), "T|A|B|");
    vs.EndDoc();

    const auto texts = Texts(vs, 1);
    const auto* centre = Find(texts, "A|B");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(Find(texts, "A"), nullptr);
    EXPECT_EQ(Find(texts, "B|"), nullptr);
    // Centred between the margins of 1080 on both sides.
    const double width = vs.TextWidth("A|B");  // the body font is the header's here
    // The equal margins cancel out, so the left edge expected is half of what the text leaves free
    // of the page width.
    EXPECT_NEAR(centre->x, (1080 + PrintPage::A4Short - 1080 - width) / 2, 1.0);
}

TEST_F(PageKit, TheBarJoinedHeaderStillSplitsAtItsFirstTwoBars)
{
    // The third bar is no separator and stays in the right part.
    vs.Header("左|中|右|残り");
    EXPECT_EQ(vs.HeaderParts()[0], "左");
    EXPECT_EQ(vs.HeaderParts()[1], "中");
    EXPECT_EQ(vs.HeaderParts()[2], "右|残り");
    // Text without a bar goes whole into the left part.
    vs.Footer("注記のみ");
    EXPECT_EQ(vs.FooterParts()[0], "注記のみ");
    EXPECT_EQ(vs.FooterParts()[1], "");
    vs.FooterParts("", "-1-", "日付");
    EXPECT_EQ(vs.Footer(), "|-1-|日付");
}

TEST_F(PageKit, BlankLineIsOneTwentyPointLineThenTheBodySize)
{
    vs.StartDoc();
    vs.MarginTop(800);
    kit.BaseFontSize = 9;
    vs.FontSize(20);
    const double line20 = vs.TextHeight("A");
    vs.FontSize(12);
    // Makes sure that a 20-point line differs from one in the current 12 points, as otherwise the
    // position check below could not tell them apart.
    ASSERT_GT(line20, vs.TextHeight("A"));
    vs.CurrentY(2000);
    const auto before = vs.Pages()[0].Ops.size();
    modPrint::PrintBlankLine();
    EXPECT_EQ(vs.CurrentY(), 2000 + line20);
    // The size afterwards is BaseFontSize, not the 12 points in force before the call.
    EXPECT_EQ(vs.FontSize(), 9);
    EXPECT_EQ(vs.Pages()[0].Ops.size(), before);  // nothing printed
}

// One and a half lines of 10-pt ＭＳ 明朝, whose lines are one em (200
// twips) high; its substitute measures the same, so the sheets' rows up to
// 51 stay on A4.
TEST_F(PageKit, LinePitchIsOneAndAHalfLinesOfTheBodyFont)
{
    vs.FontName("ＭＳ 明朝");
    vs.FontSize(10);
    EXPECT_EQ(vs.TextHeight("A"), 200);
    kit.LinePitch = modPrint::MeasureLinePitch(vs);
    // One and a half times 200.
    EXPECT_EQ(kit.LinePitch, 300);
    vs.FontSize(9);
    // The pitch is cut down to whole twips.
    EXPECT_EQ(modPrint::MeasureLinePitch(vs), std::floor(1.5 * vs.TextHeight("A")));

    kit.LinePitch = 300;
    // At the same row and pitch the flag makes a difference of 40 twips.
    EXPECT_EQ(modPrint::LineY(3, true), 1506);
    EXPECT_EQ(modPrint::LineY(3, false), 1546);
    // At 300 the sheets' last row, 51, stays on A4.
    EXPECT_LT(modPrint::LineY(51, false) + 200, PrintPage::A4Long);
}

TEST_F(PageKit, TextAtXYIsPlacedWithoutALineBreak)
{
    vs.StartDoc();
    vs.MarginLeft(800);
    vs.MarginTop(-1);
    // Both coordinates count from the corner of the page: x comes out as 1250 although the left
    // margin is 800.
    modPrint::PrintTextAtXY(1250, 1546, "梁仕様");
    const auto texts = Texts(vs, 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].x, 1250);
    EXPECT_EQ(texts[0].y, 1546);
    // A line break would have moved the position below 1546.
    EXPECT_EQ(vs.CurrentY(), 1546);
}

TEST_F(PageKit, WithoutAnEngineNothingIsDrawnAndThePageCountRunsOn)
{
    // These three calls do nothing without an engine, whereas DrawFormulaPicture raises a fault.
    // The page number must still go from 3 to 4.
    kit.TargetPrinter = nullptr;
    kit.PageNo = 3;
    modPrint::SetPageHeaderFooter("T", project, settings, 800, true);
    modPrint::PrintBlankLine();
    modPrint::PrintTextAtXY(0, 0, "x");
    EXPECT_EQ(kit.PageNo, 4);
    EXPECT_EQ(vs.Header(), "");
}

TEST_F(PageKit, PicturesAreKeyedWithTheirNominalSize)
{
    const auto* small = dlg印刷用画像::Find("pic耐力図判定式小梁");
    const auto* girder = dlg印刷用画像::Find("pic耐力図判定式大梁");
    ASSERT_NE(small, nullptr);
    ASSERT_NE(girder, nullptr);
    // These pictures count 15 twips a pixel, not 5 as the guide's do, so 3900 x 3000 is 260 x 200
    // pixels.
    EXPECT_EQ(girder->WidthPx * 15, 3900);
    EXPECT_EQ(girder->HeightPx * 15, 3000);
    EXPECT_EQ(small->WidthPx * 15, 3900);
    // 1000 is no multiple of 15, so the height may miss it by up to one pixel.
    EXPECT_NEAR(small->HeightPx * 15, 1000, 15);
    EXPECT_EQ(dlg印刷用画像::Find("pic無い画像"), nullptr);
    // Compares addresses: Find must return the registry's own entry. Of two entries with the same
    // key, one would fail.
    for (const auto& p : dlg印刷用画像::Pictures()) EXPECT_EQ(dlg印刷用画像::Find(p.Key), &p);
}

// Every text of the picture lies in its box; the box is filled.
TEST_F(PageKit, APictureDrawsItsTextsInsideTheBoxAndPutsTheEngineBack)
{
    struct {
        const char* key;
        double w, h;
    } cases[] = {
        {"pic耐力図判定式大梁", 3900, 3000},
        {"pic耐力図判定式小梁", 3900, 1000},
        {"pic耐力図判定式大梁", 1950, 1500},  // half size: in proportion
    };
    for (const auto& c : cases) {
        // Each case opens its own document, because the texts are read from page 1.
        vs.StartDoc();
        vs.MarginLeft(1080);
        vs.MarginRight(1080);
        vs.MarginTop(800);
        vs.FontName("ＭＳ ゴシック");
        vs.FontSize(12);
        vs.TextColor(255);
        vs.PenWidth(3);
        vs.CurrentX(1234);
        vs.CurrentY(5678);
        ASSERT_TRUE(dlg印刷用画像::DrawPicture(vs, c.key, 7200, 8800, c.w, c.h)) << c.key;
        EXPECT_EQ(vs.FontName(), "ＭＳ ゴシック");
        EXPECT_EQ(vs.FontSize(), 12);
        EXPECT_EQ(vs.TextColor(), 255);
        EXPECT_EQ(vs.PenWidth(), 3);
        EXPECT_EQ(vs.MarginRight(), 1080);
        EXPECT_EQ(vs.MarginTop(), 800);
        EXPECT_EQ(vs.CurrentX(), 1234);
        EXPECT_EQ(vs.CurrentY(), 5678);

        const auto texts = Texts(vs, 1);
        ASSERT_GT(texts.size(), 10u) << c.key;
        double right = 0, bottom = 0;
        for (const auto& t : texts) {
            // x and y are the upper left corner of a text, so its width and line height are added
            // to get the far edges.
            const double w = PrintFontMap::Width(t.op->font, t.op->text);
            const double h = PrintFontMap::LineHeight(t.op->font);
            EXPECT_GE(t.x, 7200) << t.text;
            EXPECT_GE(t.y, 8800) << t.text;
            EXPECT_LE(t.x + w, 7200 + c.w) << t.text;
            EXPECT_LE(t.y + h, 8800 + c.h) << t.text;
            right = std::max(right, t.x + w);
            bottom = std::max(bottom, t.y + h);
        }
        // Guards against a picture shrunk into a corner. At 3900 x 3000 the texts must reach
        // beyond 9540 to the right and 10900 down.
        EXPECT_GT(right, 7200 + 0.6 * c.w) << c.key;
        EXPECT_GT(bottom, 8800 + 0.7 * c.h) << c.key;
        vs.EndDoc();
    }
}

TEST_F(PageKit, FormulaPicturesSayWhatTheTableJudges)
{
    vs.StartDoc();
    dlg印刷用画像::DrawPicture(vs, "pic耐力図判定式大梁", 0, 0);
    const auto texts = Texts(vs, 1);
    // Find matches a whole text and not a part of one, so "ash" and "ashf" must each be on the
    // page as a text of its own.
    for (const char* t : {"長期", "短期", "終局", "MQ検定比", "Q検定比", "alh", "alhf", "ash", "ashf", "uh", "uhf", "dl",
                          "ds", "du", "1.0", "：孔径、", "：梁成"})
        EXPECT_NE(Find(texts, t), nullptr) << t;
    // A second page keeps the small beam's texts apart from the girder's, which would otherwise be
    // found by the checks for absence.
    vs.NewPage();
    dlg印刷用画像::DrawPicture(vs, "pic耐力図判定式小梁", 0, 0);
    const auto small = Texts(vs, 2);
    EXPECT_NE(Find(small, "長期"), nullptr);
    for (const char* t : {"短期", "終局", "ash", "uh"}) EXPECT_EQ(Find(small, t), nullptr) << t;
}

TEST_F(PageKit, APictureIsRefusedForAnUnknownKeyABadSizeOrAClosedDocument)
{
    EXPECT_FALSE(dlg印刷用画像::DrawPicture(vs, "pic耐力図判定式大梁", 0, 0));  // no document yet
    vs.StartDoc();
    EXPECT_FALSE(dlg印刷用画像::DrawPicture(vs, "pic無い画像", 0, 0));
    // A width of zero and a negative height are each refused although the other measure is good.
    EXPECT_FALSE(dlg印刷用画像::DrawPicture(vs, "pic耐力図判定式大梁", 0, 0, 0.0, 100.0));
    EXPECT_FALSE(dlg印刷用画像::DrawPicture(vs, "pic耐力図判定式大梁", 0, 0, 100.0, -1.0));
    // Looked at before the document is closed: none of the refused calls has left a step on the
    // page.
    EXPECT_TRUE(vs.Pages()[0].Ops.empty());
    vs.EndDoc();
    EXPECT_FALSE(dlg印刷用画像::DrawPicture(vs, "pic耐力図判定式大梁", 0, 0));
}

}  // namespace
