// Boundary labels step aside from the design markers, so that a marker
// never hides the label of the boundary it is checked against, and from
// each other, where two boundaries end close together.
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
constexpr double kGap = 50.0;

struct Box {
    double left, top, right, bottom;
    bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Box MarkerBox(const Spot& s)
{
    return {s.x - kMarkerReach, s.y - kMarkerReach, s.x + kMarkerReach, s.y + kMarkerReach};
}

// The letter and its subscript as they stand, twips.
Box LabelBox(const MQChartBox& box, std::size_t i, double left, double top)
{
    const ChartLabel& letter = *box.lblQMhf[i];
    const ChartLabel& sub = *box.lblQMhfwith[i];
    const double perX = Twips::PerPixelX(&box), perY = Twips::PerPixelY(&box);
    const double right = std::max(left + letter.width() * perX, left + 150 + sub.width() * perX);
    const double bottom = std::max(top + letter.height() * perY, top + 75 + sub.height() * perY);
    return {left, top, right, bottom};
}

bool UnderMarker(const Box& label, std::span<const Spot> markers)
{
    return std::any_of(markers.begin(), markers.end(), [&](const Spot& s) { return label.Meets(MarkerBox(s)); });
}

// A tick or title label as it stands (grown by its caption), twips.
Box WidgetBox(const MQChartBox& box, const ChartLabel& label)
{
    const double perX = Twips::PerPixelX(&box), perY = Twips::PerPixelY(&box);
    const QRect r = label.geometry();
    return {r.x() * perX, r.y() * perY, (r.x() + r.width()) * perX, (r.y() + r.height()) * perY};
}

// Whether the boundary label i standing at `label` meets another shown
// label: another boundary label (of those before `upTo`), a tick value or
// an axis title.
bool MeetsOtherLabel(const MQChartBox& box, std::size_t i, const Box& label, std::size_t upTo = 9)
{
    for (std::size_t j = 0; j < box.lblQMhf.size() && j < upTo; ++j) {
        const ChartLabel& other = *box.lblQMhf[j];
        if (j != i && other.Visible() && label.Meets(LabelBox(box, j, other.Left(), other.Top()))) return true;
    }
    for (const auto* labels : {&box.lblQ, &box.lblM})
        for (const ChartLabel* other : *labels)
            if (other->Visible() && label.Meets(WidgetBox(box, *other))) return true;
    return false;
}

// Clear of every marker and of the other shown labels.
bool Free(const MQChartBox& box, std::size_t i, const Box& label, std::span<const Spot> markers)
{
    return !UnderMarker(label, markers) && !MeetsOtherLabel(box, i, label);
}

void MoveLabel(MQChartBox& box, std::size_t i, double x, double y)
{
    box.lblQMhf[i]->Move(static_cast<int32_t>(x), static_cast<int32_t>(y));
    box.lblQMhfwith[i]->Move(static_cast<int32_t>(x) + 150, static_cast<int32_t>(y) + 75);
}

// Where the label may go instead: under the markers it meets, to their
// right, or to their left; inside the plot and off the other labels.
void TryOthers(MQChartBox& box, std::size_t i, std::span<const Spot> markers)
{
    ChartLabel& letter = *box.lblQMhf[i];
    const double left = letter.Left(), top = letter.Top();
    const Box here = LabelBox(box, i, left, top);
    const double width = here.right - here.left, height = here.bottom - here.top;
    double below = top, right = left, leftOf = left;
    for (const Spot& s : markers) {
        const Box m = MarkerBox(s);
        if (!here.Meets(m)) continue;
        below = std::max(below, m.bottom);
        right = std::max(right, m.right + kGap);
        leftOf = std::min(leftOf, m.left - kGap - width);
    }
    const double plotLeft = ChartX(box, 0.0) + kGap, plotBottom = ChartY(0.0);
    const std::array<std::array<double, 2>, 3> places{{{left, below}, {right, top}, {leftOf, top}}};
    for (const auto& [x, y] : places) {
        if (x < plotLeft || x + width > box.Width() || y + height > plotBottom) continue;
        if (!Free(box, i, LabelBox(box, i, x, y), markers)) continue;
        MoveLabel(box, i, x, y);
        return;
    }
}

// Where a boundary label that meets an earlier one (or a tick value or
// title) may go instead: above that label, under it, to its right or to
// its left.
void StepApart(MQChartBox& box, std::size_t i, const Area& area)
{
    const ChartLabel& letter = *box.lblQMhf[i];
    const Box here = LabelBox(box, i, letter.Left(), letter.Top());
    const double width = here.right - here.left, height = here.bottom - here.top;
    std::vector<Box> met;
    for (std::size_t j = 0; j < i; ++j) {
        const ChartLabel& other = *box.lblQMhf[j];
        if (!other.Visible()) continue;
        const Box o = LabelBox(box, j, other.Left(), other.Top());
        if (here.Meets(o)) met.push_back(o);
    }
    for (const auto* labels : {&box.lblQ, &box.lblM})
        for (const ChartLabel* other : *labels)
            if (other->Visible() && here.Meets(WidgetBox(box, *other))) met.push_back(WidgetBox(box, *other));
    for (const Box& o : met) {
        const std::array<std::array<double, 2>, 4> places{{{here.left, o.top - kGap - height},
                                                           {here.left, o.bottom + kGap},
                                                           {o.right + kGap, here.top},
                                                           {o.left - kGap - width, here.top}}};
        for (const auto& [x, y] : places) {
            const Box there = LabelBox(box, i, x, y);
            if (there.left < area.left || there.top < area.top || there.right > area.right ||
                there.bottom > area.bottom)
                continue;
            if (MeetsOtherLabel(box, i, there)) continue;
            MoveLabel(box, i, x, y);
            return;
        }
    }
}

} // namespace

void KeepLabelsClear(MQChartBox& box, std::span<const Spot> markers)
{
    for (std::size_t i = 0; i < box.lblQMhf.size(); ++i) {
        if (!box.lblQMhf[i]->Visible()) continue;
        if (!UnderMarker(LabelBox(box, i, box.lblQMhf[i]->Left(), box.lblQMhf[i]->Top()), markers)) continue;
        TryOthers(box, i, markers);
    }
}

// The earlier label stays: the allowable boundaries before the ultimate.
void KeepLabelsApart(MQChartBox& box, const Area& area)
{
    for (std::size_t i = 0; i < box.lblQMhf.size(); ++i) {
        const ChartLabel& letter = *box.lblQMhf[i];
        if (!letter.Visible()) continue;
        if (MeetsOtherLabel(box, i, LabelBox(box, i, letter.Left(), letter.Top()), i)) StepApart(box, i, area);
    }
}

} // namespace modMain::ChartSteps
