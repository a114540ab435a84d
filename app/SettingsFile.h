#pragma once
// The program's settings file, where the windows keep their places and
// column widths, and the sections that more than one unit reads or writes.

namespace SettingsFile {

inline constexpr const char* kName = "Welkor3.ini";
// The list of failed checks: placed and sized by one unit, kept by another.
inline constexpr const char* kNGListSection = "dlgNGリスト";

} // namespace SettingsFile
