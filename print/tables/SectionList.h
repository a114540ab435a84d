#pragma once
// The section list "ウェルコルⅡ工法 断面算定表" (report kind 7), portrait:
// a study overview page, then table pages of 60 labelled rows with one
// column per opening of the given beams (at most twelve a page; a beam
// with one opening takes two columns, and a beam never begins in the last
// column). Every opening is evaluated afresh; the store is only read and
// the forces in use are never stored. The columns are composed on every
// core (ReportRuns.h), with the pages and the engine left as in turn.
//
// A beam, floor or opening that is not found is skipped, a column that
// fails keeps what it had got, and the document is always ended.

#include <cstdint>

#include "common/List1.h"
#include "print/kit/ReportRequest.h"

class VSPrinter;
class clsWELKORData;
struct PrintSettings;

struct HoleEngine;

namespace modPrint {

// The picture of the overview page, drawn at (500, 500) in 11160 × 15790.5
// twips.
inline constexpr const char* kStudyOverviewPicture = "pic検討概要";

// Own document: on the printer, pages numbered from settings.StartPageNo.
// In the batch the pages join the document open on the kit's engine, which
// is neither started nor ended.
void PrintSectionCalcList(const ReportRequest& request);

}  // namespace modPrint
