#pragma once
// Where the capacity labels of the strength sheet's chart go. A label
// stands beside its point as usual; when that place would cover a marker,
// a label placed before it or the legend, or leave the plot, it takes the
// nearest free place around the point: below it, to its left, a row higher
// or lower; with none free it keeps its usual place.
// Boxes are page twips.
#include <vector>

namespace modPrint {

struct LabelBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Meets(const LabelBox& o) const { return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom; }
    bool Inside(const LabelBox& o) const { return Left >= o.Left && Right <= o.Right && Top >= o.Top && Bottom <= o.Bottom; }
};

class ChartLabelPlacer {
public:
    // Labels stay inside the area.
    explicit ChartLabelPlacer(const LabelBox& area) : area_(area) {}

    // A marker or block that no label may cover.
    void Keep(const LabelBox& box) { kept_.push_back(box); }

    // The box of a label width × height for the point (x, y) whose usual
    // top-left corner is (x + 50, y + usualDy); the box is kept from then on.
    LabelBox Place(double x, double y, double usualDy, double width, double height);

private:
    bool Free(const LabelBox& box) const;

    LabelBox area_;
    std::vector<LabelBox> kept_;
};

}  // namespace modPrint
