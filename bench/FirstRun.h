#pragma once
// A benchmark's first run in a fresh process, as a user meets it: the
// benchmark program started again as a child (--first_run NAME ARG ...),
// which sets up what it needs unmetered and does the work once between
// Start and Stop; it prints the processor time of its every thread (and of
// that the kernel's, as sampled at the scheduler's tick: a rough share), the
// wall clock's and the page faults over that work. Nothing of what the
// parent warmed (fonts, heaps, threads, pages of memory) is the child's. A
// child that fails, or prints no figures, reports no figures.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumText.h"

extern char** environ;

namespace FirstRun {

struct Figures {
    double cpuMs = 0, wallMs = 0;
    double systemMs = 0, faults = 0;
};

constexpr std::string_view kFlag = "--first_run";
constexpr std::string_view kMark = "first_run ";

// In the child: the work between Start and Stop, printed by Stop.
class Meter {
public:
    void Start()
    {
        usage_ = Usage();
        cpu_ = ProcessCpuMs();
        wall_ = std::chrono::steady_clock::now();
    }
    void Stop() const
    {
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
        const double cpu = ProcessCpuMs() - cpu_;
        const rusage now = Usage();
        const double system = Ms(now.ru_stime) - Ms(usage_.ru_stime);
        const auto faults = static_cast<double>((now.ru_minflt + now.ru_majflt) - (usage_.ru_minflt + usage_.ru_majflt));
        std::string line = std::string(kMark);
        for (const double figure : {cpu, wall, system, faults}) line += NumText::FromDouble(figure) + " ";
        line.back() = '\n';
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }

private:
    static rusage Usage()
    {
        rusage u{};
        ::getrusage(RUSAGE_SELF, &u);
        return u;
    }
    static double Ms(const timeval& t)
    {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    }

    rusage usage_{};
    static double ProcessCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    double cpu_ = 0;
    std::chrono::steady_clock::time_point wall_;
};

// The child's arguments after the flag, or nothing when this is no child.
inline std::optional<std::vector<std::string>> ChildArgs(int argc, char** argv)
{
    if (argc < 2 || argv[1] != kFlag) return std::nullopt;
    return std::vector<std::string>(argv + 2, argv + argc);
}

namespace detail {

// The figures of the child's output: the last line with the mark, four
// numbers apart by single blanks.
inline std::optional<Figures> Parse(const std::string& out)
{
    const std::size_t at = out.rfind(kMark);
    if (at == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(out).substr(at + kMark.size());
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    rest = rest.substr(0, end);
    double figures[4] = {};
    for (double& figure : figures) {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        const auto number = NumText::Parse(rest.substr(0, space));
        if (!number) return std::nullopt;
        figure = *number;
        rest = rest.substr(std::min(space + 1, rest.size()));
    }
    if (!rest.empty()) return std::nullopt;
    return Figures{figures[0], figures[1], figures[2], figures[3]};
}

} // namespace detail

// In the parent: this program started as a child with these arguments,
// its output read and its end waited for.
inline std::optional<Figures> Run(const std::vector<std::string>& args)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> words{"/proc/self/exe", std::string(kFlag)};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(pipe[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return detail::Parse(out);
}

// The child's figures as the benchmark's counters first_cpu_ms,
// first_wall_ms, first_sys_ms (the kernel's part of the processor time) and
// first_faults; a child that failed is the benchmark's error.
inline std::optional<Figures> Report(benchmark::State& st, const std::vector<std::string>& args)
{
    const std::optional<Figures> first = Run(args);
    if (!first) {
        st.SkipWithError("the first run in a fresh process failed");
        return std::nullopt;
    }
    st.counters["first_cpu_ms"] = first->cpuMs;
    st.counters["first_wall_ms"] = first->wallMs;
    st.counters["first_sys_ms"] = first->systemMs;
    st.counters["first_faults"] = first->faults;
    return first;
}

} // namespace FirstRun
