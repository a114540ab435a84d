#include "DataFileIO.h"

#include <algorithm>
#include <cmath>

#include "common/Fp.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "data/clsWELKORData.h"

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Hands on the text as written between its quotes, a piece for each
// character (a CR LF as one where breaks are marked), while take answers
// true: a quote doubled, a line break a blank or the mark, a NUL a blank.
// Pieces end only before a byte that starts a character, where the
// conversion to CP932 starts one too, so the pieces converted one by one
// give the text converted whole.
template <class Take>
void Pieces(std::string_view utf8, DataFileWriter::Breaks breaks, Take take)
{
    const bool marked = breaks == DataFileWriter::Breaks::AsMark;
    for (std::size_t at = 0; at < utf8.size();) {
        const char c = utf8[at];
        std::size_t next = at + 1;
        std::string_view piece;
        if (c == '"') {
            piece = "\"\"";
        } else if (c == '\0' || (IsLineEnd(c) && !marked)) {
            piece = " ";
        } else if (IsLineEnd(c)) {
            if (c == '\r' && next < utf8.size() && utf8[next] == '\n') ++next;
            piece = DataFile::kLineBreakMark;
        } else {
            while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
            piece = utf8.substr(at, next - at);
        }
        if (!take(piece)) return;
        at = next;
    }
}

// Bytes that end a scan: a line end, a NUL (damage wherever it stands), and
// the separator of the field scanned.
constexpr std::array<bool, 256> StopsAt(char separator)
{
    std::array<bool, 256> stops{};
    stops['\r'] = stops['\n'] = stops[0] = true;
    if (separator != '\0') stops[static_cast<unsigned char>(separator)] = true;
    return stops;
}

constexpr auto kLineStops = StopsAt('\0');
constexpr auto kFieldStops = StopsAt(',');
constexpr auto kQuoteStops = StopsAt('"');

} // namespace

std::size_t DataFileReader::Remaining() const
{
    const std::size_t size = source_ != nullptr ? std::max(source_->Size(), End()) : End();
    return size - pos_;
}

bool DataFileReader::Pull(std::size_t i)
{
    while (source_ != nullptr && i >= End()) {
        DataFileSource::Held held{data_, base_};
        const bool more = source_->More(held, keep_);
        data_ = held.bytes;
        base_ = held.from;
        if (!more) break;
    }
    return i < End();
}

std::size_t DataFileReader::Scan(std::size_t start, std::size_t at, const Stops& stops)
{
    const std::size_t cap = start + DataFile::kLongestLine + 1;
    for (;;) {
        const std::size_t limit = std::min(End(), cap);
        // The source may have moved the bytes: look them up afresh each turn.
        const char* bytes = data_.data();
        std::size_t k = at - base_;
        const std::size_t end = limit - base_;
        while (k < end && !stops[static_cast<unsigned char>(bytes[k])]) ++k;
        at = base_ + k;
        if (at < limit) break;
        if (at == cap) throw DataFileDamaged("line too long");
        if (!Pull(at)) break;
    }
    // A text file holds no NUL: where one stands, bytes were lost or overwritten.
    if (at < End() && At(at) == '\0') throw DataFileDamaged("NUL byte in a line");
    return at;
}

void DataFileReader::SkipLineEnd()
{
    if (Holds(pos_) && At(pos_) == '\r') ++pos_;
    if (Holds(pos_) && At(pos_) == '\n') ++pos_;
}

std::string_view DataFileReader::RawLine()
{
    keep_ = pos_;
    if (Eof()) throw DataFileEnd();
    ++reads_;
    const std::size_t start = pos_;
    pos_ = Scan(start, start, kLineStops);
    const std::size_t end = pos_;
    SkipLineEnd();
    return View(start, end);
}

std::string_view DataFileReader::RawField()
{
    // The blanks before the field take their room in its line, but need not
    // be kept.
    const std::size_t lead = pos_;
    for (keep_ = pos_; Holds(pos_) && (At(pos_) == ' ' || At(pos_) == '\t'); keep_ = pos_) {
        if (pos_ - lead >= DataFile::kLongestLine) throw DataFileDamaged("line too long");
        ++pos_;
    }
    if (Eof()) throw DataFileEnd();
    ++reads_;
    const std::size_t start = pos_;
    std::size_t first = start, last = start;
    if (At(start) == '"') {
        const std::size_t close = Scan(lead, start + 1, kQuoteStops);
        // Our files never break a quoted value over lines: an open quote is a
        // damaged line, and reading on would take the following lines as its text.
        if (close >= End() || At(close) != '"') throw DataFileDamaged("quoted value not closed");
        first = start + 1;
        last = close;
        // Whatever stands between the closing quote and the separator is dropped.
        pos_ = Scan(lead, close + 1, kFieldStops);
    } else {
        pos_ = Scan(lead, start, kFieldStops);
        last = pos_;
        while (last > first && (At(last - 1) == ' ' || At(last - 1) == '\t')) --last;
    }
    if (Holds(pos_) && At(pos_) == ',')
        ++pos_;
    else
        SkipLineEnd();
    return View(first, last);
}

std::string DataFileReader::LineInput() { return Text::FromCp932(RawLine()); }

std::string DataFileReader::InputField() { return Text::FromCp932(RawField()); }

bool DataFileReader::Number(std::string_view field, double& out)
{
    if (field.empty()) {
        out = 0.0;
        return true;
    }
    if (field == "#TRUE#") {
        out = -1.0;
        return true;
    }
    if (field == "#FALSE#") {
        out = 0.0;
        return true;
    }
    const auto v = NumText::Parse(field);
    if (!v || !std::isfinite(*v)) return false;
    out = *v;
    return true;
}

bool DataFileReader::Whole(double lo, double hi, double& out)
{
    double d = 0.0;
    if (!Number(RawField(), d)) return false;
    d = Fp::RoundHalfEven(d);
    if (d < lo || d > hi) return false;
    out = d;
    return true;
}

void DataFileReader::Input(int32_t& v)
{
    double d = 0.0;
    if (Whole(-2147483648.0, 2147483647.0, d)) v = static_cast<int32_t>(d);
}

void DataFileReader::Input(int16_t& v)
{
    double d = 0.0;
    if (Whole(-32768.0, 32767.0, d)) v = static_cast<int16_t>(d);
}

void DataFileReader::Input(uint8_t& v)
{
    double d = 0.0;
    if (Whole(0.0, 255.0, d)) v = static_cast<uint8_t>(d);
}

void DataFileReader::Input(double& v)
{
    double d = 0.0;
    if (Number(RawField(), d)) v = d;
}

void DataFileReader::Input(bool& v)
{
    double d = 0.0;
    if (Number(RawField(), d)) v = d != 0.0;
}

void DataFileReader::InputText(std::string& v)
{
    std::string line = LineInput();
    if (!line.empty() && line.front() == '"' && (line.size() < 2 || line.back() != '"'))
        throw DataFileDamaged("quoted text not closed");
    v = clsWELKORData::Unquote(line);
}

void DataFileReader::SkipToTrailer()
{
    // Each turn consumes at least one byte, so this ends at the end of the data.
    while (RawField() != DataFile::kTrailer) {
    }
}

bool DataFileReader::WholeField(double lo, double hi, double& out)
{
    const std::string_view field = RawField();
    const auto v = NumText::Parse(field);
    if (field.empty() || !v || !std::isfinite(*v) || *v != std::floor(*v) || *v < lo || *v > hi) return false;
    out = *v;
    return true;
}

int32_t DataFileReader::Count(int64_t fieldsPerEntry)
{
    double d = 0.0;
    if (!WholeField(0.0, 2147483647.0, d)) throw DataFileDamaged("count is no whole number from 0");
    const auto n = static_cast<int64_t>(d);
    if (n * std::max<int64_t>(fieldsPerEntry, 1) > MaxEntries()) throw DataFileDamaged("count larger than the file");
    return static_cast<int32_t>(n);
}

int32_t DataFileReader::RequiredLong()
{
    double d = 0.0;
    if (!WholeField(-2147483648.0, 2147483647.0, d)) throw DataFileDamaged("whole number missing");
    return static_cast<int32_t>(d);
}

void DataFileReader::Title(std::string_view expected)
{
    if (InputField() != expected) throw DataFileDamaged("section title missing");
}

void DataFileWriter::Line(std::string_view utf8)
{
    bytes_ += Text::ToCp932(utf8);
    bytes_ += "\r\n";
}

void DataFileWriter::Long(int32_t v) { Line(NumText::FromDouble(static_cast<double>(v))); }

void DataFileWriter::Dbl(double v) { Line(NumText::FromDouble(v)); }

void DataFileWriter::Bool(bool v) { Line(v ? "#TRUE#" : "#FALSE#"); }

void DataFileWriter::Text(std::string_view utf8, Breaks breaks)
{
    std::string inner;
    inner.reserve(utf8.size());
    Pieces(utf8, breaks, [&inner](std::string_view piece) {
        inner += piece;
        return true;
    });
    std::string cp932 = Text::ToCp932(inner);
    constexpr std::size_t kRoom = DataFile::kLongestLine - 2;  // the quotes
    if (cp932.size() > kRoom) {
        // Too long: the pieces that fit whole, converted one by one.
        cp932.clear();
        Pieces(utf8, breaks, [&cp932](std::string_view piece) {
            const std::string bytes = Text::ToCp932(piece);
            if (cp932.size() + bytes.size() > kRoom) return false;
            cp932 += bytes;
            return true;
        });
    }
    bytes_ += '"';
    bytes_ += cp932;
    bytes_ += "\"\r\n";
}
