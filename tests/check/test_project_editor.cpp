// The editor between the store and the window, without any window: what a
// selection loads, what a store leaves of the project's modified flag and
// the beam's order of openings, and how the commits of handlers set off by
// a handler join its own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include <utility>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "check/ProjectEditor.h"
#include "data/modMain.h"
#include "tests/support/StoreRecords.h"
#include "tests/support/EditorAccess.h"

namespace {

class ProjectEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDummy::MakeNewProject();
        GirderRecord g = Stored();
        g.Series = 3;  // built up: its size needs no section table
        g.Size = "500*200*10*16";
        g.Span = 6000;
        store().SetGirder(g, false);
        first = g.SlvIDs[1];
        SleeveRecord s = Opening(first);
        s.HolePos = 1500;
        s.Henshin = 200;
        store().SetSleeve(s, nullptr, false);
        second = Add(3000);
        store().SetModified(false);
        editor.Attach(store(), program.app.gobjWelkor);
        store().ObserveWrites([this](char kind, int32_t id, bool) { ++writes[{kind, id}]; });
    }
    void TearDown() override { store().ObserveWrites({}); }

    clsWELKORData& store() { return *program.app.gobjWelkorData; }
    GirderRecord Stored() { return StoreRecords::Girder(store(), 1, 1); }
    SleeveRecord Opening(int32_t id) { return StoreRecords::Sleeve(store(), id); }
    int32_t Add(double lh)
    {
        SleeveRecord s;
        s.FloorID = Stored().FloorID;
        s.GirID = Stored().GirID;
        s.HolePos = lh;
        s.Dia = 150;
        s.Henshin = 200;
        store().AddSleeve(s, nullptr);
        return s.SlvID;
    }

    ProgramCore program;
    ProjectEditor editor;
    int32_t first = 0, second = 0;
    std::map<std::pair<char, int32_t>, int> writes;
};

TEST_F(ProjectEditorTest, ASelectionLoadsTheOpeningItsBeamAndFloor)
{
    ASSERT_TRUE(editor.SelectOpening(second));
    EXPECT_EQ(editor.Sleeve().SlvID, second);
    EXPECT_EQ(editor.Girder().GirID, Stored().GirID);
    EXPECT_EQ(editor.Girder().Sec.D, 500) << "the sections resolved";
    EXPECT_EQ(editor.Floor().FloorID, Stored().FloorID);

    EXPECT_FALSE(editor.SelectOpening(9999));
    EXPECT_EQ(editor.Sleeve().SlvID, second) << "nothing changed";

    ASSERT_TRUE(editor.SelectBeam(Stored().GirID));
    EXPECT_EQ(editor.Sleeve().SlvID, first) << "the beam's first opening";
    EXPECT_TRUE(writes.empty()) << "a selection stores nothing";
}

// A beam without openings leaves no opening of another beam behind.
TEST_F(ProjectEditorTest, ABeamWithoutOpeningsHasNone)
{
    ASSERT_TRUE(editor.SelectOpening(first));
    GirderRecord bare;
    bare.FloorID = Stored().FloorID;
    store().AddGirder(bare, nullptr, false);
    ASSERT_TRUE(editor.SelectBeam(bare.GirID));
    EXPECT_EQ(editor.Sleeve(), SleeveRecord{});
}

TEST_F(ProjectEditorTest, AnOpeningMovedByItsStoreReordersTheBeam)
{
    ASSERT_TRUE(editor.SelectOpening(first));
    EditorAccess::Sleeve(editor).HolePos = 4000;
    EditorAccess::StoreSleeve(editor, editor.Sleeve(), true);
    EXPECT_EQ(editor.Girder().SlvIDs, (List1<int32_t>{second, first}));
    EXPECT_TRUE(store().GetModified());

    // Unmarked, the flag stays as it was; the beam keeps the store's order.
    store().SetModified(false);
    EditorAccess::Girder(editor).Name = "G9";
    EditorAccess::StoreGirder(editor, false);
    EXPECT_FALSE(store().GetModified());
    EXPECT_EQ(Stored().Name, "G9");
    EXPECT_EQ(Stored().SlvIDs, (List1<int32_t>{second, first}));
    EXPECT_EQ((writes[{'S', first}]), 1);
    EXPECT_EQ((writes[{'G', Stored().GirID}]), 1);
}

TEST_F(ProjectEditorTest, CentringMovesEveryOpeningToHalfTheDepth)
{
    ASSERT_TRUE(editor.SelectOpening(second));
    editor.Edits().CentreOpenings();
    EXPECT_EQ(Opening(first).Henshin, 250);
    EXPECT_EQ(Opening(second).Henshin, 250);
    EXPECT_EQ(editor.Sleeve().Henshin, 250);
    EXPECT_EQ(editor.Sleeve(), Opening(second));
}

// Outside a handler, and in the outermost one, a commit is done at once;
// in a handler set off by another it is noted, the re-selection of any of
// them kept, and handed over once.
TEST_F(ProjectEditorTest, CommitsOfNestedHandlersJoinTheOutermost)
{
    EXPECT_FALSE(editor.Join(true, true));
    const ProjectEditor::Handler outer(editor);
    EXPECT_TRUE(editor.Outermost());
    EXPECT_FALSE(editor.Join(false, false));
    {
        const ProjectEditor::Handler inner(editor);
        EXPECT_FALSE(editor.Outermost());
        EXPECT_TRUE(editor.Join(true, false));
        EXPECT_TRUE(editor.Join(false, true));
    }
    const ProjectEditor::Pending p = editor.TakePending();
    EXPECT_TRUE(p.girder);
    EXPECT_TRUE(p.sleeve);
    EXPECT_TRUE(p.reselect);
    const ProjectEditor::Pending none = editor.TakePending();
    EXPECT_FALSE(none.girder || none.sleeve || none.reselect);
}

TEST_F(ProjectEditorTest, AnEditAfterUndoneOnesDropsThem)
{
    for (double v : {1.0, 2.0, 3.0}) EXPECT_TRUE(editor.Edits().PushUndo(UndoEntry{1, first, v - 1, v}));
    EditorAccess::Undo(editor).StepBack();  // two undone
    EditorAccess::Undo(editor).StepBack();
    EXPECT_TRUE(editor.Edits().PushUndo(UndoEntry{2, first, 200, 180}));
    EXPECT_EQ(editor.History().Count(), 2);
    EXPECT_EQ(editor.History().Pos(), 2);
    EXPECT_EQ(editor.History().At(2).Kind, 2);
    EditorAccess::Undo(editor).SetBusy(true);
    EXPECT_FALSE(editor.Edits().PushUndo(UndoEntry{1, first, 0, 1})) << "applying an entry records nothing";
    EXPECT_EQ(editor.History().Count(), 2);
    editor.Edits().ClearUndo();
    EXPECT_EQ(editor.History().Count(), 0);
    EXPECT_EQ(editor.History().Pos(), 0);
}

} // namespace

namespace {

// The floor's openings but the last go through the store in the list's
// order; the last one is left current for the window, the project unmarked.
TEST_F(ProjectEditorTest, AFloorsReselectionLeavesItsLastOpeningCurrent)
{
    ASSERT_TRUE(editor.SelectOpening(first));
    std::vector<std::size_t> stepped;
    std::string shown;
    const auto rows = editor.Check().ReselectFloor(Stored().FloorID, shown,
                                           [&](std::size_t i, const FloorReselect::Row&) { stepped.push_back(i); });
    ASSERT_EQ(rows.size(), 3u) << "the beam's row and its two openings";
    EXPECT_EQ(rows[0].slvId, 0);
    EXPECT_EQ(rows[1].slvId, first);
    EXPECT_EQ(rows[2].slvId, second);
    EXPECT_EQ(EditorCheck::LastOpening(rows), 2u);
    EXPECT_EQ(stepped, (std::vector<std::size_t>{0, 1})) << "the last row is the window's to step";
    EXPECT_EQ(editor.Sleeve().SlvID, second);
    EXPECT_EQ(editor.Sleeve(), Opening(second)) << "loaded as stored";
    EXPECT_FALSE(store().GetModified()) << "a re-selection is no edit";
}

} // namespace

namespace {

// What the window refreshes after an edit: the beams stored, each named
// once, and the beam's pages only when the beam itself was edited.
TEST_F(ProjectEditorTest, TheChangesNameEachStoredBeamOnce)
{
    ASSERT_TRUE(editor.SelectOpening(first));
    EditorAccess::TakeChanges(editor);
    EditorAccess::Sleeve(editor).HolePos = 1600;
    EditorAccess::StoreSleeve(editor, editor.Sleeve(), true);
    EditorAccess::StoreGirder(editor, false);  // the check's write-back is no edit of the beam
    EditorAccess::StoreSleeve(editor, Opening(second), false);
    auto c = EditorAccess::TakeChanges(editor);
    EXPECT_EQ(c.beams, (std::vector<int32_t>{Stored().GirID}));
    EXPECT_FALSE(c.beamEdited);

    EditorAccess::StoreGirder(editor, true);
    c = EditorAccess::TakeChanges(editor);
    EXPECT_EQ(c.beams, (std::vector<int32_t>{Stored().GirID}));
    EXPECT_TRUE(c.beamEdited);
    EXPECT_TRUE(EditorAccess::TakeChanges(editor).beams.empty()) << "taken once";
}

} // namespace
