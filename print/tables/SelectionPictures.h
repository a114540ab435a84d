#pragma once
// The legends of the selection table's group heads: line drawings of a
// beam elevation with one ring-reinforced opening and its dimension lines,
// 270 x 100 px. The letters are the head's; the drawings leave room where
// the head puts them.

#include <span>

#include "print/kit/PrintPictures.h"

namespace dlg印刷用画像 {

// pic選定表S, pic選定表S小梁, pic選定表SRC.
std::span<const Picture> SelectionTablePictures();

// On the engine, and the same steps on any recorder (no window read).
void DrawSelectionLegendS(VSPrinter& vs, const Box& box);
void DrawSelectionLegendSmallBeam(VSPrinter& vs, const Box& box);
void DrawSelectionLegendSrc(VSPrinter& vs, const Box& box);
void DrawSelectionLegendS(PrintRecorder& vs, const Box& box);
void DrawSelectionLegendSmallBeam(PrintRecorder& vs, const Box& box);
void DrawSelectionLegendSrc(PrintRecorder& vs, const Box& box);

}  // namespace dlg印刷用画像
