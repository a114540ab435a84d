// The beam and opening commands: adding, copying and deleting, singly and as
// a selection of list rows; the refusals that keep one beam per floor and
// one opening per beam.
#include <QCheckBox>
#include <QLineEdit>

#include "EditFixture.h"

namespace {

using A = Services::Answer;

// Drives the main window's edit commands on a small project and checks three things after each
// one: the records in the store, the rows of the list and the messages raised. A test builds its
// floor, selects rows, queues an answer where a question is expected and then runs the command.
// Refused or declined commands are checked by comparing the store's data bytes before and after,
// so a change in any stored record shows. Row numbers written into the tests depend on the layout
// TwoBeams builds.
class Items : public EditFixture {
protected:
    // Floor 1 as the list shows it:
    //   row 2 G1 (length 6000), rows 3 to 5 its openings at 1000, 2000, 3000;
    //   row 6 G2 (6000), rows 7 and 8 its openings at 500 and 1500.
    void TwoBeams()
    {
        Open();
        g1 = w->Editor.Girder().GirID;
        GirderRecord g = Beam(g1);
        g.Span = 6000;
        store().SetGirder(g, true);
        SetPosition(g.SlvIDs[1], 1000);
        AddOpening(g1, 2000);
        AddOpening(g1, 3000);
        g2 = AddBeam(1, "G2", 6000).GirID;
        SetPosition(Beam(g2).SlvIDs[1], 500);
        AddOpening(g2, 1500);
        // The records were written straight to the store, so the list has to be refilled before
        // rows can be selected by number.
        w->RefreshGirList("");
        SelectRowByCode(3);
        // Building the floor changes the store; clearing the flag here lets a later GetModified()
        // be credited to the command under test.
        store().SetModified(false);
        // Two caption rows, G1 with three openings and G2 with two: 2 + 4 + 3 = 9. The fixed row
        // numbers in the tests rest on this.
        ASSERT_EQ(grid().Rows(), 9);
        ASSERT_EQ(grid().TextMatrix(6, 6), "G2");
    }

    int32_t g1 = 0, g2 = 0;
};

TEST_F(Items, MultipleBeamDeletionsAreRefusedOrAskedByTheNumberOfBeams)
{
    // An opening row counts for its beam, and a beam counts once. Rows 5 to 7 hold G1's last
    // opening, G2 and G2's first opening, so both beams are touched and the command is refused;
    // rows 3 to 4 and rows 2 to 5 each come to one beam.
    const struct {
        const char* what;
        int32_t from, to;
        const char* message;  // a refusal, or the question
        bool critical;
    } cases[] = {
        {"every row", 2, 8, "すべての梁は削除できません。", true},
        {"an opening of each beam", 5, 7, "すべての梁は削除できません。", true},
        {"two openings of one beam", 3, 4, "現在選択している梁 1 本を削除してもよろしいですか？", false},
        {"a beam with its openings", 2, 5, "現在選択している梁 1 本を削除してもよろしいですか？", false},
    };
    TwoBeams();
    const std::string before = store().MakeDataBytes(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.messages.clear();
        Answer({A::No});
        SelectRows(c.from, c.to);
        Click("mnuEditDeleteGir");
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.message);
        EXPECT_EQ(fake.messages[0].icon, c.critical ? Services::Icon::Critical : Services::Icon::Question);
        EXPECT_EQ(store().MakeDataBytes(0), before);
    }
}

TEST_F(Items, DeletingBeamsTakesTheirOpeningsAlong)
{
    TwoBeams();
    // One row: the current beam by name.
    SelectRowByCode(7);
    // Row 7 is an opening of G2, yet the question names the beam it belongs to.
    Answer({A::No});
    Click("mnuEditDeleteGir");
    EXPECT_EQ(LastMessage(), "梁 「G2」 を削除してもよろしいですか？");
    EXPECT_EQ(store().GetGirderCount(), 2);

    Answer({A::Yes});
    // Only G1's openings are selected, not its own row 2; the beam still goes, with all three.
    SelectRows(3, 5);
    // Read after the selection, so that only scrolling caused by the deletion would make the later
    // comparison fail.
    const int32_t top = grid().TopRow();
    Click("mnuEditDeleteGir");
    EXPECT_EQ(store().GetGirderCount(), 1);
    // Looking up a deleted beam gives a record with id 0.
    EXPECT_EQ(Beam(g1).GirID, 0);
    EXPECT_EQ(store().GetSleeveCount(), 2);  // G2's two
    EXPECT_EQ(Floor(1).GirCount(), 1);
    // G1's four rows are gone, 9 - 4 = 5, and G2 moves up from row 6 to row 2.
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(grid().TextMatrix(2, 6), "G2");
    EXPECT_EQ(grid().TopRow(), top);
    EXPECT_TRUE(store().GetModified());
}

TEST_F(Items, MultipleOpeningDeletionsAreRefusedAsAWhole)
{
    // In the last case row 7 is just one of G2's two openings, but G1 would lose all of its own,
    // so nothing is deleted, not even row 7.
    const struct {
        const char* what;
        std::vector<int32_t> rows;
        const char* message;
    } cases[] = {
        {"a beam row among openings", {4, 5, 6}, "ウェルコル削除のコマンドで梁は削除できません。"},
        {"every opening of G1", {3, 4, 5}, "梁のすべてのウェルコルを削除することはできません。"},
        {"every opening of G1 and one of G2", {3, 4, 5, 7}, "梁のすべてのウェルコルを削除することはできません。"},
    };
    TwoBeams();
    const std::string before = store().MakeDataBytes(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake.messages.clear();
        // Needs the rows in ascending order. For 3, 4, 5 the span 5 - 3 + 1 equals the three rows;
        // for 3, 4, 5, 7 it is 5 against four rows, so they are picked one by one.
        const bool contiguous = c.rows.back() - c.rows.front() + 1 == static_cast<int32_t>(c.rows.size());
        if (contiguous) {
            SelectRows(c.rows.front(), c.rows.back());
        } else {
            // Rows apart: the list reports them as a list box would.
            grid().SetSelectionMode(VSFlexGrid::flexSelectionListBox);
            // Clears what the previous case left selected, which would otherwise add to the count.
            for (int32_t r = 2; r < grid().Rows(); ++r) grid().SetIsSelected(r, false);
            for (int32_t r : c.rows) grid().SetIsSelected(r, true);
        }
        ASSERT_EQ(grid().SelectedRows(), static_cast<int32_t>(c.rows.size()));
        w->ExecToolCommand("mnuEditDeleteWK");
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, c.message);
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        EXPECT_EQ(store().MakeDataBytes(0), before);
    }
}

TEST_F(Items, DeletingTwoOfThreeOpeningsAsksWithTheNumber)
{
    TwoBeams();
    const std::string before = store().MakeDataBytes(0);
    Answer({A::No});
    SelectRows(3, 4);
    Click("mnuEditDeleteWK");
    EXPECT_EQ(LastMessage(), "現在選択している 2 個のウェルコルを削除してもよろしいですか？");
    EXPECT_EQ(store().MakeDataBytes(0), before);

    Answer({A::Yes});
    SelectRows(3, 4);
    Click("mnuEditDeleteWK");
    EXPECT_EQ(Positions(g1), (std::vector<double>{3000}));
    // Five openings less two; the list likewise drops from 9 rows to 7.
    EXPECT_EQ(store().GetSleeveCount(), 3);
    EXPECT_EQ(grid().Rows(), 7);

    // One row: the current opening.
    SelectRowByCode(w->FindSleeveRow(Beam(g2).SlvIDs[2]));
    Answer({A::Yes});
    Click("mnuEditDeleteWK");
    EXPECT_EQ(fake.messages.back().text, "現在選択しているウェルコルを削除してもよろしいですか？");
    EXPECT_EQ(Positions(g2), (std::vector<double>{500}));
}

// The new opening sits at mid-depth of the beam (400 deep), its row is
// current and the focus waits in the position box; the list keeps its
// scroll position. With the start-end joint ticked the opening and the
// beam take the joint into account.
TEST_F(Items, ANewOpeningStandsAtMidDepthInTheListAsItWas)
{
    Open();
    Activate();
    // Twelve beams make the list long enough to scroll, so that a kept top row means something.
    for (int i = 2; i <= 12; ++i) AddBeam(1, "G" + std::to_string(i), 6000);
    w->RefreshGirList("");
    const int32_t girId = Beam(Floor(1).GirIDs[8]).GirID;
    grid().SetTopRow(10);
    SelectRowByCode(w->FindGirderRow(girId));
    ASSERT_EQ(w->Editor.Girder().GirID, girId);
    ASSERT_EQ(w->Editor.Girder().Sec.D, 400);
    const int32_t top = grid().TopRow();

    // The unticked pass comes first, while the beam's JointUse is still 0; the ticked pass then
    // has to turn it to 1.
    for (const bool joint : {false, true}) {
        SCOPED_TRACE(joint);
        w->Beam().chk端部->setChecked(joint);
        const int32_t count = store().GetSleeveCount();
        Click("mnuEditAddWK");
        ASSERT_EQ(store().GetSleeveCount(), count + 1);
        const SleeveRecord s = Opening(store().LastSleeveId());
        EXPECT_EQ(s.GirID, girId);
        EXPECT_EQ(s.HolePos, 0);
        EXPECT_EQ(s.Henshin, 200);
        EXPECT_EQ(s.Dia, 0);
        EXPECT_EQ(s.WelkorKind, 0);
        EXPECT_EQ(s.FigView, 1);
        EXPECT_EQ(s.JointC, joint ? 1 : 0);
        EXPECT_EQ(Beam(girId).JointUse, joint ? 1 : 0);
        EXPECT_EQ(w->Editor.Sleeve().SlvID, s.SlvID);
        EXPECT_EQ(grid().Row(), w->FindSleeveRow(s.SlvID));
        EXPECT_EQ(grid().IsCollapsed(w->FindGirderRow(girId)), 0);
        EXPECT_EQ(grid().TopRow(), top);
        // Polls for up to two seconds, as the focus may only arrive once events are processed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->Opening().txtHolePos->hasFocus(); }, 2000));
    }
}

TEST_F(Items, ACopiedOpeningKeepsItsPlaceAndRing)
{
    TwoBeams();
    SleeveRecord s = Opening(Beam(g1).SlvIDs[2]);
    s.Dia = 150;
    s.WelkorKind = 1;
    s.WelkorDia = 150;
    s.WelkorName = "150J";
    store().SetSleeve(s, nullptr, true);
    w->RefreshGirList("");
    SelectRowByCode(w->FindSleeveRow(s.SlvID));
    Click("mnuEditCopyWK");
    const GirderRecord g = Beam(g1);
    ASSERT_EQ(g.SlvCount(), 4);
    EXPECT_EQ(Positions(g1), (std::vector<double>{1000, 2000, 2000, 3000}));
    // Two openings now stand at 2000, so the copy is found by the last id given out, not by its
    // position.
    const SleeveRecord copy = Opening(store().LastSleeveId());
    EXPECT_NE(copy.SlvID, s.SlvID);
    EXPECT_EQ(copy.HolePos, 2000);
    EXPECT_EQ(copy.Dia, 150);
    EXPECT_EQ(copy.WelkorName, s.WelkorName);
    EXPECT_EQ(copy.WelkorKind, s.WelkorKind);
    EXPECT_GT(w->FindSleeveRow(copy.SlvID), 0);
}

TEST_F(Items, ACopiedBeamKeepsItsNameAndStandsLastWithItsOpenings)
{
    TwoBeams();
    SelectRowByCode(4);  // an opening of G1
    Click("mnuEditCopyGir");
    const FloorRecord f = Floor(1);
    ASSERT_EQ(f.GirCount(), 3);
    // The ids count from 1, so index 3 is the last of the three beams.
    const GirderRecord copy = Beam(f.GirIDs[3]);
    EXPECT_EQ(copy.Name, "G1");
    EXPECT_EQ(copy.Span, 6000);
    EXPECT_GT(copy.GirID, g2);
    EXPECT_EQ(Positions(copy.GirID), (std::vector<double>{1000, 2000, 3000}));
    // Each copied opening must point to the new beam, not back to G1.
    for (int32_t id : copy.SlvIDs) EXPECT_EQ(Opening(id).GirID, copy.GirID);
    EXPECT_EQ(Positions(g1), (std::vector<double>{1000, 2000, 3000}));
    // The five openings of the two beams and three copies.
    EXPECT_EQ(store().GetSleeveCount(), 8);
    EXPECT_EQ(w->Editor.Girder().GirID, copy.GirID);
    EXPECT_EQ(grid().Row(), w->FindGirderRow(copy.GirID));

    // A new beam: the default one, last and current.
    Click("mnuEditAddGir");
    const GirderRecord added = Beam(Floor(1).GirIDs[4]);
    EXPECT_EQ(added.Name, "G1");
    EXPECT_EQ(added.Size, "400*200*8*13");
    EXPECT_EQ(added.SlvCount(), 1);
    EXPECT_EQ(w->Editor.Girder().GirID, added.GirID);
    // Neither copying nor adding a beam asks or reports anything.
    EXPECT_TRUE(fake.messages.empty());
}

} // namespace
