// A refused entry keeps the focus where it was typed, the stored value back
// and wholly selected, so the next key types over it: on the opening page's
// Lh box and in the Lh cell of the list, however the user tried to leave.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "CheckFixture.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/EditorAccess.h"

namespace {

// Types a hole position beyond the beam's span through real key and mouse events and checks that
// the editor refuses it. SetUp stores a beam of 3000 with an opening at 1200 and shows both; a
// case then types 9900, LeaveBy sends one way out, and ExpectKeptIn checks the message, the focus,
// the text and the store. The cases of a test share one window, so each clears the messages and
// starts its entry anew.
const char* const kBeyond = "孔位置寸法Lhは、梁の長さLo（3000mm）より小さい値を入力して下さい。";

enum class Leave { Enter, Tab, Down, Click };

class RefusedEntry : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is asked for
        // here before the window is used.
        if (HasFatalFailure()) return;
        script = Eval({{1, 0, "150J"}});
        EditBeam([](GirderRecord& g) {
            g.GirType = 2;  // a cantilever of Lo 3000
            g.Span = 3000;
        });
        EditOpening([](SleeveRecord& s) {
            s.HolePos = 1200;
            s.Henshin = 250;
        });
        EditorAccess::Floor(w->Editor).FloorID = StoredBeam().FloorID;
        w->RefreshGirList("");
        Activate();
        w->ActiveTabsInput->SetSelectedTab(2);
        SelectRowByCode(w->FindSleeveRow(OpeningId()));
        // Cleared after the edits above, so that a set flag in ExpectKeptIn tells of the refused
        // entry and not of this preparation.
        store().SetModified(false);
        fake.messages.clear();
    }

    // Null when nothing has the focus or the focused widget is not a line edit.
    static QLineEdit* FocusBox() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    void LeaveBy(Leave how, QWidget* clickTarget)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        switch (how) {
        case Leave::Enter: QTest::keyClick(focus, Qt::Key_Return); break;
        case Leave::Tab: QTest::keyClick(focus, Qt::Key_Tab); break;
        case Leave::Down: QTest::keyClick(focus, Qt::Key_Down); break;
        case Leave::Click: QTest::mouseClick(clickTarget, Qt::LeftButton, {}, clickTarget->rect().center()); break;
        }
        // Lets queued events run, so the checks see the focus where it finally settles.
        QApplication::processEvents();
    }

    // The refused text gone, the stored one wholly selected where it was typed.
    void ExpectKeptIn(QLineEdit* box)
    {
        // The whole list is compared, so a refusal announced twice fails as well.
        EXPECT_EQ(Texts(), std::vector<std::string>{kBeyond});
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text().toStdString(), "1200");
        EXPECT_EQ(box->selectedText().toStdString(), "1200");
        EXPECT_EQ(StoredOpening(OpeningId()).HolePos, 1200);
        EXPECT_FALSE(store().GetModified());
        // With 1200 wholly selected the key leaves "7"; with only a caret at the end it would give
        // "12007". The box is left holding 7, which the caller has to clear away.
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_EQ(box->text().toStdString(), "7") << "the next key types over the refused entry";
    }
};

TEST_F(RefusedEntry, TheLhBoxKeepsTheFocus)
{
    const struct {
        const char* name;
        Leave how;
    } cases[] = {{"Enter", Leave::Enter}, {"Tab", Leave::Tab}, {"a click on E", Leave::Click}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        // Replaces the 7 that the case before left in the box.
        w->Opening().txtHolePos->setText(QStringLiteral("1200"));
        ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtHolePos));
        w->Opening().txtHolePos->selectAll();
        QTest::keyClicks(w->Opening().txtHolePos, QStringLiteral("9900"));
        ASSERT_EQ(w->Opening().txtHolePos->text().toStdString(), "9900");
        LeaveBy(c.how, w->Opening().txtHenshin);
        ExpectKeptIn(w->Opening().txtHolePos);
        EXPECT_EQ(w->Opening().txtHenshin->text().toStdString(), "250");
    }
}

TEST_F(RefusedEntry, TheLhCellKeepsItsEditor)
{
    const struct {
        const char* name;
        Leave how;
    } cases[] = {{"Enter", Leave::Enter},
                 {"Tab", Leave::Tab},
                 {"Down", Leave::Down},
                 {"a click on E", Leave::Click}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        const int32_t row = w->FindSleeveRow(OpeningId());
        ASSERT_TRUE(UiEvents::MoveFocus(&grid()));
        grid().SetCol(8);
        ASSERT_EQ(grid().Row(), row);
        QTest::keyClick(&grid(), Qt::Key_9);  // the first key opens the cell's editor
        // The 9 went to the grid; the rest goes to whichever widget now has the focus, the opened
        // editor, making 9900.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("900"));
        ASSERT_TRUE(grid().IsEditing());
        ASSERT_EQ(grid().EditText(), "9900");
        LeaveBy(c.how, w->Opening().txtHenshin);
        EXPECT_TRUE(grid().IsEditing());
        EXPECT_EQ(grid().Row(), row);
        QLineEdit* editor = FocusBox();
        ASSERT_NE(editor, nullptr);
        // Tells the cell's editor from the page's own Lh box, which is a line edit too.
        EXPECT_TRUE(grid().isAncestorOf(editor));
        ExpectKeptIn(editor);
        EXPECT_EQ(grid().TextMatrix(row, 8), "1200");
        // Ends the edit still holding 7, so the next case's first key opens an editor again.
        grid().FinishEdit(false);
    }
}

} // namespace
