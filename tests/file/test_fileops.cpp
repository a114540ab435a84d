#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "support/DropPrivileges.h"
#include "common/zQJFile.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& p) { return fs::exists(fs::symlink_status(p)); }

class FileOps : public ::testing::Test {
protected:
    TempDir tmp;
};

TEST_F(FileOps, MakeFolder)
{
    tmp.Folder("a");
    EXPECT_TRUE(zQJFile::MakeFolder(tmp / "a/b/c"));
    EXPECT_TRUE(fs::is_directory(tmp / "a/b/c"));
    EXPECT_TRUE(zQJFile::MakeFolder(tmp / "a/b/c/"));  // exists: true, nothing made
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp / "a/b/c"), fs::directory_iterator()), 0);

    tmp.File("plain", "x");
    EXPECT_FALSE(zQJFile::MakeFolder(tmp / "plain/sub"));  // a file in the way
    EXPECT_FALSE(zQJFile::MakeFolder("//srv/share/new"));  // no such root

    CwdGuard cwd(tmp / "a");
    EXPECT_TRUE(zQJFile::MakeFolder("r1/r2"));
    EXPECT_TRUE(fs::is_directory(tmp / "a/r1/r2"));
}

TEST_F(FileOps, GetFileSize_Str)
{
    const std::string f = tmp.File("f.bin", std::string(1025, 'x'));
    const std::string empty = tmp.File("empty.bin");
    const std::string big = tmp.File("big.bin");
    fs::resize_file(big, 1234567);
    const std::string missing = tmp / "none.bin";
    struct Case {
        std::string file;
        uint8_t unit;
        std::string unitText, out;
    };
    const Case cases[] = {
        {f, 1, "", "2 KB"},
        {f, 0, "", "1,025 Byte"},
        {f, 2, "", "1 MB"},
        {f, 0, "B", "1,025B"},
        {f, 9, "", "0"},
        {f, 9, " GB", "0 GB"},
        {missing, 1, "", "0 KB"},
        {missing, 0, "", "0 Byte"},
        {tmp.Path(), 1, "", "0 KB"},  // a folder has no size
        {empty, 1, "", "0 KB"},
        {big, 0, "", "1,234,567 Byte"},
        {big, 1, "", "1,206 KB"},  // 1,234,567 / 1,024 = 1,205.6
        {big, 2, "", "2 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " unit " + std::to_string(c.unit));
        EXPECT_EQ(zQJFile::GetFileSize_Str(c.file, c.unit, c.unitText), c.out);
    }
}

TEST_F(FileOps, DeleteFileEx)
{
    const std::string ro = tmp.File("ro.txt", "x");
    fs::permissions(ro, fs::perms::owner_read);
    EXPECT_TRUE(zQJFile::DeleteFileEx(ro));
    EXPECT_FALSE(Exists(ro));
    EXPECT_FALSE(zQJFile::DeleteFileEx(ro));
    EXPECT_FALSE(zQJFile::DeleteFileEx(tmp.Folder("dir")));
    EXPECT_TRUE(fs::is_directory(tmp / "dir"));
    EXPECT_FALSE(zQJFile::DeleteFileEx(""));
}

TEST_F(FileOps, GetFilesAndFolders)
{
    for (const char* name : {"a.txt", "b.txt1", "C.TXT", "readme", ".hidden.txt", "page.html", "sub/inner.txt"})
        tmp.File(name);
    tmp.Folder("sub2");
    tmp.Folder(".git");

    struct Case {
        std::string ext, wildCard;
        List1<std::string> names;
    };
    const Case cases[] = {
        {"txt", "*", {"C.TXT", "a.txt"}},  // sorted by code unit: capitals first
        {"*", "*", {"C.TXT", "a.txt", "b.txt1", "page.html", "readme"}},
        {"htm", "*", {}},
        {"txt", "a", {"a.txt"}},
        {"", "*", {"readme"}},  // "*." is a name without a dot
        {"txt", "sub/*", {"inner.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext + " " + c.wildCard);
        List1<std::string> names{"stale"};
        int32_t count = -1;
        zQJFile::GetFiles(tmp.Path(), c.ext, names, count, c.wildCard);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(count, c.names.Count());
    }

    List1<std::string> names{"stale"};
    int32_t count = -1;
    zQJFile::GetFiles(tmp / "none", "txt", names, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.Empty());

    List1<std::string> folders{"stale"};
    zQJFile::GetFolders(tmp.Path() + "/", folders, count);
    EXPECT_EQ(folders, (List1<std::string>{"sub", "sub2"}));
    EXPECT_EQ(count, 2);
    zQJFile::GetFolders(tmp / "none", folders, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(folders.Empty());
}

TEST_F(FileOps, UnreadableFolderIsAnError)
{
    DropPrivileges::Run(tmp.Path(), [&] {
        const std::string locked = tmp.Folder("locked");
        tmp.File("locked/a.txt");
        fs::permissions(locked, fs::perms::none);
        List1<std::string> names;
        int32_t count = 0;
        EXPECT_THROW(zQJFile::GetFiles(locked, "txt", names, count), FileError);
        EXPECT_THROW(zQJFile::GetFolders(locked, names, count), FileError);
    });
}

TEST_F(FileOps, FolderContents)
{
    const std::string empty = tmp.Folder("empty");
    const std::string onlySub = tmp.Folder("onlysub/inner");
    const std::string withFile = tmp.Folder("withfile");
    tmp.File("withfile/readme");
    const std::string hiddenOnly = tmp.Folder("hidden");
    tmp.File("hidden/.x");

    EXPECT_TRUE(zQJFile::ChkDirData(empty));  // "." and ".." count
    EXPECT_FALSE(zQJFile::ChkDirData(tmp / "none"));
    EXPECT_FALSE(zQJFile::ChkDirData(tmp / "withfile/readme"));

    struct Case {
        std::string folder;
        bool any, filesOnly;
    };
    const Case cases[] = {
        {tmp / "onlysub", true, false},
        {withFile, true, true},
        {empty, false, false},
        {hiddenOnly, false, false},
        {tmp / "none", false, false},
        {tmp / "withfile/readme", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(zQJFile::ChkFolderIncludeFiles(c.folder), c.any);
        EXPECT_EQ(zQJFile::ChkFolderIncludeFiles(c.folder, true), c.filesOnly);
    }
}

// Seconds since the epoch of a local civil time.
time_t LocalTime(int y, int mo, int d, int h, int mi, int s)
{
    tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return mktime(&t);
}

TEST_F(FileOps, TimeStamps)
{
    const std::string f = tmp.File("t.txt", "x");
    // Day 45000 is 15 Mar 2023 (day 44927 is 1 Jan 2023); .5 is noon, .25 six o'clock.
    ASSERT_TRUE(zQJFile::SetFileTimeStamp(f, 1, 45000.5, 45001.25));
    struct stat st{};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, LocalTime(2023, 3, 15, 12, 0, 0));
    EXPECT_EQ(st.st_atime, LocalTime(2023, 3, 16, 6, 0, 0));

    double c = -1, w = -1, a = -1;
    zQJFile::GetFileTimeStamp(f, c, w, a);
    EXPECT_NEAR(w, 45000.5, 1e-9);
    EXPECT_NEAR(c, 45000.5, 1e-9);  // creation answers the modification time
    EXPECT_NEAR(a, 45001.25, 1e-9);

    // 1 Jan 1990 00:00:01.5: whole milliseconds survive.
    const double withMs = 32874 + 1.5 / 86400;
    ASSERT_TRUE(zQJFile::SetFileTimeStamp(f, 0, withMs, withMs));
    zQJFile::GetFileTimeStamp(tmp / "*.txt", c, w, a);  // the first match counts
    EXPECT_NEAR(w, withMs, 1e-9);

    c = w = a = 7;
    zQJFile::GetFileTimeStamp(tmp / "none.txt", c, w, a);
    zQJFile::GetFileTimeStamp(tmp / "*.none", c, w, a);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(a, 7);

    EXPECT_FALSE(zQJFile::SetFileTimeStamp(tmp / "none.txt", 1, 45000, 45000));
    EXPECT_FALSE(zQJFile::SetFileTimeStamp(tmp.Path(), 1, 45000, 45000));  // a folder
    EXPECT_FALSE(zQJFile::SetFileTimeStamp(f, 1, 3e6, 45000));             // beyond the year 9999
    EXPECT_FALSE(zQJFile::SetFileTimeStamp(f, 1, 45000, NAN));

    // A read-only file keeps its times (as nobody when run as root).
    DropPrivileges::Run(tmp.Path(), [&] {
        const std::string ro = tmp.File("ro.txt", "x");
        ASSERT_TRUE(zQJFile::SetFileTimeStamp(ro, 1, 45000.5, 45000.5));
        fs::permissions(ro, fs::perms::owner_read);
        EXPECT_FALSE(zQJFile::SetFileTimeStamp(ro, 1, 45001, 45001));
        struct stat after{};
        ASSERT_EQ(::stat(ro.c_str(), &after), 0);
        EXPECT_EQ(after.st_mtime, LocalTime(2023, 3, 15, 12, 0, 0));
    });
}

TEST_F(FileOps, GetTempFile)
{
    const std::string dir = zQJFile::TempPath();
    const std::string a = zQJFile::GetTempFile();
    const std::string b = zQJFile::GetTempFile();
    const std::string c = zQJFile::GetTempFile("data");
    for (const std::string& p : {a, b, c}) {
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
        EXPECT_EQ(fs::file_size(p), 0u) << p;
        EXPECT_EQ(p.rfind(dir, 0), 0u) << p;
        fs::remove(p);
    }
    EXPECT_NE(a, b);
    EXPECT_EQ(a.substr(dir.size(), 3), "TMP");
    EXPECT_TRUE(a.ends_with(".TMP"));
    EXPECT_EQ(c.substr(dir.size(), 3), "dat");
    EXPECT_TRUE(c.ends_with(".data"));
    EXPECT_THROW(zQJFile::GetTempFile("no-such-folder/x"), FileError);
}

TEST_F(FileOps, CopyFolder)
{
    tmp.File("src/a.txt", "A");
    tmp.File("src/sub/b.txt", "B");
    const std::string src = tmp / "src";

    // A missing destination takes the copy's name.
    EXPECT_EQ(zQJFile::CopyFolder(0, src + "/", tmp / "copy"), 0);
    EXPECT_EQ(Read(tmp / "copy/a.txt"), "A");
    EXPECT_EQ(Read(tmp / "copy/sub/b.txt"), "B");
    EXPECT_EQ(Read(src + "/a.txt"), "A");

    // An existing destination folder receives it.
    tmp.Folder("into");
    EXPECT_EQ(zQJFile::CopyFolder(0, src, tmp / "into"), 0);
    EXPECT_EQ(Read(tmp / "into/src/sub/b.txt"), "B");

    // Again: files are replaced, folders merged, other files stay.
    tmp.File("into/src/a.txt", "old");
    tmp.File("into/src/keep.txt", "K");
    EXPECT_EQ(zQJFile::CopyFolder(0, src, tmp / "into"), 0);
    EXPECT_EQ(Read(tmp / "into/src/a.txt"), "A");
    EXPECT_EQ(Read(tmp / "into/src/keep.txt"), "K");

    // Rename on collision gives a free name.
    EXPECT_EQ(zQJFile::CopyFolder(0, src, tmp / "into", false, true), 0);
    EXPECT_EQ(Read(tmp / "into/src (2)/a.txt"), "A");
    EXPECT_EQ(zQJFile::CopyFolder(0, src + "/a.txt", tmp / "into/src", false, true), 0);
    EXPECT_EQ(Read(tmp / "into/src/a (2).txt"), "A");

    // Wild cards; files only leaves the folders.
    EXPECT_EQ(zQJFile::CopyFolder(0, src + "/*", tmp / "flat", false, false, true), 0);
    EXPECT_TRUE(Exists(tmp / "flat/a.txt"));
    EXPECT_FALSE(Exists(tmp / "flat/sub"));

    EXPECT_EQ(zQJFile::CopyFolder(0, tmp / "none", tmp / "x"), ENOENT);
    EXPECT_EQ(zQJFile::CopyFolder(0, src + "/*.none", tmp / "x"), ENOENT);
    EXPECT_EQ(zQJFile::CopyFolder(0, src, src + "/sub"), EINVAL);  // into itself
    EXPECT_EQ(zQJFile::CopyFolder(0, src, tmp.Path()), EINVAL);    // onto itself
    EXPECT_EQ(zQJFile::CopyFolder(0, src, ""), ENOENT);
}

TEST_F(FileOps, MoveFolder)
{
    tmp.File("src/a.txt", "A");
    tmp.File("src/sub/b.txt", "B");
    EXPECT_EQ(zQJFile::MoveFolder(0, tmp / "src", tmp / "moved"), 0);
    EXPECT_FALSE(Exists(tmp / "src"));
    EXPECT_EQ(Read(tmp / "moved/sub/b.txt"), "B");

    // Into an existing copy: merged, files replaced, the source gone.
    tmp.File("dest/moved/a.txt", "old");
    tmp.File("dest/moved/keep.txt", "K");
    EXPECT_EQ(zQJFile::MoveFolder(0, tmp / "moved", tmp / "dest"), 0);
    EXPECT_FALSE(Exists(tmp / "moved"));
    EXPECT_EQ(Read(tmp / "dest/moved/a.txt"), "A");
    EXPECT_EQ(Read(tmp / "dest/moved/keep.txt"), "K");
    EXPECT_EQ(Read(tmp / "dest/moved/sub/b.txt"), "B");

    EXPECT_EQ(zQJFile::MoveFolder(0, tmp / "dest", tmp / "dest/moved/sub"), EINVAL);
    EXPECT_TRUE(Exists(tmp / "dest/moved/a.txt"));
    EXPECT_EQ(zQJFile::MoveFolder(0, tmp / "none", tmp / "x"), ENOENT);
}

TEST_F(FileOps, DeleteFolderAndFiles)
{
    tmp.File("d/a.txt");
    tmp.File("d/sub/b.txt");
    EXPECT_EQ(zQJFile::DeleteFolder(0, tmp / "d/sub/"), 0);
    EXPECT_FALSE(Exists(tmp / "d/sub"));
    EXPECT_TRUE(Exists(tmp / "d/a.txt"));
    EXPECT_EQ(zQJFile::DeleteFolderSilent(tmp / "d"), 0);
    EXPECT_FALSE(Exists(tmp / "d"));
    EXPECT_EQ(zQJFile::DeleteFolder(0, tmp / "d"), ENOENT);

    tmp.File("w/a.txt");
    tmp.File("w/b.dat");
    tmp.File("w/sub/c.txt");
    EXPECT_EQ(zQJFile::DeleteFolder(0, tmp / "w/*", false, true), 0);  // files only
    EXPECT_FALSE(Exists(tmp / "w/a.txt"));
    EXPECT_FALSE(Exists(tmp / "w/b.dat"));
    EXPECT_TRUE(Exists(tmp / "w/sub/c.txt"));

    tmp.File("x/a.txt");
    tmp.File("x/sub/c.txt");
    tmp.File("x/z.txt");
    List1<std::string> list{tmp / "x/a.txt", tmp / "x/sub/", "", tmp / "x/z.txt"};
    EXPECT_EQ(zQJFile::DeleteFiles(0, list), 0);
    EXPECT_EQ(list[2], tmp / "x/sub");  // the caller's item loses its "/"
    EXPECT_FALSE(Exists(tmp / "x/a.txt"));
    EXPECT_FALSE(Exists(tmp / "x/sub"));
    EXPECT_FALSE(Exists(tmp / "x/z.txt"));  // the empty item does not end the list
    EXPECT_TRUE(Exists(tmp / "x"));
}

// Points XDG_DATA_HOME at a folder for one test.
class DataHome {
public:
    explicit DataHome(const std::string& dir)
    {
        if (const char* v = std::getenv("XDG_DATA_HOME")) saved_ = v;
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    }
    ~DataHome()
    {
        if (saved_) ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
    }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    std::optional<std::string> saved_;
};

TEST_F(FileOps, AllowUndoMovesToTrash)
{
    const std::string trash = tmp.Folder("share/Trash");
    DataHome home(tmp / "share");
    const std::string dir = tmp.Folder("work/my dir");
    tmp.File("work/my dir/a.txt", "A");

    EXPECT_EQ(zQJFile::DeleteFolder(0, dir, true), 0);
    EXPECT_FALSE(Exists(dir));
    EXPECT_EQ(Read(trash + "/files/my dir/a.txt"), "A");
    const std::string info = Read(trash + "/info/my dir.trashinfo");
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
    EXPECT_NE(info.find("/work/my%20dir\n"), std::string::npos) << info;
    EXPECT_NE(info.find("\nDeletionDate="), std::string::npos) << info;

    // The same name again gets a free one.
    tmp.File("work/my dir/b.txt", "B");
    EXPECT_EQ(zQJFile::DeleteFolderSilent(dir, true), 0);
    EXPECT_EQ(Read(trash + "/files/my dir (2)/b.txt"), "B");
    EXPECT_TRUE(Exists(trash + "/info/my dir (2).trashinfo"));

    List1<std::string> list{tmp.File("work/f.txt", "F")};
    EXPECT_EQ(zQJFile::DeleteFiles(0, list, true), 0);
    EXPECT_EQ(Read(trash + "/files/f.txt"), "F");
}

TEST_F(FileOps, AllowUndoWithoutTrashDeletes)
{
    DataHome home(tmp / "share");  // no Trash folder there
    const std::string f = tmp.File("f.txt");
    EXPECT_EQ(zQJFile::DeleteFolderSilent(f, true), 0);
    EXPECT_FALSE(Exists(f));
    EXPECT_FALSE(Exists(tmp / "share/Trash"));
}

TEST_F(FileOps, DiskSizes)
{
    const float total = zQJFile::ChkDiskTotalSize(tmp.Path());
    const float free = zQJFile::ChkDiskFreeSpace(tmp.Path());
    EXPECT_GT(total, 0);
    EXPECT_GE(free, 0);
    EXPECT_LE(free, total);
    // Units divide by 1,024 each; a unit above 3 counts as 3.
    const float gb = zQJFile::ChkDiskTotalSize(tmp.Path(), 3);
    EXPECT_NEAR(gb, total / 1024 / 1024 / 1024, gb * 1e-6);
    EXPECT_EQ(zQJFile::ChkDiskTotalSize(tmp.Path(), 9), gb);
    EXPECT_EQ(zQJFile::ChkDiskTotalSize(tmp / "missing/deeper"), total);  // the folder that holds it

    EXPECT_EQ(zQJFile::ChkDiskFreeSpace("//srv/share"), -1);
    EXPECT_EQ(zQJFile::ChkDiskTotalSize("//srv/share", 2), -1);
}

} // namespace
