// Commits of the input pages' edits: stored as a change of the project,
// checked again, the beam's rows rewritten; the order of the openings kept
// as the store has it; the list's in-cell edits reaching the check.
#include "CheckFixture.h"
#include "tests/support/EditorAccess.h"

namespace {

// Column 19 of an opening's row holds the opening's id, so the test of the order uses this to tell
// which opening a row shows.
int32_t IdAt(VSFlexGrid& g, int32_t row, int32_t col) { return zQJComProc::SafeCLng(Variant(g.TextMatrix(row, col))); }

TEST_F(CommitEdits, NothingWhileThePagesAreFilled)
{
    script = Eval({{1, 0, "150J"}});
    // While this flag is set both commits return before storing or checking. The working records
    // are changed directly below, so a commit that ignored the flag would put 2500 and 7000 into
    // the store in place of 1500 and 6000.
    EditorAccess::Filling(w->Editor) = true;
    EditorAccess::Sleeve(w->Editor).HolePos = 2500;
    EditorAccess::Girder(w->Editor).Span = 7000;
    w->Session.CommitOpening();
    w->Session.CommitBeam(true);
    EditorAccess::Filling(w->Editor) = false;
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).HolePos, 1500);
    EXPECT_EQ(StoredBeam().Span, 6000);
    EXPECT_FALSE(store().GetModified());
}

TEST_F(CommitEdits, StoredCheckedAndTheRowsRewritten)
{
    script = Eval({{1, 0, "150J"}});
    const int32_t row = w->FindSleeveRow(w->Editor.Sleeve().SlvID);
    ASSERT_GT(row, 0);
    ASSERT_EQ(grid().TextMatrix(row, 7), "") << "as the list showed it at load";

    // Without a current row the rows stay as they were.
    SelectRowByCode(0);
    // Storing and checking do not depend on a current row: the ring 150J reaches the store, while
    // the list cell stays empty because only the rewriting of the rows is left out.
    w->Session.CommitOpening();
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).WelkorName, "150J");
    EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1);
    EXPECT_EQ(grid().TextMatrix(row, 7), "");

    // With one the beam's rows show the ring chosen anew.
    SelectRowByCode(row);
    // Selecting the row has already brought the cell up to 150J, so the 150C expected further down
    // can only come from the commit of the beam.
    ASSERT_EQ(grid().TextMatrix(row, 7), "150J");
    // The scripted answer now lists 150C first. A beam commit with true takes the first entry
    // again instead of keeping the stored 150J.
    script = Eval({{2, 0, "150C"}, {1, 0, "150J"}});
    calls.clear();
    w->Session.CommitBeam(true);
    EXPECT_EQ(CallsFor(w->Editor.Sleeve().SlvID), 1);
    EXPECT_EQ(grid().TextMatrix(row, 7), "150C");
}

TEST_F(CommitEdits, ABeamEditChoosesEveryRingAnewAnOpeningEditKeepsThem)
{
    const int32_t other = AddOpening(4000);
    Load(w->Editor.Sleeve().SlvID);
    // Both openings start with 150C, the second entry of the script below. A ring that is kept
    // then reads 150C and one chosen anew reads 150J.
    for (int32_t id : {w->Editor.Sleeve().SlvID, other}) {
        SleeveRecord s = StoredOpening(id);
        s.WelkorKind = 2, s.WelkorDia = 150, s.WelkorName = "150C";
        store().SetSleeve(s, nullptr, false);
    }
    // The store was written directly, so the opening is loaded again to give the editor the 150C
    // before anything is committed.
    Load(w->Editor.Sleeve().SlvID);
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    w->Session.CommitOpening();
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150C");
    EXPECT_EQ(StoredOpening(other).WelkorName, "150C");
    // The new choice reaches the neighbour too, not just the opening being edited.
    w->Session.CommitBeam(true);
    EXPECT_EQ(w->Editor.Sleeve().WelkorName, "150J");
    EXPECT_EQ(StoredOpening(other).WelkorName, "150J");
    EXPECT_TRUE(store().GetModified());
}

TEST_F(CommitEdits, AnOpeningMovedPastItsNeighbourStaysInPlace)
{
    const int32_t first = w->Editor.Sleeve().SlvID;
    EditOpening([](SleeveRecord& s) { s.HolePos = 300; });
    const int32_t second = AddOpening(600);
    script = Eval({{1, 0, "150J"}});
    Load(first);
    w->RefreshGirList("");
    SelectRowByCode(w->FindSleeveRow(first));
    ASSERT_EQ(w->Editor.Girder().SlvIDs, (List1<int32_t>{first, second}));

    // From 300 to 900 the opening passes its neighbour at 600, so the ids must swap from first,
    // second to second, first.
    EditorAccess::Sleeve(w->Editor).HolePos = 900;
    calls.clear();
    w->Session.CommitOpening();
    EXPECT_EQ(StoredBeam().SlvIDs, (List1<int32_t>{second, first}));
    ASSERT_FALSE(calls.empty());
    // The first evaluation already has the swapped order, so the store must sort the openings
    // before the check starts.
    EXPECT_EQ(calls.front().girder.SlvIDs, (List1<int32_t>{second, first})) << "the engine sees the new neighbours";
    // A later beam commit must not write the earlier order back from the editor's own record.
    w->Session.CommitBeam(false);
    EXPECT_EQ(StoredBeam().SlvIDs, (List1<int32_t>{second, first}));
    const int32_t beamRow = w->FindGirderRow(StoredBeam().GirID);
    EXPECT_EQ(IdAt(grid(), beamRow + 1, 19), second);
    EXPECT_EQ(IdAt(grid(), beamRow + 2, 19), first);
}

TEST_F(CommitEdits, WithoutASeparateEndMemberTheCentreSectionJudgesTheRatio)
{
    // SRC, D 400, Drc 600; the opening in the start-end zone; Lp 1001.
    EditBeam([](GirderRecord& g) {
        g.Kouzou = 2;
        g.RCHarisei = 600;
        g.JointLF = 1;
        g.JointDisLF = 1000;
        // With no end member its size is empty and its concrete depth 0, so the ratios must come
        // from the centre section: 160 / 400 = 0.4 and 160 / 600 = 0.267.
        g.MemberLF = 0;
        g.SeriesLF = 3;
        g.SizeLF = "";
        g.RCHariseiLF = 0;
    });
    EditOpening([](SleeveRecord& s) {
        s.HolePos = 500;
        s.Dia = 160;
    });
    script = Eval({{1, 0, "150J"}});
    script.EndZone = true;
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txtdD), "0.4");
    EXPECT_EQ(Back(w->Panel().txtdD), kPassBack);  // 160 <= 0.7 x 400
    EXPECT_EQ(Text(w->Panel().txtdDrc), "0.267");
    EXPECT_EQ(Back(w->Panel().txtdDrc), kPassBack);  // 160 <= 0.28 x 600 within Lp

    // A separate end member governs in its zone.
    EditBeam([](GirderRecord& g) {
        // The same opening is now divided by the end member's depths: 160 / 300 = 0.533 and 160 /
        // 500 = 0.32. The limits become 210 and 140, so only the second ratio fails.
        g.MemberLF = 1;
        g.SizeLF = "300*150*6.5*9";
        g.RCHariseiLF = 500;
    });
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txtdD), "0.533");
    EXPECT_EQ(Back(w->Panel().txtdD), kPassBack);  // 160 <= 0.7 x 300
    EXPECT_EQ(Text(w->Panel().txtdDrc), "0.32");
    EXPECT_EQ(Back(w->Panel().txtdDrc), kFailBack);  // 160 > 0.28 x 500
}

TEST_F(CommitEdits, TheListsInCellEditsReachTheCheck)
{
    script = Eval({{1, 0, "150J"}});
    w->RefreshGirList("");
    const int32_t row = w->FindSleeveRow(w->Editor.Sleeve().SlvID);
    SelectRowByCode(row);
    ASSERT_EQ(w->Editor.Sleeve().SlvID, OpeningId());
    // Cleared after the selection, so that the flag seen after the first edit comes from that
    // edit.
    store().SetModified(false);
    const struct {
        int32_t col;
        const char* text;
    } edits[] = {{8, "2000"}, {9, "180"}, {6, "200"}};
    // Columns 8, 9 and 6 are the position, the height and the diameter. The diameter comes last,
    // so the final evaluation must already carry 200.
    for (const auto& e : edits) {
        calls.clear();
        TypeIntoCell(row, e.col, e.text);
        EXPECT_EQ(grid().TextMatrix(row, e.col), e.text) << e.col;
        // The list may show the item again, which checks it once more.
        EXPECT_GE(CallsFor(w->Editor.Sleeve().SlvID), 1) << e.col;
        EXPECT_TRUE(store().GetModified());
    }
    const SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
    EXPECT_EQ(s.HolePos, 2000);
    EXPECT_EQ(s.Henshin, 180);
    EXPECT_EQ(s.Dia, 200);
    EXPECT_EQ(calls.back().sleeve.Dia, 200);
}

TEST_F(CommitEdits, TheZoneStudyShowsItsViewInsteadOfTheCheck)
{
    script = Eval({{1, 0, "150J"}});
    // In this mode a commit still stores the edit and marks the project changed, but the engine is
    // not called. Even the beam commit with true, which otherwise picks rings anew, leaves the
    // opening without one.
    w->CalcMode = 2;
    EditorAccess::Sleeve(w->Editor).HolePos = 2500;
    w->Session.CommitOpening();
    w->Session.CommitBeam(true);
    w->CalcMode = 1;
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).HolePos, 2500);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).WelkorKind, 0) << "no ring is chosen";
    EXPECT_TRUE(store().GetModified());
}

} // namespace
