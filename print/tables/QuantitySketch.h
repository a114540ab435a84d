#pragma once
// Drawing into a picture's box in the units of its nominal pixels: lines,
// rings, texts and dimension lines, with type and pens scaled to the box
// (10 pt at a width of 10000 twips).
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/print/VSPrinter.h"
#include "print/kit/PrintPictures.h"

namespace dlg印刷用画像 {

class Sketch {
public:
    Sketch(VSPrinter& vs, const Box& box, double widthPx, double heightPx)
        : vs_(vs), box_(box), sx_(box.Width / widthPx), sy_(box.Height / heightPx),
          scale_(box.Width / 10000.0)
    {
        vs_.FontName("ＭＳ 明朝");
        vs_.FontBold(false);
        vs_.FontItalic(false);
        vs_.TextColor(0);
        vs_.PenColor(0);
    }

    double X(double u) const { return box_.X + u * sx_; }
    double Y(double v) const { return box_.Y + v * sy_; }
    // Height of a line of text of that size, in pixels of the picture.
    double TextHeightPx(double points) const { return points * 20.0 * scale_ / sy_; }

    void Outline() { Pen(12, 0); }
    void Thin() { Pen(5, 0); }
    void CentreLine() { Pen(4, 3); }

    void Line(double u1, double v1, double u2, double v2) { vs_.DrawLine(X(u1), Y(v1), X(u2), Y(v2)); }
    void Rect(double u1, double v1, double u2, double v2, int32_t fill = -1)
    {
        vs_.BrushStyle(static_cast<int16_t>(fill < 0 ? 1 : 0));
        if (fill >= 0) vs_.BrushColor(fill);
        vs_.DrawRectangle(X(u1), Y(v1), X(u2), Y(v2));
        vs_.BrushStyle(1);
    }
    // Round shapes keep their roundness: the radius is in pixels across.
    void Circle(double u, double v, double r, int32_t fill = -1)
    {
        vs_.BrushStyle(static_cast<int16_t>(fill < 0 ? 1 : 0));
        if (fill >= 0) vs_.BrushColor(fill);
        vs_.DrawCircle(X(u), Y(v), r * std::min(sx_, sy_));
        vs_.BrushStyle(1);
    }

    // The text's top at v; align 6 starts it at u, 7 centres it, 8 ends it there.
    void Text(double u, double v, std::string_view text, double points, int16_t align = 6)
    {
        vs_.FontSize(points * scale_);
        vs_.TextAlign(align);
        vs_.TextAngle(0);
        vs_.CurrentX(X(u));
        vs_.CurrentY(Y(v));
        vs_.Text(text);
    }

    // A dimension line between two places with a slash at each end, its
    // text centred above it (or below it).
    void DimH(double u1, double u2, double v, std::string_view text, bool below = false)
    {
        Thin();
        Line(u1, v, u2, v);
        Tick(u1, v);
        Tick(u2, v);
        const double top = below ? v + 4 : v - 4 - TextHeightPx(kDimPoints);
        if (!text.empty()) Text((u1 + u2) / 2, top, text, kDimPoints, 7);
    }
    // Upright, its text beside it (after it, or before it) at the text's top v.
    void DimV(double u, double v1, double v2, std::string_view text, double textTop, bool before = false)
    {
        Thin();
        Line(u, v1, u, v2);
        Tick(u, v1);
        Tick(u, v2);
        if (!text.empty()) Text(before ? u - 6 : u + 6, textTop, text, kDimPoints, before ? 8 : 6);
    }
    void Extension(double u1, double v1, double u2, double v2)
    {
        Thin();
        Line(u1, v1, u2, v2);
    }

    static constexpr double kDimPoints = 9;

private:
    void Pen(double twips, int16_t style)
    {
        vs_.PenWidth(twips * scale_);
        vs_.PenStyle(style);
    }
    void Tick(double u, double v) { Line(u - 6, v + 6, u + 6, v - 6); }

    VSPrinter& vs_;
    Box box_;
    double sx_, sy_, scale_;
};

}  // namespace dlg印刷用画像
