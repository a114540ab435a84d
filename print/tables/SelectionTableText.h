#pragma once
// Texts both tables of the selection table share.

#include <string>

namespace modPrint {

// The design strength F of a steel grade as FormatNum3 writes it ("235").
std::string SelFValueText(const std::string& grade);

}  // namespace modPrint
