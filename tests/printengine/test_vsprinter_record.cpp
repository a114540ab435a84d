// What the engine records: text placement, the cursor, pages and their
// header and footer, shapes. Widths and heights come from the fonts' design:
// IPAMincho ("ＭＳ 明朝") has full-width glyphs of 1 em, half-width ones of
// 1/2 em, and measures lines as ＭＳ 明朝 did: one em. So at 10 pt (200
// twips) "漢" is 200 twips wide and a line 200 twips high; at 10.5 pt 210.
#include <gtest/gtest.h>

#include <QImage>

#include "PrintTestSupport.h"

namespace {

using PrintTest::Find;
using PrintTest::OpsOf;
using PrintTest::Texts;

class PrintRecording : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
    }
    VSPrinter vs;
};

TEST_F(PrintRecording, ParagraphAdvancesByTheTextHeight)
{
    vs.FontSize(10.5);
    const double h = vs.TextHeight("漢字");
    EXPECT_EQ(h, 210);  // one em of 10.5 pt: the MS fonts' line height
    EXPECT_EQ(vs.TextHeight("一行目\r\n二行目"), 2 * h);

    vs.StartDoc();
    vs.CurrentY(2000);
    vs.Paragraph("漢字");
    EXPECT_EQ(vs.CurrentY(), 2000 + h);
    vs.Paragraph("");
    EXPECT_EQ(vs.CurrentY(), 2000 + 2 * h);
    vs.Paragraph("一行目\r\n二行目");
    EXPECT_EQ(vs.CurrentY(), 2000 + 4 * h);
    EXPECT_EQ(vs.CurrentX(), vs.MarginLeft());

    const auto texts = Texts(vs, 1);
    ASSERT_NE(Find(texts, "二行目"), nullptr);
    EXPECT_EQ(Find(texts, "二行目")->y, 2000 + 3 * h);
}

TEST_F(PrintRecording, TextAlignPlacesTheTextAgainstTheCursor)
{
    struct Case {
        int16_t align;
        const char* text;
        double x;        // where the text starts
        double cursorX;  // where the cursor stands after it
    };
    const Case cases[] = {
        {6, "右寄せ", 5000, 5600},
        {8, "右寄せ", 4400, 5000},
        {6, "abc", 5000, 5300},
        {8, "abc", 4700, 5000},
    };
    for (const Case& c : cases) {
        vs.StartDoc();
        vs.TextAlign(c.align);
        vs.CurrentX(5000);
        vs.CurrentY(3000);
        vs.Text(c.text);
        const auto texts = Texts(vs, 1);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].x, c.x) << c.align << c.text;
        EXPECT_EQ(texts[0].y, 3000);
        EXPECT_EQ(vs.CurrentX(), c.cursorX) << c.align << c.text;
        EXPECT_EQ(vs.CurrentY(), 3000);
    }
}

// The engine keeps the fonts it made and the widths it measured: a text
// measured again in another size, name or weight must not answer the width
// it had before, and the drawn text must carry the font in effect.
TEST_F(PrintRecording, RepeatedTextsAreMeasuredAndDrawnInTheFontInEffect)
{
    struct Case {
        const char* name;
        double size;
        bool bold;
        double width;  // of "漢字A": two full-width glyphs and a half-width one
        int pixelSize; // twips
    };
    const Case cases[] = {
        {"ＭＳ 明朝", 10, false, 500, 200},
        {"ＭＳ 明朝", 12, false, 600, 240},
        {"ＭＳ 明朝", 10, true, 500, 200},
        {"ＭＳ ゴシック", 8, false, 400, 160},
        {"ＭＳ 明朝", 10, false, 500, 200},
    };
    vs.StartDoc();
    vs.TextAlign(6);
    for (const Case& c : cases) {
        vs.FontName(c.name);
        vs.FontSize(c.size);
        vs.FontBold(c.bold);
        EXPECT_EQ(vs.TextWidth("漢字A"), c.width) << c.name << " " << c.size;
        vs.CurrentX(2000);
        vs.CurrentY(2000);
        vs.Text("漢字A");
        EXPECT_EQ(vs.CurrentX(), 2000 + c.width) << c.name << " " << c.size;
        const auto texts = Texts(vs, 1);
        ASSERT_FALSE(texts.empty());
        const QFont& drawn = texts.back().op->font;
        EXPECT_EQ(drawn.family(), PrintFontMap::Family(c.name)) << c.name;
        EXPECT_EQ(drawn.pixelSize(), c.pixelSize) << c.name << " " << c.size;
        EXPECT_EQ(drawn.bold(), c.bold) << c.name << " " << c.size;
    }
}

TEST_F(PrintRecording, TheCursorIsKeptInsideTheMargins)
{
    struct Case {
        const char* what;
        double marginLeft, marginTop, x, y;
        int16_t align;
        double textX, textY;
    };
    const double pw = PrintPage::A4Short;
    const Case cases[] = {
        {"left of the margin", 1000, 800, 0, 2000, 6, 1000, 2000},
        {"past the right margin, ending there", 1000, 800, pw, 100, 8, pw - 1440 - 400, 800},
        {"above the top margin", 1080, 800, 9750, 0, 6, 9750, 800},
        {"no top margin", 1080, -1, 2000, 606, 6, 2000, 606},
    };
    for (const Case& c : cases) {
        vs.StartDoc();
        vs.MarginLeft(c.marginLeft);
        vs.MarginRight(1440);
        vs.MarginTop(c.marginTop);
        vs.TextAlign(c.align);
        vs.CurrentX(c.x);
        vs.CurrentY(c.y);
        vs.Text("日付");
        const auto texts = Texts(vs, 1);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_EQ(texts[0].x, c.textX) << c.what;
        EXPECT_EQ(texts[0].y, c.textY) << c.what;
    }
}

TEST_F(PrintRecording, TurnedTextTurnsAboutTheCursor)
{
    vs.StartDoc();
    vs.CurrentX(3000);
    vs.CurrentY(4000);
    vs.TextAngle(900);
    vs.Text("縦");
    const auto texts = Texts(vs, 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].op->angle, 90.0);
    EXPECT_EQ(texts[0].op->topLeft, QPointF(3000, 4000));
}

TEST_F(PrintRecording, EachPageCarriesTheHeaderAndFooterInEffectWhenItCloses)
{
    vs.StartDoc();
    vs.HeaderFont().Name = "ＭＳ 明朝";
    vs.HeaderFont().Size = 10;
    vs.MarginLeft(1080);
    vs.MarginRight(1080);
    vs.MarginTop(800);
    vs.MarginBottom(1080);
    vs.Header("左|中央|右");
    vs.Footer("|-1-|日付\r\n注記");
    vs.NewPage();
    vs.Footer("|-2-|日付");
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 2);

    const auto p1 = Texts(vs, 1);
    const auto p2 = Texts(vs, 2);
    for (const auto* page : {&p1, &p2})
        for (const char* t : {"左", "中央", "右", "日付"}) EXPECT_NE(Find(*page, t), nullptr) << t;
    EXPECT_NE(Find(p1, "-1-"), nullptr);
    EXPECT_NE(Find(p1, "注記"), nullptr);
    EXPECT_EQ(Find(p1, "-2-"), nullptr);
    EXPECT_NE(Find(p2, "-2-"), nullptr);
    EXPECT_EQ(Find(p2, "注記"), nullptr);

    // Header (one 200-twip line) centred in the 800 top margin; the footer's
    // two lines centred in the 1080 bottom margin of the 16838-twip sheet.
    const double right = PrintPage::A4Short - 1080;
    EXPECT_EQ(Find(p1, "左")->x, 1080);
    EXPECT_EQ(Find(p1, "左")->y, (800 - 200) / 2);
    EXPECT_EQ(Find(p1, "右")->x, right - 200);
    EXPECT_EQ(Find(p1, "中央")->x, (1080 + right - 400) / 2);
    EXPECT_EQ(Find(p1, "日付")->y, 16838 - 1080 + (1080 - 400) / 2);
    EXPECT_EQ(Find(p1, "注記")->y, 16838 - 1080 + (1080 - 400) / 2 + 200);
    EXPECT_EQ(Find(p2, "日付")->y, 16838 - 1080 + (1080 - 200) / 2);
}

TEST_F(PrintRecording, DocumentLifecycleNeverCrashesAndReplacesTheOldDocument)
{
    vs.NewPage();
    vs.Text("前");
    vs.EndTable();
    vs.EndDoc();
    EXPECT_EQ(vs.PageCount(), 0);
    EXPECT_FALSE(vs.DocFinished());
    EXPECT_FALSE(vs.PrintDoc(true));

    vs.StartDoc();
    vs.Text("一");
    vs.NewPage();
    vs.Text("二");
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(vs.DocFinished());

    vs.DrawLine(0, 0, 100, 100);  // after EndDoc: nothing
    vs.NewPage();
    vs.EndDoc();
    EXPECT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(vs.Pages()[1].Ops.size(), 1u);

    vs.StartDoc();
    EXPECT_FALSE(vs.DocFinished());
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(vs.Pages()[0].Ops.empty());
}

TEST_F(PrintRecording, OrientationHoldsForPagesOpenedAfterwards)
{
    vs.Orientation(1);
    vs.StartDoc();
    EXPECT_EQ(vs.PageWidth(), PrintPage::A4Long);
    // Set on a page with nothing on it yet: the page turns too.
    vs.Orientation(0);
    EXPECT_EQ(vs.PageWidth(), PrintPage::A4Short);
    vs.Text("縦");
    vs.Orientation(1);
    EXPECT_FALSE(vs.Pages()[0].Landscape);
    vs.Orientation(5);  // no orientation: ignored
    vs.NewPage();
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_FALSE(vs.Pages()[0].Landscape);
    EXPECT_TRUE(vs.Pages()[1].Landscape);
}

TEST_F(PrintRecording, ParagraphsPastTheBottomMarginGoOnANewPage)
{
    vs.MarginTop(1440);
    vs.MarginBottom(1440);
    vs.StartDoc();
    vs.CurrentY(16838 - 1440 - 100);
    vs.Paragraph("溢れ");
    EXPECT_EQ(vs.PageCount(), 2);
    const auto texts = Texts(vs, 2);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].y, 1440);
    EXPECT_EQ(vs.CurrentY(), 1440 + 200);
}

TEST_F(PrintRecording, ShapesKeepTheirTwipsAndColours)
{
    vs.StartDoc();
    vs.PenColor(0xFF0000);  // blue: red is the low byte
    vs.PenWidth(6);
    vs.BrushStyle(0);
    vs.BrushColor(0xFF);  // red
    vs.DrawRectangle(2880, 2880, 1440, 1440);
    vs.DrawCircle(5000, 6000, 500);
    vs.PenStyle(5);
    vs.BrushStyle(1);
    vs.DrawLine(100, 200, 300, 400);

    const auto rects = OpsOf<PrintOps::Rect>(vs, 1);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->rect, QRectF(1440, 1440, 1440, 1440));
    EXPECT_EQ(rects[0]->pen.color(), QColor(0, 0, 255));
    EXPECT_EQ(rects[0]->pen.widthF(), 6.0);
    EXPECT_EQ(rects[0]->brush.color(), QColor(255, 0, 0));
    const auto circles = OpsOf<PrintOps::Ellipse>(vs, 1);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->rect, QRectF(4500, 5500, 1000, 1000));
    const auto lines = OpsOf<PrintOps::Line>(vs, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen.style(), Qt::NoPen);
}

TEST_F(PrintRecording, PolygonReadsCommaSeparatedPairs)
{
    struct Case {
        const char* points;
        int corners;  // 0: nothing drawn
    };
    const Case cases[] = {
        {"100,100,200,100,150,200", 3},
        {" 100 , 100 ,200,100,150,200,100,300", 4},
        {"100,100,200,100,150", 2},  // an odd number: the last is left out
        {"100,100", 0},
        {"100,x,200,100,150,200", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        vs.StartDoc();
        vs.Polygon(c.points);
        const auto polys = OpsOf<PrintOps::Polygon>(vs, 1);
        if (c.corners == 0) {
            EXPECT_TRUE(polys.empty()) << c.points;
        } else {
            ASSERT_EQ(polys.size(), 1u) << c.points;
            EXPECT_EQ(polys[0]->points.size(), c.corners) << c.points;
        }
    }
}

TEST_F(PrintRecording, PictureWithoutASizeTakesItsOwnAt96PixelsAnInch)
{
    QImage img(100, 40, QImage::Format_RGB32);
    img.fill(Qt::blue);
    vs.StartDoc();
    vs.DrawPicture(img, 1000, 2000);
    vs.DrawPicture(img, 1000, 5000, 5500.0, 2200.0);
    vs.DrawPicture(QImage(), 0, 0);
    const auto pics = OpsOf<PrintOps::Picture>(vs, 1);
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(pics[0]->target, QRectF(1000, 2000, 1500, 600));
    EXPECT_EQ(pics[1]->target, QRectF(1000, 5000, 5500, 2200));
}

} // namespace
