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
    void SetUp() override
    {
        app.gstrDataNewPath = kApp + modMain::kDataNewDb;
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
        modCtlInput::InitInputRules(rules);
    }

    void TearDown() override { Close(); }

    std::string Writable() const { return (dir.path() + QStringLiteral("/")).toStdString(); }

    // Loads and shows the main window; the terms stay away unless asked for.
    frmMain& Open(const std::string& commandLine = {}, bool termsTimer = false)
    {
        w = std::make_unique<frmMain>(commandLine);
        w->InputRules = &rules;
        w->Show(0);
        if (!termsTimer) w->tmr利用規約->stop();
        return *w;
    }

    // Makes the main window the active window, so that focus moves are real.
    void Activate()
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    // Closes the main window without the unsaved-data question.
    void Close()
    {
        if (!w) return;
        if (w->IsLoaded()) {
            store().SetModified(false);
            w->Unload();
        }
        w.reset();
    }

    clsWELKORData& store() { return *app.gobjWelkorData; }
    VSFlexGrid& grid() { return *w->grdGirList; }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : fake.messages) t.push_back(m.text);
        return t;
    }

    // A click on a cell of the list, through the window system.
    void ClickCell(int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = {})
    {
        ClickCell(grid(), row, col, button, modifiers);
    }
    // The same on another window's grid.
    static void ClickCell(VSFlexGrid& g, int32_t row, int32_t col, Qt::MouseButton button = Qt::LeftButton,
                          Qt::KeyboardModifiers modifiers = {})
    {
        const auto px = [&](int setting, bool x) {
            const double tw = zQJComProc::SafeCDbl(g.Cell(setting, row, col));
            return x ? Twips::ToPixelsX(tw, &g) : Twips::ToPixelsY(tw, &g);
        };
        const QPoint at(px(VSFlexGrid::flexcpLeft, true) + px(VSFlexGrid::flexcpWidth, true) / 2,
                        px(VSFlexGrid::flexcpTop, false) + px(VSFlexGrid::flexcpHeight, false) / 2);
        QTest::mouseClick(g.viewport(), button, modifiers, at);
    }

    // An edit in place as the user makes it: a click on the cell, the text
    // typed (its first key opens the cell's editor; an empty text is F2 and
    // Backspace), then Enter. Keys go where the focus is, as a keyboard's do.
    void TypeIntoCell(int32_t row, int32_t col, const std::string& typed)
    {
        Activate();
        grid().ShowCell(row, col);
        ClickCell(row, col);
        const auto key = [this](auto k) {
            QWidget* target = QApplication::focusWidget();
            QTest::keyClick(target ? target : &grid(), k);
        };
        if (typed.empty()) {
            key(Qt::Key_F2);
            key(Qt::Key_Backspace);
        }
        for (const char c : typed) key(c);
        key(Qt::Key_Return);
    }

    // Moves the list's current row as code does, without the entry checks.
    void SelectRowByCode(int32_t row)
    {
        w->RowSelecting = true;
        grid().SetRow(row);
        w->RowSelecting = false;
    }

    // Acts inside a modal window (tests/support/WhenShown.h).
    static void WhenShown(const std::string& formName, std::function<void(FormBase&)> answer)
    {
        ::WhenShown(formName, std::move(answer));
    }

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
