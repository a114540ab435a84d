#pragma once
// Conversions that never fail, the fixed-point rounding, the natural sort key
// and small list helpers. Lists are numbered from 1 (List1).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "List1.h"
#include "Variant.h"

namespace zQJComProc {

template <class T>
void SwapObject(T& a, T& b) noexcept
{
    std::swap(a, b);
}

// RoundDbl through a fixed-point number of ten-thousandths, which absorbs the
// binary error of value * 10^digits (1.005 at 2 digits gives 1.01).
double RoundCur(double value, int16_t digits, int16_t mode);

// Key whose plain text order is the natural order of the texts.
std::string GetNumSortKey(std::string_view text, int16_t width, int16_t levelLimit, std::string_view letterTable);

void SortUniqueLng(List1<int32_t>& list);
// Removes from the first list one equal element per element of the second;
// both lists come back sorted.
void RemoveLngList(List1<int32_t>& first, List1<int32_t>& second);
void SortUniqueDbl(List1<double>& list, double tolerance);
void SplitDecimal(std::string_view text, int32_t& wholePart, int32_t& fractionPart);

// Never raise: a failed conversion answers 0 (False).
bool SafeCBool(const Variant& v);
uint8_t SafeCByte(const Variant& v);
double SafeCDbl(const Variant& v);
int32_t SafeCLng(const Variant& v);

} // namespace zQJComProc
