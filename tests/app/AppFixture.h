#pragma once
// The program as start-up leaves it, on real windows offscreen: an installed
// state whose Services answer from a script, the built catalogues loaded
// from WELKOR_APP_DIR, a fresh writable folder for "Welkor3.ini", and the
// main window loaded (its terms timer stopped unless a test wants it).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/WhenShown.h"
#include "app/ProgramContext.h"
#include "app/frmMain.h"
#include "app/FileCommands.h"
#include "app/FloorTabs.h"
#include "app/ItemCommands.h"
#include "app/ProjectCommands.h"
#include "app/pages/BeamPage.h"
#include "app/check/CheckPanel.h"
#include "app/pages/OpeningPage.h"
#include "app/pages/GuideView.h"
#include "app/check/ZonePanel.h"
#include "app/frmTerms.h"
#include "calc/HoleArrangementHook.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "check/modMain_chart.h"
#include "common/AppFolder.h"
#include "common/zQJComProc.h"
#include "controls/modCtlInput.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"
#include "tests/support/FakeServices.h"

// The program's two folders for a test's life: set before the state is made,
// since its INI object takes the writable folder when it is created.
struct FoldersForTest {
    FoldersForTest(const std::string& readOnly, const QTemporaryDir& writable)
    {
        AppFolder::SetForTesting(readOnly, (writable.path() + QStringLiteral("/")).toStdString());
    }
    ~FoldersForTest() { AppFolder::SetForTesting("", ""); }
};

class AppFixture : public ::testing::Test {
protected:
    // Made and unmade in AppFixture.cpp, once for every test program: the
    // state's members are large.
    AppFixture();
    ~AppFixture() override;

    void SetUp() override;
    void TearDown() override;

    std::string Writable() const;

    // Loads and shows the main window; the terms stay away unless asked for.
    frmMain& Open(const std::string& commandLine = {}, bool termsTimer = false);

    // Makes the main window the active window, so that focus moves are real.
    void Activate();

    // Closes the main window without the unsaved-data question.
    void Close();

    clsWELKORData& store() { return *app.gobjWelkorData; }
    VSFlexGrid& grid() { return *w->grdGirList; }

    std::vector<std::string> Texts() const;

    // A click on a cell of the list, through the window system.
    void ClickCell(int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = {});
    // The same on another window's grid.
    static void ClickCell(VSFlexGrid& g, int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton,
                          Qt::KeyboardModifiers modifiers = {});

    // An edit in place as the user makes it: a click on the cell, the text
    // typed (its first key opens the cell's editor; an empty text is F2 and
    // Backspace), then Enter. Keys go where the focus is, as a keyboard's do.
    void TypeIntoCell(int32_t row, int32_t col, const std::string& typed);

    // Moves the list's current row as code does, without the entry checks.
    void SelectRowByCode(int32_t row);

    // Acts inside a modal window (tests/support/WhenShown.h).
    static void WhenShown(const std::string& formName, std::function<void(FormBase&)> answer);

    const std::string kApp = WELKOR_APP_DIR;
    QTemporaryDir dir;
    FoldersForTest folders{kApp, dir};
    FakeServices fake;
    ProgramContext program{&fake};
    modMain::State& app = program.app;
    modWelkorCalc::State& engine = program.engine;
    modMain::ScreenState& screen = program.screen;
    modPrint::State& kit = program.kit;
    modCtlInput::Rules rules;
    std::unique_ptr<frmMain> w;
};
