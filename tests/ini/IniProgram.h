#pragma once
// Another program with the INI file "test.ini" of a folder open (section
// "Sec"), run in a child process and driven step by step through pipes:
// each step waits for the answer of the one before, however long a loaded
// machine takes; the limit is a failsafe.
//
// And a holder of the file's turn that is no such program: it takes the
// lock and keeps it until it is ended (a program stopped in a debugger).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "common/SafeReplace.h"
#include "common/zQJIni.h"
#include "support/ChildProcess.h"

namespace IniPrograms {

using namespace std::chrono_literals;
inline constexpr std::chrono::milliseconds kFailsafe = 240000ms;

// A line from the pipe, without its end; nothing when the writer ended or
// the failsafe passed.
inline std::optional<std::string> LineFrom(int fd)
{
    std::string line;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        char c = 0;
        if (::poll(&p, 1, static_cast<int>(kFailsafe.count())) != 1 || ::read(fd, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return line;
        line += c;
    }
}

inline bool Send(int fd, const std::string& line)
{
    const std::string l = line + "\n";
    return ::write(fd, l.data(), l.size()) == static_cast<ssize_t>(l.size());
}

// An INI object whose replacing of the file can be held: with the file's
// turn taken and stamped, it says "held" and waits for a word to go on.
class HoldingIni : public zQJIni {
public:
    HoldingIni(std::string folder, int in, int out) : zQJIni(std::move(folder)), in_(in), out_(out) {}
    bool holdNext = false;

protected:
    bool ReplaceFile(const std::string& temp, const std::string& file) override
    {
        if (holdNext) {
            holdNext = false;
            if (!Send(out_, "held") || !LineFrom(in_)) return false;
        }
        return zQJIni::ReplaceFile(temp, file);
    }

private:
    int in_, out_;
};

// What a program answers to a step: the writes it keeps now, and whether
// the step waited the whole of SafeReplace::kLockWait.
struct Answer {
    int unsaved = -1;
    bool waitedFull = false;
};

class IniProgram {
public:
    explicit IniProgram(const std::string& folder)
    {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        pid_ = ChildProcess::Start([&] {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            return Run(folder, toChild[0], fromChild[1]);
        });
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = fromChild[0];
        out_ = toChild[1];
    }
    ~IniProgram()
    {
        if (pid_ > 0) ChildProcess::Wait(pid_, 0ms);
        ::close(in_);
        ::close(out_);
    }
    IniProgram(const IniProgram&) = delete;
    IniProgram& operator=(const IniProgram&) = delete;

    // Write_Value of key and value; Delete_KeyName of key; Delete_SecName.
    std::optional<Answer> Write(const std::string& key, const std::string& value) { return Step("W " + key + " " + value); }
    std::optional<Answer> Delete(const std::string& key) { return Step("D " + key); }
    std::optional<Answer> DeleteSection() { return Step("S"); }
    // A write that stops in its turn; true once it is there. Go on finishes it.
    bool WriteHeld(const std::string& key, const std::string& value)
    {
        return Send(out_, "H " + key + " " + value) && LineFrom(in_) == "held";
    }
    std::optional<Answer> GoOn() { return Send(out_, "go") ? Parse(LineFrom(in_)) : std::nullopt; }
    // The object goes, with what it kept, and the program ends: its exit code.
    int End()
    {
        if (!Send(out_, "E")) return -1;
        const int code = ChildProcess::ExitCode(ChildProcess::Wait(pid_, kFailsafe));
        pid_ = -1;
        return code;
    }

private:
    std::optional<Answer> Step(const std::string& line) { return Send(out_, line) ? Parse(LineFrom(in_)) : std::nullopt; }

    static std::optional<Answer> Parse(const std::optional<std::string>& line)
    {
        if (!line || line->size() < 3) return std::nullopt;
        return Answer{std::stoi(line->substr(0, line->size() - 2)), line->back() == '1'};
    }

    static int Run(const std::string& folder, int in, int out)
    {
        HoldingIni ini(folder, in, out);
        ini.prpFileName("test.ini");
        ini.prpSecName("Sec");
        for (;;) {
            const std::optional<std::string> line = LineFrom(in);
            if (!line || line->empty()) return 1;
            if (*line == "E") return 0;
            const std::string what = line->size() > 2 ? line->substr(2) : std::string();
            const std::string key = what.substr(0, what.find(' '));
            const std::string value = what.find(' ') == std::string::npos ? "" : what.substr(what.find(' ') + 1);
            const auto start = std::chrono::steady_clock::now();
            switch ((*line)[0]) {
            case 'H': ini.holdNext = true; [[fallthrough]];
            case 'W': ini.Write_Value(key, value); break;
            case 'D': ini.Delete_KeyName(key); break;
            case 'S': ini.Delete_SecName(); break;
            default: return 1;
            }
            const bool full = std::chrono::steady_clock::now() - start >= SafeReplace::kLockWait;
            if (!Send(out, std::to_string(ini.Unsaved()) + (full ? " 1" : " 0"))) return 1;
        }
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
};

// Holds the file's lock from its making until it goes: a program stopped
// with the turn, then killed.
class StuckHolder {
public:
    explicit StuckHolder(const std::string& lockPath)
    {
        int took[2];
        if (::pipe(took) != 0) return;
        pid_ = ChildProcess::Start([&] {
            const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(took[1], "t", 1) != 1) return 1;
            for (;;) ::pause();
        });
        ::close(took[1]);
        holds_ = ChildProcess::ByteWithin(took[0], kFailsafe);
        ::close(took[0]);
    }
    ~StuckHolder() { Go(); }
    StuckHolder(const StuckHolder&) = delete;
    StuckHolder& operator=(const StuckHolder&) = delete;

    bool Holds() const { return holds_; }
    // Killed: the lock is free once this returns.
    void Go()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ChildProcess::Wait(pid_, kFailsafe);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool holds_ = false;
};

} // namespace IniPrograms
