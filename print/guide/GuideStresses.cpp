// Section 3 of the selection guide, block (3): how the uniform load was
// decided and the design stresses at the hole, long-term (page 2 of a
// girder's guide), short-term and ultimate (page 3).
#include "GuideBlocks.h"
#include "calc/CalcResult.h"
#include "data/BeamKind.h"

namespace modPrint::GuideBlocks {

namespace {

using GuideKit::Num;
using GuideKit::Table;

// Pin mode takes precedence over the joint. Each branch prints one line, a blank one if neither
// applies, so the text below starts after the same number of paragraphs.
void EndConditionLine(const Sheet& s)
{
    if (s.r.PinMode != 0) s.Line("                           ※片ピン扱いとしてLo→Lo×2で検討");
    else if (s.r.JointUse == 1)
        s.Line("             ※継手位置を考慮して検討するため、以下Lo→Lo－2×Lt、Lh→Lh-Ltとして検討する");
    else s.Blank();
}

// The case numbers differ from the criterion numbers printed: case 4 is criterion 1, case 5 is
// criterion 4, and a value not listed falls to criterion 2.
std::string GirderDecision(int16_t lhCase)
{
    switch (lhCase) {
    case 0: return "等分布荷重を直接指定して検討を行う";
    case 3: return "3)たわみで決定";
    case 4: return "1)床荷重で決定";
    case 5: return "4)塑性化領域で決定";
    default: return "2)長期許容耐力で決定";
    }
}

// Criterion 4 is not among those of a small beam or a cantilever.
std::string LongOnlyDecision(int16_t lhCase)
{
    switch (lhCase) {
    case 0: return "等分布荷重を直接指定して検討を行う";
    case 3: return "3)たわみで決定";
    case 4: return "1)床荷重で決定";
    default: return "2)長期許容耐力で決定";
    }
}

// w and I, their formulas in column 2.
void LoadTable(const Sheet& s, std::string_view wKey, int32_t height)
{
    // Both rows have the same height, so the second picture starts at y + height. The empty texts
    // in column 2 keep its cells free for the pictures.
    const int32_t y = s.TakeY();
    Table t(s, "1000|3500|2200|2800", 2, 6);
    t.Align(8, {}, 1).Setting(30, 6).Height(height);
    t.Row(1, {"w=", "", "", LoadText(s)});
    t.Row(2, {"I =", "", "=" + Num(s.r.I) + " mm4", "E = 205000 N/mm2"});
    t.Close();
    s.Picture(wKey, 1000, y);
    s.Picture("Com_I", 1000, y + height);
}

// Mdl and Qdl with their formulas.
void LongTermTable(const Sheet& s, std::string_view mKey, std::string_view qKey, int32_t height, int32_t row2)
{
    // Height applies to row 1 and row2 to the second row alone, set after the height of the whole
    // table. The lower picture therefore depends on height, not on row2: with 750 and 450 it
    // starts at y + 750.
    const int32_t y = s.TakeY();
    Table t(s, "1000|3500|500|1800", 2, 6);
    t.Align(8, {}, 1).Setting(30, 6).Height(height).RowHeight(2, row2);
    t.Row(1, {"Mdl=", "", "=", Num(s.r.Mdl) + " kN・m"});
    t.Row(2, {"Qdl=", "", "=", Num(s.r.Qdl) + " kN"});
    t.Close();
    s.Picture(mKey, 1000, y);
    s.Picture(qKey, 1000, y + height);
}

// The negative direction: values only.
void NegativeTable(const Sheet& s, std::string_view m, double mValue, std::string_view q, double qValue)
{
    // No formula column here, as the text above refers back to the positive direction's formulas.
    // The names are copied into strings because a string_view does not convert to std::string
    // implicitly.
    Table t(s, "1000|1000|1800", 2, 6);
    t.Align(8, {}, 1).Height(300);
    t.Row(1, {std::string(m), Num(mValue), " kN・m"});
    t.Row(2, {std::string(q), Num(qValue), " kN"});
    t.Close();
}

void ShortTerm(const Sheet& s)
{
    const CalcResult& r = s.r;
    s.Line("  【短期許容時の孔位置応力】");
    s.Line("  長期の応力を考慮し、はり端部が無孔ばりの短期許容曲げ耐力となるように水平力（地震時）を作用させる。");
    s.Line("  正負両方向の水平力に対して孔位置の曲げ､せん断応力を算定する｡ ");
    // The figure is placed at the current position and the blank lines after it move the text down
    // past it; their number has to suit the figure's height.
    s.Picture("O_Short", 500, s.TakeY());
    s.Blank(9);
    s.Line("  ●正加力（Lh≦1/2･Loでの検討時）");
    const int32_t y = s.TakeY();
    Table t(s, "1000|3900|500|1800", 5, 6);
    t.Align(8, {}, 1).Setting(30, 6).Height(600).RowHeight(3, 300);
    t.Row(1, {"Mds=", "", "=", Num(r.Mdsh1) + " kN・m"});
    t.Row(2, {"Qds=", "", "=", Num(r.Qdsh1) + " kN"});
    t.Row(3, {"Qk=", "max(Qk',Qk'')", "=", Num(r.Qk) + " kN"});
    t.Row(4, {"Qk'=", "", "=", Num(r.Qk1) + " kN"});
    t.Row(5, {"Qk''=", "", "=", Num(r.Qk2) + " kN"});
    t.Close();
    s.Picture("Com_Mds", 1000, y);
    s.Picture("Com_Qds", 1000, y + 600);
    // Row 3 holds plain text and is 300 high, so row 4 starts at 600 + 600 + 300 = 1500 and row 5
    // at 2100. A changed row height must be carried into these offsets.
    s.Picture("Com_Qk'", 1000, y + 1500);
    s.Picture("Com_Qk''", 1000, y + 2100);
    s.Blank();
    s.Line("  ●負加力（Lh>1/2･Loでの検討時）");
    s.Line("上記Mds、Qds式のLhをLh'=Lo-Lhと置換えて検討");
    NegativeTable(s, "Mds=", r.Mdsh2, "Qds=", r.Qdsh2);
}

void UltimatePositiveTable(const Sheet& s)
{
    const CalcResult& r = s.r;
    const int32_t y = s.TakeY();
    Table t(s, "1000|1500|2000|500|1800", 6, 6);
    t.Align(8, {}, 1).Setting(30, 6).Height(600).RowHeight(3, 300);
    // Columns 2 and 3 are joined in rows 1 to 5 for the formulas; row 6 keeps them apart for the
    // X1 formula and its range. Hence the extra empty text in the first five rows, which stands
    // for the covered cell and keeps "=" in column 4.
    for (int32_t row = 1; row <= 5; ++row) t.Span(row, 2, 2);
    t.Row(1, {"Mdu=", "", "", "=", Num(r.Mduh1) + " kN・m"});
    t.Row(2, {"Qdu=", "", "", "=", Num(r.Qduh1) + " kN"});
    t.Row(3, {"Qm=", "max(Qm',Qm'')", "", "=", Num(r.Qm) + " kN"});
    t.Row(4, {"Qm'=", "", "", "=", Num(r.Qm1) + " kN"});
    t.Row(5, {"Qm''=", "", "", "=", Num(r.Qm2) + " kN"});
    t.Row(6, {"X1=", "", "かつ0≦X1≦Lo/2", "=", Num(r.X1) + " mm"});
    t.Close();
    s.Picture("Com_Mdu", 1000, y);
    s.Picture("Com_Qdu", 1000, y + 600);
    s.Picture("Com_Qm'", 1000, y + 1500);
    s.Picture("Com_Qm''", 1000, y + 2100);
    // The row tops are 0, 600, 1200, 1500, 2100 and 2700; row 3 at 1200 has text instead of a
    // picture.
    s.Picture("Com_X1", 1000, y + 2700);
}

// Follows the same pattern as ShortTerm, on the same page: figure, positive direction with
// formulas, then the negative direction as values.
void Ultimate(const Sheet& s)
{
    s.Blank();
    s.Line("  【終局時の孔位置応力】");
    s.Line("  長期の応力を考慮し両はり端部（または端部近傍）が無孔ばりの終局曲げ耐力Mue(=全塑性曲げ");
    s.Line("  モーメントMp)となるようにし､正負両方向の水平力に対して孔位置の曲げ､せん断応力を算定する｡ ");
    s.Picture("O_Ult", 500, s.TakeY());
    s.Blank(10);
    s.Line("  ●正加力（Lh≦1/2･Loでの検討時）");
    UltimatePositiveTable(s);
    s.Blank();
    s.Line("  ●負加力（Lh>1/2･Loでの検討時）");
    s.Line("上記Mdu、Qdu式のLhをLh'=Lo-Lhと置換えて検討");
    NegativeTable(s, "Mdu=", s.r.Mduh2, "Qdu=", s.r.Qduh2);
}

}  // namespace

// LhCase 0 means the load was given directly, which the text then says; the decision lines treat 0
// the same way.
std::string LoadText(const Sheet& s)
{
    return "=" + Num(s.r.W) + (s.r.LhCase != 0 ? " kN/m" : " kN/m(直接指定による)");
}

// Prints the first count criteria, at most four, and marks those that were not considered. A count
// of 3 leaves out the plastic zone criterion.
void CriterionLines(const Sheet& s, int32_t count)
{
    const CalcResult& r = s.r;
    const std::string lines[4] = {
        "   1)床荷重P=" + Num(r.FloorLoad) + "N/m2、負担幅Lw=" + Num(r.Lw) + "とした時のw",
        "   2)無孔梁の長期許容耐力(M,Q)×λ(" + Num(r.Lambda) + "%)となるw",
        "   3)梁のたわみδが1/" + Num(r.DeflN) + "となるw",
        r.IsSRC != 0 ? "   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2Drc)"
                     : "   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2D)",
    };
    for (int32_t i = 1; i <= count && i <= 4; ++i)
        s.Line(lines[i - 1] + (r.LhWork[static_cast<size_t>(i)] ? "" : "   →未考慮"));
}

// The first page break sets the long-term part apart from the short-term and ultimate parts. The
// last one opens the page on which GirderJudgement goes on, so that block starts no page itself.
void GirderStresses(const Sheet& s)
{
    s.Heading("(3)孔位置応力");
    EndConditionLine(s);
    s.Line("  【長期許容時の孔位置応力】");
    s.Line("   等分布荷重(w)が作用するときの曲げ、せん断応力を算定する。wは次の1)～4)のうち、最も小さい値を");
    s.Line("   用いている（設計者よりwが提示される場合はその数値を使用する）。");
    CriterionLines(s, 4);
    s.Line("　　本検討では、" + GirderDecision(s.r.LhCase));
    s.Blank();
    LoadTable(s, "O_w", 600);
    s.Blank();
    s.Picture("O_Long", 500, s.TakeY());
    s.Blank(8);
    LongTermTable(s, "Com_Mdl", "Com_Qdl", 600, 600);
    s.vs.NewPage();
    ShortTerm(s);
    Ultimate(s);
    s.vs.NewPage();
}

void LongOnlyStresses(const Sheet& s)
{
    // The prefix picks the picture set: a small beam uses keys such as "S_w" and "S_Mdl", any
    // other support kind reaching this block the same names with "K_".
    const std::string prefix = s.r.SupportKind == BeamKind::kSmallBeam ? "S_" : "K_";
    s.Heading("(3)孔位置応力");
    s.Line("  【長期許容時の孔位置応力】");
    s.Line("  等分布荷重(w)が作用するときの曲げ、せん断応力を算定する。wは次の1)～3)のうち、最も小さい値を");
    s.Line("  用いている（設計者よりwが提示される場合はその数値を使用する）。");
    CriterionLines(s, 3);
    s.Line("　本検討では、" + LongOnlyDecision(s.r.LhCase));
    s.Blank();
    LoadTable(s, prefix + "w", 750);
    LongTermTable(s, prefix + "Mdl", prefix + "Qdl", 750, 450);
    s.Blank(2);
    s.Picture(prefix + "Long", 500, s.TakeY());
    s.Blank(9);
}

}  // namespace modPrint::GuideBlocks
