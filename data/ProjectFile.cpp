#include "ProjectFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace ProjectFile {
namespace {

std::optional<std::size_t> testDiskSpace;

bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t room = testDiskSpace ? *testDiskSpace : bytes.size();
    while (!bytes.empty()) {
        if (room == 0) {
            errno = ENOSPC;
            return false;
        }
        const std::size_t chunk = std::min(bytes.size(), room);
        const ssize_t n = ::write(fd, bytes.data(), chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        if (testDiskSpace) room -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string RandomTag()
{
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device rd;
    std::string tag;
    for (int i = 0; i < 8; ++i) tag += digits[rd() % 36];
    return tag;
}

} // namespace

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

bool WriteReplacing(const std::string& path, std::string_view bytes)
{
    std::error_code ec;
    fs::path target(path);
    if (target.empty() || fs::is_directory(target, ec)) return false;
    // Through a link to the file it names, so the link stays a link.
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) target = real;
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    struct stat old {};
    const bool hasOld = ::stat(target.c_str(), &old) == 0;

    // A new name in the same folder, so the rename stays on one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = (folder / ("." + target.filename().string() + "." + RandomTag() + ".tmp")).string();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (hasOld) (void)::fchmod(fd, old.st_mode & 07777);
    // On the disk before the rename: a crash leaves the old file or the new.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { testDiskSpace = bytes; }

} // namespace ProjectFile
