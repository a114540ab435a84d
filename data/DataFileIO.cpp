#include "DataFileIO.h"

#include <algorithm>
#include <cmath>

#include "common/Fp.h"
#include "common/NumText.h"
#include "common/Text.h"
#include "data/clsWELKORData.h"

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

std::string DataFileReader::LineInput()
{
    if (Eof()) throw DataFileEnd();
    ++reads_;
    const std::size_t start = pos_;
    std::size_t end = pos_;
    while (end < data_.size() && !IsLineEnd(data_[end])) ++end;
    const std::string_view line = data_.substr(pos_, end - pos_);
    pos_ = end;
    RefuseNul(start);
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return Text::FromCp932(line);
}

std::string DataFileReader::InputField()
{
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    if (Eof()) throw DataFileEnd();
    ++reads_;
    const std::size_t start = pos_;
    std::string_view field;
    if (data_[pos_] == '"') {
        std::size_t close = pos_ + 1;
        while (close < data_.size() && data_[close] != '"' && !IsLineEnd(data_[close])) ++close;
        // Our files never break a quoted value over lines: an open quote is a
        // damaged line, and reading on would take the following lines as its text.
        if (close >= data_.size() || data_[close] != '"') throw DataFileDamaged("quoted value not closed");
        field = data_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    } else {
        std::size_t end = pos_;
        while (end < data_.size() && data_[end] != ',' && !IsLineEnd(data_[end])) ++end;
        field = data_.substr(pos_, end - pos_);
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
        pos_ = end;
    }
    RefuseNul(start);
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else {
        if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
    return Text::FromCp932(field);
}

void DataFileReader::RefuseNul(std::size_t start) const
{
    // A text file holds no NUL: where one stands, bytes were lost or overwritten.
    if (data_.substr(start, pos_ - start).find('\0') != std::string_view::npos)
        throw DataFileDamaged("NUL byte in a line");
}

bool DataFileReader::Number(const std::string& field, double& out)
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
    if (!Number(InputField(), d)) return false;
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
    if (Number(InputField(), d)) v = d;
}

void DataFileReader::Input(bool& v)
{
    double d = 0.0;
    if (Number(InputField(), d)) v = d != 0.0;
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
    while (InputField() != DataFile::kTrailer) {
    }
}

bool DataFileReader::WholeField(double lo, double hi, double& out)
{
    const std::string field = InputField();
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

void DataFileWriter::Text(std::string_view utf8)
{
    std::string line = "\"";
    for (char c : utf8) {
        if (c == '"')
            line += "\"\"";
        else if (IsLineEnd(c) || c == '\0')
            line += ' ';
        else
            line += c;
    }
    line += '"';
    Line(line);
}
