// Saving a project over a file that is there already: files the user may not
// write, saves killed half-way, and what they leave behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "common/RandomTag.h"
#include "common/SafeReplace.h"
#include "data/ProjectFile.h"
#include "data/modMain.h"
#include "file/TempDir.h"
#include "support/ChildProcess.h"
#include "support/DropPrivileges.h"
#include "support/FakeServices.h"

namespace {

namespace fs = std::filesystem;

// Whether the text is UTF-8 throughout, no character cut.
bool WholeCharacters(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        at += length;
    }
    return true;
}

class Saving : public ::testing::Test {
protected:
    Saving()
    {
        AppFolder::SetForTesting(dir.Path() + "/", dir.Path() + "/");
        modMain::InitProjectData();
        app.gstrProjectFile = target;
    }
    ~Saving() override { AppFolder::SetForTesting("", ""); }

    clsWELKORData& Store() { return *app.gobjWelkorData; }

    // A change the user made: one more floor.
    void Edit()
    {
        FloorRecord f;
        f.FloorName = "F" + std::to_string(Store().GetFloorCount() + 1);
        Store().AddFloor(f);
    }

    // What a save of the open project writes.
    std::string Encoded()
    {
        std::string bytes = Store().MakeDataBytes(app.glngDBVersion);
        ProjectFile::Complement(bytes);
        return bytes;
    }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Hidden files beside the project file (temporary and lock files).
    std::vector<std::string> Hidden() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path())) {
            const std::string n = e.path().filename().string();
            if (n.starts_with(".")) names.push_back(n);
        }
        return names;
    }

    // A save over the target, under its name and under a name chosen in the
    // dialog, fails and leaves the file, the name and the modified flag.
    void ExpectRefused()
    {
        const std::string before = ReadAll(target);
        const fs::perms mode = fs::status(target).permissions();
        Edit();
        EXPECT_FALSE(modMain::SaveProjectFile(true));
        app.gstrProjectFile = dir / "elsewhere.WKR";
        services.fileNames.push_back(target);
        EXPECT_FALSE(modMain::SaveProjectFile(false));
        EXPECT_EQ(app.gstrProjectFile, dir / "elsewhere.WKR");
        EXPECT_TRUE(Store().GetModified());
        EXPECT_EQ(ReadAll(target), before);
        EXPECT_EQ(fs::status(target).permissions(), mode);
        for (const auto& e : fs::directory_iterator(dir.Path()))  // no working file
            EXPECT_FALSE(e.path().filename().string().starts_with("Backup")) << e.path();
        EXPECT_TRUE(Hidden().empty()) << Hidden().front();
    }

    TempDir dir;
    FakeServices services;
    ProgramCore program{&services};
    modMain::State& app = program.app;
    const std::string target = dir / "project.WKR";
};

TEST_F(Saving, ReadOnlyTargetIsRefused)
{
    DropPrivileges::Run(dir.Path(), [&] {
        ASSERT_TRUE(modMain::SaveProjectFile(true));
        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        ExpectRefused();
    });
}

TEST_F(Saving, AnotherUsersFileIsRefused)
{
    if (!DropPrivileges::Root()) GTEST_SKIP() << "making a file of another user needs the superuser";
    // The superuser's project, readable by all, in a folder the saver owns.
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    DropPrivileges::Run(dir.Path(), [&] {
        ExpectRefused();
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
    });
}

// The report tells a cancelled dialog (nothing to say) from a file that could
// not be written (the user must hear which).
TEST_F(Saving, ReportTellsACancelFromAFailure)
{
    using modMain::SaveOutcome;
    modMain::SaveReport report;
    report.target = "stale";
    EXPECT_FALSE(modMain::SaveProjectFile(false, &report));  // the dialog is cancelled
    EXPECT_EQ(report.outcome, SaveOutcome::Cancelled);
    EXPECT_EQ(report.target, "");

    services.fileNames.push_back(std::string());  // an empty name is a cancel too
    EXPECT_FALSE(modMain::SaveProjectFile(false, &report));
    EXPECT_EQ(report.outcome, SaveOutcome::Cancelled);

    ASSERT_TRUE(modMain::SaveProjectFile(true, &report));
    EXPECT_EQ(report.outcome, SaveOutcome::Saved);
    EXPECT_EQ(report.target, target);

    const std::string before = ReadAll(target);
    Edit();
    ProjectFile::SetDiskSpaceForTesting(10);
    const bool saved = modMain::SaveProjectFile(true, &report);
    ProjectFile::SetDiskSpaceForTesting(std::nullopt);
    EXPECT_FALSE(saved);
    EXPECT_EQ(report.outcome, SaveOutcome::Failed);
    EXPECT_EQ(report.target, target);
    EXPECT_EQ(ReadAll(target), before);
    EXPECT_TRUE(Store().GetModified());
}

// A project longer than a read takes is not saved, as it could not be opened
// again: the previous file stays byte for byte, the project modified, and no
// file is left beside it. One that fills the bound exactly is saved and opens.
TEST_F(Saving, AProjectLongerThanAReadTakesIsNotSaved)
{
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string before = ReadAll(target);
    Edit();
    const std::size_t size = Encoded().size();
    ASSERT_GT(size, before.size());
    struct Case {
        std::size_t bound;
        modMain::SaveOutcome outcome;
    };
    const Case cases[] = {
        {size / 2, modMain::SaveOutcome::TooLarge},
        {size - 1, modMain::SaveOutcome::TooLarge},
        {size, modMain::SaveOutcome::Saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        const bool saves = c.outcome == modMain::SaveOutcome::Saved;
        modMain::SetLongestProjectForTesting(c.bound);
        modMain::SaveReport report;
        EXPECT_EQ(modMain::SaveProjectFile(true, &report), saves);
        EXPECT_EQ(report.outcome, c.outcome);
        EXPECT_EQ(report.target, target);
        EXPECT_EQ(ReadAll(target), saves ? Encoded() : before);
        EXPECT_EQ(Store().GetModified(), !saves);
        EXPECT_TRUE(Hidden().empty()) << Hidden().front();
        if (saves) {
            EXPECT_EQ(modMain::ReadProjectFile(target).fault, modMain::ReadFault::None);
        }
        modMain::SetLongestProjectForTesting(std::nullopt);
    }
}

// Only names the program made go: their tag passes its check. A person's
// hidden file of a like name stays, whatever it holds (a tag without the
// check, as former versions named theirs; one whose check fails).
TEST_F(Saving, LeftoversOfADeadSaveGoWithTheNextSave)
{
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string tag = RandomTag::MakeChecked();
    std::string wrongCheck = tag;
    wrongCheck.back() = wrongCheck.back() == 'a' ? 'b' : 'a';
    dir.File(".project.WKR." + tag + ".tmp", "half a project");
    dir.File(".project.WKR.lock");
    // Not ours: another file's temporary file, other hidden names.
    const std::vector<std::string> others = {
        ".other.WKR." + tag + ".tmp",        ".project.WKR." + wrongCheck + ".tmp",
        ".project.WKR.K3J4H5G6.tmp",         ".project.WKR.k3j4h5g6.tmp",
        ".project.WKR.notes.tmp",
    };
    for (const std::string& name : others) dir.File(name, "half a project");
    Edit();
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    EXPECT_EQ(ReadAll(target), Encoded());
    std::vector<std::string> left = Hidden();
    std::sort(left.begin(), left.end());
    std::vector<std::string> kept = others;
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

// A save killed at any moment leaves the old file or the new one, whole; the
// next save that succeeds leaves no temporary file.
TEST_F(Saving, KilledSavesLeaveTheOldFileOrTheNew)
{
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string before = ReadAll(target);
    Edit();
    const std::string after = Encoded();
    ASSERT_NE(before, after);

    int killedMidway = 0;
    for (int round = 0; round < 40; ++round) {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << before;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;) modMain::SaveProjectFile(true);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(1500 * round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string now = ReadAll(target);
        ASSERT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
        killedMidway += Hidden().empty() ? 0 : 1;
    }
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    EXPECT_EQ(ReadAll(target), after);
    EXPECT_TRUE(Hidden().empty()) << Hidden().front();
    std::printf("saves killed with leftovers: %d of 40\n", killedMidway);
}

// Whoever saves, with whatever umask, others can open the lock file and wait
// their turn; it is gone when the save ends.
TEST_F(Saving, TheLockFileLetsOthersWaitWhateverTheUmask)
{
    const std::string lock = dir / ".project.WKR.lock";
    struct stat during {};
    bool seen = false;
    const mode_t before = ::umask(077);
    const bool done = SafeReplace::Update(
        target, [](const std::optional<std::string>&) { return std::optional<std::string>("new"); },
        [&](const std::string& temp, const std::string& to) {
            seen = ::stat(lock.c_str(), &during) == 0;
            return std::rename(temp.c_str(), to.c_str()) == 0;
        });
    ::umask(before);
    EXPECT_TRUE(done);
    ASSERT_TRUE(seen);
    EXPECT_EQ(during.st_mode & 0044, 0044u);
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_TRUE(Hidden().empty()) << Hidden().front();
}

// A lock file left by a save of another user that was killed, private to
// that user (umask 077): nobody holds its lock, so it is not obeyed.
TEST_F(Saving, AStaleLockFileOfAnotherUserIsIgnored)
{
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    fs::permissions(target, fs::perms::all);
    const std::string lock = dir.File(".project.WKR.lock");
    fs::permissions(lock, fs::perms::none);
    DropPrivileges::Run(dir.Path(), [&] {
        Edit();
        ASSERT_TRUE(modMain::SaveProjectFile(true));
        EXPECT_EQ(ReadAll(target), Encoded());
        EXPECT_FALSE(Store().GetModified());
        EXPECT_TRUE(Hidden().empty()) << Hidden().front();
    });
}

// A save onto a link writes the file the link names; the link stays a link.
TEST_F(Saving, ALinkIsWrittenThrough)
{
    dir.Folder("real");
    struct Case {
        const char* what;
        std::string link;      // the name saved to
        std::string linkTo;    // what it names
        std::string secondTo;  // what a second link in the chain names, when not empty
        std::string file;      // the file that gets the bytes
        bool there;            // the file is there before the save
    };
    const Case cases[] = {
        {"absolute", dir / "abs.WKR", dir / "real/a.WKR", "", dir / "real/a.WKR", true},
        {"relative", dir / "rel.WKR", "real/b.WKR", "", dir / "real/b.WKR", true},
        {"a chain", dir / "chain.WKR", dir / "middle.WKR", "real/c.WKR", dir / "real/c.WKR", true},
        {"to a file not there yet", dir / "new.WKR", "real/d.WKR", "", dir / "real/d.WKR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.there) std::ofstream(c.file, std::ios::binary) << "old";
        if (!c.secondTo.empty()) fs::create_symlink(c.secondTo, c.linkTo);
        fs::create_symlink(c.linkTo, c.link);
        app.gstrProjectFile = c.link;
        Edit();
        ASSERT_TRUE(modMain::SaveProjectFile(true));
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), fs::path(c.linkTo));
        EXPECT_FALSE(fs::is_symlink(c.file));
        EXPECT_EQ(ReadAll(c.file), Encoded());
        EXPECT_EQ(app.gstrProjectFile, c.link);  // the name the user chose
    }
}

// A chain of links is followed as far as the system follows one (40 links):
// the file it ends in gets the project. A longer chain is refused as a loop
// is, naming the file saved to; the file it ends in keeps its bytes and no
// link becomes a plain file.
TEST_F(Saving, AChainOfLinksIsFollowedAsFarAsTheSystemFollowsOne)
{
    struct Case {
        int links;
        bool saved;
    };
    const Case cases[] = {{39, true}, {40, true}, {41, false}, {50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.links) + " links");
        const std::string folder = dir.Folder("chain" + std::to_string(c.links));
        const std::string file = folder + "/end.WKR";
        std::ofstream(file, std::ios::binary) << "old";
        const auto link = [&](int i) { return folder + "/link" + std::to_string(i) + ".WKR"; };
        for (int i = 1; i <= c.links; ++i)
            fs::create_symlink(i < c.links ? fs::path(link(i + 1)).filename() : fs::path("end.WKR"), link(i));
        app.gstrProjectFile = link(1);
        Edit();
        modMain::SaveReport report;
        EXPECT_EQ(modMain::SaveProjectFile(true, &report), c.saved);
        EXPECT_EQ(report.outcome, c.saved ? modMain::SaveOutcome::Saved : modMain::SaveOutcome::Failed);
        EXPECT_EQ(report.target, link(1));
        EXPECT_EQ(ReadAll(file), c.saved ? Encoded() : "old");
        EXPECT_EQ(Store().GetModified(), !c.saved);
        for (int i = 1; i <= c.links; ++i) EXPECT_TRUE(fs::is_symlink(link(i))) << i;
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++entries;
        EXPECT_EQ(entries, static_cast<std::size_t>(c.links) + 1) << "a file left beside the chain";
    }
}

// Another program holding the file's lock (hung, or stopped in a debugger):
// the save gives up after a few seconds, says why, and leaves the previous
// file and the modified project. Run in a child, so that a save that waits
// for ever fails the test in time.
TEST_F(Saving, ALockHeldByAnotherProgramFailsTheSaveInTime)
{
    using namespace std::chrono_literals;
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string before = ReadAll(target);
    const std::string lock = dir / ".project.WKR.lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ChildProcess::Start([&] {
        Edit();
        modMain::SaveReport report;
        if (modMain::SaveProjectFile(true, &report)) return 1;
        if (report.outcome != modMain::SaveOutcome::Busy || report.target != target) return 2;
        if (!Store().GetModified() || app.gstrProjectFile != target) return 3;
        return ReadAll(target) == before ? 0 : 4;
    });
    const int code = ChildProcess::ExitCode(ChildProcess::Wait(child, 60s));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(code, 0) << "-1: the save still waited after 60 s";
    EXPECT_LT(waited, SafeReplace::kLockWait + 20s);
    EXPECT_GE(waited, SafeReplace::kLockWait);
    EXPECT_EQ(ReadAll(target), before);
    ::close(held);
    EXPECT_EQ(Hidden(), std::vector<std::string>{".project.WKR.lock"});  // the holder's, not the saver's
}

// Names up to the longest the file system takes are saved (the hidden names
// beside them fit, and two long names differing at their end have their own);
// a longer one is refused as too long, leaving nothing.
TEST_F(Saving, LongNamesAreSavedALongerOneIsTooLong)
{
    const auto nameOf = [](std::size_t bytes, const std::string& unit, const std::string& end) {
        std::string name;
        while (name.size() + unit.size() + end.size() <= bytes) name += unit;
        return name + std::string(bytes - name.size() - end.size(), 'x') + end;
    };
    struct Case {
        std::string name;
        bool saved;
    };
    const Case cases[] = {
        {nameOf(237, "a", ".WKR"), true},  {nameOf(238, "a", ".WKR"), true},
        {nameOf(241, "a", ".WKR"), true},  {nameOf(242, "a", ".WKR"), true},  {nameOf(250, "a", ".WKR"), true},
        {nameOf(255, "a", ".WKR"), true},  {nameOf(255, "梁", ".WKR"), true}, {nameOf(254, "梁", "1.WKR"), true},
        {nameOf(254, "梁", "2.WKR"), true}, {nameOf(256, "a", ".WKR"), false}, {nameOf(300, "梁", ".WKR"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.name.size()) + " bytes");
        Edit();
        services.fileNames.push_back(dir / c.name);
        modMain::SaveReport report;
        EXPECT_EQ(modMain::SaveProjectFile(false, &report), c.saved);
        EXPECT_EQ(report.outcome, c.saved ? modMain::SaveOutcome::Saved : modMain::SaveOutcome::NameTooLong);
        if (c.saved) {
            EXPECT_EQ(ReadAll(dir / c.name), Encoded());
        } else {
            std::error_code ec;
            EXPECT_FALSE(fs::exists(dir / c.name, ec));
        }
        EXPECT_TRUE(Hidden().empty()) << Hidden().front();
    }
    // The hidden names of the two names that differ at their end only.
    EXPECT_NE(SafeReplace::LockName(cases[7].name), SafeReplace::LockName(cases[8].name));
    for (const Case& c : cases) {
        if (!c.saved) continue;
        const std::string lock = SafeReplace::LockName(c.name);
        EXPECT_LE(lock.size(), 255u);
        EXPECT_TRUE(WholeCharacters(lock)) << "half a character in " << lock;
    }
}

// A lock let go within the wait: the save goes through.
TEST_F(Saving, ALockLetGoInTimeLetsTheSaveThrough)
{
    using namespace std::chrono_literals;
    const std::string lock = dir / ".project.WKR.lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::thread holder([&] {
        std::this_thread::sleep_for(300ms);
        ::unlink(lock.c_str());
        ::close(held);
    });
    Edit();
    modMain::SaveReport report;
    const bool saved = modMain::SaveProjectFile(true, &report);
    holder.join();
    EXPECT_TRUE(saved);
    EXPECT_EQ(report.outcome, modMain::SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(target), Encoded());
    EXPECT_FALSE(Store().GetModified());
}

} // namespace
