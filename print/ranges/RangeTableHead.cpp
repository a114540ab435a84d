// The heading of the range table, its column edges and the two-line column
// head: type names, the Lh and E symbols and the split corner cell.
#include <array>
#include <string>

#include "RangeTablePage.h"
#include "calc/SectionInEffect.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/kit/modPrint_textat.h"

namespace modPrint {

namespace {

// A column symbol: its edge, the type letter in front, the main letter and
// "h" after it for an Lh column, with their offsets from the edge.
struct HeadSymbol {
    int32_t RangePage::*Edge;
    const char* Sub;
    int32_t SubOffset;
    const char* Main;
    // Used as it stands, while SubOffset and AfterOffset first go through SubscriptX, so the 320
    // of an "h" cannot be compared directly with the 380 of its "L".
    int32_t MainOffset;
    int32_t AfterOffset;  // 0: no "h"
};

constexpr std::array<HeadSymbol, 8> kFourTypeHeads{{
    {&RangePage::lngColJLh, "j", 150, "L", 380, 320},
    {&RangePage::lngColJE, "j", 150, "E", 380, 0},
    {&RangePage::lngColCLh, "c", 130, "L", 380, 320},
    {&RangePage::lngColCE, "c", 150, "E", 380, 0},
    {&RangePage::lngColSLh, "s", 130, "L", 380, 320},
    {&RangePage::lngColSE, "s", 150, "E", 380, 0},
    {&RangePage::lngColMLh, "m", 100, "L", 380, 320},
    {&RangePage::lngColME, "m", 120, "E", 380, 0},
}};
// Types A and B each take the width of two ring types of the other page, so their symbols hang on
// the JLh, CLh, SLh and MLh edges and the four E edges between them are not used.
constexpr std::array<HeadSymbol, 4> kTwoTypeHeads{{
    {&RangePage::lngColJLh, "A", 650, "L", 880, 820},
    {&RangePage::lngColCLh, "A", 650, "E", 880, 0},
    {&RangePage::lngColSLh, "B", 630, "L", 880, 820},
    {&RangePage::lngColMLh, "B", 620, "E", 880, 0},
}};

// Derives the edges from the left one in steps of 1000. Without a joint column lngColJoint falls
// on lngColLeft and the table runs from 1100 to 10100; with one, everything from lngColJLh on
// moves a step and the right edge is 11100. TypeNames, HeadRules and the rows read these edges, so
// this has to run before them.
void SetColumns(RangePage& p)
{
    p.blnJointCol = EndsOf(p.udtGirder).joint;
    p.lngColLeft = 1100;
    p.lngColJoint = p.blnJointCol ? p.lngColLeft + 1000 : p.lngColLeft;
    p.lngColJLh = p.lngColJoint + 1000;
    p.lngColJE = p.lngColJLh + 1000;
    p.lngColCLh = p.lngColJE + 1000;
    p.lngColCE = p.lngColCLh + 1000;
    p.lngColSLh = p.lngColCE + 1000;
    p.lngColSE = p.lngColSLh + 1000;
    p.lngColMLh = p.lngColSE + 1000;
    p.lngColME = p.lngColMLh + 1000;
    p.lngColRight = p.lngColME + 1000;
}

// Reads strHoleRatio, which PrintRangeConditions fills, so that block must come first. The wording
// for Kouzou 2 leaves the ratio out.
void Heading(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    vs.FontSize(8);
    const std::string what = p.udtGirder.Kouzou == 2
                                 ? std::string("各孔径の設置範囲")
                                 : "貫通孔径比 d/D" + p.strHoleRatio + " での各孔径の設置範囲";
    RangeTextAt(vs, 1100, LineY(16, false) - 200, what);
    RangeTextAt(vs, 1100, LineY(16, false),
       "下記検討結果におけるLh の範囲は「孔位置応力＜ウェルコル補強耐力」となる範囲です。"
       "                   単位：mm");
    vs.FontSize(10);
}

// Edges are looked up through the member pointers at the time of drawing, so one symbol table
// serves pages with and without a joint column. Example without one: the J type's Lh has edge 2100
// + 80 = 2180 and its "L" stands at 2560. The font size is not put back.
template <size_t N>
void Symbols(RangePage& p, const std::array<HeadSymbol, N>& symbols, int32_t shift)
{
    const int32_t y = LineY(18, false);
    for (const HeadSymbol& s : symbols) {
        const int32_t edge = p.*s.Edge + shift;
        const int32_t subY = static_cast<int32_t>(SubscriptY(y));
        PrintText5At(static_cast<int32_t>(SubscriptX(edge + s.SubOffset)), subY, s.Sub);
        PrintText8At(edge + s.MainOffset, y, s.Main);
        if (s.AfterOffset != 0) PrintText5At(static_cast<int32_t>(SubscriptX(edge + s.AfterOffset)), subY, "h");
    }
}

void TypeNames(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const int32_t y = LineY(17, false);
    vs.FontSize(10);
    if (p.bytFamilyPage == 1) {
        RangeTextAt(vs, p.lngColJE + 500, y, " Ａタイプ");
        RangeTextAt(vs, p.lngColSE + 500, y, " Ｂタイプ");
        Symbols(p, kTwoTypeHeads, 380);
        return;
    }
    RangeTextAt(vs, p.lngColJLh + 500, y, " Ｊタイプ");
    RangeTextAt(vs, p.lngColCLh + 500, y, " Ｃタイプ");
    RangeTextAt(vs, p.lngColSLh + 500, y, " Ｓタイプ");
    RangeTextAt(vs, p.lngColMLh + 500, y, " Ｍタイプ");
    Symbols(p, kFourTypeHeads, 80);
}

void HeadRules(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    // The same height at which Uprights starts the outer verticals, Top(17); change both together
    // or the frame comes apart.
    const int32_t top = LineY(17, false) - 50;
    vs.DrawLine(p.lngColLeft, top, p.lngColRight, top);
    // Starts at lngColJLh so that the corner cell stays two lines high for its diagonal.
    vs.DrawLine(p.lngColJLh, LineY(18, false) - 50, p.lngColRight, LineY(18, false) - 50);
    vs.DrawLine(p.lngColLeft, top, p.lngColJLh, LineY(19, false) - 50);
    vs.FontSize(7);
    // With a joint column the corner cell is 2000 wide instead of 1000, so both labels move right
    // with the diagonal.
    RangeTextAt(vs, p.blnJointCol ? p.lngColLeft + 1000 : p.lngColLeft + 250, LineY(17, false) + 25, " ウェルコル");
    RangeTextAt(vs, p.blnJointCol ? p.lngColLeft + 500 : p.lngColLeft + 20, LineY(18, false) + 50, " 貫通孔径");
}

}  // namespace

// Writes to the printer Target() returns, not to one handed in, and prints nothing when that is
// null.
void PrintText8At(int32_t x, int32_t y, const std::string& text)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->FontSize(8);
    PrintTextAtXY(x, y, text);
}

void PrintText5At(int32_t x, int32_t y, const std::string& text)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->FontSize(5);
    PrintTextAtXY(x, y, text);
}

void PrintRangeHead(RangePage& p)
{
    p.Vs.FontName(kMincho);
    p.Vs.FontItalic(false);
    Heading(p);
    SetColumns(p);
    TypeNames(p);
    p.lngTblRow = 18;
    HeadRules(p);
}

}  // namespace modPrint
