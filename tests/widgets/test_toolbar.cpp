// The main window's tools: one action per id wherever the tool stands, and
// the events the window's handlers rely on.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "platform/widgets/MainTools.h"
#include "platform/widgets/ToolBarHost.h"

namespace {

class ToolBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        host = new ToolBarHost(&window);
        MainTools::Define(*host);
        QObject::connect(host, &ToolBarHost::ToolClick, [this](const std::string& id) { log.push_back("click " + id); });
        QObject::connect(host, &ToolBarHost::ToolTextChanged,
                         [this](const std::string& id) { log.push_back("text " + id); });
        QObject::connect(host, &ToolBarHost::ToolComboChanged,
                         [this](const std::string& id) { log.push_back("combo " + id); });
        window.show();
    }
    QMainWindow window;
    ToolBarHost* host = nullptr;
    std::vector<std::string> log;
};

TEST_F(ToolBarTest, ACommandIsOneActionInEveryPlace)
{
    QAction* open = host->Tools("mnuViewOpen").Action();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(host->Menu("mnuView")->actions().contains(open));
    EXPECT_TRUE(host->Menu("PopUp2")->actions().contains(open));
    EXPECT_EQ(host->Menu("PopUp2")->actions().size(), 5);  // four tools and a separator
    host->Tools("mnuViewOpen").SetEnabled(false);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_EQ(open->text().toStdString(), "表をすべて展開する(&O)");
    EXPECT_FALSE(host->MenuBar()->actions().contains(host->Menu("PopUp2")->menuAction()));
}

TEST_F(ToolBarTest, HidingAMenuToolHidesItsMenu)
{
    ToolBarHost::Tool& service = host->Tools("mnuServiceMode");
    EXPECT_FALSE(service.Visible());  // hidden until the service key
    QAction* inBar = host->Menu("mnuServiceMode")->menuAction();
    EXPECT_TRUE(host->MenuBar()->actions().contains(inBar));
    EXPECT_FALSE(inBar->isVisible());
    service.SetVisible(true);
    EXPECT_TRUE(inBar->isVisible());
}

TEST_F(ToolBarTest, ToolClickCarriesTheIdAndTakesNoFocus)
{
    host->Tools("mnuFileSave").Action()->trigger();
    host->Tools("Undo").Action()->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"click mnuFileSave", "click Undo"}));
    auto* button = qobject_cast<QToolButton*>(
        host->ToolBar("tbrStandard")->widgetForAction(host->Tools("mnuFileSave").Action()));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(ToolBarTest, ComboChangesRaiseAlsoByCode)
{
    ToolBarHost::Tool& mode = host->Tools("cboMode");
    ASSERT_EQ(mode.ListCount(), 2);
    EXPECT_EQ(mode.List(1), "設置可否ゾーンによる検討");
    mode.SetListIndex(1);
    EXPECT_EQ(mode.Text(), "設置可否ゾーンによる検討");
    mode.SetListIndex(1);  // no change, no event
    EXPECT_EQ(log, std::vector<std::string>{"combo cboMode"});
}

// Text set by code is no edit: a project name put in by the program must not
// be stored back (and mark the project modified) as if typed.
TEST_F(ToolBarTest, TextChangedOnlyForTheUsersTyping)
{
    ToolBarHost::Tool& kouji = host->Tools("txtKouji");
    kouji.SetText("○○ビル　新築工事");
    EXPECT_EQ(kouji.Text(), "○○ビル　新築工事");
    EXPECT_TRUE(log.empty());
    QTest::keyClicks(kouji.Widget(), "A");
    EXPECT_EQ(kouji.Text(), "○○ビル　新築工事A");
    EXPECT_EQ(log, std::vector<std::string>{"text txtKouji"});
}

TEST_F(ToolBarTest, ToolKeyDownCarriesTheOriginalKeyCode)
{
    std::vector<std::pair<std::string, int>> keys;
    QObject::connect(host, &ToolBarHost::ToolKeyDown,
                     [&](const std::string& id, int& k, int) { keys.emplace_back(id, k); });
    QTest::keyClick(host->Tools("txtFloor").Widget(), Qt::Key_F2);
    EXPECT_EQ(keys, (std::vector<std::pair<std::string, int>>{{"txtFloor", 113}}));
    EXPECT_EQ(host->Tools("txtFloor").Type(), ToolBarHost::ToolType::TextBox);
    EXPECT_EQ(static_cast<int>(host->Tools("txtFloor").Type()), 5);
}

TEST_F(ToolBarTest, AnUnknownIdIsAnInertTool)
{
    ToolBarHost::Tool& none = host->Tools("ID_cboCalcMode");
    EXPECT_FALSE(none.Exists());
    none.SetListIndex(1);
    none.SetText("x");
    none.SetEnabled(true);
    EXPECT_EQ(none.ListIndex(), -1);
    EXPECT_EQ(none.Text(), "");
    EXPECT_FALSE(none.Enabled());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToolBarTest, PopupMenuOpensThePopUp)
{
    host->PopupMenu("PopUp1", QPoint(10, 10));
    QMenu* popup = host->Menu("PopUp1");
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->actions().at(0)->text().toStdString(), "選択");
    popup->hide();
    host->PopupMenu("NoSuchPopup");  // nothing happens
}

} // namespace
