#pragma once
// A number as the input pages show it in a box; the pages' units share it.
#include <string>

#include "data/modMain.h"

namespace PageNumbers {

inline std::string Num3(double v) { return modMain::FormatNum3(v); }
// Empty for a value that is not positive: "not entered yet".
inline std::string Num3OrEmpty(double v) { return v > 0 ? modMain::FormatNum3(v) : std::string(); }

} // namespace PageNumbers
