#pragma once
// The project data file's format version that this program writes. A file
// that says a later one was written by a newer program.
#include <cstdint>

namespace DataFormat {

inline constexpr int32_t kCurrentVersion = 1240;

} // namespace DataFormat
