#pragma once
// An installed application state whose Services record, the INI folder in a
// fresh temporary directory, and helpers to show a window for real.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "calc/ProgramCore.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "tests/support/FakeServices.h"

struct AppFolderForTest {
    explicit AppFolderForTest(const std::string& dir) { AppFolder::SetForTesting(dir, dir); }
    ~AppFolderForTest() { AppFolder::SetForTesting({}, {}); }
};

class FormsFixture : public ::testing::Test {
protected:
    // Shows the window and makes it active, so that focus moves are real.
    static void ShowActive(QWidget* w)
    {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    QTemporaryDir dir;
    AppFolderForTest folder{(dir.path() + QStringLiteral("/")).toStdString()};
    FakeServices services;
    ProgramCore program{&services};  // made once the folder is set
    modMain::State* state = &program.app;
};
