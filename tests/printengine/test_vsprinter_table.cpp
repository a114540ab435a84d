// Tables built cell by cell. Heights and widths by hand: "ＭＳ 明朝" 10 pt
// has lines of one em (200 twips) and full-width glyphs of 200; a fitted
// row adds 30 twips above and below its text; text sits 40 twips in from a
// side and is centred top to bottom.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "PrintTestSupport.h"
#include "common/zQJComProc.h"
#include "platform/print/PrintFont.h"

namespace {

using PrintTest::Find;
using PrintTest::OpsOf;
using PrintTest::Texts;

class PrintTable : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
        vs.MarginLeft(800);
        vs.MarginTop(800);
        vs.MarginBottom(1440);
        vs.StartDoc();
        vs.CurrentY(1440);
    }
    void Start(const char* widths, int rows)
    {
        vs.StartTable();
        vs.AddTable(widths, "", "");
        vs.TableCell(VSPrinter::CellRows) = rows;
    }
    VSPrinter vs;
};

TEST_F(PrintTable, EndTableLeavesTheCursorBelowTheRows)
{
    struct Case {
        const char* what;
        std::vector<double> heights;  // 0: fitted
        double below;
    };
    const Case cases[] = {
        {"fixed", {180, 180, 180}, 540},
        {"mixed", {600, 0, 230}, 600 + 260 + 230},
        {"fitted", {0, 0}, 520},
    };
    for (const Case& c : cases) {
        vs.StartDoc();
        vs.CurrentY(1440);
        Start("1400|750|750", static_cast<int>(c.heights.size()));
        for (size_t r = 0; r < c.heights.size(); ++r)
            if (c.heights[r] > 0) vs.TableCell(VSPrinter::CellRowHeight, static_cast<int>(r + 1), 0) = c.heights[r];
        vs.EndTable();
        EXPECT_EQ(vs.CurrentY(), 1440 + c.below) << c.what;
        EXPECT_EQ(vs.CurrentX(), 800) << c.what;
    }
}

TEST_F(PrintTable, CellsAreWrittenAndReadBack)
{
    Start("1000|1000|1000", 3);
    vs.TableCell(VSPrinter::CellText, 2, 3) = "梁符号";
    vs.TableCell(VSPrinter::CellText, 1, 1) = 12.5;
    EXPECT_EQ(vs.TableCell(VSPrinter::CellText, 2, 3).Value().AsText(), "梁符号");
    EXPECT_EQ(vs.TableCell(VSPrinter::CellText, 3, 3).Value().AsText(), "");
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellRows)), 3);

    // A left-out index means every row or column; the newest setting wins.
    vs.TableCell(VSPrinter::CellFontBold) = 1;
    vs.TableCell(VSPrinter::CellFontBold, 1, 1) = 0;
    vs.TableCell(VSPrinter::CellAlign, std::nullopt, 2) = 8;
    vs.TableCell(VSPrinter::CellAlign, 1, 1, 2, 3) = 7;
    struct Case {
        int setting, row, col, value;
    };
    const Case cases[] = {
        {VSPrinter::CellFontBold, 1, 1, 0}, {VSPrinter::CellFontBold, 3, 2, 1}, {VSPrinter::CellAlign, 2, 2, 7},
        {VSPrinter::CellAlign, 3, 2, 8},    {VSPrinter::CellAlign, 3, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(c.setting, c.row, c.col)), c.value)
            << c.setting << " " << c.row << "," << c.col;
    vs.TableCell(VSPrinter::CellFontBold) = 1;
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellFontBold, 1, 1)), 1);
    // A cell given a setting again takes the new value as the newest, and
    // keeps its other settings.
    vs.TableCell(VSPrinter::CellFontBold, 1, 1) = 0;
    vs.TableCell(VSPrinter::CellFontBold, 1, 1) = 2;
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellFontBold, 1, 1)), 2);
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellAlign, 1, 1)), 7);
    vs.TableCell(VSPrinter::CellAlign, std::nullopt, 1) = 6;
    vs.TableCell(VSPrinter::CellAlign, 1, 1) = 5;
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellAlign, 1, 1)), 5);
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellAlign, 2, 1)), 6);
}

// A report sets a whole table's alignment or font size in one call, before
// and after settings of single cells, rows and columns.
TEST_F(PrintTable, ARangeOfManyCellsActsAsASettingOfEachCell)
{
    Start("1000|1000|1000", 40);
    vs.TableCell(VSPrinter::CellAlign, 2, 2) = 6;
    vs.TableCell(VSPrinter::CellAlign, 1, 1, 100, 5) = 8;  // columns past the end are left out
    vs.TableCell(VSPrinter::CellAlign, 3, 3) = 7;
    vs.TableCell(VSPrinter::CellAlign, std::nullopt, 2) = 6;
    vs.TableCell(VSPrinter::CellAlign, 10, 2) = 7;
    vs.TableCell(VSPrinter::CellFontSize, 1, 1, 40, 3) = 12;
    vs.TableCell(VSPrinter::CellFontSize, 5, 1) = 5;
    vs.TableCell(VSPrinter::CellText, 5, 1) = "小";
    vs.TableCell(VSPrinter::CellText, 6, 1) = "大";
    vs.AddTable("1000|1000|1000|1000", "", "");  // a fourth column after the range
    struct Case {
        int row, col, align;
    };
    const Case cases[] = {
        {2, 2, 6},  // the column setting is the newest
        {2, 1, 8}, {3, 3, 7}, {40, 3, 8}, {1, 3, 8}, {41, 1, 8},
        {10, 2, 7}, {11, 2, 6}, {1, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellAlign, c.row, c.col)), c.align)
            << c.row << "," << c.col;
    vs.EndTable();
    const auto texts = Texts(vs, 1);
    ASSERT_NE(Find(texts, "小"), nullptr);
    ASSERT_NE(Find(texts, "大"), nullptr);
    EXPECT_EQ(Find(texts, "小")->op->font.pixelSize(), 100);
    EXPECT_EQ(Find(texts, "大")->op->font.pixelSize(), 240);
}

// A long report repeats its labels on every page: the steps drawing one
// text hold one string, and those drawn in one font one font.
TEST_F(PrintTable, StepsOfTheSameTextShareOneString)
{
    Start("1000|1000", 2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) vs.TableCell(VSPrinter::CellText, r, c) = c == 1 ? "梁符号" : "OK";
    vs.EndTable();
    vs.CurrentX(800);
    vs.Text("梁符号");
    vs.NewPage();
    Start("1000", 1);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "梁符号";
    vs.EndTable();
    std::vector<const PrintOps::Text*> labels, oks;
    for (int page = 1; page <= 2; ++page)
        for (const auto* t : PrintTest::OpsOf<PrintOps::Text>(vs, page))
            (t->text == QStringLiteral("OK") ? oks : labels).push_back(t);
    ASSERT_EQ(labels.size(), 4u);
    ASSERT_EQ(oks.size(), 2u);
    for (const auto* t : labels) EXPECT_EQ(t->text.constData(), labels[0]->text.constData());
    EXPECT_EQ(oks[1]->text.constData(), oks[0]->text.constData());
    EXPECT_NE(oks[0]->text.constData(), labels[0]->text.constData());
    EXPECT_TRUE(labels[3]->font.isCopyOf(labels[0]->font));
}

// A recorder on another thread (a page body composed there) draws the
// same string for the same text: the PDF writer finds a text's glyphs by
// where its string lies, whichever thread recorded the page. A recorder
// that let its texts go takes the same string again.
TEST_F(PrintTable, RecordersOnEveryThreadShareTheStringOfAText)
{
    Start("1000", 1);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "梁符号";
    vs.EndTable();
    const auto here = PrintTest::OpsOf<PrintOps::Text>(vs, 1);
    ASSERT_EQ(here.size(), 1u);
    const QChar* const at = here[0]->text.constData();
    const auto elsewhere = [](const char* text) {
        const QChar* found = nullptr;
        std::thread([&] {
            PrintRecorder other;
            other.FontName("ＭＳ 明朝");
            other.StartDoc();
            other.CurrentX(800);
            other.Text(text);
            other.EndDoc();
            for (const auto& op : other.Pages().at(0).Ops)
                if (const auto* t = std::get_if<PrintOps::Text>(&op)) found = t->text.constData();
        }).join();
        return found;
    };
    EXPECT_EQ(elsewhere("梁符号"), at);
    EXPECT_NE(elsewhere("OK"), at);
    PrintTexts texts;
    const QChar* const before = texts.Get("梁符号").constData();
    texts.Clear();
    EXPECT_EQ(texts.Get("梁符号").constData(), before);
    EXPECT_EQ(before, at);
}

// A thread lays out table after table in the same room: a table drawn
// after a larger one with spans and texts shows only its own cells.
TEST_F(PrintTable, ATableAfterALargerOneKeepsNothingOfIt)
{
    Start("1400|750|750|750", 4);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "結合";
    vs.TableCell(VSPrinter::CellColSpan, 1, 1) = 3;
    vs.TableCell(VSPrinter::CellText, 2, 3) = "縦";
    vs.TableCell(VSPrinter::CellRowSpan, 2, 3) = 3;
    vs.TableCell(VSPrinter::CellText, 4, 4) = "ウェルコルの長い名前の行";
    vs.TableCell(VSPrinter::CellBackColor, 2, 2) = 255;
    vs.EndTable();
    vs.NewPage();
    vs.CurrentY(1440);
    Start("1400|750|750", 3);
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 3) = 200;
    vs.TableCell(VSPrinter::CellText, 1, 2) = "二";
    vs.EndTable();

    const auto texts = Texts(vs, 2);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].op->text, QStringLiteral("二"));
    EXPECT_EQ(texts[0].x, 800 + 1400 + 40);
    EXPECT_EQ(*texts[0].op->clip, QRectF(2200, 1440, 750, 200));
    EXPECT_TRUE(PrintTest::OpsOf<PrintOps::Rect>(vs, 2).empty());
}

TEST_F(PrintTable, HeaderIndexZeroAndColumnsPastTheEndChangeNothing)
{
    Start("1000|1000", 2);
    vs.TableCell(VSPrinter::CellFontBold, 0, 0, 0, 15) = true;
    vs.TableCell(VSPrinter::CellAlign, 0, 0, 38, 100) = 7;
    EXPECT_TRUE(vs.TableCell(VSPrinter::CellFontBold, 1, 1).Value().IsEmpty());
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellAlign, 2, 2)), 7);
    vs.EndTable();
}

TEST_F(PrintTable, RowSettingsGivenBeforeTheRowsExistApplyWhenTheyAreAdded)
{
    // As a page head does: one row, heights for the rows still to come.
    Start("1000|1000", 1);
    vs.TableCell(VSPrinter::CellRowHeight, 1) = 600;
    vs.TableCell(VSPrinter::CellRowHeight, 2, std::nullopt, 31) = 230;
    vs.TableCell(VSPrinter::CellRows) = 3;
    vs.EndTable();
    EXPECT_EQ(vs.CurrentY(), 1440 + 600 + 230 + 230);
}

TEST_F(PrintTable, SpansAndAlignmentPlaceTheText)
{
    Start("1400|750|750", 3);
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 3) = 200;
    vs.TableCell(VSPrinter::CellText, 1, 1) = "結合";
    vs.TableCell(VSPrinter::CellColSpan, 1, 1) = 2;
    vs.TableCell(VSPrinter::CellAlign, 1, 1) = 7;
    vs.TableCell(VSPrinter::CellText, 2, 3) = "縦";
    vs.TableCell(VSPrinter::CellRowSpan, 2, 3) = 2;
    vs.TableCell(VSPrinter::CellText, 2, 1) = "左";
    vs.TableCell(VSPrinter::CellAlign, 2, 1) = 6;
    vs.TableCell(VSPrinter::CellText, 3, 1) = "右";
    vs.TableCell(VSPrinter::CellAlign, 3, 1) = 8;
    vs.TableCell(VSPrinter::CellText, 1, 2) = "隠";  // under the span
    vs.EndTable();

    const auto texts = Texts(vs, 1);
    EXPECT_EQ(Find(texts, "隠"), nullptr);
    const auto* joined = Find(texts, "結合");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(*joined->op->clip, QRectF(800, 1440, 2150, 200));
    EXPECT_EQ(joined->x, 800 + (2150 - 400) / 2.0);
    const auto* tall = Find(texts, "縦");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(*tall->op->clip, QRectF(2950, 1640, 750, 400));
    EXPECT_EQ(tall->y, 1640 + (400 - 200) / 2.0);
    EXPECT_EQ(Find(texts, "左")->x, 840);
    EXPECT_EQ(Find(texts, "右")->x, 2200 - 40 - 200);
}

// Setting 0 over the table moves it right of the left margin, rules and
// all; the cursor still returns to the margin below it.
TEST_F(PrintTable, IndentMovesTheWholeTable)
{
    struct Case {
        double indent;
        double left;
    } cases[] = {{0, 800}, {1000, 1800}};
    for (const Case& c : cases) {
        vs.StartDoc();
        vs.CurrentY(1440);
        Start("1000|1800", 1);
        if (c.indent > 0) vs.TableCell(VSPrinter::CellIndent) = c.indent;
        vs.TableCell(VSPrinter::CellRowHeight) = 300;
        vs.TableCell(VSPrinter::CellText, 1, 1) = "端部";
        vs.TableBorder(7);
        vs.EndTable();
        const auto texts = Texts(vs, 1);
        const auto* cell = Find(texts, "端部");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(*cell->op->clip, QRectF(c.left, 1440, 1000, 300)) << c.indent;
        double leftmost = 1e9;
        for (const auto* l : OpsOf<PrintOps::Line>(vs, 1)) leftmost = std::min({leftmost, l->line.x1(), l->line.x2()});
        EXPECT_EQ(leftmost, c.left) << c.indent;
        EXPECT_EQ(vs.CurrentX(), 800);
    }
}

TEST_F(PrintTable, CellColoursAndFonts)
{
    Start("1000|1000", 1);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "NG";
    vs.TableCell(VSPrinter::CellForeColor, 1, 1) = 255;
    vs.TableCell(VSPrinter::CellBackColor, 1, 1) = 0xC0FFC0;
    vs.TableCell(VSPrinter::CellFontSize, 1, 1) = 5;
    vs.TableCell(VSPrinter::CellFontBold, 1, 1) = 1;
    vs.TableCell(VSPrinter::CellText, 1, 2) = "OK";
    vs.EndTable();
    const auto texts = Texts(vs, 1);
    const auto* ng = Find(texts, "NG");
    ASSERT_NE(ng, nullptr);
    EXPECT_EQ(ng->op->color, QColor(255, 0, 0));
    EXPECT_EQ(ng->op->font.pixelSize(), 100);
    EXPECT_TRUE(ng->op->font.bold());
    EXPECT_EQ(Find(texts, "OK")->op->color, QColor(0, 0, 0));
    EXPECT_FALSE(Find(texts, "OK")->op->font.bold());
    const auto rects = OpsOf<PrintOps::Rect>(vs, 1);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->brush.color(), QColor(0xC0, 0xFF, 0xC0));
}

TEST_F(PrintTable, RulesFollowTheBorderAndTheRuleSettings)
{
    const auto horizontalAt = [&](double y) {
        int n = 0;
        for (const auto* l : OpsOf<PrintOps::Line>(vs, 1))
            if (l->line.y1() == y && l->line.y2() == y) ++n;
        return n;
    };
    vs.TableBorder(0);
    Start("1000|1000", 2);
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 2) = 200;
    vs.EndTable();
    EXPECT_TRUE(OpsOf<PrintOps::Line>(vs, 1).empty());

    vs.StartDoc();
    vs.CurrentY(1440);
    Start("1000|1000", 2);
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 2) = 200;
    vs.TableCell(VSPrinter::CellRuleBelow, 1, 0) = 15;
    vs.EndTable();
    const auto lines = OpsOf<PrintOps::Line>(vs, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->line, QLineF(800, 1640, 2800, 1640));
    EXPECT_EQ(lines[0]->pen.widthF(), 15.0);

    vs.TableBorder(7);
    vs.StartDoc();
    vs.CurrentY(1440);
    Start("1000|1000", 3);
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 3) = 200;
    vs.TableCell(VSPrinter::CellRowRuleAbove, 3, 0) = false;
    vs.EndTable();
    EXPECT_EQ(horizontalAt(1440), 2);
    EXPECT_EQ(horizontalAt(1640), 2);
    EXPECT_EQ(horizontalAt(1840), 0);  // no rule above row 3
    EXPECT_EQ(horizontalAt(2040), 2);
}

TEST_F(PrintTable, ATableTooLongForThePageGoesOnOnTheNext)
{
    vs.CurrentY(12000);
    Start("2000", 10);
    vs.TableCell(VSPrinter::CellRowHeight) = 1000;
    for (int r = 1; r <= 10; ++r) vs.TableCell(VSPrinter::CellText, r, 1) = "行" + std::to_string(r);
    vs.EndTable();
    // Bottom limit 16838 - 1440 = 15398: rows 1 to 3 end at 15000.
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_NE(Find(Texts(vs, 1), "行3"), nullptr);
    EXPECT_EQ(Find(Texts(vs, 1), "行4"), nullptr);
    EXPECT_EQ(Find(Texts(vs, 2), "行4")->y, 800 + (1000 - 200) / 2);
    EXPECT_EQ(vs.CurrentY(), 800 + 7000);
}

TEST_F(PrintTable, ATableLeftOpenIsDrawnWhenThePageCloses)
{
    Start("2000", 1);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "残り";
    vs.EndDoc();
    EXPECT_NE(Find(Texts(vs, 1), "残り"), nullptr);
}

TEST_F(PrintTable, CellsWithoutATableAreIgnored)
{
    vs.TableCell(VSPrinter::CellText, 1, 1) = "x";
    EXPECT_TRUE(vs.TableCell(VSPrinter::CellText, 1, 1).Value().IsEmpty());
    vs.EndTable();
    EXPECT_TRUE(vs.Pages()[0].Ops.empty());
}

TEST_F(PrintTable, TheBodyTextFillsRows)
{
    Start("1000|1000", 0);
    vs.AddTable("1000|1000", "", "a|b;c|d");
    EXPECT_EQ(zQJComProc::SafeCLng(vs.TableCell(VSPrinter::CellRows)), 2);
    EXPECT_EQ(vs.TableCell(VSPrinter::CellText, 2, 1).Value().AsText(), "c");
    vs.EndTable();
}

} // namespace

// A line that would run past its cell's edge goes on over further lines
// inside the insets (40 twips a side), breaking between runs of digits,
// runs of letters and single other characters; a row of a set height
// grows by a line for every further line (a row smaller than a line grows
// to the lines alone). ASCII is 100 twips a character
// at 10 pt, full-width characters 200.
namespace {
struct WrapCase {
    const char* what;
    const char* widths;
    int align;       // CellAlign
    double height;   // set row height, 0 fitted
    const char* text;
    std::vector<std::string> lines;
    double rowHeight;
};
}  // namespace

TEST_F(PrintTable, ATextWiderThanItsCellGoesOnOverFurtherLines)
{
    const std::vector<WrapCase> cases{
        // 1500 wide in 1000: "H-600x200" (900) fills the 920 inside.
        {"size in one column", "1000|1000", 6, 300, "H-600x200x11x17", {"H-600x200", "x11x17"}, 300 + 200},
        {"fits beside its inset", "1000|1000", 6, 300, "H-400x200", {"H-400x200"}, 300},
        // Centred text may use the cell's whole width.
        {"centred fits whole", "1000|1000", 7, 300, "P=10,Lw=30", {"P=10,Lw=30"}, 300},
        {"centred too wide", "1000|1000", 7, 300, "P=10000,Lw=6000", {"P=10000,", "Lw=6000"}, 500},
        {"right aligned", "1000|1000", 8, 180, "P=10000,Lw=6000", {"P=10000,", "Lw=6000"}, 2 * 200},
        // Four full-width characters (800) a line; a fitted row holds them.
        {"full-width text", "1000|1000", 6, 0, "梁端部から継手までの寸法", {"梁端部か", "ら継手ま", "での寸法"}, 3 * 200 + 60},
        // A number longer than a line is broken where it must be.
        {"long number", "500|1000", 6, 300, "1234567890", {"1234", "5678", "90"}, 300 + 2 * 200},
        // Blanks where a line breaks are dropped; the indent stays.
        {"indented words", "1000|1000", 6, 300, "  abc def ghi", {"  abc def", "ghi"}, 500},
    };
    for (const WrapCase& c : cases) {
        vs.StartDoc();
        vs.CurrentY(1440);
        Start(c.widths, 2);
        if (c.height > 0) vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 2, 0) = c.height;
        vs.TableCell(VSPrinter::CellAlign, 1, 1) = c.align;
        vs.TableCell(VSPrinter::CellText, 1, 1) = c.text;
        vs.TableCell(VSPrinter::CellText, 1, 2) = "右";
        vs.EndTable();
        std::vector<std::string> drawn;
        double lastY = 0;
        for (const auto& t : Texts(vs, 1)) {
            if (t.text == "右") continue;
            drawn.push_back(t.text);
            EXPECT_GT(t.y, lastY) << c.what << " " << t.text;
            lastY = t.y;
            // Inside the cell.
            EXPECT_GE(t.x, t.op->clip->left() - 0.5) << c.what << " " << t.text;
            EXPECT_LE(t.x + PrintFontMap::Width(t.op->font, t.op->text), t.op->clip->right() + 0.5)
                << c.what << " " << t.text;
        }
        EXPECT_EQ(drawn, c.lines) << c.what;
        const double second = c.height > 0 ? c.height : 260;
        EXPECT_EQ(vs.CurrentY(), 1440 + c.rowHeight + second) << c.what;
        const auto texts = Texts(vs, 1);
        const auto* right = Find(texts, "右");
        ASSERT_NE(right, nullptr) << c.what;
        EXPECT_EQ(right->op->clip->height(), c.rowHeight) << c.what;
    }
}

// One text in cells of two sizes is measured in each cell's own size: it
// fits at 5 pt (300 wide in the 460 a right-aligned cell of 500 gives) and
// goes on over two lines at 10 pt (600 wide; 420 inside), however the
// cells take turns.
TEST_F(PrintTable, OneTextInTwoSizesIsMeasuredInEach)
{
    Start("500|1000", 3);
    vs.TableCell(VSPrinter::CellAlign, 1, 1, 3, 1) = 8;
    for (int r = 1; r <= 3; ++r) vs.TableCell(VSPrinter::CellText, r, 1) = "右右右";
    vs.TableCell(VSPrinter::CellFontSize, 1, 1) = 5;
    vs.TableCell(VSPrinter::CellFontSize, 3, 1) = 5;
    vs.EndTable();
    PrintFontCache fresh;
    PrintFontCache::Made& small = fresh.Get({"ＭＳ 明朝", 5, false, false});
    PrintFontCache::Made& normal = fresh.Get({"ＭＳ 明朝", 10, false, false});
    std::vector<std::pair<std::string, double>> drawn;
    for (const auto& t : Texts(vs, 1)) {
        drawn.emplace_back(t.text, t.x);
        PrintFontCache::Made& font = t.op->font.pixelSize() == 100 ? small : normal;
        ASSERT_TRUE(t.op->ink.has_value()) << t.text;
        EXPECT_EQ(*t.op->ink, font.Ink(QString::fromStdString(t.text)).translated(t.x, t.y + font.Ascent())) << t.text;
    }
    // Right-aligned: the cell's right edge (1300) less 40, less the width.
    const std::vector<std::pair<std::string, double>> expected{
        {"右右右", 1300 - 40 - 300}, {"右右", 1300 - 40 - 400}, {"右", 1300 - 40 - 200}, {"右右右", 1300 - 40 - 300}};
    EXPECT_EQ(drawn, expected);
}

// Each line of a cell is drawn with the ink of its own glyphs, about the
// line's own place: a line wrapped off a longer text, or a text that fits.
TEST_F(PrintTable, EachLineOfACellCarriesTheInkOfItsOwnText)
{
    Start("1000|1000", 2);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "H-600x200x11x17";  // two lines
    vs.TableCell(VSPrinter::CellText, 1, 2) = "漢";
    vs.TableCell(VSPrinter::CellText, 2, 1) = "1";
    vs.EndTable();
    PrintFontCache fresh;
    PrintFontCache::Made& font = fresh.Get({"ＭＳ 明朝", 10, false, false});
    const auto texts = Texts(vs, 1);
    ASSERT_EQ(texts.size(), 4u);
    for (const auto& t : texts) {
        ASSERT_TRUE(t.op->ink.has_value()) << t.text;
        const QRectF expected = font.Ink(QString::fromStdString(t.text)).translated(t.x, t.y + font.Ascent());
        EXPECT_EQ(*t.op->ink, expected) << t.text;
    }
    EXPECT_NE(texts[0].op->ink->width(), texts[1].op->ink->width());
}

// A cell cuts what of its text would show outside it, whether the text
// overflows its width or its row's height; a text well inside shows whole.
TEST_F(PrintTable, PaintedCellTextsNeverShowOutsideTheCell)
{
    struct Case {
        const char* what;
        const char* widths;
        double rowHeight;
        const char* text;
    };
    const Case cases[] = {
        {"a glyph wider than its column", "150", 400, "漢"},
        {"a row lower than the line", "1000", 100, "漢字"},
        {"a text that fits", "1000", 400, "漢字"},
    };
    constexpr double kScale = 0.1;  // 144 dpi: a pixel of 10 twips
    for (const Case& c : cases) {
        vs.StartDoc();
        vs.CurrentY(1440);
        vs.TableBorder(0);
        Start(c.widths, 1);
        vs.TableCell(VSPrinter::CellRowHeight, 1) = c.rowHeight;
        vs.TableCell(VSPrinter::CellText, 1, 1) = c.text;
        vs.EndTable();
        const auto texts = Texts(vs, 1);
        ASSERT_EQ(texts.size(), 1u) << c.what;
        const QRectF cell = *texts[0].op->clip;
        const PrintPage& page = vs.Pages().front();
        QImage picture(static_cast<int>(page.Width() * kScale), static_cast<int>(page.Height() * kScale),
                       QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.scale(kScale, kScale);
            vs.paintPage(1, painter);
        }
        // The cell in pixels, with the pixel its edges may touch.
        const QRect inside(QPoint(static_cast<int>(cell.left() * kScale) - 1, static_cast<int>(cell.top() * kScale) - 1),
                           QPoint(static_cast<int>(cell.right() * kScale) + 1,
                                  static_cast<int>(cell.bottom() * kScale) + 1));
        int outside = 0, within = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) > 128) continue;
                ++(inside.contains(x, y) ? within : outside);
            }
        EXPECT_EQ(outside, 0) << c.what;
        EXPECT_GT(within, 0) << c.what;
    }
}

// Lines a text brings itself get the room they need too.
TEST_F(PrintTable, ExplicitLinesTallerThanTheRowGrowIt)
{
    Start("2000", 2);
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 2, 0) = 300;
    vs.TableCell(VSPrinter::CellText, 1, 1) = "一行目\r\n二行目\r\n三行目";
    vs.TableCell(VSPrinter::CellText, 2, 1) = "一行";
    vs.EndTable();
    EXPECT_EQ(vs.CurrentY(), 1440 + (3 * 200 + 100) + 300);
    const auto texts = Texts(vs, 1);
    ASSERT_NE(Find(texts, "三行目"), nullptr);
    EXPECT_EQ(Find(texts, "一行目")->y, 1440 + 50);
    EXPECT_EQ(Find(texts, "三行目")->y, 1440 + 50 + 400);
}

// Cells of one row with one line, lines of their own and a wrapped text
// each draw their own lines in their own cell (left-aligned: 40 in from
// the cell's left), centred as a block in the row, which fits two lines:
// 2 × 200 + 2 × 30 = 460. "ＡＢＣＤＥＦ" is 1,200 wide in a cell of 1,000
// (960 of room): it goes on over lines of at most 920, four characters.
TEST_F(PrintTable, EachCellOfARowDrawsItsOwnLines)
{
    Start("1000|1000|1000|1000", 1);
    vs.TableCell(VSPrinter::CellText, 1, 1) = "一";
    vs.TableCell(VSPrinter::CellText, 1, 2) = "上\r\n下";
    vs.TableCell(VSPrinter::CellText, 1, 3) = "ＡＢＣＤＥＦ";
    vs.TableCell(VSPrinter::CellText, 1, 4) = "一";
    vs.EndTable();
    struct Expected {
        const char* text;
        double x, y;
    };
    const std::vector<Expected> expected{
        {"一", 840, 1440 + 130}, {"上", 1840, 1440 + 30}, {"下", 1840, 1440 + 230},
        {"ＡＢＣＤ", 2840, 1440 + 30}, {"ＥＦ", 2840, 1440 + 230}, {"一", 3840, 1440 + 130},
    };
    const auto texts = Texts(vs, 1);
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text) << i;
        EXPECT_EQ(texts[i].x, expected[i].x) << expected[i].text;
        EXPECT_EQ(texts[i].y, expected[i].y) << expected[i].text;
    }
    EXPECT_EQ(vs.CurrentY(), 1440 + 460);
}

// Page after page a thread draws tables of one frame, and it gives the
// borders of the last table again when nothing they depend on changed:
// each table below changes one thing from the first, a 2 × 2 grid of
// 1,000-wide columns and 200-high rows at (800, 1440), and must show its
// own borders, never the table's before it.
TEST_F(PrintTable, EachTableOfAFrameDrawsItsOwnBorders)
{
    using Lines = std::vector<std::array<double, 4>>;
    // Every cell's four sides, one line each: rows at y0, y0 + 200,
    // y0 + 400, columns from x 800.
    const auto grid = [](double y0, double w2) {
        const double x[] = {800, 1800, 1800 + w2}, y[] = {y0, y0 + 200, y0 + 400};
        Lines out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) out.push_back({x[c], y[r], x[c + 1], y[r]});
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r) out.push_back({x[c], y[r], x[c], y[r + 1]});
        return out;
    };
    const auto without = [](Lines lines, const Lines& gone) {
        for (const auto& g : gone) lines.erase(std::remove(lines.begin(), lines.end(), g), lines.end());
        return lines;
    };
    struct Case {
        const char* name;
        double y0, w2;
        bool spanned, ruleAbove2;
        Lines expected;
    };
    const Lines plain = grid(1440, 1000);
    // Row 1 spanned: its inner side goes, its top and bottom run whole.
    Lines spanned = without(plain, {{800, 1440, 1800, 1440}, {1800, 1440, 2800, 1440}, {1800, 1440, 1800, 1640}});
    spanned.push_back({800, 1440, 2800, 1440});
    spanned.push_back({800, 1640, 2800, 1640});
    const std::vector<Case> cases{
        {"the first", 1440, 1000, false, true, plain},
        {"the same again", 1440, 1000, false, true, plain},
        {"row 1 spanned", 1440, 1000, true, true, spanned},
        {"the first once more", 1440, 1000, false, true, plain},
        {"lower on the page", 2000, 1000, false, true, grid(2000, 1000)},
        {"no rule above row 2", 1440, 1000, false, false, without(plain, {{800, 1640, 1800, 1640}, {1800, 1640, 2800, 1640}})},
        {"a wider column 2", 1440, 1500, false, true, grid(1440, 1500)},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        if (k > 0) vs.NewPage();
        vs.CurrentY(c.y0);
        Start(c.w2 == 1000 ? "1000|1000" : "1000|1500", 2);
        vs.TableCell(VSPrinter::CellRowHeight, 1, 0, 2, 0) = 200;
        vs.TableCell(VSPrinter::CellText, 1, 1) = "一";
        if (c.spanned) vs.TableCell(VSPrinter::CellColSpan, 1, 1) = 2;
        if (!c.ruleAbove2) vs.TableCell(VSPrinter::CellRowRuleAbove, 2, 0) = false;
        vs.EndTable();
        Lines drawn;
        for (const auto* l : OpsOf<PrintOps::Line>(vs, static_cast<int>(k) + 1))
            drawn.push_back({l->line.x1(), l->line.y1(), l->line.x2(), l->line.y2()});
        Lines expected = c.expected;
        std::sort(drawn.begin(), drawn.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drawn, expected) << c.name;
    }
}
