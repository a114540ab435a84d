// The stress table, its judgement column and the formula picture of the
// strength sheet, pitch 300: a text of row r stands at 300 r + 646, a rule
// at 300 r + 606.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "SheetTestSupport.h"
#include "print/kit/modPrint_sheetchart.h"
#include "print/kit/modPrint_stresstable.h"

namespace {

using namespace SheetTest;
using modPrint::SheetData;
using PrintTest::Find;

// Rows count in steps of 300 twips from the sheet's top. A text row and the rule of the same
// number lie 40 twips apart, the rule above the text: row 19 has its rule at 6306 and its text at
// 6346.
constexpr double TextY(int row) { return 300 * row + 646; }
constexpr double RuleY(int row) { return 300 * row + 606; }
// Ten edges bound the nine columns 0 to 8, so the last entry is the table's right side and not a
// column. Cells with a value start 150 twips right of their edge.
constexpr double kCol[] = {1100, 2040, 3020, 4070, 4980, 5960, 7010, 7920, 8900, 9950};

// Tests of positions and texts look cells up by exact coordinates on the page just drawn. Draw()
// runs the chart and the table in their working order; tests that need a chosen point flag, or the
// table's rules alone, call PrintStressTable themselves.
class StressTable : public SheetPage {
protected:
    // The chart first: the judgement reads its point flags.
    void Draw(SheetData& s)
    {
        Publish(s);
        modPrint::PrintSheetChart(s, settings);
        modPrint::PrintStressTable(s, settings);
    }
    // The text at that cell position (column + 150), or nullptr.
    const PrintTest::PlacedText* CellAt(int col, double y) const
    {
        // The list is kept in the member because the returned pointer points into it. The next
        // CellAt or CellText call replaces the list, so use a pointer before asking for another
        // cell.
        texts_ = Texts();
        for (const auto& t : texts_)
            if (t.x == kCol[col] + 150 && t.y == y) return &t;
        return nullptr;
    }
    std::string CellText(int col, double y) const
    {
        // A missing cell gives a text that no cell prints, so a comparison fails with a readable
        // message instead of reading through a null pointer.
        const auto* t = CellAt(col, y);
        return t ? t->text : "(none)";
    }
    mutable std::vector<PrintTest::PlacedText> texts_;
};

TEST_F(StressTable, TitleUnitsHeadingsAndRowLabels)
{
    SheetData s = Sheet(GirderResult(), {});
    Draw(s);
    const auto texts = Texts();
    // Headings that span two rows stand at half steps: 4996 is row 14.5 and the long-term label's
    // 5596 is row 16.5. The leading spaces belong to the printed texts.
    struct {
        const char* text;
        double x, y;
    } placed[] = {
        {"応力算定表", 1100, 4546},
        {"（単位 ", 7810, 4546},
        {"     孔位置応力", 2040, 4996},
        {"           補強耐力", 4070, 4996},
        {"      判定（応力／耐力）", 7010, 4846},
        {" MQ検定比", 7010, 5146},
        {" Q検定比", 7920, 5146},
        {"   判定", 8900, 5146},
        {"長期", 1380, 5596},
        {"短期", 1380, 6046},
        {"終局", 1380, 6946},
    };
    for (const auto& p : placed) {
        const auto* t = Find(texts, p.text);
        ASSERT_NE(t, nullptr) << p.text;
        EXPECT_EQ(t->x, p.x) << p.text;
        EXPECT_EQ(t->y, p.y) << p.text;
    }
    // Each number labels one short-term and one ultimate row. The size checks must come before the
    // indexing, and index 0 is expected to be the upper, short-term one.
    const auto ones = All(" １"), twos = All(" ２");
    ASSERT_EQ(ones.size(), 2u);
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(ones[0].y, TextY(19));
    EXPECT_EQ(twos[0].y, TextY(20));
    EXPECT_EQ(ones[1].y, TextY(22));
    EXPECT_EQ(twos[1].y, TextY(23));
    // The unit line from c6 + 800 on, each piece after the one before; the
    // symbols in Times New Roman italic, 10 twips higher.
    const struct {
        const char* text;
        bool symbol;
    } units[] = {{"（単位 ", false}, {"M", true}, {":kN･m、", false}, {"Q", true}, {":kN）", false}};
    // 7010 + 800. From here it is the measured end of the piece before, and each piece may start
    // at most 30 twips after it, so neither an overlap nor a gap passes.
    double end = 7810;
    for (const auto& u : units) {
        const PrintTest::PlacedText* t = nullptr;
        // M and Q are also column symbols further down the table, so the text alone is not enough;
        // the height picks the one in the unit line.
        for (const auto& candidate : texts)
            if (candidate.text == u.text && candidate.y == (u.symbol ? 4536 : 4546)) t = &candidate;
        ASSERT_NE(t, nullptr) << u.text;
        EXPECT_GE(t->x, end) << u.text;
        EXPECT_LE(t->x, end + 30) << u.text;
        EXPECT_EQ(t->op->font.italic(), u.symbol) << u.text;
        end = t->x + QFontMetricsF(t->op->font).horizontalAdvance(t->op->text);
    }
    EXPECT_LT(end, 11906 - 1080);  // inside the right margin of the page
}

TEST_F(StressTable, SymbolHeadersWithSubscripts)
{
    SheetData s = Sheet(GirderResult(), {});
    Draw(s);
    // Columns 1 and 2 hold the stresses, 3 to 5 the capacities. The subscript is a text of its
    // own, 170 twips right of its symbol and 90 lower: in row 16, column 1, M stands at (2340,
    // 5446) and "dl" at (2510, 5536).
    const struct {
        int row;
        const char* subs[5];
    } rows[] = {
        {16, {"dl", "dl", "alh", "alhf", "alh"}},
        {18, {"ds", "ds", "ash", "ashf", "ash"}},
        {21, {"du", "du", "uh", "uhf", "uh"}},
    };
    const char* symbols[] = {"M", "Q", "M", "M", "Q"};
    for (const auto& r : rows)
        for (int c = 1; c <= 5; ++c) {
            // The same letter stands in several columns and rows, so every text is compared with
            // the full position instead of taking the first match.
            bool symbol = false, sub = false;
            for (const auto& t : Texts()) {
                symbol |= t.text == symbols[c - 1] && t.x == kCol[c] + 300 && t.y == TextY(r.row);
                sub |= t.text == r.subs[c - 1] && t.x == kCol[c] + 470 && t.y == TextY(r.row) + 90;
            }
            EXPECT_TRUE(symbol) << "row " << r.row << " column " << c;
            EXPECT_TRUE(sub) << "row " << r.row << " column " << c;
        }
}

TEST_F(StressTable, ValuesAndCapacitiesAlignedOnTheirPoints)
{
    CalcResult r = GirderResult();
    r.Mash = 1234.56;
    // The ten forces are M and Q in pairs: long-term, short-term 1 and 2, ultimate 1 and 2.
    SheetData s = Sheet(r, {12.34, 5, 100, 20.05, 101.25, 21, 150, 60, 0, 0});
    Draw(s);
    // Texts are padded to six characters so that the decimal points line up; 1234.6 fills the
    // width. 101.25 is exact in binary, so the expected 101.3 means a tie rounds up. A zero force
    // of a girder prints as 0.0, not as a dash. The capacities serve both cases of their group and
    // stand halfway between the two rows: 6496 lies between 6346 and 6646.
    struct {
        int col;
        double y;
        const char* text;
    } cells[] = {
        {1, TextY(17), "  12.3"}, {2, TextY(17), "   5.0"},  {3, TextY(17), " 200.0"},
        {4, TextY(17), " 150.0"}, {5, TextY(17), " 100.0"},  {1, TextY(19), " 100.0"},
        {2, TextY(19), "  20.1"}, {1, TextY(20), " 101.3"},  {2, TextY(20), "  21.0"},
        {3, 6496, "1234.6"},      {4, 6496, " 220.0"},       {5, 6496, " 120.0"},
        {1, TextY(22), " 150.0"}, {2, TextY(22), "  60.0"},  {1, TextY(23), "   0.0"},
        {3, 7396, " 367.0"},      {4, 7396, " 250.0"},       {5, 7396, " 130.0"},
    };
    for (const auto& c : cells) EXPECT_EQ(CellText(c.col, c.y), c.text) << "column " << c.col << " y " << c.y;
}

TEST_F(StressTable, RatiosAndJudgementOfTheLongTermCase)
{
    // OK needs both the judgement and a point inside the chart; either one missing gives NG. The
    // MQ dash appears only for a ratio of 0 together with Q above 1: with Q at exactly 1, or MQ at
    // 0.0015, the number is printed, even if it rounds to 0.00.
    struct {
        const char* name;
        double mq, q;
        bool judge, inside, colour;
        const char *mqText, *qText, *judgeText;
        QColor judgeColour;
    } cases[] = {
        {"Q over 1 and MQ 0", 0, 1.05, false, true, true, "   -", "   1.05", "  NG", kRed},
        {"MQ just above the tolerance", 0.0015, 1.05, false, true, true, "   0.00", "   1.05", "  NG", kRed},
        {"MQ 0 with Q at 1", 0, 1.0, true, true, true, "   0.00", "   1.00", "  OK", kBlack},
        {"both in", 0.876, 0.5, true, true, true, "   0.88", "   0.50", "  OK", kBlack},
        {"judged in, point not drawn inside", 0.876, 0.5, true, false, true, "   0.88", "   0.50", "  NG", kRed},
        {"point inside, judged out", 1.2, 0.5, false, true, true, "   1.20", "   0.50", "  NG", kRed},
        {"no colour", 1.2, 0.5, false, true, false, "   1.20", "   0.50", "  NG", kBlack},
    };
    for (const auto& c : cases) {
        vs.StartDoc();
        settings.ColorPrint = c.colour;
        CalcResult r = GirderResult();
        r.MQRatioL = c.mq;
        r.QRatioL = c.q;
        r.JudgeL = c.judge;
        SheetData s = Sheet(r, {}, 1);
        // No chart is drawn in this test, so the flag can contradict the judgement, as the two
        // mixed cases require.
        s.PointInside[modPrint::kLongTerm] = c.inside;
        Publish(s);
        modPrint::PrintStressTable(s, settings);  // the flag as a chart left it
        const double y = 5596;                    // between rows 16 and 17
        EXPECT_EQ(CellText(6, y), c.mqText) << c.name;
        EXPECT_EQ(CellText(7, y), c.qText) << c.name;
        const auto* judge = CellAt(8, y);
        ASSERT_NE(judge, nullptr) << c.name;
        EXPECT_EQ(judge->text, c.judgeText) << c.name;
        EXPECT_EQ(judge->op->color, c.judgeColour) << c.name;
        // The red of an NG must not stay set for the texts printed after the table.
        EXPECT_EQ(vs.TextColor(), 0) << c.name;
    }
}

TEST_F(StressTable, AJudgedCaseWhosePointIsBeyondTheChartIsNg)
{
    CalcResult r = GirderResult();
    r.JudgeL = true;
    r.MQRatioL = 0.9;
    r.QRatioL = 0.5;
    // Mmax = 5 × 367 / 4 = 458.75: a long-term M of 460 is not drawn.
    SheetData s = Sheet(r, {460, 10});
    Draw(s);
    EXPECT_FALSE(s.PointInside[modPrint::kLongTerm]);
    EXPECT_EQ(CellText(8, 5596), "  NG");

    // The same result with a smaller moment gives OK, so the NG above comes from the point alone.
    vs.StartDoc();
    SheetData in = Sheet(r, {100, 10});
    Draw(in);
    EXPECT_EQ(CellText(8, 5596), "  OK");
}

TEST_F(StressTable, GirderCasesTakeTheirOwnRatiosJudgementsAndPoints)
{
    // Entry 0 of these arrays belongs to no printed row; entries 1 and 2 are the two cases. All
    // ratios differ, so a row that took another row's value would show.
    CalcResult r = GirderResult();
    r.MQRatioS = {0, 0.31, 0.32};
    r.QRatioS = {0, 0.41, 0.42};
    r.JudgeS = {false, true, true};
    r.MQRatioU = {0, 0.51, 0.52};
    r.QRatioU = {0, 0.61, 1.5};
    // Ultimate 2 is the opposite of short-term 2: its forces of 10 and 20 are small, and the
    // failed judgement makes it NG.
    r.JudgeU = {false, true, false};
    // Short-term 2 drawn outside (Q above Qash): judged in, still NG.
    SheetData s = Sheet(r, {0, 0, 100, 50, 10, 121, 200, 80, 10, 20});
    Draw(s);
    struct {
        double y;
        const char *mq, *q, *judge;
    } rows[] = {
        {TextY(19), "   0.31", "   0.41", "  OK"},
        {TextY(20), "   0.32", "   0.42", "  NG"},
        {TextY(22), "   0.51", "   0.61", "  OK"},
        {TextY(23), "   0.52", "   1.50", "  NG"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CellText(6, row.y), row.mq) << row.y;
        EXPECT_EQ(CellText(7, row.y), row.q) << row.y;
        EXPECT_EQ(CellText(8, row.y), row.judge) << row.y;
    }
}

TEST_F(StressTable, SmallBeamsShowADashInEveryShortTermAndUltimateCell)
{
    for (const uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
        vs.StartDoc();
        // Every force is non-zero, so a dash can come only from the beam kind and not from an
        // absent value.
        SheetData s = Sheet(GirderResult(), {12.34, 5, 100, 20, 100, 21, 150, 60, 150, 60}, kind);
        Draw(s);
        int dashes = 0;
        for (const auto& t : Texts()) dashes += t.text == "   -";
        // Four case rows with two stresses, two ratios and a judgement, plus three capacities in
        // each of two groups: 26. The exact count also shows that no long-term cell turned into a
        // dash.
        EXPECT_EQ(dashes, 4 * 5 + 2 * 3);
        for (const int row : {19, 20, 22, 23})
            for (const int col : {1, 2, 6, 7, 8}) EXPECT_EQ(CellText(col, TextY(row)), "   -") << row << "," << col;
        for (const double y : {6496.0, 7396.0})
            for (const int col : {3, 4, 5}) EXPECT_EQ(CellText(col, y), "   -") << y << "," << col;
        EXPECT_EQ(CellText(1, TextY(17)), "  12.3");
        EXPECT_EQ(CellText(3, TextY(17)), " 200.0");
    }
}

TEST_F(StressTable, WithoutAResultOnlyHeadingsLabelsAndRules)
{
    SheetData s;
    s.Sekkei = 1;
    Draw(s);
    const auto texts = Texts();
    EXPECT_NE(Find(texts, "応力算定表"), nullptr);
    EXPECT_NE(Find(texts, "終局"), nullptr);
    for (int col = 1; col <= 8; ++col)
        for (const int row : {16, 17, 19, 20, 22, 23}) EXPECT_EQ(CellAt(col, TextY(row)), nullptr) << row << "," << col;
    // The long-term judgement stands at the half row, which the loop over whole rows does not
    // reach.
    EXPECT_EQ(CellAt(8, 5596), nullptr);
    EXPECT_EQ(LinesOf(kBlack, 30).size(), 8u);
}

TEST_F(StressTable, RulesOfTheTable)
{
    SheetData s = Sheet(GirderResult(), {});
    modPrint::PrintStressTable(s, settings);
    // The two counts add up to the 28 rules listed below, so an extra rule fails here and a
    // misplaced one fails in the loop. The chart is left out because its lines could be counted
    // too.
    EXPECT_EQ(LinesOf(kBlack, 30).size(), 8u);
    EXPECT_EQ(LinesOf(kBlack, 5).size(), 20u);
    // The rules at rows 20 and 23 leave out columns 3 to 5, where one capacity serves both cases.
    // The verticals at c7 and c8 break between rows 18 and 19 and between 21 and 22, the symbol
    // rows of the lower groups.
    struct {
        int c1, r1, c2, r2;
        double width;
    } rules[] = {
        {0, 16, 0, 24, 30}, {1, 14, 1, 16, 30}, {9, 14, 9, 24, 30}, {1, 14, 9, 14, 30}, {0, 16, 9, 16, 30},
        {0, 18, 9, 18, 30}, {0, 21, 9, 21, 30}, {0, 24, 9, 24, 30}, {6, 15, 9, 15, 5},  {1, 17, 6, 17, 5},
        {0, 19, 9, 19, 5},  {0, 22, 9, 22, 5},  {0, 20, 3, 20, 5},  {6, 20, 9, 20, 5},  {0, 23, 3, 23, 5},
        {6, 23, 9, 23, 5},  {1, 16, 1, 24, 5},  {2, 16, 2, 24, 5},  {4, 16, 4, 24, 5},  {5, 16, 5, 24, 5},
        {3, 14, 3, 24, 5},  {6, 14, 6, 24, 5},  {7, 15, 7, 18, 5},  {7, 19, 7, 21, 5},  {7, 22, 7, 24, 5},
        {8, 15, 8, 18, 5},  {8, 19, 8, 21, 5},  {8, 22, 8, 24, 5},
    };
    for (const auto& r : rules)
        EXPECT_TRUE(HasLine(kCol[r.c1], RuleY(r.r1), kCol[r.c2], RuleY(r.r2), r.width))
            << "c" << r.c1 << " row " << r.r1 << " to c" << r.c2 << " row " << r.r2;
}

// The judgement formulas follow the project's ring family for the hole
// diameter, not the opening's own ring.
TEST_F(StressTable, FormulaPictureOnlyForADiameterOfTheNewFamily)
{
    // Every case has an opening with a type-5 ring, so only the project's family for 150 decides
    // whether the picture is drawn. The height is the room the formulas may take below 8800.
    struct {
        const char* name;
        uint8_t family, girType;
        const char* key;
        double height;
    } cases[] = {
        {"family 0, type-5 ring", 0, 0, nullptr, 0},
        {"girder", 1, 0, "大梁", 3000},
        {"small beam", 1, 1, "小梁", 1000},
        {"cantilever", 1, 2, "小梁", 1000},
    };
    for (const auto& c : cases) {
        vs.StartDoc();
        SetProjectFamily(150, c.family);
        SheetData s = Sheet(GirderResult(), {}, c.girType, 5);
        kit.ChartOffsetY = 1600;
        modPrint::PrintFormulaPicture(s, *app.gobjWelkorData);
        const auto texts = Texts();
        if (c.key == nullptr) {
            // Without the new family the page stays empty: no title and no frame either.
            EXPECT_TRUE(vs.Pages()[0].Ops.empty()) << c.name;
            continue;
        }
        const auto* title = Find(texts, "判定式");
        ASSERT_NE(title, nullptr) << c.name;
        EXPECT_EQ(title->x, 7150);
        EXPECT_EQ(title->y, 8546);
        for (const auto& l : {QLineF(7100, 8650, 7100, 12000), QLineF(11300, 8650, 11300, 12000),
                              QLineF(7100, 8650, 11300, 8650), QLineF(7100, 12000, 11300, 12000)})
            EXPECT_TRUE(HasLine(l.x1(), l.y1(), l.x2(), l.y2(), 6)) << c.name;
        double bottom = 0;
        bool shortTerm = false;
        for (const auto& t : texts) {
            // The title stands above the frame, outside the area checked below.
            if (t.text == "判定式") continue;
            EXPECT_GE(t.x, 7200) << c.name << " " << t.text;
            EXPECT_LE(t.x + PrintFontMap::Width(t.op->font, t.op->text), 7200 + 3900) << c.name << " " << t.text;
            EXPECT_GE(t.y, 8800) << c.name << " " << t.text;
            bottom = std::max(bottom, t.y + PrintFontMap::LineHeight(t.op->font));
            shortTerm |= t.text == "短期";
        }
        EXPECT_LE(bottom, 8800 + c.height) << c.name;
        // The lower bound catches formulas that are lost or shrunk: a girder's must end between
        // 10900 and 11800, a small beam's between 9500 and 9800.
        EXPECT_GT(bottom, 8800 + 0.7 * c.height) << c.name;
        EXPECT_EQ(shortTerm, c.girType == 0) << c.name;
    }
}

}  // namespace
