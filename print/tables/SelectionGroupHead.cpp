/*
 * Draws the head of a selection table's page and opens its table of 17 columns, left open with
 * just the header row filled. The group number picks the column widths, the legend, the wording
 * and the notes. PrintSelectionGroupHead takes the target, row budget and base font size from the
 * kit and calls one of two heads that work on any recorder: the first with framed explanations,
 * the further one with the table alone. Both set the left margin before starting the table,
 * because the column widths are fitted to the room right of it.
 */
#include "SelectionGroupHead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "SelectionGroups.h"
#include "common/Fp.h"
#include "common/NumText.h"
#include "data/FloorRecord.h"
#include "print/kit/PrintPictures.h"
#include "texts/modPrint_numbers.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/kit/modPrint_textat.h"
#include "print/tables/SelectionTableText.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

// Twips, in the order of the headings in StartGroupTable. The RC depth column has width 0 here, so
// the column numbers are the same for both sets of widths.
constexpr std::array<double, 17> kWidthsS = {650, 950, 950, 950, 2000, 450, 450, 550, 700,
                                             1200, 0, 1200, 950, 1800, 950, 1300, 600};
constexpr std::array<double, 17> kWidthsSrc = {650, 950, 950, 950, 2000, 450, 450, 550, 700,
                                               1200, 650, 1200, 950, 1400, 950, 1300, 540};

// Printers leave about 5 mm at each edge unprinted; the table's outer rule
// (6 twips wide) keeps its ink inside that.
constexpr double kPrintableEdge = 5.0 * 1440.0 / 25.4;
constexpr double kHalfRule = 3;

// The explanation blocks of the full head: where each may end, so that the
// symbols stop short of the notes, the notes short of the legend picture
// (11900 to 15950 across, 1400 to 2900 down) and of the frame.
constexpr double kBlockGap = 100;
constexpr double kNotesLeft = 5500;
constexpr double kLegendLeft = 11900;
constexpr double kLegendBottom = 2900;
constexpr double kFrameRight = 16000;
constexpr double kExplanationPoints = 10;
constexpr double kSmallestPoints = 6;

struct Line {
    double X, Y;
    std::string Text;
};

struct Letter {
    double Angle;  // tenths of a degree, set before the text
    double X, Y;
    const char* Text;
};

void TextAt(PrintRecorder& vs, double x, double y, const std::string& text)
{
    vs.CurrentX(x);
    vs.CurrentY(y);
    vs.Text(text);
}

// The letters are placed in page coordinates over a picture whose corner is fixed at 11900, 1400,
// so moving the picture means moving each letter too.
void DrawLegend(PrintRecorder& vs, int32_t group)
{
    static constexpr Letter kS[] = {{0, 13820, 1600, "Lo"},  {0, 12600, 1750, "Lh"}, {900, 13100, 2180, "E"},
                                    {300, 12630, 2330, "d"}, {0, 15200, 1750, "Lt"}};
    static constexpr Letter kSmall[] = {
        {0, 13820, 1600, "Lo"}, {0, 12600, 1780, "Lh"}, {900, 13100, 2180, "E"}, {300, 12600, 2360, "d"}};
    static constexpr Letter kSrc[] = {{0, 13820, 1420, "Lo"},      {0, 12800, 1620, "Lh"},
                                      {0, 13470, 2120, "E"},       {900, 12950, 2800, "ed"},
                                      {900, 14750, 2550, "鉄骨梁成"}, {900, 14970, 2500, "RC梁成"}};
    // A legend missing from the registry is left out; its letters stay.
    dlg印刷用画像::DrawPictureOn(vs, SelLegendKey(group), 11900, 1400);
    std::span<const Letter> letters = group == 1 ? std::span<const Letter>(kS)
                                      : group == 2 ? std::span<const Letter>(kSmall)
                                                   : std::span<const Letter>(kSrc);
    for (const Letter& l : letters) {
        vs.TextAngle(l.Angle);
        TextAt(vs, l.X, l.Y, l.Text);
    }
    vs.TextAngle(0);
}

std::vector<Line> SymbolLines(int32_t group)
{
    const std::string eLine =
        IsSrcGroup(group) ? "E：鉄骨梁天端から孔中心までの高さ[㎜]" : "E：梁天端から孔中心までの高さ[㎜]";
    return {
        {1300, 1400, "記号の説明"},
        {1400, 1600, "bF：梁のF値[N/㎜2]"},
        {1400, 1800, "d：貫通孔径[㎜]"},
        {1400, 2000, eLine},
        {1400, 2200, "Lo：梁内法寸法[㎜]"},
        {1400, 2400, "Lh：梁端から孔中心までの寸法[㎜]"},
        {1400, 2600, "適応型式：ウェルコル型式名"},
        {1400, 2800, "仮型式：高さEまたは位置Lhを変更した場合の適応型式"},
    };
}

std::vector<Line> NoteLines(int32_t group)
{
    std::vector<Line> lines = {
        {5500, 1400, "注記部の説明"},
        {5600, 1600, "Eの範囲：適応型式(または仮型式)での設置可能範囲[mm]"},
        {5600, 1800, "Lhの範囲：適応型式(または仮型式)での設置可能範囲[mm]"},
        {5600, 2000, "連続孔：連続孔のピッチが規定外の場合にP_NGと出力されます"},
        {5600, 2200, "その他：幅厚比が規定外の場合にFDと出力されます"},
    };
    // Groups 1 and 3 get four more lines, which carry on the その他 note at a deeper indent; the
    // last, at 3000, lies below the legend.
    if (group != 1 && group != 3) return lines;
    lines.push_back({6375, 2400, "片持梁で検討した場合に片持梁と出力されます"});
    lines.push_back({6375, 2600, "継手位置考慮した場合に継手位置までの寸法Ltが出力されます"});
    lines.push_back({6375, 2800, "\"Lhの範囲\"に端部継手距離Ltが含まれる場合は、設置の際"});
    lines.push_back({6375, 3000, "ウェルコル端からガセット、スプライスプレート端までの距離Gを50mm以上確保して下さい"});
    return lines;
}

// The largest size, in half points up to 10, at which every line of both
// blocks ends short of what lies to its right: one size keeps the blocks
// alike.
double ExplanationSize(PrintRecorder& vs, const std::vector<Line>& symbols, const std::vector<Line>& notes)
{
    // The widths are measured at 10 points because the scale found from them is applied to that
    // same size.
    vs.FontSize(kExplanationPoints);
    double scale = 1;
    const auto fit = [&](const Line& l, double right) {
        const double width = vs.TextWidth(l.Text);
        if (width > 0) scale = std::min(scale, Fp::Div(right - kBlockGap - l.X, width));
    };
    for (const Line& l : symbols) fit(l, kNotesLeft);
    // A note beside the legend at x 6375 has 11900 - 100 - 6375 = 5425 twips; the one at y 3000
    // runs under the picture and has 9525, up to the frame.
    for (const Line& l : notes) fit(l, l.Y < kLegendBottom ? kLegendLeft : kFrameRight);
    const double points = std::floor(kExplanationPoints * scale * 2) / 2;
    return std::clamp(points, kSmallestPoints, kExplanationPoints);
}

void DrawExplanations(PrintRecorder& vs, int32_t group)
{
    const std::vector<Line> symbols = SymbolLines(group);
    const std::vector<Line> notes = NoteLines(group);
    vs.FontSize(ExplanationSize(vs, symbols, notes));
    for (const Line& l : symbols) TextAt(vs, l.X, l.Y, l.Text);
    for (const Line& l : notes) TextAt(vs, l.X, l.Y, l.Text);
    vs.FontSize(kExplanationPoints);
}

void DrawFullHead(PrintRecorder& vs, int32_t group, double baseFontSize)
{
    vs.FontSize(7);
    DrawLegend(vs, group);
    vs.TextAngle(0);
    vs.FontSize(10);
    TextAt(vs, 1100, 1000, SelGroupName(group) + "検討");
    if (IsSrcGroup(group))
        TextAt(vs, 5500, 1000,
               "本検討は、S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。");
    DrawExplanations(vs, group);
    vs.CurrentX(6375);
    vs.CurrentY(3000);
    vs.BrushStyle(1);
    vs.DrawRectangle(1100, 1300, 16000, 3220);
    PrintBlankLine(vs, baseFontSize);
}

void StartGroupTable(PrintRecorder& vs, int32_t group, const std::string& pitch, int32_t budget)
{
    vs.FontSize(8);
    vs.StartTable();
    std::string format;
    // The widths depend on the left margin in force now, so the callers set it first; they are
    // joined with '|' into the column format.
    for (const double w : SelColumnWidths(group, vs.PageWidth(), vs.MarginLeft())) {
        if (!format.empty()) format += '|';
        NumText::AppendDouble(format, w);
    }
    vs.AddTable(format, "", "");
    vs.TableCell(PrintRecorder::CellRows) = 1;
    vs.TableCell(PrintRecorder::CellAlign, 1, 1, 1, 100) = 7;
    vs.TableCell(PrintRecorder::CellRowHeight, 1) = 600;
    // The heights cover budget rows under the header: with a budget of 40, rows 2 to 41.
    vs.TableCell(PrintRecorder::CellRowHeight, 2, {}, budget + 1) = 230;
    // One heading per column in order, read below at index c - 1; a column added here also needs a
    // width in both arrays and the loop's 17 changed.
    const std::string headers[] = {
        "No",
        "階名",
        "通り",
        "梁符号",
        "梁サイズ",
        "bF",
        "d",
        "E",
        "Lo",
        std::string("Lh") + kCrLf + "()内は反対側の" + kCrLf + "梁端からの寸法",
        "RC梁成",
        std::string("適応型式") + kCrLf + "(仮型式)",
        "Eの範囲",
        "Lhの範囲",
        std::string("連続孔") + kCrLf + "(P=" + pitch + "d)",
        "その他",
        "判定",
    };
    // The Lh heading takes three lines in a row 600 twips (30 points) high, so it is set a point
    // smaller than the rest.
    vs.TableCell(PrintRecorder::CellFontSize, 1, 10) = 7;
    for (int32_t c = 1; c <= 17; ++c)
        vs.TableCell(PrintRecorder::CellText, kSelHeaderRow, c) = headers[static_cast<size_t>(c - 1)];
    vs.TableCell(PrintRecorder::CellFontBold, 1, 1, 1, 17) = 1;
}

}  // namespace

// Widths that fit stay as they are, otherwise all shrink by one factor. On a page 16838 twips wide
// with a left margin of 900 the room is about 15651: the S widths, 15650 in all, fit, while the
// SRC widths, 15840, are scaled by 0.988, taking 650 to 642.
std::vector<double> SelColumnWidths(int32_t group, double pageWidth, double left)
{
    const auto& widths = IsSrcGroup(group) ? kWidthsSrc : kWidthsS;
    double total = 0;
    for (const double w : widths) total += w;
    const double room = pageWidth - kPrintableEdge - kHalfRule - left;
    std::vector<double> out(widths.begin(), widths.end());
    // With no room at all the plain widths are returned, as a scale of zero or less would give no
    // usable columns.
    if (total <= room || room <= 0) return out;
    const double scale = Fp::Div(room, total);
    // Whole twips, rounded down: the scaled table never ends beyond the room.
    for (double& w : out) w = std::floor(w * scale);
    return out;
}

std::string_view SelLegendKey(int32_t group)
{
    switch (group) {
    case 1: return "pic選定表S";
    case 2: return "pic選定表S小梁";
    case 3:
    case 4: return "pic選定表SRC";
    default: return {};
    }
}

std::string SelPitchText(int32_t group, const FloorRecord& project)
{
    return GetRound1Text(IsSrcGroup(group) ? project.PitchSRC : project.Pitch);
}

void PrintSelectionFurtherHead(PrintRecorder& vs, int32_t group, const std::string& pitch, int32_t budget)
{
    vs.FontName(kMincho);
    vs.FontSize(10);
    vs.MarginLeft(900);
    // With no explanations above it the table starts at 1000; on the first page it starts from the
    // cursor DrawFullHead leaves.
    vs.CurrentY(1000);
    StartGroupTable(vs, group, pitch, budget);
}

void PrintSelectionFirstHead(PrintRecorder& vs, int32_t group, const std::string& pitch, int32_t budget,
                             double baseFontSize)
{
    vs.FontName(kMincho);
    vs.FontSize(10);
    vs.MarginLeft(900);
    DrawFullHead(vs, group, baseFontSize);
    StartGroupTable(vs, group, pitch, budget);
}

void PrintSelectionGroupHead(int32_t group, const FloorRecord& project, bool withLegend)
{
    VSPrinter* vs = Target();
    // Without a print target there is nothing to draw on, and the call ends before the row budget
    // is read.
    if (vs == nullptr) return;
    const int32_t budget = Kit().SelRowsPerPage;
    if (!withLegend) {
        PrintSelectionFurtherHead(*vs, group, SelPitchText(group, project), budget);
        return;
    }
    PrintSelectionFirstHead(*vs, group, SelPitchText(group, project), budget, Kit().BaseFontSize);
}

}  // namespace modPrint
