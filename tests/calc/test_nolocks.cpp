// A folder on a file system without locks (a network share without a lock
// manager, support/NoLocks.h): a save is refused saying why and leaves
// nothing behind; working files nobody can lock go once nobody has touched
// them for long.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "calc/ProgramCore.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "common/RandomTag.h"
#include "data/modMain.h"
#include "file/TempDir.h"
#include "support/FakeServices.h"
#include "support/NoLocks.h"

namespace {

namespace fs = std::filesystem;

class WithoutLocks : public ::testing::Test {
protected:
    WithoutLocks()
    {
        AppFolder::SetForTesting(dir.Path() + "/", dir.Path() + "/");
        modMain::InitProjectData();
        app.gstrProjectFile = target;
    }
    ~WithoutLocks() override { AppFolder::SetForTesting("", ""); }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
        return names;
    }

    static std::string ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempDir dir;
    FakeServices services;
    ProgramCore program{&services};
    modMain::State& app = program.app;
    const std::string target = dir / "project.WKR";
};

TEST_F(WithoutLocks, ASaveSaysWhyAndLeavesNothing)
{
    ASSERT_TRUE(modMain::SaveProjectFile(true));
    const std::string before = ReadAll(target);
    FloorRecord f;
    f.FloorName = "F2";
    app.gobjWelkorData->AddFloor(f);

    modMain::SaveReport report;
    std::optional<NoLocks::Scope> noLocks(std::in_place);
    const bool saved = modMain::SaveProjectFile(true, &report);
    noLocks.reset();
    EXPECT_FALSE(saved);
    EXPECT_EQ(report.outcome, modMain::SaveOutcome::NoLocks);
    EXPECT_EQ(report.target, target);
    EXPECT_EQ(ReadAll(target), before);
    EXPECT_TRUE(app.gobjWelkorData->GetModified());
    EXPECT_EQ(Names(), std::set<std::string>{"project.WKR"}) << "a lock, temporary or working file was left";
}

// Whether a working file is held cannot be asked there: those untouched for
// longer than any save go, the others stay.
TEST_F(WithoutLocks, WorkingFilesUntouchedForLongGo)
{
    const auto put = [&](const std::string& name, std::chrono::minutes age) {
        const std::string p = dir.File(name, "");
        fs::last_write_time(p, fs::file_time_type::clock::now() - age);
    };
    const std::string ended = "Backup.~" + RandomTag::MakeChecked(), recent = "Backup.~" + RandomTag::MakeChecked();
    put(ended + ".dat", std::chrono::minutes(11));
    put(ended + ".dat2", std::chrono::minutes(11));
    put(recent + ".dat", std::chrono::minutes(1));
    put("Backup.20241201.dat", std::chrono::minutes(600));
    put("Backup.~k3j4h5g6.dat", std::chrono::minutes(600));  // a former version's
    {
        const NoLocks::Scope noLocks;
        modMain::RemoveEndedWorkFiles();
    }
    EXPECT_EQ(Names(), (std::set<std::string>{recent + ".dat", "Backup.20241201.dat", "Backup.~k3j4h5g6.dat"}));
}

} // namespace
