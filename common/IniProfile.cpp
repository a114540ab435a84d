#include "IniProfile.h"

#include <algorithm>

#include "NumText.h"
#include "Text.h"

namespace IniProfile {
namespace {

// First byte of a double-byte character of code page 932. Its second byte
// may be any of 0x40 to 0xFC, "]" and ASCII letters included, so the bytes
// are scanned character by character, never byte by byte.
bool IsLead(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

size_t CharLen(std::string_view s, size_t i) { return IsLead(s[i]) && i + 1 < s.size() ? 2 : 1; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The form in which names compare: blanks around dropped, letters in upper
// case. Compared as characters, so "ア" (83 41) never meets "ヂ" (83 61).
std::u32string Fold(std::string_view cp932Name)
{
    std::u32string s = Text::Decode(Text::FromCp932(TrimBlanks(cp932Name)));
    for (char32_t& c : s) {
        if ((c >= U'a' && c <= U'z') || (c >= 0xFF41 && c <= 0xFF5A)  // Latin, full-width Latin
            || (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2)           // Greek
            || (c >= 0x0430 && c <= 0x044F))                          // Cyrillic
            c -= 0x20;
        else if (c == 0x0451)
            c = 0x0401;
    }
    return s;
}

struct Parsed {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;
    size_t valueStart = 0;  // Key: the byte after "="
};

Parsed Classify(std::string_view body)
{
    size_t i = 0;
    while (i < body.size() && IsBlank(body[i])) ++i;
    if (i < body.size() && body[i] == '[') {
        size_t close = std::string_view::npos;
        for (size_t k = i + 1; k < body.size(); k += CharLen(body, k))
            if (body[k] == ']') close = k;
        if (close != std::string_view::npos) return {Parsed::Section, body.substr(i + 1, close - i - 1), 0};
    }
    for (size_t k = i; k < body.size(); k += CharLen(body, k)) {
        if (body[k] != '=') continue;
        const std::string_view name = body.substr(i, k - i);
        if (TrimBlanks(name).empty()) break;
        return {Parsed::Key, name, k + 1};
    }
    return {};
}

std::string_view Unquote(std::string_view v)
{
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
    return v;
}

// At most n bytes, never half a character.
std::string CutBytes(std::string_view s, size_t n)
{
    size_t i = 0;
    while (i < s.size()) {
        const size_t len = CharLen(s, i);
        if (i + len > n) break;
        i += len;
    }
    return std::string(s.substr(0, i));
}

std::string_view UpToLineBreak(std::string_view v)
{
    const size_t p = v.find_first_of(std::string_view("\r\n\0", 3));
    return p == std::string_view::npos ? v : v.substr(0, p);
}

} // namespace

Document::Document(std::string_view bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t p = bytes.find_first_of("\r\n", i);
        if (p == std::string_view::npos) {
            lines_.push_back({std::string(bytes.substr(i)), {}});
            break;
        }
        const size_t eolLen = (bytes[p] == '\r' && p + 1 < bytes.size() && bytes[p + 1] == '\n') ? 2 : 1;
        lines_.push_back({std::string(bytes.substr(i, p - i)), std::string(bytes.substr(p, eolLen))});
        if (eol_.empty()) eol_ = lines_.back().eol;
        i = p + eolLen;
    }
    // The platform wrote CR LF.
    if (eol_.empty()) eol_ = "\r\n";
}

size_t Document::FindSection(const std::u32string& folded) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Parsed p = Classify(lines_[i].body);
        if (p.kind == Parsed::Section && Fold(p.name) == folded) return i;
    }
    return lines_.size();
}

size_t Document::SectionEnd(size_t h) const
{
    size_t i = h + 1;
    while (i < lines_.size() && Classify(lines_[i].body).kind != Parsed::Section) ++i;
    return i;
}

std::optional<std::string> Document::Value(std::string_view section, std::string_view key) const
{
    const std::u32string fs = Fold(section), fk = Fold(key);
    if (fs.empty() || fk.empty()) return std::nullopt;
    const size_t h = FindSection(fs);
    if (h == lines_.size()) return std::nullopt;
    const size_t end = SectionEnd(h);
    for (size_t i = h + 1; i < end; ++i) {
        const Parsed p = Classify(lines_[i].body);
        if (p.kind == Parsed::Key && Fold(p.name) == fk)
            return std::string(Unquote(TrimBlanks(std::string_view(lines_[i].body).substr(p.valueStart))));
    }
    return std::nullopt;
}

std::optional<std::string> Document::Section(std::string_view section) const
{
    const std::u32string fs = Fold(section);
    if (fs.empty()) return std::nullopt;
    std::optional<std::string> text;
    bool inside = false;
    for (const Line& l : lines_) {
        const Parsed p = Classify(l.body);
        if (p.kind == Parsed::Section) inside = Fold(p.name) == fs;
        if (!inside) continue;
        if (!text) text.emplace();
        *text += l.body;
        *text += l.eol;
    }
    return text;
}

void Document::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::u32string fs = Fold(section), fk = Fold(key);
    if (fs.empty() || fk.empty()) return;
    value = UpToLineBreak(value);
    const std::string keyLine = std::string(TrimBlanks(key)) + "=" + std::string(value);

    const size_t h = FindSection(fs);
    if (h == lines_.size()) {
        if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = eol_;
        lines_.push_back({"[" + std::string(TrimBlanks(section)) + "]", eol_});
        lines_.push_back({keyLine, eol_});
        return;
    }
    const size_t end = SectionEnd(h);
    size_t lastKey = h;
    for (size_t i = h + 1; i < end; ++i) {
        const Parsed p = Classify(lines_[i].body);
        if (p.kind != Parsed::Key) continue;
        lastKey = i;
        if (Fold(p.name) != fk) continue;
        // Keep the line's own spelling of the key and its spacing around "=".
        std::string& body = lines_[i].body;
        size_t k = p.valueStart;
        while (k < body.size() && IsBlank(body[k])) ++k;
        body.erase(k < body.size() ? k : p.valueStart);
        body += value;
        return;
    }
    // After the section's last key, so comments and blank lines that lead
    // into the next section stay with it.
    if (lines_[lastKey].eol.empty()) lines_[lastKey].eol = eol_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(lastKey + 1), Line{keyLine, eol_});
}

void Document::DeleteKey(std::string_view section, std::string_view key)
{
    const std::u32string fs = Fold(section), fk = Fold(key);
    if (fs.empty() || fk.empty()) return;
    const size_t h = FindSection(fs);
    if (h == lines_.size()) return;
    size_t end = SectionEnd(h);
    for (size_t i = h + 1; i < end;) {
        const Parsed p = Classify(lines_[i].body);
        if (p.kind == Parsed::Key && Fold(p.name) == fk) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            --end;
        } else {
            ++i;
        }
    }
}

void Document::DeleteSection(std::string_view section)
{
    const std::u32string fs = Fold(section);
    if (fs.empty()) return;
    for (size_t h = FindSection(fs); h != lines_.size(); h = FindSection(fs))
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(h),
                     lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(h)));
}

std::string Document::Bytes() const
{
    std::string out;
    for (const Line& l : lines_) {
        out += l.body;
        out += l.eol;
    }
    return out;
}

std::string GetString(const Document& doc, std::string_view section, std::string_view key,
                      std::string_view def, int32_t size)
{
    if (size <= 0) return {};
    std::string text;
    if (const auto v = doc.Value(section, key)) {
        text = *v;
    } else {
        size_t e = def.size();
        while (e > 0 && def[e - 1] == ' ') --e;
        text = def.substr(0, e);
    }
    return CutBytes(text, static_cast<size_t>(size) - 1);
}

int32_t GetInt(const Document& doc, std::string_view section, std::string_view key, int32_t def)
{
    // The platform looked at the value through a 30-character buffer.
    const std::string s = GetString(doc, section, key, {}, 30);
    if (s.empty()) return def;
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    size_t e = i;
    while (e < s.size() && s[e] >= '0' && s[e] <= '9') ++e;
    // Modulo 2^32 as the platform's unsigned sum, nine digits at a time so
    // every step stays exact.
    uint64_t acc = 0;
    for (size_t k = i; k < e; k += 9) {
        const std::string_view chunk = std::string_view(s).substr(k, std::min<size_t>(9, e - k));
        uint64_t scale = 1;
        for (size_t n = 0; n < chunk.size(); ++n) scale *= 10;
        const auto digits = static_cast<uint64_t>(NumText::Parse(chunk).value_or(0.0));
        acc = (acc * scale + digits) % 0x100000000ull;
    }
    const auto u = static_cast<uint32_t>(negative ? (0x100000000ull - acc) % 0x100000000ull : acc);
    return static_cast<int32_t>(u);
}

} // namespace IniProfile
