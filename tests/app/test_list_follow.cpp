// The beam list following the editor's answers: a command changes the rows
// of the beams and openings it added, removed or rewrote and no other row;
// sorting, another floor and a file opened write the floor's rows anew.
// Rows are told apart by the records they stand for, and each row counts
// the cell texts written into it since it was made.
#include <map>
#include <set>
#include <utility>

#include "AppFixture.h"
#include "ProjectFiles.h"
#include "app/list/BeamList.h"
#include "app/modMain_grid.h"
#include "platform/widgets/ToolBarHost.h"
#include "bench/LargeProject.h"
#include "check/ProjectEditor.h"
#include "tests/support/StoreRecords.h"

namespace {

using Key = std::pair<int32_t, int32_t>;  // beam id, opening id (0: the beam's row)

class ListFollow : public AppFixture {
protected:
    struct Row {
        int64_t writes;
        std::vector<std::string> texts;  // columns 1 to 32
    };

    std::map<Key, Row> Rows()
    {
        std::map<Key, Row> rows;
        const BeamList& list = *w->GirList;
        for (int32_t r = 2; r < grid().Rows(); ++r) {
            Row row{grid().RowTextWrites(r), {}};
            for (int32_t c = 1; c < modMain::kGirListCols; ++c) row.texts.push_back(grid().TextMatrix(r, c));
            rows[{list.BeamOf(r), list.OpeningAt(r)}] = std::move(row);
        }
        return rows;
    }

    // The rows with a text written since the grid's count of writes stood
    // at mark, by the records they stand for.
    std::set<Key> WrittenSince(int64_t mark)
    {
        std::set<Key> written;
        const BeamList& list = *w->GirList;
        for (int32_t r = 2; r < grid().Rows(); ++r)
            if (grid().RowWrittenAt(r) > mark) written.insert({list.BeamOf(r), list.OpeningAt(r)});
        return written;
    }

    // A beam's keys: its own row and its openings' rows.
    std::set<Key> KeysOf(int32_t girId)
    {
        std::set<Key> keys{{girId, 0}};
        for (int32_t slvId : StoreRecords::Girder(store(), girId).SlvIDs) keys.insert({girId, slvId});
        return keys;
    }

    GirderRecord AddBeam(const std::string& name, double span)
    {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, 1);
        g.Name = name;
        g.Span = span;
        store().SetGirder(g, true);
        return StoreRecords::Girder(store(), g.GirID);
    }
    int32_t AddOpening(int32_t girId, double lh)
    {
        SleeveRecord s;
        s.FloorID = 1;
        s.GirID = girId;
        s.HolePos = lh;
        s.Dia = 150;
        s.Henshin = 200;
        store().AddSleeve(s, nullptr);
        return s.SlvID;
    }

    void Yes() { fake.answers.push_back(Services::Answer::Yes); }

    // The floor's beams: G1 (the new project's), then G2 of three openings,
    // G3 of one and G4 of two, each from Lh 0.
    //   row 2 G1, 3 its opening; 4 G2, 5-7; 8 G3, 9; 10 G4, 11-12.
    void FourBeams()
    {
        Open();
        g2 = AddBeam("G2", 6000).GirID;
        AddOpening(g2, 1000);
        AddOpening(g2, 2000);
        g3 = AddBeam("G3", 6000).GirID;
        g4 = AddBeam("G4", 6000).GirID;
        AddOpening(g4, 1500);
        w->RefreshGirList("");
        ASSERT_EQ(grid().Rows(), 13);
        ASSERT_EQ(w->FindGirderRow(g2), 4);
        ASSERT_EQ(w->FindGirderRow(g3), 8);
        ASSERT_EQ(w->FindGirderRow(g4), 10);
    }

    // The running number and band of every beam as its place gives them.
    void ExpectNumbersInPlace()
    {
        int32_t number = 0;
        for (int32_t r = 2; r < grid().Rows(); ++r) {
            if (grid().RowOutlineLevel(r) == 0) {
                ++number;
                EXPECT_EQ(grid().TextMatrix(r, 0), std::to_string(number) + " ") << "row " << r;
            }
            const int32_t band = number % 2 == 0 ? 0xC0FFC0 : 0xFFFFFF;
            EXPECT_EQ(grid().Cell(VSFlexGrid::flexcpBackColor, r, 1).AsInteger(), band) << "row " << r;
        }
    }

    int32_t g2 = 0, g3 = 0, g4 = 0;
};

// Deleting one beam of a floor of a 20,000-opening project removes its
// rows: the beams above are not written, the beams below only take their
// new running numbers, and the beam now standing in the deleted one's
// place is the one shown (and checked) as after any row change.
TEST_F(ListFollow, DeletingOneBeamOfALargeProjectWritesNoOtherRow)
{
    const LargeProject::Shape shape = LargeProject::ShapeOf(20000);  // 20 floors x 50 beams x 20
    const std::string path = Writable() + "large.WKR";
    ASSERT_TRUE(ProjectFiles::Write(path, ProjectFiles::Data([&](clsWELKORData& s) {
        for (int32_t f = 1; f <= shape.floors; ++f) {
            const int32_t floorId = LargeProject::AddFloor(s, f);
            for (int32_t b = 1; b <= shape.beams; ++b)
                LargeProject::AddOpenings(s, floorId, LargeProject::AddBeam(s, floorId, b, shape), shape, 400);
        }
    })));
    Open();
    int32_t result = 1;
    w->Files->OpenProjectFile(path, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(store().GetSleeveCount(), 20000 + 1);  // and the new project's own
    // The second tab: the first large floor, 50 beams of 20 openings.
    w->Floors->ActiveTabsMain_FloorSelected(2);
    ASSERT_EQ(grid().Rows(), 2 + 50 * 21);
    const FloorRecord floor = StoreRecords::Floor(store(), w->Editor.Floor().FloorID);
    ASSERT_EQ(floor.GirCount(), 50);
    const int32_t deleted = floor.GirIDs[10], next = floor.GirIDs[11];
    const int32_t row = w->FindGirderRow(deleted);
    ASSERT_EQ(row, 2 + 9 * 21);
    SelectRowByCode(row);
    const std::map<Key, Row> before = Rows();
    const int64_t mark = grid().TextWrites();

    Yes();
    w->ExecToolCommand("mnuEditDeleteGir");
    EXPECT_EQ(grid().Rows(), 2 + 49 * 21);
    EXPECT_EQ(w->FindGirderRow(deleted), 0);
    EXPECT_EQ(w->Editor.Girder().GirID, next) << "the next beam stands in its place, shown";
    EXPECT_EQ(w->FindGirderRow(next), row);

    std::set<Key> expected = KeysOf(next);  // shown and checked
    for (int32_t b = 12; b <= 50; ++b) expected.insert({floor.GirIDs[b], 0});  // numbered anew
    EXPECT_EQ(WrittenSince(mark), expected);
    int64_t numbers = 0;
    for (int32_t b = 12; b <= 50; ++b) {
        const int32_t r = w->FindGirderRow(floor.GirIDs[b]);
        numbers += grid().RowTextWrites(r) - before.at({floor.GirIDs[b], 0}).writes;
        EXPECT_EQ(grid().TextMatrix(r, 0), std::to_string(b - 1) + " ");
    }
    EXPECT_EQ(numbers, 39) << "one number cell a beam below";
    int64_t shown = 0;
    for (const Key& k : KeysOf(next))
        shown += grid().RowTextWrites(k.second ? w->FindSleeveRow(k.second) : w->FindGirderRow(next)) - before.at(k).writes;
    EXPECT_EQ(grid().TextWrites() - mark, numbers + shown) << "no write outside those rows";
    // Every cell text of the other beams stands as it stood.
    for (const auto& [key, now] : Rows())
        if (key.first != next) {
            EXPECT_EQ(now.texts, before.at(key).texts) << key.first << "," << key.second;
        }
    ExpectNumbersInPlace();
}

// Each command writes the rows of the records its answer names, found by
// id, and the rows of the beam it leaves current (shown and checked).
TEST_F(ListFollow, EachCommandWritesOnlyTheRowsOfItsRecords)
{
    FourBeams();
    // The current beam G2, on its second opening's row.
    SelectRowByCode(6);
    ASSERT_EQ(w->Editor.Girder().GirID, g2);

    {
        SCOPED_TRACE("opening added to G2");
        const int64_t mark = grid().TextWrites();
        w->ExecToolCommand("mnuEditAddWK");
        EXPECT_EQ(grid().Rows(), 14);
        EXPECT_EQ(WrittenSince(mark), KeysOf(g2));
        EXPECT_EQ(w->FindGirderRow(g3), 9);
        EXPECT_EQ(w->FindSleeveRow(w->Editor.Sleeve().SlvID), grid().Row());
    }
    {
        SCOPED_TRACE("opening of G2 deleted");
        const int64_t mark = grid().TextWrites();
        Yes();
        w->ExecToolCommand("mnuEditDeleteWK");
        EXPECT_EQ(grid().Rows(), 13);
        EXPECT_EQ(WrittenSince(mark), KeysOf(g2));
        EXPECT_EQ(w->FindGirderRow(g3), 8);
    }
    {
        SCOPED_TRACE("beam added");
        const int64_t mark = grid().TextWrites();
        w->ExecToolCommand("mnuEditAddGir");
        const int32_t added = w->Editor.Girder().GirID;
        EXPECT_EQ(w->FindGirderRow(added), 13) << "after G4, the last of the floor";
        EXPECT_EQ(grid().Rows(), 15);
        EXPECT_EQ(grid().TextMatrix(13, 0), "5 ");
        EXPECT_EQ(WrittenSince(mark), KeysOf(added));
        ExpectNumbersInPlace();
    }
    {
        SCOPED_TRACE("G2 renamed");
        SelectRowByCode(w->FindGirderRow(g3));
        const int64_t mark = grid().TextWrites();
        List1<std::string> marks;
        for (const char* m : {"G1", "B2", "G3", "G4", "G1"}) marks.Add(m);
        w->Session.Send([&](ProjectEditor& e) { return e.Items().RenameBeams(marks); });
        EXPECT_EQ(grid().TextMatrix(4, 6), "B2");
        EXPECT_EQ(WrittenSince(mark), KeysOf(g2));
    }
    {
        SCOPED_TRACE("G3 moved down");
        // G3 (one opening) and G4 (two) trade places; each place keeps its id.
        SelectRowByCode(w->FindGirderRow(g3));
        const int64_t mark = grid().TextWrites();
        w->ExecToolCommand("mnuEditMoveRight");
        EXPECT_EQ(grid().TextMatrix(w->FindGirderRow(g3), 6), "G4");
        EXPECT_EQ(grid().TextMatrix(w->FindGirderRow(g4), 6), "G3");
        std::set<Key> expected = KeysOf(g3);
        for (const Key& k : KeysOf(g4)) expected.insert(k);
        EXPECT_EQ(WrittenSince(mark), expected);
        EXPECT_EQ(w->FindGirderRow(g4), 11) << "G3's block now has three rows";
        ExpectNumbersInPlace();
    }
}

// Deleting a beam: its rows go, the beam below takes its place and is
// shown; the one after it takes only its new number and band.
TEST_F(ListFollow, DeletingABeamRenumbersTheBeamsBelow)
{
    FourBeams();
    SelectRowByCode(4);
    const auto before = Rows();
    const int64_t mark = grid().TextWrites();
    Yes();
    w->ExecToolCommand("mnuEditDeleteGir");
    EXPECT_EQ(grid().Rows(), 9);
    EXPECT_EQ(w->FindGirderRow(g2), 0);
    EXPECT_EQ(w->FindGirderRow(g3), 4);
    EXPECT_EQ(w->FindGirderRow(g4), 6);
    EXPECT_EQ(w->Editor.Girder().GirID, g3);
    std::set<Key> expected = KeysOf(g3);
    expected.insert({g4, 0});
    EXPECT_EQ(WrittenSince(mark), expected);
    EXPECT_EQ(grid().RowTextWrites(6) - before.at({g4, 0}).writes, 1);
    EXPECT_EQ(grid().TextMatrix(6, 0), "3 ");
    ExpectNumbersInPlace();
}

// Sorting and opening a file write every row of the floor anew.
TEST_F(ListFollow, SortingAndOpeningAFileRefillTheList)
{
    FourBeams();
    const int64_t mark = grid().TextWrites();
    w->ExecToolCommand("mnuViewSortName");
    std::set<Key> all;
    for (const auto& [key, row] : Rows()) all.insert(key);
    EXPECT_EQ(WrittenSince(mark), all) << "sorted";

    const std::string path = Writable() + "four.WKR";
    ASSERT_TRUE(ProjectFiles::Write(path, ProjectFiles::Data([&](clsWELKORData& s) {
        GirderRecord g = StoreRecords::Girder(s, 1);
        g.Name = "F1";
        s.SetGirder(g, true);
    })));
    const int64_t opened = grid().TextWrites();
    int32_t result = 1;
    w->Files->OpenProjectFile(path, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(grid().TextMatrix(2, 6), "F1");
    EXPECT_GT(grid().RowWrittenAt(2), opened);
    EXPECT_GT(grid().RowWrittenAt(3), opened);
}

// The study switch writes the floor's rows of the other study once: as
// many texts as one refill of the same floor writes, not twice as many.
TEST_F(ListFollow, TheStudySwitchRefillsTheListOnce)
{
    FourBeams();
    for (int mode : {2, 1}) {
        SCOPED_TRACE(mode);
        const int64_t before = grid().TextWrites();
        w->tbrMain->Tools("cboMode").SetListIndex(mode - 1);
        ASSERT_EQ(w->CalcMode, mode);
        const int64_t switched = grid().TextWrites() - before;
        const int64_t mark = grid().TextWrites();
        w->GirList->Refill();
        const int64_t once = grid().TextWrites() - mark;
        ASSERT_GT(once, 0);
        EXPECT_EQ(switched, once);
    }
}

} // namespace
