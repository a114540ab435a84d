#pragma once
// The selection table "ウェルコルⅡ工法 選定表", landscape: one row per
// opening of the beams given, grouped by construction and beam kind, each
// group under a page head of its own; then the uniform-load conditions of
// the beams on pages of their own. Every printed opening is evaluated
// afresh; the store is only read.
//
// A step that fails is left out and the report goes on: an id the store
// lacks, a record not found, a candidate that is not there, an arithmetic
// fault of one opening's evaluation (that row keeps its beam and opening
// columns only). Page closes and the end of an own document are always
// reached.

#include <cstdint>
#include <functional>

#include "common/List1.h"

class VSPrinter;
class clsWELKORData;
struct GirderRecord;
struct PrintSettings;
struct HoleEngine;
struct SleeveRecord;

namespace modDummy {
struct HoleEvaluation;
}

namespace modPrint {

inline constexpr const char* kSelectionTitle = "ウェルコルⅡ工法 選定表";

// batch 0: a document of its own on printer, pages numbered from
// settings.StartPageNo. Otherwise the pages join the document open on the
// kit's engine, numbered on, the last page left open. settings.SelOutput 1
// lists only the openings whose row ends "NG" and the beams with an NG
// opening, in a document of its own; a batch document lists everything.
void PrintSelectionTable(const clsWELKORData& store, VSPrinter& printer, PrintSettings& settings, int32_t count,
                         const List1<int32_t>& ids, int32_t batch);
void PrintSelectionTable(const clsWELKORData& store, VSPrinter& printer, PrintSettings& settings, int32_t count,
                         const List1<int32_t>& ids, int32_t batch, const HoleEngine& engine);

}  // namespace modPrint
