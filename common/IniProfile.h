#pragma once
// The profile services zQJIni rests on, over the bytes of an INI file in code
// page 932: what GetPrivateProfileString, GetPrivateProfileInt and
// WritePrivateProfileString did on Windows. No file access here; the caller
// loads and saves the bytes.
//
// Rules kept from the platform:
// - section and key names match without regard to letter case (ASCII,
//   full-width Latin, Greek and Cyrillic letters), blanks around them ignored;
// - the first section of a name and the first key of a name in it count;
// - a value loses the blanks around it, then one enclosing pair of " or ';
// - a line "[name]" starts a section, a line with "=" is a key, every other
//   line (comments, blank lines) is kept and never matched.
// Every line an edit does not touch keeps its bytes and its line ending.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace IniProfile {

class Document {
public:
    explicit Document(std::string_view bytes = {});

    // The key's value, or nothing when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the key's value, or adds the key at the end of its section,
    // or the section at the end of the file. The value ends at its first
    // line break: the rest would become lines of their own. Blank names do
    // nothing.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // The lines of every section of the name, headers included; nothing
    // when there is none.
    std::optional<std::string> Section(std::string_view section) const;

    // Removes the key from the section.
    void DeleteKey(std::string_view section, std::string_view key);
    // Removes every section of the name, from its header to the next header.
    void DeleteSection(std::string_view section);

    std::string Bytes() const;

private:
    struct Line {
        std::string body;  // without the line ending
        std::string eol;   // "\r\n", "\n", "\r" or empty on an unterminated last line
    };
    // Index of the first header of the section (name in folded form), or
    // lines_.size().
    size_t FindSection(const std::u32string& folded) const;
    // One past the last line of the section whose header is at index h.
    size_t SectionEnd(size_t h) const;

    std::vector<Line> lines_;
    std::string eol_;  // the file's own line ending, for lines we add
};

// GetPrivateProfileString: the value, or the default without its trailing
// blanks, cut to at most size - 1 bytes on a character boundary.
std::string GetString(const Document& doc, std::string_view section, std::string_view key,
                      std::string_view def, int32_t size);

// GetPrivateProfileInt: the default for a missing or empty value, else the
// number at the start of the value (blanks, a sign, decimal digits; 0 when
// there are none), wrapping at 32 bits as the platform did.
int32_t GetInt(const Document& doc, std::string_view section, std::string_view key, int32_t def);

} // namespace IniProfile
