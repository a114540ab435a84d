// The design conditions 設計条件 of a range-table page: the load lines, the
// zone sketch with its labels, the zone note and the arrangement picture
// with the project's pitch factor; and the d/D text of the heading.
#include <array>
#include <string>

#include "RangeCellText.h"
#include "RangeTablePage.h"
#include "calc/SectionInEffect.h"
#include "common/NumText.h"
#include "common/zQJCADProc.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/PrintPictures.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_textat.h"
#include "texts/modPrint_load.h"
#include "texts/modPrint_numbers.h"

namespace modPrint {

namespace {

constexpr int32_t lngDX1 = 1100;
constexpr int32_t lngDX2 = 3000;
constexpr int32_t lngDX3 = 4000;

struct Label {
    const char* Text;
    int32_t X, Y;
};
// A dimension symbol L with its zone letter in front ("" for none) and its
// subscript after it.
struct Symbol {
    const char* Zone;
    const char* After;
    int32_t X, Y;
};

constexpr std::array kJointLabels{
    Label{"柱", 6250, 4250},          Label{"柱", 10350, 4250},         Label{"Ａタイプ設置可能範囲", 7800, 3980},
    Label{"Ａタイプ", 6630, 3980},    Label{"Ａタイプ", 9610, 3980},    Label{"Ｂタイプ設置可能範囲", 7800, 4350},
    Label{"Ｂタイプ", 6630, 4350},    Label{"Ｂタイプ", 9610, 4350},    Label{"Lt", 6800, 4750},
    Label{"Lt", 9800, 4750},
};
// Every symbol stands clear of the sketch's lines and of the rule under
// the beam block's last line, which with an end member and a joint runs
// 156 twips into the sketch: the long distances' symbols above their
// dimension lines, those of the two short ones before the joints, shorter
// than a symbol, beside their dimension lines towards the span.
constexpr std::array kJointSymbols{
    Symbol{"A", "h", 7000, 3315}, Symbol{"A", "h", 9600, 3315}, Symbol{"B", "h", 7100, 3470},
    Symbol{"B", "h", 9550, 3470}, Symbol{"A", "h", 6710, 3470}, Symbol{"A", "h", 9950, 3470},
    Symbol{"B", "h", 6710, 3630}, Symbol{"B", "h", 9950, 3630}, Symbol{"", "o", 8300, 4850},
};
constexpr std::array kPlainLabels{
    Label{"柱", 6300, 4250},
    Label{"柱", 10250, 4250},
    Label{"Ａタイプ設置可能範囲", 7750, 4080},
    Label{"Ｂタイプ設置可能範囲", 7750, 4500},
};
constexpr std::array kPlainSymbols{
    Symbol{"A", "h", 7000, 3430}, Symbol{"A", "h", 9650, 3430}, Symbol{"B", "h", 6750, 3590},
    Symbol{"B", "h", 9890, 3590}, Symbol{"", "o", 8300, 4850},
};

// The 6 pt texts of the sketch first, then the 4 pt subscripts.
template <size_t NL, size_t NS>
void SketchLabels(VSPrinter& vs, const std::array<Label, NL>& labels, const std::array<Symbol, NS>& symbols)
{
    vs.FontSize(6);
    for (const Label& l : labels) RangeTextAt(vs, l.X, l.Y, l.Text);
    for (const Symbol& s : symbols) RangeTextAt(vs, s.X, s.Y, "L");
    vs.FontSize(4);
    for (const Symbol& s : symbols) {
        if (*s.Zone != '\0') RangeTextAt(vs, s.X - 50, s.Y + 40, s.Zone);
        RangeTextAt(vs, s.X + 70, s.Y + 40, s.After);
    }
}

void Sketch(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const GirderRecord& g = p.udtGirder;
    const bool joint = EndsOf(g).joint && g.JointDisLF > 0;
    dlg印刷用画像::DrawPicture(vs, joint ? "pic継手あり別紙" : "pic継手なし別紙", 5700, 3150, 5500, 2200);
    if (joint) SketchLabels(vs, kJointLabels, kJointSymbols);
    else SketchLabels(vs, kPlainLabels, kPlainSymbols);
    vs.FontSize(6);
    RangeTextAt(vs, 5700, 5050, "Ａの領域：梁端部から L 以上の距離にある領域、Ｂの領域：梁端部から L 以上の距離にある領域");
    vs.FontSize(4);
    RangeTextAt(vs, 6920, 5090, "A");
    RangeTextAt(vs, 7030, 5090, "h");
    RangeTextAt(vs, 9620, 5090, "B");
    RangeTextAt(vs, 9730, 5090, "h");
    vs.FontSize(10);
}

void ArrangementPicture(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const bool src = p.udtGirder.Kouzou == 2;
    vs.FontSize(10);
    dlg印刷用画像::DrawPicture(vs, src ? "picSRC造別紙" : "picS造別紙", 1000, 11500, 10000, 3300);
    const double factor = src ? p.udtProject.PitchSRC : p.udtProject.Pitch;
    if (src) RangeTextAt(vs, 6720, 11830, NumText::FromDouble(factor) + "d");
    else RangeTextAt(vs, 6420, 11850, NumText::FromDouble(factor) + "d");
}

void LoadLines(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const GirderRecord& g = p.udtGirder;
    vs.FontSize(10);
    p.lngRow = 11;
    RangeTextAt(vs, lngDX1 + 150, LineY(11, false), "等分布荷重(kN/ｍ)");
    RangeTextAt(vs, lngDX2 + 150, LineY(11, false), PadDecimalColumn(GetRound1Text(g.W1)));
    for (const int32_t x : {lngDX1, lngDX2, lngDX3}) vs.DrawLine(x, LineY(11, true), x, LineY(12, true));
    vs.DrawLine(lngDX1, LineY(12, true), lngDX3 + 1500, LineY(12, true));
    p.lngRow = 12;
    RangeTextAt(vs, lngDX1 + 150, LineY(12, false), GetLoadDecisionText(g, g.WCode1) + GetLoadDecisionSuffix(g, g.WCode1));
    for (const int32_t x : {lngDX1, lngDX3 + 1500}) vs.DrawLine(x, LineY(12, true), x, LineY(13, true));
    vs.DrawLine(lngDX1, LineY(13, true), lngDX3 + 1500, LineY(13, true));
}

}  // namespace

void PrintRangeConditions(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    vs.FontName(kMincho);
    vs.FontSize(10);
    vs.FontItalic(false);
    RangeTextAt(vs, lngDX1, LineY(10, false), "設計条件");
    const double ratio = p.udtGirder.HoleRatio;
    p.strHoleRatio = zQJCADProc::IsEqualTol(ratio, 0.5, 0.001)          ? "≦1/2"
                     : zQJCADProc::IsEqualTol(ratio, 2.0 / 3.0, 0.001) ? "≦2/3"
                                                                        : "?";
    p.lngRow = 10;
    vs.DrawLine(lngDX1, LineY(11, true), lngDX3, LineY(11, true));
    Sketch(p);
    ArrangementPicture(p);
    if (p.udtGirder.Sekkei == 1) LoadLines(p);
}

}  // namespace modPrint
