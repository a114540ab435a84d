#include "modPrint_numbers.h"

#include <cmath>
#include <cstdint>

#include "common/NumText.h"
#include "common/Text.h"
#include "common/zQJCADProc.h"

namespace modPrint {

namespace {

std::string Rounded(double value, int16_t decimals)
{
    return NumText::FromDouble(zQJCADProc::RoundDbl(value, decimals, 0));
}

// The rounded value is a whole count k of the last decimal's units. While k
// has at most 12 digits the general conversion of the rounded value reads k
// with its point put in (the rounding's error lies far below its 15th
// digit, and one to four decimals never take the exponent form), so k is
// written directly: the reports write tens of thousands of these numbers.
bool FixedFromUnits(double value, int16_t decimals, std::string& text)
{
    static constexpr double kUnits[] = {1e0, 1e1, 1e2, 1e3, 1e4};
    if (decimals < 1 || decimals > 4) return false;
    const double t = zQJCADProc::RoundShift(value, decimals, 0);
    if (!(std::fabs(t) < 1e12)) return false;
    const int64_t k = static_cast<int64_t>(std::trunc(t));
    const uint64_t units = static_cast<uint64_t>(k < 0 ? -k : k);
    const uint64_t scale = static_cast<uint64_t>(kUnits[decimals]);
    char buf[NumText::kTextMax + 16];
    char* out = buf;
    if (k < 0) *out++ = '-';
    out = NumText::WriteDouble(out, static_cast<double>(units / scale));  // a whole number: its digits
    if (decimals > 0) {
        *out++ = '.';
        uint64_t frac = units % scale;
        for (int16_t i = decimals; i > 0; --i) {
            out[i - 1] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        out += decimals;
    }
    text.assign(buf, out);
    return true;
}

// The rounded value with exactly `decimals` decimals ("0.0", "0.00").
// Values beyond 15 digits keep their exponent form.
std::string Fixed(double value, int16_t decimals)
{
    std::string fast;
    if (FixedFromUnits(value, decimals, fast)) return fast;
    std::string text = Rounded(value, decimals);
    if (!std::isfinite(value) || text.find('E') != std::string::npos) return text;
    size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    const size_t have = text.size() - point - 1;
    if (have < static_cast<size_t>(decimals)) text.append(static_cast<size_t>(decimals) - have, '0');
    return text;
}

std::string Align(const std::string& text, int16_t decimals)
{
    const auto number = NumText::Parse(text);
    const std::string formatted = number ? Fixed(*number, decimals) : text;
    const size_t point = formatted.find('.');
    if (point == std::string::npos) {
        const int32_t len = Text::Len(formatted);
        return len < 4 ? std::string(static_cast<size_t>(4 - len), ' ') + formatted : formatted;
    }
    // The point is ASCII: its byte offset counts the characters before it.
    const int32_t before = Text::Len(std::string_view(formatted).substr(0, point));
    return before < 4 ? std::string(static_cast<size_t>(4 - before), ' ') + formatted : formatted;
}

}  // namespace

std::string GetRound1Text(double value) { return Rounded(value, 1); }
std::string GetRound2Text(double value) { return Rounded(value, 2); }
std::string FormatRound1Fixed(double value) { return Fixed(value, 1); }
std::string FormatRound2Fixed(double value) { return Fixed(value, 2); }
std::string FormatAlign1(const std::string& text) { return Align(text, 1); }
std::string FormatAlign2(const std::string& text) { return Align(text, 2); }

std::string FormatSignificant(double value, uint8_t flag)
{
    if (flag == 1) return Rounded(value, 3);
    if (!std::isfinite(value)) return NumText::FromDouble(value);
    if (value >= 100.0) return Rounded(value, 0);
    if (value >= 10.0) return Fixed(value, 1);
    if (value >= 1.0) return Fixed(value, 2);
    return Fixed(value, 3);
}

}  // namespace modPrint
