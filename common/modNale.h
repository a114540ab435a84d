#pragma once
// Small shared procedures: splitting text, segment wrappers, the quicksort of
// floating numbers, deleting and copying files, growing counted lists.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"
#include "List1.h"

namespace modNale {

// Parts go to slots 0 upward (this list is 0-based); answers the last slot.
// The delimiter matches without regard to letter case.
int32_t SplitStr(std::string_view source, std::string_view delimiter, std::vector<std::string>& parts);
double LineAngle(const SegmentRecord& seg);
double LineLength(const SegmentRecord& seg);  // any fault answers 0
PointRecord LineMidPoint(const SegmentRecord& seg);
PointRecord GetPointOnLine(const PointRecord& p, const PointRecord& q, double distance);
// Sorts slots 1 to Count() ascending; slot 0 becomes the sentinel.
void QuickSortDbl(List1<double>& a);
void InsertSortDbl(int32_t n, List1<double>& a);
void KillFile(const std::string& path);  // never fails
bool CopyFileSafe(const std::string& source, const std::string& target);
void IncLng(int32_t& counter);
void AddLngItem(int32_t& counter, List1<int32_t>& list, int32_t value);

} // namespace modNale
