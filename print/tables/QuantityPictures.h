#pragma once
// The quantity table's pictures: the rules of arranging ring-reinforced
// openings in an S beam ("picS造別紙2", also "picS造別紙" for the range
// table) and in an SRC beam ("picSRC造別紙"), 1850 × 640 pixels nominal.
// The value after "P≧" is left blank: the report writes the project's
// pitch factor there (its end at 54 % of the width in the S picture, 57 %
// in the SRC one, its top at about a tenth of the height).
#include <span>
#include <string_view>

#include "print/kit/PrintPictures.h"

namespace dlg印刷用画像 {

std::span<const Picture> QuantityTablePictures();

void DrawArrangementS(VSPrinter& vs, const Box& box);
void DrawArrangementSRC(VSPrinter& vs, const Box& box);

}  // namespace dlg印刷用画像

namespace modPrint {

// The picture of that key from the registry, drawn as
// dlg印刷用画像::DrawPicture draws (the engine's settings as before
// afterwards). False when the registry lacks it.
bool DrawQuantityPicture(VSPrinter& vs, std::string_view key, double x, double y, double width, double height);

}  // namespace modPrint
