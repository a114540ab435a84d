/*
 * Draws the beam block as numbered rows on the kit's target printer. The optional rows move
 * everything below them down, so OptionalRows and OpeningRows each take the first free row and
 * return the next one. Frame comes last, when the row count is known, and rules the grid round the
 * texts.
 */
#include "modPrint_beamblock.h"

#include "common/Text.h"
#include "modPrint_page.h"
#include "modPrint_state.h"
#include "modPrint_textat.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

// The block's columns: labels stand 150 right of theirs.
constexpr double x0 = 1100, x1 = x0 + 3300, x2 = x1 + 3400, x3 = x2 + 1900, x4 = x3 + 1200;
// The columns work out at x1 = 4400, x2 = 7800, x3 = 9700 and x4 = 10900, so values start at 4550
// and boxed values at 9850.
constexpr double kLabelX = x0 + 150, kValueX = x1 + 150, kRightX = x2 + 150, kBoxX = x3 + 150;
// A row-3 text longer than this reaches over the right-hand column.
constexpr int32_t kRow3Chars = 26;

void At(double x, int32_t row, const std::string& text) { PrintTextAtXY(x, LineY(row, false), text); }

void Line(double xa, int32_t rowA, double xb, int32_t rowB)
{
    Target()->DrawLine(xa, LineY(rowA, true), xb, LineY(rowB, true));
}

// The cursor is set once and the printer carries it on from run to run. Black is restored after
// each run, so a fault's red does not spread to the next text.
void Runs(double x, int32_t row, const std::vector<TextRun>& runs, const PrintSettings& settings)
{
    VSPrinter& vs = *Target();
    vs.CurrentX(x);
    vs.CurrentY(LineY(row, false));
    for (const TextRun& run : runs) {
        if (run.Text.empty()) continue;
        if (run.Fault && settings.ColorPrint) vs.TextColor(255);
        vs.Text(run.Text);
        vs.TextColor(0);
    }
}

// A label with its value boxed between x3 and x4 over one row.
void Boxed(int32_t row, const std::string& label, const std::string& value)
{
    At(kRightX, row, label);
    At(kBoxX, row, value);
    Line(x3, row, x3, row + 1);
    Line(x4, row, x4, row + 1);
    Line(x2, row, x4, row);
    Line(x2, row + 1, x4, row + 1);
}

// The load decision of the Lh and E rows shares one box.
void DecisionBox(int32_t lhRow)
{
    Line(x4, lhRow, x4, lhRow + 2);
    Line(x2, lhRow, x4, lhRow);
    Line(x2, lhRow + 2, x4, lhRow + 2);
}

// Rows 3 to the last: the label and value columns, a rule under every row.
void Frame(int32_t last, bool wideRow3)
{
    Line(x0, 3, x0, last);
    Line(x1, 3, x1, last);
    // last is the first free row, so its rule closes the bottom of the grid. With no optional rows
    // and no web ratio, rows 5 to 8 are filled and last is 9.
    for (int32_t row = 3; row <= last; ++row) Line(x0, row, x2, row);
    // A long row 3 runs past x2, so the column line starts one row lower and row 3 gets a box out
    // to x4 instead.
    if (wideRow3) {
        Line(x2, 4, x2, last);
        Line(x4, 3, x4, 4);
        Line(x2, 3, x4, 3);
        Line(x2, 4, x4, 4);
    } else {
        Line(x2, 3, x2, last);
    }
}

// Rows from 5 on; answers the first free row.
int32_t OptionalRows(const BeamBlock& b, int32_t r)
{
    if (b.EndSize) {
        At(kLabelX, r, "端部梁サイズ (材質)");
        At(kValueX, r, *b.EndSize);
        // The end RC depth shares the end size's row and is not printed without it.
        if (b.EndRcDepth) Boxed(r, "端部RC梁成(mm)", *b.EndRcDepth);
        ++r;
    }
    if (b.JointDistance) {
        At(kLabelX, r, "端部継手距離Lt(mm)");
        At(kValueX, r, *b.JointDistance);
        ++r;
    }
    return r;
}

int32_t OpeningRows(const BeamBlock& b, const PrintSettings& settings, int32_t r)
{
    At(kLabelX, r, "貫通孔径｜ウェルコル型式");
    Runs(kValueX, r, b.Ring, settings);
    if (b.Conditions) At(kRightX, r, "設計条件");
    ++r;
    At(kLabelX, r, "梁内法寸法Lo(mm)");
    At(kValueX, r, b.Span);
    if (b.Conditions) Boxed(r, "等分布荷重(kN/ｍ)", b.Load);
    ++r;
    const int32_t lhRow = r;
    At(kLabelX, r, "梁端から孔中心までの寸法Lh(mm)");
    At(kValueX, r, b.Lh);
    if (b.Conditions) At(kRightX, r, b.Decision);
    ++r;
    At(kLabelX, r, "梁天端から孔中心までの高さE(mm)");
    At(kValueX, r, b.E);
    if (b.Conditions) {
        At(kRightX, r, b.DecisionSuffix);
        DecisionBox(lhRow);
    }
    ++r;
    if (b.WebRatio) {
        At(kLabelX, r, "ウェブの幅厚比");
        Runs(kValueX, r, {*b.WebRatio}, settings);
        ++r;
    }
    return r;
}

}  // namespace

void PrintBeamBlock(const BeamBlock& b, const PrintSettings& settings)
{
    VSPrinter* vs = Target();
    // The helpers below use Target() unchecked, so this test has to stay ahead of them.
    if (vs == nullptr) return;
    SetFont(kMincho, 10, false);
    vs->TextColor(0);
    vs->PenStyle(0);
    vs->PenColor(0);
    At(x0, 2, "梁仕様");
    vs->PenWidth(3);
    At(2400, 2, b.Structure);
    At(kLabelX, 3, "No｜階名｜通り｜梁符号");
    At(kValueX, 3, b.Row3);
    At(kLabelX, 4, "梁サイズ (材質)");
    At(kValueX, 4, b.Size);
    if (b.RcDepth) Boxed(4, "RC梁成(mm)", *b.RcDepth);
    const int32_t last = OpeningRows(b, settings, OptionalRows(b, 5));
    if (b.Note) Runs(kLabelX, last, {{kArrangementNote, true}}, settings);
    Frame(last, Text::Len(b.Row3) > kRow3Chars);
}

}  // namespace modPrint
