#include "WorkFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "RandomTag.h"

namespace WorkFile {
namespace {

namespace fs = std::filesystem;

// Older than any open or save: what a program that cannot be asked left.
constexpr auto kUntouchedFor = std::chrono::minutes(10);
// Before the tag.
constexpr char kMark = '~';

// Whether the name still stands for the open file: a program that found it
// unheld may have removed it between its making and its locking.
bool Names(int fd, const std::string& path)
{
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// 0 when the lock is taken, else the error: EWOULDBLOCK while another holds it.
int TryLock(int fd)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

struct NameParts {
    std::string_view middle;     // between "STEM." and the extension
    std::string_view extension;  // "" when the name is not of that form
};

NameParts Split(std::string_view name, std::string_view stem, const std::vector<std::string>& extensions)
{
    if (name.size() <= stem.size() + 1 || !name.starts_with(stem) || name[stem.size()] != '.') return {};
    const std::string_view rest = name.substr(stem.size() + 1);
    // The longest extension that fits: ".dat2" before ".dat".
    NameParts best;
    for (const std::string& ext : extensions)
        if (rest.size() > ext.size() && rest.ends_with(ext) && ext.size() > best.extension.size())
            best = {rest.substr(0, rest.size() - ext.size()), ext};
    return best;
}

// A name the program made: the mark and a tag with its check.
bool OurName(std::string_view middle)
{
    return middle.size() > 1 && middle[0] == kMark && RandomTag::IsChecked(middle.substr(1));
}

bool Untouched(const struct stat& st)
{
    const auto touched = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
    return std::chrono::system_clock::now() - touched > kUntouchedFor;
}

// A plain file of ours, opened without following a link and not blocking
// on a pipe.
int OpenPlain(const std::string& path, struct stat& st)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string Head(int fd)
{
    std::string head(kHeadBytes, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t n = ::pread(fd, head.data() + got, head.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    head.resize(got);
    return head;
}

// A working file nobody holds goes, when it holds nothing or what the
// program writes there: one of the name a person wrote stays. Taking its
// lock keeps a program that is making it from taking it meanwhile (it then
// tries another name). Without locks nobody can tell: only one untouched
// for long goes.
void RemoveIfEnded(const std::string& path, std::string_view extension, const Written& written)
{
    struct stat st {};
    const int fd = OpenPlain(path, st);
    if (fd < 0) return;
    const int locked = TryLock(fd);
    const bool ended = locked == 0 || (locked == ENOLCK && Untouched(st));
    if (ended && Names(fd, path)) {
        const std::string head = Head(fd);
        if (head.empty() || (written && written(extension, head))) ::unlink(path.c_str());
    }
    ::close(fd);
}

} // namespace

Set::Set(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (MakeAll(folder, stem, extensions) != Try::Again) break;
    }
    // Names taken every time: as though the folder were full of them.
    if (!files_.empty()) error_ = 0;
    else if (error_ == 0) error_ = EEXIST;
}

Set::~Set() { RemoveAll(); }

// One try with a new tag. Again: a name another program has, or one that
// was found unheld before it was locked.
Set::Try Set::MakeAll(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions)
{
    const std::string tag = kMark + RandomTag::MakeChecked();
    for (const std::string& ext : extensions) {
        const std::string path = (fs::path(folder) / (std::string(stem) + "." + tag + ext)).string();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            error_ = errno;
            RemoveAll();
            return error_ == EEXIST ? Try::Again : Try::Failed;
        }
        // A folder without locks (some network folders) keeps the file
        // unheld: nobody can take its lock to remove it either.
        const int locked = TryLock(fd);
        if (locked == EWOULDBLOCK || (locked == 0 && !Names(fd, path))) {
            // The program that holds it, or held it, removes it.
            ::close(fd);
            RemoveAll();
            return Try::Again;
        }
        files_.push_back({path, fd});
    }
    return Try::Made;
}

void Set::RemoveAll()
{
    for (const Held& f : files_) {
        if (Names(f.fd, f.path)) ::unlink(f.path.c_str());
        ::close(f.fd);
    }
    files_.clear();
}

bool Set::Write(std::size_t i, std::string_view bytes) const
{
    const int fd = files_.at(i).fd;
    if (::ftruncate(fd, 0) != 0) return false;
    off_t at = 0;
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

bool Set::Read(std::size_t i, std::string& bytes) const
{
    const int fd = files_.at(i).fd;
    bytes.clear();
    char block[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, block, sizeof block, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(block, static_cast<std::size_t>(n));
        at += n;
    }
}

void RemoveEnded(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions,
                 const Written& written)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const NameParts parts = Split(name, stem, extensions);
        if (!parts.extension.empty() && OurName(parts.middle))
            RemoveIfEnded(it->path().string(), parts.extension, written);
    }
}

} // namespace WorkFile
