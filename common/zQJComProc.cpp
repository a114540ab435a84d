#include "zQJComProc.h"

#include <cmath>
#include <optional>

#include "Fp.h"
#include "NumText.h"
#include "Text.h"
#include "zQJCADProc.h"

namespace zQJComProc {
namespace {

// The number a value stands for, as the original's conversion saw it.
std::optional<double> NumberOf(const Variant& v)
{
    switch (v.GetKind()) {
    case Variant::Kind::Empty: return 0.0;
    case Variant::Kind::Null: return std::nullopt;
    case Variant::Kind::Boolean: return v.AsBool() ? -1.0 : 0.0;
    case Variant::Kind::Integer: return static_cast<double>(v.AsInteger());
    case Variant::Kind::Double:
        if (!std::isfinite(v.AsDouble())) return std::nullopt;
        return v.AsDouble();
    case Variant::Kind::Text: return NumText::Parse(v.AsText());
    }
    return std::nullopt;
}

// A whole number in [lo, hi] after rounding half to even, else nothing.
std::optional<double> WholeIn(const Variant& v, double lo, double hi)
{
    const auto d = NumberOf(v);
    if (!d) return std::nullopt;
    const double r = Fp::RoundHalfEven(*d);
    if (r < lo || r > hi) return std::nullopt;
    return r;
}

// The Shell sort shared by the list helpers: gap halves from n/2; an element
// sinks while the one a gap further on is smaller. Equal ones never move.
template <class T>
void ShellSort(List1<T>& a)
{
    const int32_t n = a.Count();
    for (int32_t gap = static_cast<int32_t>(n * 0.5); gap > 0; gap = static_cast<int32_t>(gap * 0.5)) {
        for (int32_t i = 1; i <= n - gap; ++i) {
            for (int32_t j = i; j > 0 && a[j + gap] < a[j]; j -= gap) std::swap(a[j], a[j + gap]);
        }
    }
}

void PadNumParts(std::u32string_view text, size_t pos, int16_t width, int16_t levelLimit, int16_t level,
                 std::u32string_view table, std::u32string& key)
{
    auto isDigit = [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; };
    const int w = levelLimit <= 0 ? width - level : width;
    if ((levelLimit <= 0 && w <= 0) || (levelLimit > 0 && level >= levelLimit)) {
        key.append(text.substr(pos));
        return;
    }
    size_t end = pos;
    while (end < text.size() && isDigit(text[end])) ++end;
    const std::u32string_view run = text.substr(pos, end - pos);
    auto pad = [&](std::u32string_view r) {
        if (static_cast<int>(r.size()) < w) key.append(static_cast<size_t>(w) - r.size(), U'0');
        key.append(r);
    };
    if (end >= text.size()) {
        pad(run);
        return;
    }
    if (!run.empty()) {
        pad(run);
    } else if (!table.empty() && level == 0) {
        char32_t c = text[end];
        if (c >= U'a' && c <= U'z') c -= 0x20;
        size_t n = 0;
        for (size_t k = 0; k < table.size(); ++k) {
            char32_t t = table[k];
            if (t >= U'a' && t <= U'z') t -= 0x20;
            if (t == c) { n = k + 1; break; }
        }
        const char32_t digit = (n >= 1 && n <= 9) ? static_cast<char32_t>(U'0' + n - 1) : U'9';
        if (w > 1) key.append(static_cast<size_t>(w - 1), U'9');
        key.push_back(digit);
    } else if (w > 0) {
        key.append(static_cast<size_t>(w), U'9');
    }
    size_t next = end;
    while (next < text.size() && !isDigit(text[next])) ++next;
    key.append(text.substr(end, next - end));
    if (next < text.size())
        PadNumParts(text, next, width, levelLimit, static_cast<int16_t>(level + 1), {}, key);
}

} // namespace

double RoundCur(double value, int16_t digits, int16_t mode)
{
    const double t = zQJCADProc::RoundShift(value, digits, mode);
    // Fixed point: ten-thousandths in a signed 64-bit count.
    const double scaled = Fp::RoundHalfEven(t * 10000.0);
    if (!std::isfinite(scaled) || scaled >= 9223372036854775807.0 || scaled < -9223372036854775808.0)
        return value;
    const auto fixed = static_cast<int64_t>(scaled);
    const int64_t whole = fixed / 10000;  // truncates towards zero
    const double r = static_cast<double>(whole) * NumText::Pow10(-digits);
    return std::isfinite(r) ? r : value;
}

std::string GetNumSortKey(std::string_view text, int16_t width, int16_t levelLimit, std::string_view letterTable)
{
    const std::u32string t = Text::Decode(text);
    const std::u32string table = Text::Decode(letterTable);
    std::u32string key;
    PadNumParts(t, 0, width, levelLimit, 0, table, key);
    return Text::Encode(key);
}

void SortUniqueLng(List1<int32_t>& list)
{
    if (list.Count() <= 1) return;
    List1<int32_t> sorted = list;
    ShellSort(sorted);
    List1<int32_t> out;
    out.Add(sorted[1]);
    for (int32_t i = 2; i <= sorted.Count(); ++i)
        if (sorted[i] != out[out.Count()]) out.Add(sorted[i]);
    list = std::move(out);
}

void SortUniqueDbl(List1<double>& list, double tolerance)
{
    if (list.Count() <= 1) return;
    List1<double> sorted = list;
    ShellSort(sorted);
    List1<double> out;
    out.Add(sorted[1]);
    for (int32_t i = 2; i <= sorted.Count(); ++i) {
        const double last = out[out.Count()];
        const bool keep = tolerance != 0.0 ? std::fabs(sorted[i] - last) >= tolerance : sorted[i] != last;
        if (keep) out.Add(sorted[i]);
    }
    list = std::move(out);
}

void RemoveLngList(List1<int32_t>& first, List1<int32_t>& second)
{
    ShellSort(first);
    if (second.Count() < 1) return;
    ShellSort(second);
    const int32_t m = first.Count();
    List1<int32_t> result;
    int32_t s = 1;
    for (int32_t k = 1; k <= second.Count() && s <= m; ++k) {
        const int32_t v = second[k];
        for (;;) {
            if (s > m) break;
            if (first[s] < v) { result.Add(first[s]); ++s; continue; }
            if (first[s] == v) ++s;
            break;
        }
    }
    for (; s <= m; ++s) result.Add(first[s]);
    first = std::move(result);
}

void SplitDecimal(std::string_view text, int32_t& wholePart, int32_t& fractionPart)
{
    wholePart = 0;
    fractionPart = 0;
    const size_t dot = text.find('.');
    if (dot != std::string_view::npos) {
        wholePart = SafeCLng(std::string(text.substr(0, dot)));
        fractionPart = SafeCLng(std::string(text.substr(dot + 1)));
    } else {
        wholePart = SafeCLng(std::string(text));
    }
}

bool SafeCBool(const Variant& v)
{
    if (v.GetKind() == Variant::Kind::Text) {
        const std::string t = Text::UCase(Text::Trim(v.AsText()));
        if (t == "TRUE") return true;
        if (t == "FALSE") return false;
    }
    const auto d = NumberOf(v);
    return d && *d != 0.0;
}

uint8_t SafeCByte(const Variant& v)
{
    if (v.GetKind() == Variant::Kind::Boolean) return v.AsBool() ? 255 : 0;
    const auto r = WholeIn(v, 0.0, 255.0);
    return r ? static_cast<uint8_t>(*r) : 0;
}

double SafeCDbl(const Variant& v)
{
    const auto d = NumberOf(v);
    return d ? *d : 0.0;
}

int32_t SafeCLng(const Variant& v)
{
    const auto r = WholeIn(v, -2147483648.0, 2147483647.0);
    return r ? static_cast<int32_t>(*r) : 0;
}

} // namespace zQJComProc
