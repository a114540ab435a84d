// The built-up H size dialog: the size text split into four boxes and
// joined again, the depth warning of each construction, and Cancel.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dialogs.h"
#include "app/dlgBuildH.h"
#include "platform/ui/ControlEvents.h"
#include "tests/support/Samples.h"

namespace {

// Checks how the dialog turns a size text into four boxes and back. A test hands Run a size, a
// kouzou and a body; the body acts on the shown dialog during pmtd_CallMain and ends by leaving
// it, and the returned text and result are then compared. Result 1 stands for OK and 2 for Cancel
// or closing. The base SetUp runs before Open, which loads the main window that owns the dialog.
class BuildH : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Open();
    }

    // The dialog over the main window on size; answers the text and result.
    std::pair<std::string, int32_t> Run(const std::string& size, int32_t kouzou, std::function<void(dlgビルドH&)> body)
    {
        // The body has to be registered before pmtd_CallMain, because it runs while that call is
        // still in progress.
        Answer<dlgビルドH>("dlgビルドH", std::move(body));
        dlgビルドH d(w.get());
        // pmtd_CallMain takes the text by reference and writes the joined size into it, so it
        // works on a copy that is returned beside the result.
        std::string text = size;
        int32_t result = 0;
        d.pmtd_CallMain(text, kouzou, result);
        // Checked here so that each test also proves the dialog unloaded, whichever way its body
        // left it.
        EXPECT_FALSE(d.IsLoaded());
        return {text, result};
    }

    // The boxes are listed in the order of the parts in the text: 400*200*8*13 puts 8 in txtWT and
    // 13 in txtFT.
    static std::vector<std::string> Boxes(const dlgビルドH& d)
    {
        std::vector<std::string> t;
        for (const QLineEdit* b : {d.txtWH, d.txtFH, d.txtWT, d.txtFT}) t.push_back(b->text().toStdString());
        return t;
    }
};

// Parts that are absent or not a number become 0, so OK can change the text without any typing:
// "400*200" comes back as "400*200*0*0".
TEST_F(BuildH, TheSizeTextFillsTheBoxesAndOKJoinsThemAgain)
{
    const struct {
        const char* size;
        std::vector<std::string> boxes;
        const char* returned;
    } cases[] = {
        {"400*200*8*13", {"400", "200", "8", "13"}, "400*200*8*13"},
        {"400*200", {"400", "200", "0", "0"}, "400*200*0*0"},
        {"", {"0", "0", "0", "0"}, "0*0*0*0"},
        {"600.0*250*12.5*22", {"600", "250", "12.5", "22"}, "600*250*12.5*22"},
        {"500*200*9.00049*16", {"500", "200", "9", "16"}, "500*200*9*16"},  // three decimals in the box
        {"500*abc*9*16", {"500", "0", "9", "16"}, "500*0*9*16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const auto [text, result] = Run(c.size, 1, [&](dlgビルドH& d) {
            // Compared before OK is clicked, so a fault in splitting shows apart from one in
            // joining.
            EXPECT_EQ(Boxes(d), c.boxes);
            d.cmdOK->click();
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(text, c.returned);
    }
}

// The limit itself still passes: with kouzou 2, 1200 gives no warning and 1200.5 does; with kouzou
// 1, 2400 passes and 2401 warns.
TEST_F(BuildH, TheDepthWarningFollowsTheConstructionsLimit)
{
    const struct {
        const char* size;
        int32_t kouzou;
        bool warned;
    } cases[] = {
        {"1200*300*12*25", 2, false}, {"1201*300*12*25", 2, true},   {"1200.5*300*12*25", 2, true},
        {"1500*300*12*25", 1, false}, {"2400*300*12*25", 1, false},  {"2401*300*12*25", 1, true},
        {"2401*300*12*25", 0, true},  {"1500*300*12*25", 3, false},
    };
    Samples samples;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " kouzou " << c.kouzou);
        const auto [text, result] = Run(c.size, c.kouzou, [&](dlgビルドH& d) {
            // No box has been touched yet, so the check must already have run while the dialog was
            // opening.
            EXPECT_EQ(d.lblError->isVisible(), c.warned);
            if (c.warned && c.kouzou == 2) {
                EXPECT_EQ(d.lblError->text().toStdString(), "注）はり成Dが適用範囲外です");
                EXPECT_EQ(d.lblError->palette().color(d.lblError->foregroundRole()), QColor(255, 0, 0));
                EXPECT_EQ(d.Caption(), "ビルドHの寸法入力");
                EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlgビルドH.png")));
            }
            d.cmdOK->click();  // the warning does not stop OK
        });
        EXPECT_EQ(result, 1);
        // The sizes in this table are already in the form that joining produces, so the input
        // serves as the expected text.
        EXPECT_EQ(text, c.size);
    }
}

// Only leaving the depth box runs the check again.
TEST_F(BuildH, LeavingTheDepthBoxChecksAgainAndTheOtherBoxesDoNot)
{
    Run("1000*300*12*25", 2, [](dlgビルドH& d) {
        EXPECT_FALSE(d.lblError->isVisible());
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtWH));
        // Typing alone shows no warning, although 1300 is above the 1200 allowed for kouzou 2; it
        // appears once the focus moves on to txtFH.
        QTest::keyClicks(d.txtWH, "1300");
        EXPECT_FALSE(d.lblError->isVisible());
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtFH));
        EXPECT_TRUE(d.lblError->isVisible());
        d.txtWH->setText(QStringLiteral("900"));  // by code: no check
        // This move leaves txtFH, not the depth box, so the warning from 1300 stays although the
        // box now holds 900.
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtWT));
        EXPECT_TRUE(d.lblError->isVisible());
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtWH));
        // Entering and leaving txtWH runs the check on 900, which is within 1200, and the warning
        // goes.
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtFT));
        EXPECT_FALSE(d.lblError->isVisible());
        d.cmdCancel->click();
    });
}

// A box is rewritten when the focus leaves it, so each expected text is read after a MoveFocus to
// another box.
TEST_F(BuildH, TypedNumbersComeBackInTheirShortestFormAndEmptyBoxesAsZero)
{
    const auto [text, result] = Run("400*200*9*13", 1, [](dlgビルドH& d) {
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtWT));
        // The keys replace the 9 that stood in the box; had they been added to it, the result
        // could not be 8.
        QTest::keyClicks(d.txtWT, "08");
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtFT));
        EXPECT_EQ(d.txtWT->text().toStdString(), "8");
        QTest::keyClicks(d.txtFT, "12.50");
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtFH));
        EXPECT_EQ(d.txtFT->text().toStdString(), "12.5");
        d.txtFH->clear();
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtWH));
        EXPECT_EQ(d.txtFH->text().toStdString(), "0");
        d.cmdOK->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "400*0*8*12.5");
}

TEST_F(BuildH, CancelAndClosingReturnTheCallersTextUnchanged)
{
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        const auto [text, result] = Run("400*200*8*13", 1, [close](dlgビルドH& d) {
            // Two boxes are changed first, so that a dialog which joined them on leaving would
            // return a different text.
            d.txtWH->setText(QStringLiteral("500"));
            d.txtFT->setText(QStringLiteral("16"));
            if (close) d.close();
            else d.cmdCancel->click();
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(text, "400*200*8*13");
    }
}

TEST_F(BuildH, EnterWalksTheFourBoxesToOK)
{
    const auto [text, result] = Run("400*200*8*13", 1, [](dlgビルドH& d) {
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtWH));
        // Enter follows the order of the parts in the size text and ends on the button; the object
        // name tells which step failed.
        for (QWidget* next : std::initializer_list<QWidget*>{d.txtFH, d.txtWT, d.txtFT, d.cmdOK}) {
            Enter();
            EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        }
        Enter();  // on OK: pressed
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "400*200*8*13");
}

} // namespace
