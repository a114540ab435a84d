#pragma once
// Sets a formula written in a small markup as the engine's own texts and
// strokes, so it stays text in a PDF and prints sharp at any size.
//
// Markup (blanks are ignored; spacing follows the kind of each piece):
//   A-Z a-z, Greek      italic variables, one symbol each
//   digits and .        upright numbers
//   + - = / , ( )       upright; - is the minus sign, * the centred dot ·
//   ≦, Japanese text    in ＭＳ 明朝
//   x_s  x^s            sub- and superscript of x; x_{..}^{..} for longer ones
//   \pre{b}F            F with a leading subscript b
//   \frac{a}{b}         a over b, stacked
//   \sqrt{x}            the root sign over x
//   ( )  \{ \}  \abs{x} parentheses, braces and absolute-value bars, as tall
//                       as what they enclose
//   \op{min}            an upright word (function names)
//   \jp{かつ、}          a Japanese word
//   \,  \;  \quad       thin, medium and wide spaces
#include <string_view>

#include "print/kit/PrintPictures.h"

class VSPrinter;

namespace FormulaSetter {

// Twips at the given type size: the advance width and the ink above and
// below the baseline.
struct Extent {
    double Width = 0, Ascent = 0, Descent = 0;
};

Extent Measure(std::string_view markup, double points);

// The formula with its baseline starting at (x, baseline).
void Draw(VSPrinter& vs, std::string_view markup, double points, double x, double baseline);

// The formula in the box: at the size given, or smaller (never larger, in
// proportion) so that its ink fits the box inside a small inset; left-aligned
// and centred from top to bottom. Answers the size used.
double DrawInBox(VSPrinter& vs, std::string_view markup, double points, const dlg印刷用画像::Box& box);

// The size DrawInBox would use.
double SizeInBox(std::string_view markup, double points, const dlg印刷用画像::Box& box);

}  // namespace FormulaSetter
