#pragma once
// Texts both tables of the selection table share.

#include <string>

namespace modPrint {

// The line break inside a cell.
inline constexpr const char* kCrLf = "\r\n";

// The design strength F of a steel grade as FormatNum3 writes it ("235").
std::string SelFValueText(const std::string& grade);

}  // namespace modPrint
