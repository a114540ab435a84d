#pragma once
// Sequential text files as the original read and wrote them: CP932 on disk,
// CR LF line ends (a bare LF is accepted on reading), UTF-8 inside.
// LineInput reads a whole line; InputField reads one comma- or
// line-separated field, a quoted text taken whole without its quotes.
#include <string>
#include <string_view>

#include "Fault.h"

class TextFileReader {
public:
    // Throws FileFault(FileNotFound) when the file cannot be opened.
    explicit TextFileReader(const std::string& path);

    bool Eof() const { return pos_ >= data_.size(); }
    // Throws FileFault(InputPastEnd) at the end of the file.
    std::string LineInput();
    std::string InputField();
    // InputField read as a number; a field that is no number reads as 0.
    double InputNumber();

private:
    std::string data_;  // raw CP932 bytes
    size_t pos_ = 0;
};

class TextFileWriter {
public:
    // Creates or truncates; throws FileFault(PathFileAccess) on failure.
    explicit TextFileWriter(const std::string& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void PrintLine(std::string_view utf8);  // the text and CR LF
    // Flushes and closes; throws FileFault(PathFileAccess) when the data did
    // not reach the disk.
    void Close();

private:
    std::string path_;
    std::string buffer_;
    bool closed_ = false;
};
