// Nodes into boxes, in the manner of a mathematical typesetter: pieces
// spaced by their kinds, scripts at 70 %, fractions stacked about the
// height of the minus sign, delimiters drawn as tall as their content
// where the font's own would be too short. Heights are ink heights, so a
// formula fills its picture without the fonts' line gaps.
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "FormulaSetter_parts.h"
#include "platform/print/PrintFont.h"

namespace FormulaSetter::Parts {

namespace {

constexpr double kScript = 0.7;  // script size to its base
constexpr double kRule = 0.05;   // rules and strokes, em
constexpr double kPi = std::numbers::pi;

PrintFont FontOf(Face face, double points)
{
    PrintFont f;
    f.Name = face == Face::Mincho ? "ＭＳ 明朝" : "Times New Roman";
    f.Size = points;
    f.Italic = face == Face::Italic;
    return f;
}

// One em in twips, 20 to the point and rounded to a whole twip: 10.5 points give 210.
double Em(double points) { return std::round(points * 20.0); }

Box TextBox(const std::string& text, Face face, Kind kind, double points)
{
    const QFont font = PrintFontMap::MakeFont(FontOf(face, points));
    const QString s = QString::fromStdString(text);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(s);
    Box b;
    b.width = PrintFontMap::Width(font, s);
    // Qt measures y downwards from the baseline, so ink above it has a negative top. The clamps
    // keep a piece lying wholly above the baseline, such as a minus sign, from getting a negative
    // descent.
    b.ascent = std::max(0.0, -ink.top());
    b.descent = std::max(0.0, ink.bottom());
    b.inkLeft = std::min(0.0, ink.left());
    b.inkRight = std::max(b.width, ink.right());
    b.first = b.last = kind;
    b.italicEnd = face == Face::Italic;
    b.single = true;
    b.texts.push_back({text, face, points, 0, 0});
    return b;
}

// The height of the fraction bar and of the middle of delimiters: the
// middle of the minus sign.
double Axis(double points)
{
    const QFont font = PrintFontMap::MakeFont(FontOf(Face::Roman, points));
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(QStringLiteral("\u2212"));
    // The result counts upwards from the baseline: ink from -70 to -60 gives 65. Callers negate it
    // to get a y position.
    return -(ink.top() + ink.bottom()) / 2.0;
}

// Space between two neighbours in em; scripts keep only the fixed spaces.
double Between(Kind left, Kind right, bool script)
{
    if (script) return 0;
    const auto around = [](Kind k) {
        switch (k) {
        case Kind::Bin: return 0.22;
        case Kind::Rel: return 0.28;
        case Kind::Dot: return 0.1;
        default: return 0.0;
        }
    };
    // The wider wish of the two neighbours wins and they are not added up, so each side of an
    // equals sign gets 0.28 em. The rules after this can only widen the gap.
    double gap = std::max(around(left), around(right));
    if (left == Kind::Punct) gap = std::max(gap, 0.3);
    if (right == Kind::Word) gap = std::max(gap, 0.45);
    if (left == Kind::Word) gap = std::max(gap, 0.05);
    if (left == Kind::Op) gap = std::max(gap, right == Kind::Open ? 0.04 : 0.17);
    if (left == Kind::Close && right == Kind::Open) gap = std::max(gap, 0.06);
    return gap;
}

// After one of these kinds a plus or minus is a sign and not an operation, since no left operand
// stands before it.
bool MakesUnary(Kind before)
{
    return before == Kind::Bin || before == Kind::Rel || before == Kind::Open || before == Kind::Punct ||
           before == Kind::Op || before == Kind::Dot;
}

Box RowBox(const Node& row, double points, bool script)
{
    Box out;
    bool any = false;
    Kind previous = Kind::Open;
    for (const Node& kid : row.kids) {
        if (kid.type == Node::Type::Space) {
            // A space only moves the pen on. It leaves previous alone, so the usual gap between
            // the pieces on either side is still added to it.
            out.width += kid.em * Em(points);
            continue;
        }
        Box b = Layout(kid, points, script);
        // In a = -b the minus follows a relation and turns into an ordinary symbol: it keeps 0.28
        // em after the equals sign but stands tight against b.
        if (b.first == Kind::Bin && (!any || MakesUnary(previous))) b.first = b.last = Kind::Ord;
        const double gap = any ? Between(previous, b.first, script) * Em(points) : 0;
        if (!any) out.first = b.first;
        out.Add(b, out.width + gap, 0);
        out.width += gap + b.width;
        out.italicEnd = b.italicEnd;
        previous = out.last = b.last;
        any = true;
    }
    // A row holding one lone symbol still counts as single, so scripts on it are placed as on the
    // bare symbol.
    out.single = row.kids.size() == 1 && any && out.texts.size() == 1;
    return out;
}

Box ScriptsBox(const Node& n, double points, bool script)
{
    const double em = Em(points);
    const double small = points * kScript;
    Box base = Layout(n.kids[0], points, script);
    // Starting from a copy of the base keeps its first and last kinds, so the row spaces a symbol
    // with scripts like the symbol alone.
    Box out = base;
    out.single = false;
    double sup = 0, sub = 0;  // shifts up and down
    Box supBox, subBox;
    if (n.hasSup) {
        supBox = Layout(n.kids[2], small, true);
        // The largest of three shifts wins: the usual 0.4 em, for a composite base a place 0.4 em
        // below its top, and enough to hold the script's ink 0.3 em above the baseline.
        sup = std::max({0.4 * em, base.single ? 0.0 : base.ascent - 0.4 * em, supBox.descent + 0.3 * em});
    }
    if (n.hasSub) {
        subBox = Layout(n.kids[1], small, true);
        // Likewise downwards: at least 0.17 em, for a composite base 0.06 em past its lowest ink,
        // and far enough that the subscript rises no more than 0.45 em above the baseline.
        sub = std::max({0.17 * em, base.single ? 0.0 : base.descent + 0.06 * em, subBox.ascent - 0.45 * em});
        if (n.hasSup) {
            sub = std::max(sub, 0.24 * em);
            // The free height between the two scripts. If it falls under 0.1 em the subscript
            // gives way: with an em of 200 and 5 twips free it drops by another 15.
            const double clear = (sup - supBox.descent) - (subBox.ascent - sub);
            if (clear < 0.1 * em) sub += 0.1 * em - clear;
        }
    }
    const double x = base.width + 0.02 * em;
    double width = base.width;
    if (n.hasSup) {
        // A slanted base leans into the superscript's place, so only that script moves right; the
        // subscript stays close to the foot.
        const double at = x + (base.italicEnd ? 0.06 * em : 0);
        out.Add(supBox, at, -sup);
        width = std::max(width, at + supBox.width);
    }
    if (n.hasSub) {
        out.Add(subBox, x, sub);
        width = std::max(width, x + subBox.width);
    }
    out.width = width + 0.03 * em;
    out.inkRight = std::max(out.inkRight, out.width);
    out.italicEnd = false;
    return out;
}

// The leading subscript forms a box of its own, and the symbol it belongs to follows as the next
// piece of the row. Its drop equals the least one ScriptsBox gives a subscript.
Box PreBox(const Node& n, double points)
{
    const double em = Em(points);
    const Box small = Layout(n.kids[0], points * kScript, true);
    Box out;
    out.Add(small, 0, 0.17 * em);
    out.width = small.width + 0.03 * em;
    out.inkRight = std::max(out.inkRight, out.width);
    return out;
}

Box FracBox(const Node& n, double points)
{
    const double em = Em(points);
    const Box num = Layout(n.kids[0], points, false);
    const Box den = Layout(n.kids[1], points, false);
    const double axis = Axis(points);
    const double rule = kRule * em, gap = 0.13 * em, pad = 0.1 * em;
    // The numerator's lowest ink must clear the bar. With an em of 200, axis 50, rule 10, gap 26
    // and descent 30 the shift is max(78, 50 + 5 + 26 + 30) = 111. The denominator mirrors this,
    // with the axis taken off because it hangs below.
    const double up = std::max(0.39 * em, axis + rule / 2 + gap + num.descent);
    const double down = std::max(0.35 * em, -axis + rule / 2 + gap + den.ascent);
    const double inner = std::max(num.width, den.width);
    Box out;
    out.Add(num, pad + (inner - num.width) / 2, -up);
    out.Add(den, pad + (inner - den.width) / 2, down);
    // The bar runs 0.05 em past the wider part on either side, within the padding of 0.1 em.
    out.strokes.push_back({{{pad * 0.5, -axis}, {inner + pad * 1.5, -axis}}, rule});
    out.width = inner + 2 * pad;
    // Add counts only the boxes put in, so a stroke pushed directly enters the ink extents here.
    out.IncludeDrawn();
    return out;
}

// The root sign: a short rising tick, a heavy down stroke, a long thin up
// stroke and the bar over the radicand.
Box SqrtBox(const Node& n, double points, bool script)
{
    const double em = Em(points);
    const Box body = Layout(n.kids[0], points, script);
    const double rule = kRule * em;
    // The bar's lower edge stays 0.14 em above the radicand's ink, whatever its height.
    const double top = -(body.ascent + 0.14 * em + rule / 2);
    const double bottom = std::max(body.descent, 0.0) + 0.04 * em;
    const double h = bottom - top;
    const double sign = 0.5 * em;
    Box out;
    // Heights follow h while the sideways places are fixed in em, so over a tall radicand the sign
    // gets steeper but not wider.
    const Pt tick{0.02 * em, bottom - 0.45 * h}, peak{0.12 * em, bottom - 0.5 * h};
    const Pt foot{0.27 * em, bottom}, corner{sign, top};
    out.strokes.push_back({{tick, peak}, rule * 0.9});
    out.strokes.push_back({{peak, foot}, rule * 1.9});
    // Up stroke and bar form one stroke so that their corner is a joint, which Segments closes.
    out.strokes.push_back({{foot, corner, {sign + 0.06 * em + body.width + 0.06 * em, top}}, rule});
    out.Add(body, sign + 0.06 * em, 0);
    out.width = sign + 0.06 * em + body.width + 0.1 * em;
    out.IncludeDrawn();
    return out;
}

// Points along a quarter of an ellipse about c from angle a0 to a1 (radians,
// y down).
void Arc(std::vector<Pt>& pts, Pt c, double rx, double ry, double a0, double a1)
{
    // Nine points, both ends included, so that arcs drawn one after another join up.
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = a0 + (a1 - a0) * i / kSteps;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
}

// A drawn delimiter from top to bottom at the left edge of a box of the
// width returned; mirrored for the closing one.
double DrawnDelimiter(Box& out, const std::string& which, bool closing, double top, double bottom, double em)
{
    const double mid = (top + bottom) / 2;
    const double half = (bottom - top) / 2;
    std::vector<Pt> pts;
    double width = 0;
    if (which == "(") {
        // A taller parenthesis is also a little wider: with an em of 200 and half 300 it takes 40
        // + 18 = 58 twips.
        width = 0.2 * em + 0.06 * half;
        const double tipX = width - 0.02 * em, outX = 0.05 * em, inX = outX + 0.075 * em;
        // Outer and inner quadratic curves from tip to tip.
        constexpr int kSteps = 16;
        for (int pass = 0; pass < 2; ++pass) {
            // A quadratic curve with both ends at tipX passes midway between tipX and its control
            // point, so this control makes it touch outX or inX at half height. For tipX 54 and
            // outX 10 it is -34.
            const double ctrl = 2 * (pass == 0 ? outX : inX) - tipX;
            for (int i = 0; i <= kSteps; ++i) {
                // The second pass runs backwards, so the points go once round the crescent and
                // close it as a polygon. The added thickness fades to nothing at the tips.
                const double t = pass == 0 ? double(i) / kSteps : 1.0 - double(i) / kSteps;
                const double x = (1 - t) * (1 - t) * tipX + 2 * t * (1 - t) * ctrl + t * t * tipX;
                const double y = top + 2 * half * t;
                pts.push_back({pass == 0 ? x : x + 0.012 * em * (1 - std::abs(2 * t - 1)), y});
            }
        }
        for (Pt& p : pts) p.x = closing ? width - p.x : p.x;
        out.solids.push_back(pts);
    } else if (which == "{") {
        width = 0.5 * em;
        // The brace has four bends of height r. Limiting r to a third of half leaves a straight
        // stem between the bends above and below the point, even on a low brace.
        const double r = std::min(0.16 * em, half / 3);
        const double stem = 0.25 * em, tip = 0.42 * em, point = 0.08 * em;
        // With y down, -π/2 points up: the bends run from the top end to the stem, out to the
        // point at mid, back to the stem and on to the bottom end. The stems come from joining one
        // arc's last point to the next one's first.
        Arc(pts, {tip, top + r}, tip - stem, r, -kPi / 2, -kPi);
        Arc(pts, {point, mid - r}, stem - point, r, 0, kPi / 2);
        Arc(pts, {point, mid + r}, stem - point, r, -kPi / 2, 0);
        Arc(pts, {tip, bottom - r}, tip - stem, r, kPi, kPi / 2);
        for (Pt& p : pts) p.x = closing ? width - p.x : p.x;
        out.strokes.push_back({pts, kRule * em});
    } else {
        // Text that is neither a parenthesis nor a brace becomes a bar. It stands in the middle of
        // its width, so the closing one needs no mirroring.
        width = 0.22 * em;
        out.strokes.push_back({{{0.11 * em, top}, {0.11 * em, bottom}}, kRule * em});
    }
    return width;
}

Box FenceBox(const Node& n, double points, bool script)
{
    const double em = Em(points);
    const Box body = Layout(n.kids[0], points, script);
    const Box open = TextBox(n.text, Face::Roman, Kind::Open, points);
    Box out;
    // The font's own delimiters unless a stacked piece stands above or
    // below them.
    if (body.ascent <= open.ascent + 0.25 * em && body.descent <= open.descent + 0.12 * em) {
        const Box close = TextBox(n.close, Face::Roman, Kind::Close, points);
        const double inner = n.text == "|" ? 0.06 * em : 0.02 * em;
        out.Add(open, 0, 0);
        out.Add(body, open.width + inner, 0);
        out.Add(close, open.width + 2 * inner + body.width, 0);
        out.width = open.width + 2 * inner + body.width + close.width;
    } else {
        const double axis = Axis(points);
        // The delimiter is symmetric about the axis and takes the longer reach. A body of ascent
        // 250 and descent 100 with axis 50 and an em of 200 gives max(200, 150) + 20 = 220, so it
        // runs from -270 to 170.
        const double half = std::max(body.ascent - axis, body.descent + axis) + 0.1 * em;
        const double top = -axis - half, bottom = -axis + half;
        const double left = DrawnDelimiter(out, n.text, false, top, bottom, em);
        out.Add(body, left + 0.03 * em, 0);
        // The closing delimiter is drawn from x = 0 in a box of its own, because mirroring works
        // within its own width; Add then moves it into place.
        Box closing;
        const double right = DrawnDelimiter(closing, n.text, true, top, bottom, em);
        out.Add(closing, left + 0.06 * em + body.width, 0);
        out.width = left + 0.06 * em + body.width + right;
        out.IncludeDrawn();
    }
    // From outside, the group acts as its delimiters do: a function name before it keeps only a
    // thin gap, and a minus after it stays an operation.
    out.first = Kind::Open;
    out.last = Kind::Close;
    return out;
}

}  // namespace

// Copies b's pieces in, moved by (dx, dy), and widens the ink extents. The advance width is left
// to the caller.
void Box::Add(const Box& b, double dx, double dy)
{
    // The first piece sets the extents outright instead of widening them, so they may go negative:
    // a descent of 10 raised by 50 becomes -40, and the box doesn't claim ink down to the
    // baseline.
    if (texts.empty() && strokes.empty() && solids.empty()) {
        ascent = b.ascent - dy;
        descent = b.descent + dy;
        inkLeft = dx + b.inkLeft;
        inkRight = dx + b.inkRight;
    } else {
        ascent = std::max(ascent, b.ascent - dy);
        descent = std::max(descent, b.descent + dy);
        inkLeft = std::min(inkLeft, dx + b.inkLeft);
        inkRight = std::max(inkRight, dx + b.inkRight);
    }
    for (Glyphs g : b.texts) {
        g.x += dx;
        g.baseline += dy;
        texts.push_back(std::move(g));
    }
    for (Stroke s : b.strokes) {
        for (Pt& p : s.pts) p = {p.x + dx, p.y + dy};
        strokes.push_back(std::move(s));
    }
    for (std::vector<Pt> s : b.solids) {
        for (Pt& p : s) p = {p.x + dx, p.y + dy};
        solids.push_back(std::move(s));
    }
}

// Both the drawing and IncludeDrawn take their lines from here, so the measured ink matches what
// is printed. Inner joints are lengthened by half the pen to close corners; the free ends are not.
std::vector<std::pair<Pt, Pt>> Segments(const Stroke& s)
{
    std::vector<std::pair<Pt, Pt>> out;
    const size_t n = s.pts.size();
    for (size_t i = 1; i < n; ++i) {
        const Pt a = s.pts[i - 1], b = s.pts[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) continue;
        const double ex = (b.x - a.x) / len * s.width / 2, ey = (b.y - a.y) / len * s.width / 2;
        const double back = i > 1 ? 1 : 0, on = i + 1 < n ? 1 : 0;
        out.push_back({{a.x - ex * back, a.y - ey * back}, {b.x + ex * on, b.y + ey * on}});
    }
    return out;
}

// The corners of every drawn segment, half the pen across it.
void Box::IncludeDrawn()
{
    const auto take = [&](Pt p) {
        ascent = std::max(ascent, -p.y);
        descent = std::max(descent, p.y);
        inkLeft = std::min(inkLeft, p.x);
        inkRight = std::max(inkRight, p.x);
    };
    for (const Stroke& s : strokes)
        for (const auto& [a, b] : Segments(s)) {
            // Never zero: Segments drops empty pieces and only lengthens the others.
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            // Half the pen at right angles to the line: a level bar 10 thick at y = -50 reaches
            // from -55 to -45 and so needs an ascent of 55.
            const double nx = -(b.y - a.y) / len * s.width / 2, ny = (b.x - a.x) / len * s.width / 2;
            for (const Pt p : {a, b}) {
                take({p.x + nx, p.y + ny});
                take({p.x - nx, p.y - ny});
            }
        }
    for (const auto& s : solids)
        for (const Pt& p : s) take(p);
}

// Lays out one node by recursion through the box builders. points is already the size to use,
// since the script builders shrink it before calling; script only drops the spacing by kind within
// rows.
Box Layout(const Node& node, double points, bool script)
{
    switch (node.type) {
    case Node::Type::Text: return TextBox(node.text, node.face, node.kind, points);
    case Node::Type::Row: return RowBox(node, points, script);
    case Node::Type::Scripts: return ScriptsBox(node, points, script);
    case Node::Type::Pre: return PreBox(node, points);
    case Node::Type::Frac: return FracBox(node, points);
    case Node::Type::Sqrt: return SqrtBox(node, points, script);
    case Node::Type::Fence: return FenceBox(node, points, script);
    // RowBox handles spaces itself before it gets here; elsewhere a space yields an empty box.
    case Node::Type::Space: break;
    }
    return {};
}

}  // namespace FormulaSetter::Parts
