#include "TextFile.h"

#include <fstream>

#include "Text.h"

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
