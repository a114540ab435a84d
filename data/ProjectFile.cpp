#include "ProjectFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <span>

#include "data/clsWELKORData.h"

namespace ProjectFile {

void Complement(std::string& bytes)
{
    for (char& c : bytes) c = static_cast<char>(255 - static_cast<unsigned char>(c));
}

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
    if (!file.ReadTo(std::string::npos)) return Decoded::Unreadable;
    bytes = file.Bytes();
    return Decoded::Read;
}

DecodedReader::DecodedReader(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC))
{
}

DecodedReader::~DecodedReader()
{
    if (fd_ >= 0) ::close(fd_);
}

Decoded DecodedReader::Start()
{
    if (fd_ < 0) return Decoded::Unreadable;
    if (!ReadTo(clsWELKORData::kHeadBytes)) return Decoded::Unreadable;
    if (!clsWELKORData::HasProjectTitle(bytes_)) {
        bytes_.clear();
        return Decoded::NotProject;
    }
    return Decoded::Read;
}

bool DecodedReader::ReadTo(std::size_t size)
{
    if (fd_ < 0) return false;
    constexpr std::size_t kBlock = std::size_t{1} << 16;
    // Room for the part asked for, not the doubling of a growing string.
    if (size != std::string::npos && !ended_ && bytes_.capacity() < size + kBlock) bytes_.reserve(size + kBlock);
    while (!ended_ && bytes_.size() < size) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + kBlock);
        const ssize_t n = ::read(fd_, bytes_.data() + at, kBlock);
        bytes_.resize(at + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) ended_ = true;
        for (char& c : std::span(bytes_).subspan(at)) c = static_cast<char>(255 - static_cast<unsigned char>(c));
    }
    return true;
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { SafeReplace::SetDiskSpaceForTesting(bytes); }

} // namespace ProjectFile
