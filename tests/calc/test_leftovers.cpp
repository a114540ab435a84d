// Working files in a folder that several programs share: those of programs
// that ended half-way (killed, crashed) go, those of programs still at work
// stay, and programs whose process ids are the same (each in a process-id
// namespace of its own: containers, sandboxes) never take each other's.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "calc/ProgramCore.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"
#include "file/TempDir.h"
#include "support/ChildProcess.h"
#include "support/FakeServices.h"

namespace {

namespace fs = std::filesystem;

// Services whose first pumping of events, which a save does between its
// steps, runs a step of the test's: the save is caught half-way.
class StepServices : public FakeServices {
public:
    std::function<void()> atPump;
    void PumpEvents() override
    {
        FakeServices::PumpEvents();
        if (!atPump) return;
        const std::function<void()> step = std::move(atPump);
        atPump = nullptr;
        step();
    }
};

class Leftovers : public ::testing::Test {
protected:
    Leftovers()
    {
        AppFolder::SetForTesting(dir.Path() + "/", dir.Path() + "/");
        modMain::InitProjectData();
    }
    ~Leftovers() override { AppFolder::SetForTesting("", ""); }

    // The working files in the folder.
    std::set<std::string> WorkFiles() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path())) {
            const std::string n = e.path().filename().string();
            if (n.starts_with("Backup")) names.insert(n);
        }
        return names;
    }

    void NameFirstFloor(const std::string& name)
    {
        FloorRecord f;
        app.gobjWelkorData->GetFloor(1, f, 1);
        f.FloorName = name;
        app.gobjWelkorData->SetFloor(f, true);
    }

    // The name of the first floor of the project in the file; "" when it
    // cannot be read.
    static std::string FloorInFile(const std::string& path)
    {
        const modMain::OpenedProject r = modMain::ReadProjectFile(path);
        if (r.fault != modMain::ReadFault::None || !r.store) return "";
        FloorRecord f;
        r.store->GetFloor(1, f, 1);
        return f.FloorName;
    }

    // Saves the project under its floor's name: 0 when the file then holds
    // it, 1 when the save failed, 2 when the file holds another project.
    int SaveAs(const std::string& name)
    {
        NameFirstFloor(name);
        app.gstrProjectFile = dir / (name + ".WKR");
        app.gobjWelkorData->SetModified(true);
        if (!modMain::SaveProjectFile(true)) return 1;
        return FloorInFile(app.gstrProjectFile) == name ? 0 : 2;
    }

    TempDir dir;
    StepServices services;
    ProgramCore program{&services};
    modMain::State& app = program.app;
};

std::set<std::string> Without(std::set<std::string> all, const std::set<std::string>& gone)
{
    for (const std::string& n : gone) all.erase(n);
    return all;
}

TEST_F(Leftovers, ThoseOfEndedProgramsGoThoseOfRunningOnesStay)
{
    using namespace std::chrono_literals;
    // A program killed half-way through its save: what it left.
    const auto killedHalfWay = [&] {
        const std::set<std::string> before = WorkFiles();
        const pid_t killed = ChildProcess::Start([&] {
            services.atPump = [] { ::raise(SIGKILL); };
            return SaveAs("killed");
        });
        const std::optional<int> end = ChildProcess::Wait(killed, 60s);
        EXPECT_TRUE(end && WIFSIGNALED(*end));
        return Without(WorkFiles(), before);
    };
    const std::set<std::string> ofKilled = killedHalfWay();
    ASSERT_FALSE(ofKilled.empty()) << "the killed save left nothing to clear";

    // A program half-way through its save, waiting.
    int paused[2], resume[2];
    ASSERT_EQ(::pipe(paused), 0);
    ASSERT_EQ(::pipe(resume), 0);
    const pid_t running = ChildProcess::Start([&] {
        services.atPump = [&] {
            char c = 'p';
            if (::write(paused[1], &c, 1) != 1 || ::read(resume[0], &c, 1) != 1) std::_Exit(9);
        };
        return SaveAs("running");
    });
    ASSERT_TRUE(ChildProcess::ByteWithin(paused[0], 60000ms));
    const std::set<std::string> ofRunning = Without(WorkFiles(), ofKilled);
    EXPECT_EQ(ofRunning.size(), 2u);

    // As this program starts.
    modMain::RemoveEndedWorkFiles();
    EXPECT_EQ(WorkFiles(), ofRunning);

    // As this program saves, twice.
    ASSERT_FALSE(killedHalfWay().empty());
    EXPECT_EQ(SaveAs("this"), 0);
    EXPECT_EQ(WorkFiles(), ofRunning);
    EXPECT_EQ(SaveAs("this"), 0);
    EXPECT_EQ(WorkFiles(), ofRunning);

    char c = 'r';
    ASSERT_EQ(::write(resume[1], &c, 1), 1);
    EXPECT_EQ(ChildProcess::ExitCode(ChildProcess::Wait(running, 60s)), 0);
    EXPECT_EQ(WorkFiles(), std::set<std::string>{});
    for (int fd : {paused[0], paused[1], resume[0], resume[1]}) ::close(fd);
}

// The program removes only files it can tell it made: an ended program's
// working files go; files named like them stay through a start and saves,
// however old and whatever they hold: a person's dated copies of the data
// file (which hold what the program wrote there), names after the mark that
// a person gave, the working files of former versions.
TEST_F(Leftovers, OnlyTheProgramsOwnLeftoversGo)
{
    using namespace std::chrono_literals;
    const pid_t killed = ChildProcess::Start([&] {
        services.atPump = [] { ::raise(SIGKILL); };
        return SaveAs("killed");
    });
    const std::optional<int> end = ChildProcess::Wait(killed, 60s);
    EXPECT_TRUE(end && WIFSIGNALED(*end));
    const std::set<std::string> ofKilled = WorkFiles();
    ASSERT_FALSE(ofKilled.empty()) << "the killed save left nothing to clear";

    const std::string data = app.gobjWelkorData->MakeDataBytes(0);
    std::string coded = data;
    ProjectFile::Complement(coded);
    struct Case {
        const char* name;
        std::string content;
        std::chrono::hours age;
    };
    const Case cases[] = {
        {"Backup.20241201.dat", data, 24h},  // dated copies of Backup.dat
        {"Backup.12345678.dat", data, 24h},
        {"Backup.1234567.dat", data, 24h},
        {"Backup.2024.dat", data, 24h},
        {"Backup.1.dat", data, 24h},
        {"Backup.1.dat2", coded, 24h},
        {"Backup.final.dat", "a person's notes\r\n", 24h},
        {"Backup.~original.dat", data, 0h},  // named by a person after the mark
        {"Backup.~original.dat2", "", 24h},
        {"Backup.~20241201.dat", "", 0h},
        {"Backup.~20241201.dat2", coded, 24h},
        {"Backup.~k3j4h5g6.dat", data, 24h},  // a former version's working files
        {"Backup.~k3j4h5g6.dat2", "", 24h},
        {"Backup.k3j4h5g6.dat", data, 24h},
        {"Backup.4321.dat", data, 24h},
    };
    std::set<std::string> kept;
    for (const Case& c : cases) {
        const std::string p = dir.File(c.name, c.content);
        fs::last_write_time(p, fs::file_time_type::clock::now() - c.age);
        kept.insert(c.name);
    }

    modMain::RemoveEndedWorkFiles();
    EXPECT_EQ(WorkFiles(), kept);
    for (const Case& c : cases) {
        std::ifstream in(dir / c.name, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.content) << c.name << " changed";
    }
    EXPECT_EQ(SaveAs("this"), 0);
    EXPECT_EQ(WorkFiles(), kept);
}

// Another user of a folder all may write swaps the save's working files for
// links to a file of theirs between their making and their writing: the save
// writes and reads only its own files, and saves its own project.
TEST_F(Leftovers, WorkingFilesSwappedForLinksChangeNoOtherFile)
{
    const std::string others = dir.File("others.txt", "another user's");
    services.atPump = [&] {
        for (const std::string& n : WorkFiles()) {
            fs::remove(dir / n);
            fs::create_symlink(others, dir / n);
        }
    };
    EXPECT_EQ(SaveAs("mine"), 0);
    std::ifstream in(others, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "another user's");
}

// What a child answers when it cannot have a process-id namespace.
constexpr int kCannotUnshare = 77;

void WriteTo(const char* path, const std::string& text)
{
    std::ofstream(path) << text;
}

// A user namespace of one's own, mapping this user and group onto
// themselves, in which a process-id namespace may be made without the
// superuser.
bool EnterOwnUserNamespace()
{
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER) != 0) return false;
    WriteTo("/proc/self/setgroups", "deny");
    WriteTo("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    WriteTo("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
    return ::geteuid() == uid;
}

// Runs the body as the first process (id 1) of a process-id namespace of
// its own, as `unshare --pid --fork` does.
pid_t StartInOwnPidNamespace(const std::function<int()>& body)
{
    return ChildProcess::Start([&] {
        if (::unshare(CLONE_NEWPID) != 0 && !(EnterOwnUserNamespace() && ::unshare(CLONE_NEWPID) == 0))
            return kCannotUnshare;
        const pid_t first = ::fork();
        if (first < 0) return kCannotUnshare;
        if (first == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            std::_Exit(::getpid() == 1 ? body() : kCannotUnshare);
        }
        int status = 0;
        if (::waitpid(first, &status, 0) != first) return kCannotUnshare;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 125;
    });
}

// Two programs with the same process id, one working folder: each saves its
// own project to its own file and reads it back, 300 times.
TEST_F(Leftovers, ProgramsWithTheSameProcessIdNeverTakeEachOthersProject)
{
    using namespace std::chrono_literals;
    constexpr int kRounds = 300;
    const auto rounds = [&](const std::string& name) {
        int failed = 0, wrong = 0;
        for (int round = 0; round < kRounds; ++round) {
            const int r = SaveAs(name);
            failed += r == 1 ? 1 : 0;
            wrong += r == 2 ? 1 : 0;
        }
        std::printf("%s: %d saves or reads failed, %d files held the other's project\n", name.c_str(), failed,
                    wrong);
        std::fflush(stdout);
        return failed + wrong == 0 ? 0 : 1;
    };
    const pid_t first = StartInOwnPidNamespace([&] { return rounds("first"); });
    const pid_t second = StartInOwnPidNamespace([&] { return rounds("second"); });
    const int a = ChildProcess::ExitCode(ChildProcess::Wait(first, 240s));
    const int b = ChildProcess::ExitCode(ChildProcess::Wait(second, 240s));
    if (a == kCannotUnshare || b == kCannotUnshare)
        GTEST_SKIP() << "this system lets no process-id namespace be made (neither as superuser nor in a user "
                        "namespace)";
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(WorkFiles(), std::set<std::string>{});
}

} // namespace
