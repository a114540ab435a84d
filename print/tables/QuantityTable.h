#pragma once
// The quantity table (数量表): openings counted per hole diameter and ring
// mark on each printed floor, the remedies of the NG kinds and the scope
// of application with the arrangement pictures, on portrait pages.
#include <cstdint>

#include "common/List1.h"

class clsWELKORData;
class VSPrinter;
struct PrintSettings;

namespace modPrint {

inline constexpr const char* kQuantityTitle = "ウェルコルⅡ工法 数量表";

// batch 0: a document of its own on vs, numbered from StartPageNo; any
// other value continues the document of the installed TargetPrinter with
// the running page number, and leaves its last page open (header and
// footer set). ids[1..count] are the selected beams' identifiers.
void PrintQuantityTable(const clsWELKORData& store, VSPrinter& vs, PrintSettings& settings, int32_t count,
                        const List1<int32_t>& ids, int32_t batch);

}  // namespace modPrint
