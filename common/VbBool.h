#pragma once
// The original's Boolean is a 16-bit number, True = -1, False = 0. Inside the
// program Booleans are bool; this gives the number where it becomes visible.
#include <cstdint>

constexpr int16_t VbTrue = -1;
constexpr int16_t VbFalse = 0;
constexpr int16_t VbBool(bool b) noexcept { return b ? VbTrue : VbFalse; }
