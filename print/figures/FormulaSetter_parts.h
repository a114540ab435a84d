#pragma once
// The typesetter's inside: the markup read into nodes, the nodes laid out
// into boxes of placed texts and strokes. Lengths are twips, y grows down,
// a box's origin is on its baseline at its left edge.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace FormulaSetter::Parts {

enum class Face { Italic, Roman, Mincho };

// How a piece spaces itself from its neighbours.
enum class Kind { Ord, Bin, Rel, Dot, Open, Close, Punct, Op, Word };

struct Node {
    enum class Type { Text, Row, Scripts, Pre, Frac, Sqrt, Fence, Space } type = Type::Row;
    std::string text;             // Text: the characters; Fence: the opening delimiter
    std::string close;            // Fence: the closing delimiter
    Face face = Face::Roman;      // Text
    Kind kind = Kind::Ord;        // Text
    double em = 0;                // Space
    bool hasSub = false, hasSup = false;  // Scripts: kids are base, sub, sup
    std::vector<Node> kids;       // Row: items; Frac: numerator, denominator; Sqrt, Fence, Pre: the body
};

Node Parse(std::string_view markup);

struct Pt {
    double x, y;
};

struct Glyphs {
    std::string text;
    Face face;
    double points;
    double x, baseline;
};

struct Stroke {  // a polyline of one width
    std::vector<Pt> pts;
    double width;
};

// The straight lines that draw a stroke: inner corners run on by half the
// pen on both sides so they close; the ends are flat.
std::vector<std::pair<Pt, Pt>> Segments(const Stroke& s);

struct Box {
    double width = 0;
    double ascent = 0, descent = 0;  // ink above and below the baseline
    double inkLeft = 0, inkRight = 0;
    Kind first = Kind::Ord, last = Kind::Ord;
    bool italicEnd = false;  // ends in an italic letter (room for a superscript)
    bool single = false;     // one symbol: scripts sit at fixed heights
    std::vector<Glyphs> texts;
    std::vector<Stroke> strokes;
    std::vector<std::vector<Pt>> solids;  // filled outlines

    // Takes in another box with its origin at (dx, dy) of this one.
    void Add(const Box& b, double dx, double dy);
    // Its strokes and filled outlines widen the ink extents.
    void IncludeDrawn();
};

Box Layout(const Node& node, double points, bool script = false);

}  // namespace FormulaSetter::Parts
