#pragma once
// Rows of the row-based page layouts.

#include <cstdint>

namespace modPrint {

// Page y (twips) of a layout row at a line pitch: pitch × row + 606 for a
// line, 40 lower for a text (flag False). Row 3 at 300: 1506 and 1546.
int32_t LineY(int32_t row, bool line, int32_t pitch);

}  // namespace modPrint
