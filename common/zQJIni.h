#pragma once
// Reads and writes initialisation files ("Welkor3.ini", "WELKORPara.ini").
// Name the file, then the section, then read, write or delete keys; name the
// section again after every change of file. Nothing is ever raised: a read
// that cannot be served answers its fallback, a write that cannot be served
// is dropped.
//
// The file on disk is code page 932 and keeps the layout of the Windows
// profile files: see IniProfile.h for the matching rules. A write reads,
// changes and replaces the file whole under the file's lock
// (common/SafeReplace.h): a crash or a full disk never leaves half a file, a
// reader never sees one, two programs writing one file keep each other's
// keys, and a file that may not be written or cannot be read stays as it is.
// A write another program kept from its turn too long is not dropped: it
// is kept, read back by this object, and made again with the next write to
// that file, or when the object goes; but only where the file still holds
// what the key (or section) held when it was kept: a value another program
// wrote meanwhile is newer and stays.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "NumText.h"
#include "Variant.h"

namespace IniProfile {
class Document;
}

class zQJIni {
public:
    // appFolder: where a bare file name ("Welkor3.ini") is looked for.
    explicit zQJIni(std::string appFolder);
    virtual ~zQJIni();
    zQJIni(const zQJIni&) = default;
    zQJIni& operator=(const zQJIni&) = default;

    // The file as stored: a name without "/" is put in the application
    // folder; a name with a folder part is kept as given (a relative one
    // stays relative to the working folder). A blank name changes nothing.
    const std::string& prpFileName() const { return fileName_; }
    void prpFileName(std::string_view file);

    const std::string& prpSecName() const { return secName_; }
    void prpSecName(std::string_view section);

    // The value's text: integers in plain decimal, 64-bit floating numbers
    // with 15 and 32-bit ones with 7 significant digits, "True" / "False",
    // text unchanged. A Null writes nothing. Pass a float as float: inside
    // a Variant it is a double and gets 15 digits.
    void Write_Value(std::string_view key, const Variant& value);
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, char>)
    void Write_Value(std::string_view key, T value)
    {
        if constexpr (std::same_as<T, bool>)
            WriteText(key, value ? "True" : "False");
        else if constexpr (std::same_as<T, float>)
            WriteText(key, NumText::FromSingle(value));
        else
            WriteText(key, NumText::FromDouble(static_cast<double>(value)));
    }
    // The value in quotation marks, so that blanks at its start survive.
    void Write_StrValue(std::string_view key, std::string_view value);

    // Not ready or empty key: "" / 0, not the default. Trailing blanks are
    // removed from the answer, the default included; values are whole up to
    // 20001 bytes in the file, longer ones cut there.
    std::string Read_Str(std::string_view key, std::string_view def = {}) const;
    // Sees the first 257 bytes of the value only; the default when they are
    // no number. A missing key answers the default rounded to 15 digits.
    double Read_Dbl(std::string_view key, double def = 0.0) const;
    int32_t Read_Int(std::string_view key, int32_t def = 0) const;

    void Delete_KeyName(std::string_view key);
    // Empty: the current section (only when ready). A name: that section of
    // the named file, whatever the current section.
    void Delete_SecName(std::string_view section = {});

    // Writes kept because another program held the file too long, not yet
    // made.
    std::size_t Unsaved() const { return unsaved_.size(); }

protected:
    // Moves the written temporary file over the INI file; false when that
    // failed, and the temporary file is then removed. Tests make it fail.
    virtual bool ReplaceFile(const std::string& tempPath, const std::string& filePath);

private:
    static constexpr char kQuote = '"';
    // 0 nothing named, 1 file named, 2 section named without a file, 3 ready.
    static constexpr int16_t kFileNamed = 1, kSectionNamed = 2, kReady = 3;

    using Edit = std::function<void(IniProfile::Document&)>;
    // What an edit changes, as a file holds it: a key's value, a section.
    using Part = std::function<std::optional<std::string>(const IniProfile::Document&)>;
    struct Kept {
        std::string file;
        Edit edit;
        Part part;
        std::optional<std::string> before;  // the part when the edit was kept
    };

    void WriteText(std::string_view key, std::string_view text);
    void Modify(Edit edit, Part part);
    // The kept edits of the file that still apply to it, made on doc.
    void ApplyKept(const std::string& file, const IniProfile::Document& read, IniProfile::Document& doc) const;
    // Makes the kept writes of the file and then this one, if any.
    bool WriteFile(const std::string& file, const Edit* edit, const Part* part);
    IniProfile::Document Load() const;

    std::string appFolder_;
    std::string fileName_;
    std::string secName_;
    int16_t readiness_ = 0;
    std::vector<Kept> unsaved_;
};
