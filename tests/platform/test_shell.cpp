#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/zQJShell.h"
#include "platform/zQJShellEx.h"

namespace {

using zQJShellEx::Request;

// Records what would have been opened and answers as told.
struct Recorder {
    std::vector<Request> requests;
    int32_t answer = 42;
    zQJShellEx::Opener Opener()
    {
        return [this](const Request& r) {
            requests.push_back(r);
            return answer;
        };
    }
};

TEST(ShellExec, TidiesTheRequest)
{
    struct Case {
        const char* folder;
        int32_t show;
        const char* verb;
        const char* wantFolder;
        int32_t wantShow;
        const char* wantVerb;
    };
    const Case cases[] = {
        {"/opt/welkor", 9, " print ", "/opt/welkor/", 5, "print"},
        {" /opt/welkor ", 5, "Open", "/opt/welkor/", 5, "open"},
        {"/opt/welkor/", 0, "edit", "/opt/welkor/", 0, "open"},
        {"C:\\data\\", 6, "explore", "C:\\data\\", 6, "explore"},
        {"", -1, "", "", 5, "open"},
        {"   ", 7, "PRINT", "   ", 5, "open"},  // blank folder passed as it came
        {"rel", 3, "open", "rel/", 3, "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + "|" + c.verb);
        Recorder rec;
        QWidget owner;
        EXPECT_EQ(zQJShellEx::ShellExec(&owner, "Welkor3.pdf", c.folder, c.show, c.verb, rec.Opener()), 0);
        ASSERT_EQ(rec.requests.size(), 1U);
        const Request& r = rec.requests[0];
        EXPECT_EQ(r.owner, &owner);
        EXPECT_EQ(r.file, "Welkor3.pdf");
        EXPECT_EQ(r.folder, c.wantFolder);
        EXPECT_EQ(r.showCommand, c.wantShow);
        EXPECT_EQ(r.verb, c.wantVerb);
    }
}

// Above 32 the shell took the request: 0. Otherwise its code comes back.
TEST(ShellExec, Answer)
{
    const std::pair<int32_t, int32_t> cases[] = {{42, 0}, {33, 0}, {32, 32}, {31, 31}, {2, 2}, {0, 0}};
    for (const auto& [shell, answer] : cases) {
        Recorder rec;
        rec.answer = shell;
        EXPECT_EQ(zQJShellEx::ShellExec(nullptr, "a.txt", "", 5, "open", rec.Opener()), answer) << shell;
    }
    // An opener that throws is a refusal, never an escape.
    const zQJShellEx::Opener throwing = [](const Request&) -> int32_t { throw std::runtime_error("x"); };
    EXPECT_EQ(zQJShellEx::ShellExec(nullptr, "a.txt", "", 5, "open", throwing), zQJShellEx::NoAssociation);
}

// The desktop opener on documents that are not there: codes, no message and
// nothing opened.
TEST(ShellExec, MissingDocument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string missingFolder = folder + "/nowhere";

    EXPECT_EQ(zQJShellEx::ShellExec(nullptr, folder + "/Welkor3.chm", "", 5, "open"), 2);
    EXPECT_EQ(zQJShellEx::ShellExec(nullptr, "Welkor3.chm", folder, 5, "open"), 2);
    EXPECT_EQ(zQJShellEx::ShellExec(nullptr, "Calc.txt", missingFolder, 5, "print"), 3);
    EXPECT_EQ(zQJShellEx::ShellExec(nullptr, "", folder, 5, "explore"), 2);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

// A started program whose end the test decides.
struct Script {
    int launches = 0;
    int polls = 0;
    int runningPolls = 0;  // polls answering "still running"
    bool fail = false;     // cannot be started
    bool throwOnPoll = false;
    std::string commandLine;
    int32_t windowStyle = -1;

    zQJShell::Launcher Launcher()
    {
        return [this](const std::string& cmd, int32_t style) -> std::unique_ptr<zQJShell::Process> {
            ++launches;
            commandLine = cmd;
            windowStyle = style;
            if (fail) return nullptr;
            return std::make_unique<Proc>(*this);
        };
    }

    struct Proc final : zQJShell::Process {
        explicit Proc(Script& s) : s_(s) {}
        bool Running() override
        {
            ++s_.polls;
            if (s_.throwOnPoll) throw std::runtime_error("gone");
            return s_.polls <= s_.runningPolls;
        }
        Script& s_;
    };
};

// Ends a wait that would otherwise hang the test run.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            fired = true;
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        });
        timer_.start(10000);
    }
    bool fired = false;

private:
    QTimer timer_;
};

TEST(ShellWait, ProgramThatEndsAtOnceReturnsAfterTheFirstTick)
{
    Script s;
    Watchdog dog;
    zQJShell::ShellWait("tool --fast", 4, nullptr, 100, s.Launcher());
    EXPECT_FALSE(dog.fired);
    EXPECT_EQ(s.launches, 1);
    EXPECT_EQ(s.polls, 1);
    EXPECT_EQ(s.commandLine, "tool --fast");
    EXPECT_EQ(s.windowStyle, 4);
}

// An interval of 0 (or below 100) polls every 100 ms instead of never.
TEST(ShellWait, ShortIntervalsPollEvery100Ms)
{
    for (const int32_t interval : {0, -5, 10}) {
        Script s;
        s.runningPolls = 2;
        Watchdog dog;
        QElapsedTimer clock;
        clock.start();
        zQJShell::ShellWait2("tool", 1, nullptr, interval, s.Launcher());
        EXPECT_FALSE(dog.fired) << interval;
        EXPECT_EQ(s.polls, 3) << interval;
        EXPECT_GE(clock.elapsed(), 250) << interval;  // three ticks, timers may run 5 % early
    }
}

TEST(ShellWait, OwnerGetsTheFocusOnlyAfterANormalEnd)
{
    QLineEdit owner;
    QLineEdit other;
    owner.show();
    other.show();

    for (const bool fail : {true, false}) {
        SCOPED_TRACE(fail);
        other.activateWindow();
        other.setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(owner.hasFocus());

        Script s;
        s.fail = fail;
        Watchdog dog;
        zQJShell::ShellWait("tool", 1, &owner, 100, s.Launcher());
        QApplication::processEvents();
        EXPECT_FALSE(dog.fired);
        EXPECT_EQ(s.launches, 1);
        EXPECT_EQ(s.polls, fail ? 0 : 1);
        EXPECT_EQ(owner.hasFocus(), !fail);
    }
}

TEST(ShellWait, AProcessThatCannotBeQueriedEndsTheWait)
{
    Script s;
    s.throwOnPoll = true;
    Watchdog dog;
    zQJShell::ShellWait("tool", 1, nullptr, 100, s.Launcher());
    EXPECT_FALSE(dog.fired);
    EXPECT_EQ(s.polls, 1);
}

// Real programs through the default launcher.
TEST(ShellWait, RealPrograms)
{
    struct Case {
        const char* commandLine;
        qint64 atLeastMs;
    };
    const Case cases[] = {
        {"true", 0},
        {"sh -c \"exit 3\"", 0},                 // exit code not handed on
        {"sh -c \"sleep 0.4\"", 400},            // waits for the end
        {"/nonexistent/welkor-tool --x", 0},     // cannot be started
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        Watchdog dog;
        QElapsedTimer clock;
        clock.start();
        zQJShell::ShellWait(c.commandLine, 1, nullptr, 100);
        EXPECT_FALSE(dog.fired);
        EXPECT_GE(clock.elapsed(), c.atLeastMs);
    }
}

} // namespace
