#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "common/AppFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(AppFolder, ChooseWritableDir)
{
    struct Case {
        std::string exeDir;
        bool writable;
        std::string xdg, home, out;
    };
    const Case cases[] = {
        {"/opt/welkor4", true, "/x/data", "/home/u", "/opt/welkor4/"},
        {"/opt/welkor4/", false, "/x/data", "/home/u", "/x/data/welkor4/"},
        {"/opt/welkor4", false, "/x/data/", "/home/u", "/x/data/welkor4/"},
        {"/opt/welkor4", false, "", "/home/u", "/home/u/.local/share/welkor4/"},
        {"/opt/welkor4", false, "rel/data", "/home/u/", "/home/u/.local/share/welkor4/"},  // relative: ignored
        {"/opt/welkor4", false, "", "", "/opt/welkor4/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exeDir + (c.writable ? " writable " : " read-only ") + c.xdg + " " + c.home);
        EXPECT_EQ(AppFolder::ChooseWritableDir(c.exeDir, c.writable, c.xdg, c.home), c.out);
    }
}

TEST(AppFolder, RealFolders)
{
    const std::string ro = AppFolder::ReadOnlyDir();
    ASSERT_FALSE(ro.empty());
    EXPECT_EQ(ro.back(), '/');
    EXPECT_TRUE(fs::is_regular_file(ro + "test_file"));  // this program's own folder

    // The program's own folder while it may write there, else the user's.
    const std::string w = AppFolder::WritableDir();
    if (::access(ro.c_str(), W_OK) == 0) EXPECT_EQ(w, ro);
    else EXPECT_TRUE(w.ends_with("/welkor4/")) << w;
}

TEST(AppFolder, SetForTesting)
{
    const std::string realRo = AppFolder::ReadOnlyDir();
    const std::string realW = AppFolder::WritableDir();
    TempDir tmp;
    AppFolder::SetForTesting(tmp / "ro", tmp / "w/");
    EXPECT_EQ(AppFolder::ReadOnlyDir(), tmp / "ro/");
    EXPECT_EQ(AppFolder::WritableDir(), tmp / "w/");
    AppFolder::SetForTesting("", "");
    EXPECT_EQ(AppFolder::ReadOnlyDir(), realRo);
    EXPECT_EQ(AppFolder::WritableDir(), realW);
}

} // namespace
