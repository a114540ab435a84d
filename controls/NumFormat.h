#pragma once
// Fixed-decimal and grouped texts of numbers, as the original's format
// patterns "0.00" and "#,###" gave them: the number's 15-digit text
// (NumText::FromDouble) rounded half away from zero in decimal, never
// through the C locale.
#include <string>

namespace NumFormat {

// Pattern "0." followed by decimals zeros ("0" when decimals is 0): at least
// one integer digit, no separators. A result of zero carries no sign.
std::string Fixed(double value, int decimals);

// The plain decimal text: like NumText::FromDouble but never with an
// exponent ("1E+15" gives "1000000000000000").
std::string Plain(double value);

// Pattern "#,###": rounded to a whole number, digits grouped by three with
// ","; zero gives "".
std::string Grouped(double value);

} // namespace NumFormat
