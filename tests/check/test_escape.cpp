// Escape in every window the main window opens does what the window's
// cancel or close button does: the window goes and nothing changes, with
// the focus in a box, a list or a grid of it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "CheckFixture.h"
#include "app/check/dlgNGList.h"
#include "check/MQChartBox.h"
#include "app/dlgBuildH.h"
#include "app/dlgInsert.h"
#include "app/dlgNameAllEdit.h"
#include "app/dlgProjectDetail.h"
#include "app/dlgFloorDetail.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"
#include "print/dialogs/dlgPreview.h"
#include "print/dialogs/dlgPrint.h"
#include "tests/app/Keys.h"
#include "tests/support/EditorAccess.h"

namespace {

// Opens each window the way the program does, presses Escape inside it and compares the state kept
// outside the window before and after. EscapeIn is the shared step: it sets the focus, sends the
// key and reads from IsLoaded whether the window went. The dialog cases call it from a WhenShown
// handler, which has to be registered before the window is opened; the list of failed checks is
// opened first and then handed to it directly.
class Escape : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this test
        // the lines below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        EditorAccess::Floor(w->Editor).FloorID = StoredBeam().FloorID;
        w->RefreshGirList("");
        Activate();
    }

    // Escape pressed in the window, in its control chosen by focus (or
    // wherever its focus is): true when the window went.
    static bool EscapeIn(FormBase& f, const std::function<QWidget*(FormBase&)>& focus)
    {
        f.activateWindow();
        // activateWindow is only a request to the window system. The wait's result is dropped, so
        // a timeout after 2 seconds still goes on to the key press.
        QApplication::setActiveWindow(&f);
        (void)QTest::qWaitForWindowActive(&f, 2000);
        if (focus) {
            // With no focus function, or one that returns null, the focus stays where the window
            // itself put it.
            if (QWidget* control = focus(f)) control->setFocus(Qt::OtherFocusReason);
        }
        PressIn(f, Qt::Key_Escape);
        QApplication::processEvents();
        // f is read after it may have closed, so the window object has to outlive its closing.
        // Taking the value here also keeps the forced close below from counting as a success.
        const bool gone = !f.IsLoaded();
        if (!gone) f.close();  // the close box, so that the test goes on
        return gone;
    }

    FloorRecord ProjectFloor()
    {
        FloorRecord f;
        // Returned by value, so a copy taken before the dialogs run stays as it was for the
        // comparison at the end.
        store().GetFloor(1, f, 1);
        return f;
    }

    template <class D>
    static std::function<QWidget*(FormBase&)> In(std::function<QWidget*(D&)> pick)
    {
        // The cast is unchecked: D must be the class of the form named in the same row. pick is
        // captured by value because the returned function outlives this call.
        return [pick](FormBase& f) { return pick(static_cast<D&>(f)); };
    }
};

TEST_F(Escape, EveryDialogClosesAsItsCancelButtonDoes)
{
    const FloorRecord floor = ProjectFloor();
    const GirderRecord beam = StoredBeam();
    const std::string built = "400*200*8*13";
    std::string size = built;
    int32_t result = 0;
    clsWELKORData source;

    // The functions capture the locals above by reference, so size, result and source must be
    // declared first and live through the loop.
    const struct {
        const char* form;
        std::function<QWidget*(FormBase&)> focus;  // typed into first where it is a box
        std::function<void()> open;
    } cases[] = {
        {"dlg設計条件", nullptr, [&] { w->ExecToolCommand("mnuFilePara"); }},
        {"dlgビルドH", In<dlgビルドH>([](dlgビルドH& d) { return d.txtWH; }),
         [&] {
             // d is destroyed when this function returns, so the handler has to press Escape while
             // the call is still running.
             dlgビルドH d(w.get());
             d.pmtd_CallMain(size, 1, result);
         }},
        {"dlg物件詳細設定", In<dlg物件詳細設定>([](dlg物件詳細設定& d) { return d.txtPerson; }),
         [&] { w->ExecToolCommand("cmd物件"); }},
        {"dlg階詳細設定", In<dlg階詳細設定>([](dlg階詳細設定& d) { return d.txtFloorName; }),
         [&] { w->ExecToolCommand("cmd階"); }},
        {"dlgNameAllEdit", In<dlgNameAllEdit>([](dlgNameAllEdit& d) { return d.vsFlexGrid1; }),
         [&] { w->ExecToolCommand("mnuEditNameAll"); }},
        {"dlgNameAllEdit", In<dlgNameAllEdit>([](dlgNameAllEdit& d) { return d.txtData[0]; }),
         [&] { w->ExecToolCommand("mnuEditNameAll"); }},
        {"dlg挿入", In<dlg挿入>([](dlg挿入& d) { return d.grdList; }),
         [&] {
             dlg挿入 d(w->Editor, w.get());
             d.pmtd_CallMain(source, w->Editor.Floor().FloorID, result);
         }},
        {"dlg印刷", In<dlg印刷>([](dlg印刷& d) { return d.grdGirList; }), [&] { w->ExecToolCommand("mnuFilePrint"); }},
        {"dlg印刷", In<dlg印刷>([](dlg印刷& d) { return d.txtPage; }), [&] { w->ExecToolCommand("mnuFilePrint"); }},
        {"dlgバージョン", nullptr, [&] { w->ExecToolCommand("mnuHelpVersion"); }},
        {"frmGraph", nullptr,
         [&] {
             w->ActiveTabsInput->SetSelectedTab(2);
             const QPointF at(20, 20);
             const QPointF global = w->Opening().pic耐力図->mapToGlobal(at);
             QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                                 Qt::NoModifier);
             QApplication::sendEvent(w->Opening().pic耐力図, &press);
             QApplication::sendEvent(w->Opening().pic耐力図, &release);
         }},
        {"dlgプレビュー", nullptr,
         [&] {
             dlgプレビュー d(w.get());
             d.Show(1, w.get());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        bool shown = false, gone = false;
        // Cleared for each row, so a 2 left by one dialog cannot pass for the next one's result;
        // rows that never touch it stay at 0.
        result = 0;
        WhenShown(c.form, [&](FormBase& f) {
            shown = true;
            if (c.focus) {
                QWidget* control = c.focus(f);
                // Null for a grid, so only text boxes get the 999; grids just receive the focus in
                // EscapeIn.
                if (auto* box = qobject_cast<QLineEdit*>(control)) {
                    box->setFocus(Qt::OtherFocusReason);
                    box->setText(QStringLiteral("999"));  // typed, then abandoned
                }
            }
            gone = EscapeIn(f, c.focus);
        });
        c.open();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(gone) << "Escape closes the window";
        EXPECT_TRUE(result == 0 || result == 2) << "the cancelled result";
    }
    EXPECT_EQ(size, built);
    const FloorRecord after = ProjectFloor();
    EXPECT_EQ(after.Pitch, floor.Pitch);
    EXPECT_EQ(after.Person, floor.Person);
    EXPECT_EQ(after.FloorName, floor.FloorName);
    EXPECT_EQ(StoredBeam().Name, beam.Name);
    EXPECT_EQ(store().GetFloorCount(), 1);
    // Also catches a change to a field that is not compared above.
    EXPECT_FALSE(store().GetModified());
    EXPECT_TRUE(fake.messages.empty());
}

// The list of failed checks stays beside the main window: Escape closes it
// as 閉じる does, from its list as from its button.
TEST_F(Escape, TheFailedChecksListCloses)
{
    for (bool inList : {true, false}) {
        SCOPED_TRACE(inList ? "in the list" : "on the button");
        w->ExecToolCommand("mnuEditNGList");
        dlgNGリスト* list = w->mdlgNGリスト;
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        // The cast gives both branches one type, since a grid pointer and a button pointer do not
        // convert to each other.
        const bool gone = EscapeIn(*list, [&](FormBase&) -> QWidget* {
            return inList ? static_cast<QWidget*>(list->grdGirList) : list->cmdClose;
        });
        EXPECT_TRUE(gone);
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(w->IsLoaded()) << "the main window stays";
    }
}

// The main window has no cancel button: Escape leaves it open.
TEST_F(Escape, TheMainWindowStays)
{
    ASSERT_TRUE(UiEvents::MoveFocus(w->Beam().txtName));
    PressIn(*w, Qt::Key_Escape);
    // Lets a queued close take effect first, so the checks below would see it.
    QApplication::processEvents();
    EXPECT_TRUE(w->IsLoaded());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
