// The guard against modal windows no test answers: such a window fails the
// test that opened it and is closed, so the test goes on; a window claimed
// by WhenShown is left to its answer.
#include <gtest/gtest-spi.h>

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <functional>

#include "FormsFixture.h"
#include "controls/FormBase.h"
#include "tests/support/ModalGuard.h"
#include "tests/support/WhenShown.h"

namespace {

// The installed guard with a short grace for the test's length.
class ModalGuardTest : public FormsFixture {
protected:
    void SetUp() override
    {
        guard = ModalGuard::Find();
        ASSERT_NE(guard, nullptr) << "the test programs' main installs the guard";
        grace = guard->Grace();
        guard->SetGrace(200);
    }
    void TearDown() override
    {
        if (guard) guard->SetGrace(grace);
    }

    ModalGuard* guard = nullptr;
    int grace = 0;
};

TEST_F(ModalGuardTest, AnUnexpectedModalWindowFailsTheTestAndIsClosed)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("設計条件"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No);
    FormBase form("dlgHeld");
    form.setWindowTitle(QStringLiteral("物件詳細設定"));
    struct Case {
        const char* what;
        QWidget* window;
        std::function<void()> open;
        const char* told;  // the words the failure must hold
    };
    const Case cases[] = {
        {"dialog", &dialog, [&] { dialog.exec(); }, "QDialog \"設計条件\""},
        {"message box", &box, [&] { box.exec(); }, "QMessageBox \"確認\""},
        {"modal form", &form, [&] { form.Show(1); }, "FormBase dlgHeld \"物件詳細設定\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(c.open(), c.told);
        EXPECT_FALSE(c.window->isVisible());
    }
    EXPECT_FALSE(form.IsLoaded());
}

TEST_F(ModalGuardTest, AWindowClaimedByWhenShownIsLeftToItsAnswer)
{
    FormBase form("dlgAnswered");
    bool answered = false;
    WhenShown("dlgAnswered", [&](FormBase& f) {
        QTest::qWait(3 * guard->Grace());  // a slow answer, well past the grace
        answered = f.isVisible();
        f.Unload();
    });
    form.Show(1);
    EXPECT_TRUE(answered) << "the window was still open when its answer ran";
    EXPECT_FALSE(form.IsLoaded());
}

TEST_F(ModalGuardTest, AWindowAnsweredAtOnceByTheTestIsNoFailure)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("情報"), QStringLiteral("終了しました。"));
    // Answered after the guard has looked at it, within the grace.
    QTimer::singleShot(guard->Grace() / 2, &box, [&] { box.accept(); });
    box.exec();
    EXPECT_FALSE(box.isVisible());
}

} // namespace
