#pragma once
// Number texts of the reports. Rounding is always half away from zero
// (zQJCADProc::RoundDbl mode 0); "plain" text is NumText::FromDouble: no
// blank in front, "." as the decimal point, no trailing zeros.

#include <cstdint>
#include <string>

namespace modPrint {

// Plain text of the value rounded to 1 (2) decimals: 12.34 → "12.3", 3 → "3".
std::string GetRound1Text(double value);
std::string GetRound2Text(double value);

// The value rounded to 1 (2) decimals with exactly that many: 5 → "5.0".
std::string FormatRound1Fixed(double value);
std::string FormatRound2Fixed(double value);

// A number text with 1 (2) decimals, blanks in front until the decimal
// point is the 5th character, so the points of a column line up in a
// fixed-pitch font: "3.14159" → "   3.1". A text that is no number is
// padded in front to 4 characters; a longer text is left as it is.
std::string FormatAlign1(const std::string& text);
std::string FormatAlign2(const std::string& text);

// Three significant figures: 123.4 → "123", 12.34 → "12.3", 1.234 → "1.23",
// 0.1234 → "0.123". The branch is chosen before rounding, so 99.96 gives
// "100.0". With flag 1 the plain text rounded to 3 decimals.
std::string FormatSignificant(double value, uint8_t flag);

}  // namespace modPrint
