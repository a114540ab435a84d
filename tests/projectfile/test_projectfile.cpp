// The .WKR file on disk: starting, saving and opening a project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Fixture.h"
#include "calc/modDummy.h"
#include "calc/modMain_project.h"
#include "data/ProjectFile.h"

namespace {

namespace fs = std::filesystem;

TEST(Complement, EveryByteInvertedAndTwiceIsTheSame)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::string once = all;
    ProjectFile::Complement(once);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<unsigned char>(once[b]), 255 - b);
    std::string twice = once;
    ProjectFile::Complement(twice);
    EXPECT_EQ(twice, all);
    std::string empty;
    ProjectFile::Complement(empty);
    EXPECT_TRUE(empty.empty());
}

class ProjectFileOnDisk : public ProjectFixture {
protected:
    ProjectFileOnDisk() { modMain::InitProjectData(); }

    clsWELKORData& Store() { return *app.gobjWelkorData; }
    // The working files in the writable folder.
    std::vector<std::string> WorkFiles() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            if (e.path().filename().string().starts_with("Backup")) names.push_back(e.path().filename().string());
        return names;
    }

    // A change the user made: the project gets a second floor.
    void Edit()
    {
        FloorRecord f;
        f.FloorName = "3FL";
        Store().AddFloor(f);
    }

    static std::string Decode(std::string bytes)
    {
        ProjectFile::Complement(bytes);
        return bytes;
    }
};

TEST_F(ProjectFileOnDisk, NewProjectIsUnchanged)
{
    EXPECT_FALSE(Store().GetModified());
    EXPECT_EQ(Store().GetFloorCount(), 1);
    EXPECT_EQ(Store().GetGirderCount(), 1);
    EXPECT_EQ(Store().GetSleeveCount(), 1);
    EXPECT_TRUE(Store().prpExamineSys());
}

TEST_F(ProjectFileOnDisk, ComplementFileTruncatesTheTarget)
{
    const std::string src = dir.File("a.wkr", "\xDD\xDE");
    dir.File("out.dat", std::string(1000, 'x'));
    ASSERT_TRUE(ProjectFile::ComplementFile(src, dir / "out.dat"));
    EXPECT_EQ(ReadAll(dir / "out.dat"), "\x22\x21");
    const std::string empty = dir.File("empty.dat", "");
    ASSERT_TRUE(ProjectFile::ComplementFile(empty, dir / "empty.wkr"));
    EXPECT_EQ(fs::file_size(dir / "empty.wkr"), 0u);
    EXPECT_FALSE(ProjectFile::ComplementFile(dir / "missing", dir / "x"));
}

TEST_F(ProjectFileOnDisk, SaveWithANameShowsNoDialogAndReplacesTheFile)
{
    const std::string target = dir.File("project.WKR", "old contents");
    app.gstrProjectFile = target;
    app.glngDBVersion = 12;
    services.fileNames.push_back(dir / "other.WKR");  // would be taken by a dialog
    Edit();

    ASSERT_TRUE(modMain::SaveProjectFile(true));
    EXPECT_EQ(services.fileNames.size(), 1u);
    EXPECT_EQ(app.gstrProjectFile, target);
    EXPECT_FALSE(Store().GetModified());
    const std::string wkr = ReadAll(target);
    ASSERT_FALSE(wkr.empty());
    EXPECT_EQ(static_cast<unsigned char>(wkr[0]), 221);  // 255 - '"'
    const std::string plain = Decode(wkr);
    const std::string head =
        Text::ToCp932("\"ウェルコル情報取り込みシステムデータファイル\"\r\n\"1240\"\r\n2\r\n2\r\n1\r\n\"2FL\"\r\n");
    EXPECT_EQ(plain.substr(0, head.size()), head);
    EXPECT_NE(plain.find(Text::ToCp932("\r\n\"3FL\"\r\n")), std::string::npos);
    EXPECT_NE(plain.find("\r\n12\r\n\"$$-+-$$\"\r\n"), std::string::npos);  // database version
    EXPECT_EQ(plain.substr(plain.size() - 3), "0\r\n");
    const ReadOutcome back = ReadBytes(plain);
    EXPECT_EQ(back.result, 0);
    EXPECT_EQ(back.dbVersion, 12);
    EXPECT_EQ(back.store.GetFloorCount(), 2);
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{});
    EXPECT_GE(services.pumps, 3);
}

TEST_F(ProjectFileOnDisk, SaveWithoutANameAlwaysAsks)
{
    for (bool keepName : {true, false}) {
        app.gstrProjectFile = keepName ? "" : dir / "current.WKR";
        const std::string chosen = dir / (keepName ? "new.WKR" : "renamed.WKR");
        services.fileNames.push_back(chosen);
        ASSERT_TRUE(modMain::SaveProjectFile(keepName));
        EXPECT_TRUE(services.fileNames.empty());
        EXPECT_EQ(app.gstrProjectFile, chosen);
        EXPECT_TRUE(fs::exists(chosen));
    }
    EXPECT_FALSE(fs::exists(dir / "current.WKR"));
}

TEST_F(ProjectFileOnDisk, CancelledDialogChangesNothing)
{
    Edit();
    services.fileNames.push_back(std::nullopt);
    EXPECT_FALSE(modMain::SaveProjectFile(false));
    EXPECT_TRUE(Store().GetModified());
    EXPECT_EQ(app.gstrProjectFile, "");
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{});
}

TEST_F(ProjectFileOnDisk, FailedSaveKeepsThePreviousFileAndTheModifiedFlag)
{
    const std::string target = dir / "project.WKR";
    app.gstrProjectFile = target;
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string before = ReadAll(target);
    Edit();

    ProjectFile::SetDiskSpaceForTesting(100);  // the disk fills up half-way
    EXPECT_FALSE(modMain::SaveProjectFile(true));
    ProjectFile::SetDiskSpaceForTesting(std::nullopt);
    EXPECT_EQ(ReadAll(target), before);
    EXPECT_TRUE(Store().GetModified());
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{});
    for (const auto& e : fs::directory_iterator(dir.Path()))  // no temporary file is left
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();

    // A folder that does not exist, and a name that is a folder.
    for (const std::string& bad : {dir / "no/such/folder/p.WKR", dir.Folder("folder.WKR")}) {
        services.fileNames.push_back(bad);
        EXPECT_FALSE(modMain::SaveProjectFile(false));
        EXPECT_EQ(app.gstrProjectFile, target);
        EXPECT_TRUE(Store().GetModified());
    }
}

TEST_F(ProjectFileOnDisk, OpenReadsIntoAFreshStore)
{
    const std::string target = dir / "p.WKR";
    app.gstrProjectFile = target;
    Edit();
    ASSERT_TRUE(modMain::SaveProjectFile(true));

    Edit();  // the open project differs from the file now
    Edit();
    modMain::OpenedProject opened = modMain::ReadProjectFile(target);
    ASSERT_EQ(opened.result, 0);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.version, 1240);
    EXPECT_EQ(opened.store->GetFloorCount(), 2);
    EXPECT_TRUE(opened.store->prpExamineSys());
    EXPECT_FALSE(opened.store->GetModified());
    EXPECT_EQ(Store().GetFloorCount(), 4);  // untouched until the caller swaps
    EXPECT_EQ(WorkFiles(), std::vector<std::string>{});  // read in memory
}

TEST_F(ProjectFileOnDisk, FailedOpenLeavesTheOpenProject)
{
    Edit();
    const int32_t floors = Store().GetFloorCount();

    std::string notOurs = Text::ToCp932("\"別のシステム\"\r\n\"1240\"\r\n");
    ProjectFile::Complement(notOurs);
    dir.File("other.WKR", notOurs);
    EXPECT_EQ(modMain::ReadProjectFile(dir / "other.WKR").result, -1);
    EXPECT_EQ(modMain::ReadProjectFile(dir / "missing.WKR").result, -1);

    // A chosen ring the catalogue does not hold.
    SleeveRecord s;
    Store().GetSleeve(1, s, 1);
    s.WelkorKind = 5;
    s.Dia = 350;
    s.WelkorName = "350A";
    Store().SetSleeve(s, nullptr, true);
    std::string bytes = Store().MakeDataBytes(0);
    ProjectFile::Complement(bytes);
    dir.File("ring.WKR", bytes);
    const modMain::OpenedProject r = modMain::ReadProjectFile(dir / "ring.WKR");
    EXPECT_EQ(r.result, -2);
    EXPECT_FALSE(r.store);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "350A がデータベースに存在しませんので、読み込みを中止します。");
    EXPECT_EQ(services.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(services.messages[0].title, "ウェルコルⅡ工法検討システム4");

    EXPECT_EQ(Store().GetFloorCount(), floors);
    EXPECT_TRUE(Store().GetModified());
}

} // namespace
