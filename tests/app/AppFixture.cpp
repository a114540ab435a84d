/*
 * Drives the main window the way a user does. SetUp loads the tables and input rules, Open makes
 * the window and hands it those rules, and the click and typing helpers send real mouse and key
 * events to its grid. They need Open first, since they reach the grid through the window.
 */
#include "tests/app/AppFixture.h"

#include <utility>

AppFixture::AppFixture() = default;
AppFixture::~AppFixture() = default;

void AppFixture::SetUp()
{
    app.gstrDataNewPath = kApp + modMain::kDataNewDb;
    modMain::LoadUseTypeTable();
    // A failure here leaves SetUp at once and the test body is skipped, yet TearDown still runs.
    ASSERT_EQ(modMain::LoadRingCatalog(), 0);
    app.gobjWelkorData->SetHoleArrangementCheck(modWelkorCalc::MakeHoleArrangementCheck());
    modCtlInput::InitInputRules(rules);
}

void AppFixture::TearDown() { Close(); }

std::string AppFixture::Writable() const { return (dir.path() + QStringLiteral("/")).toStdString(); }

frmMain& AppFixture::Open(const std::string& commandLine, bool termsTimer)
{
    w = std::make_unique<frmMain>(commandLine);
    w->InputRules = &rules;
    w->Show(0);
    if (!termsTimer) w->tmr利用規約->stop();
    return *w;
}

void AppFixture::Activate()
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
}

void AppFixture::Close()
{
    // A test may close the window itself; the call from TearDown then finds none and does nothing.
    if (!w) return;
    if (w->IsLoaded()) {
        store().SetModified(false);
        w->Unload();
    }
    w.reset();
}

std::vector<std::string> AppFixture::Texts() const
{
    std::vector<std::string> t;
    for (const auto& m : fake.messages) t.push_back(m.text);
    return t;
}

void AppFixture::ClickCell(int32_t row, int32_t col, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    ClickCell(grid(), row, col, button, modifiers);
}

void AppFixture::ClickCell(VSFlexGrid& g, int32_t row, int32_t col, Qt::MouseButton button,
                           Qt::KeyboardModifiers modifiers)
{
    // Cell answers in twips, the click needs pixels. At 15 twips a pixel, a left of 300 and a
    // width of 600 give 20 + 40 / 2 = 40, the cell's middle.
    const auto px = [&](int setting, bool x) {
        const double tw = zQJComProc::SafeCDbl(g.Cell(setting, row, col));
        return x ? Twips::ToPixelsX(tw, &g) : Twips::ToPixelsY(tw, &g);
    };
    const QPoint at(px(VSFlexGrid::flexcpLeft, true) + px(VSFlexGrid::flexcpWidth, true) / 2,
                    px(VSFlexGrid::flexcpTop, false) + px(VSFlexGrid::flexcpHeight, false) / 2);
    QTest::mouseClick(g.viewport(), button, modifiers, at);
}

void AppFixture::TypeIntoCell(int32_t row, int32_t col, const std::string& typed)
{
    Activate();
    // Scrolled into view before the click, whose point is worked out from where the cell then
    // stands.
    grid().ShowCell(row, col);
    ClickCell(row, col);
    // The focus is looked up afresh for each key, because the first one may open an editor that
    // takes it.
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

void AppFixture::SelectRowByCode(int32_t row)
{
    // Raised only around SetRow, so that later row changes meet the entry checks again.
    w->RowSelecting = true;
    grid().SetRow(row);
    w->RowSelecting = false;
}

void AppFixture::WhenShown(const std::string& formName, std::function<void(FormBase&)> answer)
{
    ::WhenShown(formName, std::move(answer));
}
