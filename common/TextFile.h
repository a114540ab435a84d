#pragma once
// Sequential text files as the original wrote them with Print #: CP932 on
// disk, CR LF line ends, UTF-8 inside. (Reading: data/DataFileIO.h.)
#include <string>
#include <string_view>

#include "Fault.h"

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
