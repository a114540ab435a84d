#pragma once
// The selection table "ウェルコルⅡ工法 選定表", landscape: one row per
// opening of the beams given, grouped by construction and beam kind, each
// group under a page head of its own; then the uniform-load conditions of
// the beams on pages of their own. Every printed opening is evaluated
// afresh; the store is only read. The rows are made on every core
// (ReportRuns.h), and a group's further pages and the load table's pages
// after its first are drawn side by side, with the pages and the engine
// left as in turn.
//
// A step that fails is left out and the report goes on: an id the store
// lacks, a record not found, a candidate that is not there, an arithmetic
// fault of one opening's evaluation (that row keeps its beam and opening
// columns only). Page closes and the end of an own document are always
// reached.

#include <cstdint>
#include <functional>

#include "common/List1.h"
#include "print/kit/ReportRequest.h"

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

// Own document: on the printer, pages numbered from settings.StartPageNo.
// In the batch the pages join the document open on the kit's engine,
// numbered on, the last page left open. A scripted engine's Evaluate
// stands for the engine's evaluation. settings.SelOutput 1
// lists only the openings whose row ends "NG" and the beams with an NG
// opening, in a document of its own; a batch document lists everything.
void PrintSelectionTable(const ReportRequest& request);

}  // namespace modPrint
