#include "SelectionGroupHead.h"

#include <string>

#include "SelectionGroups.h"
#include "data/FloorRecord.h"
#include "print/PrintPictures.h"
#include "print/modPrint_numbers.h"
#include "print/modPrint_page.h"
#include "print/modPrint_state.h"
#include "print/modPrint_textat.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kWidthsS = "650|950|950|950|2000|450|450|550|700|1200|000|1200|950|1800|950|1300|600";
constexpr const char* kWidthsSrc = "650|950|950|950|2000|450|450|550|700|1200|650|1200|950|1400|950|1300|540";

struct Letter {
    double Angle;  // tenths of a degree, set before the text
    double X, Y;
    const char* Text;
};

void TextAt(VSPrinter& vs, double x, double y, const std::string& text)
{
    vs.CurrentX(x);
    vs.CurrentY(y);
    vs.Text(text);
}

void DrawLegend(VSPrinter& vs, int32_t group)
{
    static constexpr Letter kS[] = {{0, 13820, 1600, "Lo"},  {0, 12600, 1750, "Lh"}, {900, 13100, 2180, "E"},
                                    {300, 12630, 2330, "d"}, {0, 15200, 1750, "Lt"}};
    static constexpr Letter kSmall[] = {
        {0, 13820, 1600, "Lo"}, {0, 12600, 1780, "Lh"}, {900, 13100, 2180, "E"}, {300, 12600, 2360, "d"}};
    static constexpr Letter kSrc[] = {{0, 13820, 1420, "Lo"},      {0, 12800, 1620, "Lh"},
                                      {0, 13470, 2120, "E"},       {900, 12950, 2800, "ed"},
                                      {900, 14750, 2550, "鉄骨梁成"}, {900, 14970, 2500, "RC梁成"}};
    // A legend missing from the registry is left out; its letters stay.
    dlg印刷用画像::DrawPicture(vs, SelLegendKey(group), 11900, 1400);
    std::span<const Letter> letters = group == 1 ? std::span<const Letter>(kS)
                                      : group == 2 ? std::span<const Letter>(kSmall)
                                                   : std::span<const Letter>(kSrc);
    for (const Letter& l : letters) {
        vs.TextAngle(l.Angle);
        TextAt(vs, l.X, l.Y, l.Text);
    }
    vs.TextAngle(0);
}

void DrawSymbols(VSPrinter& vs, int32_t group)
{
    TextAt(vs, 1300, 1400, "記号の説明");
    const std::string eLine =
        IsSrcGroup(group) ? "E：鉄骨梁天端から孔中心までの高さ[㎜]" : "E：梁天端から孔中心までの高さ[㎜]";
    const std::pair<double, std::string> lines[] = {
        {1600, "bF：梁のF値[N/㎜2]"},
        {1800, "d：貫通孔径[㎜]"},
        {2000, eLine},
        {2200, "Lo：梁内法寸法[㎜]"},
        {2400, "Lh：梁端から孔中心までの寸法[㎜]"},
        {2600, "適応型式：ウェルコル型式名"},
        {2800, "仮型式：高さEまたは位置Lhを変更した場合の適応型式"},
    };
    for (const auto& [y, text] : lines) TextAt(vs, 1400, y, text);
}

void DrawNotes(VSPrinter& vs, int32_t group)
{
    TextAt(vs, 5500, 1400, "注記部の説明");
    TextAt(vs, 5600, 1600, "Eの範囲：適応型式(または仮型式)での設置可能範囲[mm]");
    TextAt(vs, 5600, 1800, "Lhの範囲：適応型式(または仮型式)での設置可能範囲[mm]");
    TextAt(vs, 5600, 2000, "連続孔：連続孔のピッチが規定外の場合にP_NGと出力されます");
    TextAt(vs, 5600, 2200, "その他：幅厚比が規定外の場合にFDと出力されます");
    if (group != 1 && group != 3) return;
    TextAt(vs, 6375, 2400, "片持梁で検討した場合に片持梁と出力されます");
    TextAt(vs, 6375, 2600, "継手位置考慮した場合に継手位置までの寸法Ltが出力されます");
    TextAt(vs, 6375, 2800, "\"Lhの範囲\"に端部継手距離Ltが含まれる場合は、設置の際");
    TextAt(vs, 6375, 3000, "ウェルコル端からガセット、スプライスプレート端までの距離Gを50mm以上確保して下さい");
}

void DrawFullHead(VSPrinter& vs, int32_t group)
{
    vs.FontSize(7);
    DrawLegend(vs, group);
    vs.TextAngle(0);
    vs.FontSize(10);
    TextAt(vs, 1100, 1000, SelGroupName(group) + "検討");
    if (IsSrcGroup(group))
        TextAt(vs, 5500, 1000,
               "本検討は、S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。");
    DrawSymbols(vs, group);
    DrawNotes(vs, group);
    vs.CurrentX(6375);
    vs.CurrentY(3000);
    vs.BrushStyle(1);
    vs.DrawRectangle(1100, 1300, 16000, 3220);
    PrintBlankLine();
}

void StartGroupTable(VSPrinter& vs, int32_t group, const FloorRecord& project)
{
    vs.FontSize(8);
    vs.StartTable();
    vs.AddTable(IsSrcGroup(group) ? kWidthsSrc : kWidthsS, "", "");
    const int32_t budget = Kit().SelRowsPerPage;
    vs.TableCell(VSPrinter::CellRows) = 1;
    vs.TableCell(VSPrinter::CellAlign, 1, 1, 1, 100) = 7;
    vs.TableCell(VSPrinter::CellRowHeight, 1) = 600;
    vs.TableCell(VSPrinter::CellRowHeight, 2, {}, budget + 1) = 230;
    const std::string pitch = GetRound1Text(IsSrcGroup(group) ? project.PitchSRC : project.Pitch);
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
    vs.TableCell(VSPrinter::CellFontSize, 1, 10) = 7;
    for (int32_t c = 1; c <= 17; ++c)
        vs.TableCell(VSPrinter::CellText, kSelHeaderRow, c) = headers[static_cast<size_t>(c - 1)];
    vs.TableCell(VSPrinter::CellFontBold, 1, 1, 1, 17) = 1;
}

}  // namespace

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

void PrintSelectionGroupHead(int32_t group, const FloorRecord& project, bool withLegend)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->FontName(kMincho);
    vs->FontSize(10);
    vs->MarginLeft(900);
    if (withLegend) DrawFullHead(*vs, group);
    else vs->CurrentY(1000);
    StartGroupTable(*vs, group, project);
}

}  // namespace modPrint
