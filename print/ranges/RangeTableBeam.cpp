// The beam data block 梁仕様 at the top of every page of the range table,
// and its web width-thickness line, drawn after the table head.
#include <string>

#include "RangeCellText.h"
#include "RangeTablePage.h"
#include "calc/SectionInEffect.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "data/BeamKind.h"
#include "data/clsWELKORData.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_textat.h"
#include "texts/modPrint_numbers.h"
#include "texts/modPrint_text.h"

namespace modPrint {

namespace {

constexpr int32_t lngBX2 = 4400;
constexpr int32_t lngBX3 = 7800;
constexpr int32_t lngBX4 = 9700;
constexpr int32_t lngBX5 = 10900;
constexpr int32_t kRed = 255;

void Body(VSPrinter& vs)
{
    vs.FontName(kMincho);
    vs.FontSize(10);
    vs.FontItalic(false);
    vs.TextColor(0);
}

// A ruled line of the left cells: label and value.
void LeftLine(VSPrinter& vs, int32_t n, const std::string& label, const std::string& value)
{
    const int32_t top = LineY(n, true), bottom = LineY(n + 1, true);
    vs.DrawLine(lngBX1, bottom, lngBX3, bottom);
    for (const int32_t x : {lngBX1, lngBX2, lngBX3}) vs.DrawLine(x, top, x, bottom);
    RangeTextAt(vs, lngBX1 + 150, LineY(n, false), label);
    if (!value.empty()) RangeTextAt(vs, lngBX2 + 150, LineY(n, false), value);
}

// A ruled cell on the right of line n.
void RightCell(VSPrinter& vs, int32_t n, int32_t labelX, const std::string& label, const std::string& value)
{
    const int32_t top = LineY(n, true), bottom = LineY(n + 1, true);
    vs.DrawLine(lngBX3, top, lngBX5, top);
    vs.DrawLine(lngBX3, bottom, lngBX5, bottom);
    for (const int32_t x : {lngBX4, lngBX5}) vs.DrawLine(x, top, x, bottom);
    RangeTextAt(vs, labelX, LineY(n, false), label);
    if (!value.empty()) RangeTextAt(vs, lngBX4 + 150, LineY(n, false), value);
}

std::string SpecText(const GirderRecord& g)
{
    std::string s = g.Kouzou == 1 ? "S造" : g.Kouzou == 2 ? "SRC造" : "?";
    s += std::string("/") + BeamKind::NameOr(g.GirType, "?");
    if (g.Kata == 1) s += "/片ピン/始端固定";
    else if (g.Kata == 2) s += "/片ピン/終端固定";
    return s;
}

// "はり成NG" in the label cell of a size line whose built-up section is too deep.
void DepthMark(RangePage& p, int32_t n, int32_t series, const SectionData& section)
{
    if (p.Store.GetHariseiChk() != 1) return;
    if (!IsBeamDepthOverLimit(p.udtGirder.Kouzou, series, section)) return;
    if (p.Settings.ColorPrint) p.Vs.TextColor(kRed);
    RangeTextAt(p.Vs, lngBX1 + 2300, LineY(n, false), "はり成NG");
    p.Vs.TextColor(0);
}

void SizeLines(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const GirderRecord& g = p.udtGirder;
    p.lngRow = 4;
    LeftLine(vs, p.lngRow, "梁サイズ (材質)", GetBeamSizeText(g) + " (" + g.Zai + "N/m㎡)");
    DepthMark(p, p.lngRow, g.Series, g.Sec);
    if (g.Kouzou == 2) RightCell(vs, p.lngRow, lngBX3 + 150, "RC梁成(mm)", GetRound1Text(g.RCHarisei));
    p.lngEndSizeRow = 0;
    if (!EndsOf(g).endMember) return;
    p.lngRow += 1;
    p.lngEndSizeRow = p.lngRow;
    LeftLine(vs, p.lngRow, "端部梁サイズ (材質)", GetEndBeamSizeText(g) + " (" + g.ZaiLF + "N/m㎡)");
    DepthMark(p, p.lngRow, g.SeriesLF, g.SecLF);
    if (g.Kouzou == 2) RightCell(vs, p.lngRow, lngBX3 + 150, "端部RC梁成(mm)", GetRound1Text(g.RCHariseiLF));
}

// The rank text of the centre section, with its note or mark.
void CentreWebValue(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const std::string rank = modWelkorCalc::GetRankText(p.bytWebRank);
    const bool option = p.Store.GetWebTHRatioChk() == 1;
    const int32_t y = LineY(p.lngWebRow, false);
    if (p.bytWebRank == 3 && option) {
        RangeTextAt(vs, lngBX2 + 150, y, rank);
        vs.FontSize(7);
        vs.Text("　塑性化領域=max(0.1Lo,2D)には設置できません");
        vs.FontSize(10);
        return;
    }
    if (p.bytWebRank == 4 && option && p.udtRows.Count() > 0 &&
        !modDummy::ChkResultValid(p.Store, p.udtRows.Result[1], p.udtRows.NGCode[1])) {
        if (p.Settings.ColorPrint) vs.TextColor(kRed);
        RangeTextAt(vs, lngBX2 + 150, y, rank + "(適用範囲外)");
        vs.TextColor(0);
        return;
    }
    RangeTextAt(vs, lngBX2 + 150, y, rank);
}

}  // namespace

void PrintRangeBeamData(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const GirderRecord& g = p.udtGirder;
    Body(vs);
    vs.PenWidth(3);
    vs.DrawLine(lngBX1, LineY(3, true), lngBX3, LineY(3, true));
    RangeTextAt(vs, lngBX1, LineY(2, false), "梁仕様");
    RangeTextAt(vs, lngBX1 + 1300, LineY(2, false), SpecText(g));
    p.lngRow = 3;
    LeftLine(vs, p.lngRow, "階名｜通り｜梁符号", p.udtFloor.FloorName + " ｜ " + g.Tori + " ｜ " + g.Name);
    SizeLines(p);
    p.lngRow += 1;
    LeftLine(vs, p.lngRow, "梁内法寸法Lo(mm)", PadDecimalColumn(GetRound1Text(g.Span)));
    if (g.JointDisLF > 0 && EndsOf(g).joint) {
        p.lngRow += 1;
        const char* use = g.JointUse == 1 ? "      継手位置を考慮する" : "      継手位置を考慮しない";
        LeftLine(vs, p.lngRow, "端部継手距離Lt(mm)", GetRound1Text(g.JointDisLF) + use);
    }
    p.lngWebRow = p.lngRow + 1;
}

void PrintRangeWebLine(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    const GirderRecord& g = p.udtGirder;
    if (g.Kouzou != 1) return;
    if (p.bytWebRank != 0) {
        Body(vs);
        LeftLine(vs, p.lngWebRow, "ウェブの幅厚比", "");
        CentreWebValue(p);
    }
    // The end member's rank stands beside the end member's size: on the web
    // line of a beam with a joint distance its cell would lie on the
    // elevation sketch. An S beam has no RC depth cell there.
    if (EndsOf(g).endMember && p.bytWebRankEnd != 0 && p.lngEndSizeRow > 0) {
        Body(vs);
        const bool red = p.bytWebRankEnd == 4 && p.Store.GetWebTHRatioChk() == 1 && p.Settings.ColorPrint;
        RightCell(vs, p.lngEndSizeRow, lngBX3 + 75, "端部ウェブの幅厚比", "");
        if (red) vs.TextColor(kRed);
        RangeTextAt(vs, lngBX4 + 150, LineY(p.lngEndSizeRow, false), modWelkorCalc::GetRankText(p.bytWebRankEnd));
        vs.TextColor(0);
    }
}

}  // namespace modPrint
