#include "Text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

namespace Text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One iconv descriptor per direction; the program is single-threaded but the
// tests are not required to be, so each use resets and locks it.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts one piece; false when the piece cannot be converted.
    bool Convert(std::string_view in, std::string& out)
    {
        std::lock_guard<std::mutex> lock(m_);
        if (!Ok()) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        std::array<char, 64> buf{};
        while (srcLeft > 0) {
            char* dst = buf.data();
            size_t dstLeft = buf.size();
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf.data(), buf.size() - dstLeft);
            if (r == static_cast<size_t>(-1)) {
                if (errno == E2BIG) continue;
                return false;
            }
        }
        char* dst = buf.data();
        size_t dstLeft = buf.size();
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf.data(), buf.size() - dstLeft);
        return true;
    }

private:
    iconv_t cd_;
    std::mutex m_;
};

Converter& ToCp932Conv()
{
    static Converter c("CP932", "UTF-8");
    return c;
}

Converter& FromCp932Conv()
{
    static Converter c("UTF-8", "CP932");
    return c;
}

// Length of the UTF-8 sequence at s[i], 0 when it is broken.
size_t SeqLen(std::string_view s, size_t i, char32_t* cp)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t n;
    char32_t c;
    if (b0 < 0x80) { *cp = b0; return 1; }
    if ((b0 & 0xE0) == 0xC0) { n = 2; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { n = 3; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { n = 4; c = b0 & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    *cp = c;
    return n;
}

// Byte offset of the n-th character (0-based); s.size() past the end.
size_t ByteOffset(std::string_view s, int32_t n)
{
    size_t i = 0;
    for (int32_t k = 0; k < n && i < s.size(); ++k) {
        char32_t cp;
        const size_t len = SeqLen(s, i, &cp);
        i += len == 0 ? 1 : len;
    }
    return i;
}

char32_t FoldCase(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;  // full-width a-z
    return c;
}

char32_t LowerCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

} // namespace

std::u32string Decode(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        const size_t len = SeqLen(s, i, &cp);
        if (len == 0) { out.push_back(kReplacement); ++i; }
        else { out.push_back(cp); i += len; }
    }
    return out;
}

std::string Encode(char32_t c)
{
    std::string out;
    if (c < 0x80) out.push_back(static_cast<char>(c));
    else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string Encode(std::u32string_view cps)
{
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) out += Encode(c);
    return out;
}

std::string ToCp932(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // ASCII passes through unchanged; everything else one character at a
    // time, so an unmappable one becomes "?" without losing its neighbours.
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) { out.push_back(static_cast<char>(b)); ++i; continue; }
        char32_t cp;
        const size_t len = SeqLen(utf8, i, &cp);
        if (len == 0) { out.push_back('?'); ++i; continue; }
        std::string piece;
        if (ToCp932Conv().Convert(utf8.substr(i, len), piece) && !piece.empty()) out += piece;
        else out.push_back('?');
        i += len;
    }
    return out;
}

std::string FromCp932(std::string_view in)
{
    std::string out;
    out.reserve(in.size() * 3 / 2);
    for (size_t i = 0; i < in.size();) {
        const auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) { out.push_back(static_cast<char>(b)); ++i; continue; }
        // Lead bytes of double-byte characters; the rest are single bytes.
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const size_t len = (lead && i + 1 < in.size()) ? 2 : 1;
        std::string piece;
        if (FromCp932Conv().Convert(in.substr(i, len), piece) && !piece.empty()) {
            out += piece;
            i += len;
        } else {
            out += Encode(kReplacement);
            ++i;
        }
    }
    return out;
}

int32_t Len(std::string_view s)
{
    int32_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        char32_t cp;
        const size_t len = SeqLen(s, i, &cp);
        i += len == 0 ? 1 : len;
    }
    return n;
}

int32_t LenB(std::string_view s) { return static_cast<int32_t>(ToCp932(s).size()); }

std::string Left(std::string_view s, int32_t n)
{
    if (n <= 0) return {};
    return std::string(s.substr(0, ByteOffset(s, n)));
}

std::string Right(std::string_view s, int32_t n)
{
    if (n <= 0) return {};
    const int32_t total = Len(s);
    if (n >= total) return std::string(s);
    return std::string(s.substr(ByteOffset(s, total - n)));
}

std::string Mid(std::string_view s, int32_t start, int32_t len)
{
    if (start < 1) start = 1;
    const size_t from = ByteOffset(s, start - 1);
    if (from >= s.size()) return {};
    const std::string_view rest = s.substr(from);
    if (len < 0) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, len)));
}

int32_t InStr(std::string_view s, std::string_view find, int32_t start, bool textCompare)
{
    if (start < 1) start = 1;
    std::u32string hay = Decode(s);
    std::u32string needle = Decode(find);
    if (static_cast<size_t>(start) > hay.size() + 1) return 0;
    if (needle.empty()) return start;
    if (textCompare) {
        std::transform(hay.begin(), hay.end(), hay.begin(), FoldCase);
        std::transform(needle.begin(), needle.end(), needle.begin(), FoldCase);
    }
    const size_t pos = hay.find(needle, static_cast<size_t>(start - 1));
    return pos == std::u32string::npos ? 0 : static_cast<int32_t>(pos) + 1;
}

std::string AnsiLeft(std::string_view s, int32_t bytes)
{
    std::string out;
    int32_t used = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t len = SeqLen(s, i, &cp);
        if (len == 0) len = 1;
        const std::string_view ch = s.substr(i, len);
        const int32_t w = LenB(ch);
        if (used + w > bytes) break;
        used += w;
        out += ch;
        i += len;
    }
    return out;
}

std::string LTrim(std::string_view s)
{
    const size_t p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s)
{
    const size_t p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s)
{
    std::u32string u = Decode(s);
    std::transform(u.begin(), u.end(), u.begin(), FoldCase);
    return Encode(u);
}

std::string LCase(std::string_view s)
{
    std::u32string u = Decode(s);
    std::transform(u.begin(), u.end(), u.begin(), LowerCase);
    return Encode(u);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return UCase(a) == UCase(b); }

std::string Replace(std::string_view s, std::string_view find, std::string_view with)
{
    if (find.empty()) return std::string(s);
    std::string out;
    size_t i = 0;
    for (;;) {
        const size_t p = s.find(find, i);
        if (p == std::string_view::npos) break;
        out.append(s.substr(i, p - i));
        out.append(with);
        i = p + find.size();
    }
    out.append(s.substr(i));
    return out;
}

namespace {

// Full-width katakana U+30A1..U+30F6 and their half-width forms ("" = none).
// A voiced or semi-voiced kana becomes its base and a separate mark.
const char32_t* KatakanaHalf(char32_t c)
{
    static const char32_t* const table[] = {
        U"ｧ", U"ｱ", U"ｨ", U"ｲ", U"ｩ", U"ｳ", U"ｪ", U"ｴ", U"ｫ", U"ｵ",          // 30A1-30AA
        U"ｶ", U"ｶﾞ", U"ｷ", U"ｷﾞ", U"ｸ", U"ｸﾞ", U"ｹ", U"ｹﾞ", U"ｺ", U"ｺﾞ",    // 30AB-30B4
        U"ｻ", U"ｻﾞ", U"ｼ", U"ｼﾞ", U"ｽ", U"ｽﾞ", U"ｾ", U"ｾﾞ", U"ｿ", U"ｿﾞ",    // 30B5-30BE
        U"ﾀ", U"ﾀﾞ", U"ﾁ", U"ﾁﾞ", U"ｯ", U"ﾂ", U"ﾂﾞ", U"ﾃ", U"ﾃﾞ", U"ﾄ", U"ﾄﾞ", // 30BF-30C9
        U"ﾅ", U"ﾆ", U"ﾇ", U"ﾈ", U"ﾉ",                                        // 30CA-30CE
        U"ﾊ", U"ﾊﾞ", U"ﾊﾟ", U"ﾋ", U"ﾋﾞ", U"ﾋﾟ", U"ﾌ", U"ﾌﾞ", U"ﾌﾟ",          // 30CF-30D7
        U"ﾍ", U"ﾍﾞ", U"ﾍﾟ", U"ﾎ", U"ﾎﾞ", U"ﾎﾟ",                              // 30D8-30DD
        U"ﾏ", U"ﾐ", U"ﾑ", U"ﾒ", U"ﾓ",                                        // 30DE-30E2
        U"ｬ", U"ﾔ", U"ｭ", U"ﾕ", U"ｮ", U"ﾖ",                                  // 30E3-30E8
        U"ﾗ", U"ﾘ", U"ﾙ", U"ﾚ", U"ﾛ",                                        // 30E9-30ED
        U"", U"ﾜ", U"", U"", U"ｦ", U"ﾝ", U"ｳﾞ", U"", U"",                    // 30EE-30F6
    };
    if (c < 0x30A1 || c > 0x30F6) return U"";
    return table[c - 0x30A1];
}

} // namespace

std::string Narrow(std::string_view s)
{
    std::u32string out;
    for (char32_t c : Decode(s)) {
        if (c >= 0xFF01 && c <= 0xFF5E) { out.push_back(c - 0xFEE0); continue; }
        switch (c) {
        case 0x3000: out.push_back(U' '); continue;
        case 0xFFE5: out.push_back(U'\\'); continue;  // full-width yen sign
        case 0x2019: out.push_back(U'\''); continue;
        case 0x201D: out.push_back(U'"'); continue;
        case 0x3001: out.push_back(0xFF64); continue;  // 、
        case 0x3002: out.push_back(0xFF61); continue;  // 。
        case 0x300C: out.push_back(0xFF62); continue;  // 「
        case 0x300D: out.push_back(0xFF63); continue;  // 」
        case 0x30FB: out.push_back(0xFF65); continue;  // ・
        case 0x30FC: out.push_back(0xFF70); continue;  // ー
        case 0x309B: out.push_back(0xFF9E); continue;  // ゛
        case 0x309C: out.push_back(0xFF9F); continue;  // ゜
        default: break;
        }
        const char32_t* half = KatakanaHalf(c);
        if (*half) out += half;
        else out.push_back(c);
    }
    return Encode(out);
}

int CompareUtf16(std::string_view a, std::string_view b)
{
    // UTF-8 byte order equals code-point order; UTF-16 differs only where a
    // supplementary character (surrogates D800-DFFF) meets E000-FFFF.
    const std::u32string ua = Decode(a);
    const std::u32string ub = Decode(b);
    auto unit = [](char32_t c) -> uint32_t {
        if (c >= 0x10000) return 0xD800 + ((c - 0x10000) >> 10);
        return c;
    };
    const size_t n = std::min(ua.size(), ub.size());
    for (size_t i = 0; i < n; ++i) {
        if (ua[i] == ub[i]) continue;
        const uint32_t x = unit(ua[i]);
        const uint32_t y = unit(ub[i]);
        if (x != y) return x < y ? -1 : 1;
        // Same lead surrogate: the trail surrogates order as the code points.
        return ua[i] < ub[i] ? -1 : 1;
    }
    if (ua.size() == ub.size()) return 0;
    return ua.size() < ub.size() ? -1 : 1;
}

} // namespace Text
