#pragma once
// The installability range table "ウェルコルⅡ工法 設置可否範囲表", portrait:
// for every beam given, its data, design conditions, the zone sketch and
// the table of admissible Lh and E per admitted hole diameter and ring
// type, one page or more per ring family (J, C, S, M first, then A, B).
// The store is only read.
//
// A step that fails is left out and the report goes on; an id the store
// lacks is skipped. The end of an own document is always reached.
#include <cstdint>

#include "common/List1.h"
#include "print/kit/ReportRequest.h"

class VSPrinter;
class clsWELKORData;
struct PrintSettings;

namespace modPrint {

// Own document: on the printer, pages numbered from settings.StartPageNo.
// In the batch the pages join the document open on the kit's engine,
// numbered on, the last page left open.
void PrintRangeTable(const ReportRequest& request);

}  // namespace modPrint
