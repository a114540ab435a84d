#pragma once
// A file system without locks (a network share without a lock manager), where
// flock answers ENOLCK: while NoLocks::Scope stands, this program's flock
// answers so. Include in one file of a test program only: it defines the
// program's flock, which otherwise calls the system's.
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace NoLocks {

inline std::atomic<bool> on{false};

class Scope {
public:
    Scope() { on = true; }
    ~Scope() { on = false; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace NoLocks

extern "C" int flock(int fd, int operation) noexcept
{
    if (NoLocks::on.load()) {
        errno = ENOLCK;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}
