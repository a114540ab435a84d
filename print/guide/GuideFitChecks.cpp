// Section 2 of the selection guide (梁断面の納まり検討): the web thickness,
// the range of E and e, the end distance Lh, figures 1 and 2; then the
// heading of section 3 with figure 3.
#include <algorithm>
#include <cmath>

#include "GuideBlocks.h"
#include "calc/CalcResult.h"
#include "data/BeamKind.h"

namespace modPrint::GuideBlocks {

namespace {

using GuideKit::Num;
using GuideKit::Table;
using GuideKit::Verdict;

void Heading(const Sheet& s)
{
    VSPrinter& vs = s.vs;
    vs.FontSize(s.base);
    vs.CurrentX(0);
    vs.Paragraph("");
    vs.CurrentX(9200);
    vs.TextAlign(6);
    vs.Text("(単位：mm)");
    vs.CurrentX(0);
    vs.TextAlign(6);
    vs.Paragraph("２．梁断面の納まり検討");
}

// J, C, S, M rings: tw ≦ bs − bsf. The check with its numbers needs more
// than 2100 twips, the verdict in the next column far less: the first
// column takes 600 from the second, so the result stays on the row.
constexpr const char* kWebWidthsJCSM = "2700|1500|6000";
constexpr const char* kWebWidthsAB = "2100|2100|6000";

void WebRowsJCSM(const Sheet& s, Table& t)
{
    const CalcResult& r = s.r;
    const double room = r.bs - r.bsf;
    t.Text(1, 3, "tw：梁ウェブ厚");
    t.Text(2, 1, "   tw=" + Num(r.tw) + "≦bs-bsf=" + Num(r.bs) + "-" + Num(r.bsf) + "=" + Num(room));
    t.Text(2, 2, Verdict(room >= r.tw));
    t.Text(2, 3, "bs：ｳｪﾙｺﾙ厚(図1参照)　bsf：ｳｪﾙｺﾙﾌﾗﾝｼﾞ部厚(図1参照)");
}

// A and B rings: a ≦ tw ≦ min(25, 3a).
void WebRowsAB(const Sheet& s, Table& t)
{
    const CalcResult& r = s.r;
    const double triple = 3 * r.a;
    const bool over = triple > 25;
    t.Text(1, 2, "a≦tw≦min(25,3a)").Text(1, 3, "tw：梁ウェブ厚");
    t.Text(2, 1, Num(r.a) + "≦" + Num(r.tw) + "≦" + (over ? std::string("25") : Num(triple)));
    t.Text(2, 2, Verdict(!(r.a > r.tw) && !(r.tw > std::min(25.0, triple))));
    t.Text(2, 3, "a：ｳｪﾙｺﾙ溶接のど厚(図1参照)");
}

void WebTable(const Sheet& s)
{
    Table t(s, s.family == 1 ? kWebWidthsJCSM : kWebWidthsAB, 2, 6);
    t.Align(7, 2, 2).Height(300);
    // Without a family both rows stay empty.
    if (s.family == 1 || s.family == 2) t.Text(1, 1, "(1)ウェブ厚");
    if (s.family == 1) WebRowsJCSM(s, t);
    else if (s.family == 2) WebRowsAB(s, t);
    t.Close();
}

std::string EccRule(const CalcResult& r)
{
    if (r.IsSRC != 0) return "   e ≦ min{e1, e2, e3}  ";
    return r.Lh > r.Lp ? "   e ≦ e1  " : "   e ≦ min{e1, e2}  ";
}

// Rows 4 to 6 leave column 2 to the formula pictures.
void EccentricityTable(const Sheet& s, int32_t y0)
{
    const CalcResult& r = s.r;
    const bool src = r.IsSRC != 0;
    const double c = r.D / 2;
    const double e = std::fabs(r.E);
    Table t(s, "800|4200|500|2800|2000", src ? 6 : 5, 6);
    t.Align(7, {}, 3).Height(300).RowHeight(2, 450).RowHeight(3, 450);
    for (int32_t row = 4; row <= (src ? 6 : 5); ++row) t.RowHeight(row, 600);
    t.Span(1, 1, 2).Span(2, 1, 2).Span(3, 1, 2);
    t.Text(1, 1, "(2)偏芯量(e)の範囲");
    t.Row(2, {"   1/2D-e ≦ E ≦ 1/2D+e  ", "", "=", Num(c - r.eAllow) + "～" + Num(c + r.eAllow),
              Verdict(c - r.eAllow <= e && e <= c + r.eAllow)});
    t.Row(3, {EccRule(r), "", "=", Num(r.eAllow), Verdict(!(r.Ecc > r.eAllow))});
    t.Row(4, {"   e1=", "", "=",
              Num(r.D) + "/2" + "-(" + Num(r.tf) + "+" + Num(r.r) + "+" + Num(r.d3) + "/2+5" + ")=", Num(r.e1)});
    t.Row(5, {"   e2=", "", "=", "1/2・(2/3・" + Num(r.D) + "-" + Num(r.d) + ")=", Num(r.e2)});
    if (src) t.Row(6, {"   e3=", "", "=", Num(r.Drc) + "/2-" + Num(r.d) + "/2" + "-180=", Num(r.e3)});
    t.Close();
    s.Picture("Com_e1", 800, y0 + 1200);
    s.Picture("Com_e2", 800, y0 + 1800);
    if (src) s.Picture("Com_e3", 800, y0 + 2400);
}

void Legend(const Sheet& s)
{
    s.Line("   E：はり天端から孔中心までの高さ寸法 e：はり中心から孔中心までの高さ寸法　　D：梁せい");
    s.Line("   tf：梁ﾌﾗﾝｼﾞ厚　　r：ﾌｨﾚｯﾄ半径　　d3：ウェルコルの最外径　　d：貫通孔径(ウェルコル内径)");
    s.Line(s.r.IsSRC != 0 ? "   Drc：RCはり成    ed：RC面から貫通孔までの縁あき=180" : "");
}

void EndDistanceTable(const Sheet& s, int32_t y1)
{
    const CalcResult& r = s.r;
    const bool src = r.IsSRC != 0;
    Table t(s, "900|1800|3100|3000", 2, 6);
    t.Setting(30, 6).Height(300).RowHeight(2, src ? 300 : 600).Span(1, 1, 3);
    t.Text(1, 1, "(3)梁端から孔中心距離(Lh)の適用制限 ");
    t.Text(2, 1, "   Lh≧");
    if (src) t.Text(2, 2, "0.4・Drc").Text(2, 3, "=0.4・" + Num(r.Drc) + "=");
    else t.Text(2, 3, "=max(" + Num(r.D) + "/12,100)" + "+1/2・" + Num(r.d) + "=");
    const bool ok = r.Lh0 <= r.Lh_Real;
    // Past mid-span of a beam fixed at its far end only, the distance is
    // the far end's: marked and named as the selection table does.
    const bool farEnd = r.SupportKind == 0 && r.PinMode != 0 && r.PinMode != 1 && r.Lh_Real != r.Lh_Real2;
    const std::string lh = farEnd ? "(" + Num(r.Lh_Real) + ")" : Num(r.Lh_Real);
    t.Text(2, 4, Num(r.Lh0) + (ok ? "     ≦     " : "     >     ") + lh + (ok ? "     OK" : "     NG"));
    if (farEnd) t.Text(1, 4, "()内は反対側の梁端からの寸法");
    t.Close();
    if (!src) s.Picture("Com_Lh", 900, y1 + 300);
}

void Caption(const Sheet& s, int32_t x, int32_t y, std::string_view text)
{
    s.vs.CurrentX(x);
    s.vs.CurrentY(y);
    s.vs.Text(text);
}

void Figures(const Sheet& s)
{
    const int32_t yF = s.TakeY() + 50;
    const int32_t left = s.Left();
    if (s.family == 1) s.Picture("Draft1_JCSM", 200, yF);
    else if (s.family == 2) s.Picture("Draft1_AB", 200, yF);
    Caption(s, left + 1200, yF + 3200, "図１．ウェルコル寸法");
    s.Picture("Draft2", 6000, yF);
    Caption(s, left + 6800, yF + 3900, "図２．梁断面寸法");
}

const char* ElevationKey(uint8_t supportKind)
{
    switch (supportKind) {
    case BeamKind::kGirder: return "Draft3_O";
    case BeamKind::kSmallBeam: return "Draft3_S";
    case BeamKind::kCantilever: return "Draft3_K";
    default: return nullptr;
    }
}

void StrengthHeading(const Sheet& s)
{
    const CalcResult& r = s.r;
    if (r.IsSRC == 0) s.Blank(2);
    s.Heading("３．耐力検討");
    const int32_t y3 = s.TakeY();
    if (const char* key = ElevationKey(r.SupportKind)) s.Picture(key, 100, y3);
    s.vs.CurrentY(y3 + 2700);
    if (r.JointUse == 1)
        s.Line("Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離  Lt:梁端部から継手までの寸法(mm)=" + Num(r.Lt));
    else s.Line("Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離");
    s.Blank();
    s.vs.CurrentX(s.Left() + 3100);
    s.vs.Text("図３．貫通孔位置等の寸法");
}

}  // namespace

void FitChecks(const Sheet& s)
{
    Heading(s);
    WebTable(s);
    const int32_t y0 = s.TakeY();
    EccentricityTable(s, y0);
    Legend(s);
    const int32_t y1 = s.TakeY();
    EndDistanceTable(s, y1);
    Figures(s);
    StrengthHeading(s);
}

}  // namespace modPrint::GuideBlocks
