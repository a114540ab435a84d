// The editor's commands on the project's floors, beams and openings without
// any window: each stores every record it changes once, answers what it
// added, removed or rewrote, leaves the project marked (a view state does
// not), and keeps the undo list but for the entries of deleted openings.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/modMain_project.h"
#include "common/AppFolder.h"
#include "calc/modDummy.h"
#include "check/ProjectEditor.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "tests/file/TempDir.h"
#include "tests/support/EditorAccess.h"
#include "tests/support/StoreRecords.h"

namespace {

using Ids = std::vector<int32_t>;
using Writes = std::map<std::pair<char, int32_t>, int>;

// Floor 1 with two beams: G1 (built up 500*200*10*16, span 6000) with
// openings 1 at 1500 and 2 at 3000, and G2 (the default beam) with opening
// 3 at 1000. Opening 1 is current; the undo list holds an Lh edit of
// opening 1 and an E edit of opening 3.
class EditorCommands : public ::testing::Test {
protected:
    // Builds the project from bottom to top: records first, then the editor on the finished store,
    // then the undo entries. The modified flag is cleared and the counting starts only after the
    // writes they must not see, so each test measures its own command alone.
    void SetUp() override
    {
        // The new project already holds floor 1, beam 1 and opening 1; the lines below reshape
        // these instead of adding them.
        modDummy::MakeNewProject();
        GirderRecord g = Beam(1);
        g.Series = 3;  // built up: its size needs no section table
        g.Size = "500*200*10*16";
        // The beam-set cases further down use 6000 as the stored span, so a change here must be
        // made there as well.
        g.Span = 6000;
        store().SetGirder(g, false);
        SleeveRecord s = Opening(1);
        s.HolePos = 1500;
        s.Dia = 150;
        store().SetSleeve(s, nullptr, false);
        // The same record is reused, so opening 2 takes over the diameter of 150 along with the
        // other fields; AddSleeve stores it under a new id while opening 1 stays at 1500.
        s.HolePos = 3000;
        store().AddSleeve(s, nullptr);
        GirderRecord g2;
        SleeveRecord s3;
        // Fills both records with a stored beam and its opening, here ids 2 and 3, so the changes
        // to them below go back through SetGirder and SetSleeve.
        modDummy::AddDefaultGirder(g2, s3, 1);
        g2.Name = "G2";
        g2.Series = 3;
        store().SetGirder(g2, false);
        s3.HolePos = 1000;
        store().SetSleeve(s3, nullptr, false);
        // Drops any mark the preparation left. Without it a test could not tell whether its own
        // command marked the project.
        store().SetModified(false);

        editor.Attach(store(), program.app.gobjWelkor);
        EditorAccess::Engine(editor).EvaluateHole = [](const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                                        modDummy::HoleEvaluation& out) {
            out = modDummy::HoleEvaluation{};
            return 0;
        };
        EditorAccess::Engine(editor).EvaluateGirderHoles = [](const clsWELKORData&, const GirderRecord&, List1<double>&, ZoneTable&,
                                               uint8_t&, uint8_t&, uint8_t&, double&, int16_t&) { return 0; };
        // A fatal failure here keeps the test body from running, so no test works on an editor
        // without a current opening.
        ASSERT_TRUE(editor.SelectOpening(1));
        // The second member is the opening's id, by which the deletion tests tell which entry has
        // to go: this one belongs to G1's opening, the next one to G2's.
        editor.Edits().PushUndo(UndoEntry{1, 1, 1000, 1500});
        editor.Edits().PushUndo(UndoEntry{2, 3, 180, 200});
        Observe();
    }
    // The observer holds a pointer to this fixture and counts into maps that are destroyed before
    // the store's owner. Taking it off here keeps a late write from reaching them.
    void TearDown() override { store().ObserveWrites({}); }

    // Starts the count afresh. Tests call it again after preparing steps, so that the expected
    // writes are those of the one command that follows.
    void Observe()
    {
        edits.clear();
        views.clear();
        // Picks the map by the mark and raises the record's count, which starts at 0. A beam
        // written twice ends as {G,1} with 2 and so differs from Once, which expects 1.
        store().ObserveWrites([this](char kind, int32_t id, bool marked) { ++(marked ? edits : views)[{kind, id}]; });
    }

    // Goes through the owner at each call instead of keeping a reference, since opening a project
    // or starting a new one puts another store in its place.
    clsWELKORData& store() { return *program.app.gobjWelkorData; }
    // These readers return records by value: changing one does nothing to the store until it is
    // set again. An id that is gone gives a record whose own id is 0, which the deletion tests
    // rely on.
    GirderRecord Beam(int32_t id) { return StoreRecords::Girder(store(), id); }
    SleeveRecord Opening(int32_t id) { return StoreRecords::Sleeve(store(), id); }
    FloorRecord Floor(int32_t id) { return StoreRecords::Floor(store(), id); }
    std::vector<double> Positions(int32_t girId) { return StoreRecords::Positions(store(), girId); }
    // Turns the store's list into a vector, so that it can be compared with an Ids value in a
    // single expectation.
    static Ids Of(const List1<int32_t>& list) { return Ids(list.begin(), list.end()); }
    // Every record written once, as an edit, and nothing else.
    static Writes Once(std::initializer_list<std::pair<char, int32_t>> records)
    {
        Writes w;
        // Assigns 1 rather than counting up, so the result states the wish and not a tally. The
        // whole map is compared, so a missing, extra or repeated write fails alike. It serves the
        // unmarked writes too.
        for (const auto& r : records) w[r] = 1;
        return w;
    }

    // Declared before the editor and therefore destroyed after it: the editor works on the store
    // that this object owns.
    ProgramCore program;
    ProjectEditor editor;
    Writes edits;  // marked writes, additions and removals
    Writes views;  // writes that leave the modified flag
};

TEST_F(EditorCommands, ACopiedBeamAndItsOpeningsAreAddedOnceEach)
{
    const EditorView view = editor.Items().AddBeam(true);
    // Ids go on from the highest in use: beams 1 and 2 give 3, openings 1 to 3 give 4 and 5.
    EXPECT_EQ(edits, Once({{'G', 3}, {'S', 4}, {'S', 5}}));
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(view.girders.added, Ids{3});
    EXPECT_EQ(view.sleeves.added, (Ids{4, 5}));
    // The floor's beam list has grown, yet no write of the floor is counted above. The view has to
    // name the floor itself, as the edits do not show it.
    EXPECT_EQ(view.floors.rewritten, Ids{1});
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    EXPECT_TRUE(view.modified);
    EXPECT_TRUE(store().GetModified());

    const GirderRecord copy = Beam(3);
    EXPECT_EQ(copy.Name, "G1") << "the copy keeps the name";
    EXPECT_EQ(copy.Size, "500*200*10*16");
    EXPECT_EQ(Positions(3), (std::vector<double>{1500, 3000}));
    EXPECT_EQ(Opening(4).Dia, 150);
    EXPECT_EQ(Of(Floor(1).GirIDs), (Ids{1, 2, 3})) << "the last beam of the floor";
    EXPECT_EQ(Of(Beam(1).SlvIDs), (Ids{1, 2})) << "the source keeps its openings";
    EXPECT_EQ(editor.Girder().GirID, 3);
    // The first of the copied openings becomes current, so beam and opening still belong together.
    EXPECT_EQ(editor.Sleeve().SlvID, 4);
    EXPECT_EQ(editor.History().Count(), 2) << "not on the undo list";
}

TEST_F(EditorCommands, ANewBeamIsTheDefaultBeamWithOneOpening)
{
    const EditorView view = editor.Items().AddBeam(false);
    EXPECT_EQ(edits, Once({{'G', 3}, {'S', 4}}));
    EXPECT_EQ(view.girders.added, Ids{3});
    EXPECT_EQ(view.sleeves.added, Ids{4});
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    const GirderRecord g = Beam(3);
    // The default beam brings its own name, although beam 1 is called G1 too. Names need not be
    // unique; the id tells beams apart.
    EXPECT_EQ(g.Name, "G1");
    EXPECT_EQ(g.Tori, "X1Y1");
    EXPECT_EQ(g.Size, "400*200*8*13");
    EXPECT_EQ(g.Span, 0);
    EXPECT_EQ(g.FloorID, 1);
    const SleeveRecord s = Opening(4);
    EXPECT_EQ(s.HolePos, 0);
    EXPECT_EQ(s.Dia, 0);
    // Half of the default beam's depth of 400, the first number of its size.
    EXPECT_EQ(s.Henshin, 200);
    EXPECT_EQ(s.FigView, 1);
    EXPECT_EQ(editor.Girder().GirID, 3);
    EXPECT_EQ(editor.Sleeve().SlvID, 4);
    EXPECT_EQ(editor.History().Count(), 2);
}

TEST_F(EditorCommands, ACopiedOpeningStandsBesideItsSource)
{
    const EditorView view = editor.Items().AddOpening(true);
    EXPECT_EQ(edits, Once({{'S', 4}}));
    EXPECT_TRUE(views.empty());
    // An idle view can still carry changes: the opening is added and the project marked. A caller
    // must not take idle to mean that nothing was stored.
    EXPECT_TRUE(view.idle) << "nothing checked";
    EXPECT_EQ(view.sleeves.added, Ids{4});
    // The beam is reported because its list of openings changed, though only the opening counts as
    // a write.
    EXPECT_EQ(view.girders.rewritten, Ids{1});
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    EXPECT_TRUE(view.modified);
    // The copy stands exactly at its source's 1500, so equal positions are allowed. It comes
    // before the 3000 of opening 2 although its id is higher.
    EXPECT_EQ(Positions(1), (std::vector<double>{1500, 1500, 3000}));
    EXPECT_EQ(Opening(4).Dia, 150);
    EXPECT_EQ(editor.Sleeve().SlvID, 4);
    EXPECT_EQ(editor.History().Count(), 2);
}

TEST_F(EditorCommands, ANewOpeningStandsAtMidDepthOfItsBeam)
{
    const EditorView view = editor.Items().AddOpening(false);
    EXPECT_EQ(edits, Once({{'S', 4}}));
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(view.idle);
    const SleeveRecord s = Opening(4);
    EXPECT_EQ(s.GirID, 1);
    EXPECT_EQ(s.FloorID, 1);
    EXPECT_EQ(s.HolePos, 0);
    // The depth is the first number of the size 500*200*10*16, and 500 / 2 = 250. The default
    // beam's 200 would show that the size of the current beam was not used.
    EXPECT_EQ(s.Henshin, 250) << "half of 500";
    EXPECT_EQ(s.FigView, 1);
    EXPECT_EQ(s.JointC, 0);
    EXPECT_EQ(s.Dia, 0);
    // Without a start-end joint in the beam's record nothing is switched on, so the beam needs no
    // write; the next test has the opposite case.
    EXPECT_EQ(Beam(1).JointUse, 0);
    EXPECT_EQ(Positions(1), (std::vector<double>{0, 1500, 3000}));
}

// On a beam whose record has the start-end joint, the joint is switched on
// for the beam, which is committed and checked before the opening is stored.
TEST_F(EditorCommands, ANewOpeningWithTheJointCommitsItsBeam)
{
    GirderRecord g = Beam(1);
    g.JointLF = 1;
    store().SetGirder(g, false);
    // The joint was set in the store behind the editor's back. Selecting again makes the editor
    // read the beam anew, and the Observe below drops the preparing write.
    ASSERT_TRUE(editor.SelectOpening(1));
    Observe();
    const EditorView view = editor.Items().AddOpening(false);
    // The beam is counted this time because its own field JointUse changes from 0 to 1. The two
    // openings it already had are not written.
    EXPECT_EQ(edits, Once({{'G', 1}, {'S', 4}}));
    EXPECT_TRUE(view.checked);
    EXPECT_EQ(Beam(1).JointUse, 1);
    EXPECT_EQ(Opening(4).JointC, 1);
    EXPECT_EQ(view.sleeves.added, Ids{4});
    EXPECT_EQ(editor.Sleeve().SlvID, 4);
    EXPECT_EQ(editor.Girder().JointUse, 1);
}

TEST_F(EditorCommands, DeletedBeamsTakeTheirOpeningsAndTheirUndoEntries)
{
    const EditorView view = editor.Items().DeleteBeams(List1<int32_t>{1});
    // Only the beam's removal is counted. Its openings go with it without a notice of their own,
    // so the view has to list them for the caller.
    EXPECT_EQ(edits, Once({{'G', 1}}));
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(view.girders.removed, Ids{1});
    EXPECT_EQ(view.sleeves.removed, (Ids{1, 2}));
    EXPECT_EQ(view.floors.rewritten, Ids{1});
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    EXPECT_TRUE(view.modified);
    EXPECT_EQ(Beam(1).GirID, 0);
    EXPECT_EQ(Opening(2).SlvID, 0);
    EXPECT_EQ(Of(Floor(1).GirIDs), Ids{2});
    ASSERT_EQ(editor.History().Count(), 1) << "the entry of opening 3 stays";
    // The history counts from 1: At(1) is the first entry, here the former second one.
    EXPECT_EQ(editor.History().At(1).SlvID, 3);
    // The position moves down with the dropped entry. Left at 2 it would point past the only entry
    // there is; at 1 there is one step to undo and none to redo.
    EXPECT_EQ(editor.History().Pos(), 1);
    EXPECT_TRUE(view.canUndo);
    EXPECT_FALSE(view.canRedo);
}

TEST_F(EditorCommands, DeletedOpeningsLeaveTheirBeam)
{
    // Opening 3 is the only one of G2, and this plain command still takes it. The rule that a beam
    // keeps an opening belongs to DeleteSelectedOpenings.
    const EditorView view = editor.Items().DeleteOpenings(List1<int32_t>{2, 3});
    EXPECT_EQ(edits, Once({{'S', 2}, {'S', 3}}));
    EXPECT_EQ(view.sleeves.removed, (Ids{2, 3}));
    // One entry for each beam that lost an opening, although the beams themselves are not counted
    // as written.
    EXPECT_EQ(view.girders.rewritten, (Ids{1, 2}));
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    EXPECT_EQ(Of(Beam(1).SlvIDs), Ids{1});
    EXPECT_EQ(Beam(2).SlvCount(), 0);
    ASSERT_EQ(editor.History().Count(), 1) << "the entry of opening 1 stays";
    EXPECT_EQ(editor.History().At(1).SlvID, 1);
}

// Each place in the store keeps its id: G2 moved up stands under id 1.
TEST_F(EditorCommands, AMovedBeamTakesItsPartnersId)
{
    // The move works on the current beam, and selecting opening 3 makes G2 the current one.
    ASSERT_TRUE(editor.SelectOpening(3));
    Observe();
    const EditorView view = editor.Items().MoveBeam(1);
    EXPECT_EQ(edits, Once({{'G', 1}, {'G', 2}}));
    // The old id of the moved beam comes first, then its partner's. The comparison is by order, so
    // a sorted answer would fail.
    EXPECT_EQ(view.girders.rewritten, (Ids{2, 1}));
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    EXPECT_EQ(Beam(1).Name, "G2");
    EXPECT_EQ(Of(Beam(1).SlvIDs), Ids{3});
    // The openings keep their ids and follow their beam by having its new id put into them;
    // without that, opening 3 would belong to G1 after the exchange.
    EXPECT_EQ(Opening(3).GirID, 1);
    EXPECT_EQ(Beam(2).Name, "G1");
    // The editor follows the beam, not the id: G2 is still current, now under id 1.
    EXPECT_EQ(editor.Girder().GirID, 1);
    EXPECT_EQ(editor.Girder().Name, "G2");
    EXPECT_EQ(editor.Sleeve().SlvID, 3);

    Observe();
    // G2 is already first, so there is no partner to change with: the answer is idle and neither
    // beam is written.
    const EditorView again = editor.Items().MoveBeam(1);
    EXPECT_TRUE(again.idle) << "the first beam of the floor";
    EXPECT_FALSE(again.refill);
    EXPECT_TRUE(edits.empty());
}

TEST_F(EditorCommands, RenamingWritesTheBeamsWhoseMarkChanged)
{
    // One name for each beam in the floor's order. The first equals the stored name, so beam 1 is
    // left alone and only beam 2 is written.
    const EditorView view = editor.Items().RenameBeams(List1<std::string>{"G1", "B9"});
    EXPECT_EQ(edits, Once({{'G', 2}}));
    EXPECT_EQ(view.girders.rewritten, Ids{2});
    EXPECT_FALSE(view.refill) << "the list places the records by id";
    EXPECT_TRUE(view.modified);
    EXPECT_EQ(Beam(1).Name, "G1");
    EXPECT_EQ(Beam(2).Name, "B9");
}

TEST_F(EditorCommands, TheNodeStateIsStoredWithoutMarkingTheProject)
{
    EditorView view = editor.Items().SetCollapsed(1, 2);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(views, Once({{'G', 1}}));
    EXPECT_FALSE(view.modified);
    EXPECT_EQ(Beam(1).Collapsed, 2);
    // The editor's own copy must take the state as well, or the next store of the current beam
    // would bring back the old one.
    EXPECT_EQ(editor.Girder().Collapsed, 2);

    Observe();
    view = editor.Items().SetCollapsed(1, 2);
    EXPECT_TRUE(view.idle) << "as it is";
    EXPECT_TRUE(views.empty());

    // No new Observe is needed: the idle call before wrote nothing, so both maps are still empty.
    view = editor.Items().SetAllCollapsed(0);
    EXPECT_EQ(views, Once({{'G', 1}, {'G', 2}})) << "every beam of the floor";
    EXPECT_TRUE(edits.empty());
    EXPECT_FALSE(store().GetModified());
    EXPECT_EQ(Beam(1).Collapsed, 0);
    EXPECT_EQ(editor.Girder().Collapsed, 0);
}

// The marks' natural order: G9 before G10.
TEST_F(EditorCommands, SortingWritesEachFloorOnce)
{
    // Compared as plain text, G10 would come before G9, since '1' sorts before '9'. The beams
    // start in that order, so a sort by text would leave them as they are and fail below.
    editor.Items().RenameBeams(List1<std::string>{"G10", "G9"});
    Observe();
    const EditorView view = editor.Items().SortBeams(0);
    // Sorting rearranges the ids in the floor's list and leaves the beams under their ids, unlike
    // MoveBeam, which exchanges the two beams. So the floor is written and no beam is.
    EXPECT_EQ(edits, Once({{'F', 1}}));
    EXPECT_EQ(view.floors.rewritten, Ids{1});
    // No beam is reported as changed, so the new order reaches the list only by filling it again.
    EXPECT_TRUE(view.refill);
    std::vector<std::string> names;
    for (int32_t id : Floor(1).GirIDs) names.push_back(Beam(id).Name);
    EXPECT_EQ(names, (std::vector<std::string>{"G9", "G10"}));
}

TEST_F(EditorCommands, AnAddedFloorCarriesTheDefaultBeamAndOpening)
{
    const EditorView view = editor.Floors().AddFloor();
    // Each new record is counted here, the beam and the opening included, whereas deleting a floor
    // is counted as one removal.
    EXPECT_EQ(edits, Once({{'F', 2}, {'G', 3}, {'S', 4}}));
    EXPECT_EQ(view.floors.added, Ids{2});
    EXPECT_EQ(view.girders.added, Ids{3});
    EXPECT_EQ(view.sleeves.added, Ids{4});
    EXPECT_TRUE(view.refill);
    EXPECT_TRUE(view.modified);
    EXPECT_EQ(Floor(2).FloorName, "2FL");
    EXPECT_EQ(Floor(2).DispOrder, 2);
    EXPECT_EQ(Beam(3).Name, "G1");
    EXPECT_EQ(editor.Floor().FloorID, 2);
    EXPECT_EQ(editor.History().Count(), 2);
}

// Another floor shown is no edit: its first beam becomes current and the
// answer asks the list for the floor's rows anew, as nothing else names them.
TEST_F(EditorCommands, AFloorShownAsksForItsRowsAndStoresNothing)
{
    // The added floor becomes current with its beam 3, so showing floor 1 afterwards is a real
    // change.
    editor.Floors().AddFloor();
    ASSERT_EQ(editor.Girder().GirID, 3);
    Observe();
    const EditorView view = editor.Floors().ShowFloor(1);
    EXPECT_TRUE(view.refill);
    // Not idle, even though nothing was stored: the caller still has rows to show. Together with
    // the empty id lists below, refill is the only sign it gets.
    EXPECT_FALSE(view.idle);
    EXPECT_FALSE(view.floors.Any() || view.girders.Any() || view.sleeves.Any());
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(editor.Floor().FloorID, 1);
    EXPECT_EQ(editor.Girder().GirID, 1) << "the floor's first beam";
    EXPECT_EQ(editor.Sleeve().GirID, 1);

    // Back to floor 2, to show that the current beam follows in both directions.
    EXPECT_TRUE(editor.Floors().ShowFloor(2).refill);
    EXPECT_EQ(editor.Girder().GirID, 3);
}

// The copy takes the project floor's header but its pitch and checks.
TEST_F(EditorCommands, ACopiedFloorHasTheBeamsAndOpeningsUnderNewIds)
{
    FloorRecord project = Floor(1);
    project.Bukken = "物件A";
    project.PitchSRC = 3.5;
    // Written to the store directly, so the Observe below has to drop this write before the copy
    // is counted.
    store().SetFloor(project, false);
    Observe();
    const EditorView view = editor.Floors().CopyFloor("3F");
    // One floor, two beams and three openings: G1 and G2 become 3 and 4, openings 1 and 2 become 4
    // and 5, and G2's opening 3 becomes 6.
    EXPECT_EQ(edits, Once({{'F', 2}, {'G', 3}, {'G', 4}, {'S', 4}, {'S', 5}, {'S', 6}}));
    EXPECT_EQ(view.floors.added, Ids{2});
    EXPECT_EQ(view.girders.added, (Ids{3, 4}));
    EXPECT_EQ(view.sleeves.added, (Ids{4, 5, 6}));
    const FloorRecord copy = Floor(2);
    EXPECT_EQ(copy.FloorName, "3F");
    EXPECT_EQ(copy.Bukken, "物件A");
    EXPECT_EQ(copy.PitchSRC, 3.5);
    EXPECT_EQ(copy.WebRatioChk, 0);
    EXPECT_EQ(Of(copy.GirIDs), (Ids{3, 4}));
    EXPECT_EQ(Beam(4).Name, "G2");
    EXPECT_EQ(Positions(3), (std::vector<double>{1500, 3000}));
    // The copied openings must name the new floor; with the source's floor id they would point
    // back to floor 1.
    EXPECT_EQ(Opening(6).FloorID, 2);
    EXPECT_EQ(editor.Floor().FloorID, 2);
}

TEST_F(EditorCommands, ADeletedFloorTakesItsBeamsAndOpenings)
{
    editor.Floors().AddFloor();
    // Opening 4 came with the added floor. Its entry raises the count to 3, so the 2 expected at
    // the end shows that this one was dropped and those of floor 1's openings were kept.
    editor.Edits().PushUndo(UndoEntry{1, 4, 0, 500});
    Observe();
    const EditorView view = editor.Floors().DeleteFloor();
    // As with beams, the removal at the top is the only one counted. The beam and the opening that
    // go with it are named by the view alone.
    EXPECT_EQ(edits, Once({{'F', 2}}));
    EXPECT_EQ(view.floors.removed, Ids{2});
    EXPECT_EQ(view.girders.removed, Ids{3});
    EXPECT_EQ(view.sleeves.removed, Ids{4});
    EXPECT_TRUE(view.refill);
    EXPECT_EQ(store().GetFloorCount(), 1);
    EXPECT_EQ(Beam(3).GirID, 0);
    EXPECT_EQ(editor.History().Count(), 2) << "the entry of opening 4 dropped";
}

TEST_F(EditorCommands, AMovedFloorChangesPlacesWithItsNeighbour)
{
    editor.Floors().AddFloor();
    Observe();
    // The added floor 2 is current and stands in the second place; false moves it towards the
    // first.
    const EditorView view = editor.Floors().MoveFloor(false);
    // Both floors are written because they exchange their DispOrder. Their ids stay, unlike those
    // of moved beams, so beams and openings keep pointing to the right floor.
    EXPECT_EQ(edits, Once({{'F', 1}, {'F', 2}}));
    EXPECT_EQ(view.floors.rewritten, (Ids{1, 2}));
    EXPECT_FALSE(view.refill);
    EXPECT_EQ(Floor(2).DispOrder, 1);
    EXPECT_EQ(Floor(1).DispOrder, 2);
    EXPECT_EQ(editor.Floor().DispOrder, 1);

    Observe();
    EXPECT_TRUE(editor.Floors().MoveFloor(false).idle) << "the first place";
    EXPECT_TRUE(edits.empty());
}

// Floor 1's name of the project is handed on to every floor.
TEST_F(EditorCommands, TheProjectNameAndTheFloorNameAreWrittenOnce)
{
    // Makes floor 2 current, so that the project's name, kept in floor 1, and the current floor's
    // name go to different records.
    editor.Floors().AddFloor();
    Observe();
    EditorView view = editor.ProjectWide().SetProjectName("物件A");
    // Floor 2 gets the name as well, but without a counted write of its own.
    EXPECT_EQ(edits, Once({{'F', 1}}));
    EXPECT_EQ(view.floors.rewritten, Ids{1});
    EXPECT_EQ(Floor(2).Bukken, "物件A");
    EXPECT_EQ(editor.Floor().Bukken, "物件A") << "the current floor read again";

    Observe();
    view = editor.ProjectWide().SetFloorName("2F");
    // The floor's name goes to the current floor alone, so floor 1 is not written.
    EXPECT_EQ(edits, Once({{'F', 2}}));
    EXPECT_EQ(Floor(2).FloorName, "2F");
    EXPECT_EQ(editor.Floor().FloorName, "2F");
    EXPECT_TRUE(view.modified);
}

TEST_F(EditorCommands, TheDetailsOfTheProjectAndTheFloorAreWrittenOnce)
{
    FloorRecord project = Floor(1);
    project.Person = "担当";
    editor.ProjectWide().SetProjectDetail(project);
    // Only one floor exists here, so the project floor is also the current one, and both commands
    // of this test write record 1.
    EXPECT_EQ(edits, Once({{'F', 1}}));
    EXPECT_EQ(editor.Floor().Person, "担当");

    Observe();
    FloorRecord floor = editor.Floor();
    floor.FloorName = "RF";
    const EditorView view = editor.ProjectWide().SetFloorDetail(floor);
    EXPECT_EQ(edits, Once({{'F', 1}}));
    EXPECT_EQ(Floor(1).FloorName, "RF");
    EXPECT_EQ(editor.Floor().FloorName, "RF");
    EXPECT_EQ(view.floors.rewritten, Ids{1});
}

// Three of the conditions live in every beam of every floor as well; the
// SRC pitch only in the project floor.
TEST_F(EditorCommands, TheDesignConditionsReachEveryBeamOnce)
{
    // Adds beam 3 on a second floor, so the test shows that the conditions also reach beams
    // outside floor 1.
    editor.Floors().AddFloor();
    Observe();
    FloorRecord project = Floor(1);
    project.Pitch = 2.0;
    project.PitchSRC = 3.5;
    project.FutanMenseki = 1;
    project.HoleRatio = 2.0 / 3.0;
    const EditorView view = editor.ProjectWide().SetDesignConditions(project);
    // Each beam is written once although three of its fields change: they are set together, not
    // field by field. Floor 2 is not written.
    EXPECT_EQ(edits, Once({{'F', 1}, {'G', 1}, {'G', 2}, {'G', 3}}));
    EXPECT_EQ(view.girders.rewritten, (Ids{1, 2, 3}));
    for (int32_t id : {1, 2, 3}) {
        EXPECT_EQ(Beam(id).Pitch, 2.0) << id;
        EXPECT_EQ(Beam(id).FutanMenseki, 1) << id;
        // Exact comparison works because the value is handed on without further arithmetic; both
        // sides come from the same division.
        EXPECT_EQ(Beam(id).HoleRatio, 2.0 / 3.0) << id;
    }
    EXPECT_EQ(Floor(1).PitchSRC, 3.5);
    EXPECT_EQ(Beam(2).Name, "G2") << "nothing else changes";
    EXPECT_EQ(editor.Girder().Pitch, 2.0) << "the current beam as stored";
}

TEST_F(EditorCommands, TheStudyModeIsStoredWithoutMarkingTheProject)
{
    const EditorView view = editor.ProjectWide().SetStudyMode(2);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(views, Once({{'F', 1}}));
    // Argument 2 is stored as Mode 1, so the command's number and the field's are not the same
    // scale.
    EXPECT_EQ(Floor(1).Mode, 1);
    EXPECT_FALSE(view.modified);

    // The study mode left the flag down, so MarkSaved would have nothing to clear. Adding a beam
    // raises it first.
    editor.Items().AddBeam(false);
    ASSERT_TRUE(store().GetModified());
    editor.ProjectWide().MarkSaved();
    EXPECT_FALSE(store().GetModified());
}

// A source floor's beams onto the current floor, or as a floor of its own
// under the project floor's header.
TEST_F(EditorCommands, FloorsOfAnotherProjectAreInsertedUnderNewIds)
{
    // A store of its own whose ids are independent of the open project's; the insertion has to
    // give out new ones.
    clsWELKORData source;
    source.prpExamineSys(true);
    FloorRecord f;
    f.FloorName = "5F";
    source.AddFloor(f);
    GirderRecord g;
    // The floor's id is read only after AddFloor, and the beam's below only after AddGirder. The
    // records must be added from the top down, or the links between them would be wrong.
    g.FloorID = f.FloorID;
    g.Name = "X1";
    source.AddGirder(g, nullptr, false);
    SleeveRecord s;
    s.FloorID = f.FloorID;
    s.GirID = g.GirID;
    s.HolePos = 700;
    source.AddSleeve(s, nullptr);

    // With true the source floor becomes a floor of its own, here floor 2, with its own name but
    // floor 1's project name.
    EditorView view = editor.Files().InsertFloors(source, {f.FloorID}, true, 1);
    EXPECT_EQ(edits, Once({{'F', 2}, {'G', 3}, {'S', 4}}));
    EXPECT_EQ(view.floors.added, Ids{2});
    EXPECT_EQ(view.girders.added, Ids{3});
    EXPECT_EQ(view.sleeves.added, Ids{4});
    EXPECT_TRUE(view.refill);
    EXPECT_EQ(Floor(2).FloorName, "5F");
    EXPECT_EQ(Floor(2).Bukken, Floor(1).Bukken);
    EXPECT_EQ(Beam(3).Name, "X1");
    EXPECT_EQ(Opening(4).HolePos, 700);

    Observe();
    // With false the beams go onto the floor that is there. The source has no floor 99; that id is
    // passed over and the rest is still inserted.
    view = editor.Files().InsertFloors(source, {f.FloorID, 99}, false, 1);
    EXPECT_EQ(edits, Once({{'G', 4}, {'S', 5}}));
    EXPECT_EQ(view.floors.rewritten, Ids{1});
    // Beam 3 is missing from the list because the first insertion put it on floor 2; the new beam
    // goes on with 4.
    EXPECT_EQ(Of(Floor(1).GirIDs), (Ids{1, 2, 4}));
    EXPECT_EQ(Of(editor.Floor().GirIDs), (Ids{1, 2, 4})) << "the current floor read again";
}

// A read project replaces the open one unmodified, as does a new one; the
// editor works on it from then on.
TEST_F(EditorCommands, AProjectReadOrNewReplacesTheOpenOne)
{
    // The store is about to be replaced, so counts taken on the old one would say nothing about
    // the new one.
    store().ObserveWrites({});
    auto read = std::make_unique<clsWELKORData>();
    FloorRecord f;
    f.FloorName = "読込";
    read->AddFloor(f);
    // Taken before the move, after which the unique_ptr is empty. The address shows that the very
    // object is taken over and not a copy of it.
    const clsWELKORData* at = read.get();
    editor.Files().OpenProject(std::move(read), 1240);
    EXPECT_EQ(&editor.Project(), at);
    EXPECT_EQ(program.app.gobjWelkorData.get(), at);
    EXPECT_FALSE(editor.Project().GetModified());
    EXPECT_TRUE(editor.Project().prpExamineSys());

    editor.Files().NewProject();
    EXPECT_NE(&editor.Project(), at);
    // The program's owner and the editor must point to the same store after each exchange, or
    // commands would change a project that is no longer open.
    EXPECT_EQ(program.app.gobjWelkorData.get(), &editor.Project());
    EXPECT_FALSE(editor.Project().GetModified());
    EXPECT_EQ(editor.Project().GetFloorCount(), 1);
    EXPECT_EQ(editor.Floor().FloorID, editor.Project().GetProjectFloor().FloorID);
    ASSERT_TRUE(editor.SelectBeam(1));
    EXPECT_EQ(editor.Girder().Name, "G1");
}

// A field of the current beam set and the beam committed in one call: the
// beam stored once as an edit and checked, or nothing stored while the pages
// are filled, and nothing at all for the stored value when only a change
// counts. The view is told of the value before the commit either way.
struct BeamSetCase {
    const char* name;
    BeamEdit edit;
    // Stands for the pages being filled, when a set value comes from the program and must not be
    // stored as the user's edit.
    bool filling;
    bool onlyChanged;
    bool stored;
    // Kept apart from stored because the two can differ: while the pages are filled the view is
    // told, yet nothing is stored.
    bool told;
};

class EditorBeamSet : public EditorCommands, public ::testing::WithParamInterface<BeamSetCase> {};

TEST_P(EditorBeamSet, StoresTheBeamOnceOrNotAtAll)
{
    const BeamSetCase& c = GetParam();
    // Gives access to the editor's own flag by reference, so the state can be set without filling
    // any page.
    EditorAccess::Filling(editor) = c.filling;
    int told = 0;
    // The callback only counts. It has to run once at most, whether or not a commit follows.
    const EditorView view = editor.Edits().SetBeam(c.edit, false, c.onlyChanged, [&] { ++told; });
    EXPECT_EQ(told, c.told ? 1 : 0);
    EXPECT_EQ(edits, c.stored ? Once({{'G', 1}}) : Writes{});
    EXPECT_EQ(store().GetModified(), c.stored);
    // For these cases idle and checked are opposites, both decided by whether the beam was stored.
    // This does not hold for each command: a copied opening is stored and still idle.
    EXPECT_EQ(view.idle, !c.stored);
    EXPECT_EQ(view.checked, c.stored);
    EXPECT_EQ(editor.History().Count(), 2) << "a beam's field is not on the undo list";
}

// The two cases with 6000 differ only in onlyChanged: false stores the same span again, true stops
// before the view is told. The last function builds the test names, which must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, EditorBeamSet,
                         ::testing::Values(
                             BeamSetCase{"ANewName", {.field = BeamField::Name, .text = "G7"}, false, false, true, true},
                             BeamSetCase{"ANewSpan", {BeamField::Span, 5000}, false, true, true, true},
                             BeamSetCase{"TheStoredSpanClickedAgain", {BeamField::Span, 6000}, false, false, true,
                                         true},
                             BeamSetCase{"TheStoredSpanTypedAgain", {BeamField::Span, 6000}, false, true, false,
                                         false},
                             BeamSetCase{"ANewSpanWhileFilling", {BeamField::Span, 5000}, true, false, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Fields set by handlers that one handler set off are stored with its own
// commit: the beam written once with all of them.
TEST_F(EditorCommands, BeamFieldsSetOffByAHandlerAreStoredWithItsCommit)
{
    {
        // Handlers nest by scope: as long as an inner one is alive, a set field is held back in
        // the current beam.
        const ProjectEditor::Handler outer(editor);
        {
            const ProjectEditor::Handler inner(editor);
            EXPECT_TRUE(editor.Edits().SetBeam({.field = BeamField::Tori, .text = "X3"}, false).idle);
        }
        // The end of the inner handler stores nothing by itself; the held field waits for a commit
        // of the outer one.
        EXPECT_TRUE(edits.empty());
        // This commit writes the beam as a whole, so Tori from the inner call goes along and one
        // write covers both fields.
        EXPECT_TRUE(editor.Edits().SetBeam({.field = BeamField::Name, .text = "G7"}, false).checked);
    }
    EXPECT_EQ(edits, Once({{'G', 1}}));
    EXPECT_EQ(Beam(1).Name, "G7");
    EXPECT_EQ(Beam(1).Tori, "X3");
}

// In the strength study every opening of the beam takes the start-end
// joint, each stored once with the beam; the zone study leaves them.
TEST_F(EditorCommands, TheJointReachesTheOpeningsInTheStrengthStudyOnly)
{
    // Read instead of assumed, so the test does not depend on the default joint of an opening.
    const int32_t before = Opening(1).JointC;
    editor.SetZoneStudy(true);
    editor.Edits().SetBeam({BeamField::JointLF, 1}, false);
    EXPECT_EQ(edits, Once({{'G', 1}}));
    EXPECT_EQ(Opening(1).JointC, before);

    // Put back to 0, so that setting 1 in the strength study is again a change. The Observe that
    // follows drops this write.
    editor.Edits().SetBeam({BeamField::JointLF, 0}, false);
    Observe();
    editor.SetZoneStudy(false);
    editor.Edits().SetBeam({BeamField::JointLF, 1}, false);
    EXPECT_EQ(edits, Once({{'G', 1}, {'S', 1}, {'S', 2}}));
    EXPECT_EQ(Opening(1).JointC, 1);
    EXPECT_EQ(Opening(2).JointC, 1);
    EXPECT_EQ(Opening(3).JointC, before) << "opening 3 is G2's";
}

// The rows selected in the list may not take every beam of the floor, hold
// a beam's row among openings, or take every opening of a beam: refused as
// a whole with the message the user is shown, nothing stored, the undo list
// kept.
struct RefusedCase {
    const char* name;
    bool beams;
    // Kept raw: ids may repeat, and 0 stands where a row gives no id of the kind asked for.
    List1<int32_t> ids;
    const char* why;
};

class EditorRefusedDeletion : public EditorCommands, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(EditorRefusedDeletion, ChangesNothingAndSaysWhy)
{
    const RefusedCase& c = GetParam();
    ItemEdits& items = editor.Items();
    // The same rule is asked in advance and applied by the command. Both must give the same text,
    // or the user would be told something else than what was decided.
    EXPECT_EQ(c.beams ? items.RefusalToDeleteBeams(c.ids) : items.RefusalToDeleteOpenings(c.ids), c.why);
    const EditorView view = c.beams ? items.DeleteSelectedBeams(c.ids) : items.DeleteSelectedOpenings(c.ids);
    EXPECT_TRUE(view.refused);
    EXPECT_EQ(view.refusal, c.why);
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(views.empty());
    EXPECT_FALSE(view.modified);
    EXPECT_FALSE(view.girders.Any() || view.sleeves.Any() || view.floors.Any());
    // The lists are compared in full because a refusal must not be partial: with openings 1 and 3
    // selected, opening 1 alone could go, but it stays too.
    EXPECT_EQ(Of(Floor(1).GirIDs), (Ids{1, 2}));
    EXPECT_EQ(Of(Beam(1).SlvIDs), (Ids{1, 2}));
    EXPECT_EQ(Of(Beam(2).SlvIDs), Ids{3});
    EXPECT_EQ(editor.History().Count(), 2);
}

// In {2, 1, 2, 0} the repeated 2 and the 0 do not count: two different beams remain, which is all
// the floor has. In {1, 3} opening 3 is the only one of G2, and that refuses the whole selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorRefusedDeletion,
    ::testing::Values(RefusedCase{"EveryBeamOfTheFloor", true, {1, 2}, "すべての梁は削除できません。"},
                      RefusedCase{"EveryBeamCountedOnce", true, {2, 1, 2, 0}, "すべての梁は削除できません。"},
                      RefusedCase{"ABeamRowAmongOpenings", false, {1, 0}, "ウェルコル削除のコマンドで梁は削除できません。"},
                      RefusedCase{"EveryOpeningOfABeam", false, {1, 2}, "梁のすべてのウェルコルを削除することはできません。"},
                      RefusedCase{"TheOnlyOpeningOfAnotherBeam", false, {1, 3},
                                  "梁のすべてのウェルコルを削除することはできません。"}),
    [](const auto& param) { return std::string(param.param.name); });

// What the rules leave is deleted as the plain deletion does; the current
// beam alone may go even when it is its floor's last.
TEST_F(EditorCommands, ASelectionTheRulesAllowIsDeleted)
{
    // An empty text is the answer when no rule stands against the deletion.
    EXPECT_EQ(editor.Items().RefusalToDeleteOpenings(List1<int32_t>{2}), "");
    EditorView view = editor.Items().DeleteSelectedOpenings(List1<int32_t>{2});
    EXPECT_FALSE(view.refused);
    EXPECT_EQ(edits, Once({{'S', 2}}));
    EXPECT_EQ(view.sleeves.removed, Ids{2});
    EXPECT_TRUE(view.modified);

    Observe();
    view = editor.Items().DeleteSelectedBeams(List1<int32_t>{1});
    EXPECT_FALSE(view.refused);
    EXPECT_EQ(edits, Once({{'G', 1}}));
    EXPECT_EQ(Of(Floor(1).GirIDs), Ids{2});
    // Deleting opening 2 before had no entry to drop, so the count falls from 2 to 1 only with
    // beam 1, which takes opening 1 along.
    EXPECT_EQ(editor.History().Count(), 1) << "the entry of opening 1 dropped";

    EXPECT_EQ(editor.Items().RefusalToDeleteBeams(List1<int32_t>{2}), "すべての梁は削除できません。");
    Observe();
    // The command without the rules takes the same beam that the selection was just refused, and
    // leaves the floor empty.
    view = editor.Items().DeleteBeams(List1<int32_t>{2});
    EXPECT_FALSE(view.refused);
    EXPECT_EQ(edits, Once({{'G', 2}}));
    EXPECT_EQ(Floor(1).GirCount(), 0);
}

// The print dialog's choice is stored without the modified mark, once, and
// leaves the flag the project had; an id the store lacks is refused.
struct PrintFlagCase {
    const char* name;
    bool floor;
    int32_t id;
    bool on;
    bool modifiedBefore;
};

class EditorPrintFlag : public EditorCommands, public ::testing::WithParamInterface<PrintFlagCase> {};

TEST_P(EditorPrintFlag, IsStoredUnmarked)
{
    const PrintFlagCase& c = GetParam();
    // Set before the command, so that the same value can be asked for afterwards in both the store
    // and the view.
    store().SetModified(c.modifiedBefore);
    ProjectEdits& project = editor.ProjectWide();
    const EditorView view = c.floor ? project.SetFloorPrinted(c.id, c.on) : project.SetBeamPrinted(c.id, c.on);
    EXPECT_FALSE(view.refused);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(views, Once({{c.floor ? 'F' : 'G', c.id}}));
    EXPECT_EQ(c.floor ? view.floors.rewritten : view.girders.rewritten, Ids{c.id});
    EXPECT_EQ(store().GetModified(), c.modifiedBefore);
    EXPECT_EQ(view.modified, c.modifiedBefore);
    EXPECT_EQ(c.floor ? Floor(c.id).PrintFlag : Beam(c.id).PrintFlag, c.on ? 1 : 0);
    EXPECT_EQ(editor.History().Count(), 2);
}

// Both earlier states are needed: a command that marked the project would fail with the unmodified
// one, a command that cleared the mark with the changed one.
INSTANTIATE_TEST_SUITE_P(Cases, EditorPrintFlag,
                         ::testing::Values(PrintFlagCase{"AFloorOn", true, 1, true, false},
                                           PrintFlagCase{"AFloorOffOfAChangedProject", true, 1, false, true},
                                           PrintFlagCase{"ABeamOn", false, 2, true, false},
                                           PrintFlagCase{"ABeamOffOfAChangedProject", false, 2, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EditorCommands, APrintFlagOfNoRecordIsRefused)
{
    // Floor 9 and beam 9 do not exist and 0 belongs to no beam; each is refused before anything is
    // written, marked or not.
    EXPECT_TRUE(editor.ProjectWide().SetFloorPrinted(9, true).refused);
    EXPECT_TRUE(editor.ProjectWide().SetBeamPrinted(0, true).refused);
    EXPECT_TRUE(editor.ProjectWide().SetBeamPrinted(9, true).refused);
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(views.empty());
}

// The current beam takes the flag too: the next store of it (a check's
// write-back, an edit) keeps the user's choice.
TEST_F(EditorCommands, ThePrintFlagOfTheCurrentBeamOutlivesItsNextStore)
{
    // The flag is turned over from whatever the default is, so the test cannot pass merely because
    // the wanted value was there already.
    const uint8_t before = Beam(1).PrintFlag;
    editor.ProjectWide().SetBeamPrinted(1, before == 0);
    // Stores the current beam as a whole. If the editor's copy still held the old flag, this edit
    // of the name would write it back over the choice.
    editor.Edits().SetBeam({.field = BeamField::Name, .text = "G7"}, false);
    EXPECT_EQ(Beam(1).Name, "G7");
    EXPECT_EQ(Beam(1).PrintFlag, before == 0 ? 1 : 0);
    EXPECT_EQ(editor.Girder().PrintFlag, before == 0 ? 1 : 0);
}

// Saved, the project is unmodified; a save that writes nothing (the name
// dialog cancelled) is refused and leaves the project changed.
TEST_F(EditorCommands, ASaveClearsTheModifiedFlagOnlyWhenTheFileIsWritten)
{
    TempDir dir;
    // Points the program's folders into the temporary directory, so that saving leaves the real
    // ones alone.
    AppFolder::SetForTesting(dir.Path() + "/", dir.Path() + "/");
    store().ObserveWrites({});
    // Raises the modified flag first; on an unchanged project neither the kept nor the cleared
    // flag would prove anything.
    editor.Items().AddBeam(false);
    ASSERT_TRUE(store().GetModified());

    modMain::SaveReport report;
    // The function stands in for the name dialog, and returning no name means that it was
    // cancelled. The report tells this apart from other outcomes, while the view only says
    // refused.
    EditorView view = editor.Files().Save(false, &report, [](const std::string&) { return std::nullopt; });
    EXPECT_TRUE(view.refused);
    EXPECT_EQ(report.outcome, modMain::SaveOutcome::Cancelled);
    EXPECT_TRUE(view.modified);
    EXPECT_TRUE(store().GetModified());

    const std::string target = dir.Path() + "/saved.WKR";
    // Returns the full path whatever name was proposed, so the test knows where to look for the
    // file.
    view = editor.Files().Save(false, &report, [&](const std::string&) { return target; });
    EXPECT_FALSE(view.refused);
    EXPECT_EQ(report.outcome, modMain::SaveOutcome::Saved);
    EXPECT_FALSE(view.modified);
    EXPECT_FALSE(store().GetModified());
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    // The folder setting outlives this test, so it is put back before the temporary directory goes
    // away.
    AppFolder::SetForTesting("", "");
}

} // namespace
