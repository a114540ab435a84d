/*
 * Draws the empty form of the section list's table page: the labelled rows, rules, alignment,
 * notes and legend, into which the column texts are written afterwards. PrintSectionCalcListHeader
 * draws on the current target and first fills the kit's map from item to row; DrawSectionListFrame
 * draws the same form on any recorder and only reads that map, so the map must be filled before.
 * Labels find their row through SecRow, while rules and alignment use fixed row numbers, so the
 * two agree only as long as each item sits in the row of its own number.
 */
#include "SectionListFrame.h"

#include <array>

#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/kit/modPrint_textat.h"

namespace modPrint {

namespace {

constexpr double kLeft = 800;
constexpr double kTableTop = 1440;
// Sixty rows of 180 from 1440 end at 12240, just above the first note at 12300; a taller row would
// run into the notes.
constexpr double kRowHeight = 180;
constexpr double kFontSize = 8;
// The label column and twelve opening columns, 10400 wide together. FitBeamSizes measures against
// the same 750, so the two must change together.
constexpr const char* kColumns = "1400|750|750|750|750|750|750|750|750|750|750|750|750";

// Group names fill the first seven half-width places, so every item name
// starts at the eighth.
constexpr std::array<const char*, kSecItems + 1> kLabels{
    "",
    "       階名-No",
    "       通り",
    "       種別",
    "       梁符号",
    "梁ｻｲｽﾞ 中央部",
    "       F値",
    "梁ｻｲｽﾞ 端部",
    "       F値",
    "       Lt",
    "       Lo",
    "       w",
    "       w決定",
    "       Lh_No",
    "       Lh",
    "       d",
    "       E",
    "ｳｪﾙｺﾙ(仮型式)",
    "長期   Mdl",
    "       Qdl",
    "       Malh",
    "       Malhf",
    "       Qalh",
    "       MQ検定",
    "       Q検定",
    "       判定",
    "短期1  Mds",
    "       Qds",
    "       Mash",
    "       Mashf",
    "       Qash",
    "       MQ検定",
    "       Q検定",
    "       判定",
    "短期2  Mds",
    "       Qds",
    "       Mash",
    "       Mashf",
    "       Qash",
    "       MQ検定",
    "       Q検定",
    "       判定",
    "終局1  Mdu",
    "       Qdu",
    "       Muh",
    "       Muhf",
    "       Quh",
    "       MQ検定",
    "       Q検定",
    "       判定",
    "終局2  Mdu",
    "       Qdu",
    "       Muh",
    "       Muhf",
    "       Quh",
    "       MQ検定",
    "       Q検定",
    "       判定",
    " 耐力･納まり等",
    "     総合判定",
    "     その他",
};

struct Placed {
    double X, Y;
    const char* Text;
};

constexpr std::array<Placed, 3> kNotes{{
    {850, 12300, "※1：ウェルコル欄の（）内は仮型式"},
    {850, 12500, "※2：納まりやピッチ等の規定や適用範囲は「カタログ」及び「選定表」にてご確認下さい。"},
    {850, 12700, "※3：S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。"},
}};

constexpr std::array<Placed, 19> kLegend{{
    {850, 13000, "記号の説明"},
    {850, 13200, "Lt ：梁端部から継手までの寸法【mm】"},
    {5200, 13200, "w    ：等分布荷重【kN/m】"},
    {850, 13400, "Lo ：梁内法寸法【mm】"},
    {5200, 13400, "w決定：等分布荷重の決定要因、以下および「検討概要」参照"},
    {850, 13600, "Lh ：梁端部から貫通孔中心までの寸法【mm】"},
    {5200, 13600, "     ：長期○○%→梁端部(小梁は中央部)が無孔梁長期許容耐力の○○%による"},
    {850, 13800, "d  ：貫通孔径【mm】"},
    {5200, 13800, "     ：たわみ1/△△△→梁のたわみが1/△△△による"},
    {850, 14000, "E  ：鉄骨梁天端から貫通孔中心までの高さ【mm】"},
    {5200, 14000, "     ：P=床荷重【N/m2】、Lw=荷重負担幅【mm】による"},
    {5200, 14200, "     ：Mp領域上限→塑性化領域の範囲外が塑性化しない上限による(大梁のみ)"},
    {850, 14400, "Mdl,Mds,Mdu     ：有孔部の長期,短期,終局曲げ応力【kN･m】"},
    {5200, 14400, "     ：指定→ｗを直接入力している"},
    {850, 14600, "Qdl,Qds,Qdu     ：有孔部の長期,短期,終局せん断応力【kN】"},
    {5200, 14600, "     ：応力指定→検討用設計応力を直接入力している"},
    {850, 14800, "Malh,Mash,Muh   ：純曲げ時の有孔部長期許容,短期許容,終局曲げ耐力【kN･m】"},
    {850, 15000, "Malhf,Mashf,Muhf：せん断耐力を考慮した有孔部長期許容,短期許容,終局曲げ耐力【kN･m】"},
    {850, 15200, "Qalh,Qash,Quh ：純せん断時の有孔部長期許容,短期許容,終局せん断耐力【kN】"},
}};

// Heavy rules close the beam data, the opening data, every load case and
// each of the three closing rows; thin ones part the rows of a case.
constexpr std::array<int32_t, 11> kRulesBelow{1, 12, 17, 25, 33, 41, 49, 57, 58, 59, 60};

void OpenTable(PrintRecorder& vs)
{
    vs.StartTable();
    vs.AddTable(kColumns, "", "");
    vs.TableCell(VSPrinter::CellRows) = kSecItems;
    // The row count is set first, because the height is given to rows 1 to 60, which have to exist
    // by then.
    vs.TableCell(VSPrinter::CellRowHeight, 1, 0, kSecItems, 0) = kRowHeight;
}

// Written only where they differ: pages composed elsewhere read them.
void SetRows()
{
    // Item 25 goes to row 25, and so on; index 0 is unused. Once filled, later pages find nothing
    // to change.
    std::array<int32_t, kSecItems + 1>& rows = Kit().SecListRows;
    for (int32_t item = 1; item <= kSecItems; ++item)
        if (rows[static_cast<size_t>(item)] != item) rows[static_cast<size_t>(item)] = item;
}

void SetLabels(PrintRecorder& vs)
{
    for (int32_t item = 1; item <= kSecItems; ++item)
        vs.TableCell(VSPrinter::CellText, SecRow(item), 1) = kLabels[static_cast<size_t>(item)];
}

void SetRules(PrintRecorder& vs)
{
    vs.TableCell(VSPrinter::CellRuleAbove, 1, 0) = kSecRule;
    // The rule below row 17 also serves as the top of the long-term case, rows 18 to 25; the loop
    // after it then clears the line above rows 19 to 25.
    for (const int32_t r : kRulesBelow) vs.TableCell(VSPrinter::CellRuleBelow, r, 0) = kSecRule;
    // Within a load case only the first row has a rule above it.
    for (int32_t c = 0; c < kSecCases; ++c)
        vs.TableCell(VSPrinter::CellRowRuleAbove, SecCaseItem(c, kSecQ), 0, SecCaseItem(c, kSecJudge), 0) = false;
    vs.TableCell(VSPrinter::CellRuleLeft, 0, 1) = kSecRule;
    vs.TableCell(VSPrinter::CellRuleRight, 0, 1) = kSecRule;
    vs.TableCell(VSPrinter::CellRuleRight, 0, kSecLastColumn) = kSecRule;
}

void SetAlignment(PrintRecorder& vs)
{
    // The beam rows are set alike across labels and openings. Below them only the opening columns
    // are set, so the labels there keep the table's default.
    vs.TableCell(VSPrinter::CellAlign, 1, 1, kSecBeamRows, kSecLastColumn) = 6;
    vs.TableCell(VSPrinter::CellAlign, kSecBeamRows + 1, kSecFirstColumn, kSecItems, kSecLastColumn) = 8;
}

// The third note concerns SRC beams and appears only when src is set; the first two and the legend
// appear on every page.
void PrintNotes(PrintRecorder& vs, bool src)
{
    for (size_t i = 0; i < kNotes.size(); ++i)
        if (i < 2 || src) PrintTextAtXY(vs, kNotes[i].X, kNotes[i].Y, kNotes[i].Text);
    for (const Placed& line : kLegend) PrintTextAtXY(vs, line.X, line.Y, line.Text);
}

// Small marks at the right end of the labels notes ※1 and ※2 explain.
void PrintMarks(PrintRecorder& vs)
{
    // The heights follow from the table: row 17 starts at 1440 + 16 × 180 = 4320, and row 58 at
    // 11700, with the second mark 20 below that. Changing the table's top or row height means
    // moving both marks.
    vs.CurrentX(2010);
    vs.CurrentY(4320);
    vs.FontSize(5);
    vs.Text("※1");
    vs.CurrentX(2010);
    vs.CurrentY(11720);
    vs.Text("※2");
    vs.FontSize(kFontSize);
}

}  // namespace

const char* SecListLabel(int32_t item)
{
    return item >= 1 && item <= kSecItems ? kLabels[static_cast<size_t>(item)] : "";
}

// 0 means no row, for an item out of range or without a kit; the cell writers skip anything below
// 1.
int32_t SecRow(int32_t item)
{
    if (item < 1 || item > kSecItems || !HasKit()) return 0;
    return Kit().SecListRows[static_cast<size_t>(item)];
}

// The row map is filled before drawing because the labels look up their rows in it. Without a
// target nothing is drawn and the map stays as it was.
void PrintSectionCalcListHeader(bool src)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    SetRows();
    DrawSectionListFrame(*vs, src);
}

void DrawSectionListFrame(PrintRecorder& vs, bool src)
{
    vs.FontName(kMincho);
    vs.FontSize(kFontSize);
    vs.MarginLeft(kLeft);
    vs.MarginTop(800);
    OpenTable(vs);
    SetLabels(vs);
    SetRules(vs);
    SetAlignment(vs);
    PrintNotes(vs, src);
    PrintMarks(vs);
    // This gives every cell the normal size, so it must come before the columns are written, or it
    // would wipe out their smaller sizes.
    vs.TableCell(VSPrinter::CellFontSize, 1, 1, kSecItems, kSecLastColumn) = kFontSize;
    // Notes and marks have moved the current position down the page; it goes back to the table's
    // top last.
    vs.CurrentY(kTableTop);
}

}  // namespace modPrint
