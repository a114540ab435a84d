// Showing an opening is no edit of it. The walk a user makes with typed
// forces on the real engine: opening A (Lh 1500) given its diameter 150
// once the forces are typed, then a long-term shear no ring bears, and
// left without a ring; opening B added at 3000 and
// given 150J. Whatever B's ring list showed last, showing A again, from the
// main list or from the list of failed openings, stores nothing new, leaves
// the modified flag and the undo history as they were, and shows A's own
// ring (none).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "CheckFixture.h"
#include "app/check/dlgNGList.h"
#include "calc/HoleEngine.h"
#include "controls/zQJCtlProc.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/KeptFolder.h"

namespace {

class ShowIsNoEdit : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        w->Editor.SetEngine(HoleEngine::Real());
        w->RefreshGirList("");
        Activate();
        a = OpeningId();
        Walk();
    }

    void TearDown() override
    {
        if (w && w->mdlgNGリスト) w->mdlgNGリスト->Unload();
        CheckFixture::TearDown();
    }

    // Types the text into the box and leaves it with Tab, as the user does.
    void Enter(QLineEdit* box, const char* text)
    {
        ASSERT_TRUE(UiEvents::MoveFocus(box, Qt::TabFocusReason));
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), box);
    }

    void Walk()
    {
        EditOpening([](SleeveRecord& s) { s.Dia = 0; });  // as a new project's opening
        ClickCell(w->FindSleeveRow(a), 6);
        ASSERT_EQ(w->Editor.Sleeve().SlvID, a);
        // Unticked with the keyboard: the page may have it scrolled away.
        ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().chkSekkei2, Qt::TabFocusReason));
        QTest::keyClick(w->Opening().chkSekkei2, Qt::Key_Space);
        ASSERT_EQ(StoredBeam().Sekkei, 0) << "the forces are typed";
        TypeIntoHoleBox("150");
        ASSERT_EQ(StoredOpening(a).Dia, 150);
        Enter(w->Opening().txtQDL, "400");
        ASSERT_EQ(StoredOpening(a).QDLManual, 400);
        ASSERT_EQ(StoredOpening(a).WelkorKind, 0);
        ASSERT_NE(StoredOpening(a).NGCode, 0) << "no ring bears it";

        QAction* add = w->tbrMain->Tools("mnuEditAddWK").Action();
        ASSERT_NE(add, nullptr);
        add->trigger();
        b = w->Editor.Sleeve().SlvID;
        ASSERT_NE(b, a);
        Enter(w->Opening().txtHolePos, "3000");
        TypeIntoHoleBox("150");
        const int entry = w->Opening().cboWelkorType->findText(QStringLiteral("150J"));
        ASSERT_GE(entry, 0);
        w->Opening().cboWelkorType->setCurrentIndex(entry);
        ASSERT_EQ(StoredOpening(b).WelkorName, "150J");
        ASSERT_EQ(StoredOpening(b).NGCode, 0) << "150J bears B's forces";
        ASSERT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150J");
    }

    // What a show must leave as it found.
    struct Kept {
        std::string project;  // every record, as a saved file holds them
        SleeveRecord a;
        bool modified = false;
        int32_t undoCount = 0, undoPos = 0;
        List1<UndoEntry> undo;
    };
    Kept Now()
    {
        return {store().MakeDataBytes(0), StoredOpening(a),          store().GetModified(),
                w->Editor.History().Count(),      w->Editor.History().Pos(),         w->Editor.History().Entries()};
    }

    void ExpectUnchangedBy(const char* way, const Kept& before)
    {
        SCOPED_TRACE(way);
        ASSERT_EQ(w->Editor.Sleeve().SlvID, a) << "A is shown";
        const Kept after = Now();
        EXPECT_EQ(after.a, before.a) << "A as stored: no ring, its own code";
        EXPECT_TRUE(after.project == before.project) << "nothing else stored anew";
        EXPECT_EQ(after.a.WelkorName, "");
        EXPECT_EQ(after.modified, before.modified);
        EXPECT_EQ(after.undoCount, before.undoCount);
        EXPECT_EQ(after.undoPos, before.undoPos);
        ASSERT_EQ(after.undo.Count(), before.undo.Count());
        for (int32_t i = 1; i <= before.undo.Count(); ++i) {
            const UndoEntry &x = after.undo[i], &y = before.undo[i];
            EXPECT_TRUE(x.Kind == y.Kind && x.SlvID == y.SlvID && x.OldValue == y.OldValue && x.NewValue == y.NewValue)
                << "undo entry " << i;
        }
        EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), -1) << "no ring shown for A";
        const int32_t row = w->FindSleeveRow(a);
        EXPECT_EQ(grid().TextMatrix(row, 7), "") << "no ring in A's row";
        EXPECT_EQ(grid().TextMatrix(row, 14), modWelkorCalc::GetNGText(before.a.NGCode));
    }

    int32_t a = 0, b = 0;
};

TEST_F(ShowIsNoEdit, ShownFromTheList)
{
    for (const bool modified : {false, true}) {
        ClickCell(w->FindSleeveRow(b), 6);
        ASSERT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150J");
        store().SetModified(modified);
        const Kept before = Now();
        ClickCell(w->FindSleeveRow(a), 6);
        ExpectUnchangedBy(modified ? "modified" : "saved", before);
        // Shown again, it stays as it is.
        ClickCell(w->FindSleeveRow(a), 6);
        ExpectUnchangedBy("again", before);
    }
    // The undo history still holds B's edit only, which undo takes back.
    ASSERT_EQ(w->Editor.History().Count(), 1);
    EXPECT_EQ(w->Editor.History().At(1).SlvID, b);
}

TEST_F(ShowIsNoEdit, ShownFromTheListOfFailedOpenings)
{
    ClickCell(w->FindSleeveRow(b), 6);
    ASSERT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150J");
    w->ShowNGList();
    ASSERT_TRUE(w->mdlgNGリスト);
    dlgNGリスト& d = *w->mdlgNGリスト;
    ASSERT_EQ(d.grdGirList->Rows(), 2) << "A is the one failed opening";
    store().SetModified(false);
    const Kept before = Now();

    ClickCell(*d.grdGirList, 1, 1);
    ExpectUnchangedBy("the list of failed openings", before);
    EXPECT_EQ(d.grdGirList->Rows(), 2);

    // A picture of the window as the user sees A, for a look by eye.
    QTemporaryDir tmp;
    QApplication::processEvents();
    const QImage picture = w->grab().toImage();
    EXPECT_TRUE(picture.save(tmp.path() + "/shown-a.png", "PNG"));
    if (const QString keep = KeptFolder(); !keep.isEmpty()) {
        QDir().mkpath(keep);
        picture.save(keep + "/shown-a.png", "PNG");
    }
}

} // namespace
