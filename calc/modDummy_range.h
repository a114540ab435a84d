#pragma once
// Rewriting the range texts of candidate lists at the joint distance.
// Range text: "a～b", an open range "a～", at most two joined by " or ",
// "-" for no admissible position, "" for none shown.
#include <string>

#include "CalcResult.h"
#include "common/List1.h"

namespace modDummy {

// An open range "a～" whose start, rounded to a whole number, lies below v
// starts at v instead; every other text stays.
void RaiseRangeStart(double v, List1<CalcResult>& results);
// The text cut at v: an open single range is closed at v, a range starting
// beyond v becomes "-", two ranges are cut as the candidate lists need.
std::string ClipRangeText(const std::string& text, double v);

} // namespace modDummy
