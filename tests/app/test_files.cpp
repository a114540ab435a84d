// Project files in the window: opening from the dialog and the command line,
// the questions before unsaved data is lost, old and foreign files, a
// missing ring, saving, new projects and insertion.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "AppFixture.h"
#include "Keys.h"
#include "ProjectFiles.h"
#include "app/dlgMes.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/DropPrivileges.h"
#include "tests/support/NoLocks.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUntitled = "無題 - ウェルコルⅡ工法検討システム4";
constexpr const char* kOldFile = "このファイルは古いバージョンのため、本バージョンでは読み込めません。";

class Files : public AppFixture {
protected:
    ToolBarHost& tools() { return *w->tbrMain; }

    // A project file with a beam "B7" on a floor "7F", named project "P".
    std::string WriteProject(const std::string& name, int32_t version = 1240,
                             const std::function<void(clsWELKORData&)>& more = {})
    {
        const std::string path = Writable() + name;
        std::string data = ProjectFiles::Data([&](clsWELKORData& s) {
            FloorRecord f;
            s.GetFloor(1, f, 1);
            f.FloorName = "7F";
            f.Bukken = "P";
            s.SetFloor(f, true);
            GirderRecord g;
            s.GetGirderByIndex(1, g);
            g.Name = "B7";
            s.SetGirder(g, true);
            if (more) more(s);
        });
        if (version != 1240) data = ProjectFiles::WithVersion(data, version);
        EXPECT_TRUE(ProjectFiles::Write(path, data));
        return path;
    }

    // The open project changed by the user, with an undo history.
    void EditProject()
    {
        GirderRecord g = w->Editor.Girder();
        g.Name = "G9";
        store().SetGirder(g, true);
        w->Editor.Edits().ClearUndo();
        w->Editor.Edits().PushUndo(UndoEntry{1, w->Editor.Sleeve().SlvID, 0, 500});
        tools().Tools("Undo").SetEnabled(true);
    }

    // What stands in the working folder (the writable folder) besides the
    // program's INI file and the given project files.
    std::vector<std::string> WorkLeft()
    {
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(Writable())) {
            const std::string n = e.path().filename().string();
            if (n.starts_with("Backup")) left.push_back(n);
        }
        return left;
    }

    // The project file opened through the dialog and its beam renamed
    // unsaved; answers the file's path.
    std::string OpenAndRename(const std::string& name)
    {
        const std::string path = WriteProject(name);
        fake.fileNames = {path};
        w->ExecToolCommand("mnuFileOpen");
        GirderRecord g = w->Editor.Girder();
        g.Name = "B9";
        store().SetGirder(g, true);
        return path;
    }

    // A project opened from a file and then changed by the user.
    void OpenAndEdit()
    {
        fake.fileNames = {WriteProject("previous.WKR")};
        w->ExecToolCommand("mnuFileOpen");
        EditProject();
        fake.messages.clear();
    }

    // Opens through the dialog over the changed project, answering はい to
    // the unsaved-data question; answers what was said after it.
    std::vector<std::string> OpenOver(const std::string& path)
    {
        fake.messages.clear();
        fake.answers = {Services::Answer::Yes};
        fake.fileNames = {path};
        w->ExecToolCommand("mnuFileOpen");
        std::vector<std::string> said = Texts();
        EXPECT_FALSE(said.empty());
        if (!said.empty()) said.erase(said.begin());
        return said;
    }

    static std::string NotReadable(const std::string& path)
    {
        return "ファイル「" + path + "」はウェルコルⅡ工法検討システムのファイルではないか、壊れているため読み込めません。";
    }

    // The open project, its name, flag, caption, history and current items.
    struct Seen {
        std::string bytes, file, caption;
        bool modified;
        int32_t undoCount, floor, beam, opening, tabs;
        bool operator==(const Seen&) const = default;
    };
    Seen Look()
    {
        return {store().MakeDataBytes(0), app.gstrProjectFile, w->Caption(),   store().GetModified(),
                w->Editor.History().Count(),             w->Editor.Floor().FloorID, w->Editor.Girder().GirID, w->Editor.Sleeve().SlvID,
                w->ActiveTabsMain->Count()};
    }

    std::string FirstMark()
    {
        GirderRecord g;
        store().GetGirderByIndex(1, g);
        return g.Name;
    }

    void ExpectNewProject()
    {
        EXPECT_EQ(w->Caption(), kUntitled);
        EXPECT_EQ(app.gstrProjectFile, "");
        EXPECT_FALSE(store().GetModified());
        EXPECT_EQ(store().GetFloorCount(), 1);
        EXPECT_EQ(FirstMark(), "G1");
        EXPECT_EQ(w->ActiveTabsMain->Count(), 1);
        EXPECT_EQ(grid().Row(), 2);
    }

    void ExpectOpened(const std::string& path)
    {
        EXPECT_EQ(app.gstrProjectFile, path);
        EXPECT_EQ(w->Caption(), fs::path(path).filename().string() + " - ウェルコルⅡ工法検討システム4");
        EXPECT_FALSE(store().GetModified());
        EXPECT_EQ(FirstMark(), "B7");
        EXPECT_EQ(w->ActiveTabsMain->Caption(1), "7F");
        EXPECT_EQ(tools().Tools("txtKouji").Text(), "P");
        EXPECT_EQ(grid().TextMatrix(2, 6), "B7");
    }

    // Runs answer on the old-version prompt once it shows. The watch ends
    // with the main window, so a prompt that never came leaves nothing behind.
    void OnPrompt(std::function<void(dlgMes&)> answer)
    {
        auto* poll = new QTimer(w.get());
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            for (FormBase* f : Forms::Loaded()) {
                if (f->Name() != "dlgMes" || !f->isVisible()) continue;
                poll->stop();
                poll->deleteLater();
                answer(static_cast<dlgMes&>(*f));
                return;
            }
        });
        poll->start();
    }

    // Answers the prompt: Ctrl+F7 first when asked, then a button.
    void AnswerPrompt(bool hotKey, bool yes, bool* seen = nullptr)
    {
        OnPrompt([=](dlgMes& d) {
            if (seen) *seen = true;
            if (hotKey) PressIn(d, Qt::Key_F7, Qt::ControlModifier);
            (yes ? d.cmdOK : d.cmdCancel)->click();
        });
    }
};

TEST_F(Files, OpeningLeavesNoWorkingFile)
{
    Open();
    const std::string path = WriteProject("decoded.WKR");
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    ExpectOpened(path);
    EXPECT_EQ(WorkLeft(), std::vector<std::string>{});
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].title, "ウェルコルⅡ工法検討システムファイルを開く");
    EXPECT_EQ(fake.fileDialogs[0].prompt, "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|");
    EXPECT_TRUE(fake.messages.empty());
    // The hourglass came on after the dialog and went off at the end.
    ASSERT_FALSE(fake.busy.empty());
    EXPECT_TRUE(fake.busy.front());
    EXPECT_FALSE(fake.busy.back());
}

TEST_F(Files, ACommandLinePathInQuotesOpensAtStart)
{
    const std::string path = WriteProject("my project.WKR");
    Open("\"" + path + "\"");
    ExpectOpened(path);
    EXPECT_EQ(w->Caption(), "my project.WKR - ウェルコルⅡ工法検討システム4");
    EXPECT_FALSE(tools().Tools("Undo").Enabled());
    EXPECT_FALSE(tools().Tools("Redo").Enabled());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(w->Editor.Girder().Name, "B7");
}

TEST_F(Files, AMissingCommandLineFileIsNamedAndTheNewProjectStays)
{
    struct Case {
        std::string line, named;
    };
    const Case cases[] = {
        {Writable() + "nowhere.WKR", Writable() + "nowhere.WKR"},
        {"\"/Daded\"", "/Daded"},
        {Writable(), Writable()},  // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        app.gobjWelkorData = std::make_unique<clsWELKORData>();
        fake.messages.clear();
        Open(c.line);
        EXPECT_EQ(Texts(), std::vector<std::string>{"ファイル「" + c.named + "」が見つかりません。"});
        EXPECT_TRUE(fake.inputBoxes.empty());
        ExpectNewProject();
        Close();
    }
}

TEST_F(Files, OpeningWithUnsavedChangesAsksFirst)
{
    Open();
    EditProject();
    const std::string path = WriteProject("other.WKR");
    fake.fileNames = {path};
    fake.answers = {Services::Answer::No};
    w->ExecToolCommand("mnuFileOpen");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "データが保存されていません。ファイルを開いてよろしいですか？\n"
              "（「はい」を選んだ場合、保存されていない現在のデータは失われます。）");
    EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::YesNo);
    // No: nothing at all changes.
    EXPECT_TRUE(fake.fileDialogs.empty());
    EXPECT_EQ(FirstMark(), "G9");
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->Editor.History().Count(), 1);
    EXPECT_TRUE(tools().Tools("Undo").Enabled());

    // Yes, then the dialog cancelled: nothing changes either; the changes
    // are still flagged, so quitting still asks.
    fake.fileNames = {std::nullopt};
    fake.answers = {Services::Answer::Yes};
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_EQ(FirstMark(), "G9");
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->Editor.History().Count(), 1);
    EXPECT_EQ(w->Editor.History().Pos(), 1);
    EXPECT_TRUE(tools().Tools("Undo").Enabled());
    EXPECT_EQ(w->Caption(), kUntitled);
    EXPECT_EQ(fake.messages.size(), 2u);
}

// A cancelled dialog keeps the current file name: the next save writes there.
TEST_F(Files, ACancelledOpenKeepsTheFileToSaveTo)
{
    Open();
    const std::string path = WriteProject("kept.WKR");
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    ASSERT_EQ(app.gstrProjectFile, path);
    fake.fileNames = {std::nullopt};
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_EQ(app.gstrProjectFile, path);
    EXPECT_EQ(FirstMark(), "B7");
    GirderRecord g = w->Editor.Girder();
    g.Name = "B8";
    store().SetGirder(g, true);
    const std::size_t dialogs = fake.fileDialogs.size();
    w->ExecToolCommand("mnuFileSave");
    EXPECT_EQ(fake.fileDialogs.size(), dialogs);  // no name asked
    std::string saved = ProjectFiles::Read(path);
    ProjectFile::Complement(saved);
    EXPECT_NE(saved.find("\"B8\""), std::string::npos);
    EXPECT_FALSE(store().GetModified());
}

TEST_F(Files, AnOldFormatShowsTheNoticeAndTheHotKeyLetsItBeRead)
{
    Open();
    const std::string path = WriteProject("old.WKR", 1221);

    // The notice: one button, "&OK"; the file is not read.
    bool seen = false;
    OnPrompt([&](dlgMes& d) {
        seen = true;
        EXPECT_EQ(d.Caption(), "ウェルコルⅡ工法検討システム4");
        EXPECT_FALSE(d.cmdOK->isVisible());
        EXPECT_TRUE(d.cmdCancel->isVisible());
        EXPECT_EQ(d.cmdCancel->text().toStdString(), "&OK");
        d.cmdCancel->click();
    });
    EditProject();
    fake.answers = {Services::Answer::Yes};
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_TRUE(seen);
    ExpectNewProject();
    EXPECT_EQ(fake.busy.back(), false);

    // Ctrl+F7 and いいえ: not read either.
    AnswerPrompt(true, false, &seen);
    seen = false;
    int32_t result = 9;
    fake.fileNames = {path};
    w->Files->OpenProjectFile("", result);
    EXPECT_TRUE(seen);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(app.gstrProjectFile, "");

    // Ctrl+F7 and はい: the file is read.
    AnswerPrompt(true, true);
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    ExpectOpened(path);
    EXPECT_TRUE(fake.messages.size() == 1u);  // the question about G9 only
}

// A file of the current format made with an older catalogue is old too.
TEST_F(Files, AFileOfAnOlderCatalogueAsksAsWell)
{
    ASSERT_GE(app.glngDBVersion, 1);
    Open();
    const int32_t catalogue = app.glngDBVersion;
    app.glngDBVersion = 0;  // the file is written with catalogue version 0
    const std::string path = WriteProject("oldcatalogue.WKR");
    app.glngDBVersion = catalogue;
    bool seen = false;
    AnswerPrompt(false, false, &seen);
    int32_t result = 9;
    w->Files->OpenProjectFile(path, result);
    EXPECT_TRUE(seen);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(FirstMark(), "G1");  // the open project stays: start-up keeps it
}

// A file that cannot be read leaves the open project as it was, changes,
// flag, file name, caption, history and current items included, and the
// user hears the true cause with the file's name.
TEST_F(Files, AFileThatCannotBeReadKeepsTheOpenProject)
{
    Open();
    OpenAndEdit();
    const std::string data = ProjectFiles::Data({});
    std::string nul = data;
    nul[nul.size() / 2] = '\0';
    std::string picture = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    ProjectFile::Complement(picture);  // written as it stands on the disk
    std::string later = ProjectFiles::WithVersion(data, 1300);
    later.resize(later.size() - 40);
    struct Case {
        const char* name;
        std::string data;
        bool damaged;  // said to be damaged or no project file, by name
        bool notice;   // the download notice of a later format
    };
    const Case cases[] = {
        {"cut.WKR", data.substr(0, data.size() / 2), true, false},
        {"nul.WKR", nul, true, false},
        {"empty.WKR", "", true, false},
        {"picture.WKR", picture, true, false},
        {"other.WKR", ProjectFiles::WithoutProductWord(data), true, false},
        {"later.WKR", later, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Writable() + c.name;
        ASSERT_TRUE(ProjectFiles::Write(path, c.data));
        const std::string bytes = ProjectFiles::Read(path);
        const Seen before = Look();
        fake.inputBoxes.clear();
        const std::vector<std::string> said = OpenOver(path);
        EXPECT_TRUE(Look() == before);
        EXPECT_EQ(FirstMark(), "G9");
        EXPECT_EQ(said, c.damaged ? std::vector<std::string>{NotReadable(path)} : std::vector<std::string>{});
        ASSERT_EQ(fake.inputBoxes.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(fake.inputBoxes[0].title, "注意");
            EXPECT_EQ(fake.inputBoxes[0].prompt, std::string(kOldFile) +
                                                     "最新バージョンを弊社ホームページからダウンロードして下さい。\n\n\n弊社ホームページ ：");
        }
        EXPECT_FALSE(fake.busy.back());
        EXPECT_EQ(ProjectFiles::Read(path), bytes);
        EXPECT_EQ(WorkLeft(), std::vector<std::string>{});
    }
}

// A project that goes on past the most a read takes (made small here) is
// told as too large, by name, not as damaged, on opening and on insertion;
// the open project stays.
TEST_F(Files, AProjectTooLargeToReadIsToldSo)
{
    Open();
    OpenAndEdit();
    const std::string data = ProjectFiles::Data({});
    const std::string path = Writable() + "large.WKR";
    ASSERT_TRUE(ProjectFiles::Write(path, data));
    const std::string tooLarge = "ファイル「" + path + "」は大きすぎるため読み込めません。";
    modMain::SetLongestProjectForTesting(data.size() / 2);
    const Seen before = Look();
    const std::vector<std::string> said = OpenOver(path);
    EXPECT_TRUE(Look() == before);
    EXPECT_EQ(said, std::vector<std::string>{tooLarge});
    EXPECT_FALSE(fake.busy.back());

    fake.messages.clear();
    const std::string bytes = store().MakeDataBytes(0);
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileInsert");
    EXPECT_EQ(Texts(), std::vector<std::string>{tooLarge});
    EXPECT_EQ(store().MakeDataBytes(0), bytes);
    modMain::SetLongestProjectForTesting(std::nullopt);

    // Within the bound the same file opens.
    fake.messages.clear();
    fake.answers = {Services::Answer::Yes};
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_EQ(app.gstrProjectFile, path);
}

// A ring missing from the catalogue: the store names it, nothing else is
// said, and the open project stays.
TEST_F(Files, AMissingRingIsNamedAndTheOpenProjectStays)
{
    Open();
    OpenAndEdit();
    const Seen before = Look();
    const std::string path = WriteProject("ring.WKR", 1240, [](clsWELKORData& s) {
        SleeveRecord o;
        s.GetSleeve(1, o, 1);
        o.Dia = 150;
        o.WelkorKind = 7;
        o.WelkorDia = 150;
        o.WelkorName = "XYZ-150";
        s.SetSleeve(o, nullptr, true);
    });
    EXPECT_EQ(OpenOver(path), std::vector<std::string>{"XYZ-150 がデータベースに存在しませんので、読み込みを中止します。"});
    EXPECT_EQ(fake.messages.back().icon, Services::Icon::Critical);
    EXPECT_TRUE(fake.inputBoxes.empty());
    EXPECT_TRUE(Look() == before);
    EXPECT_FALSE(fake.busy.back());
    EXPECT_EQ(WorkLeft(), std::vector<std::string>{});
}

TEST_F(Files, AFileTheUserMayNotReadIsNamed)
{
    Open();
    OpenAndEdit();
    const Seen before = Look();
    const std::string path = WriteProject("secret.WKR");
    fs::permissions(path, fs::perms::none);
    DropPrivileges::Run(Writable(), [&] {
        EXPECT_EQ(OpenOver(path), std::vector<std::string>{"ファイル「" + path +
                                                    "」を読み込めませんでした。読み取りが許可されているか確かめて下さい。"});
        EXPECT_TRUE(Look() == before);
    });
}

// A working folder that takes no file (full, or not writable) is named as
// the cause of a failed save. Opening needs no working file.
TEST_F(Files, AWorkingFolderThatRefusesFilesIsNamed)
{
    Open();
    OpenAndEdit();
    const std::string good = WriteProject("good.WKR");
    const std::string work = Writable() + "work/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work)));
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Opening reads the program's folder: a build under a folder closed to
    // others lends a copy.
    const std::string programFolder = DropPrivileges::Reachable(kApp, Writable());
    ASSERT_FALSE(programFolder.empty()) << "no copy of " << kApp << " could be made";
    AppFolder::SetForTesting(programFolder, work);
    app.gstrDataNewPath = programFolder + modMain::kDataNewDb;
    const std::string cause = "作業フォルダ「" + work + "」がいっぱいか、書き込みが許可されていないため、";
    DropPrivileges::Run(Writable(), [&] {
        EXPECT_EQ(OpenOver(good), std::vector<std::string>{});
        EXPECT_EQ(app.gstrProjectFile, good);
        EditProject();
        const Seen edited = Look();
        fake.messages.clear();
        w->ExecToolCommand("mnuFileSave");
        EXPECT_EQ(Texts(), std::vector<std::string>{cause + "ファイル「" + good + "」に保存できませんでした。"});
        EXPECT_TRUE(Look() == edited);
    }, {programFolder, good});
    AppFolder::SetForTesting(kApp, Writable());
    app.gstrDataNewPath = kApp + modMain::kDataNewDb;
}

TEST_F(Files, SavedOpenedAndSavedAgainUnderAnotherNameGivesTheSameBytes)
{
    Open();
    const std::string first = Writable() + "first.WKR";
    const std::string second = Writable() + "second.WKR";
    // The beam gets a far-end grade: an empty one is read back as "490".
    GirderRecord g = w->Editor.Girder();
    g.ZaiRG = "400";
    store().SetGirder(g, true);
    fake.fileNames = {first};
    w->ExecToolCommand("mnuFileSave");
    EXPECT_EQ(w->Caption(), "first.WKR - ウェルコルⅡ工法検討システム4");
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].title, "ウェルコルⅡ工法検討システムファイルを保存");
    fake.fileNames = {first};
    w->ExecToolCommand("mnuFileOpen");
    ASSERT_EQ(app.gstrProjectFile, first);
    fake.fileNames = {second};
    w->ExecToolCommand("mnuFileSaveReName");
    EXPECT_EQ(app.gstrProjectFile, second);
    EXPECT_EQ(w->Caption(), "second.WKR - ウェルコルⅡ工法検討システム4");
    const std::string a = ProjectFiles::Read(first), b = ProjectFiles::Read(second);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Files, ACancelledSaveDialogShowsAndChangesNothing)
{
    Open();
    store().SetModified(true);
    w->ExecToolCommand("mnuFileSaveReName");
    EXPECT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->Caption(), kUntitled);
    EXPECT_EQ(app.gstrProjectFile, "");
}

// A save that cannot write the file says which file, keeps the project
// marked modified and the previous file as it was.
TEST_F(Files, AFailedSaveSaysWhichFile)
{
    Open();
    const std::string path = OpenAndRename("full.WKR");
    const std::string before = ProjectFiles::Read(path);
    ProjectFile::SetDiskSpaceForTesting(16);  // the disk is full
    w->ExecToolCommand("mnuFileSave");
    ProjectFile::SetDiskSpaceForTesting(std::nullopt);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "ファイル「" + path + "」に保存できませんでした。");
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(ProjectFiles::Read(path), before);
    EXPECT_EQ(w->Caption(), "full.WKR - ウェルコルⅡ工法検討システム4");
}

// A project longer than a read takes is not saved, and the window says why:
// saved, it could not be opened again. The previous file and the modified
// flag stay.
TEST_F(Files, AProjectTooLargeToOpenAgainIsNotSaved)
{
    Open();
    const std::string path = OpenAndRename("large.WKR");
    const std::string before = ProjectFiles::Read(path);
    ASSERT_TRUE(store().GetModified());
    modMain::SetLongestProjectForTesting(before.size() / 2);
    w->ExecToolCommand("mnuFileSave");
    modMain::SetLongestProjectForTesting(std::nullopt);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "データが大きすぎるため、ファイル「" + path + "」に保存できませんでした。");
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(ProjectFiles::Read(path), before);
}

// Saves that cannot be made for a reason the user can mend say it: a name
// longer than the file system takes, a folder whose file system has no file
// locks (a network share without a lock manager).
TEST_F(Files, SavesThatCannotBeMadeSayWhy)
{
    Open();
    const std::string path = OpenAndRename("share.WKR");
    const std::string before = ProjectFiles::Read(path);
    {
        const NoLocks::Scope noLocks;
        w->ExecToolCommand("mnuFileSave");
    }
    const std::string tooLong = Writable() + std::string(300, 'a') + ".WKR";
    fake.fileNames = {tooLong};
    w->ExecToolCommand("mnuFileSaveReName");
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text,
              "保存先のフォルダがファイルのロックに対応していないため、ファイル「" + path + "」に保存できませんでした。");
    EXPECT_EQ(fake.messages[1].text, "ファイル名が長すぎるため、ファイル「" + tooLong +
                                         "」に保存できませんでした。名前を短くして保存して下さい。");
    for (const auto& m : fake.messages) EXPECT_EQ(m.icon, Services::Icon::Critical);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(ProjectFiles::Read(path), before);
    EXPECT_EQ(app.gstrProjectFile, path);
    EXPECT_EQ(WorkLeft(), std::vector<std::string>{});
}

// Another program holds the file (a save of its own that hangs, a debugger):
// the save gives up after a few seconds, says that the file is in use, and
// keeps the previous file and the modified project. The holder lets go
// after a minute at the latest, so a save that waits for it fails the test.
TEST_F(Files, ASaveOfAFileInUseSaysSoInTime)
{
    using namespace std::chrono_literals;
    Open();
    const std::string path = OpenAndRename("busy.WKR");
    const std::string before = ProjectFiles::Read(path);

    const std::string lock = Writable() + ".busy.WKR.lock";
    const int held = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread holder([&] {
        std::unique_lock<std::mutex> l(m);
        cv.wait_for(l, 60s, [&] { return done; });
        ::close(held);
    });
    const auto start = std::chrono::steady_clock::now();
    w->ExecToolCommand("mnuFileSave");
    const auto waited = std::chrono::steady_clock::now() - start;
    {
        const std::lock_guard<std::mutex> l(m);
        done = true;
    }
    cv.notify_one();
    holder.join();
    ::unlink(lock.c_str());

    EXPECT_LT(waited, 30s);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "ファイル「" + path + "」は他のプログラムが使用中のため、保存できませんでした。");
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(ProjectFiles::Read(path), before);
    EXPECT_EQ(w->Caption(), "busy.WKR - ウェルコルⅡ工法検討システム4");
}

TEST_F(Files, ASaveIntoAReadOnlyFolderSaysWhichFile)
{
    Open();
    const std::string folder = Writable() + "readonly/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string path = folder + "project.WKR";
    fake.fileNames = {path};
    store().SetModified(true);
    w->ExecToolCommand("mnuFileSave");
    ASSERT_EQ(app.gstrProjectFile, path);
    const std::string before = ProjectFiles::Read(path);
    ASSERT_FALSE(before.empty());
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    GirderRecord g = w->Editor.Girder();
    g.Name = "B9";
    store().SetGirder(g, true);
    DropPrivileges::Run(Writable(), [&] {
        w->ExecToolCommand("mnuFileSave");
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "ファイル「" + path + "」に保存できませんでした。");
        EXPECT_TRUE(store().GetModified());
        EXPECT_EQ(ProjectFiles::Read(path), before);
    });
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(Files, ANewProjectAfterAQuestion)
{
    Open();
    const std::string path = WriteProject("before.WKR");
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    EditProject();
    fake.answers = {Services::Answer::No};
    w->ExecToolCommand("mnuFileNew");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "データが保存されていません。新規作成してよろしいですか？\n"
              "（「はい」を選んだ場合、保存されていないデータは失われます。）");
    EXPECT_EQ(FirstMark(), "G9");
    EXPECT_EQ(w->Editor.History().Count(), 1);

    fake.answers = {Services::Answer::Yes};
    w->ExecToolCommand("mnuFileNew");
    ExpectNewProject();
    EXPECT_EQ(w->Editor.Girder().Name, "G1");
    EXPECT_EQ(w->Editor.Sleeve().SlvID, w->Editor.Girder().SlvIDs[1]);
    EXPECT_EQ(w->Editor.History().Count(), 0);
    EXPECT_FALSE(tools().Tools("Undo").Enabled());
    EXPECT_EQ(tools().Tools("cboMode").ListIndex(), 0);
    EXPECT_EQ(tools().Tools("txtKouji").Text(), "");
}

TEST_F(Files, FloorTabsAndArrowsOfAnOpenedProject)
{
    Open();
    const std::string three = WriteProject("three.WKR", 1240, [](clsWELKORData&) {
        modDummy::MakeNewProject();
        modDummy::MakeNewProject();
    });
    fake.fileNames = {three};
    w->ExecToolCommand("mnuFileOpen");
    ASSERT_EQ(w->ActiveTabsMain->Count(), 3);
    EXPECT_EQ(w->ActiveTabsMain->SelectedTab(), 1);
    EXPECT_EQ(w->Editor.Floor().DispOrder, 1);
    EXPECT_FALSE(tools().Tools("cmdFloorLeft").Enabled());
    EXPECT_TRUE(tools().Tools("cmdFloorRight").Enabled());

    const std::string one = WriteProject("one.WKR");
    fake.fileNames = {one};
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_EQ(w->ActiveTabsMain->Count(), 1);
    EXPECT_FALSE(tools().Tools("cmdFloorLeft").Enabled());
    EXPECT_FALSE(tools().Tools("cmdFloorRight").Enabled());
}

// A file saved in the zone study comes back in the zone study's choice.
TEST_F(Files, TheModeToolShowsTheFilesStudy)
{
    Open();
    const std::string path = WriteProject("zone.WKR", 1240, [](clsWELKORData& s) {
        FloorRecord f;
        s.GetFloor(1, f, 1);
        f.Mode = 1;
        s.SetFloor(f, true);
    });
    fake.fileNames = {path};
    w->ExecToolCommand("mnuFileOpen");
    EXPECT_EQ(tools().Tools("cboMode").ListIndex(), 1);
    EXPECT_EQ(tools().Tools("cboMode").Text(), "設置可否ゾーンによる検討");
    EXPECT_FALSE(store().GetModified());
}

TEST_F(Files, InsertionOfAForeignFileNamesItAndInsertsNothing)
{
    Open();
    const std::string before = store().MakeDataBytes(0);
    const std::string foreign = Writable() + "foreign.WKR";
    ASSERT_TRUE(ProjectFiles::Write(foreign, ProjectFiles::WithoutProductWord(ProjectFiles::Data({}))));
    fake.fileNames = {foreign};
    w->ExecToolCommand("mnuFileInsert");
    ASSERT_EQ(fake.fileDialogs.size(), 1u);
    EXPECT_EQ(fake.fileDialogs[0].title, "挿入するウェルコルⅡ工法検討システムファイルを開く");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, NotReadable(foreign));
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(store().MakeDataBytes(0), before);
    EXPECT_EQ(WorkLeft(), std::vector<std::string>{});
    EXPECT_FALSE(store().GetModified());
    EXPECT_FALSE(fake.busy.back());

    // A cancelled dialog: nothing, not even a message.
    fake.messages.clear();
    w->ExecToolCommand("mnuFileInsert");
    EXPECT_EQ(fake.fileDialogs.size(), 2u);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(store().MakeDataBytes(0), before);

    // A ring missing from the catalogue: the store's message alone, no blame
    // on an old version.
    const std::string ring = WriteProject("ring.WKR", 1240, [](clsWELKORData& s) {
        SleeveRecord o;
        s.GetSleeve(1, o, 1);
        o.Dia = 150;
        o.WelkorKind = 7;
        o.WelkorDia = 150;
        o.WelkorName = "XYZ-150";
        s.SetSleeve(o, nullptr, true);
    });
    fake.fileNames = {ring};
    w->ExecToolCommand("mnuFileInsert");
    EXPECT_EQ(Texts(), std::vector<std::string>{"XYZ-150 がデータベースに存在しませんので、読み込みを中止します。"});
    EXPECT_EQ(store().MakeDataBytes(0), before);
    EXPECT_EQ(WorkLeft(), std::vector<std::string>{});
}

// A name typed without an extension is saved with ".WKR", so that the open
// dialog lists it; the caption shows the name as saved.
TEST_F(Files, SaveAsAddsTheExtensionToANameWithout)
{
    Open();
    struct Case {
        std::string typed, saved;
    };
    const Case cases[] = {
        {Writable() + "test1", Writable() + "test1.WKR"},
        {Writable() + "test2.wkr", Writable() + "test2.wkr"},
        {Writable() + "test3.WKR", Writable() + "test3.WKR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fake.fileNames = {c.typed};
        w->ExecToolCommand("mnuFileSaveReName");
        EXPECT_EQ(app.gstrProjectFile, c.saved);
        EXPECT_EQ(w->Caption(), fs::path(c.saved).filename().string() + " - ウェルコルⅡ工法検討システム4");
        EXPECT_TRUE(fs::is_regular_file(c.saved));
        EXPECT_FALSE(c.typed != c.saved && fs::exists(c.typed));
        EXPECT_EQ(fake.fileDialogs.back().prompt, "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|");
    }
    EXPECT_TRUE(fake.messages.empty());
}

// A cancelled command changes nothing: not the project, its modified flag,
// its file name, its caption or its history.
TEST_F(Files, ACancelledCommandChangesNothing)
{
    Open();
    OpenAndEdit();
    struct Case {
        const char* command;
        std::optional<Services::Answer> answer;  // to the unsaved-data question
    };
    const Case cases[] = {
        {"mnuFileOpen", Services::Answer::Yes},  // the dialog cancelled
        {"mnuFileOpen", Services::Answer::No},
        {"mnuFileNew", Services::Answer::No},
        {"mnuFileInsert", std::nullopt},
        {"mnuFileSaveReName", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.answer == Services::Answer::No ? " no" : ""));
        const Seen before = Look();
        fake.answers.clear();
        if (c.answer) fake.answers.push_back(*c.answer);
        fake.fileNames = {std::nullopt};
        fake.messages.clear();
        w->ExecToolCommand(c.command);
        EXPECT_TRUE(Look() == before);
        EXPECT_TRUE(tools().Tools("Undo").Enabled());
        EXPECT_EQ(fake.messages.size(), c.answer ? 1u : 0u);
    }
}

// The open, insert and save dialogs start in the open project's folder; a
// project never saved starts in the folder last used, at first in the
// user's documents.
TEST_F(Files, FileDialogsStartWhereTheProjectIs)
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();
    const std::string home = documents.toStdString();
    const std::string a = Writable() + "a", b = Writable() + "b";
    fs::create_directories(a);
    fs::create_directories(b);
    struct Case {
        std::vector<std::string> steps;  // "open a", "save b", "insert b", "new"
        const char* command;
        std::string starts;  // the open dialog's folder; the save dialog's proposal
    };
    const Case cases[] = {
        {{}, "mnuFileOpen", home},
        {{}, "mnuFileInsert", home},
        {{}, "mnuFileSaveReName", home + "/"},
        {{"open a"}, "mnuFileOpen", a},
        {{"open a"}, "mnuFileInsert", a},
        {{"open a"}, "mnuFileSaveReName", a + "/p.WKR"},
        {{"save b"}, "mnuFileOpen", b},
        {{"open a", "save b"}, "mnuFileInsert", b},
        {{"open a", "new"}, "mnuFileOpen", a},
        {{"open a", "new"}, "mnuFileSaveReName", a + "/"},
        {{"open a", "insert b"}, "mnuFileOpen", a},
        {{"insert b"}, "mnuFileOpen", b},
        {{"open a", "new", "insert b"}, "mnuFileSaveReName", b + "/"},
    };
    const std::string opened = WriteProject("a/p.WKR");
    const std::string foreign = b + "/foreign.WKR";
    ASSERT_TRUE(ProjectFiles::Write(foreign, ProjectFiles::WithoutProductWord(ProjectFiles::Data({}))));
    for (const Case& c : cases) {
        std::string trace = c.command;
        for (const std::string& step : c.steps) trace += " after " + step;
        SCOPED_TRACE(trace);
        Close();
        app.gstrProjectFile.clear();  // as the program starts
        Open();
        fake.fileDialogs.clear();
        for (const std::string& step : c.steps) {
            if (step == "open a") fake.fileNames = {opened};
            if (step == "save b") fake.fileNames = {b + "/saved.WKR"};
            if (step == "insert b") fake.fileNames = {foreign};
            w->ExecToolCommand(step == "open a"   ? "mnuFileOpen"
                               : step == "save b" ? "mnuFileSaveReName"
                               : step == "new"    ? "mnuFileNew"
                                                  : "mnuFileInsert");
        }
        fake.fileNames = {std::nullopt};
        const std::size_t asked = fake.fileDialogs.size();
        w->ExecToolCommand(c.command);
        ASSERT_EQ(fake.fileDialogs.size(), asked + 1);
        EXPECT_EQ(fake.fileDialogs.back().text, c.starts);
    }
}

} // namespace
