// Colour and date texts and the answer's conversions: no widget involved.
#include <cctype>
#include <optional>
#include <vector>

#include "common/NumText.h"
#include "common/Text.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "zQJFlex7.h"

namespace zQJFlex7Text {
namespace {

bool AllDigits(const std::string& s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int32_t> Whole(const std::string& s)
{
    if (!AllDigits(s) || s.size() > 4) return std::nullopt;
    const auto v = NumText::Parse(s);
    if (!v) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// Two-digit years as the system's calendar settings read them.
int32_t FullYear(int32_t y, std::size_t digits)
{
    if (digits > 2) return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == sep) parts.emplace_back();
        else parts.back().push_back(c);
    }
    return parts;
}

std::optional<QDate> Ymd(const std::string& y, const std::string& m, const std::string& d)
{
    const auto yy = Whole(y), mm = Whole(m), dd = Whole(d);
    if (!yy || !mm || !dd || m.size() > 2 || d.size() > 2 || y.size() == 3) return std::nullopt;
    const QDate date(FullYear(*yy, y.size()), *mm, *dd);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDate> Read(const std::string& s, const QDate& today)
{
    const std::string nen = "年", tsuki = "月", hi = "日";
    const auto a = s.find(nen);
    if (a != std::string::npos) {
        const auto b = s.find(tsuki, a);
        const auto c = s.find(hi, b == std::string::npos ? a : b);
        if (b == std::string::npos || c == std::string::npos || c + hi.size() != s.size()) return std::nullopt;
        return Ymd(s.substr(0, a), s.substr(a + nen.size(), b - a - nen.size()),
                   s.substr(b + tsuki.size(), c - b - tsuki.size()));
    }
    for (char sep : {'/', '-'}) {
        if (s.find(sep) == std::string::npos) continue;
        const auto parts = Split(s, sep);
        if (parts.size() == 3) return Ymd(parts[0], parts[1], parts[2]);
        if (parts.size() == 2) return Ymd(NumText::FromDouble(today.year()), parts[0], parts[1]);
        return std::nullopt;
    }
    return std::nullopt;
}

std::string Padded(int32_t v, int width)
{
    std::string t = NumText::FromDouble(v);
    while (static_cast<int>(t.size()) < width) t.insert(t.begin(), '0');
    return t;
}

char Lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Week of the year with weeks from Sunday, week 1 the one holding 1 January.
int32_t WeekOfYear(const QDate& d)
{
    const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;  // Sunday 0
    return (d.dayOfYear() - 1 + jan1) / 7 + 1;
}

} // namespace

std::string ColorToHexText(int32_t color, const std::string& stdText)
{
    if (color == -1) return "";
    if ((color == 0 || color == 0xFFFFFF) && !stdText.empty()) return stdText;
    static const char* kDigits = "0123456789ABCDEF";
    uint32_t v = static_cast<uint32_t>(color);
    std::string out;
    do {
        out.insert(out.begin(), kDigits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    while (out.size() < 6) out.insert(out.begin(), '0');
    return out.substr(out.size() - 6);
}

int32_t ParseHexColor(const std::string& text)
{
    const std::string t = Text::Narrow(text);
    if (t.empty()) return -1;
    // Leading zeros keep a text of four digits or fewer from being read as a
    // 16-bit value: FF00 is &HFF00, not -256.
    const auto v = NumText::Parse("&H0000" + t);
    if (!v || *v < 0 || *v > 0xFFFFFF) return -1;
    return static_cast<int32_t>(*v);
}

QDate ParseDate(const std::string& text, bool& ok, const QDate& today)
{
    std::string s = Text::Narrow(text);
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const auto d = Read(s, today);
    ok = d.has_value();
    return d ? *d : today;
}

std::string FormatDate(const QDate& date, const std::string& format)
{
    std::string out;
    bool afterHour = false;
    for (std::size_t i = 0; i < format.size();) {
        const char c = Lower(format[i]);
        std::size_t run = 1;
        while (i + run < format.size() && Lower(format[i + run]) == c) ++run;
        std::size_t take = 1;
        switch (c) {
        case 'y':
            if (run >= 4) { out += Padded(date.year(), 4); take = 4; }
            else if (run >= 2) { out += Padded(date.year() % 100, 2); take = 2; }
            else out += NumText::FromDouble(date.dayOfYear());
            break;
        case 'm':
            take = run >= 2 ? 2 : 1;
            // Minutes after an hour; a date has none.
            out += afterHour ? Padded(0, static_cast<int>(take)) : Padded(date.month(), static_cast<int>(take));
            break;
        case 'd':
            take = run >= 2 ? 2 : 1;
            out += Padded(date.day(), static_cast<int>(take));
            break;
        case 'h':
        case 'n':
        case 's':
            take = run >= 2 ? 2 : 1;
            out += Padded(0, static_cast<int>(take));
            break;
        case 'w':
            take = run >= 2 ? 2 : 1;
            out += NumText::FromDouble(take == 2 ? WeekOfYear(date) : date.dayOfWeek() % 7 + 1);
            break;
        case 'q': out += NumText::FromDouble((date.month() - 1) / 3 + 1); break;
        case '"': {
            const std::size_t end = format.find('"', i + 1);
            out += format.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            take = end == std::string::npos ? format.size() - i : end - i + 1;
            break;
        }
        case '\\':
            if (i + 1 < format.size()) out.push_back(format[i + 1]);
            take = 2;
            break;
        default: out.push_back(format[i]); break;
        }
        if (c == 'h') afterHour = true;
        else if (std::isalpha(static_cast<unsigned char>(c))) afterHour = false;
        i += std::min(take, format.size() - i);
    }
    return out;
}

std::string GeneralDate(const QDate& date)
{
    return FormatDate(date, "yyyy/mm/dd");
}

namespace {

int32_t Serial(const QDate& d)
{
    return static_cast<int32_t>(d.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
}

} // namespace

std::string SafeCStr(const zQJFlex7Ans& a)
{
    using K = zQJFlex7Ans::Kind;
    switch (a.kind) {
    case K::Long:
    case K::Integer: return NumText::FromDouble(a.number);
    case K::Double: return NumText::FromDouble(a.value);
    case K::String: return a.text;
    case K::Date: return GeneralDate(a.date);
    default: return "";
    }
}

double SafeCDbl(const zQJFlex7Ans& a)
{
    using K = zQJFlex7Ans::Kind;
    switch (a.kind) {
    case K::Long:
    case K::Integer: return a.number;
    case K::Double: return a.value;
    case K::String: return zQJComProc::SafeCDbl(Variant(a.text));
    case K::Date: return Serial(a.date);
    default: return 0;
    }
}

int32_t SafeCLng(const zQJFlex7Ans& a)
{
    using K = zQJFlex7Ans::Kind;
    switch (a.kind) {
    case K::Long:
    case K::Integer: return a.number;
    case K::Double: return zQJComProc::SafeCLng(Variant(a.value));
    case K::String: return zQJComProc::SafeCLng(Variant(a.text));
    case K::Date: return Serial(a.date);
    default: return 0;
    }
}

} // namespace zQJFlex7Text
