// Working files shared folders hold: made under names of their own, held
// while in use, and removed when nobody holds them any more.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// What the program writes first into its working files, in this test.
const WorkFile::Written kWritten = [](std::string_view ext, std::string_view head) {
    return head.starts_with(ext == ".dat" ? "OURS" : "SRUO");
};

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
        constexpr std::size_t kTag = RandomTag::kLength + RandomTag::kCheckLength;
        ASSERT_EQ(name.size(), std::string("Backup.~").size() + kTag + 4) << name;
        EXPECT_EQ(name[7], '~') << name;
        const std::string tag = name.substr(8, kTag);
        EXPECT_TRUE(RandomTag::IsChecked(tag)) << name;
        EXPECT_EQ(a.Path(0), dir / ("Backup.~" + tag + ".dat"));
        EXPECT_EQ(a.Path(1), dir / ("Backup.~" + tag + ".dat2"));
        EXPECT_NE(a.Path(0), b.Path(0));
        EXPECT_EQ(Names(dir.Path()).size(), 4u);
        for (const WorkFile::Set* s : {&a, &b})
            for (std::size_t i : {0u, 1u}) {
                EXPECT_EQ(fs::file_size(s->Path(i)), 0u);
                EXPECT_FALSE(Unheld(s->Path(i))) << s->Path(i);
            }
        // Found while held: they stay.
        WorkFile::RemoveEnded(dir.Path(), "Backup", kExtensions, kWritten);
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

// Another tag whose check does not hold.
std::string Unchecked(std::string tag)
{
    char& last = tag.back();
    last = last == 'a' ? 'b' : 'a';
    return tag;
}

std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// What a sweep of the folder removes: working files nobody holds that are
// empty, as made, or hold what the program writes there. Every other file,
// however old and whatever it holds, may be a person's and stays.
TEST(WorkFileRemoveEnded, RemovesOnlyWorkingFilesOfEndedPrograms)
{
    TempDir dir;
    const std::string t = RandomTag::MakeChecked(), u = RandomTag::MakeChecked(), v = RandomTag::MakeChecked(),
                      w = RandomTag::MakeChecked();
    struct Case {
        std::string name;
        const char* content;
        int minutesOld;
        bool removed;
    };
    const Case cases[] = {
        {"Backup.~" + t + ".dat", "", 0, true},  // left by a program that ended, as made
        {"Backup.~" + t + ".dat2", "", 0, true},
        {"Backup.~" + u + ".dat", "OURS...", 0, true},  // with what it wrote
        {"Backup.~" + u + ".dat2", "SRUO...", 600, true},
        {"Backup.~" + v + ".dat", "a person's", 600, false},  // a name of ours, a person's content
        {"Backup.~" + v + ".dat2", "OURS...", 600, false},
        {"Backup.~" + Unchecked(w) + ".dat", "", 600, false},  // no check
        {"Backup.~" + Upper(w) + ".dat", "", 600, false},
        {"Backup.~" + w.substr(1) + ".dat", "", 600, false},
        {"Backup.~" + w + "0.dat", "", 600, false},
        {"Backup.~original.dat", "OURS...", 600, false},  // named by a person after the mark
        {"Backup.~20241201.dat", "", 600, false},
        {"Backup.~k3j4h5g6.dat", "", 600, false},  // a former version's working file
        {"Backup.12345.dat", "OURS...", 600, false},  // the former names
        {"Backup.12345.dat2", "SRUO...", 600, false},
        {"Backup.k3j4h5g6.dat", "OURS...", 600, false},
        {"Backup.20241201.dat", "OURS...", 600, false},  // a person's files
        {"Backup.final.dat", "a person's", 600, false},
        {"Backup.dat", "OURS...", 60, false},  // other names
        {"Backup.dat2", "OURS...", 60, false},
        {"Backup." + w + ".dat", "", 60, false},
        {"Backup.~" + w + ".txt", "", 60, false},
        {"Other.~" + w + ".dat", "", 60, false},
        {"Backup..dat", "OURS...", 60, false},
        {"Backup.~.dat", "", 60, false},
    };
    for (const Case& c : cases) {
        const std::string p = dir.File(c.name, c.content);
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(c.minutesOld));
    }
    WorkFile::RemoveEnded(dir.Path(), "Backup", kExtensions, kWritten);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
}

// The files are written and read through what was made: a name swapped for
// a link to another file changes that file in no way.
TEST(WorkFileSet, WritesAndReadsOnlyWhatWasMade)
{
    TempDir dir;
    const std::string other = dir.File("other.txt", "another's");
    const WorkFile::Set s(dir.Path(), "Backup", kExtensions);
    ASSERT_TRUE(s.Made());
    ASSERT_TRUE(s.Write(1, "first, longer"));
    for (std::size_t i : {0u, 1u}) {
        fs::remove(s.Path(i));
        fs::create_symlink(other, s.Path(i));
    }
    EXPECT_TRUE(s.Write(0, "data"));
    EXPECT_TRUE(s.Write(1, "coded"));
    std::string back;
    EXPECT_TRUE(s.Read(0, back));
    EXPECT_EQ(back, "data");
    EXPECT_TRUE(s.Read(1, back));
    EXPECT_EQ(back, "coded");
    std::ifstream in(other, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "another's");
}

} // namespace
