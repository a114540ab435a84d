// The terms of use: their text, the two ways out and what refusing does to
// the main window.
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "AppFixture.h"
#include "app/dlgVersion.h"
#include "calc/ProgramCore.h"

namespace {

// Cuts at each separator and keeps empty pieces, so n separators give n + 1 parts: with "--",
// "a----b" gives "a", "" and "b". A text without the separator comes back whole as one part. The
// separator must not be empty, since start would then never move on and the loop would not end.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

// Asks the icon for a pixmap at the label picture's own size, so that the images can be compared
// pixel by pixel; images of different sizes count as different.
bool SameLook(const QToolButton* button, const QLabel* look)
{
    return button->icon().pixmap(look->pixmap().size()).toImage() == look->pixmap().toImage();
}

TEST(Terms, SixParagraphsSeparatedByOneEmptyLine)
{
    const std::string text = frm利用規約::TermsText();
    const std::vector<std::string> terms = Split(text, "\r\n\r\n");
    ASSERT_EQ(terms.size(), 6u);
    for (const std::string& t : terms) {
        EXPECT_FALSE(t.empty());
        // A second empty line between paragraphs would leave "\r\n" at the head of the next part,
        // as Split cuts at the first four characters of the run. This check catches that, and also
        // a single line break inside a paragraph.
        EXPECT_EQ(t.find_first_of("\r\n"), std::string::npos) << t;
    }
    EXPECT_NE(terms[0].find("権利"), std::string::npos);
    EXPECT_NE(terms[1].find("責任を負いません"), std::string::npos);
    EXPECT_NE(terms[5].find("再配布"), std::string::npos);

    // Declared before the window, so it is destroyed after it.
    const ProgramCore program;
    frm利用規約 window;
    window.Load();
    const std::string shown = window.txtMes->toPlainText().toStdString();
    // The text box gives its lines back joined by a bare "\n", so the empty line between
    // paragraphs is "\n\n" here, not "\r\n\r\n".
    EXPECT_EQ(Split(shown, "\n\n").size(), 6u);
    EXPECT_NE(shown.back(), '\n');
    // Leaves by the button's handler, because close() is refused by this window.
    window.btnOK_Click();
}

// Only the two buttons close the window, clicked or pressed by Enter when
// focused (reached by Tab); the close box, Alt+F4 and the system menu do not.
TEST(Terms, OnlyTheTwoButtonsCloseIt)
{
    enum class Way { Click, Enter };
    const struct {
        bool accept;
        Way way;
    } cases[] = {{true, Way::Click}, {false, Way::Click}, {true, Way::Enter}, {false, Way::Enter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.accept ? "accept" : "refuse") + (c.way == Way::Click ? " by a click" : " by Enter"));
        ProgramCore program;
        modMain::State& app = program.app;
        // Starts at the opposite of the expected answer, so the last check proves that the button
        // wrote it: accepting must turn false into true, refusing true into false.
        app.gblnKiyakuOK = !c.accept;
        frm利用規約 window;
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        window.Show(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // close() returns false when the window turns the close event down; the window must then
        // still be loaded and visible.
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(window.IsLoaded());
        EXPECT_TRUE(window.isVisible());
        QToolButton* button = c.accept ? window.btnOK : window.btnCancel;
        if (c.way == Way::Click) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // The focus widget is that of the active window, so the window has to be active before
            // the button takes the focus and Enter is sent to it.
            window.activateWindow();
            QApplication::setActiveWindow(&window);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            button->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), button);
            QTest::keyClick(button, Qt::Key_Return);
        }
        EXPECT_FALSE(window.IsLoaded());
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(app.gblnKiyakuOK, c.accept);
    }
}

TEST(Terms, ButtonsShowTheirSecondLookWhilePressed)
{
    const ProgramCore program;
    frm利用規約 window;
    window.Show(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        QToolButton* button;
        QLabel* first;
        // Labels holding the two pictures of a button: first when at rest, second while held down.
        QLabel* second;
    } buttons[] = {{window.btnOK, window.imgOK1, window.imgOK2}, {window.btnCancel, window.imgNG1, window.imgNG2}};
    for (const auto& b : buttons) {
        EXPECT_TRUE(SameLook(b.button, b.first));
        QTest::mousePress(b.button, Qt::LeftButton);
        EXPECT_TRUE(SameLook(b.button, b.second));
        // Released outside: no click, the first look again.
        QTest::mouseRelease(b.button, Qt::LeftButton, {}, QPoint(-20, -20));
        EXPECT_TRUE(SameLook(b.button, b.first));
        EXPECT_TRUE(window.IsLoaded());
    }
    window.btnOK_Click();
}

TEST(Version, FixedTextsAndOkCloses)
{
    dlgバージョン d;
    d.Show(0);
    EXPECT_EQ(d.Caption(), "バージョン情報");
    EXPECT_EQ(d.Label1->text().toStdString(), "ウェルコルⅡ工法検討システム Ver4.03.12");
    // The ampersand is part of the text: it marks O as the shortcut key and is not drawn as a
    // character.
    EXPECT_EQ(d.cmdOK->text().toStdString(), "&OK");
    EXPECT_FALSE(d.Picture1->pixmap().isNull());
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.IsLoaded());
}

using TermsAtStart = AppFixture;

TEST_F(TermsAtStart, RefusingTheUnchangedProjectEndsWithoutAQuestion)
{
    Open({}, true);
    EXPECT_TRUE(Forms::Loaded().size() >= 1);
    for (FormBase* f : Forms::Loaded()) EXPECT_NE(f->Name(), "frm利用規約");  // not before the tick
    // Set up before the wait below, whose event loop lets the terms' timer run out and the window
    // appear.
    WhenShown("frm利用規約", [](FormBase& f) { static_cast<frm利用規約&>(f).btnCancel->click(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->IsLoaded(); }, 5000));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_FALSE(app.gblnKiyakuOK);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TermsAtStart, AcceptingKeepsTheWindow)
{
    Open({}, true);
    bool shown = false;
    WhenShown("frm利用規約", [&](FormBase& f) {
        shown = true;
        static_cast<frm利用規約&>(f).btnOK->click();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 5000));
    // The flag is set before the click, so a little more time is given to events still queued: a
    // main window closing late would be noticed by the checks below.
    QTest::qWait(20);
    EXPECT_TRUE(w->IsLoaded());
    EXPECT_TRUE(app.gblnKiyakuOK);
    EXPECT_FALSE(w->tmr利用規約->isActive());  // once per run
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(TermsAtStart, RefusingAfterAChangeAsksFirst)
{
    // No keeps the main window open, Yes lets it end.
    const struct {
        Services::Answer answer;
        bool ends;
    } cases[] = {{Services::Answer::No, false}, {Services::Answer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ends ? "Yes" : "No");
        // Both rounds share one fake, so the first round's question must go or the count of one
        // below would fail in the second.
        fake.messages.clear();
        Open();
        GirderRecord g = w->Editor.Girder();
        g.Name = "G9";
        // This change is what brings the question; the unchanged project in the test above ends
        // without one.
        store().SetGirder(g, true);
        fake.answers = {c.answer};
        WhenShown("frm利用規約", [](FormBase& f) { static_cast<frm利用規約&>(f).btnCancel->click(); });
        // Called directly rather than waited for. The checks follow at once, so the answer and the
        // handler that refuses must be in place before this call.
        w->tmr利用規約_Timer();  // as the help menu shows the terms again
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "データが保存されていません。終了してもよろしいですか？");
        EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::YesNo);
        EXPECT_EQ(w->IsLoaded(), !c.ends);
        GirderRecord stored;
        // Read back from the store, not from the editor: neither answer takes back the changed
        // name.
        store().GetGirder(g.GirID, stored, 0);
        EXPECT_EQ(stored.Name, "G9");
        // After No the change still counts as unsaved.
        if (!c.ends) {
            EXPECT_TRUE(store().GetModified());
        }
        Close();
    }
}

} // namespace
