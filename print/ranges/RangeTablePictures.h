#pragma once
// The range table's zone sketches: an elevation of a beam between two
// columns with the zones where rings of type A (yellow, upper) and type B
// (pink, lower) may go, with a bolted splice joint near each end
// ("pic継手あり別紙") or without ("pic継手なし別紙"), 1100 × 440 pixels
// nominal. They carry no texts: the report writes every label into the
// places left free, and the bottom seventh stays clear for its zone note.
#include <span>

#include "print/kit/PrintPictures.h"

namespace dlg印刷用画像 {

std::span<const Picture> RangeTablePictures();

void DrawZonesWithJoint(VSPrinter& vs, const Box& box);
void DrawZonesWithoutJoint(VSPrinter& vs, const Box& box);

}  // namespace dlg印刷用画像
