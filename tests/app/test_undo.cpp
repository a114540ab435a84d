// Undo and redo of an opening's position Lh and height E: the value goes
// back through its box, the tools follow the history, and the history never
// records what undo itself enters.
#include <QLineEdit>

#include "EditFixture.h"
#include "controls/zQJCtlProc.h"

namespace {

class UndoRedo : public EditFixture {
protected:
    // G1, 6000 long, with openings A at 1000 and B at 3000; A's row current.
    void SetUp() override
    {
        EditFixture::SetUp();
        Open();
        Activate();
        GirderRecord g = Beam(w->Editor.Girder().GirID);
        g.Span = 6000;
        store().SetGirder(g, true);
        a = g.SlvIDs[1];
        SetPosition(a, 1000);
        b = AddOpening(g.GirID, 3000);
        w->RefreshGirList("");
        SelectRowByCode(w->FindSleeveRow(a));
        ASSERT_EQ(w->Editor.Sleeve().SlvID, a);
    }

    // Types the value into the box and leaves it, as the user does.
    void Enter(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }, 2000));
        box->selectAll();
        QTest::keyClicks(box, text);
        zQJCtlProc::SafeSetFocus(&grid());  // leaving validates, as a click does
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid().hasFocus(); }, 2000));
    }

    void ExpectTools(bool undo, bool redo)
    {
        EXPECT_EQ(Enabled("Undo"), undo);
        EXPECT_EQ(Enabled("Redo"), redo);
    }

    int32_t a = 0, b = 0;
};

TEST_F(UndoRedo, AnLhEditIsUndoneAndRedoneThroughItsBox)
{
    ExpectTools(false, false);
    Enter(w->Opening().txtHolePos, "1200");
    ASSERT_EQ(Opening(a).HolePos, 1200);
    EXPECT_EQ(w->Editor.History().Count(), 1);
    ExpectTools(true, false);

    Click("Undo");
    EXPECT_EQ(w->Opening().txtHolePos->text(), QStringLiteral("1000"));
    EXPECT_EQ(Opening(a).HolePos, 1000);
    EXPECT_EQ(w->Editor.Sleeve().HolePos, 1000);
    EXPECT_EQ(w->Editor.History().Pos(), 0);
    EXPECT_EQ(w->Editor.History().Count(), 1);  // entering the old value records nothing
    ExpectTools(false, true);

    Click("Redo");
    EXPECT_EQ(w->Opening().txtHolePos->text(), QStringLiteral("1200"));
    EXPECT_EQ(Opening(a).HolePos, 1200);
    EXPECT_EQ(w->Editor.History().Pos(), 1);
    EXPECT_EQ(w->Editor.History().Count(), 1);
    ExpectTools(true, false);

    // The same value again is no edit.
    Enter(w->Opening().txtHolePos, "1200");
    EXPECT_EQ(w->Editor.History().Count(), 1);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(UndoRedo, AnEditAfterUndoesDropsTheUndoneEntries)
{
    Enter(w->Opening().txtHolePos, "1100");
    Enter(w->Opening().txtHolePos, "1200");
    Enter(w->Opening().txtHolePos, "1300");
    ASSERT_EQ(w->Editor.History().Count(), 3);
    Click("Undo");
    Click("Undo");
    EXPECT_EQ(Opening(a).HolePos, 1100);
    ExpectTools(true, true);

    Enter(w->Opening().txtHenshin, "180");
    EXPECT_EQ(Opening(a).Henshin, 180);
    ASSERT_EQ(w->Editor.History().Count(), 2);
    EXPECT_EQ(w->Editor.History().Pos(), 2);
    ExpectTools(true, false);
    const struct {
        int32_t kind;
        double oldValue, newValue;
    } expected[] = {{1, 1000, 1100}, {2, 200, 180}};
    for (int32_t i = 1; i <= 2; ++i) {
        const UndoEntry& e = w->Editor.History().At(i);
        EXPECT_EQ(e.Kind, expected[i - 1].kind) << i;
        EXPECT_EQ(e.SlvID, a) << i;
        EXPECT_EQ(e.OldValue, expected[i - 1].oldValue) << i;
        EXPECT_EQ(e.NewValue, expected[i - 1].newValue) << i;
    }

    Click("Undo");
    EXPECT_EQ(w->Opening().txtHenshin->text(), QStringLiteral("200"));
    EXPECT_EQ(Opening(a).Henshin, 200);
    Click("Undo");
    EXPECT_EQ(Opening(a).HolePos, 1000);
    ExpectTools(false, true);
}

TEST_F(UndoRedo, UndoingAnotherOpeningsEditFirstMakesItsRowCurrent)
{
    Enter(w->Opening().txtHolePos, "1500");
    SelectRowByCode(w->FindSleeveRow(b));
    ASSERT_EQ(w->Editor.Sleeve().SlvID, b);
    Click("Undo");
    EXPECT_EQ(w->Editor.Sleeve().SlvID, a);
    EXPECT_EQ(grid().Row(), w->FindSleeveRow(a));
    EXPECT_EQ(Opening(a).HolePos, 1000);
    EXPECT_EQ(Opening(b).HolePos, 3000);
    EXPECT_EQ(w->Opening().txtHolePos->text(), QStringLiteral("1000"));
}

// The entries of a deleted opening go with it: the first Undo after the
// delete takes back the edit before them, and the guide shows the beam as
// it is, with no neighbour left to measure the pitch to.
TEST_F(UndoRedo, TheEntriesOfADeletedOpeningGoWithIt)
{
    for (const int32_t id : {a, b}) {
        SleeveRecord s = Opening(id);
        s.Dia = 150;
        if (id == b) s.WelkorKind = 1, s.WelkorDia = 150, s.WelkorName = "150J";
        store().SetSleeve(s, nullptr, false);
    }
    w->RefreshGirList("");
    SelectRowByCode(w->FindSleeveRow(a));
    ASSERT_EQ(w->Guide().cboPMinWelkor->currentText(), QStringLiteral("150J")) << "B is A's neighbour";
    ASSERT_FALSE(w->Guide().txtPMin->text().isEmpty());

    Enter(w->Opening().txtHolePos, "1500");  // A
    SelectRowByCode(w->FindSleeveRow(b));
    Enter(w->Opening().txtHolePos, "3500");  // B
    Enter(w->Opening().txtHenshin, "180");   // B
    ASSERT_EQ(w->Editor.History().Count(), 3);
    fake.answers = {Services::Answer::Yes};
    Click("mnuEditDeleteWK");
    ASSERT_EQ(Opening(b).SlvID, 0);
    ASSERT_EQ(w->Editor.Sleeve().SlvID, a) << "the list shows A";
    EXPECT_EQ(w->Editor.History().Count(), 1);
    EXPECT_EQ(w->Editor.History().Pos(), 1);
    EXPECT_EQ(w->Editor.History().At(1).SlvID, a);
    ExpectTools(true, false);

    Click("Undo");
    EXPECT_EQ(Opening(a).HolePos, 1000) << "the first Undo takes back A's edit";
    EXPECT_EQ(w->Opening().txtHolePos->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->Editor.History().Pos(), 0);
    ExpectTools(false, true);
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1) << "no neighbour";
    EXPECT_EQ(w->Guide().txtPMin->text(), QString());

    // An undone entry of a deleted opening goes as well: nothing is left to redo.
    Click("Redo");
    ASSERT_EQ(Opening(a).HolePos, 1500);
    const int32_t c = AddOpening(w->Editor.Girder().GirID, 4000);
    w->RefreshGirList("");
    SelectRowByCode(w->FindSleeveRow(c));
    Enter(w->Opening().txtHolePos, "4500");  // C
    Click("Undo");
    ASSERT_EQ(Opening(c).HolePos, 4000);
    ExpectTools(true, true);
    fake.answers = {Services::Answer::Yes};
    Click("mnuEditDeleteWK");
    ASSERT_EQ(Opening(c).SlvID, 0);
    EXPECT_EQ(w->Editor.History().Count(), 1) << "A's entry stays";
    EXPECT_EQ(w->Editor.History().Pos(), 1);
    ExpectTools(true, false);
}

// Where an undo or redo can be seen: the entry's opening row current, its
// page shown, and its box, its list cell and the store reading one value.
// Where it cannot (another floor, the zone study's list without openings),
// it changes nothing and only the position moves.
class UndoWhereShown : public UndoRedo {
protected:
    void ExpectShown(int32_t slvId, double lh)
    {
        const QString text = QString::number(lh);
        const int32_t row = w->FindSleeveRow(slvId);
        ASSERT_GT(row, 0);
        EXPECT_EQ(grid().Row(), row);
        EXPECT_EQ(w->Editor.Sleeve().SlvID, slvId);
        EXPECT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
        EXPECT_EQ(Opening(slvId).HolePos, lh);
        EXPECT_EQ(QString::fromStdString(grid().TextMatrix(row, 8)), text);
        EXPECT_EQ(w->Opening().txtHolePos->text(), text);
    }

    // A second floor whose G1 is 6000 long, its one opening at 2000.
    int32_t AddUpperFloor()
    {
        Click("mnuEditAddFloor");
        const int32_t floorId = w->Editor.Floor().FloorID;
        GirderRecord g = Beam(Floor(floorId).GirIDs[1]);
        g.Span = 6000;
        store().SetGirder(g, true);
        SetPosition(g.SlvIDs[1], 2000);
        upperOpening = g.SlvIDs[1];
        return floorId;
    }

    int32_t upperOpening = 0;
};

TEST_F(UndoWhereShown, AnEntryOfTheFloorLeftChangesNothingThere)
{
    const int32_t upper = AddUpperFloor();
    ChooseTab(2);
    SelectRowByCode(w->FindSleeveRow(upperOpening));
    Enter(w->Opening().txtHolePos, "2400");
    ASSERT_EQ(Opening(upperOpening).HolePos, 2400);
    ChooseTab(1);
    ASSERT_NE(w->Editor.Floor().FloorID, upper);
    EXPECT_EQ(w->Editor.Girder().FloorID, w->Editor.Floor().FloorID) << "the beam of the floor shown";
    EXPECT_EQ(w->Editor.Sleeve().FloorID, w->Editor.Floor().FloorID) << "the opening of the floor shown";
    const std::string shownLh = w->Opening().txtHolePos->text().toStdString();

    Click("Undo");
    EXPECT_EQ(Opening(upperOpening).HolePos, 2400) << "no screen shows it";
    EXPECT_EQ(Opening(a).HolePos, 1000);
    EXPECT_EQ(w->Opening().txtHolePos->text().toStdString(), shownLh);
    EXPECT_EQ(w->Editor.History().Pos(), 0);
    ExpectTools(false, true);

    // Back on its floor, the redo shows the value the store keeps.
    ChooseTab(2);
    Click("Redo");
    ExpectShown(upperOpening, 2400);
    Click("Undo");
    ExpectShown(upperOpening, 2000);
}

// The beam's row is current and its first opening is the editor's: the
// undo first makes the opening's row current, and shows it there.
TEST_F(UndoWhereShown, FromTheBeamsRowTheOpeningsRowBecomesCurrent)
{
    Enter(w->Opening().txtHolePos, "1200");
    const int32_t beamRow = w->FindGirderRow(w->Editor.Girder().GirID);
    SelectRowByCode(beamRow);
    ASSERT_EQ(w->Editor.Sleeve().SlvID, a) << "the beam's first opening";
    ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 1);
    Click("Undo");
    ExpectShown(a, 1000);
    SelectRowByCode(beamRow);
    Click("Redo");
    ExpectShown(a, 1200);
}

// The zone study lists no openings: undo and redo change nothing.
TEST_F(UndoWhereShown, TheZoneStudyListsNoOpeningToShowItIn)
{
    Enter(w->Opening().txtHolePos, "1200");
    tools().Tools("cboMode").SetListIndex(1);
    ASSERT_EQ(w->CalcMode, 2);
    Click("Undo");
    EXPECT_EQ(Opening(a).HolePos, 1200);
    EXPECT_EQ(w->Editor.History().Pos(), 0);
    tools().Tools("cboMode").SetListIndex(0);
    ASSERT_EQ(w->CalcMode, 1);
    Click("Redo");
    ExpectShown(a, 1200);
}

// Opening a file and a new project start the history afresh.
TEST_F(UndoRedo, ANewProjectEmptiesTheHistory)
{
    Enter(w->Opening().txtHolePos, "1500");
    Click("Undo");
    ExpectTools(false, true);
    store().SetModified(false);
    Click("mnuFileNew");
    EXPECT_EQ(w->Editor.History().Count(), 0);
    EXPECT_EQ(w->Editor.History().Pos(), 0);
    ExpectTools(false, false);
}

} // namespace
