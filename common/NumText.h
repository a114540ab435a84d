#pragma once
// Numbers to text and text to numbers, by the original platform's rules and
// never through the C locale: "." is the decimal mark and "," groups
// thousands whatever locale the process runs under.
#include <optional>
#include <string>
#include <string_view>

namespace NumText {

// At most 15 significant digits, trailing zeros trimmed, no leading blank;
// plain decimals for exponents -5 < e < 15, else "1.5E+15" / "1E-05".
// 0.1 + 0.2 gives "0.3", -0.125 gives "-0.125".
std::string FromDouble(double v);
// The same text written at out, which has room for kTextMax characters;
// answers the end. No allocation.
inline constexpr int kTextMax = 32;
char* WriteDouble(char* out, double v) noexcept;
// The same text appended.
void AppendDouble(std::string& text, double v);
// The same for 32-bit floats, with 7 significant digits.
std::string FromSingle(float v);

// Reads a number: blanks around it, a sign, digits with "," grouping, one
// ".", an exponent (E or D, with optional sign); "&H" hexadecimal and "&O"
// octal whole numbers. Empty when the text is no number or out of range.
std::optional<double> Parse(std::string_view text);

// Reads the number at the start of the text, ignoring blanks, and stops at
// the first character that cannot continue it; 0 when there is none.
double ParseLeading(std::string_view text);

// 10 to the power of exponent, as pow gives it.
double Pow10(int exponent);

// The value of the value's own 15-digit text: values that differ only
// beyond the 15th significant digit become equal.
double Normalize15(double v);

} // namespace NumText
