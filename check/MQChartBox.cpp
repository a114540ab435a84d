/*
 * Keeps a chart as a list of strokes in twips and replays the whole list on every paint. Line and
 * PSet append with the pen width in force at that moment; Cls empties the list, and BackColor goes
 * through it, so a background has to be set before the drawing it belongs to. Painting converts to
 * pixels, drops strokes that are not finite, clips the rest and rounds them. The labels are child
 * widgets apart from the strokes, and nested Holds batch their changes.
 */
#include "MQChartBox.h"

#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "platform/print/PrintFont.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VbColor.h"

namespace {

// Lines are cut to the box and a margin before they reach the painter, so
// a point far outside (a design force beyond the axes) never hands the
// painter coordinates it cannot take.
constexpr double kMarginPixels = 16.0;

struct Segment {
    double x1, y1, x2, y2;
};

// Liang–Barsky: false when nothing of the segment lies in [lo, hi]².
bool ClipSegment(Segment& s, double xlo, double ylo, double xhi, double yhi)
{
    // Each edge gives a pair p, q, and the point at parameter t lies inside it when p * t <= q.
    // With x from -20 to 80 and xlo = -16, p = -100 and q = -4, so t0 rises to 0.04 and the start
    // moves to x = -16.
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double t0 = 0.0, t1 = 1.0;
    const std::pair<double, double> edges[] = {
        {-dx, s.x1 - xlo}, {dx, xhi - s.x1}, {-dy, s.y1 - ylo}, {dy, yhi - s.y1}};
    for (const auto& [p, q] : edges) {
        // Parallel to this edge: t plays no part, the sign of q alone decides, and the division by
        // zero is avoided. A dot takes this branch for all four edges.
        if (p == 0.0) {
            if (q < 0.0) return false;
            continue;
        }
        const double t = q / p;
        // A negative p means the segment enters through this edge, which can only raise t0; a
        // positive one means it leaves, which can only lower t1. Once they cross, nothing is left.
        if (p < 0.0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    // The braced value is complete before it is assigned, so both ends are computed from the old
    // x1 and y1.
    s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    return true;
}

QFont SymbolFont()
{
    QFont f(PrintFontMap::Family("Times New Roman"));
    f.setPointSizeF(9.0);
    f.setItalic(true);
    return f;
}

} // namespace

MQChartBox::MQChartBox(QWidget* parent, int32_t width, int32_t height)
    : QWidget(parent), width_(width), height_(height)
{
    // Qt does not clear the background under this attribute, so paintEvent must fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The chart's size is fixed in twips; a layout must not stretch it.
    setFixedSize(Twips::ToPixelsX(width_, this), Twips::ToPixelsY(height_, this));
    // The window font of the original forms; the tick and unit labels are
    // sized for it.
    QFont windowFont(PrintFontMap::Family("ＭＳ Ｐゴシック"));
    windowFont.setPointSize(9);
    setFont(windowFont);
    MakeLabels();
}

void MQChartBox::MakeLabels()
{
    const QFont symbol = SymbolFont();
    auto make = [this](int32_t left, int32_t top, int32_t width, int32_t height, const char* caption) {
        auto* l = new ChartLabel(this, left, top, width, height);
        l->Caption(caption);
        return l;
    };
    // The tick labels start empty in the corner; only the titles, 5 and 6, get their place and
    // text here.
    for (std::size_t k = 0; k <= 4; ++k) {
        lblQ[k] = make(0, 0, 400, 180, "");
        lblM[k] = make(0, 0, 450, 180, "");
        lblM[k]->AlignRight();
    }
    lblQ[5] = make(3180, 2925, 165, 225, "Q");
    lblQ[6] = make(3375, 2985, 405, 180, "(kN)");
    lblM[5] = make(120, 0, 195, 225, "M");
    lblM[6] = make(0, 240, 600, 180, "(kN・m)");
    lblM[5]->AlignRight();
    lblM[6]->AlignRight();
    lblQ[5]->setFont(symbol);
    lblM[5]->setFont(symbol);

    static constexpr const char* kSubscripts[9] = {"alh", "ash", "uh", "alhf", "ashf", "uhf", "alh", "ash", "uh"};
    // Entries 0 to 2 are Q, 3 to 8 are M, so the subscript "alh" occurs twice: entry 0 under Q and
    // entry 6 under M.
    for (std::size_t i = 0; i < 9; ++i) {
        lblQMhf[i] = make(0, 0, 255, 255, i <= 2 ? "Q" : "M");
        lblQMhfwith[i] = make(0, 0, 405, 225, kSubscripts[i]);
        lblQMhf[i]->setFont(symbol);
        lblQMhfwith[i]->setFont(symbol);
    }
}

void MQChartBox::Move(int32_t left, int32_t top)
{
    left_ = left;
    top_ = top;
    move(Twips::ToPixelsX(left, parentWidget()), Twips::ToPixelsY(top, parentWidget()));
}

// Each stroke copies the width, so a change leaves those already drawn as they are.
void MQChartBox::DrawWidth(int16_t pixels) { drawWidth_ = pixels < 1 ? int16_t{1} : pixels; }

void MQChartBox::Line(double x1, double y1, double x2, double y2, int32_t color)
{
    strokes_.push_back({Stroke::Kind::Line, x1, y1, x2, y2, color, drawWidth_});
    update();
}

void MQChartBox::PSet(double x, double y, int32_t color)
{
    strokes_.push_back({Stroke::Kind::Dot, x, y, x, y, color, drawWidth_});
    update();
}

void MQChartBox::Cls()
{
    strokes_.clear();
    ++erasures_;
    update();
}

template <class F>
void MQChartBox::ForEachLabel(F&& f)
{
    // Two loops, because the arrays hold 7 and 9 labels and one braced list cannot mix their
    // types.
    for (auto* labels : {&lblQ, &lblM})
        for (ChartLabel* l : *labels) f(*l);
    for (auto* labels : {&lblQMhf, &lblQMhfwith})
        for (ChartLabel* l : *labels) f(*l);
}

MQChartBox::Hold::Hold(MQChartBox& box) : box_(box)
{
    // Only the step from 0 to 1 holds the labels and only the step back to 0 settles them; an
    // inner Hold just counts.
    if (box_.holds_++ == 0) box_.ForEachLabel([](ChartLabel& l) { l.Hold(); });
}

MQChartBox::Hold::~Hold()
{
    if (--box_.holds_ == 0) box_.ForEachLabel([](ChartLabel& l) { l.Settle(); });
}

void MQChartBox::BackColor(int32_t color)
{
    backColor_ = color;
    Cls();
}

void MQChartBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor::ToQColor(backColor_));
    // Taken afresh on each paint from the widget's resolution: at 15 twips per pixel, x = 3855
    // lands on pixel 257.
    const double sx = 1.0 / Twips::PerPixelX(this), sy = 1.0 / Twips::PerPixelY(this);
    const double xlo = -kMarginPixels, ylo = -kMarginPixels;
    const double xhi = width() + kMarginPixels, yhi = height() + kMarginPixels;
    for (const Stroke& s : strokes_) {
        Segment seg{s.x1 * sx, s.y1 * sy, s.x2 * sx, s.y2 * sy};
        // A NaN would fail every comparison in ClipSegment, pass as visible and reach lround,
        // which has no defined result for it.
        if (!std::isfinite(seg.x1) || !std::isfinite(seg.y1) || !std::isfinite(seg.x2) || !std::isfinite(seg.y2))
            continue;
        if (!ClipSegment(seg, xlo, ylo, xhi, yhi)) continue;
        QPen pen(VbColor::ToQColor(s.color));
        pen.setWidth(s.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        const QPoint a(static_cast<int>(std::lround(seg.x1)), static_cast<int>(std::lround(seg.y1)));
        const QPoint b(static_cast<int>(std::lround(seg.x2)), static_cast<int>(std::lround(seg.y2)));
        if (s.kind == Stroke::Kind::Dot)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    }
}

void MQChartBox::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that began on the box but is released outside it is not a click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    try {
        emit Click();
    } catch (...) {
        // A handler's failure stays here, away from the event loop.
    }
}
