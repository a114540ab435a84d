#pragma once
// Permission faults cannot be seen by the superuser, and CI runs as root.
// DropPrivileges::Run runs a test's body as an unprivileged user there: in a
// child process that has taken that user's ids (setresgid, setresuid, no
// supplementary groups), on a folder given to that user beforehand. When the
// test does not run as root, the body runs directly in the test.
//
// The body reports with EXPECT_... / ASSERT_... as usual; the child's
// messages are printed where it runs and a failure fails the test. Call Run
// last in a test: when the body cannot run at all, the test is marked
// skipped with the reason.
//
// The user must reach what the body reads: a build under a folder closed to
// others (a private home, a 0700 temporary folder) is not. Run checks the
// folder and the paths it is told the body needs, and skips saying which one
// the user cannot reach; Reachable gives a folder's files from a copy the
// user can read where the original is out of its reach.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace DropPrivileges {

struct User {
    uid_t uid;
    gid_t gid;
    std::string name;
};

inline bool Root() { return ::geteuid() == 0; }

// "nobody", else the customary ids 65534.
inline User Unprivileged()
{
    if (const passwd* pw = ::getpwnam("nobody"); pw != nullptr && pw->pw_uid != 0)
        return {pw->pw_uid, pw->pw_gid, "nobody"};
    return {65534, 65534, "uid 65534"};
}

namespace detail {

enum Exit : int { kPassed = 0, kFailed = 1, kSkipped = 2, kCannotDrop = 3 };

inline int FailedParts()
{
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < r->total_part_count(); ++i) failed += r->GetTestPartResult(i).failed() ? 1 : 0;
    return failed;
}

inline bool SkippedNow()
{
    const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    return r->Skipped();
}

// In the child: become the user for good. Empty on success, else why not.
inline std::string Become(const User& user)
{
    if (::setgroups(0, nullptr) != 0) return std::string("setgroups: ") + std::strerror(errno);
    if (::setresgid(user.gid, user.gid, user.gid) != 0) return std::string("setresgid: ") + std::strerror(errno);
    if (::setresuid(user.uid, user.uid, user.uid) != 0) return std::string("setresuid: ") + std::strerror(errno);
    // Changing ids makes the process undumpable, which hides /proc/self from
    // it; the sanitizers read their maps there.
    (void)::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    if (::geteuid() != user.uid || ::getegid() != user.gid) return "the ids did not change";
    return {};
}

[[noreturn]] inline void RunChild(const User& user, const std::function<void()>& body, int reasonFd)
{
    const std::string why = Become(user);
    if (!why.empty()) {
        (void)!::write(reasonFd, why.data(), why.size());
        std::_Exit(kCannotDrop);
    }
    const int before = FailedParts();
    try {
        body();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "exception as " << user.name << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << "unknown exception as " << user.name;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // _Exit: no leak check or destructors of the parent's objects here.
    std::_Exit(FailedParts() > before ? kFailed : SkippedNow() ? kSkipped : kPassed);
}

inline std::string ReadAll(int fd)
{
    std::string text;
    char buf[256];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

// In a child that has taken the user's ids: each path it cannot read (a
// folder also enter), one a line; kCannotDrop when the ids did not change.
[[noreturn]] inline void ProbeChild(const User& user, const std::vector<std::string>& paths, int outFd)
{
    if (!Become(user).empty()) std::_Exit(kCannotDrop);
    for (const std::string& path : paths) {
        struct stat st {};
        const bool folder = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        if (::access(path.c_str(), folder ? (R_OK | X_OK) : R_OK) == 0) continue;
        const std::string line = path + "\n";
        (void)!::write(outFd, line.data(), line.size());
    }
    std::_Exit(kPassed);
}

} // namespace detail

// The paths the user cannot reach, each as it was given; none when the test
// does not run as root or the user's ids cannot be taken (Run says why).
inline std::vector<std::string> Unreachable(const std::vector<std::string>& paths)
{
    if (!Root() || paths.empty()) return {};
    int out[2];
    if (::pipe(out) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    if (pid == 0) {
        ::close(out[0]);
        detail::ProbeChild(Unprivileged(), paths, out[1]);
    }
    ::close(out[1]);
    const std::string said = detail::ReadAll(out[0]);
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::vector<std::string> refused;
    for (std::size_t at = 0, end; (end = said.find('\n', at)) != std::string::npos; at = end + 1)
        refused.push_back(said.substr(at, end - at));
    return refused;
}

// The folder (ending in '/'), or, when the user cannot read it, a copy of
// its files (not its subfolders) in a new folder of that name under spare,
// which the user must reach; spare is the folder handed to Run. Empty when
// the copy cannot be made.
inline std::string Reachable(const std::string& folder, const std::string& spare)
{
    namespace fs = std::filesystem;
    if (Unreachable({folder}).empty()) return folder;
    const fs::path from(folder);
    const fs::path to = fs::path(spare) / (from.has_filename() ? from.filename() : from.parent_path().filename());
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& e : fs::directory_iterator(from, error)) {
        if (!e.is_regular_file()) continue;
        fs::copy_file(e.path(), to / e.path().filename(), fs::copy_options::overwrite_existing, error);
        if (error) return {};
        fs::permissions(to / e.path().filename(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::add, error);
    }
    if (error) return {};
    return to.string() + "/";
}

// Runs body as an unprivileged user when the test runs as root, the folder
// (not its contents) then belonging to that user; else runs it directly.
// needs: further files and folders the body reads, checked beforehand.
inline void Run(const std::string& folder, const std::function<void()>& body, const std::vector<std::string>& needs = {})
{
    if (!Root()) {
        body();
        return;
    }
    const User user = Unprivileged();
    if (::chown(folder.c_str(), user.uid, user.gid) != 0) {
        GTEST_SKIP() << "cannot give " << folder << " to " << user.name << ": " << std::strerror(errno);
    }
    std::vector<std::string> paths{folder};
    paths.insert(paths.end(), needs.begin(), needs.end());
    if (const std::vector<std::string> refused = Unreachable(paths); !refused.empty()) {
        GTEST_SKIP() << user.name << " cannot reach " << refused.front()
                     << ": a folder on its way is closed to others (as a private home or temporary folder is); "
                        "the body must run as that user there";
    }
    int reason[2];
    if (::pipe(reason) != 0) GTEST_SKIP() << "no pipe: " << std::strerror(errno);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(reason[0]);
        ::close(reason[1]);
        GTEST_SKIP() << "cannot fork: " << std::strerror(errno);
    }
    if (pid == 0) {
        ::close(reason[0]);
        detail::RunChild(user, body, reason[1]);
    }
    ::close(reason[1]);
    const std::string why = detail::ReadAll(reason[0]);
    ::close(reason[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "the body run as " << user.name << " ended by signal " << WTERMSIG(status);
        return;
    }
    switch (WEXITSTATUS(status)) {
    case detail::kPassed:
        return;
    case detail::kSkipped:
        GTEST_SKIP() << "skipped as " << user.name;
    case detail::kCannotDrop:
        GTEST_SKIP() << "cannot run as " << user.name << " (" << why << "): permissions do not bind the superuser";
    default:
        ADD_FAILURE() << "failed as " << user.name << " (uid " << user.uid << "), see the messages above";
    }
}

} // namespace DropPrivileges
