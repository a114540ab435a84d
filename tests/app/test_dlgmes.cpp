// The old-version prompt: a notice with one button, turned into a question
// by Ctrl+F7 pressed while it is open.
#include <QLabel>
#include <QPushButton>

#include "AppFixture.h"
#include "Keys.h"
#include "app/dlgMes.h"
#include "platform/ui/Twips.h"
#include "tests/support/Samples.h"

namespace {

// Drives the old-version prompt through its modal call and checks both its look and the number it
// hands back. Each test passes Ask a callback, which runs on the dialog once it is shown and has
// to end it; only then does the result come back for comparison. The result is 1 only when cmdOK
// is clicked, and that button appears only after Ctrl+F7, while cmdCancel or closing gives 2 in
// either state.
class Prompt : public AppFixture {
protected:
    // Shows the prompt over the main window and runs answer on it.
    int16_t Ask(std::function<void(dlgMes&)> answer)
    {
        // Registered before the call below, because pmtd_CallMain comes back only with the answer
        // already given; set up afterwards, nothing would answer the prompt.
        WhenShown("dlgMes", [answer](FormBase& f) { answer(static_cast<dlgMes&>(f)); });
        dlgMes d(w.get());
        int16_t result = 0;
        d.pmtd_CallMain(result);
        EXPECT_FALSE(d.IsLoaded());
        return result;
    }
    static void HotKey(dlgMes& d) { PressIn(d, Qt::Key_F7, Qt::ControlModifier); }
};

TEST_F(Prompt, TheNoticeHasOneButtonAndTheHotKeyMakesItAQuestion)
{
    Open();
    Samples samples;
    const int16_t result = Ask([&](dlgMes& d) {
        EXPECT_EQ(d.Caption(), "ウェルコルⅡ工法検討システム4");
        EXPECT_EQ(d.lblText->text().toStdString(), "このファイルは古いバージョンのため、本バージョンでは読み込めません。");
        EXPECT_TRUE(d.Image1->isVisible());
        EXPECT_FALSE(d.Image2->isVisible());
        EXPECT_FALSE(d.cmdOK->isVisible());
        EXPECT_EQ(d.cmdCancel->text().toStdString(), "&OK");
        EXPECT_EQ(d.ScaleWidth(), 7410);
        EXPECT_EQ(d.ScaleHeight(), 1545);
        // Positions are compared in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, so the
        // tolerance of 15 allows one pixel of rounding.
        const auto twipsX = [&](int px) { return px * Twips::PerPixelX(&d); };
        const auto twipsY = [&](int px) { return px * Twips::PerPixelY(&d); };
        EXPECT_NEAR(twipsX(d.cmdCancel->x()), 5640, 15);
        EXPECT_NEAR(twipsY(d.cmdCancel->y()), 840, 15);
        EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlgMes_notice.png")));

        HotKey(d);
        EXPECT_EQ(d.lblText->text().toStdString(), "このファイルは古いバージョンのファイルですが、読み込みますか？");
        EXPECT_FALSE(d.Image1->isVisible());
        EXPECT_TRUE(d.Image2->isVisible());
        EXPECT_TRUE(d.cmdOK->isVisible());
        EXPECT_EQ(d.cmdOK->text().toStdString(), "はい");
        EXPECT_NEAR(twipsX(d.cmdOK->x()), 4080, 15);
        EXPECT_NEAR(twipsY(d.cmdOK->y()), 840, 15);
        EXPECT_EQ(d.cmdCancel->text().toStdString(), "いいえ");
        EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlgMes_question.png")));
        HotKey(d);  // a second press changes nothing further
        EXPECT_TRUE(d.cmdOK->isVisible());
        EXPECT_EQ(d.cmdCancel->text().toStdString(), "いいえ");
        d.cmdCancel->click();
    });
    // cmdCancel carried いいえ when clicked, yet the result is the same 2 it gives as &OK: the hot
    // key changes its caption, not its answer.
    EXPECT_EQ(result, 2);
}

TEST_F(Prompt, AnswersAsTheButtonsSay)
{
    Open();
    const struct {
        const char* name;
        std::function<void(dlgMes&)> answer;
        int16_t result;
    } cases[] = {
        {"&OK", [](dlgMes& d) { d.cmdCancel->click(); }, 2},
        {"Enter on &OK", [](dlgMes& d) { d.cmdCancel->setFocus(); QTest::keyClick(d.cmdCancel, Qt::Key_Return); }, 2},
        {"closed", [](dlgMes& d) { d.close(); }, 2},
        {"Ctrl+F7, はい", [](dlgMes& d) { HotKey(d); d.cmdOK->click(); }, 1},
        {"Ctrl+F7, いいえ", [](dlgMes& d) { HotKey(d); d.cmdCancel->click(); }, 2},
        {"Ctrl+F7, closed", [](dlgMes& d) { HotKey(d); d.close(); }, 2},
        // Only Ctrl held: with Shift too it is an ordinary key.
        {"Ctrl+Shift+F7, &OK",
         [](dlgMes& d) {
             PressIn(d, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
             EXPECT_FALSE(d.cmdOK->isVisible());
             d.cmdCancel->click();
         },
         2},
    };
    for (const auto& c : cases) {
        // Names the case in failures, including those raised by expectations inside the callback.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ask(c.answer), c.result);
    }
}

// Each call starts as a notice; the main window's service mode changes
// nothing, and the busy pointer is reset.
TEST_F(Prompt, EveryCallStartsAsANotice)
{
    Open();
    w->ExecToolCommand("mnuServiceOutput");
    ASSERT_TRUE(w->ServiceMode());
    // Drops what opening the window recorded, so that front() below is the first pointer change
    // made by the prompts.
    fake.busy.clear();
    // The first round leaves its prompt as a question answered with 1; the second shows that a new
    // dlgMes inherits none of that.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Ask([](dlgMes& d) {
                      EXPECT_FALSE(d.cmdOK->isVisible());
                      EXPECT_FALSE(d.Asking());
                      HotKey(d);
                      d.cmdOK->click();
                  }),
                  1);
    }
    // Has to stop the test when nothing was recorded, since front() on an empty container is
    // undefined.
    ASSERT_FALSE(fake.busy.empty());
    EXPECT_FALSE(fake.busy.front());
}

} // namespace
