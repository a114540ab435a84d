// The section list's page frame: the table's settings read back while it is
// open, then the drawn page (labels, notes, legend, marks).
#include <gtest/gtest.h>

#include <array>

#include "app/ProgramContext.h"
#include "SectionListSupport.h"
#include "common/zQJComProc.h"
#include "print/tables/SectionListFrame.h"

namespace {

using namespace SecTest;

// Draws the list's frame without any beams and checks it in two stages. PrintSectionCalcListHeader
// takes no printer argument, so SetUp hands one over through the print state and opens the
// document first. While the table is open, Num and Text read its cells; a test of the drawn page
// calls EndTable and EndDoc, then finds texts on page 1 with Placed.
class SectionListFrame : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here also keeps the test body from running, so missing fonts don't show
        // up as wrong positions.
        ASSERT_TRUE(PrintTest::FontsInstalled());
        kit.TargetPrinter = &vs;
        vs.StartDoc();
    }
    // The tests pass 0 as the row or column when a setting belongs to a whole column, a whole row
    // or the table.
    int32_t Num(int32_t setting, int32_t row, int32_t col)
    {
        return zQJComProc::SafeCLng(vs.TableCell(setting, row, col).Value());
    }
    std::string Text(int32_t row, int32_t col) { return vs.TableCell(VSPrinter::CellText, row, col).Value().AsText(); }
    // The result points into a static vector that the next call refills, so finish with one text
    // before looking up another. Null if the text isn't on page 1.
    const PrintTest::PlacedText* Placed(const std::string& text)
    {
        static std::vector<PrintTest::PlacedText> texts;
        texts = PrintTest::Texts(vs, 1);
        return PrintTest::Find(texts, text);
    }

    VSPrinter vs;
    ProgramContext program;
    // Must stay below program, whose member it refers to. With vs declared before both, the
    // printer outlives the state that points to it.
    modPrint::State& kit = program.kit;
};

TEST_F(SectionListFrame, TableFontMarginsAndSize)
{
    modPrint::PrintSectionCalcListHeader(false);
    EXPECT_EQ(vs.FontName(), "ＭＳ 明朝");
    EXPECT_EQ(vs.FontSize(), 8);
    EXPECT_EQ(vs.MarginLeft(), 800);
    EXPECT_EQ(vs.MarginTop(), 800);
    EXPECT_EQ(vs.CurrentY(), 1440);
    EXPECT_EQ(Num(VSPrinter::CellRows, 0, 0), 60);
    for (int32_t r : {1, 30, 60}) EXPECT_EQ(Num(VSPrinter::CellRowHeight, r, 0), 180) << r;
    // The items stand in rows 1 to 60 in their order.
    for (int32_t item = 1; item <= modPrint::kSecItems; ++item) EXPECT_EQ(modPrint::SecRow(item), item);
    vs.EndTable();
    vs.EndDoc();
    // Column 1 spans x 800 to 2200; row r from 1440 + 180 (r − 1).
    const auto* label = Placed("       階名-No");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->op->clip->left(), 800);
    EXPECT_EQ(label->op->clip->right(), 2200);
    EXPECT_EQ(label->op->clip->top(), 1440);
    EXPECT_EQ(label->op->clip->bottom(), 1620);
    const auto* last = Placed("     その他");
    ASSERT_NE(last, nullptr);
    // Row 60 runs from 12060 to 12240, which leaves 60 twips before the first note at 12300.
    EXPECT_EQ(last->op->clip->top(), 1440 + 180 * 59);
    EXPECT_EQ(last->op->clip->bottom(), 1440 + 180 * 60);
}

TEST_F(SectionListFrame, LabelsWithTheirLeadingSpaces)
{
    modPrint::PrintSectionCalcListHeader(false);
    const std::vector<std::pair<int32_t, std::string>> cases{
        {1, "       階名-No"}, {5, "梁ｻｲｽﾞ 中央部"}, {7, "梁ｻｲｽﾞ 端部"},     {12, "       w決定"},
        {13, "       Lh_No"}, {17, "ｳｪﾙｺﾙ(仮型式)"}, {18, "長期   Mdl"},      {25, "       判定"},
        {26, "短期1  Mds"},   {34, "短期2  Mds"},     {42, "終局1  Mdu"},      {50, "終局2  Mdu"},
        {53, "       Muhf"},  {58, " 耐力･納まり等"},  {59, "     総合判定"}, {60, "     その他"},
    };
    for (const auto& [row, label] : cases) EXPECT_EQ(Text(row, 1), label) << row;
}

TEST_F(SectionListFrame, RulesAlignmentAndFontSize)
{
    modPrint::PrintSectionCalcListHeader(false);
    EXPECT_EQ(Num(VSPrinter::CellRuleAbove, 1, 0), 15);
    // Besides closing rows 1, 12, 17 and 57 to 60, these end the eight-row cases: 18 to 25, 26 to
    // 33, and so on up to 50 to 57.
    const std::array<int32_t, 11> heavyBelow{1, 12, 17, 25, 33, 41, 49, 57, 58, 59, 60};
    for (int32_t r = 1; r <= 60; ++r) {
        const bool heavy = std::find(heavyBelow.begin(), heavyBelow.end(), r) != heavyBelow.end();
        EXPECT_EQ(Num(VSPrinter::CellRuleBelow, r, 0), heavy ? 15 : 0) << r;
        // A case's rows after its first have no thin rule above them.
        const bool inCase = r >= 18 && r <= 57 && (r - 18) % 8 != 0;
        // An empty value means the setting was never made, so only a stored False counts as
        // switched off. Row 26 starts a case, (26 − 18) % 8 = 0, and must not have it; row 27
        // must.
        const Variant above = vs.TableCell(VSPrinter::CellRowRuleAbove, r, 0).Value();
        EXPECT_EQ(!above.IsEmpty() && !zQJComProc::SafeCBool(above), inCase) << r;
    }
    EXPECT_EQ(Num(VSPrinter::CellRuleLeft, 0, 1), 15);
    EXPECT_EQ(Num(VSPrinter::CellRuleRight, 0, 1), 15);
    EXPECT_EQ(Num(VSPrinter::CellRuleRight, 0, 13), 15);
    EXPECT_EQ(Num(VSPrinter::CellRuleRight, 0, 7), 0);
    // Opposite corners stand for each block: rows 1 to 12 over columns 1 to 13, then rows 13 to 60
    // over columns 2 to 13.
    EXPECT_EQ(Num(VSPrinter::CellAlign, 1, 1), 6);
    EXPECT_EQ(Num(VSPrinter::CellAlign, 12, 13), 6);
    EXPECT_EQ(Num(VSPrinter::CellAlign, 13, 2), 8);
    EXPECT_EQ(Num(VSPrinter::CellAlign, 60, 13), 8);
    EXPECT_EQ(Num(VSPrinter::CellAlign, 13, 1), 0);  // labels below row 12 keep the default
    EXPECT_EQ(Num(VSPrinter::CellFontSize, 1, 1), 8);
    EXPECT_EQ(Num(VSPrinter::CellFontSize, 60, 13), 8);
}

TEST_F(SectionListFrame, NotesLegendAndMarks)
{
    for (const bool src : {false, true}) {
        SCOPED_TRACE(src);
        // Starts afresh in each pass, so that page 1 is the one drawn with this src.
        vs.StartDoc();
        modPrint::PrintSectionCalcListHeader(src);
        vs.EndTable();
        vs.EndDoc();
        struct At {
            double x, y;
            const char* text;
        };
        const std::vector<At> lines{
            {850, 12300, "※1：ウェルコル欄の（）内は仮型式"},
            {850, 12500, "※2：納まりやピッチ等の規定や適用範囲は「カタログ」及び「選定表」にてご確認下さい。"},
            {850, 13000, "記号の説明"},
            {850, 13200, "Lt ：梁端部から継手までの寸法【mm】"},
            {5200, 13200, "w    ：等分布荷重【kN/m】"},
            {5200, 13600, "     ：長期○○%→梁端部(小梁は中央部)が無孔梁長期許容耐力の○○%による"},
            {850, 14000, "E  ：鉄骨梁天端から貫通孔中心までの高さ【mm】"},
            {5200, 14200, "     ：Mp領域上限→塑性化領域の範囲外が塑性化しない上限による(大梁のみ)"},
            {850, 14800, "Malh,Mash,Muh   ：純曲げ時の有孔部長期許容,短期許容,終局曲げ耐力【kN･m】"},
            {850, 15200, "Qalh,Qash,Quh ：純せん断時の有孔部長期許容,短期許容,終局せん断耐力【kN】"},
        };
        for (const At& l : lines) {
            const auto* t = Placed(l.text);
            ASSERT_NE(t, nullptr) << l.text;
            EXPECT_EQ(t->x, l.x) << l.text;
            EXPECT_EQ(t->y, l.y) << l.text;
            EXPECT_EQ(Points(*t->op), 8) << l.text;
        }
        const auto* note3 =
            Placed("※3：S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。");
        EXPECT_EQ(note3 != nullptr, src);
        // The pass without src rightly finds no note, so the pointer is tested before use.
        if (note3) {
            EXPECT_EQ(note3->y, 12700);
        }
        // The marks stand in the label column, which ends at 2200. Row 17 begins at 1440 + 180 ×
        // 16 = 4320, the height of ※1; row 58 begins at 11700, 20 twips above ※2.
        for (const auto& [text, y] : std::vector<std::pair<std::string, double>>{{"※1", 4320}, {"※2", 11720}}) {
            const auto* mark = Placed(text);
            ASSERT_NE(mark, nullptr) << text;
            EXPECT_EQ(mark->x, 2010);
            EXPECT_EQ(mark->y, y);
            EXPECT_EQ(Points(*mark->op), 5);
        }
    }
}

}  // namespace
