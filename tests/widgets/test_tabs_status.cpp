// Tab strips, the status bar and the file dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/widgets/CommonDialog.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/FakeServices.h"

namespace {

// Checks the tab strip, the input tabs, the status bar and the file dialog through their public
// calls, with real mouse clicks where a user's action matters. Tabs and pages count from one, and
// their Click is expected from the user's mouse but not from changes by code. The dialog tests put
// file names and answers into FakeServices before showing the dialog; once the names are used up,
// the next showing counts as cancelled.
class TabStripTest : public testing::Test {
protected:
    // Click is connected after the three Adds, so the log covers only what a test does afterwards.
    void SetUp() override
    {
        tabs.resize(400, 200);
        tabs.Add(1, "ID=1", "2FL");
        tabs.Add(2, "ID=2", "3FL");
        tabs.Add(0, "ID=3", "RFL");  // out of range: appended
        QObject::connect(&tabs, &TabStrip::Click, [this](int32_t i) { clicks.push_back(i); });
        tabs.show();
    }
    // QTabBar counts from zero, so tab 2 is found at tabRect(1). The strip must be on screen
    // before this is called.
    void ClickTab(int32_t index)
    {
        QTest::mouseClick(tabs.Bar(), Qt::LeftButton, {}, tabs.Bar()->tabRect(index - 1).center());
    }
    TabStrip tabs;
    std::vector<int32_t> clicks;
};

TEST_F(TabStripTest, TabsCountFromOneWithKeyAndCaption)
{
    ASSERT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.Key(1), "ID=1");
    EXPECT_EQ(tabs.Caption(3), "RFL");
    EXPECT_EQ(tabs.IndexOf("ID=2"), 2);
    // 0 means no such key; it can't be mistaken for a tab, as they start at 1.
    EXPECT_EQ(tabs.IndexOf("ID=9"), 0);
    EXPECT_EQ(tabs.Add(2, "ID=4", "4FL"), 2);  // inserted before the old second
    // The order is now ID=1, ID=4, ID=2, ID=3, so the old second tab has become the third.
    EXPECT_EQ(tabs.Key(3), "ID=2");
    tabs.SetCaption(2, "屋上");
    tabs.SetKey(2, "ID=5");
    EXPECT_EQ(tabs.Caption(2), "屋上");
    EXPECT_EQ(tabs.Key(2), "ID=5");
    tabs.Remove(2);
    EXPECT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.Key(2), "ID=2");
    // An index on either side of the range, 0 or 4 with three tabs, reads as an empty string.
    EXPECT_EQ(tabs.Key(0), "");
    EXPECT_EQ(tabs.Caption(4), "");
}

TEST_F(TabStripTest, ChangesByCodeRaiseNothing)
{
    tabs.SetSelectedTab(3);
    EXPECT_EQ(tabs.SelectedTab(), 3);
    tabs.Move(3, 1);  // the selected tab goes first and stays selected
    EXPECT_EQ(tabs.Key(1), "ID=3");
    EXPECT_EQ(tabs.SelectedTab(), 1);
    tabs.Remove(1);  // the strip selects another tab
    // Which tab takes over is left open; the test asks only that one is selected.
    EXPECT_GE(tabs.SelectedTab(), 1);
    tabs.Add(1, "ID=6", "5FL");
    // Checked last, so it covers the select, move, remove and add above together.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TabStripTest, AUserClickRaisesClickWithThatTab)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    ClickTab(2);
    EXPECT_EQ(tabs.SelectedTab(), 2);
    EXPECT_EQ(clicks, std::vector<int32_t>{2});
}

TEST(InputTabs, PagesCountFromOneAndOnlyTheUserRaisesClick)
{
    InputTabs pages;
    std::vector<int32_t> clicks;
    QObject::connect(&pages, &InputTabs::Click, [&](int32_t i) { clicks.push_back(i); });
    auto* beam = new QLabel("梁");
    EXPECT_EQ(pages.AddPage(beam, "梁"), 1);
    EXPECT_EQ(pages.AddPage(new QLabel("ウェルコル"), "ウェルコル"), 2);
    EXPECT_EQ(pages.Page(1), beam);
    pages.SetSelectedTab(2);
    EXPECT_EQ(pages.SelectedTab(), 2);
    EXPECT_TRUE(clicks.empty());
    pages.resize(300, 200);
    pages.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
    QTabBar* bar = pages.tabBar();
    // Page 2 is current by now, so this click on the first tab really changes the page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(clicks, std::vector<int32_t>{1});
}

TEST(StatusBar, KeyedPanelsHeightAndClick)
{
    StatusBar* bar = StatusBar::MakeMain(nullptr);
    // The bar is made without a parent, so the pointer has to delete it. From here on the key
    // "Special" and the index 2 name the same panel.
    std::unique_ptr<StatusBar> own(bar);
    EXPECT_EQ(bar->PanelText("Special"), "特形品あり");
    EXPECT_EQ(bar->PanelIndex("Special"), 2);
    bar->SetPanelText(1, "階名：2FL　梁：1本　ウェルコル：1個");
    EXPECT_EQ(bar->PanelText(1), "階名：2FL　梁：1本　ウェルコル：1個");
    bar->SetPanelVisible("Special", false);
    EXPECT_FALSE(bar->PanelVisible("Special"));
    EXPECT_GT(bar->HeightTwips(), 0);
    // An inch is 1440 twips, so a pixel at 96 DPI is 1440 / 96 = 15.
    EXPECT_EQ(bar->HeightTwips() % 15, 0);  // whole pixels at 96 DPI
    int clicks = 0;
    QObject::connect(bar, &StatusBar::Click, [&] { ++clicks; });
    bar->resize(400, 24);
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(50, 10));  // on panel 1
    EXPECT_EQ(clicks, 1);
}

TEST(CommonDialog, FileNameFromTheServicesEmptyOnCancel)
{
    FakeServices services;
    CommonDialog dlg(services);
    dlg.DialogTitle = "ウェルコルⅡ工法検討システムファイルを開く";
    dlg.Filter = "ウェルコルⅡ工法検討システムファイル(*.WKR)|*.WKR|";
    services.fileNames.push_back(std::string("/home/u/a.WKR"));
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, "/home/u/a.WKR");
    dlg.ShowOpen();  // the fake cancels
    EXPECT_EQ(dlg.FileName, "");
    // A name set beforehand is replaced by the chosen path, and a cancel clears it instead of
    // keeping it.
    dlg.FileName = "b.wkr";
    services.fileNames.push_back(std::string("/home/u/b.wkr"));
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, "/home/u/b.wkr");
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, "");
}

// A name typed not ending in the default extension gets it, so the open
// dialog's filter lists the file; a name ending in it stays as typed.
TEST(CommonDialog, SaveAddsTheDefaultExtensionToANameNotEndingInIt)
{
    struct Case {
        const char* typed;
        const char* ext;
        const char* chosen;
    };
    // The ending is compared without regard to case, so ".wkr" stays. Another ending such as
    // ".txt" is kept and added to, a dot in a folder name doesn't count, a trailing dot isn't
    // doubled, and an empty default adds nothing.
    const Case cases[] = {
        {"/home/u/test1", "WKR", "/home/u/test1.WKR"},
        {"/home/u/test1.WKR", "WKR", "/home/u/test1.WKR"},
        {"/home/u/test1.wkr", "WKR", "/home/u/test1.wkr"},
        {"/home/u/test1.txt", "WKR", "/home/u/test1.txt.WKR"},
        {"/home/u/my.folder/test1", "WKR", "/home/u/my.folder/test1.WKR"},
        {"/home/u/test1.", "WKR", "/home/u/test1.WKR"},
        {"test1", "WKR", "test1.WKR"},
        {"/home/u/test1", "", "/home/u/test1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeServices services;
        CommonDialog dlg(services);
        dlg.DefaultExt = c.ext;
        services.fileNames.push_back(std::string(c.typed));
        dlg.ShowSave();
        EXPECT_EQ(dlg.FileName, c.chosen);
        // Holds only while no file with the completed name exists, because an added extension asks
        // before overwriting.
        EXPECT_TRUE(services.messages.empty());
        dlg.ShowSave();  // cancelled
        EXPECT_EQ(dlg.FileName, "");
    }
}

// The dialog asked about the name as typed; the name with the extension
// added overwrites a file only when the user says so.
TEST(CommonDialog, AnAddedExtensionAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    // Opening for writing creates the file; it stays empty, as only its existence matters. The
    // temporary folder is deleted with dir.
    QFile existing(QString::fromStdString(folder + "kept.WKR"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    struct Case {
        const char* typed;
        Services::Answer answer;
        std::string chosen;
        bool asked;
    };
    // "kept" becomes "kept.WKR", which exists, so the question comes: Yes keeps the path and No
    // empties the name, as a cancel does. "fresh.WKR" doesn't exist, so its No is never used.
    const Case cases[] = {
        {"kept", Services::Answer::Yes, folder + "kept.WKR", true},
        {"kept", Services::Answer::No, "", true},
        {"kept.WKR", Services::Answer::No, folder + "kept.WKR", false},  // the dialog's own question
        {"fresh", Services::Answer::No, folder + "fresh.WKR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // New for each case, so an answer nobody asked for doesn't reach the next one.
        FakeServices services;
        CommonDialog dlg(services);
        dlg.DialogTitle = "ウェルコルⅡ工法検討システムファイルを保存";
        dlg.DefaultExt = "WKR";
        services.fileNames.push_back(folder + c.typed);
        services.answers.push_back(c.answer);
        dlg.ShowSave();
        EXPECT_EQ(dlg.FileName, c.chosen);
        // Must be an ASSERT: messages[0] is read below and would be out of range if nothing was
        // asked.
        ASSERT_EQ(services.messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            // The question gives the completed file name without its folder, under the dialog's
            // own title.
            EXPECT_EQ(services.messages[0].text, "kept.WKR は既に存在します。\n上書きしますか？");
            EXPECT_EQ(services.messages[0].buttons, Services::Buttons::YesNo);
            EXPECT_EQ(services.messages[0].title, "ウェルコルⅡ工法検討システムファイルを保存");
        }
    }
}

} // namespace
