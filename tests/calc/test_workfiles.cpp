// The working files of saving: each save has its own, they are gone after
// every save, failed or not, opening makes none, a folder that refuses them
// is named, and a file that cannot be read says why.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"
#include "file/TempDir.h"
#include "support/DropPrivileges.h"
#include "support/FakeServices.h"

namespace {

namespace fs = std::filesystem;
using modMain::ReadFault;

class WorkFiles : public ::testing::Test {
protected:
    WorkFiles()
    {
        UseWorkFolder(dir.Path() + "/");
        modMain::InitProjectData();
    }
    ~WorkFiles() override { AppFolder::SetForTesting("", ""); }

    void UseWorkFolder(const std::string& folder)
    {
        work = folder;
        AppFolder::SetForTesting(dir.Path() + "/", folder);
    }

    clsWELKORData& Store() { return *app.gobjWelkorData; }

    void NameFirstFloor(const std::string& name)
    {
        FloorRecord f;
        Store().GetFloor(1, f, 1);
        f.FloorName = name;
        Store().SetFloor(f, true);
    }

    static std::string FloorName(const clsWELKORData& s)
    {
        FloorRecord f;
        s.GetFloor(1, f, 1);
        return f.FloorName;
    }

    // What stands in the working folder besides the given files.
    std::vector<std::string> Left(const std::vector<std::string>& known = {}) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(work)) {
            const std::string n = e.path().filename().string();
            bool mine = false;
            for (const std::string& k : known) mine = mine || n == k;
            if (!mine) names.push_back(n);
        }
        return names;
    }

    std::string WriteWkr(const std::string& name, std::string data)
    {
        ProjectFile::Complement(data);
        return dir.File(name, data);
    }

    TempDir dir;
    std::string work;
    FakeServices services;
    ProgramCore program{&services};
    modMain::State& app = program.app;
};

// Every way through a save and a read leaves nothing in the working folder.
TEST_F(WorkFiles, GoneAfterEverySaveAndRead)
{
    const std::string good = dir / "good.WKR";
    app.gstrProjectFile = good;
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::vector<std::string> projects = {"good.WKR", "damaged.WKR", "empty.WKR", "noproject.WKR"};
    EXPECT_EQ(Left(projects), std::vector<std::string>{});

    std::string data = Store().MakeDataBytes(0);
    WriteWkr("damaged.WKR", data.substr(0, data.size() / 2));
    WriteWkr("empty.WKR", "");
    WriteWkr("noproject.WKR", "\x89PNG\r\n\x1a\n");
    struct Case {
        const char* file;
        ReadFault fault;
    };
    const Case cases[] = {
        {"good.WKR", ReadFault::None},          {"damaged.WKR", ReadFault::NotProject},
        {"empty.WKR", ReadFault::NotProject},   {"noproject.WKR", ReadFault::NotProject},
        {"nowhere.WKR", ReadFault::Missing},    {"", ReadFault::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const modMain::OpenedProject r = modMain::ReadProjectFile(dir / c.file);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.store != nullptr, c.fault == ReadFault::None);
        EXPECT_EQ(Left(projects), std::vector<std::string>{});
    }

    // A save whose target refuses the bytes.
    NameFirstFloor("X");
    ProjectFile::SetDiskSpaceForTesting(10);
    const bool saved = modMain::SaveProjectFile(true);
    ProjectFile::SetDiskSpaceForTesting(std::nullopt);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Left(projects), std::vector<std::string>{});
}

// A file of a later format that this program cannot read is told apart from
// a damaged one: the user needs a newer program, not a repaired file.
TEST_F(WorkFiles, ALaterFormatIsNotCalledDamaged)
{
    std::string data = Store().MakeDataBytes(0);
    const std::size_t first = data.find("\r\n");
    const std::size_t second = data.find("\r\n", first + 2);
    struct Case {
        const char* version;
        bool cut;
        ReadFault fault;
    };
    const Case cases[] = {
        {"\"1300\"", true, ReadFault::NewerFormat},
        {"\"1240\"", true, ReadFault::NotProject},
        {"\"1300\"", false, ReadFault::None},  // a later file of the same layout reads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + (c.cut ? " cut short" : ""));
        std::string d = data;
        d.replace(first + 2, second - first - 2, c.version);
        if (c.cut) d.resize(d.size() - 40);
        const modMain::OpenedProject r = modMain::ReadProjectFile(WriteWkr("later.WKR", d));
        EXPECT_EQ(r.fault, c.fault);
    }
}

TEST_F(WorkFiles, AFileTheUserMayNotReadIsUnreadable)
{
    app.gstrProjectFile = dir / "secret.WKR";
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    fs::permissions(app.gstrProjectFile, fs::perms::none);
    DropPrivileges::Run(dir.Path(), [&] {
        const modMain::OpenedProject r = modMain::ReadProjectFile(dir / "secret.WKR");
        EXPECT_EQ(r.fault, ReadFault::Unreadable);
        EXPECT_EQ(r.store, nullptr);
    });
}

// A working folder that takes no file fails the save, names itself, and
// leaves the target and the modified flag as they were; reading needs none.
TEST_F(WorkFiles, AFolderThatRefusesThemIsNamed)
{
    const std::string target = dir / "project.WKR";
    app.gstrProjectFile = target;
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    std::ifstream in(target, std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string folder = dir.Folder("work") + "/";
    UseWorkFolder(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    NameFirstFloor("changed");
    DropPrivileges::Run(dir.Path(), [&] {
        modMain::SaveReport report;
        EXPECT_FALSE(modMain::SaveProjectFile(true, &report));
        EXPECT_EQ(report.outcome, modMain::SaveOutcome::WorkFolderFailed);
        EXPECT_EQ(report.workFolder, folder);
        EXPECT_EQ(report.target, target);
        EXPECT_TRUE(Store().GetModified());
        std::ifstream again(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()), before);

        const modMain::OpenedProject r = modMain::ReadProjectFile(target);
        EXPECT_EQ(r.fault, ReadFault::None);
        EXPECT_NE(r.store, nullptr);
    });
}

// Two programs of one user, one working folder: each saves its own project
// to its own file and reads it back, 1,000 times. Neither ever fails, and
// neither file ever holds the other's project.
TEST_F(WorkFiles, TwoProcessesNeverSwapProjects)
{
    constexpr int kRounds = 1000;
    const auto run = [&](const std::string& name) {
        NameFirstFloor(name);
        app.gstrProjectFile = dir / (name + ".WKR");
        int failures = 0;
        for (int round = 0; round < kRounds && failures < 10; ++round) {
            Store().SetModified(true);
            if (!modMain::SaveProjectFile(true)) {
                ++failures;
                continue;
            }
            const modMain::OpenedProject r = modMain::ReadProjectFile(app.gstrProjectFile);
            if (r.fault != ReadFault::None || !r.store || FloorName(*r.store) != name) ++failures;
        }
        return failures;
    };
    std::vector<pid_t> children;
    for (const char* name : {"first", "second"}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) std::_Exit(run(name));
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed rounds of process " << pid;
    }
    EXPECT_EQ(Left({"first.WKR", "second.WKR"}), std::vector<std::string>{});
}

} // namespace
