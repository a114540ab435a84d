// Boundary labels step aside, so that what they say stays legible: from
// the curves and lines drawn on the chart (a boundary crossing a label's
// text hides it), from the design markers, which would hide the label of
// the boundary they are checked against, and from each other, where two
// boundaries end close together.
#include <QFontMetricsF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <vector>

#include "MQChartBox.h"
#include "modMain_chart.h"
#include "modMain_chart_internal.h"
#include "platform/ui/Twips.h"

namespace modMain::ChartSteps {
namespace {

// A marker reaches 60 twips from its point; the pen of a cross adds some.
constexpr double kMarkerReach = 60.0 + 45.0;
// Labels 0 to 5 never start further right than this before the right edge.
constexpr double kRightHold = 495.0;
// Text stays this far off the axes (their pen and a pixel).
constexpr double kAxisClear = 30.0;
// A label moves at most this far from its own place, in steps of this.
constexpr double kSearchReach = 900.0;
constexpr double kSearchStep = 30.0;

struct Box {
    double left, top, right, bottom;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    Box Shifted(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

Box MarkerBox(const Spot& s)
{
    return {s.x - kMarkerReach, s.y - kMarkerReach, s.x + kMarkerReach, s.y + kMarkerReach};
}

// A tick or title label as it stands (grown by its caption), twips.
Box WidgetBox(const ChartLabel& label, double perX, double perY)
{
    const QRect r = label.geometry();
    return {r.x() * perX, r.y() * perY, (r.x() + r.width()) * perX, (r.y() + r.height()) * perY};
}

// The ink of a label's text standing at (0, 0), twips: the text hangs from
// the top edge by its font's ascent.
Box InkAtOrigin(const ChartLabel& label, double perX, double perY)
{
    const QFontMetricsF metrics(label.font());
    const QRectF ink = metrics.tightBoundingRect(label.text());
    const double baseline = metrics.ascent() * perY;
    return {ink.left() * perX, baseline + ink.top() * perY, ink.right() * perX, baseline + ink.bottom() * perY};
}

// Whether segments ab and cd cross.
bool Cross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const auto turn = [](QPointF o, QPointF p, QPointF q) {
        return (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
    };
    const auto apart = [](double u, double v) { return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0); };
    return apart(turn(c, d, a), turn(c, d, b)) && apart(turn(a, b, c), turn(a, b, d));
}

// Whether the segment ab meets the box.
bool SegmentMeets(const Box& r, QPointF a, QPointF b)
{
    if (std::max(a.x(), b.x()) < r.left || std::min(a.x(), b.x()) > r.right || std::max(a.y(), b.y()) < r.top ||
        std::min(a.y(), b.y()) > r.bottom)
        return false;
    // The segment's line passes between the corners unless all four lie on one side of it.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const auto side = [&](double x, double y) { return dx * (y - a.y()) - dy * (x - a.x()); };
    const std::array<double, 4> sides{side(r.left, r.top), side(r.right, r.top), side(r.left, r.bottom),
                                      side(r.right, r.bottom)};
    const bool allAbove = std::all_of(sides.begin(), sides.end(), [](double v) { return v > 0.0; });
    const bool allBelow = std::all_of(sides.begin(), sides.end(), [](double v) { return v < 0.0; });
    return !allAbove && !allBelow;
}

// A coloured stroke (a boundary, its dots, a marker): the axes and the grid
// run under every label.
struct Curve {
    QPointF a, b;
    double reachX, reachY;  // half the pen, a pixel for the rounding to pixels and a pixel between
    int32_t color;
    bool line;
};

// What the boundary labels keep clear of, gathered once for a pass.
class Scene {
public:
    Scene(const MQChartBox& box, const Area& area, std::span<const Spot> markers)
        : box_(box), area_(area), markers_(markers), perX_(Twips::PerPixelX(&box)), perY_(Twips::PerPixelY(&box))
    {
        for (const MQChartBox::Stroke& s : box.Strokes()) {
            if (s.color == kChartBlack || s.color == kChartCyan) continue;
            const double reach = s.width / 2.0 + 2.0;
            curves_.push_back({{s.x1, s.y1}, {s.x2, s.y2}, reach * perX_, reach * perY_, s.color,
                               s.kind == MQChartBox::Stroke::Kind::Line});
        }
        for (const auto* labels : {&box.lblQ, &box.lblM})
            for (const ChartLabel* other : *labels)
                if (other->Visible()) ticks_.push_back(WidgetBox(*other, perX_, perY_));
        for (std::size_t i = 0; i < 9; ++i) {
            ink_[i] = {InkAtOrigin(*box.lblQMhf[i], perX_, perY_),
                       InkAtOrigin(*box.lblQMhfwith[i], perX_, perY_).Shifted(150, 75)};
            size_[i] = QSizeF(std::max(box.lblQMhf[i]->width() * perX_, 150 + box.lblQMhfwith[i]->width() * perX_),
                              std::max(box.lblQMhf[i]->height() * perY_, 75 + box.lblQMhfwith[i]->height() * perY_));
        }
    }

    bool Shown(std::size_t i) const { return box_.lblQMhf[i]->Visible(); }
    QPointF Place(std::size_t i) const
    {
        return {static_cast<double>(box_.lblQMhf[i]->Left()), static_cast<double>(box_.lblQMhf[i]->Top())};
    }

    // The letter and its subscript as they stand at `at`.
    Box Label(std::size_t i, QPointF at) const
    {
        return {at.x(), at.y(), at.x() + size_[i].width(), at.y() + size_[i].height()};
    }

    bool UnderMarker(std::size_t i, QPointF at) const
    {
        const Box label = Label(i, at);
        return std::any_of(markers_.begin(), markers_.end(), [&](const Spot& s) { return label.Meets(MarkerBox(s)); });
    }

    // Whether label i at `at` meets another shown label: another boundary
    // label (of those before `upTo`), a tick value or an axis title.
    bool MeetsOtherLabel(std::size_t i, QPointF at, std::size_t upTo = 9) const
    {
        const Box label = Label(i, at);
        for (std::size_t j = 0; j < 9 && j < upTo; ++j)
            if (j != i && Shown(j) && label.Meets(Label(j, Place(j)))) return true;
        return std::any_of(ticks_.begin(), ticks_.end(), [&](const Box& t) { return label.Meets(t); });
    }

    // Whether the label's text would lie on a curve.
    bool OnCurve(std::size_t i, QPointF at) const
    {
        for (const Box& ink : Ink(i, at))
            for (const Curve& c : curves_)
                if (SegmentMeets({ink.left - c.reachX, ink.top - c.reachY, ink.right + c.reachX, ink.bottom + c.reachY},
                                 c.a, c.b))
                    return true;
        return false;
    }

    // Whether a line of another colour than the label's own boundary runs
    // between the label and the point it names: the label would seem to
    // name that line's point instead.
    bool CutOff(std::size_t i, QPointF at) const
    {
        static constexpr int32_t kOwn[3] = {kChartGreen, kChartBlue, kChartRed};
        const std::array<Box, 2> ink = Ink(i, at);
        const QPointF point = box_.lblQMhfPoint[i];
        const QPointF nearest(
            std::clamp(point.x(), std::min(ink[0].left, ink[1].left), std::max(ink[0].right, ink[1].right)),
            std::clamp(point.y(), std::min(ink[0].top, ink[1].top), std::max(ink[0].bottom, ink[1].bottom)));
        return std::any_of(curves_.begin(), curves_.end(), [&](const Curve& c) {
            return c.line && c.color != kOwn[i % 3] && Cross(point, nearest, c.a, c.b);
        });
    }

    // The text inside the area, off its axes, and labels 0 to 5 held off
    // the right edge.
    bool Inside(std::size_t i, QPointF at) const
    {
        if (i <= 5 && at.x() > area_.right - kRightHold) return false;
        return std::all_of(ink_[i].begin(), ink_[i].end(), [&](const Box& b) {
            const Box ink = b.Shifted(at.x(), at.y());
            return ink.left >= area_.left + kAxisClear && ink.top >= area_.top && ink.right <= area_.right &&
                   ink.bottom <= area_.bottom - kAxisClear;
        });
    }

    // A place where label i may stand: inside the area, off every curve and
    // marker and every other shown label, on the side of the other lines
    // where its point lies.
    bool Free(std::size_t i, QPointF at) const
    {
        return Inside(i, at) && !UnderMarker(i, at) && !MeetsOtherLabel(i, at) && !OnCurve(i, at) && !CutOff(i, at);
    }

private:
    std::array<Box, 2> Ink(std::size_t i, QPointF at) const
    {
        return {ink_[i][0].Shifted(at.x(), at.y()), ink_[i][1].Shifted(at.x(), at.y())};
    }

    const MQChartBox& box_;
    Area area_;
    std::span<const Spot> markers_;
    double perX_, perY_;
    std::vector<Curve> curves_;
    std::vector<Box> ticks_;
    std::array<std::array<Box, 2>, 9> ink_{};
    std::array<QSizeF, 9> size_{};  // the letter and its subscript together
};

void MoveLabel(MQChartBox& box, std::size_t i, QPointF at)
{
    const auto x = static_cast<int32_t>(at.x()), y = static_cast<int32_t>(at.y());
    box.lblQMhf[i]->Move(x, y);
    box.lblQMhfwith[i]->Move(x + 150, y + 75);
}

// The steps a label may take, nearest first; of two as near, the one
// upwards, then the one to the right.
const std::vector<QPointF>& Offsets()
{
    static const std::vector<QPointF> offsets = [] {
        std::vector<QPointF> out;
        const int n = static_cast<int>(kSearchReach / kSearchStep);
        for (int y = -n; y <= n; ++y)
            for (int x = -n; x <= n; ++x)
                if (x * x + y * y <= n * n && (x != 0 || y != 0)) out.emplace_back(x * kSearchStep, y * kSearchStep);
        std::stable_sort(out.begin(), out.end(), [](const QPointF& a, const QPointF& b) {
            const double da = QPointF::dotProduct(a, a), db = QPointF::dotProduct(b, b);
            if (da != db) return da < db;
            if (a.y() != b.y()) return a.y() < b.y();
            return a.x() > b.x();
        });
        return out;
    }();
    return offsets;
}

// Label i to the nearest free place within reach of where it stands; it
// keeps its place when there is none.
void MoveToFreePlace(MQChartBox& box, const Scene& scene, std::size_t i)
{
    const QPointF here = scene.Place(i);
    for (const QPointF& step : Offsets()) {
        if (!scene.Free(i, here + step)) continue;
        MoveLabel(box, i, here + step);
        return;
    }
}

} // namespace

void KeepLabelsClear(MQChartBox& box, std::span<const Spot> markers)
{
    const Scene scene(box, {ChartX(box, 0.0), 0.0, static_cast<double>(box.Width()), ChartY(0.0)}, markers);
    for (std::size_t i = 0; i < 9; ++i) {
        if (!scene.Shown(i)) continue;
        const QPointF here = scene.Place(i);
        if (scene.UnderMarker(i, here) || scene.OnCurve(i, here)) MoveToFreePlace(box, scene, i);
    }
}

// The earlier label stays: the allowable boundaries before the ultimate.
void KeepLabelsApart(MQChartBox& box, const Area& area)
{
    const Scene scene(box, area, {});
    for (std::size_t i = 0; i < 9; ++i) {
        if (!scene.Shown(i)) continue;
        const QPointF here = scene.Place(i);
        if (scene.MeetsOtherLabel(i, here, i) || scene.OnCurve(i, here)) MoveToFreePlace(box, scene, i);
    }
}

} // namespace modMain::ChartSteps
