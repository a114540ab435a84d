#include "PdfContent.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "PdfFonts.h"
#include "PdfObject.h"
#include "PdfPageTexts.h"
#include "PdfSyntax.h"

namespace PdfContent {

namespace {

using std::string_view_literals::operator""sv;

using PdfSyntax::Real;

// Qt places glyphs in 1/64 units, cut towards zero.
double Fixed(double v)
{
    return static_cast<double>(static_cast<int>(v * 64.0)) / 64.0;
}

void Matrix(std::string& s, const QTransform& m)
{
    // The shift of every table row: its four fixed numbers written as such.
    if (m.m11() == 1 && m.m12() == 0 && m.m21() == 0 && m.m22() == 1) {
        s += "1 0 0 1 "sv;
        Real(s, m.dx());
        Real(s, m.dy());
        s += "cm\n"sv;
        return;
    }
    Real(s, m.m11());
    Real(s, m.m12());
    Real(s, m.m21());
    Real(s, m.m22());
    Real(s, m.dx());
    Real(s, m.dy());
    s += "cm\n"sv;
}

void Rgb(std::string& s, const QColor& c)
{
    Real(s, c.redF());
    Real(s, c.greenF());
    Real(s, c.blueF());
}

// The outline as Qt's engine writes a path: closed where it ends on its start.
void Path(std::string& s, const QPainterPath& path)
{
    const int n = path.elementCount();
    if (n == 0) return;
    int start = -1;
    const auto closes = [&](int last) {
        return start >= 0 && path.elementAt(start).x == path.elementAt(last).x &&
               path.elementAt(start).y == path.elementAt(last).y;
    };
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            if (start >= 0 && closes(i - 1)) s += "h\n"sv;
            Real(s, e.x);
            Real(s, e.y);
            s += "m\n"sv;
            start = i;
        } else if (e.type == QPainterPath::LineToElement) {
            Real(s, e.x);
            Real(s, e.y);
            s += "l\n"sv;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < n) {
            for (int k = 0; k < 3; ++k) {
                Real(s, path.elementAt(i + k).x);
                Real(s, path.elementAt(i + k).y);
            }
            s += "c\n"sv;
            i += 2;
        }
    }
    if (closes(n - 1)) s += "h\n"sv;
}

const char* PathOperator(const QPainterPath& path, bool filled, bool stroked)
{
    const bool winding = path.fillRule() == Qt::WindingFill;
    if (filled && stroked) return winding ? "B\n" : "B*\n";
    if (filled) return winding ? "f\n" : "f*\n";
    return "S\n";
}

// A rule thinner than a device unit is drawn as the thinnest line; any
// other pen is used as given (not copied: pages hold thousands of rules).
const QPen& Fit(const QPen& pen, std::optional<QPen>& thinnest)
{
    if (pen.style() == Qt::NoPen || pen.isCosmetic() || pen.widthF() >= 1.0) return pen;
    thinnest = pen;
    thinnest->setWidth(0);
    thinnest->setCosmetic(true);
    return *thinnest;
}

std::string PenState(const QPen& pen)
{
    std::string s;
    Rgb(s, pen.color());
    s += "RG\n"sv;
    Real(s, pen.widthF());
    s += "w "sv;
    const int cap = pen.capStyle() == Qt::SquareCap ? 2 : pen.capStyle() == Qt::RoundCap ? 1 : 0;
    PdfSyntax::Int(s, cap);
    s += " J "sv;
    int join = 0;
    switch (pen.joinStyle()) {
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
        Real(s, std::max(1.0, pen.miterLimit()));
        s += "M "sv;
        break;
    case Qt::BevelJoin: join = 2; break;
    case Qt::RoundJoin: join = 1; break;
    default: break;
    }
    PdfSyntax::Int(s, join);
    s += " j ["sv;
    double w = pen.widthF();
    if (w < 0.001) w = 1;
    for (const double dash : pen.dashPattern()) Real(s, std::max(dash * w, 0.0001));
    s += ']';
    Real(s, pen.dashOffset() * w);
    s += " d\n"sv;
    return s;
}

struct State {
    std::string fill;
    std::string stroke;
    // What the strings above were written from: the same colour or pen
    // again is known without writing it.
    std::optional<QColor> fillColor;
    std::optional<QPen> pen;
    const PdfFace* font = nullptr;
    double size = 0;
};

class Builder {
public:
    // Writes into `out`, emptied first; finds texts in `texts`, which
    // lists those the page shows.
    Builder(Page& page, std::string& out, PdfPageTexts& texts) : page_(page), s_(out), texts_(texts) { s_.clear(); }

    void Begin(double heightPoints)
    {
        s_ += "/GSa gs\n"sv;
        Matrix(s_, QTransform(72.0 / 1440.0, 0, 0, -72.0 / 1440.0, 0, heightPoints));
    }
    const std::string& End()
    {
        Base();
        return s_;
    }
    // Each text the page shows, once.
    const std::vector<const PdfPageTexts::Held*>& Shown() const { return texts_.Shown(); }

    void operator()(const PrintOps::Text& t)
    {
        if (t.text.isEmpty()) return;
        const PdfShaped& shaped = Shaped(t);
        if (shaped.runs.empty()) return;
        if (t.angle != 0) {
            Base();
            Push();
            if (t.clip) ClipPath(*t.clip);
            Matrix(s_, QTransform::fromTranslate(t.topLeft.x(), t.topLeft.y()).rotate(-t.angle));
            Glyphs(t, shaped);
            Pop();
            return;
        }
        Rules();
        const bool clipped = t.clip && !InkInside(t);
        if (clipped ? clip_ && *clip_ != *t.clip : clip_.has_value()) Unclip();
        // A text that starts on its corner shares the group of its row and
        // is moved to its corner inside it: the same numbers for the
        // renderer as a group of its own (the row's move leaves the page's
        // across-move as it was, and the text's across-move is the corner's).
        const double cx = t.topLeft.x();
        const bool onCorner = OnCorner(t, shaped) && Printable(cx);
        const QPointF group = onCorner ? QPointF(0, t.topLeft.y()) : t.topLeft;
        if (shift_ && *shift_ != group) Unshift();
        // Colour and font are set where the groups open, so that the next
        // group has them too.
        if (!shift_) {
            Fill(t.color);
            Font(shaped.runs.front());
        }
        if (clipped && !clip_) {
            Push();
            ClipPath(*t.clip);
            clip_ = *t.clip;
        }
        if (!shift_) {
            Push();
            Matrix(s_, QTransform::fromTranslate(group.x(), group.y()));
            shift_ = group;
        }
        Glyphs(t, shaped, onCorner ? cx : 0);
    }
    void operator()(const PrintOps::Line& l)
    {
        std::optional<QPen> thinnest;
        const QPen& pen = Fit(l.pen, thinnest);
        if (pen.style() == Qt::NoPen) return;
        if (!rules_.empty() && !(rulePen_ == pen)) Rules();
        if (rules_.empty()) {
            Base();
            Stroke(pen);
            rulePen_ = pen;
        }
        rules_.push_back(l.line);
    }
    void operator()(const PrintOps::Rect& r)
    {
        std::optional<QPen> thinnest;
        const QPen& pen = Fit(r.pen, thinnest);
        const bool stroked = pen.style() != Qt::NoPen;
        const bool filled = r.brush.style() != Qt::NoBrush;
        if (!stroked && !filled) return;
        Base();
        if (stroked) Stroke(pen);
        if (filled) Fill(r.brush.color());
        Real(s_, r.rect.x());
        Real(s_, r.rect.y());
        Real(s_, r.rect.width());
        Real(s_, r.rect.height());
        s_ += "re\n"sv;
        s_ += stroked ? (filled ? "B\n" : "S\n") : "f\n";
    }
    void operator()(const PrintOps::Ellipse& e)
    {
        QPainterPath path;
        path.addEllipse(e.rect);
        Shape(path, e.pen, e.brush);
    }
    void operator()(const PrintOps::Polygon& g)
    {
        if (g.points.isEmpty()) return;
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.moveTo(g.points[0]);
        for (qsizetype i = 1; i < g.points.size(); ++i) path.lineTo(g.points[i]);
        path.closeSubpath();
        Shape(path, g.pen, g.brush);
    }
    void operator()(const PrintOps::Picture& p)
    {
        if (p.image.isNull()) return;
        Base();
        const int index = static_cast<int>(page_.images.size());
        page_.images.push_back(Encode(p.image));
        const Image& im = page_.images.back();
        Push();
        s_ += "/GSa gs\n"sv;
        Matrix(s_, QTransform(p.target.width() / im.width, 0, 0, p.target.height() / im.height, p.target.x(),
                              p.target.y()));
        PdfSyntax::Int(s_, im.width);
        s_ += " 0 0 "sv;
        PdfSyntax::Int(s_, -im.height);
        s_ += " 0 "sv;
        PdfSyntax::Int(s_, im.height);
        s_ += " cm /Im"sv;
        PdfSyntax::Int(s_, index);
        s_ += " Do\n"sv;
        Pop();
    }

private:
    // Clipping cuts nothing of a text whose ink stays clear of the clip's
    // edges by more than a device unit rounds a clip to.
    static bool InkInside(const PrintOps::Text& t)
    {
        if (!t.ink || !t.clip || t.angle != 0) return false;
        return t.clip->adjusted(4, 4, -4, -4).contains(*t.ink);
    }

    // One text object holds the texts of a group; what may not stand in
    // one ends it.
    void BeginText()
    {
        if (inText_) return;
        s_ += "BT\n"sv;
        inText_ = true;
    }
    void EndText()
    {
        if (inText_) s_ += "ET\n"sv;
        inText_ = false;
        line_.reset();
    }
    void Push()
    {
        EndText();
        s_ += "q\n"sv;
        saved_.push_back(state_);
    }
    void Pop()
    {
        EndText();
        s_ += "Q\n"sv;
        state_ = saved_.back();
        saved_.pop_back();
    }
    void ClipPath(const QRectF& rect)
    {
        QPainterPath path;
        path.addRect(rect);
        Path(s_, path);
        s_ += "W* n\n"sv;
    }
    void Unshift()
    {
        if (!shift_) return;
        Pop();
        shift_.reset();
    }
    void Unclip()
    {
        if (!clip_) return;
        Unshift();
        Pop();
        clip_.reset();
    }
    // Back to the page's own state, as shapes are given on the page.
    // Rules of one solid pen that continue one another are stroked as one.
    void Rules()
    {
        if (rules_.empty()) return;
        // Only where nothing shows through: a rule over a rule would not.
        const bool join = rules_.size() > 1 && rulePen_.style() == Qt::SolidLine && rulePen_.color().alpha() == 255;
        std::vector<QLineF> joined;
        if (join) joined = JoinedRules(rules_);
        for (const QLineF& line : join ? joined : rules_) {
            Real(s_, line.x1());
            Real(s_, line.y1());
            s_ += "m\n"sv;
            Real(s_, line.x2());
            Real(s_, line.y2());
            s_ += "l\nS\n"sv;
        }
        rules_.clear();
    }
    void Base()
    {
        Rules();
        EndText();
        Unclip();
        Unshift();
    }
    void Fill(const QColor& c)
    {
        if (state_.fillColor && *state_.fillColor == c) return;
        // Every row sets its colour again inside its own state: the colour
        // last formatted is not formatted again.
        if (!written_ || written_->first != c) {
            std::string f;
            Rgb(f, c);
            written_.emplace(c, std::move(f));
        }
        const std::string& f = written_->second;
        state_.fillColor = c;
        if (f == state_.fill) return;
        s_ += f;
        s_ += "rg\n"sv;
        state_.fill = f;
    }
    void Stroke(const QPen& pen)
    {
        if (state_.pen && *state_.pen == pen) return;
        std::string p = PenState(pen);
        state_.pen = pen;
        if (p == state_.stroke) return;
        s_ += p;
        state_.stroke = std::move(p);
    }
    void Shape(const QPainterPath& path, const QPen& rawPen, const QBrush& brush)
    {
        std::optional<QPen> thinnest;
        const QPen& pen = Fit(rawPen, thinnest);
        const bool stroked = pen.style() != Qt::NoPen;
        const bool filled = brush.style() != Qt::NoBrush;
        if (!stroked && !filled) return;
        Base();
        if (stroked) Stroke(pen);
        if (filled) Fill(brush.color());
        Path(s_, path);
        s_ += PathOperator(path, filled, stroked);
    }

    // The pages draw the same texts (one string shared by every step that
    // draws it) over and over: each is asked of the program once a thread,
    // by where the string lies (PdfPageTexts).
    const PdfShaped& Shaped(const PrintOps::Text& t)
    {
        const int font = FontId(t.font);
        if (const PdfShaped* known = texts_.Show(t.text, font)) return *known;
        return texts_.Add(t.text, font, PdfFontSet::Shape(font, t.font, t.text));
    }

    // The page's few fonts are told apart by comparing them (mostly copies
    // of one font, equal at a glance).
    int FontId(const QFont& font)
    {
        for (const auto& [known, id] : fontIds_)
            if (known == font) return id;
        fontIds_.emplace_back(font, PdfFontSet::FontId(font));
        return fontIds_.back().second;
    }

    // Whether the text is one run placed at once from its corner.
    static bool OnCorner(const PrintOps::Text& t, const PdfShaped& shaped)
    {
        return shaped.runs.size() == 1 && shaped.actual.isEmpty() && shaped.runs[0].steady &&
               Fixed(t.offset.x()) + shaped.runs[0].x[0] == 0;
    }

    // Whether the number is written exactly (PdfSyntax::Real writes nine
    // digits): a move between two such numbers lands on the second exactly.
    static bool Printable(double v)
    {
        v = std::fabs(v);
        if (!(v < 1e6) || v * 64 != std::floor(v * 64)) return false;
        // v is k / 64: its fraction has a place for each halving of 1 it needs.
        const auto k = static_cast<uint32_t>(v * 64);
        const uint32_t whole = k >> 6, fraction = k & 63;
        const int digits = whole >= 100000 ? 6 : whole >= 10000 ? 5 : whole >= 1000 ? 4 : whole >= 100 ? 3 : whole >= 10 ? 2 : 1;
        const int places = fraction == 0 ? 0 : 6 - std::countr_zero(fraction);
        return digits + places <= 9;
    }

    // The start of the line the run is placed on: by a move from the line
    // before where both are written exactly, else by the text matrix.
    void LineAt(double x, double y)
    {
        const bool exact = Printable(x) && Printable(y);
        if (line_ && exact && Printable(x - line_->x()) && Printable(line_->y() - y)) {
            Real(s_, x - line_->x());
            Real(s_, line_->y() - y);
            s_ += "Td "sv;
        } else {
            s_ += "1 0 0 -1 "sv;
            Real(s_, x);
            Real(s_, y);
            s_ += "Tm "sv;
        }
        if (exact) line_ = QPointF(x, y);
        else line_.reset();
    }

    void Glyphs(const PrintOps::Text& t, const PdfShaped& shaped, double cx = 0)
    {
        Fill(t.color);
        BeginText();
        const double px = cx + Fixed(t.offset.x());
        const double py = Fixed(t.offset.y() + t.ascent);
        // Read back as written, whatever characters the glyphs name.
        const bool actual = !shaped.actual.isEmpty();
        if (actual) Spanned(shaped.actual);
        for (const PdfRun& run : shaped.runs) Run(run, px, py, actual);
        if (actual) s_ += "EMC\n"sv;
    }

    void Font(const PdfRun& run)
    {
        if (state_.font == run.face && state_.size == run.size) return;
        s_ += "/F"sv;
        PdfSyntax::Int(s_, Named(run.face));
        s_ += ' ';
        Real(s_, run.size);
        s_ += "Tf\n"sv;
        state_.font = run.face;
        state_.size = run.size;
    }

    // The text a glyph of the run carries of its own (see PdfRun::actual).
    static const QString* ActualOf(const PdfRun& run, size_t i, bool marked)
    {
        if (!marked) return nullptr;
        for (const auto& [at, text] : run.actual)
            if (at == i) return &text;
        return nullptr;
    }

    void Show(const PdfRun& run, size_t from, size_t to)
    {
        s_ += '<';
        s_.append(run.hex, 4 * from, 4 * (to - from));
        s_ += "> Tj\n"sv;
    }

    void Spanned(const QString& actual)
    {
        s_ += "/Span "sv;
        Pdf::Dict().Set("ActualText", Pdf::Text{actual}).Write(s_);
        s_ += " BDC\n"sv;
    }

    // Glyphs with an actual text of their own are shown on their own, in
    // their span; the others together.
    void Steady(const PdfRun& run)
    {
        size_t from = 0;
        for (size_t i = 0; i < run.glyphs.size(); ++i) {
            const QString* actual = ActualOf(run, i, true);
            if (actual == nullptr) continue;
            if (from < i) Show(run, from, i);
            Spanned(*actual);
            Show(run, i, i + 1);
            s_ += "EMC\n"sv;
            from = i + 1;
        }
        if (from < run.glyphs.size()) Show(run, from, run.glyphs.size());
    }

    void Placed(const PdfRun& run, double px, double py, double lastX, bool marked)
    {
        double lastY = 0;
        for (size_t i = 0; i < run.glyphs.size(); ++i) {
            double x = px + run.x[i];
            if (run.slanted) x += .3 * py;
            Real(s_, x - lastX);
            Real(s_, lastY - py);
            s_ += "Td "sv;
            const QString* actual = ActualOf(run, i, marked);
            if (actual != nullptr) Spanned(*actual);
            Show(run, i, i + 1);
            if (actual != nullptr) s_ += "EMC\n"sv;
            lastX = x;
            lastY = py;
        }
    }

    // The page names its faces in the order it first uses them.
    int Named(const PdfFace* face)
    {
        const auto it = std::find(page_.fonts.begin(), page_.fonts.end(), face);
        if (it != page_.fonts.end()) return static_cast<int>(it - page_.fonts.begin());
        page_.fonts.push_back(face);
        return static_cast<int>(page_.fonts.size()) - 1;
    }

    // Within a text given as a whole, a run's second drawing needs no span
    // of its own (and a reader keeps only the innermost).
    void Run(const PdfRun& run, double px, double py, bool inSpan)
    {
        Font(run);
        if (run.steady) {
            LineAt(px + run.x[0], py);
            Steady(run);
            return;
        }
        line_.reset();
        const char* matrix = run.slanted ? "1 0 .3 -1 0 0 Tm\n" : "1 0 0 -1 0 0 Tm\n";
        s_ += matrix;
        Placed(run, px, py, 0, true);
        if (run.emboldened) {
            s_ += matrix;
            if (!inSpan) s_ += "/Span << /ActualText <> >> BDC\n"sv;
            Placed(run, px, py, run.boldShift, false);
            if (!inSpan) s_ += "EMC\n"sv;
        }
    }

    Page& page_;
    std::string& s_;
    State state_;
    std::vector<State> saved_;
    std::optional<QRectF> clip_;
    std::optional<QPointF> shift_;
    bool inText_ = false;
    std::vector<QLineF> rules_;  // waiting to be stroked, with rulePen_
    QPen rulePen_;
    std::optional<QPointF> line_;  // where the text object's line starts, written exactly
    // The texts the page shows, each once, for the document's fonts.
    PdfPageTexts& texts_;
    std::vector<std::pair<QFont, int>> fontIds_;
    std::optional<std::pair<QColor, std::string>> written_;  // the last colour formatted
};

} // namespace

Page Build(const PrintPage& page, PdfFontSet& fonts)
{
    // Each thread writes its pages into one buffer, kept from page to page
    // (a page's stream grows to hundreds of kilobytes); a rare huge one
    // does not keep its memory.
    thread_local std::string buffer;
    thread_local PdfPageTexts texts;
    Page out;
    out.landscape = page.Landscape;
    Builder b(out, buffer, texts);
    b.Begin(page.Landscape ? 595 : 842);
    for (const PrintOps::Op& op : page.Ops) std::visit(b, op);
    out.stream = PdfSyntax::Deflate(b.End());
    fonts.Note(b.Shown());
    if (buffer.capacity() > (size_t{16} << 20)) std::string().swap(buffer);
    texts.EndPage();
    return out;
}

} // namespace PdfContent
