#include "modPrint_rows.h"

#include <algorithm>
#include <limits>

namespace modPrint {

int32_t LineY(int32_t row, bool line, int32_t pitch)
{
    const int64_t y = static_cast<int64_t>(pitch) * row + 606 + (line ? 0 : 40);
    return static_cast<int32_t>(std::clamp<int64_t>(y, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace modPrint
