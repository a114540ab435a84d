#include "WorkFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "RandomTag.h"

namespace WorkFile {
namespace {

namespace fs = std::filesystem;

constexpr auto kFormerNamesKept = std::chrono::minutes(10);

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

// The part of the name between "STEM." and one of the extensions; "" when
// the name is not of that form.
std::string_view Middle(std::string_view name, std::string_view stem, const std::vector<std::string>& extensions)
{
    if (name.size() <= stem.size() + 1 || !name.starts_with(stem) || name[stem.size()] != '.') return {};
    const std::string_view rest = name.substr(stem.size() + 1);
    for (const std::string& ext : extensions)
        if (rest.size() > ext.size() && rest.ends_with(ext)) return rest.substr(0, rest.size() - ext.size());
    return {};
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A working file nobody holds goes. Taking its lock keeps a program that is
// making it from taking it meanwhile (it then tries another name).
void RemoveIfUnheld(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    if (TryLock(fd) == 0 && Names(fd, path)) ::unlink(path.c_str());
    ::close(fd);
}

void RemoveIfOld(const fs::path& path)
{
    std::error_code ec;
    const auto touched = fs::last_write_time(path, ec);
    if (!ec && fs::file_time_type::clock::now() - touched > kFormerNamesKept) fs::remove(path, ec);
}

} // namespace

Set::Set(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (MakeAll(folder, stem, extensions) != Try::Again) return;
    }
}

Set::~Set() { RemoveAll(); }

// One try with a new tag. Again: a name another program has, or one that
// was found unheld before it was locked.
Set::Try Set::MakeAll(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions)
{
    const std::string tag = RandomTag::Make();
    for (const std::string& ext : extensions) {
        const std::string path = (fs::path(folder) / (std::string(stem) + "." + tag + ext)).string();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            const Try t = errno == EEXIST ? Try::Again : Try::Failed;
            RemoveAll();
            return t;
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

void RemoveEnded(const std::string& folder, std::string_view stem, const std::vector<std::string>& extensions)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string_view middle = Middle(name, stem, extensions);
        if (RandomTag::Is(middle))
            RemoveIfUnheld(it->path().string());
        else if (AllDigits(middle))
            RemoveIfOld(it->path());
    }
}

} // namespace WorkFile
