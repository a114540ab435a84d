#pragma once
// The quantity table (数量表): openings counted per hole diameter and ring
// mark on each printed floor, the remedies of the NG kinds and the scope
// of application with the arrangement pictures, on portrait pages.
#include <cstdint>

#include "common/List1.h"
#include "print/kit/ReportRequest.h"

class clsWELKORData;
class VSPrinter;
struct PrintSettings;

namespace modPrint {

inline constexpr const char* kQuantityTitle = "ウェルコルⅡ工法 数量表";

// Own document: on the request's printer, numbered from StartPageNo. In
// the batch it continues the document of the installed TargetPrinter with
// the running page number, and leaves its last page open (header and
// footer set).
void PrintQuantityTable(const ReportRequest& request);

}  // namespace modPrint
