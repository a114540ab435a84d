#pragma once
// The sequential text of the project data file, read and written as the
// original's Write #, Input # and Line Input did: CP932 bytes, one value a
// line ending in CR LF (a bare LF is accepted on reading), UTF-8 inside.
//
// Reading works on the bytes in memory, or on those a source hands on as the
// reader gets to them (DataFileSource), and never reads past them. What breaks
// the file's structure throws DataFileDamaged as soon as it is met (a read at
// the end throws its kind DataFileEnd), which the data-file reader turns into
// its "damaged file" answer: a NUL byte in a line, a line longer than
// DataFile::kLongestLine, a quoted value not closed on its line, a count that is no
// whole number from 0 to what the rest can hold, a section title other than
// the expected one. A field that does not convert to its variable leaves the
// variable as it was, as the original's reader carried on past it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The data does not have the structure of a project data file.
class DataFileDamaged : public std::runtime_error {
public:
    explicit DataFileDamaged(const char* what = "project data file damaged") : std::runtime_error(what) {}
};

// Reading went past the end of the data.
class DataFileEnd : public DataFileDamaged {
public:
    DataFileEnd() : DataFileDamaged("project data file ends early") {}
};

// Bytes of a data file handed on a part at a time, as a reader gets to them:
// what follows the place where the reading stops is never read. The reader
// says which bytes it still needs, so a source may let go of those before
// them and never hold a large file whole.
class DataFileSource {
public:
    // The bytes held: the data from offset `from` on.
    struct Held {
        std::string_view bytes;
        std::size_t from = 0;
        std::size_t End() const { return from + bytes.size(); }
    };

    virtual ~DataFileSource() = default;
    // Makes held view bytes past its end; false when no more come (the end,
    // a bound, a fault). The reader needs no byte before offset keep (from
    // held.from to held.End()): held views the bytes from keep on at least,
    // and those before it may be gone.
    virtual bool More(Held& held, std::size_t keep) = 0;
    // The most bytes the data can hold in all, those held included.
    virtual std::size_t Size() const = 0;
};

class DataFileReader {
public:
    // The reader keeps a view: the bytes must outlive it.
    explicit DataFileReader(std::string_view cp932) : data_(cp932) {}
    explicit DataFileReader(const char* cp932) : data_(cp932) {}
    explicit DataFileReader(std::string&&) = delete;
    // Reads what the source holds, asking for more as it gets there.
    explicit DataFileReader(DataFileSource& source) : source_(&source) {}

    bool Eof() { return !Holds(pos_); }
    // The most bytes the rest of the data can hold.
    std::size_t Remaining() const;

    // Line Input: the rest of the current line, without its line end.
    std::string LineInput();
    // Input #: one field up to a comma or the line end; a quoted field is the
    // text between its quotes (a quote cannot occur inside it).
    std::string InputField();

    void Input(int32_t& v);
    void Input(int16_t& v);
    void Input(uint8_t& v);
    void Input(double& v);
    void Input(bool& v);
    // A whole line with its quotes removed by the Unquote rule. A line that
    // opens a quote must close it.
    void InputText(std::string& v);
    // Reads one line and drops it.
    void SkipLine() { (void)RawLine(); }
    // Reads one field and drops it.
    void SkipField() { (void)RawField(); }
    // Skips fields up to and including the record trailer "$$-+-$$".
    void SkipToTrailer();

    // A count of entries that take at least fieldsPerEntry fields each: a
    // whole number from 0 to what the rest of the data can hold.
    int32_t Count(int64_t fieldsPerEntry = 1);
    // A Long that must be there: a whole number, never an empty field.
    int32_t RequiredLong();
    // A section title, which must be the expected one.
    void Title(std::string_view expected);

    // The largest number of fields the rest of the data can still hold:
    // every field takes at least one byte (an empty field and its comma).
    int64_t MaxEntries() const { return static_cast<int64_t>(Remaining()) + 1; }
    // Lines and fields read so far: the work done, whatever the input.
    std::size_t ReadsDone() const { return reads_; }

private:
    using Stops = std::array<bool, 256>;

    // The next line or field as its CP932 bytes (a field without its quotes):
    // valid until the next read. Numbers and the trailer are ASCII, and a
    // byte above it never converts to one, so these bytes decide as their
    // text would, without the conversion.
    std::string_view RawLine();
    std::string_view RawField();
    // The field as a number: empty field 0, "#TRUE#" -1, "#FALSE#" 0.
    static bool Number(std::string_view field, double& out);
    bool Whole(double lo, double hi, double& out);
    // A field that is a whole number from lo to hi, never empty.
    bool WholeField(double lo, double hi, double& out);

    // Offsets count from the data's first byte, held or not.
    std::size_t End() const { return base_ + data_.size(); }
    char At(std::size_t i) const { return data_[i - base_]; }
    // The bytes from first to last, held (from keep_ on).
    std::string_view View(std::size_t first, std::size_t last) const
    {
        return data_.substr(first - base_, last - first);
    }
    // Whether byte i is held, asking the source while it is not.
    bool Holds(std::size_t i) { return i < End() || Pull(i); }
    bool Pull(std::size_t i);
    // The first stop byte from at on, or the end of the data, in the line or
    // field that starts at start; throws at a NUL and past the longest line.
    std::size_t Scan(std::size_t start, std::size_t at, const Stops& stops);
    // Steps over the line end at the current position, if one stands there.
    void SkipLineEnd();

    std::string_view data_;  // the bytes held, from offset base_
    std::size_t base_ = 0;
    DataFileSource* source_ = nullptr;
    std::size_t pos_ = 0;
    // The first byte the line or field being read needs: the source may let
    // go of those before it.
    std::size_t keep_ = 0;
    std::size_t reads_ = 0;
};

namespace DataFile {

inline constexpr const char* kTrailer = "$$-+-$$";
inline constexpr const char* kLineBreakMark = "*****@*****";
// The longest line, its line end not counted: far beyond any text typed, so a
// line that goes on further is damage, met before the rest is read. The
// writer cuts a text that would be longer, after a whole character.
inline constexpr std::size_t kLongestLine = std::size_t{4} << 20;

} // namespace DataFile

class DataFileWriter {
public:
    void Long(int32_t v);
    void Byte(uint8_t v) { Long(v); }
    void Int(int16_t v) { Long(v); }
    void Dbl(double v);
    void Bool(bool v);
    // How line breaks inside a text are written: as blanks, or as
    // DataFile::kLineBreakMark, which the reader of that text turns back.
    enum class Breaks { AsBlanks, AsMark };
    // A quoted text; quotes inside are doubled so that Unquote gives the text
    // back, line breaks (which would split the record) are written as breaks
    // says (a CR LF as one), and NULs (which make a file damaged) become
    // blanks. A text longer than the longest line is cut after the last
    // character that fits as written: never inside a character, a pair of
    // quotes or a break's mark, so it reads back as the text's head.
    void Text(std::string_view utf8, Breaks breaks = Breaks::AsBlanks);

    const std::string& Bytes() const { return bytes_; }

private:
    void Line(std::string_view utf8);
    std::string bytes_;  // CP932
};
