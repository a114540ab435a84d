#include "NumText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace NumText {

double Pow10(int exponent)
{
    // Every power a double holds exactly, and the nearest double to each
    // negative one: what pow gives, at a table's cost (reading a project
    // rounds every length and reads every number through them).
    static constexpr double kPowers[] = {
        1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
        1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
        1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22,
    };
    constexpr int kMost = 22;
    if (exponent >= -kMost && exponent <= kMost) return kPowers[exponent + kMost];
    return std::pow(10.0, exponent);
}

namespace {

// The digits and decimal exponent of v rounded to `digits` significant
// digits, trailing zeros dropped, in one to_chars pass on the stack.
struct Decimal {
    bool neg = false;
    char mant[20];  // digits only, no point
    int len = 0;
    int exp = 0;
};

Decimal Digits(double v, int digits) noexcept
{
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.neg = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') d.mant[d.len++] = *p;
    // p at 'e': sign and at least two digits follow.
    const bool negExp = p[1] == '-';
    for (const char* q = p + 2; q < res.ptr; ++q) d.exp = d.exp * 10 + (*q - '0');
    if (negExp) d.exp = -d.exp;
    while (d.len > 1 && d.mant[d.len - 1] == '0') --d.len;
    return d;
}

char* Put(char* out, const char* text, int n) noexcept
{
    std::memcpy(out, text, static_cast<std::size_t>(n));
    return out + n;
}

// 10^digits for the digit counts in use (7 and 15).
constexpr double kExact[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

char* Write(char* out, double v, int digits, int sciAt) noexcept
{
    if (v == 0.0 || !std::isfinite(v)) {
        if (std::isnan(v)) return Put(out, "NaN", 3);
        if (std::isinf(v)) return v < 0 ? Put(out, "-Inf", 4) : Put(out, "Inf", 3);
        *out = '0';
        return out + 1;
    }
    // A whole number of at most `digits` digits is its own text; an integer
    // conversion is far cheaper than the rounding one.
    if (std::fabs(v) < kExact[digits] && v == std::trunc(v)) {
        const auto res = std::to_chars(out, out + kTextMax, static_cast<int64_t>(v));
        return res.ptr;
    }
    const Decimal d = Digits(v, digits);
    if (d.neg) *out++ = '-';
    if (d.exp >= sciAt || d.exp <= -5) {
        *out++ = d.mant[0];
        if (d.len > 1) {
            *out++ = '.';
            out = Put(out, d.mant + 1, d.len - 1);
        }
        *out++ = 'E';
        *out++ = d.exp < 0 ? '-' : '+';
        const int a = d.exp < 0 ? -d.exp : d.exp;
        if (a >= 100) *out++ = static_cast<char>('0' + a / 100);
        *out++ = static_cast<char>('0' + a / 10 % 10);
        *out++ = static_cast<char>('0' + a % 10);
        return out;
    }
    if (d.exp < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -d.exp - 1; ++i) *out++ = '0';
        return Put(out, d.mant, d.len);
    }
    const int intLen = d.exp + 1;
    if (d.len <= intLen) {
        out = Put(out, d.mant, d.len);
        for (int i = d.len; i < intLen; ++i) *out++ = '0';
        return out;
    }
    out = Put(out, d.mant, intLen);
    *out++ = '.';
    return Put(out, d.mant + intLen, d.len - intLen);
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

constexpr int kExactPowers = 22;  // 1e22 is the last power of ten a double holds

// Digits, at most one point, nothing else: the digits as a whole number (up
// to 15 of them, where a double holds every whole number exactly) and how
// many stand after the point.
bool ReadDigits(std::string_view s, uint64_t& whole, int& scale)
{
    whole = 0;
    scale = 0;
    int significant = 0;
    bool any = false, point = false;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return false;
        any = true;
        if (whole != 0 || c != '0') ++significant;
        whole = whole * 10 + static_cast<uint64_t>(c - '0');
        if (point) ++scale;
        if (significant > 15) return false;
    }
    return any;
}

// Plain decimal text, as files hold numbers, read in place: the value the
// general reader gives it, or false to leave the text to that reader. Up to
// 15 digits and 22 places, the value is one correctly rounded division of two
// exact numbers, which is what from_chars gives.
bool ReadPlain(std::string_view s, double& out)
{
    const std::size_t lead = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() <= lead || !(IsDigit(s[lead]) || s[lead] == '.')) return false;
    uint64_t whole = 0;
    int scale = 0;
    double v = 0.0;
    if (ReadDigits(s.substr(lead), whole, scale) && scale <= kExactPowers) {
        v = static_cast<double>(whole) / Pow10(scale);
        if (lead != 0) v = -v;
    } else {
        const auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    }
    out = v == 0.0 ? 0.0 : v;  // no negative zero
    return true;
}

} // namespace

char* WriteDouble(char* out, double v) noexcept { return Write(out, v, 15, 15); }

std::string FromDouble(double v)
{
    char buf[kTextMax];
    return std::string(buf, Write(buf, v, 15, 15));
}

void AppendDouble(std::string& text, double v)
{
    char buf[kTextMax];
    text.append(buf, Write(buf, v, 15, 15));
}

std::string FromSingle(float v)
{
    char buf[kTextMax];
    return std::string(buf, Write(buf, static_cast<double>(v), 7, 7));
}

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
    if (double plain = 0.0; ReadPlain(s, plain)) return plain;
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
    if (!std::isfinite(v) || v == 0.0) return v == 0.0 ? 0.0 : v;
    // The 15-digit text read back, without making the text: the digits and
    // exponent go straight to from_chars, as Parse would read them.
    const Decimal d = Digits(v, 15);
    char buf[kTextMax];
    char* p = Put(buf, d.mant, d.len);
    *p++ = 'e';
    auto [end, ec] = std::to_chars(p, buf + sizeof buf, d.exp - (d.len - 1));
    (void)ec;
    double r = 0.0;
    const auto res = std::from_chars(buf, end, r, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as 0, too large is no number: the value stays.
        if (d.exp >= 0) return v;
        r = 0.0;
    } else if (res.ec != std::errc() || !std::isfinite(r)) {
        return v;
    }
    if (d.neg) r = -r;
    if (r == 0.0) r = 0.0;  // no negative zero
    return r;
}

} // namespace NumText
