// The .WKR file on disk: starting, saving and opening a project.
#include <gtest/gtest.h>

#include <algorithm>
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

// A project of a given size as saved: beams of three openings each, and
// floors before them whose names take the rest.
class SizedProject {
public:
    SizedProject(clsWELKORData& store, int32_t dbVersion, std::size_t beams) : store_(store), dbVersion_(dbVersion)
    {
        FloorRecord first;
        store_.GetFloor(1, first, 1);
        for (std::size_t b = 0; b < beams; ++b) {
            GirderRecord g;
            SleeveRecord s;
            modDummy::AddDefaultGirder(g, s, first.FloorID);
            for (const double at : {1500.0, 1900.0}) {
                SleeveRecord more = s;
                more.HolePos = at;
                more.Dia = 100;
                store_.AddSleeve(more, nullptr);
            }
        }
        // As read back: an empty grade reads as 490.
        for (int32_t i = 1; i <= store_.GetGirderCount(); ++i) {
            GirderRecord g;
            store_.GetGirderByIndex(i, g);
            g.ZaiRG = "400";
            store_.SetGirder(g, true);
        }
    }

    // Pads the project to exactly size bytes; false when it is longer already.
    bool PadTo(std::size_t size)
    {
        constexpr std::size_t kName = 3u << 20;  // well within a line
        std::size_t now = Size();
        if (now > size) return false;
        // Floors alike the first, so that reading hands them its texts unchanged.
        FloorRecord pad;
        store_.GetFloor(1, pad, 1);
        pad.GirIDs.Clear();
        pad.AuxLineIDs.Clear();
        pad.AuxTextIDs.Clear();
        pad.PlanItemIDs.Clear();
        pad.FloorName.clear();
        std::vector<int32_t> ids;
        for (std::size_t floors = (size - now) / kName + 1; floors > 0; --floors) ids.push_back(store_.AddFloor(pad));
        now = Size();
        if (now > size) return false;
        for (const int32_t id : ids) {
            FloorRecord f;
            store_.GetFloor(id, f, 0);
            f.FloorName.assign(std::min(kName, size - now), 'n');
            now += f.FloorName.size();
            store_.SetFloor(f, true);
        }
        return Size() == size;
    }

    std::size_t Size() { return store_.MakeDataBytes(dbVersion_).size(); }

private:
    clsWELKORData& store_;
    int32_t dbVersion_;
};

// The reader takes the first 64 KiB, then reads on through a window of
// 64 KiB, wider while a line needs it (the padding floors' names are lines
// of up to 3 MiB): a project ending in the head, on its edge or past it, or
// with long lines anywhere, opens as it was saved.
TEST_F(ProjectFileOnDisk, ProjectsOfEverySizeReadBackAsSaved)
{
    constexpr std::size_t kKiB = 1024, kMiB = 1024 * kKiB;
    struct Case {
        const char* what;
        std::size_t size;
    };
    const Case cases[] = {
        {"within the head", 20 * kKiB},
        {"ending on the head's edge", 64 * kKiB},
        {"one byte past the head", 64 * kKiB + 1},
        {"a window past the head", 90 * kKiB},
        {"a name of 3 MiB, ending on 4 MiB", 4 * kMiB},
        {"one byte past 4 MiB", 4 * kMiB + 1},
        {"names of 3 MiB, 9 MiB in all", 9 * kMiB},
    };
    const std::string target = dir / "sized.WKR";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modMain::CreateProjectStore();
        modMain::InitProjectData();
        SizedProject project(Store(), app.glngDBVersion, std::min<std::size_t>(c.size / (kKiB + kKiB / 2), 100));
        ASSERT_TRUE(project.PadTo(c.size));
        app.gstrProjectFile = target;
        ASSERT_TRUE(modMain::SaveProjectFile(true));
        const std::string saved = Decode(ReadAll(target));
        ASSERT_EQ(saved.size(), c.size);
        const modMain::OpenedProject opened = modMain::ReadProjectFile(target);
        EXPECT_EQ(opened.fault, modMain::ReadFault::None);
        ASSERT_EQ(opened.store != nullptr, opened.fault == modMain::ReadFault::None);
        if (!opened.store) continue;
        EXPECT_EQ(opened.store->GetSleeveCount(), Store().GetSleeveCount());
        EXPECT_TRUE(opened.store->MakeDataBytes(opened.dbVersion) == saved) << "differs from the file";
        EXPECT_EQ(opened.bytesRead, c.size);
    }
}

// A project many times the window's size, of short lines only, is read
// through the window of 64 KiB: the reader holds no more of it at once.
TEST_F(ProjectFileOnDisk, AProjectOfShortLinesIsReadThroughTheWindow)
{
    constexpr std::size_t kWindow = 64 * 1024;
    modMain::CreateProjectStore();
    modMain::InitProjectData();
    SizedProject project(Store(), app.glngDBVersion, 600);
    const std::string target = dir / "many.WKR";
    app.gstrProjectFile = target;
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string saved = Decode(ReadAll(target));
    ASSERT_GT(saved.size(), 4 * kWindow);

    const modMain::OpenedProject opened = modMain::ReadProjectFile(target);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->GetSleeveCount(), Store().GetSleeveCount());
    EXPECT_TRUE(opened.store->MakeDataBytes(opened.dbVersion) == saved) << "differs from the file";
    EXPECT_EQ(opened.bytesRead, saved.size());
    EXPECT_EQ(opened.bytesHeld, kWindow);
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
