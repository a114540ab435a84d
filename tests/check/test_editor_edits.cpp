// The editor's typed edits of an opening without any window: what each
// edit stores (as an edit, once), what the check chooses, and what the view
// it answers tells the window; then undo and redo as the editor's commands;
// the other openings' updates, the zone study and the chart's strengths.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/modWelkorCalc_state.h"
#include "calc/modDummy.h"
#include "check/ProjectEditor.h"
#include "tests/support/EditorAccess.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "tests/support/StoreRecords.h"

namespace {

struct Candidate {
    uint8_t kind;
    uint8_t code;
    std::string mark;
};

modDummy::HoleEvaluation Evaluation(std::initializer_list<Candidate> cands)
{
    modDummy::HoleEvaluation e;
    e.HoleDia = 150;
    e.OutsideFlag = true;
    for (const Candidate& c : cands) {
        CalcResult r;
        r.Lp = 1000;
        e.Types.Add(c.kind);
        e.Codes.Add(c.code);
        e.Codes2.Add(0);
        e.Marks.Add(c.mark);
        e.Results.Add(r);
        e.ResultsOut.Add(r);
        e.ResultsIn.Add(r);
        e.ERangesOut.Add("-");
        e.ERangesIn.Add("-");
        e.CodesOut.Add(c.code);
        e.CodesIn.Add(c.code);
    }
    return e;
}

class EditorEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDummy::MakeNewProject();
        GirderRecord g = Beam();
        g.Series = 3;  // built up: its size needs no section table
        g.Size = "500*200*10*16";
        g.Span = 6000;
        g.Sekkei = 1;
        store().SetGirder(g, false);
        first = g.SlvIDs[1];
        SleeveRecord s = Opening(first);
        s.HolePos = 1500;
        s.Henshin = 200;
        s.Dia = 150;
        store().SetSleeve(s, nullptr, false);
        second = Add(3000);
        store().SetModified(false);

        editor.Attach(store(), program.app.gobjWelkor);
        EditorAccess::Engine(editor).EvaluateHole = [this](const clsWELKORData&, const GirderRecord&, const SleeveRecord& asked,
                                            modDummy::HoleEvaluation& out) {
            seen.push_back(asked);
            out = script;
            return out.Types.Count();
        };
        EditorAccess::Engine(editor).EvaluateGirderHoles = [this](const clsWELKORData&, const GirderRecord&, List1<double>&,
                                                   ZoneTable& table, uint8_t&, uint8_t&, uint8_t&, double&,
                                                   int16_t&) {
            table = zone;
            return zone.Count();
        };
        ASSERT_TRUE(editor.SelectOpening(first));
        store().ObserveWrites([this](char kind, int32_t id, bool marked) { ++(marked ? edits : checks)[{kind, id}]; });
    }
    void TearDown() override { store().ObserveWrites({}); }

    clsWELKORData& store() { return *program.app.gobjWelkorData; }
    GirderRecord Beam() { return StoreRecords::Girder(store(), 1, 1); }
    SleeveRecord Opening(int32_t id) { return StoreRecords::Sleeve(store(), id); }
    int32_t Add(double lh)
    {
        SleeveRecord s;
        s.FloorID = Beam().FloorID;
        s.GirID = Beam().GirID;
        s.HolePos = lh;
        s.Dia = 150;
        s.Henshin = 200;
        store().AddSleeve(s, nullptr);
        return s.SlvID;
    }
    void ZoneRow(const std::string& mark, uint8_t code)
    {
        const int32_t r = zone.AddRow();
        zone.Mark[r] = mark;
        zone.NGCode[r] = code;
        zone.HoleDia[r] = 150;
    }
    // Calls of the engine for the current opening, not the probe of its
    // governing load (diameter 100 at the beam end).
    int Checks() const
    {
        int n = 0;
        for (const SleeveRecord& s : seen) n += s.SlvID == first && !(s.Dia == 100 && s.HolePos == 0) ? 1 : 0;
        return n;
    }
    void Forget()
    {
        seen.clear();
        edits.clear();
        checks.clear();
    }
    void Typed()
    {
        GirderRecord g = Beam();
        g.Sekkei = 0;
        store().SetGirder(g, false);
        ASSERT_TRUE(editor.SelectOpening(first));
    }

    ProgramCore program;
    ProjectEditor editor;
    modDummy::HoleEvaluation script = Evaluation({{1, 3, "150J"}, {2, 0, "150C"}, {3, 0, "150S"}});
    ZoneTable zone;
    std::vector<SleeveRecord> seen;
    std::map<std::pair<char, int32_t>, int> edits, checks;
    int32_t first = 0, second = 0;
};

// Each edit of the opening: the field stored as an edit once, the ring
// cleared before the check, the opening checked once; computed forces take
// the first acceptable candidate (150J failed).
TEST_F(EditorEdits, EachEditStoresItsFieldOnceAndChecksOnce)
{
    struct Case {
        const char* name;
        std::function<EditorView(ProjectEditor&)> edit;
        std::function<bool(const SleeveRecord&)> stored;
        std::vector<std::string> shown;  // the ring list: the diameter and each kind's letter
    };
    const std::vector<std::string> at150{"150J", "150C", "150S"};
    const Case cases[] = {
        {"Lh", [](ProjectEditor& e) { return e.Edits().SetLh(1800); }, [](const SleeveRecord& s) { return s.HolePos == 1800; }, at150},
        {"E", [](ProjectEditor& e) { return e.Edits().SetE(180); }, [](const SleeveRecord& s) { return s.Henshin == 180; }, at150},
        {"diameter", [](ProjectEditor& e) { return e.Edits().SetDiameter(125); },
         [](const SleeveRecord& s) { return s.Dia == 125; }, {"125J", "125C", "125S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        const EditorView view = c.edit(editor);
        EXPECT_TRUE(c.stored(Opening(first)));
        EXPECT_EQ((edits[{'S', first}]), 1);
        EXPECT_EQ(Checks(), 1);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().WelkorName, "") << "the ring cleared before the check";
        EXPECT_TRUE(view.checked);
        EXPECT_EQ(view.candidates, c.shown);
        EXPECT_EQ(view.chosen, 1);
        EXPECT_EQ(Opening(first).WelkorName, "150C");
        EXPECT_EQ(view.beams, (std::vector<int32_t>{Beam().GirID}));
        EXPECT_FALSE(view.beamEdited);
        EXPECT_TRUE(store().GetModified());
        EXPECT_EQ(editor.Sleeve(), Opening(first)) << "the editor holds what the store holds";
        store().SetModified(false);
    }
}

// Lh at or beyond the beam's length is refused; a value within 0.001 of the
// stored one is no edit. Neither stores, checks or records anything.
TEST_F(EditorEdits, AnLhBeyondTheBeamOrUnchangedStoresNothing)
{
    struct Case {
        double lh;
        bool refused;
    };
    for (const Case c : {Case{6000, true}, Case{7000, true}, Case{1500.0005, false}}) {
        SCOPED_TRACE(c.lh);
        const EditorView view = editor.Edits().SetLh(c.lh);
        EXPECT_EQ(view.refused, c.refused);
        EXPECT_EQ(view.idle, !c.refused);
        EXPECT_FALSE(view.checked);
        EXPECT_TRUE(edits.empty() && checks.empty());
        EXPECT_EQ(Checks(), 0);
        EXPECT_EQ(editor.History().Count(), 0);
        EXPECT_EQ(editor.Sleeve().HolePos, 1500);
    }
    EXPECT_FALSE(editor.Edits().SetLh(5999).refused) << "just inside the beam";
}

// The list keeps openings in position order: a stored Lh answers its
// opening, so the window can make its row current again; nothing else does.
TEST_F(EditorEdits, OnlyAStoredLhAnswersItsOpening)
{
    const int32_t id = editor.Sleeve().SlvID;
    const struct {
        const char* name;
        std::function<EditorView(ProjectEditor&)> edit;
        int32_t moved;
    } cases[] = {
        {"Lh beyond the beam", [](ProjectEditor& e) { return e.Edits().SetLh(7000); }, 0},
        {"Lh unchanged", [](ProjectEditor& e) { return e.Edits().SetLh(1500); }, 0},
        {"Lh stored", [](ProjectEditor& e) { return e.Edits().SetLh(1800); }, id},
        {"E stored", [](ProjectEditor& e) { return e.Edits().SetE(180); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.edit(editor).movedOpening, c.moved);
    }
    // In a nested handler the edit joins the outer one, which answers.
    const ProjectEditor::Handler outer(editor);
    const ProjectEditor::Handler inner(editor);
    EXPECT_EQ(editor.Edits().SetLh(1700).movedOpening, 0);
}

TEST_F(EditorEdits, ATypedForceGoesIntoBothSets)
{
    Typed();
    editor.Edits().SetForce(3, 42.5);  // QDS
    const SleeveRecord s = Opening(first);
    EXPECT_EQ(s.QDS, 42.5);
    EXPECT_EQ(s.QDSManual, 42.5);
    EXPECT_EQ((edits[{'S', first}]), 1);
    EXPECT_EQ(Checks(), 1);
}

// A ring chosen from the list is the opening's; no entry: no ring, and the
// evaluation's code.
TEST_F(EditorEdits, AChosenEntryBecomesTheRing)
{
    editor.Check().Run({});
    Forget();
    EditorView view = editor.Edits().ChooseRing(2);
    EXPECT_EQ(Opening(first).WelkorName, "150S");
    EXPECT_EQ(view.chosen, 2);
    EXPECT_EQ((edits[{'S', first}]), 1);
    EXPECT_EQ(Checks(), 1);

    Typed();  // computed forces would choose a ring again
    editor.Check().Run({});
    view = editor.Edits().ChooseRing(-1);
    EXPECT_EQ(Opening(first).WelkorKind, 0);
    EXPECT_EQ(Opening(first).WelkorName, "");
    EXPECT_EQ(view.chosen, -1);
}

// Typed forces: an Lh edit clears the ring, and the check takes the entry
// shown before as the user would, stored as an edit once with the edit.
TEST_F(EditorEdits, TypedForcesKeepTheEntryShownBefore)
{
    Typed();
    editor.Check().Run({});
    editor.Edits().ChooseRing(2);
    ASSERT_EQ(Opening(first).WelkorName, "150S");
    Forget();
    const EditorView view = editor.Edits().SetLh(1700);
    EXPECT_EQ(Opening(first).WelkorName, "150S");
    EXPECT_EQ(Opening(first).HolePos, 1700);
    EXPECT_EQ(view.chosen, 2);
    EXPECT_TRUE(view.ringStored);
    EXPECT_EQ((edits[{'S', first}]), 1) << "one store as an edit";
    EXPECT_EQ(Checks(), 1);
}

// Computed forces with the first acceptable ring already: nothing to choose
// anew; the re-selection never takes a kind 7 ring.
TEST_F(EditorEdits, TheReselectionButtonsFollowTheFirstAcceptableRing)
{
    EXPECT_EQ(editor.Check().Run({}).reselectEnabled, std::optional<bool>(false));
    editor.Edits().ChooseRing(2);
    EXPECT_EQ(editor.Check().Run({}).reselectEnabled, std::optional<bool>(true));
    script = Evaluation({{7, 0, "WX-150"}, {2, 0, "150C"}});
    const EditorView view = editor.Check().Reselect();
    EXPECT_EQ(view.chosen, 1);
    EXPECT_EQ(editor.Sleeve().WelkorName, "150C");
}

// The neighbouring rings are the zone table's installable ones; a ring
// chosen before stays chosen only while it is listed, and the pitch is
// measured to it.
TEST_F(EditorEdits, TheNeighbourRingStaysWhileListed)
{
    ZoneRow("150J", 0);
    ZoneRow("150C", 3);
    ZoneRow("150S", 0);
    EditorView view = editor.Check().Run({});
    EXPECT_EQ(view.neighbourRings, (std::vector<std::string>{"150J", "150S"}));
    Forget();
    view = editor.Check().ChooseNeighbourRing("150S", true);
    EXPECT_FALSE(view.neighbourRings) << "a choice among them lists them as they are";
    EXPECT_EQ(editor.Check().NeighbourRing(), "150S");
    EXPECT_EQ(view.neighbourRing, "150S");
    ASSERT_TRUE(view.pitch);
    EXPECT_EQ(*view.pitch, editor.Check().PitchToNeighbour());
    EXPECT_EQ(Checks(), 1);

    editor.Check().NoteNeighbourRing("150C");  // not installable here
    view = editor.Edits().SetE(190);
    EXPECT_EQ(view.neighbourRing, "");
    EXPECT_FALSE(view.pitch);
}

TEST_F(EditorEdits, ABeamWithoutLengthClearsTheCheck)
{
    editor.Check().Run({});
    GirderRecord g = Beam();
    g.Span = 0;
    store().SetGirder(g, false);
    ASSERT_TRUE(editor.SelectOpening(first));
    Forget();
    const EditorView view = editor.Edits().SetE(150);
    EXPECT_TRUE(view.cleared);
    EXPECT_FALSE(view.checked);
    EXPECT_TRUE(view.candidates.empty());
    EXPECT_EQ(Checks(), 0);
    EXPECT_EQ(Opening(first).Henshin, 150) << "stored all the same";
}

// The zone study stores the edit and asks for its view; nothing is checked.
TEST_F(EditorEdits, TheZoneStudyStoresWithoutACheck)
{
    editor.SetZoneStudy(true);
    const EditorView view = editor.Edits().SetLh(2000);
    EXPECT_TRUE(view.zone);
    EXPECT_FALSE(view.checked);
    EXPECT_EQ(Opening(first).HolePos, 2000);
    EXPECT_EQ(Checks(), 0);
}

// The joint considered by an opening makes the beam consider it; turned
// off, the beam keeps it while another opening still considers it.
TEST_F(EditorEdits, TheJointSwitchFollowsTheBeamsOpenings)
{
    SleeveRecord other = Opening(second);
    other.JointC = 1;
    store().SetSleeve(other, nullptr, false);
    editor.Edits().SetJointConsidered(true);
    EXPECT_EQ(Opening(first).JointC, 1);
    EXPECT_EQ(Beam().JointUse, 1);
    const EditorView view = editor.Edits().SetJointConsidered(false);
    EXPECT_EQ(Opening(first).JointC, 0);
    EXPECT_EQ(Beam().JointUse, 1) << "the other opening still considers it";
    EXPECT_EQ(view.beams, (std::vector<int32_t>{Beam().GirID}));

    other.JointC = 0;
    store().SetSleeve(other, nullptr, false);
    editor.Edits().SetJointConsidered(true);
    const EditorView off = editor.Edits().SetJointConsidered(false);
    EXPECT_EQ(Beam().JointUse, 0);
    EXPECT_TRUE(off.beamEdited);
}

// In a handler set off by another, an edit joins it: nothing is stored
// until the outer one commits.
TEST_F(EditorEdits, AnEditInANestedHandlerJoinsTheOuter)
{
    const ProjectEditor::Handler outer(editor);
    {
        const ProjectEditor::Handler inner(editor);
        EXPECT_TRUE(editor.Edits().SetFigureView(true).idle);
        EXPECT_TRUE(edits.empty());
    }
    const ProjectEditor::Pending left = editor.TakePending();
    ASSERT_TRUE(left.sleeve);
    const EditorView view = editor.Edits().Commit(left.girder, true, left.reselect);
    EXPECT_EQ(Opening(first).FigView, 1);
    EXPECT_TRUE(view.checked);
    EXPECT_EQ((edits[{'S', first}]), 1);
}

// Undo and redo of Lh and E: the value stored and checked again as an edit,
// nothing recorded while applied, the tools' states in the view.
TEST_F(EditorEdits, UndoAndRedoApplyTheRecordedValues)
{
    editor.Edits().SetLh(1800);
    const EditorView e = editor.Edits().SetE(180);
    EXPECT_TRUE(e.canUndo);
    EXPECT_FALSE(e.canRedo);
    ASSERT_EQ(editor.History().Count(), 2);
    EXPECT_EQ(editor.History().Target(true), first);
    Forget();

    EditorView view = editor.Edits().Undo();
    EXPECT_EQ(view.undoKind, 2);
    EXPECT_EQ(view.undoValue, 200);
    EXPECT_EQ(Opening(first).Henshin, 200);
    EXPECT_EQ((edits[{'S', first}]), 1);
    EXPECT_EQ(Checks(), 1);
    EXPECT_TRUE(view.canUndo);
    EXPECT_TRUE(view.canRedo);

    view = editor.Edits().Undo();
    EXPECT_EQ(view.undoKind, 1);
    EXPECT_EQ(Opening(first).HolePos, 1500);
    EXPECT_FALSE(view.canUndo);
    EXPECT_EQ(editor.Edits().Undo().undoKind, 0) << "nothing left to undo";
    EXPECT_EQ(editor.History().Pos(), 0);

    view = editor.Edits().Redo();
    EXPECT_EQ(view.undoKind, 1);
    EXPECT_EQ(view.undoValue, 1800);
    EXPECT_EQ(Opening(first).HolePos, 1800);
    EXPECT_EQ(editor.History().Count(), 2) << "applying records nothing";
    EXPECT_EQ(editor.History().Pos(), 1);

    editor.Edits().SetE(170);  // an edit after the undone one drops it
    EXPECT_EQ(editor.History().Count(), 2);
    EXPECT_FALSE(editor.History().CanRedo());
    EXPECT_EQ(editor.History().At(2).NewValue, 170);
}

// An entry of an opening that is not the current one is stepped over.
TEST_F(EditorEdits, AnEntryOfAnotherOpeningIsSteppedOver)
{
    editor.Edits().SetLh(1800);
    ASSERT_TRUE(editor.SelectOpening(second));
    Forget();
    const EditorView view = editor.Edits().Undo();
    EXPECT_EQ(view.undoKind, 0);
    EXPECT_EQ(editor.History().Pos(), 0);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(Opening(first).HolePos, 1800);
}

// A floor switch makes the new floor's first beam and its first opening
// current (a floor without beams: none), so the entries of the floor left
// are stepped over; so is an entry whose opening the window cannot show.
TEST_F(EditorEdits, AfterAFloorSwitchTheFloorLeftsEntriesAreSteppedOver)
{
    editor.Edits().SetLh(1800);
    const int32_t home = editor.Floor().FloorID;
    FloorRecord upper;
    upper.FloorName = "3FL";
    store().AddFloor(upper);
    GirderRecord g;
    SleeveRecord s;
    modDummy::AddDefaultGirder(g, s, upper.FloorID);
    FloorRecord empty;
    empty.FloorName = "4FL";
    store().AddFloor(empty);

    editor.SelectFloor(upper.FloorID);
    EXPECT_EQ(editor.Floor().FloorID, upper.FloorID);
    EXPECT_EQ(editor.Girder().GirID, g.GirID);
    EXPECT_EQ(editor.Sleeve().SlvID, s.SlvID);
    editor.SelectFloor(empty.FloorID);
    EXPECT_EQ(editor.Girder().GirID, 0);
    EXPECT_EQ(editor.Sleeve().SlvID, 0);
    Forget();
    EXPECT_EQ(editor.Edits().Undo().undoKind, 0);
    EXPECT_EQ(editor.History().Pos(), 0);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(Opening(first).HolePos, 1800);

    // Back home the beam is the floor's first again; the same floor keeps it.
    editor.SelectFloor(home);
    ASSERT_EQ(editor.Sleeve().SlvID, first);
    ASSERT_TRUE(editor.SelectOpening(second));
    editor.SelectFloor(home);
    EXPECT_EQ(editor.Sleeve().SlvID, second);

    ASSERT_TRUE(editor.SelectOpening(first));
    EXPECT_EQ(editor.Edits().Redo(false).undoKind, 0) << "not shown: stepped over";
    EXPECT_EQ(editor.History().Pos(), 1);
    EXPECT_TRUE(edits.empty());
    EXPECT_EQ(Opening(first).HolePos, 1800);
    EXPECT_EQ(editor.Edits().Undo().undoValue, 1500);
    EXPECT_EQ(Opening(first).HolePos, 1500);
}

// Another opening of the beam is brought up to date on the editor's store:
// stored once, unmarked, when its update changes it; not at all when the
// update leaves it as it is.
TEST_F(EditorEdits, AnotherOpeningIsStoredOnlyWhenItsUpdateChangesIt)
{
    SleeveRecord other = Opening(second);
    ASSERT_EQ(other.WelkorKind, 0);
    Forget();
    editor.Check().UpdateOther(other, false);  // computed forces: the first acceptable
    EXPECT_EQ(other.WelkorName, "150C");
    EXPECT_EQ(other.WelkorKind, 2);
    EXPECT_EQ(Opening(second), other);
    EXPECT_EQ((checks[{'S', second}]), 1);
    EXPECT_TRUE(edits.empty());
    EXPECT_FALSE(store().GetModified());

    Forget();
    editor.Check().UpdateOther(other, false);
    EXPECT_EQ(other.WelkorName, "150C");
    EXPECT_TRUE(checks.empty() && edits.empty()) << "nothing changed, nothing stored";
}

// The zone study's neighbour list is the editor's: the installable types,
// the ring held being the one shown before while it is listed, else the
// first, else none, whatever an earlier check left held.
TEST_F(EditorEdits, TheZoneStudysNeighbourListHoldsTheRingItShows)
{
    using Rows = std::vector<std::pair<std::string, uint8_t>>;
    const struct {
        const char* what;
        Rows rows;
        const char* before;
        std::vector<std::string> rings;
        const char* held;
    } cases[] = {
        {"shown before and installable: kept", {{"150J", 0}, {"150C", 3}, {"150S", 0}}, "150S", {"150J", "150S"},
         "150S"},
        {"shown before but failing: the first", {{"150J", 0}, {"150C", 3}, {"150S", 0}}, "150C",
         {"150J", "150S"}, "150J"},
        {"none shown before: the first", {{"150J", 0}, {"150S", 0}}, "", {"150J", "150S"}, "150J"},
        {"none installable: none held", {{"150J", 13}, {"150C", 13}}, "150J", {}, ""},
        {"no zone at all: none held", {}, "150J", {}, ""},
    };
    for (const auto& c : cases) {
        EditorAccess::Zone(editor).Clear();
        for (const auto& [mark, code] : c.rows) {
            const int32_t r = EditorAccess::Zone(editor).AddRow();
            EditorAccess::Zone(editor).Mark[r] = mark;
            EditorAccess::Zone(editor).NGCode[r] = code;
        }
        editor.Check().NoteNeighbourRing("150X");  // left by a check before the study
        const EditorView view = editor.Check().ZoneNeighbours(c.before);
        ASSERT_TRUE(view.neighbourRings) << c.what;
        EXPECT_EQ(*view.neighbourRings, c.rings) << c.what;
        EXPECT_EQ(editor.Check().NeighbourRing(), c.held) << c.what;
        EXPECT_EQ(view.neighbourRing, c.held) << c.what;
        EXPECT_TRUE(view.zone) << c.what;
        EXPECT_FALSE(view.checked) << c.what;
    }
    EXPECT_EQ(Checks(), 0);
}

// The zone study asks the engine once for the beam on the editor's store;
// typed forces fail every type (code 13). The design load is the beam's,
// stored without marking the project.
TEST_F(EditorEdits, TheZoneStudyKeepsItsTableAndStoresTheLoad)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed forces" : "computed forces");
        if (typed) Typed();
        int asked = 0;
        EditorAccess::Engine(editor).EvaluateGirderHoles = [&](const clsWELKORData& on, const GirderRecord& beam,
                                                List1<double>& dias, ZoneTable& table, uint8_t&, uint8_t& out,
                                                uint8_t& in, double& load, int16_t& code) {
            ++asked;
            EXPECT_EQ(&on, &store());
            EXPECT_EQ(beam.GirID, Beam().GirID);
            table.Clear();
            for (const auto& [mark, ng] : {std::pair<const char*, uint8_t>{"150J", 0}, {"150C", 3}}) {
                const int32_t r = table.AddRow();
                table.Mark[r] = mark;
                table.NGCode[r] = ng;
            }
            dias.Add(150);
            out = 2;
            in = 3;
            load = 12.5;
            code = 4;
            return 1;
        };
        store().SetModified(false);
        const EditorCheck::ZoneStudied studied = editor.Check().StudyZone();
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(studied.dias.Count(), 1);
        EXPECT_EQ(studied.dias[1], 150);
        EXPECT_EQ(studied.rankOut, 2);
        EXPECT_EQ(studied.rankIn, 3);
        ASSERT_EQ(editor.Check().Zone().Count(), 2);
        EXPECT_EQ(editor.Check().Zone().NGCode[1], typed ? 13 : 0);
        EXPECT_EQ(editor.Check().Zone().NGCode[2], typed ? 13 : 3);
        EXPECT_EQ(Beam().W1, 12.5);
        EXPECT_EQ(Beam().WCode1, 4);
        EXPECT_EQ(editor.Girder().W1, 12.5);
        EXPECT_FALSE(store().GetModified());
    }
}

// The chart's strengths carry on from the editor's own last check: what a
// print of another opening leaves in the engine's shared copy does not get
// in. Typed forces without a checked ring have no capacities, n carries on;
// the shared copy, which the chart draws from, is handed the new ones.
TEST_F(EditorEdits, TheChartStrengthsCarryOnFromTheEditorsLastCheck)
{
    script.Results[2].Muh = 80;
    script.Results[2].Quh = 90;
    script.Results[2].n = 1.5;
    EditorView view = editor.Check().Run({});
    ASSERT_EQ(view.chosen, 1);  // 150C, the first acceptable
    EXPECT_EQ(view.curve[6], 80);
    EXPECT_EQ(view.curve[8], 90);
    EXPECT_EQ(view.curve[9], 1.5);

    Typed();
    SleeveRecord bare = Opening(first);
    bare.WelkorKind = 0;
    bare.WelkorDia = 0;
    bare.WelkorName.clear();
    store().SetSleeve(bare, nullptr, false);
    ASSERT_TRUE(editor.SelectOpening(first));
    editor.Check().Clear();  // no entry shown: typed forces choose none
    program.engine.gdblCurveStrength = {1, 2, 3, 4, 5, 6, 7, 8, 9, 2.5};  // a print's
    view = editor.Check().Run({});
    ASSERT_EQ(editor.Sleeve().WelkorKind, 0) << "no ring checked";
    const std::array<double, 10> expected{0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5};
    EXPECT_EQ(view.curve, expected);
    EXPECT_EQ(editor.Check().Curve(), expected);
    EXPECT_EQ(program.engine.gdblCurveStrength, expected);
}

} // namespace
