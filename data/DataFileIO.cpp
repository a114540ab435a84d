#include "DataFileIO.h"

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
    std::size_t end = pos_;
    while (end < data_.size() && !IsLineEnd(data_[end])) ++end;
    const std::string_view line = data_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return Text::FromCp932(line);
}

std::string DataFileReader::InputField()
{
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    if (Eof()) throw DataFileEnd();
    std::string_view field;
    if (data_[pos_] == '"') {
        const std::size_t close = data_.find('"', pos_ + 1);
        const std::size_t end = close == std::string_view::npos ? data_.size() : close;
        field = data_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string_view::npos ? data_.size() : close + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !IsLineEnd(data_[pos_])) ++pos_;
    } else {
        std::size_t end = pos_;
        while (end < data_.size() && data_[end] != ',' && !IsLineEnd(data_[end])) ++end;
        field = data_.substr(pos_, end - pos_);
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
        pos_ = end;
    }
    if (pos_ < data_.size() && data_[pos_] == ',') {
        ++pos_;
    } else {
        if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    }
    return Text::FromCp932(field);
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

void DataFileReader::InputText(std::string& v) { v = clsWELKORData::Unquote(LineInput()); }

void DataFileReader::SkipToTrailer()
{
    // Each turn consumes at least one byte, so this ends at the end of the data.
    while (InputField() != DataFile::kTrailer) {
    }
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
        else if (IsLineEnd(c))
            line += ' ';
        else
            line += c;
    }
    line += '"';
    Line(line);
}
