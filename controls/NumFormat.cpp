#include "NumFormat.h"

#include <cstddef>

#include "common/NumText.h"

namespace NumFormat {
namespace {

// value = (neg ? -1 : 1) * 0.digits * 10^intLen, digits without leading zeros.
struct Decimal {
    bool neg = false;
    std::string digits;
    int intLen = 0;
};

Decimal Split(double value)
{
    Decimal d;
    std::string s = NumText::FromDouble(value);
    if (!s.empty() && s[0] == '-') {
        d.neg = true;
        s.erase(0, 1);
    }
    int exp = 0;
    const size_t e = s.find('E');
    if (e != std::string::npos) {
        const std::string ex = s.substr(e + 1);
        const bool negExp = !ex.empty() && ex[0] == '-';
        for (char c : ex)
            if (c >= '0' && c <= '9') exp = exp * 10 + (c - '0');
        if (negExp) exp = -exp;
        s.erase(e);
    }
    const size_t dot = s.find('.');
    const std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
    const std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    d.digits = whole + frac;
    d.intLen = static_cast<int>(whole.size()) + exp;
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.intLen -= static_cast<int>(lead);
    if (d.digits.empty()) d.intLen = 0;
    return d;
}

// Keeps intLen + decimals digits, rounding half away from zero.
void Round(Decimal& d, int decimals)
{
    const int keep = d.intLen + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    const bool up = keep >= 0 && d.digits[static_cast<size_t>(keep)] >= '5';
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.intLen;
        }
    }
    if (d.digits.find_first_not_of('0') == std::string::npos) d.digits.clear();
}

// Digit i of the number written out: 0 to intLen - 1 are the integer
// digits, intLen + j the decimal j; outside the stored digits it is 0.
char DigitAt(const Decimal& d, int i)
{
    if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(i)];
}

std::string IntegerDigits(const Decimal& d)
{
    std::string out;
    for (int i = 0; i < d.intLen; ++i) out.push_back(DigitAt(d, i));
    return out;
}

} // namespace

std::string Fixed(double value, int decimals)
{
    if (decimals < 0) decimals = 0;
    Decimal d = Split(value);
    Round(d, decimals);
    std::string out = d.neg && !d.digits.empty() ? "-" : "";
    const std::string whole = IntegerDigits(d);
    out += whole.empty() ? "0" : whole;
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.intLen + i));
    }
    return out;
}

std::string Plain(double value)
{
    const Decimal d = Split(value);
    if (d.digits.empty()) return "0";
    const std::string whole = IntegerDigits(d);
    std::string out = d.neg ? "-" : "";
    out += whole.empty() ? "0" : whole;
    const int last = static_cast<int>(d.digits.size());
    if (last > d.intLen) {
        out.push_back('.');
        for (int i = d.intLen; i < last; ++i) out.push_back(DigitAt(d, i));
    }
    return out;
}

std::string Grouped(double value)
{
    Decimal d = Split(value);
    Round(d, 0);
    if (d.digits.empty()) return "";
    const std::string whole = IntegerDigits(d);
    std::string out = d.neg ? "-" : "";
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    return out;
}

} // namespace NumFormat
