// Page 2 "ウェルコル": Lh and E with their undo records, the hole diameter,
// the ring list, the joint, NG-chart and force-mode options, the page
// buttons, the Enter walk and the typed forces.
#include <QApplication>
#include <QCheckBox>
#include <functional>

#include "CheckFixture.h"
#include "app/UndoCommands.h"
#include "app/pages/GuideView.h"
#include "data/modMain_catalogue.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/EditorAccess.h"

namespace {

class OpeningPageTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
        Ring(2, "150C");
        ShowList();
    }

    // The list as the window shows it, the current opening's row current.
    void ShowList()
    {
        EditorAccess::Floor(w->Editor).FloorID = StoredBeam().FloorID;
        w->RefreshGirList("");
        SelectRowByCode(w->FindSleeveRow(w->Editor.Sleeve().SlvID));
        calls.clear();
        store().SetModified(false);
    }

    // A mark in a column no list row uses: a refill of the list wipes it.
    void MarkRow(int32_t row) { grid().SetTextMatrix(row, 32, "mark"); }
    bool Marked(int32_t row) { return grid().TextMatrix(row, 32) == "mark"; }

    void EnterLh(const std::string& text)
    {
        w->Opening().txtHolePos->setText(QString::fromStdString(text));
        w->Opening().mobjEditBox_txtHolePos_Validate(text);
    }
    void EnterE(const std::string& text)
    {
        w->Opening().txtHenshin->setText(QString::fromStdString(text));
        w->Opening().mobjEditBox_txtHenshin_Validate(text);
    }
};

// The guide figure's dimension boxes repeat the text of the input boxes as
// typed; a refused Lh leaves its dimension as it was.
TEST_F(OpeningPageTest, TheGuideFigureRepeatsTheTypedText)
{
    ASSERT_GT(w->Editor.Girder().Span, 0);
    EnterLh("1200.0");
    EXPECT_EQ(w->Opening().txtHolePosLabel->text().toStdString(), "1200.0");
    EnterE("150.00");
    EXPECT_EQ(w->Opening().txtHenshinLabel->text().toStdString(), "150.00");
    EnterLh("99999");
    EXPECT_EQ(w->Editor.Sleeve().HolePos, 1200) << "refused";
    EXPECT_EQ(w->Opening().txtHolePosLabel->text().toStdString(), "1200.0");
}

TEST_F(OpeningPageTest, TheSameLhIsNoEdit)
{
    for (const char* text : {"1500", "1500.0", "1500.0005"}) {
        SCOPED_TRACE(text);
        EnterLh(text);
        EXPECT_EQ(w->Editor.History().Count(), 0);
        EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150C");
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(store().GetModified());
    }
}

TEST_F(OpeningPageTest, AnLhEditIsRecordedAndTheRingProposedAnew)
{
    const int32_t id = w->Editor.Sleeve().SlvID;
    const int32_t row = w->FindSleeveRow(id);
    EnterLh("1200");
    ASSERT_EQ(w->Editor.History().Count(), 1);
    const UndoEntry e = w->Editor.History().At(1);
    EXPECT_EQ(e.Kind, 1);
    EXPECT_EQ(e.SlvID, id);
    EXPECT_EQ(e.OldValue, 1500);
    EXPECT_EQ(e.NewValue, 1200);
    EXPECT_EQ(w->Opening().txtHolePosLabel->text().toStdString(), "1200");
    // Cleared, the check proposes the first passing ring, not the old one.
    EXPECT_EQ(StoredOpening(id).WelkorName, "150J");
    EXPECT_EQ(StoredOpening(id).HolePos, 1200);
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(grid().TextMatrix(row, 8), "1200") << "the beam's rows rewritten";
    EXPECT_EQ(grid().Row(), row);
    EXPECT_TRUE(fake.messages.empty());
}

// A long list keeps its first visible row across the refill.
TEST_F(OpeningPageTest, AnLhEditKeepsTheListsFirstVisibleRow)
{
    for (int i = 0; i < 40; ++i) AddOpening(2000 + 50 * i);
    Load(w->Editor.Sleeve().SlvID);
    ShowList();
    grid().SetTopRow(2);
    ASSERT_EQ(grid().TopRow(), 2);
    EnterLh("1200");
    EXPECT_EQ(grid().TopRow(), 2);
    EXPECT_EQ(grid().Row(), w->FindSleeveRow(w->Editor.Sleeve().SlvID));
}

// The ring of an Lh edit stays while a check may not run.
TEST_F(OpeningPageTest, AnLhEditUnderTheLockKeepsTheRing)
{
    EditorAccess::CheckLock(w->Editor) = true;
    EnterLh("1200");
    EditorAccess::CheckLock(w->Editor) = false;
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).WelkorName, "150C");
    EXPECT_EQ(w->Editor.History().Count(), 1);
}

// Moving past the neighbour: the list follows the store's order and the
// opening's new row is current, without the row change's entry checks
// (an empty Lo would refuse a move made by the user).
TEST_F(OpeningPageTest, AnLhPastTheNeighbourMovesTheCurrentRow)
{
    const int32_t first = w->Editor.Sleeve().SlvID;
    const int32_t second = AddOpening(3000);
    Load(first);
    ShowList();
    const int32_t rowBefore = w->FindSleeveRow(first);
    ASSERT_EQ(w->FindSleeveRow(second), rowBefore + 1);
    w->Beam().txtSpan->clear();
    EnterLh("4000");
    EXPECT_EQ(StoredBeam().SlvIDs, (List1<int32_t>{second, first}));
    EXPECT_EQ(w->Editor.Girder().SlvIDs, (List1<int32_t>{second, first}));
    EXPECT_EQ(w->FindSleeveRow(second), rowBefore);
    EXPECT_EQ(w->FindSleeveRow(first), rowBefore + 1);
    EXPECT_EQ(grid().Row(), rowBefore + 1);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, first);
    EXPECT_FALSE(w->RowSelecting);
    EXPECT_TRUE(fake.messages.empty());
}

// E: recorded, the ring cleared even under the lock, the mirror and the
// eccentricity from D 400 shown, the list not refilled; undone without a
// record of its own.
TEST_F(OpeningPageTest, AnEEditAndItsUndo)
{
    const int32_t id = w->Editor.Sleeve().SlvID;
    const int32_t row = w->FindSleeveRow(id);
    MarkRow(row);
    EditorAccess::CheckLock(w->Editor) = true;
    EnterE("150");
    EditorAccess::CheckLock(w->Editor) = false;
    ASSERT_EQ(w->Editor.History().Count(), 1);
    EXPECT_EQ(w->Editor.History().At(1).Kind, 2);
    EXPECT_EQ(w->Editor.History().At(1).SlvID, id);
    EXPECT_EQ(w->Editor.History().At(1).OldValue, 200);
    EXPECT_EQ(w->Editor.History().At(1).NewValue, 150);
    EXPECT_EQ(StoredOpening(id).Henshin, 150);
    EXPECT_EQ(StoredOpening(id).WelkorKind, 0);
    EXPECT_EQ(StoredOpening(id).WelkorName, "");
    EXPECT_EQ(w->Opening().txtHenshinLabel->text().toStdString(), "150");
    EXPECT_EQ(w->Opening().lbl偏心量->text().toStdString(), "偏心量e=50mm");  // |400 / 2 - 150|
    EXPECT_TRUE(Marked(row)) << "the order does not depend on E";

    w->Undos->Undo();
    EXPECT_EQ(StoredOpening(id).Henshin, 200);
    EXPECT_EQ(w->Editor.Sleeve().Henshin, 200);
    EXPECT_EQ(w->Editor.History().Count(), 1);
    EXPECT_EQ(w->Editor.History().Pos(), 0);
    EXPECT_EQ(w->Opening().lbl偏心量->text().toStdString(), "偏心量e=0mm");
}

// The same E is no edit either.
TEST_F(OpeningPageTest, TheSameEIsNoEdit)
{
    EnterE("200.0004");
    EXPECT_EQ(w->Editor.History().Count(), 0);
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150C");
    EXPECT_TRUE(calls.empty());
}

// The diameter already shown, chosen again, clears the ring and checks.
TEST_F(OpeningPageTest, TheSameDiameterChosenAgainChecksAnew)
{
    w->Opening().cboWelkorHole->setCurrentIndex(w->Opening().cboWelkorHole->findText("150"));
    calls.clear();
    w->Opening().cboWelkorHole_Click();
    EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).WelkorName, "150J");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Dia, 150);
}

// While the pages are filled the diameter is not taken.
TEST_F(OpeningPageTest, TheDiameterIsNotTakenWhileFilling)
{
    EditorAccess::Filling(w->Editor) = true;
    w->Opening().cboWelkorHole->setCurrentIndex(w->Opening().cboWelkorHole->findText("200"));
    w->Opening().cboWelkorHole_Click();
    EditorAccess::Filling(w->Editor) = false;
    EXPECT_EQ(w->Editor.Sleeve().Dia, 150);
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150C");
}

TEST_F(OpeningPageTest, LeavingTheDiameterWithATypedTextMatchesIt)
{
    QComboBox* c = w->Opening().cboWelkorHole;
    c->setCurrentIndex(-1);
    TypeIntoHoleBox("125");
    EXPECT_EQ(c->currentIndex(), c->findText("125"));
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Dia, 125) << "the matched entry is chosen";
    // Typing over a chosen entry is matched too: the box never shows a
    // diameter that was not checked.
    c->setCurrentIndex(c->findText("200"));
    TypeIntoHoleBox("130");
    EXPECT_EQ(c->currentText().toStdString(), "150");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Dia, 150);
}

// The ring list: an entry gives its candidate; no entry, or one beyond the
// candidates, gives no ring with the evaluation's code and the tentative
// kind. The lock keeps the check from choosing again.
TEST_F(OpeningPageTest, TheRingListCopiesTheCandidate)
{
    struct Case {
        const char* name;
        int16_t tentative;  // candidate index of the tentative ring
        int entry;          // -1 none, 2 the extra entry beyond the candidates
        int32_t dia, kind;
        uint8_t code;
        const char* mark;
        uint8_t tempKind;
    };
    const Case cases[] = {
        {"first", 2, 0, 150, 1, 0, "150J", 0},
        {"second", 2, 1, 150, 2, 7, "150C", 0},
        {"none", 2, -1, 0, 0, 8, "", 2},
        {"none without a tentative ring", 0, -1, 0, 0, 8, "", 0},
        {"beyond the candidates", 2, 2, 0, 0, 8, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script = Eval({{1, 0, "150J"}, {2, 7, "150C"}}, 8, c.tentative);
        w->Session.Check(false, false, true);
        ASSERT_EQ(w->Editor.Check().CandidateTotal(), 2);
        {
            const QSignalBlocker quiet(w->Opening().cboWelkorType);
            if (c.entry == 2) w->Opening().cboWelkorType->addItem("extra");
            w->Opening().cboWelkorType->setCurrentIndex(c.entry);
        }
        EditorAccess::Sleeve(w->Editor).TempKind = 9;
        EditorAccess::CheckLock(w->Editor) = true;
        w->Opening().cboWelkorType_Click();
        EditorAccess::CheckLock(w->Editor) = false;
        const SleeveRecord stored = StoredOpening(w->Editor.Sleeve().SlvID);
        for (const SleeveRecord& s : {w->Editor.Sleeve(), stored}) {
            EXPECT_EQ(s.WelkorDia, c.dia);
            EXPECT_EQ(s.WelkorKind, c.kind);
            EXPECT_EQ(s.NGCode, c.code);
            EXPECT_EQ(s.WelkorName, c.mark);
            EXPECT_EQ(s.TempKind, c.tempKind);
        }
    }
}

// The neighbour ring in the strength study: the opening is checked first,
// then the pitch of its own ring (by mark; a kind-7 ring by its name) and
// the neighbour; an opening without a ring has no pitch.
TEST_F(OpeningPageTest, TheNeighbourRingAfterTheCheck)
{
    const struct {
        int32_t kind;
        const char* name;
        const char* own;
    } cases[] = {
        {1, "150J", "150J"},
        {2, "150C", "150C"},
        {0, "", ""},
    };
    ZoneRow("150J", 0);
    ZoneRow("150C", 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = c.kind ? Eval({{static_cast<uint8_t>(c.kind), 0, c.name}}) : Eval({});
        Ring(c.kind, c.name);
        w->Session.Check(false, false, true);  // the neighbours from the zone table
        const int found = w->Guide().cboPMinWelkor->findText("150J");
        ASSERT_GE(found, 0);
        {
            const QSignalBlocker quiet(w->Guide().cboPMinWelkor);
            w->Guide().cboPMinWelkor->setCurrentIndex(found);
        }
        calls.clear();
        w->Guide().cboPMinWelkor_Click();
        EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1);
        const std::string expected = *c.own ? modMain::GetMinHolePitch(c.own, "150J", 1) : "";
        EXPECT_EQ(Text(w->Guide().txtPMin), expected);
        if (*c.own) {
            EXPECT_FALSE(expected.empty());
        }
    }
}

// The joint box: ticked on one opening the beam takes the joint and every
// ring is chosen anew; unticked it clears the beam's option only on the
// last opening that had it. The box is offered with the start-end joint.
TEST_F(OpeningPageTest, TheJointOptionFollowsTheOpenings)
{
    const int32_t first = w->Editor.Sleeve().SlvID;
    const int32_t second = AddOpening(3000);
    const int32_t third = AddOpening(4500);
    EditBeam([](GirderRecord& g) {
        g.JointLF = 1;
        g.JointDisLF = 800;
    });
    for (int32_t id : {second, third}) {
        SleeveRecord s = StoredOpening(id);
        s.WelkorKind = 2, s.WelkorDia = 150, s.WelkorName = "150C";
        store().SetSleeve(s, nullptr, false);
    }
    Load(first);
    ShowList();
    w->Opening().chkJoint->setChecked(true);
    EXPECT_EQ(StoredOpening(first).JointC, 1);
    EXPECT_EQ(StoredBeam().JointUse, 1);
    for (int32_t id : {first, second, third}) EXPECT_EQ(StoredOpening(id).WelkorName, "150J") << id;

    // Two openings with the joint: unticking one keeps the beam's option.
    EditOpening([](SleeveRecord& s) { s.JointC = 1; });
    {
        SleeveRecord s = StoredOpening(second);
        s.JointC = 1;
        store().SetSleeve(s, nullptr, false);
    }
    w->Opening().chkJoint->setChecked(false);
    EXPECT_EQ(StoredOpening(first).JointC, 0);
    EXPECT_EQ(StoredBeam().JointUse, 1);

    // The last one: the option goes.
    Load(second);
    {
        const QSignalBlocker quiet(w->Opening().chkJoint);
        w->Opening().chkJoint->setChecked(true);
    }
    w->Opening().chkJoint->setChecked(false);
    EXPECT_EQ(StoredOpening(second).JointC, 0);
    EXPECT_EQ(StoredBeam().JointUse, 0);
    EXPECT_TRUE(store().GetModified());
}

TEST_F(OpeningPageTest, TheJointBoxStoresNothingWhileFilling)
{
    EditorAccess::Filling(w->Editor) = true;
    w->Opening().chkJoint->setChecked(true);
    EditorAccess::Filling(w->Editor) = false;
    EXPECT_EQ(w->Editor.Sleeve().JointC, 0);
    EXPECT_EQ(StoredBeam().JointUse, 0);
}

TEST_F(OpeningPageTest, TheNGChartAndForceModeOptions)
{
    w->Opening().chkFigView->setChecked(true);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).FigView, 1);
    w->Opening().chkFigView->setChecked(false);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).FigView, 0);

    ASSERT_TRUE(w->Beam().chkSekkei->isChecked());
    w->Opening().chkSekkei2->setChecked(false);
    EXPECT_FALSE(w->Beam().chkSekkei->isChecked());
    w->Opening().chkSekkei2->setChecked(true);
    EXPECT_TRUE(w->Beam().chkSekkei->isChecked());
}

// The page buttons: back to the beam row on page 1; on to the first opening
// of a collapsed beam, expanded.
TEST_F(OpeningPageTest, ThePageButtonsMoveBetweenBeamAndOpening)
{
    Activate();
    const int32_t beamRow = w->FindGirderRow(w->Editor.Girder().GirID);
    w->Opening().cmdBack_Click();
    EXPECT_EQ(grid().Row(), beamRow);
    EXPECT_EQ(w->ActiveTabsInput->SelectedTab(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cboGirType);

    grid().SetIsCollapsed(beamRow, 2);
    ASSERT_EQ(grid().IsCollapsed(beamRow), 2);
    w->cmdNext_Click();
    EXPECT_EQ(grid().IsCollapsed(beamRow), 0);
    EXPECT_EQ(grid().Row(), beamRow + 1);
    EXPECT_EQ(w->Editor.Sleeve().SlvID, w->Editor.Girder().SlvIDs[1]);
    EXPECT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->Opening().txtHolePos);
    EXPECT_TRUE(fake.messages.empty());
}

// The way back finds the beam's row by the list's own map, not by what a
// cell of the row reads: a row whose id cell was written over is still
// the beam's row.
TEST_F(OpeningPageTest, TheWayBackFindsTheBeamsRowByTheListsMap)
{
    Activate();
    const int32_t beamRow = w->FindGirderRow(w->Editor.Girder().GirID);
    ASSERT_GT(beamRow, 1);
    const int32_t openingRow = grid().Row();
    ASSERT_NE(openingRow, beamRow);
    grid().SetTextMatrix(beamRow, 2, "");
    w->Opening().cmdBack_Click();
    EXPECT_EQ(grid().Row(), beamRow);
    EXPECT_EQ(w->ActiveTabsInput->SelectedTab(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->Beam().cboGirType);
}

// Enter walks page 2 in its order; a disabled joint box is passed, and the
// two options are never stops.
TEST_F(OpeningPageTest, EnterWalksThePage)
{
    Activate();
    ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
    const auto walk = [this](bool joint) {
        w->Opening().chkJoint->setEnabled(joint);
        std::vector<QWidget*> order = {w->Opening().txtHolePos, w->Opening().txtHenshin, w->Opening().cboWelkorHole, w->Opening().cboWelkorType};
        if (joint) order.push_back(w->Opening().chkJoint);
        for (QWidget* box : {w->Opening().txtMDL, w->Opening().txtQDL, w->Opening().txtMDS, w->Opening().txtQDS, w->Opening().txtMDS2, w->Opening().txtQDS2, w->Opening().txtMDU, w->Opening().txtQDU,
                             w->Opening().txtMDU2, w->Opening().txtQDU2, static_cast<QLineEdit*>(nullptr)})
            order.push_back(box ? static_cast<QWidget*>(box) : w->Opening().cmdBack);
        ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtHolePos));
        for (std::size_t i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), order[i]) << "stop " << i << " joint " << joint;
        }
    };
    walk(true);
    walk(false);
    EXPECT_TRUE(fake.messages.empty());
}

// Tab walks the force grid as Enter does: from box to box, passing the
// read-only judgements and capacities that stand in the same rows, with
// the forces computed (boxes locked) and typed alike; Shift+Tab walks back.
TEST_F(OpeningPageTest, TabWalksTheForceGridAsEnterDoes)
{
    Activate();
    ASSERT_EQ(w->ActiveTabsInput->SelectedTab(), 2);
    const std::vector<QLineEdit*> boxes = {w->Opening().txtMDL,  w->Opening().txtQDL,  w->Opening().txtMDS,
                                           w->Opening().txtQDS,  w->Opening().txtMDS2, w->Opening().txtQDS2,
                                           w->Opening().txtMDU,  w->Opening().txtQDU,  w->Opening().txtMDU2,
                                           w->Opening().txtQDU2};
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "computed");
        if (typed) Typed();
        ASSERT_TRUE(UiEvents::MoveFocus(boxes.front(), Qt::TabFocusReason));
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), boxes[i]) << "Tab " << i;
        }
        for (std::size_t i = boxes.size() - 1; i-- > 0;) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), boxes[i]) << "Shift+Tab " << i;
        }
    }
    EXPECT_TRUE(fake.messages.empty());
}

// Each force box reaches its own pair of fields: a distinct value typed
// into each, the stored opening holds every value in its own in-use and
// typed field and nowhere else.
TEST_F(OpeningPageTest, EachForceBoxStoresItsOwnPair)
{
    Typed();
    Activate();
    struct Box {
        QLineEdit* box;
        double SleeveRecord::*inUse;
        double SleeveRecord::*typed;
        const char* value;
    };
    OpeningPage& o = w->Opening();
    const Box boxes[] = {
        {o.txtMDL, &SleeveRecord::MDL, &SleeveRecord::MDLManual, "11.5"},
        {o.txtQDL, &SleeveRecord::QDL, &SleeveRecord::QDLManual, "12.5"},
        {o.txtMDS, &SleeveRecord::MDS, &SleeveRecord::MDSManual, "13.5"},
        {o.txtQDS, &SleeveRecord::QDS, &SleeveRecord::QDSManual, "14.5"},
        {o.txtMDS2, &SleeveRecord::MDS2, &SleeveRecord::MDS2Manual, "15.5"},
        {o.txtQDS2, &SleeveRecord::QDS2, &SleeveRecord::QDS2Manual, "16.5"},
        {o.txtMDU, &SleeveRecord::MDU, &SleeveRecord::MDUManual, "17.5"},
        {o.txtQDU, &SleeveRecord::QDU, &SleeveRecord::QDUManual, "18.5"},
        {o.txtMDU2, &SleeveRecord::MDU2, &SleeveRecord::MDU2Manual, "19.5"},
        {o.txtQDU2, &SleeveRecord::QDU2, &SleeveRecord::QDU2Manual, "20.5"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        ASSERT_TRUE(UiEvents::MoveFocus(b.box, Qt::TabFocusReason));
        b.box->selectAll();
        QTest::keyClicks(b.box, b.value);
        QTest::keyClick(b.box, Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), b.box);
    }
    const SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        EXPECT_EQ(NumText::FromDouble(s.*b.inUse), b.value);
        EXPECT_EQ(NumText::FromDouble(s.*b.typed), b.value);
    }
    EXPECT_TRUE(fake.messages.empty());
}

// Entering the Lh box selects its whole text, however it is entered, so
// that typing replaces the value instead of adding to it.
TEST_F(OpeningPageTest, EnteringTheLhBoxSelectsItsText)
{
    Activate();
    ASSERT_EQ(w->Opening().txtHolePos->text(), QStringLiteral("1500"));
    const struct {
        const char* way;
        std::function<void()> enter;  // from the E box into the Lh box
        const char* typed;
    } cases[] = {
        {"Shift+Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }, "1700"},
        {"Shift+Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier); }, "1800"},
        {"a click", [this] { QTest::mouseClick(w->Opening().txtHolePos, Qt::LeftButton, {}, w->Opening().txtHolePos->rect().center()); },
         "1900"},
        {"a click at the end", [this] {
             QTest::mouseClick(w->Opening().txtHolePos, Qt::LeftButton, {}, QPoint(w->Opening().txtHolePos->width() - 4, 4));
         }, "2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtHenshin));
        c.enter();
        ASSERT_EQ(QApplication::focusWidget(), w->Opening().txtHolePos);
        EXPECT_EQ(w->Opening().txtHolePos->selectedText(), w->Opening().txtHolePos->text());
        QTest::keyClicks(w->Opening().txtHolePos, c.typed);
        EXPECT_EQ(w->Opening().txtHolePos->text().toStdString(), c.typed);
    }
    ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtHenshin));
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).HolePos, 2000);
    EXPECT_TRUE(fake.messages.empty());
}

// Typed forces: a box only passed through keeps the typed value behind its
// one-decimal display; a changed box writes both sets.
TEST_F(OpeningPageTest, PassingATypedForceBoxKeepsTheTypedValue)
{
    Typed();
    EditOpening([](SleeveRecord& s) { s.MDLManual = 12.34, s.MDL = 12.34; });
    w->Session.Check(false, false, true);
    ASSERT_EQ(w->Opening().txtMDL->text().toStdString(), "12.3");
    store().SetModified(false);
    Activate();

    ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtMDL, Qt::TabFocusReason));
    QTest::keyClick(w->Opening().txtMDL, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w->Opening().txtMDL);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).MDLManual, 12.34);
    EXPECT_EQ(w->Editor.Sleeve().MDLManual, 12.34);
    EXPECT_FALSE(store().GetModified());

    ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtMDL, Qt::TabFocusReason));
    w->Opening().txtMDL->selectAll();
    QTest::keyClicks(w->Opening().txtMDL, "15");
    QTest::keyClick(w->Opening().txtMDL, Qt::Key_Tab);
    const SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
    EXPECT_EQ(s.MDL, 15);
    EXPECT_EQ(s.MDLManual, 15);
    EXPECT_TRUE(store().GetModified());
}

// Computed forces: leaving a box copies what it shows into both sets.
TEST_F(OpeningPageTest, LeavingAComputedForceBoxCopiesItsDisplay)
{
    w->Opening().txtMDL->setText("30.0");
    w->Opening().mobjEditBox_txtMDL_Validate("30.0");
    const SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
    EXPECT_EQ(s.MDLManual, 30);
    EXPECT_TRUE(store().GetModified());
    // The last box of the table writes its own pair.
    w->Opening().mobjEditBox_txtQDU2_Validate("7.5");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).QDU2Manual, 7.5);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).MDLManual, 30);
}

} // namespace
