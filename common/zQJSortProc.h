#pragma once
// Keyed Shell sorts that carry the caller's item numbers with the keys. The
// three lists belong to the caller's Lists object: fill slots 1 to n of the
// index list and of the key list used, sort, read the permuted index list.
#include <cstdint>
#include <string>

#include "List1.h"

namespace zQJSortProc {

struct Lists {
    List1<int32_t> glngSortIndex;
    List1<double> gdblSortKey;
    List1<std::string> gstrSortKey;
};

// flag 0 ascending, any other value descending. Keys are first normalised to
// 15 significant digits (the key list keeps the normalised values).
void SortDblKey(Lists& lists, uint8_t flag);
// Texts compare by UTF-16 code units, letter case counting.
void SortStrKey(Lists& lists, uint8_t flag);

} // namespace zQJSortProc
