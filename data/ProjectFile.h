#pragma once
// The .WKR project file: the project data file with every byte b stored as
// 255 - b, no header. Encoding and decoding are the same operation.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/SafeReplace.h"
#include "data/DataFileIO.h"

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

// A project file read decoded, a part at a time as its reader gets there
// (DataFileSource): what follows the place where the reading stops (the
// closing value, damage) is read no further than the part that holds it.
// The bytes the reader is done with make room for the next part, so a file
// of any size is read through a window of 64 KB, larger only while one line
// needs more: a read takes no more fresh memory than that.
class DecodedReader : public DataFileSource {
public:
    static constexpr std::size_t kNoBound = static_cast<std::size_t>(-1);

    // Reads at most bound bytes of the file: a reading that goes further is
    // cut there.
    explicit DecodedReader(const std::string& path, std::size_t bound = kNoBound);
    ~DecodedReader() override;
    DecodedReader(const DecodedReader&) = delete;
    DecodedReader& operator=(const DecodedReader&) = delete;

    // Reads the head: NotProject as for ReadDecoded, after its first bytes.
    Decoded Start();
    bool More(Held& held, std::size_t keep) override;
    std::size_t Size() const override;

    // The bytes held now.
    std::string_view Bytes() const { return {bytes_.Data(), held_}; }
    // A read that failed, and a reading that went on to the bound of a file
    // that goes further.
    bool Failed() const { return failed_; }
    bool Capped() const { return capped_; }
    // Bytes read from the file so far, and the most it held at once.
    std::size_t BytesRead() const { return read_; }
    std::size_t Room() const { return room_; }

private:
    // Memory for the bytes held: a large part is mapped on its own
    // (common/LargeBlocks.h).
    class Part {
    public:
        Part() = default;
        explicit Part(std::size_t size);
        ~Part();
        Part(Part&& o) noexcept;
        Part& operator=(Part&& o) noexcept;
        char* Data() const { return data_; }

    private:
        char* data_ = nullptr;
        std::size_t mapped_ = 0;  // 0: from the heap
    };

    // Lets go of the bytes before offset keep.
    void Drop(std::size_t keep);
    // Room for at least room bytes, those held kept.
    void Grow(std::size_t room);
    // Reads until the room is full, the bound is met or the file ends.
    void Fill();
    // Whether the file goes on past the bytes read.
    bool GoesOn();

    int fd_ = -1;
    std::size_t bound_;
    std::size_t size_ = 0;  // as the file stood when opened
    Part bytes_;
    std::size_t from_ = 0;  // the file's offset of the first byte held
    std::size_t held_ = 0, room_ = 0, read_ = 0;
    bool ended_ = false, failed_ = false, capped_ = false;
};

// Tests only: WriteReplacing fails as on a full disk once this many bytes
// are written; nullopt returns to normal.
void SetDiskSpaceForTesting(std::optional<std::size_t> bytes);

} // namespace ProjectFile
