// The check of the current opening: which ring the opening keeps or gets
// from the candidates, and the re-selection buttons.
#include "CheckFixture.h"
#include "tests/support/EditorAccess.h"

namespace {

// The list is not filtered: the failing 150C (code 3) and the kind 7 ring stand beside the passing
// 150J, in the order the engine gave them. An entry's index therefore equals the candidate's
// position, which the index checks of the later tests rely on.
TEST_F(JudgeSleeve, ListsEveryCandidateByItsMark)
{
    script = Eval({{1, 0, "150J"}, {2, 3, "150C"}, {7, 0, "WX-150"}});
    w->Session.Check(false, false, true);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"150J", "150C", "WX-150"}));
    EXPECT_EQ(w->Editor.Check().CandidateTotal(), 3);
    EXPECT_EQ(w->Editor.Check().Candidates(), (std::vector<std::string>{"150J", "150C", "WX-150"}));
    EXPECT_FALSE(w->Editor.CheckLocked());
}

// Traced: entry 0 is passed over for its kind, entry 1 has code 14 and is taken, so entry 2 is
// never reached although its code is 0. The 150S carried before is not among the candidates and
// has no say in the choice.
TEST_F(JudgeSleeve, ReselectionTakesTheFirstAcceptableRingThatIsNotKind7)
{
    // Kind 7 passes but is never chosen anew; code 14 counts as acceptable.
    script = Eval({{7, 0, "WX-150"}, {1, 14, "150J"}, {2, 0, "150C"}}, 0, 0, 150);
    Ring(3, "150S");
    w->Session.Check(true, false, true);
    EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), 1);
    const SleeveRecord& s = w->Editor.Sleeve();
    EXPECT_EQ(s.WelkorDia, 150);
    EXPECT_EQ(s.WelkorKind, 1);
    // An acceptable code need not be 0: the opening carries the 14 of the candidate it took.
    EXPECT_EQ(s.NGCode, 14);
    EXPECT_EQ(s.WelkorName, "150J");
    EXPECT_EQ(s.TempKind, 0);
    EXPECT_EQ(StoredOpening(s.SlvID).WelkorName, "150J");
    // The new ring reaches the store without marking the project as edited, unlike a ring
    // committed through the list with typed forces.
    EXPECT_FALSE(store().GetModified());
}

TEST_F(JudgeSleeve, OnlyKind7AcceptableClearsTheRingOnReselection)
{
    // Overall code 3, the engine proposes candidate 1 (kind 7).
    script = Eval({{7, 0, "WX-150"}, {1, 3, "150J"}, {2, 4, "150C"}}, 3, 1);
    // In the first case 150J is still listed but fails with 3, so once kind 7 is passed over
    // nothing is left to take: the ring goes, the overall code 3 is kept, and TempKind becomes 7,
    // the kind of the proposed candidate 1.
    const struct {
        bool reselect;
        const char* storedName;
        int32_t kind;
        uint8_t code;
        int32_t tempKind;
        int entry;
    } cases[] = {
        {true, "150J", 0, 3, 7, -1},
        // Without re-selection, computed forces and a name not listed: the
        // kind-7 ring is acceptable.
        {false, "NOT-LISTED", 7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The ring is set anew for each case, because the first one leaves the opening without
        // any.
        Ring(1, c.storedName);
        w->Session.Check(c.reselect, false, true);
        const SleeveRecord& s = w->Editor.Sleeve();
        EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), c.entry) << c.storedName;
        EXPECT_EQ(s.WelkorKind, c.kind) << c.storedName;
        EXPECT_EQ(s.NGCode, c.code) << c.storedName;
        EXPECT_EQ(s.TempKind, c.tempKind) << c.storedName;
        if (c.kind == 0) {
            EXPECT_EQ(s.WelkorName, "");
            EXPECT_EQ(s.WelkorDia, 0);
            EXPECT_EQ(StoredOpening(s.SlvID).WelkorKind, 0) << "the cleared ring is stored";
            EXPECT_EQ(StoredOpening(s.SlvID).NGCode, 3);
        } else {
            EXPECT_EQ(s.WelkorName, "WX-150");
        }
    }
}

// Without re-selection the ring is kept by its mark, even though 150S fails with 5 and two passing
// candidates stand before it. Only its code follows the candidate.
TEST_F(JudgeSleeve, StoredRingStaysWhileItIsACandidate)
{
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}, {3, 5, "150S"}}, 0, 0);
    Ring(3, "150S");
    w->Session.Check(false, false, true);
    EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), 2);
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150S");
    EXPECT_EQ(w->Editor.Sleeve().NGCode, 5) << "the code is the candidate's now";
    EXPECT_FALSE(store().GetModified());
}

// An empty list leaves nothing to match or propose, so the opening ends without a ring and with
// the overall code 2, and TempKind stays 0 instead of taking a candidate's kind.
TEST_F(JudgeSleeve, NoCandidatesClearsTheRingWithComputedForces)
{
    script = Eval({}, 2);
    Ring(1, "150J");
    w->Session.Check(false, false, true);
    EXPECT_EQ(w->Opening().cboWelkorType->count(), 0);
    EXPECT_EQ(w->Editor.Sleeve().WelkorKind, 0);
    EXPECT_EQ(w->Editor.Sleeve().NGCode, 2);
    EXPECT_EQ(w->Editor.Sleeve().TempKind, 0);
}

// The first check is needed for its side effect: it leaves 150C as the text shown in the list, and
// that text is what the second check goes by once the stored name matches no candidate.
TEST_F(JudgeSleeve, TypedForcesTakeTheEntryShownBeforeThroughTheClick)
{
    Typed();
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    Ring(2, "150C");
    w->Session.Check(false, false, true);
    ASSERT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150C");

    // The stored ring is no candidate any more; the entry "150C" stands first now.
    EditorAccess::Sleeve(w->Editor).WelkorName = "OLD-NAME";
    // The order is swapped so that 150C moves from index 1 to index 0. Keeping the old index
    // instead of the text would pick 150J and fail the test.
    script = Eval({{2, 0, "150C"}, {1, 0, "150J"}});
    // Emptied so that the count below covers the second check alone.
    calls.clear();
    w->Session.Check(false, false, true);
    EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), 0);
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150C");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).WelkorName, "150C") << "stored by the commit";
    EXPECT_TRUE(store().GetModified()) << "a commit marks the project";
    EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1) << "the commit's own check is refused";
    EXPECT_FALSE(w->Editor.CheckLocked());
}

TEST_F(JudgeSleeve, TypedForcesWithoutAMatchingEntryKeepTheRing)
{
    Typed();
    script = Eval({{1, 0, "150J"}});
    Ring(2, "150C");
    // With the list emptied there is no shown entry to fall back on, so neither the stored name
    // nor the list leads to a candidate. With typed forces the ring then stays as it was, where
    // computed forces would clear it.
    w->Opening().cboWelkorType->clear();
    w->Session.Check(false, false, true);
    EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), -1);
    EXPECT_EQ(w->Editor.Sleeve().WelkorKind, 2);
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150C");
    EXPECT_EQ(w->Editor.Sleeve().WelkorDia, 150);
    EXPECT_FALSE(store().GetModified());
}

// Typed forces, no ring: an opening that now fails with another code than
// the one stored carries the new one, in the store, the panel and its row.
TEST_F(JudgeSleeve, ARinglessOpeningTakesTheCodeItFailsWithNow)
{
    Typed();
    const int32_t id = OpeningId();
    script = Eval({{1, 2, "150J"}}, 2, 1);  // はり成NG
    w->RefreshGirList("");
    Activate();
    const int32_t row = w->FindSleeveRow(id);
    ClickCell(row, 6);
    // These assertions fix the starting point: no ring and code 2 already stored. Without them,
    // finding 12 at the end would not show that an earlier code was replaced.
    ASSERT_EQ(StoredOpening(id).WelkorKind, 0);
    ASSERT_EQ(StoredOpening(id).NGCode, 2);
    ASSERT_EQ(grid().TextMatrix(row, 14), "はり成NG");

    // The shear typed next fails the opening with Q_NG.
    script = Eval({{1, 12, "150J"}}, 12, 1);
    // The value goes in by real focus and key events, since leaving the field with Tab is what
    // commits it and brings the new check. The stored 50 confirms the commit before the codes are
    // compared.
    ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtQDL, Qt::TabFocusReason));
    w->Opening().txtQDL->selectAll();
    QTest::keyClicks(w->Opening().txtQDL, "50");
    QTest::keyClick(w->Opening().txtQDL, Qt::Key_Tab);
    ASSERT_EQ(StoredOpening(id).QDLManual, 50);
    EXPECT_EQ(StoredOpening(id).NGCode, 12);
    EXPECT_EQ(w->Editor.Sleeve().NGCode, 12);
    EXPECT_EQ(Text(w->Panel().txt判定), "Q_NG");
    EXPECT_EQ(grid().TextMatrix(row, 14), "Q_NG");
}

TEST_F(JudgeSleeve, ReselectButtonsOnExactlyWhenReselectionWouldChangeTheRing)
{
    // "None acceptable, a ring" expects the buttons on, because re-selection would clear that
    // ring; with neither candidates nor a ring it would change nothing, so they are off.
    const struct {
        const char* what;
        std::initializer_list<Cand> cands;
        int32_t kind;
        const char* name;
        bool enabled;
    } cases[] = {
        {"first acceptable differs", {{1, 0, "150J"}, {2, 0, "150C"}}, 2, "150C", true},
        {"first acceptable is the ring", {{1, 0, "150J"}, {2, 0, "150C"}}, 1, "150J", false},
        {"code 14 first", {{1, 14, "150J"}, {2, 0, "150C"}}, 2, "150C", true},
        {"none acceptable, a ring", {{1, 3, "150J"}}, 1, "150J", true},
        {"none at all, no ring", {}, 0, "", false},
    };
    for (const auto& c : cases) {
        script = Eval(c.cands, 3);
        Ring(c.kind, c.name);
        // Both buttons start in the opposite state, so a check that left them alone would fail
        // every case.
        w->Beam().cmd再引当->setEnabled(!c.enabled);
        w->Panel().cmd再引当->setEnabled(!c.enabled);
        w->Session.Check(false, false, true);
        EXPECT_EQ(w->Panel().cmd再引当->isEnabled(), c.enabled) << c.what;
        EXPECT_EQ(w->Beam().cmd再引当->isEnabled(), c.enabled) << c.what;
    }
    Typed();
    // The two buttons are given different states, then swapped, so that a check setting both on or
    // both off is caught in either round.
    for (bool state : {true, false}) {
        script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
        Ring(2, "150C");
        w->Beam().cmd再引当->setEnabled(state);
        w->Panel().cmd再引当->setEnabled(!state);
        w->Session.Check(false, false, true);
        EXPECT_EQ(w->Beam().cmd再引当->isEnabled(), state) << "typed forces keep the buttons";
        EXPECT_EQ(w->Panel().cmd再引当->isEnabled(), !state);
    }
}

TEST_F(JudgeSleeve, ReselectButtonChoosesAnew)
{
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    Ring(2, "150C");
    w->Session.Check(false, false, true);
    ASSERT_TRUE(w->Panel().cmd再引当->isEnabled());
    w->Panel().cmd再引当->click();
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150J");
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).WelkorName, "150J");
    // The opening now carries the first acceptable candidate, so choosing again would change
    // nothing and the button goes off.
    EXPECT_FALSE(w->Panel().cmd再引当->isEnabled());
}

// Without a length nothing is evaluated, and nothing of an earlier check
// stays on the panel.
TEST_F(JudgeSleeve, SpanZeroEvaluatesNothingAndClearsThePanel)
{
    // Leftover text and a leftover entry are planted after the length is removed; otherwise an
    // empty panel could simply mean that nothing had ever been shown.
    EditBeam([](GirderRecord& g) { g.Span = 0; });
    w->Panel().txt判定->setText(QStringLiteral("earlier"));
    w->Opening().cboWelkorType->addItem(QStringLiteral("earlier"));
    w->Session.Check(true, true, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(zoneCalls, 0);
    EXPECT_EQ(Text(w->Panel().txt判定), "");
    EXPECT_EQ(w->Opening().cboWelkorType->count(), 0);
    EXPECT_FALSE(w->Editor.CheckLocked());
}

TEST_F(JudgeSleeve, ANestedCheckReturnsAtOnce)
{
    script = Eval({{1, 0, "150J"}});
    bool insideLocked = false;
    // Starting at -1 makes the test fail if the hook never runs; 0 would look like a nested check
    // that was refused.
    int callsInside = -1;
    bool first = true;
    nested = [&] {
        // The hook acts once, so a later call during the same check cannot overwrite what the
        // first one recorded.
        if (!first) return;
        first = false;
        insideLocked = w->Editor.CheckLocked();
        const std::size_t before = calls.size();
        w->Session.Check(true, true, true);
        callsInside = static_cast<int>(calls.size() - before);
    };
    w->Session.Check(false, false, true);
    EXPECT_TRUE(insideLocked);
    EXPECT_EQ(callsInside, 0);
    EXPECT_FALSE(w->Editor.CheckLocked());
}

TEST_F(JudgeSleeve, AFailingEngineLeavesThePanelAndReleasesTheLock)
{
    script = Eval({{1, 0, "150J"}});
    w->Session.Check(false, false, true);
    const std::string judged = Text(w->Panel().txt判定);
    engineFails = true;
    // The exception passes through the check to the caller, and the lock has to be released on
    // that way out too: while it is held, every further check returns at once.
    EXPECT_ANY_THROW(w->Session.Check(false, false, true));
    EXPECT_FALSE(w->Editor.CheckLocked());
    EXPECT_EQ(Text(w->Panel().txt判定), judged);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"150J"}));

    // From a button the failure is reported and the program goes on.
    fake.messages.clear();
    // A disabled button ignores click(), so it is enabled first to be sure the failing check is
    // reached.
    w->Panel().cmd再引当->setEnabled(true);
    w->Panel().cmd再引当->click();
    EXPECT_FALSE(w->Editor.CheckLocked());
    EXPECT_EQ(fake.messages.size(), 1u);
    engineFails = false;
    calls.clear();
    w->Session.Check(false, false, true);
    // A lock still held after the failure would give 0 calls here.
    EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1) << "the next check runs";
}

TEST_F(JudgeSleeve, NeighbourRingsAreTheInstallableTypesOfTheBeam)
{
    script = Eval({{1, 0, "150J"}});
    // The second argument is the row's code: 150C with 13 is left out of the neighbour list, while
    // the two rows with 0 are offered.
    ZoneRow("150J", 0);
    ZoneRow("150C", 13);
    ZoneRow("200J", 0);
    w->Guide().cboPMinWelkor->clear();
    w->Guide().cboPMinWelkor->addItems({QStringLiteral("100J"), QStringLiteral("200J")});
    w->Guide().cboPMinWelkor->setCurrentIndex(1);
    w->Session.Check(false, false, true);
    ASSERT_EQ(w->Guide().cboPMinWelkor->count(), 2);
    EXPECT_EQ(w->Guide().cboPMinWelkor->itemText(0).toStdString(), "150J");
    EXPECT_EQ(w->Guide().cboPMinWelkor->itemText(1).toStdString(), "200J");
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), 1) << "the neighbour's ring stays chosen";
    // The pitch is worked out between the opening's own 150J and the neighbour's 200J, so it also
    // shows that the choice survived the refill.
    EXPECT_EQ(Text(w->Guide().txtPMin), modMain::GetMinHolePitch("150J", "200J", 1));

    // Without the refill the list stays; a ring no longer listed leaves none chosen.
    zone = ZoneTable{};
    // Only 150J is left in the zone table, so the kept list of two and the refilled list of one
    // can be told apart by their counts.
    ZoneRow("150J", 0);
    w->Session.Check(false, false, false);
    EXPECT_EQ(w->Guide().cboPMinWelkor->count(), 2);
    w->Session.Check(false, false, true);
    EXPECT_EQ(w->Guide().cboPMinWelkor->count(), 1);
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
}

} // namespace
