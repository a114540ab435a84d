/*
 * Draws the stress table: title and units, headings, symbols, values and verdicts, then the rules
 * around them. Columns come from kCol and rows from LineY, so text and rules share one grid and a
 * row moved in one place must be moved in the other. The values come from the sheet's Result, or
 * from the typed forces alone when there is none. An OK needs both the Result's judgement and the
 * PointInside flag that PrintSheetChart sets, so the chart has to be drawn first.
 */
#include "modPrint_stresstable.h"

#include <array>
#include <cmath>

#include "SheetData.h"
#include "common/Fp.h"
#include "common/zQJCADProc.h"
#include "modPrint_page.h"
#include "modPrint_state.h"
#include "modPrint_textat.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "texts/modPrint_numbers.h"

namespace modPrint {

namespace {

// Indexes kCol, so the two must keep the same order. c0 to c8 are the left edges of columns; c9 is
// only the table's right edge.
enum Col { c0, c1, c2, c3, c4, c5, c6, c7, c8, c9 };
constexpr std::array<double, 10> kCol = {1100, 2040, 3020, 4070, 4980, 5960, 7010, 7920, 8900, 9950};
constexpr const char* kDash = "   -";

double X(Col c) { return kCol[static_cast<size_t>(c)]; }
double TextY(int32_t row) { return LineY(row, false); }
double RuleY(int32_t row) { return LineY(row, true); }
double Mid(int32_t row) { return (TextY(row) + TextY(row + 1)) / 2.0; }
// Centres one text over two rows: rows at 4000 and 4271 give 4135.5, rounded to 4136.
double MidCell(int32_t row) { return Fp::RoundHalfEven(Mid(row)); }

void Cell(Col c, double y, const std::string& text) { PrintTextAt(X(c) + 150, y, text); }

// The unit line "（単位 M:kN･m、Q:kN）" set piece by piece from c6 + 800,
// each piece after the one before: blanks in one line of text, with the
// symbols and units laid over them, left the colons and the comma under
// the symbols and units.
void DrawUnits(double y)
{
    VSPrinter& vs = *Target();
    constexpr double kItalicOverhang = 20;
    double x = X(c6) + 800;
    const auto text = [&](const char* t) {
        PrintTextAt(x, y, t);
        // The lambdas share x by reference, so the order of the calls below is the order of the
        // pieces on the page.
        x += vs.TextWidth(t);
    };
    const auto symbol = [&](const char* t) {
        // The font is set before measuring, since the width has to be that of the italic symbol.
        SetFont(kRoman, 10, true);
        const double width = vs.TextWidth(t);
        PrintSymbolAt(x, y - 10, t);
        // The extra 20 twips keep the slanted letter clear of the next piece.
        x += width + kItalicOverhang;
    };
    text("（単位 ");
    symbol("M");
    text(":kN･m、");
    symbol("Q");
    text(":kN）");
}

void DrawTitleAndUnits()
{
    const double y = TextY(13);
    PrintTextAt(1100, y, "応力算定表");
    DrawUnits(y);
    // DrawUnits switches to the Roman font for its symbols; the headings need this one back.
    Target()->FontName(kMincho);
}

void DrawHeadings()
{
    // The leading blanks shift each heading within the columns it spans, so they are part of the
    // layout.
    PrintTextAt(X(c1), Mid(14), "     孔位置応力");
    PrintTextAt(X(c3), Mid(14), "           補強耐力");
    PrintTextAt(X(c6), TextY(14), "      判定（応力／耐力）");
    PrintTextAt(X(c6), TextY(15), " MQ検定比");
    PrintTextAt(X(c7), TextY(15), " Q検定比");
    PrintTextAt(X(c8), TextY(15), "   判定");
    const double x = X(c0) + 280;
    PrintTextAt(x, MidCell(16), "長期");
    PrintTextAt(x, TextY(18), "短期");
    PrintTextAt(x, TextY(19), " １");
    PrintTextAt(x, TextY(20), " ２");
    PrintTextAt(x, TextY(21), "終局");
    PrintTextAt(x, TextY(22), " １");
    PrintTextAt(x, TextY(23), " ２");
}

// M and Q of the stresses, then Ma, Mf and Qa of the capacities.
void DrawSymbols(int32_t row, const char* stress, const char* ma, const char* mf)
{
    const double y = TextY(row);
    const struct {
        Col col;
        const char *symbol, *sub;
    } heads[] = {{c1, "M", stress}, {c2, "Q", stress}, {c3, "M", ma}, {c4, "M", mf}, {c5, "Q", ma}};
    // Qa takes the same subscript as Ma, such as "alh", so only Mf needs one of its own.
    for (const auto& h : heads) {
        PrintSymbolAt(X(h.col) + 300, y, h.symbol);
        PrintSubscriptAt(SubscriptX(X(h.col) + 300), SubscriptY(y), h.sub);
    }
}

std::string Value1(double v) { return FormatAlign1(GetRound1Text(v)); }

std::string MQRatioText(double mq, double q)
{
    // A ratio of 0 beside a Q ratio of 1.2 prints as a dash; beside 0.8 it prints as a number. The
    // tolerance of 0.001 also catches a tiny remainder.
    if (std::isfinite(q) && q > 1.0 && zQJCADProc::IsEqualTol(mq, 0, 0.001)) return kDash;
    return FormatAlign2(GetRound2Text(mq));
}

// One case's ratio and judgement cells on one text row.
void DrawJudgement(double y, double mq, double q, bool ok, const PrintSettings& settings)
{
    Cell(c6, y, MQRatioText(mq, q));
    Cell(c7, y, FormatAlign2(GetRound2Text(q)));
    VSPrinter& vs = *Target();
    // Red for an NG in colour print only; the reset below keeps it from the cells that follow.
    if (!ok && settings.ColorPrint) vs.TextColor(255);
    Cell(c8, y, ok ? "  OK" : "  NG");
    vs.TextColor(0);
}

// A stress and judgement row of a case that is not judged.
void DrawDashes(double y)
{
    for (const Col c : {c1, c2, c6, c7, c8}) Cell(c, y, kDash);
}

void DrawLongTermCells(const SheetData& s, const PrintSettings& settings)
{
    const CalcResult& r = *s.Result;
    Cell(c1, TextY(17), Value1(s.M(kLongTerm)));
    Cell(c2, TextY(17), Value1(s.Q(kLongTerm)));
    Cell(c3, TextY(17), Value1(r.Malh));
    Cell(c4, TextY(17), Value1(r.Malhf));
    Cell(c5, TextY(17), Value1(r.Qalh));
    // The values stand in row 17 under their symbols, but the verdict is centred over rows 16 and
    // 17, as c6 to c8 have no symbols there.
    DrawJudgement(MidCell(16), r.MQRatioL, r.QRatioL, r.JudgeL && s.PointInside[kLongTerm], settings);
}

// Short-term (first row 19) or ultimate (22) cells of a girder.
void DrawCaseCells(const SheetData& s, const PrintSettings& settings, bool ultimate)
{
    const CalcResult& r = *s.Result;
    const int32_t row = ultimate ? 22 : 19;
    const double y = MidCell(row);
    // The capacities hold for both cases of the pair, so they are printed once, centred between
    // the two rows.
    Cell(c3, y, Value1(ultimate ? r.Muh : r.Mash));
    Cell(c4, y, Value1(ultimate ? r.Muhf : r.Mashf));
    Cell(c5, y, Value1(ultimate ? r.Quh : r.Qash));
    for (size_t i = 1; i <= 2; ++i) {
        // i runs from 1 because the ratio and judgement arrays are read from index 1. For
        // ultimate, i = 2 gives the case after kUltimate1 and row 23.
        const int32_t c = (ultimate ? kUltimate1 : kShort1) + static_cast<int32_t>(i) - 1;
        const double ty = TextY(row + static_cast<int32_t>(i) - 1);
        Cell(c1, ty, Value1(s.M(c)));
        Cell(c2, ty, Value1(s.Q(c)));
        const double mq = ultimate ? r.MQRatioU[i] : r.MQRatioS[i];
        const double q = ultimate ? r.QRatioU[i] : r.QRatioS[i];
        const bool judge = ultimate ? r.JudgeU[i] : r.JudgeS[i];
        DrawJudgement(ty, mq, q, judge && s.PointInside[static_cast<size_t>(c)], settings);
    }
}

void DrawCells(const SheetData& s, const PrintSettings& settings)
{
    DrawLongTermCells(s, settings);
    if (s.GirderOnly()) {
        DrawCaseCells(s, settings, false);
        DrawCaseCells(s, settings, true);
        return;
    }
    for (const int32_t row : {19, 22}) {
        DrawDashes(TextY(row));
        DrawDashes(TextY(row + 1));
        // One dash for each capacity, centred over the pair of rows just as the values would be.
        for (const Col c : {c3, c4, c5}) Cell(c, MidCell(row), kDash);
    }
}

// Without a result: the stress cells alone, dashes where the beam kind is
// not judged.
void DrawForceCells(const SheetData& s)
{
    Cell(c1, TextY(17), Value1(s.M(kLongTerm)));
    Cell(c2, TextY(17), Value1(s.Q(kLongTerm)));
    // The second case of each pair is reached as first + 1, so the case numbers of a pair must be
    // consecutive.
    for (const int32_t first : {kShort1, kUltimate1}) {
        const int32_t row = first == kShort1 ? 19 : 22;
        for (int32_t i = 0; i < 2; ++i) {
            const double y = TextY(row + i);
            Cell(c1, y, s.GirderOnly() ? Value1(s.M(first + i)) : kDash);
            Cell(c2, y, s.GirderOnly() ? Value1(s.Q(first + i)) : kDash);
        }
    }
}

void Vertical(Col c, int32_t from, int32_t to) { Target()->DrawLine(X(c), RuleY(from), X(c), RuleY(to)); }
void Horizontal(Col from, Col to, int32_t row) { Target()->DrawLine(X(from), RuleY(row), X(to), RuleY(row)); }

void DrawRules()
{
    VSPrinter& vs = *Target();
    vs.PenStyle(0);
    vs.PenColor(0);
    vs.PenWidth(30);
    // The left edge starts at row 16 and the top edge at c1, which leaves the corner above the
    // case names open.
    Vertical(c0, 16, 24);
    Vertical(c1, 14, 16);
    Vertical(c9, 14, 24);
    Horizontal(c1, c9, 14);
    for (const int32_t row : {16, 18, 21, 24}) Horizontal(c0, c9, row);
    // Thin inner rules from here on; the heavy outline and group lines are already drawn.
    vs.PenWidth(5);
    Horizontal(c6, c9, 15);
    Horizontal(c1, c6, 17);
    for (const int32_t row : {19, 22}) Horizontal(c0, c9, row);
    for (const int32_t row : {20, 23}) {
        Horizontal(c0, c3, row);
        Horizontal(c6, c9, row);
    }
    for (const Col c : {c1, c2, c4, c5}) Vertical(c, 16, 24);
    for (const Col c : {c3, c6}) Vertical(c, 14, 24);
    // Interrupted between rows 18 and 19 and between 21 and 22, where the judgement columns hold
    // no values.
    for (const Col c : {c7, c8}) {
        Vertical(c, 15, 18);
        Vertical(c, 19, 21);
        Vertical(c, 22, 24);
    }
}

}  // namespace

void PrintStressTable(const SheetData& sheet, const PrintSettings& settings)
{
    if (Target() == nullptr) return;
    Target()->TextColor(0);
    DrawTitleAndUnits();
    DrawHeadings();
    DrawSymbols(16, "dl", "alh", "alhf");
    DrawSymbols(18, "ds", "ash", "ashf");
    DrawSymbols(21, "du", "uh", "uhf");
    // With neither a result nor typed forces the table keeps its headings, symbols and rules, and
    // its cells stay empty.
    if (sheet.Result) DrawCells(sheet, settings);
    else if (sheet.ForcesOnly) DrawForceCells(sheet);
    DrawRules();
}

}  // namespace modPrint
