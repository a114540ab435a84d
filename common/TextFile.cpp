#include "TextFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "NumText.h"
#include "Text.h"

TextFileReader::TextFileReader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileFault(FileFault::FileNotFound, "File not found: " + path);
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TextFileReader::LineInput()
{
    if (Eof()) throw FileFault(FileFault::InputPastEnd, "Input past end of file");
    size_t end = pos_;
    while (end < data_.size() && data_[end] != '\r' && data_[end] != '\n') ++end;
    std::string line = data_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    return Text::FromCp932(line);
}

std::string TextFileReader::InputField()
{
    // Blank lines and leading blanks are skipped before a field.
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t' || data_[pos_] == '\r' ||
                                   data_[pos_] == '\n'))
        ++pos_;
    if (Eof()) throw FileFault(FileFault::InputPastEnd, "Input past end of file");
    std::string field;
    if (data_[pos_] == '"') {
        const size_t close = data_.find('"', pos_ + 1);
        const size_t end = close == std::string::npos ? data_.size() : close;
        field = data_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? data_.size() : close + 1;
        // Anything up to the separator after the closing quote is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
    } else {
        size_t end = pos_;
        while (end < data_.size() && data_[end] != ',' && data_[end] != '\r' && data_[end] != '\n') ++end;
        field = data_.substr(pos_, end - pos_);
        while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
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

double TextFileReader::InputNumber()
{
    const auto v = NumText::Parse(InputField());
    return v ? *v : 0.0;
}

TextFileWriter::TextFileWriter(const std::string& path) : path_(path)
{
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (!out) throw FileFault(FileFault::PathFileAccess, "Path/File access error: " + path_);
}

TextFileWriter::~TextFileWriter()
{
    if (closed_) return;
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; callers that care call Close().
    }
}

void TextFileWriter::PrintLine(std::string_view utf8)
{
    buffer_ += Text::ToCp932(utf8);
    buffer_ += "\r\n";
}

void TextFileWriter::Close()
{
    if (closed_) return;
    closed_ = true;
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    out.close();
    if (!out) throw FileFault(FileFault::PathFileAccess, "Path/File access error: " + path_);
}
