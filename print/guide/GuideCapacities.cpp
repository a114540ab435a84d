// Section 3 of the selection guide, blocks (1) and (2): the capacities of
// the ring-reinforced hole section and of the unperforated beam.
#include "GuideBlocks.h"
#include "calc/CalcResult.h"
#include "common/zQJComProc.h"

namespace modPrint::GuideBlocks {

namespace {

using GuideKit::Num;
using GuideKit::Table;

// "=", the value and the unit, with nothing between but the unit's blanks.
std::string Eq(double value, std::string_view unit) { return "=" + Num(value) + std::string(unit); }

// Ze passes through RoundCur before it is formatted; the other capacities in these tables go to
// Num as they are.
std::string ZeText(const CalcResult& r) { return Eq(zQJComProc::RoundCur(r.Ze, 0, 0), " mm"); }

// The letters a, b and c in column 4 are explained in column 5. ShortUltimateHoleTable reuses them
// without explanation, so this table has to be drawn first.
void LongTermHoleTable(const Sheet& s)
{
    const CalcResult& r = s.r;
    Table t(s, "1800|1000|700|1000|5000", 4, 6);
    t.Align(8, 2, 1, 4, 2).Height(300);
    t.Row(1, {"【長期許容耐力】", "", "", "", "（各耐力説明）"});
    t.Row(2, {"Malh=", Num(r.Malh), "kN･m", "・・・a ", "a：純曲げ時の貫通孔補強断面の曲げ耐力"});
    t.Row(3, {"Malhf=", Num(r.Malhf), "kN･m", "・・・b ", "b：せん断耐力を考慮した貫通孔補強断面の曲げ耐力"});
    t.Row(4, {"Qalh=", Num(r.Qalh), "kN", "・・・c ", "c：純せん断時の貫通孔補強断面のせん断耐力"});
    t.Close();
}

void ShortUltimateHoleTable(const Sheet& s)
{
    const CalcResult& r = s.r;
    Table t(s, "1800|1000|700|1000|1800|1000|700|1000", 4, 6);
    // Two groups of four columns stand side by side, short-term left and ultimate right. The
    // second Align repeats the first with its columns moved on by four.
    t.Align(8, 2, 1, 4, 2).Align(8, 2, 5, 4, 6).Height(300);
    t.Row(1, {"【短期許容耐力】", "", "", "", "【終局耐力】"});
    t.Row(2, {"Mash=", Num(r.Mash), "kN･m", "・・・a ", "Muh=", Num(r.Muh), "kN･m", "・・・a "});
    t.Row(3, {"Mashf=", Num(r.Mashf), "kN･m", "・・・b ", "Muhf=", Num(r.Muhf), "kN･m", "・・・b "});
    t.Row(4, {"Qash=", Num(r.Qash), "kN", "・・・c ", "Quh=", Num(r.Quh), "kN", "・・・c "});
    t.Close();
}

void SymbolsLine(const Sheet& s)
{
    s.Blank();
    s.Line("  D,B,h,tw,tfは図２参照　　　　bF：はり材の材料強度[N/mm2]");
    s.Blank();
}

}  // namespace

// The long-term table is drawn in both cases; LongOnlyCapacities passes false and so gets that one
// alone.
void HoleCapacities(const Sheet& s, bool allCases)
{
    s.Heading("(1)ウェルコル補強による貫通孔断面の耐力【ウェルコル評定評価式より】");
    LongTermHoleTable(s);
    if (allCases) ShortUltimateHoleTable(s);
}

void GirderBeamCapacities(const Sheet& s)
{
    const CalcResult& r = s.r;
    s.Blank();
    s.Heading("(2)無孔梁の断面耐力");
    // Taken after the heading and before the table, since the formula pictures below are placed by
    // their distance from the table's top.
    const int32_t y = s.TakeY();
    Table t(s, "800|2800|1800|3000", 10, 6);
    // Rows 6, 9 and 10 are 600 high to hold a formula picture, the others 300.
    t.Setting(30, 6).Height(300).RowHeight(6, 600).RowHeight(9, 600).RowHeight(10, 600);
    t.Span(1, 1, 2).Span(4, 1, 2).Span(8, 1, 2);
    t.Text(1, 1, "【長期許容耐力】");
    t.Row(2, {"Male=", "Mase/1.5", Eq(r.Male, " kN･m"), "(梁端部の長期許容曲げ耐力)"});
    t.Row(3, {"Qale=", "Qase/1.5", Eq(r.Qale, " kN"), "(梁端部の長期許容せん断耐力)"});
    t.Text(4, 1, "【短期許容耐力】");
    t.Row(5, {"Mase =", "Ze･bF", Eq(r.Mase, " kN･m"), "(梁端部の短期許容曲げ耐力)"});
    t.Row(6, {"Ze=", "", ZeText(r)});
    t.Row(7, {"Qase =", "Que", Eq(r.Qase, " kN"), "(梁端部の短期許容せん断耐力)"});
    t.Text(8, 1, "【終局耐力】");
    t.Row(9, {"Mue=", "", Eq(r.Mue, " kN･m"), "(無孔梁の全塑性モーメント)"});
    t.Row(10, {"Que=", "", Eq(r.Que_Edge, " kN"), "(無孔梁の終局せん断耐力)"});
    t.Close();
    // The pictures fill the empty second cells, so x is the first column's width, 800, and y the
    // height of the rows above: 5 * 300 = 1500 for row 6, 1500 + 600 + 2 * 300 = 2700 for row 9,
    // and 2700 + 600 = 3300 for row 10. A change to any row height or to the row order must be
    // carried into these offsets.
    s.Picture("Com_Ze", 800, y + 1500);
    s.Picture("Com_Mue", 800, y + 2700);
    s.Picture("Com_Que", 800, y + 3300);
    SymbolsLine(s);
}

void LongOnlyCapacities(const Sheet& s)
{
    const CalcResult& r = s.r;
    HoleCapacities(s, false);
    s.Blank();
    s.Heading("(2)無孔梁の断面耐力");
    const int32_t y = s.TakeY();
    Table t(s, "1000|2500|1800|3000", 4, 6);
    t.Align(8, 2, 1, 4, 1).Height(300).RowHeight(3, 600).RowHeight(4, 600).Span(1, 1, 2);
    t.Text(1, 1, "【長期許容耐力】");
    t.Row(2, {"Male=", "Ze･bF/1.5", Eq(r.Male, " kN･m"), "(梁端部の長期許容曲げ耐力)"});
    t.Row(3, {"Ze=", "", ZeText(r)});
    t.Row(4, {"Qale=", "", Eq(r.Qale, " kN"), "(梁端部の長期許容せん断耐力)"});
    t.Close();
    // Same reckoning as for the girder: rows 1 and 2 take 600, row 3 another 600, and the first
    // column is 1000 wide.
    s.Picture("Com_Ze", 1000, y + 600);
    s.Picture("Com_Qale", 1000, y + 1200);
    SymbolsLine(s);
}

}  // namespace modPrint::GuideBlocks
