#pragma once
// The pieces of the stress diagrams: a sketch of the beam with its supports
// and load, and the bending (M図) and shear (Q図) diagrams with the hole's
// position and the stresses read there. Moments are drawn on the side in
// tension (sagging below the axis), shears positive above it; values are
// in units of the diagram, shapes only.
#include <string_view>
#include <vector>

#include "FigureCanvas.h"

namespace Diagram {

enum class Support { Fixed, Pin, Roller, Free };

struct Beam {
    double x0, x1, y;           // the beam's axis, pixels
    Support left, right;
    double hole;                // the hole's place along the span, 0 to 1
    bool horizontalLoad = false;     // the earthquake's horizontal force
    std::vector<double> hinges = {};  // plastic hinges along the span, 0 to 1
};

// The beam under its uniform load w with the span L0 and the hole at Lh.
void Sketch(Figure::Canvas& c, const Beam& b);

struct Panel {
    std::string_view caption;   // "\jp{M図}"
    double x0, x1, axis;        // pixels
    double (*value)(double t);  // along the span, 0 to 1
    double scale;               // pixels a unit, positive below the axis
    double hole;                // 0 to 1
    std::string_view reading;   // the stress at the hole, markup
    Figure::P readingAt;        // where its label starts, vertically centred
    double holeLabelY;          // where "孔位置" stands below the hole's line
};

// The curve over its axis, hatched to it, the hole's line, the point read
// and its label. Answers the pixel of a place along the curve.
void Draw(Figure::Canvas& c, const Panel& p);
Figure::P At(const Panel& p, double t);

}  // namespace Diagram
