#include "SafeReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace SafeReplace {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTagChars = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTagLength = 8;
constexpr std::string_view kTempEnd = ".tmp";

std::optional<std::size_t> testDiskSpace;

// An open file descriptor, closed at the end of its scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd_; }
    bool Close()
    {
        if (fd_ < 0) return true;
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0;
    }

private:
    int fd_;
};

// One writer's turn at a file: an exclusive flock on the lock file beside it.
// The holder removes the lock file as it leaves, so a writer that was waiting
// on the removed file finds its lock worthless and tries again on a new one.
// A lock file is only obeyed while someone holds its flock: one left by a
// writer that died is taken over, and one that cannot even be opened (made
// private by another user's umask) is removed or passed over.
class Turn {
public:
    Turn() = default;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn()
    {
        if (fd_ < 0) return;
        // Only our own file: a writer may have replaced one it could not open.
        if (Names(fd_, path_)) ::unlink(path_.c_str());
        ::close(fd_);
    }

    // Waits for the turn; false when the lock file cannot be made or opened
    // for another reason than its permissions.
    bool Take(const std::string& lockPath)
    {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
            // A lock file another user left behind still serves for reading.
            if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == EACCES) {
                if (::unlink(lockPath.c_str()) == 0 || errno == ENOENT) continue;
                return true;  // a folder that keeps it (sticky): saved without a turn
            }
            if (fd < 0) return false;
            ShareWithOthers(fd);
            int r = 0;
            while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (r == 0 && Names(fd, lockPath)) {
                fd_ = fd;
                path_ = lockPath;
                return true;
            }
            ::close(fd);
            if (r != 0) return false;
        }
        return false;
    }

private:
    // Whether the name still stands for the open file.
    static bool Names(int fd, const std::string& path)
    {
        struct stat held {}, named {};
        return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
               held.st_ino == named.st_ino;
    }

    // Every user who may write beside it must be able to open it and wait,
    // whatever the maker's umask.
    static void ShareWithOthers(int fd)
    {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0044) != 0044)
            (void)!::fchmod(fd, (st.st_mode & 07777) | 0044);
    }

    int fd_ = -1;
    std::string path_;
};

enum class Target { Missing, Writable, Refused };

// May the user replace the file? A file without any write permission is
// read-only for everyone, the superuser included.
Target Check(const std::string& path, struct stat& st)
{
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Target::Missing : Target::Refused;
    if (!S_ISREG(st.st_mode)) return Target::Refused;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Target::Refused;
    // Opening for writing asks the system itself (owner, groups, ACLs, a
    // read-only mount); it changes nothing.
    const Fd fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    return fd.Get() < 0 ? Target::Refused : Target::Writable;
}

bool ReadAll(const std::string& path, std::string& bytes)
{
    const Fd fd(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return false;
    bytes.clear();
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t room = testDiskSpace ? *testDiskSpace : bytes.size();
    while (!bytes.empty()) {
        if (room == 0) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), room));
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
    thread_local std::minstd_rand rng(std::random_device{}());
    // Processes forked from one another share the generator's state.
    std::minstd_rand::result_type mix = static_cast<std::minstd_rand::result_type>(::getpid());
    std::string tag;
    for (std::size_t i = 0; i < kTagLength; ++i) {
        tag.push_back(kTagChars[(rng() ^ mix) % kTagChars.size()]);
        mix /= static_cast<std::minstd_rand::result_type>(kTagChars.size());
    }
    return tag;
}

// Temporary files of this file that a writer which died left behind. Only
// called during a turn: no living writer has one then.
void RemoveLeftovers(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTemporaryOf(it->path().filename().string(), name)) ::unlink(it->path().c_str());
    }
}

int CreateTemp(const fs::path& folder, const std::string& name, std::string& temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = (folder / ("." + name + "." + RandomTag() + std::string(kTempEnd))).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new file takes the old one's owner where the system lets it (the
// superuser saving another user's file), then its permissions.
void TakeOver(int fd, const struct stat& old)
{
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    (void)!::fchmod(fd, old.st_mode & 07777);
}

void SyncFolder(const fs::path& folder)
{
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) (void)!::fsync(dir.Get());
}

// Writes the bytes into a new temporary file and moves it over the target.
bool WriteOver(const fs::path& folder, const std::string& name, const std::string& target, const struct stat* old,
               std::string_view bytes, const Mover& move, bool syncFolder)
{
    std::string temp;
    Fd fd(CreateTemp(folder, name, temp));
    if (fd.Get() < 0) return false;
    if (old != nullptr) TakeOver(fd.Get(), *old);
    // On the disk before the rename: a crash leaves the old file or the new.
    const bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    const bool closed = fd.Close();
    const bool moved = written && closed &&
                       (move ? move(temp, target) : std::rename(temp.c_str(), target.c_str()) == 0);
    if (!moved) {
        ::unlink(temp.c_str());
        return false;
    }
    if (syncFolder) SyncFolder(folder);
    return true;
}

// Through links to the file they name, so a link stays a link: also a chain
// of links, relative ones and one naming a file not made yet.
fs::path FollowLinks(fs::path p)
{
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(p, ec); ++hop) {
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

// readOld: the edit gets the old bytes (Update); else the whole file is new
// (Replace), and the rename itself is made to last too.
bool Commit(const std::string& path, bool readOld, const Edit& edit, const Mover& move)
{
    if (path.empty()) return false;
    std::error_code ec;
    fs::path target = FollowLinks(path);
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return false;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // One lock whatever way the folder is named (a relative name, a link).
    if (fs::path real = fs::canonical(folder, ec); !ec) folder = std::move(real);
    target = folder / name;

    Turn turn;
    if (!turn.Take((folder / LockName(name)).string())) return false;
    struct stat st {};
    const Target state = Check(target.string(), st);
    if (state == Target::Refused) return false;
    std::optional<std::string> old;
    if (readOld && state == Target::Writable) {
        old.emplace();
        // A file we may not read is never replaced: its contents would be lost.
        if (!ReadAll(target.string(), *old)) return false;
    }
    const std::optional<std::string> now = edit(old);
    if (!now) return true;
    RemoveLeftovers(folder, name);
    return WriteOver(folder, name, target.string(), state == Target::Writable ? &st : nullptr, *now, move, !readOld);
}

} // namespace

bool Update(const std::string& path, const Edit& edit, const Mover& move) { return Commit(path, true, edit, move); }

bool Replace(const std::string& path, std::string_view bytes)
{
    return Commit(path, false, [bytes](const std::optional<std::string>&) { return std::string(bytes); }, {});
}

std::string LockName(std::string_view fileName) { return "." + std::string(fileName) + ".lock"; }

bool IsTemporaryOf(std::string_view name, std::string_view fileName)
{
    const std::size_t head = fileName.size() + 2;  // "." name "."
    if (name.size() != head + kTagLength + kTempEnd.size()) return false;
    if (name[0] != '.' || name.substr(1, fileName.size()) != fileName || name[head - 1] != '.') return false;
    if (name.substr(head + kTagLength) != kTempEnd) return false;
    const std::string_view tag = name.substr(head, kTagLength);
    return std::all_of(tag.begin(), tag.end(), [](char c) { return kTagChars.find(c) != std::string_view::npos; });
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { testDiskSpace = bytes; }

} // namespace SafeReplace
