#pragma once
// Text rules of the whole program. Inside, text is UTF-8. Files, INI files and
// catalogue texts are code page 932 and are converted only at that boundary.
// Character-counted operations count code points; byte-counted ones count the
// CP932 form (ASCII and half-width katakana 1 byte, other characters 2).
#include <cstdint>
#include <string>
#include <string_view>

namespace Text {

// UTF-8 -> CP932. A character with no CP932 form (or a broken UTF-8 sequence)
// becomes "?"; never fails.
std::string ToCp932(std::string_view utf8);
// CP932 -> UTF-8. An invalid byte becomes U+FFFD; never fails.
std::string FromCp932(std::string_view cp932);

// Code points of UTF-8 text; a broken sequence gives U+FFFD per byte.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view cps);
std::string Encode(char32_t cp);

int32_t Len(std::string_view s);                 // characters
int32_t LenB(std::string_view s);                // CP932 bytes
std::string Left(std::string_view s, int32_t n);
std::string Right(std::string_view s, int32_t n);
// start is 1-based; len < 0 takes the rest.
std::string Mid(std::string_view s, int32_t start, int32_t len = -1);
// 1-based character position of find at or after start, 0 when absent.
// textCompare ignores the case of letters (as the original's text compare).
int32_t InStr(std::string_view s, std::string_view find, int32_t start = 1, bool textCompare = false);
// The longest prefix of whole characters whose CP932 form fits in bytes.
std::string AnsiLeft(std::string_view s, int32_t bytes);

std::string Trim(std::string_view s);   // spaces only, as the original
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // ASCII and full-width Latin letters
std::string LCase(std::string_view s);
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Full-width letters, digits, signs, the ideographic space and katakana
// become their half-width forms; characters without one stay as they are.
std::string Narrow(std::string_view s);

// Compares as the original compared texts: by UTF-16 code units. Negative,
// zero or positive.
int CompareUtf16(std::string_view a, std::string_view b);

} // namespace Text
