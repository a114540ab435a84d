#pragma once
// A row or column number of the grid as an index into its vectors; the
// grid's units share it.
#include <cstddef>
#include <cstdint>

namespace GridIndex {

inline std::size_t U(int32_t i)
{
    return static_cast<std::size_t>(i);
}

} // namespace GridIndex
