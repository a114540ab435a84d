#include "ProjectFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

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
// Parts from this size are mapped on their own at a boundary of a large
// page and advised into large pages where the system gives them, their
// pages put in place by one call: a process's first read otherwise takes a
// fault for every 4 kB it fills, which costs it more than the reading.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t PageRound(std::size_t n)
{
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

// size bytes (a multiple of the page) at a large-page boundary, or null.
char* MapAligned(std::size_t size)
{
    const std::size_t span = size + kLargePage;
    void* at = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    const auto from = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t first = (from + kLargePage - 1) & ~(kLargePage - 1);
    if (first > from) ::munmap(at, first - from);
    if (from + span > first + size) ::munmap(reinterpret_cast<void*>(first + size), from + span - first - size);
    return reinterpret_cast<char*>(first);
}

// The mapping of the last part a read let go, kept for the next read (up
// to a bound): mapped afresh, every read would pay again for the pages the
// heap would have kept from the read before.
class SparePart {
public:
    static constexpr std::size_t kKeptAtMost = std::size_t{64} << 20;

    std::optional<std::pair<char*, std::size_t>> Take(std::size_t size)
    {
        const std::lock_guard lock(mutex_);
        if (data_ == nullptr || mapped_ < size) return std::nullopt;
        return std::pair{std::exchange(data_, nullptr), std::exchange(mapped_, 0)};
    }

    void Give(char* data, std::size_t mapped)
    {
        std::unique_lock lock(mutex_);
        if (mapped <= kKeptAtMost && mapped > mapped_) {
            std::swap(data, data_);
            std::swap(mapped, mapped_);
        }
        lock.unlock();
        if (data != nullptr) ::munmap(data, mapped);
    }

private:
    std::mutex mutex_;
    char* data_ = nullptr;
    std::size_t mapped_ = 0;
};

SparePart& Spare()
{
    static SparePart* spare = new SparePart;  // the program's life: parts may go as it ends
    return *spare;
}

// Advice only: a system without it faults the pages in as they are filled.
void Prepare([[maybe_unused]] char* bytes, [[maybe_unused]] std::size_t size, [[maybe_unused]] std::size_t touched)
{
#ifdef MADV_HUGEPAGE
    ::madvise(bytes, size, MADV_HUGEPAGE);
#endif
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
    if (size < kLargePage) {
        data_ = new char[size];
        return;
    }
    const std::size_t mapped = PageRound(size);
    if (const auto kept = Spare().Take(mapped)) {
        data_ = kept->first;
        mapped_ = kept->second;
    } else {
        data_ = MapAligned(mapped);
        if (data_ == nullptr) throw std::bad_alloc();
        mapped_ = mapped;
    }
    Prepare(data_, mapped_, touched);
}

DecodedReader::Part::~Part()
{
    if (mapped_ != 0)
        Spare().Give(data_, mapped_);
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
