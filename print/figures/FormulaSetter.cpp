/*
 * Measures formulas and draws them on the engine, at a given baseline or fitted into a box. Each
 * entry point parses the markup into a node tree and lays it out as a box of texts, strokes and
 * solids relative to the baseline; Put then sends that box to the engine. Measuring and drawing
 * share this path, so equal markup and size give equal extents.
 */
#include "FormulaSetter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FormulaSetter_parts.h"
#include "common/NumText.h"
#include "platform/print/PrintFont.h"
#include "platform/print/VSPrinter.h"

namespace FormulaSetter {

namespace {

// The face and style chosen here must match those the layout measures with, or the pieces would no
// longer fit the places computed for them.
PrintFont FontOf(const Parts::Glyphs& g)
{
    PrintFont f;
    f.Name = g.face == Parts::Face::Mincho ? "ＭＳ 明朝" : "Times New Roman";
    f.Size = g.points;
    f.Italic = g.face == Parts::Face::Italic;
    return f;
}

void PutText(VSPrinter& vs, const Parts::Glyphs& g, double x, double baseline)
{
    const PrintFont f = FontOf(g);
    vs.FontName(f.Name);
    vs.FontSize(f.Size);
    vs.FontItalic(f.Italic);
    vs.FontBold(false);
    vs.CurrentX(x + g.x);
    // CurrentY takes the top of the text, so the font's ascent comes off the baseline: 1000 with
    // an ascent of 180 gives 820. Pieces of different sizes thus share one baseline.
    vs.CurrentY(baseline + g.baseline - PrintFontMap::Ascent(PrintFontMap::MakeFont(f)));
    vs.Text(g.text);
}

void PutStroke(VSPrinter& vs, const Parts::Stroke& s, double x, double baseline)
{
    vs.PenStyle(0);
    vs.PenWidth(s.width);
    for (const auto& [a, b] : Parts::Segments(s)) vs.DrawLine(x + a.x, baseline + a.y, x + b.x, baseline + b.y);
}

void PutSolid(VSPrinter& vs, const std::vector<Parts::Pt>& pts, double x, double baseline)
{
    std::string list;
    for (const Parts::Pt& p : pts) {
        if (!list.empty()) list += ',';
        list += NumText::FromDouble(std::round((x + p.x) * 10) / 10) + ',' +
                NumText::FromDouble(std::round((baseline + p.y) * 10) / 10);
    }
    vs.PenStyle(5);
    vs.BrushStyle(0);
    vs.BrushColor(0);
    vs.Polygon(list);
    vs.PenStyle(0);
}

void Put(VSPrinter& vs, const Parts::Box& box, double x, double baseline)
{
    vs.TextAlign(6);
    vs.TextAngle(0);
    vs.TextColor(0);
    vs.PenColor(0);
    for (const Parts::Glyphs& g : box.texts) PutText(vs, g, x, baseline);
    for (const Parts::Stroke& s : box.strokes) PutStroke(vs, s, x, baseline);
    for (const auto& s : box.solids) PutSolid(vs, s, x, baseline);
}

double Inset(const dlg印刷用画像::Box& box) { return std::min(box.Width, box.Height) * 0.04; }

// The box holds positions for exactly this size, so the two change together.
struct Fitted {
    Parts::Box box;
    double points;
};

// Laid out at the size given, or smaller until its ink fits the box.
Fitted Fit(std::string_view markup, double points, const dlg印刷用画像::Box& area)
{
    const Parts::Node node = Parts::Parse(markup);
    const double inset = Inset(area);
    const double w = area.Width - 2 * inset, h = area.Height - 2 * inset;
    Fitted f{Parts::Layout(node, points), points};
    for (int i = 0; i < 12; ++i) {
        const double inkW = f.box.inkRight - std::min(0.0, f.box.inkLeft);
        const double inkH = f.box.ascent + f.box.descent;
        if (inkW <= w && inkH <= h) break;
        // Ink of 1000 by 200 in room for 800 by 400 gives k = 0.8, so 20 points become 16. The
        // formula is laid out anew because font measures need not shrink in exact proportion; the
        // 0.99 makes each round smaller, and after 12 rounds the last size stands.
        const double k = std::min(inkW > 0 ? w / inkW : 1.0, inkH > 0 ? h / inkH : 1.0);
        f.points *= std::min(k, 0.99);
        f.box = Parts::Layout(node, f.points);
    }
    return f;
}

}  // namespace

Extent Measure(std::string_view markup, double points)
{
    const Parts::Box b = Parts::Layout(Parts::Parse(markup), points);
    return {b.width, b.ascent, b.descent};
}

void Draw(VSPrinter& vs, std::string_view markup, double points, double x, double baseline)
{
    Put(vs, Parts::Layout(Parts::Parse(markup), points), x, baseline);
}

double DrawInBox(VSPrinter& vs, std::string_view markup, double points, const dlg印刷用画像::Box& box)
{
    const Fitted f = Fit(markup, points, box);
    const double inkH = f.box.ascent + f.box.descent;
    // Ink reaching left of the origin, as a slanted letter's can, moves the start to the right so
    // that it stays inside the inset.
    const double x = box.X + Inset(box) - std::min(0.0, f.box.inkLeft);
    const double baseline = box.Y + (box.Height - inkH) / 2 + f.box.ascent;
    Put(vs, f.box, x, baseline);
    return f.points;
}

double SizeInBox(std::string_view markup, double points, const dlg印刷用画像::Box& box)
{
    return Fit(markup, points, box).points;
}

}  // namespace FormulaSetter
