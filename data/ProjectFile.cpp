#include "ProjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
    // Every byte is kept here, so the reader need keep none.
    std::string whole;
    DataFileSource::Held held;
    while (file.More(held, held.End())) whole.append(held.bytes.substr(whole.size() - held.from));
    if (file.Failed()) return Decoded::Unreadable;
    bytes = std::move(whole);
    return Decoded::Read;
}

namespace {

// The head, read first, and the window the rest is read through: small
// enough to stay in the processor's cache while it is decoded and read.
constexpr std::size_t kWindow = std::size_t{1} << 16;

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
    Grow(std::min(std::clamp(size_ + 1, clsWELKORData::kHeadBytes, kWindow), bound_));
    Fill();
    if (failed_) return Decoded::Unreadable;
    if (!clsWELKORData::HasProjectTitle(Bytes())) {
        held_ = 0;
        return Decoded::NotProject;
    }
    return Decoded::Read;
}

bool DecodedReader::More(Held& held, std::size_t keep)
{
    const std::size_t end = from_ + held_;
    // What was read before the reader came, Start's head, first.
    if (held.End() < end) {
        held = {Bytes(), from_};
        return true;
    }
    if (fd_ >= 0 && !ended_ && !failed_ && !capped_) {
        if (end < bound_) {
            Drop(std::clamp(keep, from_, end));
            // A line that takes half the window doubles it.
            std::size_t room = std::max(room_, kWindow);
            if (held_ > room / 2) room *= 2;
            Grow(std::min(room, bound_));
            Fill();
        } else {
            capped_ = GoesOn();
        }
    }
    held = {Bytes(), from_};
    return from_ + held_ > end;
}

std::size_t DecodedReader::Size() const { return std::max(size_, from_ + held_); }

DecodedReader::Part::Part(std::size_t size)
{
    if (size < LargeBlocks::kFrom) {
        data_ = new char[size];
        return;
    }
    const LargeBlocks::Block block = LargeBlocks::Take(size);
    data_ = static_cast<char*>(block.data);
    mapped_ = block.mapped;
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

void DecodedReader::Drop(std::size_t keep)
{
    const std::size_t gone = keep - from_;
    if (gone == 0) return;
    std::memmove(bytes_.Data(), bytes_.Data() + gone, held_ - gone);
    held_ -= gone;
    from_ = keep;
}

void DecodedReader::Grow(std::size_t room)
{
    if (room <= room_) return;
    Part bigger(room);
    std::copy_n(bytes_.Data(), held_, bigger.Data());
    bytes_ = std::move(bigger);
    room_ = room;
}

void DecodedReader::Fill()
{
    while (!ended_ && !failed_ && held_ < room_ && from_ + held_ < bound_) {
        const std::size_t want = std::min(room_ - held_, bound_ - from_ - held_);
        const ssize_t n = ::read(fd_, bytes_.Data() + held_, want);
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
