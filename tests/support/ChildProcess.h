#pragma once
// A test's body run in a child process and waited for a limited time: a
// test of something that must not hang fails in time instead of waiting for
// the test's own time-out, and what the body does to its process (a kill, a
// crash, a lock it keeps) ends with it. The body answers its exit code.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

namespace ChildProcess {

inline pid_t Start(const std::function<int()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(body());
    return pid;
}

// The child's wait status, or nothing (the child killed) when it did not
// end within the limit.
inline std::optional<int> Wait(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return std::nullopt;
}

// The exit code of a child that ended in time on its own; -1 otherwise.
inline int ExitCode(const std::optional<int>& status)
{
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

// True when a byte came through the pipe within the limit.
inline bool ByteWithin(int fd, std::chrono::milliseconds limit)
{
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    return ::poll(&p, 1, static_cast<int>(limit.count())) == 1 && ::read(fd, &c, 1) == 1;
}

} // namespace ChildProcess
