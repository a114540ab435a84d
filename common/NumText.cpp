#include "NumText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace NumText {
namespace {

// digits: significant digits of v in scientific form, as to_chars gives them.
std::string Format(double v, int digits, int sciAt)
{
    if (v == 0.0 || !std::isfinite(v)) {
        if (std::isnan(v)) return "NaN";
        if (std::isinf(v)) return v < 0 ? "-Inf" : "Inf";
        return "0";
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    std::string s(buf, res.ptr);
    bool neg = false;
    if (!s.empty() && s[0] == '-') { neg = true; s.erase(0, 1); }
    const size_t epos = s.find('e');
    int exp = 0;
    std::from_chars(s.data() + epos + 1 + (s[epos + 1] == '+' ? 1 : 0), s.data() + s.size(), exp);
    std::string mant;
    for (size_t i = 0; i < epos; ++i)
        if (s[i] != '.') mant.push_back(s[i]);
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();

    std::string out = neg ? "-" : "";
    if (exp >= sciAt || exp <= -5) {
        out += mant[0];
        if (mant.size() > 1) { out += '.'; out += mant.substr(1); }
        out += exp < 0 ? "E-" : "E+";
        const int a = exp < 0 ? -exp : exp;
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    if (exp < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exp - 1), '0');
        out += mant;
        return out;
    }
    const size_t intLen = static_cast<size_t>(exp) + 1;
    if (mant.size() <= intLen) {
        out += mant;
        out.append(intLen - mant.size(), '0');
    } else {
        out += mant.substr(0, intLen);
        out += '.';
        out += mant.substr(intLen);
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whole number in base 16 or 8 with the original's widths: up to 4 hex digits
// (6 octal) a 16-bit value, up to 8 hex digits (11 octal) a 32-bit value.
std::optional<double> ParseRadix(std::string_view s, int base)
{
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        int d;
        if (IsDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        if (d >= base) return std::nullopt;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFull) return std::nullopt;
    }
    if (v <= 0xFFFF && ((base == 16 && s.size() <= 4) || (base == 8 && s.size() <= 6)))
        return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// Reads a decimal number at s[i]; on success sets i past it. allowComma is
// the whole-text mode: grouping commas count, and "1E" is no number.
std::optional<double> ReadDecimal(std::string_view s, size_t& i, bool allowComma)
{
    std::string clean;
    size_t k = i;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
        if (s[k] == '-') clean.push_back('-');
        ++k;
    }
    size_t digits = 0;
    while (k < s.size() && (IsDigit(s[k]) || (allowComma && s[k] == ',' && digits > 0))) {
        if (s[k] != ',') { clean.push_back(s[k]); ++digits; }
        ++k;
    }
    if (k < s.size() && s[k] == '.') {
        clean.push_back('.');
        ++k;
        while (k < s.size() && IsDigit(s[k])) { clean.push_back(s[k]); ++digits; ++k; }
    }
    if (digits == 0) return std::nullopt;
    if (k < s.size() && (s[k] == 'e' || s[k] == 'E' || s[k] == 'd' || s[k] == 'D')) {
        size_t m = k + 1;
        std::string exp = "e";
        if (m < s.size() && (s[m] == '+' || s[m] == '-')) { exp.push_back(s[m]); ++m; }
        size_t expDigits = 0;
        while (m < s.size() && IsDigit(s[m])) { exp.push_back(s[m]); ++m; ++expDigits; }
        if (expDigits > 0) { clean += exp; k = m; }
        else if (allowComma) return std::nullopt;  // "1E" is no number
    }
    double v = 0.0;
    const char* first = clean.data();
    if (*first == '-') ++first;
    const auto res = std::from_chars(first, clean.data() + clean.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small underflows to 0; too large is an overflow.
        const size_t e = clean.find('e');
        bool tiny = false;
        if (e != std::string::npos) tiny = clean[e + 1] == '-';
        if (!tiny) return std::nullopt;
        v = 0.0;
    } else if (res.ec != std::errc() || !std::isfinite(v)) {
        return std::nullopt;
    }
    if (clean[0] == '-') v = -v;
    if (v == 0.0) v = 0.0;  // no negative zero
    i = k;
    return v;
}

} // namespace

std::string FromDouble(double v) { return Format(v, 15, 15); }
std::string FromSingle(float v) { return Format(static_cast<double>(v), 7, 7); }

std::optional<double> Parse(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return ParseRadix(s.substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o') return ParseRadix(s.substr(2), 8);
        return std::nullopt;
    }
    size_t i = 0;
    const auto v = ReadDecimal(s, i, true);
    if (!v || i != s.size()) return std::nullopt;
    return v;
}

double ParseLeading(std::string_view text)
{
    std::string compact;
    for (char c : text)
        if (!IsBlank(c)) compact.push_back(c);
    size_t i = 0;
    const auto v = ReadDecimal(compact, i, false);
    return v ? *v : 0.0;
}

double Normalize15(double v)
{
    if (!std::isfinite(v)) return v;
    const auto r = Parse(FromDouble(v));
    return r ? *r : v;
}

} // namespace NumText
