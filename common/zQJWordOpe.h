#pragma once
// The two 16-bit halves of a 32-bit message value, each read as signed.
#include <cstdint>

namespace zQJWordOpe {

inline int16_t HiWord(int32_t value) noexcept
{
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) >> 16));
}

inline int16_t LoWord(int32_t value) noexcept
{
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}

} // namespace zQJWordOpe
