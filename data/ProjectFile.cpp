#include "ProjectFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

#include "common/LargeBlocks.h"
#include "data/clsWELKORData.h"

namespace ProjectFile {

namespace {

void Complement(char* bytes, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(255 - static_cast<unsigned char>(bytes[i]));
}

} // namespace

void Complement(std::string& bytes) { Complement(bytes.data(), bytes.size()); }

bool ComplementFile(const std::string& source, const std::string& target)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    Complement(bytes);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool WriteReplacing(const std::string& path, std::string_view bytes, SafeReplace::Failure* why)
{
    return SafeReplace::Replace(path, bytes, why);
}

Decoded ReadDecoded(const std::string& path, std::string& bytes)
{
    bytes.clear();
    DecodedReader file(path);
    const Decoded d = file.Start();
    if (d != Decoded::Read) return d;
    std::string_view held;
    while (file.More(held)) {
    }
    if (file.Failed()) return Decoded::Unreadable;
    bytes = held;
    return Decoded::Read;
}

namespace {

// The head read first; then parts from kFirstPart on, doubling.
constexpr std::size_t kHeadPart = std::size_t{1} << 16;
constexpr std::size_t kFirstPart = std::size_t{4} << 20;
// Parts from LargeBlocks::kFrom on are large blocks (common/LargeBlocks.h)
// whose pages are put in place by one call for as much as the file fills:
// a process's first read otherwise takes a fault for every page it fills.
std::size_t PageRound(std::size_t n)
{
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

// Advice only: a system without it faults the pages in as they are filled.
void Prepare([[maybe_unused]] char* bytes, [[maybe_unused]] std::size_t size, [[maybe_unused]] std::size_t touched)
{
#ifdef MADV_POPULATE_WRITE
    ::madvise(bytes, std::min(size, PageRound(touched)), MADV_POPULATE_WRITE);
#endif
}

} // namespace

DecodedReader::DecodedReader(const std::string& path, std::size_t bound)
    : fd_(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC)), bound_(bound)
{
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && st.st_size > 0) size_ = static_cast<std::size_t>(st.st_size);
}

DecodedReader::~DecodedReader()
{
    if (fd_ >= 0) ::close(fd_);
}

Decoded DecodedReader::Start()
{
    if (fd_ < 0) return Decoded::Unreadable;
    // One byte past the size sees the end of a small file in this one part.
    Grow(std::min(std::clamp(size_ + 1, clsWELKORData::kHeadBytes, kHeadPart), bound_));
    Fill();
    if (failed_) return Decoded::Unreadable;
    if (!clsWELKORData::HasProjectTitle(Bytes())) {
        held_ = 0;
        return Decoded::NotProject;
    }
    return Decoded::Read;
}

bool DecodedReader::More(std::string_view& held)
{
    // What was read before the reader came, Start's head, first.
    const std::size_t before = held.size();
    if (before < held_) {
        held = Bytes();
        return true;
    }
    if (fd_ >= 0 && !ended_ && !failed_ && !capped_) {
        if (room_ < bound_) {
            std::size_t next = std::max(2 * room_, kFirstPart);
            // One byte past the size sees the end; a file that would take
            // one more part is held in one of its own size.
            if (size_ >= held_ && size_ + 1 <= 2 * next) next = size_ + 1;
            Grow(std::min(next, bound_));
            Fill();
        } else {
            capped_ = GoesOn();
        }
    }
    held = Bytes();
    return held_ > before;
}

std::size_t DecodedReader::Size() const { return std::max(size_, held_); }

DecodedReader::Part::Part(std::size_t size, std::size_t touched)
{
    if (size < LargeBlocks::kFrom) {
        data_ = new char[size];
        return;
    }
    const LargeBlocks::Block block = LargeBlocks::Take(size);
    data_ = static_cast<char*>(block.data);
    mapped_ = block.mapped;
    Prepare(data_, mapped_, touched);
}

DecodedReader::Part::~Part()
{
    if (mapped_ != 0)
        LargeBlocks::Give({data_, mapped_});
    else
        delete[] data_;
}

DecodedReader::Part::Part(Part&& o) noexcept
    : data_(std::exchange(o.data_, nullptr)), mapped_(std::exchange(o.mapped_, 0))
{
}

DecodedReader::Part& DecodedReader::Part::operator=(Part&& o) noexcept
{
    if (this != &o) {
        Part gone(std::move(*this));
        data_ = std::exchange(o.data_, nullptr);
        mapped_ = std::exchange(o.mapped_, 0);
    }
    return *this;
}

void DecodedReader::Grow(std::size_t room)
{
    if (room <= room_) return;
    // The part is filled up to the file's end as it stood when opened.
    Part bigger(room, std::max(size_ + 1, held_));
    std::copy_n(bytes_.Data(), held_, bigger.Data());
    bytes_ = std::move(bigger);
    room_ = room;
}

void DecodedReader::Fill()
{
    while (!ended_ && !failed_ && held_ < room_) {
        const ssize_t n = ::read(fd_, bytes_.Data() + held_, room_ - held_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed_ = true;
        if (n == 0) ended_ = true;
        if (n <= 0) break;
        Complement(bytes_.Data() + held_, static_cast<std::size_t>(n));
        held_ += static_cast<std::size_t>(n);
        read_ += static_cast<std::size_t>(n);
    }
}

bool DecodedReader::GoesOn()
{
    char next = 0;
    for (;;) {
        const ssize_t n = ::read(fd_, &next, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed_ = true;
        if (n == 0) ended_ = true;
        if (n > 0) ++read_;
        return n > 0;
    }
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { SafeReplace::SetDiskSpaceForTesting(bytes); }

} // namespace ProjectFile
