#include "PdfTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "common/FollowLinks.h"
#include "common/WorkFile.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& Extensions()
{
    static const std::vector<std::string> extensions = {std::string(PdfTarget::kExtension)};
    return extensions;
}

enum class State { Missing, Writable, Refused };

// May the user replace the file? A file without any write permission is
// read-only for everyone, the superuser included.
State Check(const std::string& path, struct stat& st)
{
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? State::Missing : State::Refused;
    if (!S_ISREG(st.st_mode)) return State::Refused;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return State::Refused;
    // Opening for writing asks the system itself (owner, groups, ACLs, a
    // read-only mount); it changes nothing.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return State::Refused;
    ::close(fd);
    return State::Writable;
}

// The process's umask, read without changing it (umask() would, for every
// thread); the usual one where the system does not tell.
mode_t Umask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("Umask:")) continue;
        mode_t mask = 0;
        for (char c : line.substr(6))
            if (c >= '0' && c <= '7') mask = static_cast<mode_t>(mask * 8 + static_cast<mode_t>(c - '0'));
        return mask & 0777;
    }
    return 022;
}

// The old file's owner where the system lets it (the superuser writing
// another user's file) and its permissions; a new file the permissions any
// new file of the user's gets. Then the bytes reach the disk: a crash after
// the rename leaves the new file whole.
bool Settle(const std::string& work, const struct stat* old)
{
    const int fd = ::open(work.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    if (old != nullptr) {
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) {
            if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        }
        (void)!::fchmod(fd, old->st_mode & 07777);
    } else {
        (void)!::fchmod(fd, 0666 & ~Umask());
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

PdfTarget::PdfTarget(const std::string& path)
{
    if (path.empty()) return;
    const std::optional<fs::path> followed = FollowLinks(path);
    if (!followed) return;
    const fs::path& target = *followed;
    const std::string name = target.filename().string();
    if (name.empty() || name == "." || name == "..") return;
    folder_ = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    target_ = target.string();
    struct stat st {};
    if (Check(target_, st) == State::Refused) return;
    WorkFile::RemoveEnded(folder_, kStem, Extensions(), [](std::string_view, std::string_view head) {
        return head.starts_with("%PDF-");
    });
    auto work = std::make_unique<WorkFile::Set>(folder_, kStem, Extensions());
    folderError_ = work->Error();
    if (work->Made()) work_ = std::move(work);
}

std::optional<std::string> PdfTarget::ClosedFolder(const std::string& path)
{
    // Asked of the folder as an export asks it: by making a working file.
    const PdfTarget probe(path);
    const int e = probe.folderError_;
    if (e == EACCES || e == EPERM || e == EROFS) return probe.folder_;
    return std::nullopt;
}

PdfTarget::~PdfTarget() = default;

const std::string& PdfTarget::WorkPath() const
{
    static const std::string none;
    return work_ ? work_->Path(0) : none;
}

bool PdfTarget::Commit()
{
    if (committed_ || !work_) return committed_;
    struct stat st {};
    const State state = Check(target_, st);
    if (state == State::Refused) return false;
    if (!Settle(WorkPath(), state == State::Writable ? &st : nullptr)) return false;
    if (std::rename(WorkPath().c_str(), target_.c_str()) != 0) return false;
    committed_ = true;
    // The name now stands for the target: the set closes its file, removes nothing.
    work_.reset();
    return true;
}
