#include "SafeReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "FollowLinks.h"
#include "RandomTag.h"

namespace SafeReplace {
namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

constexpr std::string_view kTempEnd = ".tmp";
constexpr std::string_view kLockEnd = ".lock";
// The longest name most file systems take.
constexpr std::size_t kNameMax = 255;
// Short enough that a waiting writer finds a turn between another's writes.
constexpr auto kLongestPause = std::chrono::milliseconds(2);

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

// One lock file as one holder had it: each holder stamps the file's time as
// it takes the turn, and the file goes when the holder leaves.
struct HolderMark {
    dev_t dev = 0;
    ino_t ino = 0;
    long long sec = 0;
    long long nsec = 0;
    bool operator==(const HolderMark&) const = default;
};

std::optional<HolderMark> MarkOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return HolderMark{st.st_dev, st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

// Holders that kept a file's turn past kLockWait: while the same holder
// keeps it, the next writes try once instead of waiting as long again (a
// window writing many settings); any other holder is waited for in full.
class StuckHolders {
public:
    std::optional<HolderMark> Of(const std::string& lockPath)
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        const auto it = marks_.find(lockPath);
        if (it == marks_.end()) return std::nullopt;
        return it->second;
    }
    void Note(const std::string& lockPath, const std::optional<HolderMark>& mark)
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (mark)
            marks_[lockPath] = *mark;
        else
            marks_.erase(lockPath);
    }

private:
    std::mutex mutex_;
    std::map<std::string, HolderMark> marks_;
};

StuckHolders& Stuck()
{
    static StuckHolders holders;
    return holders;
}

// The longest stems: ".STEM.lock" keeps the room of the former temporary
// names (every program must find the same lock file); ".STEM.TAG.tmp" has a
// checked tag.
constexpr std::size_t kLockStemMax = kNameMax - 2 - RandomTag::kLength - kTempEnd.size();
constexpr std::size_t kTempStemMax = kLockStemMax - RandomTag::kCheckLength;

// What the hidden names beside a file start with: the file's name, or where
// that would make them longer than longest, its head and a check sum of the
// whole, so that every program makes the same one.
std::string HiddenStem(std::string_view fileName, std::size_t longest)
{
    if (fileName.size() <= longest) return std::string(fileName);
    uint32_t sum = 2166136261u;  // FNV-1a
    for (const char c : fileName) sum = (sum ^ static_cast<unsigned char>(c)) * 16777619u;
    std::size_t head = longest - 9;
    // Never half a character.
    while (head > 0 && (static_cast<unsigned char>(fileName[head]) & 0xC0) == 0x80) --head;
    std::string stem(fileName.substr(0, head));
    stem += '~';
    for (int shift = 28; shift >= 0; shift -= 4) stem += "0123456789abcdef"[(sum >> shift) & 0xF];
    return stem;
}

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

    enum class Taken { Yes, Busy, NoLocks, TooLong, Failed };

    // Waits for the turn, kLockWait at most, and once only for a holder that
    // already kept it that long. NoLocks where the folder's file system has
    // no locks (a network share without a lock manager); Failed when the
    // lock file cannot be made or opened for another reason than its
    // permissions.
    Taken Take(const std::string& lockPath)
    {
        const Clock::time_point deadline = Clock::now() + kLockWait;
        const std::optional<HolderMark> stuck = Stuck().Of(lockPath);
        for (int attempt = 0; attempt < 1000; ++attempt) {
            int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
            // A lock file another user left behind still serves for reading.
            if (fd < 0 && errno == EACCES) fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == EACCES) {
                if (::unlink(lockPath.c_str()) == 0 || errno == ENOENT) continue;
                return Taken::Yes;  // a folder that keeps it (sticky): saved without a turn
            }
            if (fd < 0) return errno == ENAMETOOLONG ? Taken::TooLong : Taken::Failed;
            ShareWithOthers(fd);
            const bool sameHolder = stuck && MarkOf(fd) == stuck;
            const int r = LockBy(fd, sameHolder ? Clock::now() : deadline);
            if (r == 0 && Names(fd, lockPath)) {
                // Stamped: a later writer tells this turn from a stuck one.
                (void)::futimens(fd, nullptr);
                Stuck().Note(lockPath, std::nullopt);
                fd_ = fd;
                path_ = lockPath;
                return Taken::Yes;
            }
            if (r == EWOULDBLOCK) Stuck().Note(lockPath, MarkOf(fd));
            // Nobody can hold a file without locks: ours is not left behind.
            if (r == ENOLCK && Names(fd, lockPath)) ::unlink(lockPath.c_str());
            ::close(fd);
            if (r == EWOULDBLOCK) return Taken::Busy;
            if (r == ENOLCK) return Taken::NoLocks;
            if (r != 0) return Taken::Failed;
        }
        return Taken::Failed;
    }

private:
    // Tries the flock until the deadline, with short pauses: flock itself
    // cannot wait a limited time. 0, EWOULDBLOCK at the deadline, or the error.
    static int LockBy(int fd, Clock::time_point deadline)
    {
        auto pause = std::chrono::milliseconds(1);
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return errno;
            const Clock::time_point now = Clock::now();
            if (now >= deadline) return EWOULDBLOCK;
            std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
            pause = std::min(pause * 2, kLongestPause);
        }
    }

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

// Temporary files of this file that a writer which died left behind: only
// names whose tag carries the program's check, so a person's hidden file of
// a like name stays. Only called during a turn: no living writer has one then.
void RemoveLeftovers(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTemporaryOf(it->path().filename().string(), name)) ::unlink(it->path().c_str());
    }
}

int CreateTemp(const fs::path& folder, const std::string& name, std::string& temp)
{
    const std::string stem = HiddenStem(name, kTempStemMax);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = (folder / ("." + stem + "." + RandomTag::MakeChecked() + std::string(kTempEnd))).string();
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
// A name the file system finds too long sets why.
bool WriteOver(const fs::path& folder, const std::string& name, const std::string& target, const struct stat* old,
               std::string_view bytes, const Mover& move, bool syncFolder, Failure& why)
{
    std::string temp;
    Fd fd(CreateTemp(folder, name, temp));
    if (fd.Get() < 0) {
        if (errno == ENAMETOOLONG) why = Failure::NameTooLong;
        return false;
    }
    if (old != nullptr) TakeOver(fd.Get(), *old);
    // On the disk before the rename: a crash leaves the old file or the new.
    const bool written = WriteAll(fd.Get(), bytes) && ::fsync(fd.Get()) == 0;
    const bool closed = fd.Close();
    const bool moved = written && closed &&
                       (move ? move(temp, target) : std::rename(temp.c_str(), target.c_str()) == 0);
    if (!moved) {
        if (errno == ENAMETOOLONG) why = Failure::NameTooLong;
        ::unlink(temp.c_str());
        return false;
    }
    if (syncFolder) SyncFolder(folder);
    return true;
}

// readOld: the edit gets the old bytes (Update); else the whole file is new
// (Replace), and the rename itself is made to last too.
bool Commit(const std::string& path, bool readOld, const Edit& edit, const Mover& move, Failure& why)
{
    why = Failure::Other;
    if (path.empty()) return false;
    std::error_code ec;
    const std::optional<fs::path> followed = FollowLinks(path);
    if (!followed) return false;
    fs::path target = *followed;
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return false;
    if (name.size() > kNameMax) {
        why = Failure::NameTooLong;
        return false;
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // One lock whatever way the folder is named (a relative name, a link).
    if (fs::path real = fs::canonical(folder, ec); !ec) folder = std::move(real);
    target = folder / name;

    Turn turn;
    const std::string lockPath = (folder / LockName(name)).string();
    const Turn::Taken taken = turn.Take(lockPath);
    if (taken == Turn::Taken::Busy) why = Failure::Busy;
    if (taken == Turn::Taken::NoLocks) why = Failure::NoLocks;
    if (taken == Turn::Taken::TooLong) why = Failure::NameTooLong;
    if (taken != Turn::Taken::Yes) return false;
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
    if (now) {
        RemoveLeftovers(folder, name);
        if (!WriteOver(folder, name, target.string(), state == Target::Writable ? &st : nullptr, *now, move,
                       !readOld, why))
            return false;
    }
    why = Failure::None;
    return true;
}

} // namespace

bool Update(const std::string& path, const Edit& edit, const Mover& move, Failure* why)
{
    Failure ignored = Failure::None;
    return Commit(path, true, edit, move, why != nullptr ? *why : ignored);
}

bool Replace(const std::string& path, std::string_view bytes, Failure* why)
{
    Failure ignored = Failure::None;
    return Commit(
        path, false, [bytes](const std::optional<std::string>&) { return std::string(bytes); }, {},
        why != nullptr ? *why : ignored);
}

std::string LockName(std::string_view fileName)
{
    return "." + HiddenStem(fileName, kLockStemMax) + std::string(kLockEnd);
}

bool IsTemporaryOf(std::string_view name, std::string_view fileName)
{
    const std::string stem = HiddenStem(fileName, kTempStemMax);
    constexpr std::size_t kTag = RandomTag::kLength + RandomTag::kCheckLength;
    const std::size_t head = stem.size() + 2;  // "." stem "."
    if (name.size() != head + kTag + kTempEnd.size()) return false;
    if (name[0] != '.' || name.substr(1, stem.size()) != stem || name[head - 1] != '.') return false;
    if (name.substr(head + kTag) != kTempEnd) return false;
    return RandomTag::IsChecked(name.substr(head, kTag));
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) { testDiskSpace = bytes; }

} // namespace SafeReplace
