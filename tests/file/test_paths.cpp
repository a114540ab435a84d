#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "common/zQJFile.h"

namespace {

namespace fs = std::filesystem;

TEST(FilePaths, GetFileName)
{
    struct Case {
        std::string path;
        std::string whole, noExt, readyForExt;
    };
    const Case cases[] = {
        {"/home/u/dir/file.txt", "file.txt", "file", "file."},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar", "archive.tar."},
        {"dir/readme", "readme", "readme", "readme."},
        {"file.", "file.", "file", "file."},
        {"C:file", "C:file", "C:file", "C:file."},          // ":" is a plain character here
        {"/data/dir.v2/file", "file", "file", "file."},     // a dot in a folder is no extension
        {"/data/図面.wkr", "図面.wkr", "図面", "図面."},
        {"/data/dir/", "", "", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(zQJFile::GetFileName(c.path), c.whole);
        EXPECT_EQ(zQJFile::GetFileName(c.path, 1), c.noExt);
        EXPECT_EQ(zQJFile::GetFileName(c.path, 2), c.readyForExt);
        EXPECT_EQ(zQJFile::GetFileName(c.path, 7), c.whole);  // other modes: the name unchanged
    }
}

TEST(FilePaths, ExtensionAndSplit)
{
    EXPECT_EQ(zQJFile::GetExtName("/a/b.txt"), "txt");
    EXPECT_EQ(zQJFile::GetExtName("/a/b.txt", true), ".txt");
    EXPECT_EQ(zQJFile::GetExtName("/a/dir.x2/file"), "");
    EXPECT_EQ(zQJFile::GetExtName("/a/dir.x2/file", true), ".");

    struct Case {
        std::string in;
        bool result;
        std::string name, ext;
    };
    const Case cases[] = {
        {"/dir.x2/file", true, "/dir", "x2/file"},  // the last "." wherever it lies
        {"a.tar.gz", true, "a.tar", "gz"},
        {"..", false, "..", ""},
        {"readme", false, "readme", ""},
        {"file.", true, "file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string name = "old", ext = "old";
        EXPECT_EQ(zQJFile::SplitFileExt(c.in, name, ext), c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ext, c.ext);
    }
}

TEST(FilePaths, TrailingSeparator)
{
    struct Case {
        std::string in, added, removed;
    };
    const Case cases[] = {
        {"/data", "/data/", "/data"},
        {"/data/", "/data/", "/data"},
        {"", "/", ""},
        {"/", "/", ""},
        {std::string("/data\0\0", 7), "/data/", "/data"},
        {"/data  ", "/data/", "/data"},
        {std::string("/data/ \0", 8), "/data/", "/data"},
        {"/data//", "/data//", "/data/"},  // only one is removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(zQJFile::AddFolderYen(c.in), c.added);
        EXPECT_EQ(zQJFile::DelFolderYen(c.in), c.removed);
    }
}

TEST(FilePaths, Quotation)
{
    EXPECT_EQ(zQJFile::AddQuotation("/my docs/a.txt"), "\"/my docs/a.txt\"");
    EXPECT_EQ(zQJFile::AddQuotation("/a,b"), "\"/a,b\"");
    EXPECT_EQ(zQJFile::AddQuotation("/a/b"), "/a/b");
    EXPECT_EQ(zQJFile::StripQuotation("\"/my docs/a.txt\""), "/my docs/a.txt");
    EXPECT_EQ(zQJFile::StripQuotation("\"/a"), "/a");
    EXPECT_EQ(zQJFile::StripQuotation("\""), "");
    EXPECT_EQ(zQJFile::StripQuotation("/a"), "/a");
}

TEST(FilePaths, DrivePart)
{
    EXPECT_EQ(zQJFile::GetDrvName("/dir"), "/");
    EXPECT_EQ(zQJFile::GetDrvName("/dir", false), "");
    EXPECT_EQ(zQJFile::GetDrvName("//srv/share/x"), "//srv/");
    EXPECT_EQ(zQJFile::GetDrvName("//srv/share/x", false), "//srv");
    EXPECT_EQ(zQJFile::GetDrvName("//srv"), "//srv/");
    EXPECT_EQ(zQJFile::GetDrvName("dir/x"), "/");  // the current folder's

    EXPECT_TRUE(zQJFile::ChkDrvExists("/no/such/folder"));
    EXPECT_FALSE(zQJFile::ChkDrvExists("//srv/share"));
    EXPECT_EQ(zQJFile::GetDrvType("/no/such/folder"), 3);
    EXPECT_EQ(zQJFile::GetDrvType("//srv/share"), 1);
    EXPECT_TRUE(zQJFile::ChkNetworkPath("//srv/share"));
    EXPECT_FALSE(zQJFile::ChkNetworkPath("/srv/share"));
}

TEST(FilePaths, FolderPart)
{
    struct Case {
        std::string name;
        std::string plain, yen, noDrive, rootSep;
    };
    const Case cases[] = {
        {"/dir/file.txt", "/dir", "/dir/", "dir", "/dir"},
        {"/file.txt", "", "/", "", "/"},
        {"/dir/sub/", "/dir/sub", "/dir/sub/", "dir/sub", "/dir/sub"},
        {"/", "", "/", "", "/"},
        {"abc/", "abc", "abc/", "abc", "abc"},
        {"//srv/share/d/f", "//srv/share/d", "//srv/share/d/", "share/d", "/share/d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zQJFile::GetFolderName(c.name), c.plain);
        EXPECT_EQ(zQJFile::GetFolderName(c.name, true), c.yen);
        EXPECT_EQ(zQJFile::GetFolderName(c.name, false, 1), c.noDrive);
        EXPECT_EQ(zQJFile::GetFolderName(c.name, false, 2), c.rootSep);
    }
}

TEST(FilePaths, ParentFolder)
{
    struct Case {
        std::string in, parent;
    };
    const Case cases[] = {
        {"/dir/sub/", "/dir"}, {"/dir/sub", "/dir"}, {"/", ""},         {"", ""},
        {"/dir", ""},          {"dir", ""},          {"//srv/share", "//srv"}, {"//srv/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(zQJFile::GetParentFolder(c.in), c.parent);
        EXPECT_EQ(zQJFile::GetParentFolder(c.in, false), c.parent);
    }
}

TEST(FilePaths, ChkFileName)
{
    struct Case {
        std::string in, conv, out;
        bool clean;
    };
    const Case cases[] = {
        {"a:b*c", "-", "a-b-c", false},
        {"a.txt", "_", "a_txt", false},
        {"abc", "-", "abc", true},
        {"a/b\\c", "", "abc", false},
        {"*+,./:;<=>|?\\\"", "_", "______________", false},
        {"梁ＧＩ.dat", "", "梁ＧＩdat", false},  // multi-byte characters stay whole
        {"", "-", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string name = c.in;
        EXPECT_EQ(zQJFile::ChkFileName(name, c.conv), c.clean);
        EXPECT_EQ(name, c.out);
    }
    EXPECT_TRUE(zQJFile::ChkWildCardStr("a*.txt"));
    EXPECT_TRUE(zQJFile::ChkWildCardStr("a?.txt"));
    EXPECT_FALSE(zQJFile::ChkWildCardStr("a.txt"));
}

TEST(FilePaths, OmitPathForCaption)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"/a.txt", "/a.txt"},
        {"/Program Files/App/Data/file.txt", "/.../Data/file.txt"},
        {"/A&B/x/y.txt", "/A&&B/x/y.txt"},  // candidate not shorter; "&" doubled
        {"//srv/share/a/b/c.txt", "//srv/.../b/c.txt"},
        {"/x/y.txt", "/x/y.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(zQJFile::GetOmitPathName(c.in), c.out);
    }
}

TEST(FilePaths, OmitPathToByteLimit)
{
    const std::string path = "/home/user/projects/file.txt";  // 28 bytes
    struct Case {
        int16_t limit;
        std::string out;
    };
    const Case cases[] = {
        {28, path},
        {27, "/.../user/projects/file.txt"},
        {26, "/.../.../projects/file.txt"},
        {21, "/.../.../.../file.txt"},
        {5, "/.../.../.../file.txt"},  // no folder left: still too long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(zQJFile::GetOmitPathName(path, c.limit), c.out);
    }
    // Counted in CP932 bytes: 18 bytes, though only 13 characters.
    EXPECT_EQ(zQJFile::GetOmitPathName("/データ/資料/a.txt", 17), "/.../資料/a.txt");
    EXPECT_EQ(zQJFile::GetOmitPathName("/データ/資料/a.txt", 14), "/.../.../a.txt");
    EXPECT_EQ(zQJFile::GetOmitPathName("/A&B/x/y.txt", 5), "/.../.../y.txt");  // no "&" doubling here
    EXPECT_EQ(zQJFile::GetOmitPathName("/", 0), "/");
}

class FilePathsInFolder : public ::testing::Test {
protected:
    TempDir tmp;
    // The real name: the temporary folder may lie behind a link.
    std::string Real(const std::string& p) const { return fs::canonical(p).string(); }
};

TEST_F(FilePathsInFolder, Existence)
{
    const std::string file = tmp.File("a.txt", "x");
    const std::string dir = tmp.Folder("sub");
    EXPECT_TRUE(zQJFile::ChkFileExists(file));
    EXPECT_TRUE(zQJFile::ChkFileExists(dir));
    EXPECT_FALSE(zQJFile::ChkFileExists(tmp / "none"));
    EXPECT_FALSE(zQJFile::ChkFileExists(""));
    EXPECT_TRUE(zQJFile::ChkFolderExists(dir));
    EXPECT_FALSE(zQJFile::ChkFolderExists(file));
    EXPECT_FALSE(zQJFile::ChkFolderExists(""));
    EXPECT_FALSE(zQJFile::ChkFolderExists(tmp / "none"));
    EXPECT_TRUE(zQJFile::SearchFile(file));
    EXPECT_FALSE(zQJFile::SearchFile(tmp / "none.txt"));
    EXPECT_FALSE(zQJFile::SearchFile(tmp.Path() + "/"));

    CwdGuard cwd(dir);
    EXPECT_FALSE(zQJFile::ChkFileExists("a.txt"));  // the current folder, not the program's
    EXPECT_TRUE(zQJFile::ChkFileExists("../a.txt"));
    EXPECT_FALSE(zQJFile::SearchFile("a.txt"));
    tmp.File("sub/b.txt");
    EXPECT_TRUE(zQJFile::SearchFile("b.txt"));
}

TEST_F(FilePathsInFolder, AgainstCurrentFolder)
{
    const std::string work = Real(tmp.Folder("work"));
    {
        CwdGuard cwd(work);
        EXPECT_EQ(zQJFile::GetTruePathName("dir/f.txt"), work + "/dir/f.txt");
        EXPECT_EQ(zQJFile::GetTruePathName("dir/"), work + "/dir");
        EXPECT_EQ(zQJFile::GetTruePathName("dir", true), work + "/dir/");
        EXPECT_EQ(zQJFile::GetTruePathName("/f.txt"), "/f.txt");
        EXPECT_EQ(zQJFile::GetTruePathName("//srv/x/"), "//srv/x");
        EXPECT_EQ(zQJFile::GetFolderName("file.txt"), work);
        EXPECT_EQ(zQJFile::GetFolderName("file.txt", true), work + "/");
        EXPECT_EQ(zQJFile::GetFolderName("file.txt", false, 1), work.substr(1));
    }
    {
        CwdGuard cwd("/");
        EXPECT_EQ(zQJFile::GetTruePathName("dir/f.txt"), "/dir/f.txt");  // not "//dir": a network path
        EXPECT_EQ(zQJFile::GetFolderName("file.txt"), "");                 // the root without its "/"
        EXPECT_EQ(zQJFile::GetFolderName("file.txt", true), "/");
    }
}

TEST_F(FilePathsInFolder, LongPath)
{
    const std::string real = Real(tmp.Folder("real/sub"));
    fs::create_directory_symlink(real, tmp / "link");
    EXPECT_EQ(zQJFile::GetLongPath(tmp / "link"), real);
    EXPECT_EQ(zQJFile::GetLongPath(" " + tmp / "real/../real/sub/ "), real);
    EXPECT_EQ(zQJFile::GetLongPath(tmp / "link/new.txt"), real + "/new.txt");  // the missing tail kept
    EXPECT_EQ(zQJFile::GetLongPath("/"), "/");
    EXPECT_EQ(zQJFile::GetLongPath(""), "");
    EXPECT_EQ(zQJFile::GetLongPath("//srv/share/x"), "//srv/share/x");
    CwdGuard cwd(tmp / "link");
    EXPECT_EQ(zQJFile::GetLongPath("f.txt"), real + "/f.txt");
}

TEST(FilePaths, TempPath)
{
    const std::string t = zQJFile::TempPath();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '/');
    EXPECT_TRUE(zQJFile::ChkFolderExists(t));
}

} // namespace
