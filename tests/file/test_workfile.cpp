// Working files shared folders hold: made under names of their own, held
// while in use, and removed when nobody holds them any more.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "common/RandomTag.h"
#include "common/WorkFile.h"
#include "support/DropPrivileges.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kExtensions = {".dat", ".dat2"};

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Whether another program could take the file's lock now.
bool Unheld(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) ::close(fd);
    return free;
}

TEST(WorkFileSet, MakesHeldFilesOfOneTagAndRemovesThem)
{
    TempDir dir;
    {
        const WorkFile::Set a(dir.Path() + "/", "Backup", kExtensions);
        const WorkFile::Set b(dir.Path(), "Backup", kExtensions);
        ASSERT_TRUE(a.Made());
        ASSERT_TRUE(b.Made());
        const std::string name = fs::path(a.Path(0)).filename().string();
        ASSERT_EQ(name.size(), std::string("Backup.").size() + RandomTag::kLength + 4) << name;
        const std::string tag = name.substr(7, RandomTag::kLength);
        EXPECT_TRUE(RandomTag::Is(tag)) << name;
        EXPECT_EQ(a.Path(0), dir / ("Backup." + tag + ".dat"));
        EXPECT_EQ(a.Path(1), dir / ("Backup." + tag + ".dat2"));
        EXPECT_NE(a.Path(0), b.Path(0));
        EXPECT_EQ(Names(dir.Path()).size(), 4u);
        for (const WorkFile::Set* s : {&a, &b})
            for (std::size_t i : {0u, 1u}) {
                EXPECT_EQ(fs::file_size(s->Path(i)), 0u);
                EXPECT_FALSE(Unheld(s->Path(i))) << s->Path(i);
            }
        // Found while held: they stay.
        WorkFile::RemoveEnded(dir.Path(), "Backup", kExtensions);
        EXPECT_EQ(Names(dir.Path()).size(), 4u);
    }
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{});
}

TEST(WorkFileSet, AFolderThatTakesNoFileMakesNone)
{
    TempDir dir;
    const std::string folder = dir.Folder("closed");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    DropPrivileges::Run(dir.Path(), [&] {
        const WorkFile::Set s(folder, "Backup", kExtensions);
        EXPECT_FALSE(s.Made());
        EXPECT_EQ(Names(folder), std::set<std::string>{});
        const WorkFile::Set missing(dir / "missing", "Backup", kExtensions);
        EXPECT_FALSE(missing.Made());
    });
}

// What a sweep of the folder removes: working files nobody holds, and files
// of the former per-process names nobody has touched for ten minutes.
TEST(WorkFileRemoveEnded, RemovesOnlyWorkingFilesOfEndedPrograms)
{
    TempDir dir;
    const auto aged = [&](const std::string& name, std::chrono::minutes age) {
        const std::string p = dir.File(name, "x");
        fs::last_write_time(p, fs::file_time_type::clock::now() - age);
    };
    struct Case {
        const char* name;
        int minutesOld;
        bool removed;
    };
    const Case cases[] = {
        {"Backup.k3j4h5g6.dat", 0, true},  // left by a program that ended
        {"Backup.k3j4h5g6.dat2", 0, true},
        {"Backup.12345.dat", 11, true},  // the former names, untouched for long
        {"Backup.12345.dat2", 11, true},
        {"Backup.23456.dat", 1, false},  // perhaps a save of a program still running
        {"Backup.dat", 60, false},       // not ours: other names
        {"Backup.dat2", 60, false},
        {"Backup.k3j4h5g6.txt", 60, false},
        {"Backup.K3J4H5G6.dat", 60, false},
        {"Backup.k3j4h5g.dat", 60, false},
        {"Other.k3j4h5g6.dat", 60, false},
        {"Backup.12a45.dat", 60, false},
        {"Backup..dat", 60, false},
    };
    for (const Case& c : cases) aged(c.name, std::chrono::minutes(c.minutesOld));
    WorkFile::RemoveEnded(dir.Path(), "Backup", kExtensions);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
}

} // namespace
