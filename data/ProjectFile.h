#pragma once
// The .WKR project file: the project data file with every byte b stored as
// 255 - b, no header. Encoding and decoding are the same operation.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/SafeReplace.h"

namespace ProjectFile {

void Complement(std::string& bytes);
// Complements the source file into the target, which is created or
// truncated first. False on any failure.
bool ComplementFile(const std::string& source, const std::string& target);
// Gives the file exactly these bytes without ever leaving it half written
// (common/SafeReplace.h). False, with the old file untouched, on any failure
// and for a file the user may not write or that is read-only; why tells a
// file another program holds (Busy) from the rest.
bool WriteReplacing(const std::string& path, std::string_view bytes, SafeReplace::Failure* why = nullptr);

enum class Decoded { Read, Unreadable, NotProject };
// Reads a project file into memory, decoded. One whose decoded first line is
// no project title (clsWELKORData::HasProjectTitle) is refused after its
// first bytes, whatever its size; bytes is then empty.
Decoded ReadDecoded(const std::string& path, std::string& bytes);

// A project file read into memory decoded, in parts: the project ends at its
// closing value, and whatever follows it (bytes appended, a file that keeps
// growing) is read only as far as the reader asks.
class DecodedReader {
public:
    explicit DecodedReader(const std::string& path);
    ~DecodedReader();
    DecodedReader(const DecodedReader&) = delete;
    DecodedReader& operator=(const DecodedReader&) = delete;

    // Reads the head: NotProject as for ReadDecoded, after its first bytes.
    Decoded Start();
    // Reads on until at least this many bytes are held or the file ends;
    // false on a read error.
    bool ReadTo(std::size_t size);
    // Whether the whole file is held.
    bool Ended() const { return ended_; }
    const std::string& Bytes() const { return bytes_; }

private:
    int fd_ = -1;
    bool ended_ = false;
    std::string bytes_;
};

// Tests only: WriteReplacing fails as on a full disk once this many bytes
// are written; nullopt returns to normal.
void SetDiskSpaceForTesting(std::optional<std::size_t> bytes);

} // namespace ProjectFile
