// The beam page's field rules on the beam's record, and the editor applying
// them to its current beam: what a field set leaves in the record, what it
// asks of the store. Expected values worked out from the rules by hand.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/modDummy.h"
#include "check/BeamRules.h"
#include "check/ProjectEditor.h"
#include "data/modMain.h"
#include "tests/support/StoreRecords.h"

namespace {

// A 大梁 of 7200 with loads and a joint set otherwise than any default.
GirderRecord Beam()
{
    // Fields not set here keep GirderRecord's initial values, and some rows rest on that: setting
    // Sekkei or RCHarisei to 0 on an untouched Beam() must leave the record equal.
    GirderRecord g;
    g.GirType = 0;
    g.Span = 7200;
    g.Lw = 1000;
    g.DirectDelta = 200;
    g.DirectLambda = 50;
    g.YukaKajyu = 4000;
    g.Toubun = 12;
    g.Use4 = 0;
    // Matches none of the widths the rules work out for this span: 3600 (half), 3000 (fixed) or
    // 7200 (whole). A row whose expected record still has 123 therefore proves that the default
    // was not applied.
    g.FutanHaba = 123;
    g.JointLF = 1;
    g.JointUse = 0;
    g.Series = 3;
    g.Size = "500*200*10*16";
    g.SeriesLF = 3;
    g.SizeLF = "450*200*9*14";
    g.SeriesRG = 1;
    g.SizeRG = "H-400x200x8x13";
    g.Zai = "400";
    g.ZaiLF = "400";
    // Every entry ends in its own comma, the last one too, so adding 125 gives "100,150,125," and
    // taking out 100 leaves "150,".
    g.HoleExclude = "100,150,";
    return g;
}

// One table row. The rows are brace-initialised by position, so the order of these members must
// stay as it is.
struct Case {
    const char* name;
    std::function<void(GirderRecord&)> before;  // the situation, on Beam()
    BeamEdit edit;
    std::function<void(GirderRecord&)> after;  // Beam() with the expected changes
    // A row that leaves this out expects Outcome's own defaults; a row expecting a refused edit
    // has to name kNoEdit.
    BeamRules::Outcome outcome{};
};

// Serves in both places: as `before` it takes Beam() as it stands, as `after` it demands an
// unchanged record. The latter says nothing about the outcome, which is compared separately.
void None(GirderRecord&) {}

// Leaves the text at its default. Rows where the text decides as well, such as a typed "0" against
// an empty entry, spell out the BeamEdit instead.
BeamEdit Set(BeamField field, double number) { return BeamEdit{field, number}; }
BeamEdit Text(BeamField field, std::string text) { return BeamEdit{.field = field, .text = std::move(text)}; }
// Works on its own copy, so it can wrap the result of Set or Text directly inside a row.
BeamEdit Filling(BeamEdit e)
{
    e.filling = true;
    return e;
}

// Not implied by an unchanged record: leaving out diameter 150 a second time changes nothing
// either, yet that row expects the default outcome and not this one.
const BeamRules::Outcome kNoEdit{.changed = false};
const BeamRules::Outcome kResolve{.resolve = true};
const BeamRules::Outcome kResolveCentre{.resolve = true, .centreOpenings = true};

std::vector<Case> KindCases()
{
    // The hidden load width depends on the kind: 7200 / 2 = 3600 for kind 0, a fixed 3000 for kind
    // 1, the whole span for kind 2. Kind -1 is stored as 0 and refreshes only that width, leaving
    // Lw at 1000 and DirectDelta at 200. Rows that expect kind 0 from -1 or while filling start
    // from kind 2, since Beam() already has 0 and the change would not show.
    return {
        {"大梁: span as load width, 1/300, the plastic-zone load, half the span", None, Set(BeamField::Kind, 0),
         [](GirderRecord& g) { g.Lw = 7200, g.DirectDelta = 300, g.Use4 = 1, g.FutanHaba = 3600; }},
        {"小梁: no start-end joint, 3000 whatever the span", None, Set(BeamField::Kind, 1),
         [](GirderRecord& g) { g.GirType = 1, g.JointLF = 0, g.Lw = 3000, g.DirectDelta = 300, g.FutanHaba = 3000; }},
        {"片持梁 of 6000: span as both load widths, 1/250", [](GirderRecord& g) { g.Span = 6000; },
         Set(BeamField::Kind, 2),
         [](GirderRecord& g) { g.Span = 6000, g.GirType = 2, g.Lw = 6000, g.DirectDelta = 250, g.FutanHaba = 6000; }},
        {"no kind chosen: 大梁 without its defaults", [](GirderRecord& g) { g.GirType = 2; }, Set(BeamField::Kind, -1),
         [](GirderRecord& g) { g.GirType = 0, g.FutanHaba = 3600; }},
        {"小梁 while filling: the joint still goes, no defaults", None, Filling(Set(BeamField::Kind, 1)),
         [](GirderRecord& g) { g.GirType = 1, g.JointLF = 0; }},
        {"大梁 while filling: the kind alone", [](GirderRecord& g) { g.GirType = 2; }, Filling(Set(BeamField::Kind, 0)),
         [](GirderRecord& g) { g.GirType = 0; }},
    };
}

std::vector<Case> LoadCases()
{
    // Editing the span, Lw, DirectLambda or DirectDelta works out FutanHaba again from the kind
    // and the span, not from the number typed: Lw 2500 still gives 7200 / 2 = 3600. The odd span
    // settles the rounding: 7201 / 2 = 3600.5 must become 3601, where rounding to even would give
    // 3600. For FutanHaba itself the text decides: "0" brings the default back, an empty text
    // stores a plain 0.
    return {
        {"span of a 大梁: load width follows, half as default", None, Set(BeamField::Span, 6000),
         [](GirderRecord& g) { g.Span = 6000, g.Lw = 6000, g.FutanHaba = 3000; }},
        {"span halved to .5 rounds away from zero", None, Set(BeamField::Span, 7201),
         [](GirderRecord& g) { g.Span = 7201, g.Lw = 7201, g.FutanHaba = 3601; }},
        {"span of a 小梁 keeps its load width", [](GirderRecord& g) { g.GirType = 1; }, Set(BeamField::Span, 7200.5),
         [](GirderRecord& g) { g.GirType = 1, g.Span = 7200.5, g.FutanHaba = 3000; }},
        {"span of a 片持梁: the span as default", [](GirderRecord& g) { g.GirType = 2; }, Set(BeamField::Span, 5000),
         [](GirderRecord& g) { g.GirType = 2, g.Span = 5000, g.Lw = 5000, g.FutanHaba = 5000; }},
        {"the stored span again is no edit", None, Set(BeamField::Span, 7200), None, kNoEdit},
        {"load width: the default follows", None, Set(BeamField::Lw, 2500),
         [](GirderRecord& g) { g.Lw = 2500, g.FutanHaba = 3600; }},
        {"the stored load width again is no edit", None, Set(BeamField::Lw, 1000), None, kNoEdit},
        {"n %: the default follows", None, Set(BeamField::DirectLambda, 60),
         [](GirderRecord& g) { g.DirectLambda = 60, g.FutanHaba = 3600; }},
        {"1/n: the default follows", None, Set(BeamField::DirectDelta, 250),
         [](GirderRecord& g) { g.DirectDelta = 250, g.FutanHaba = 3600; }},
        {"the stored 1/n again is no edit", None, Set(BeamField::DirectDelta, 200), None, kNoEdit},
        {"floor load: no default", None, Set(BeamField::YukaKajyu, 5000), [](GirderRecord& g) { g.YukaKajyu = 5000; }},
        {"the stored floor load again is no edit", None, Set(BeamField::YukaKajyu, 4000), None, kNoEdit},
        {"typed uniform load", None, Set(BeamField::Toubun, 15.5), [](GirderRecord& g) { g.Toubun = 15.5; }},
        {"the stored uniform load again is no edit", None, Set(BeamField::Toubun, 12), None, kNoEdit},
        {"a typed hidden load width is kept", None, BeamEdit{BeamField::FutanHaba, 2500, "2500"},
         [](GirderRecord& g) { g.FutanHaba = 2500; }},
        {"a typed 0 stands for the default", None, BeamEdit{BeamField::FutanHaba, 0, "0"},
         [](GirderRecord& g) { g.FutanHaba = 3600; }},
        {"an empty hidden load width stores 0", None, BeamEdit{BeamField::FutanHaba, 0, ""},
         [](GirderRecord& g) { g.FutanHaba = 0; }},
        {"switches store 1 or 0", None, Set(BeamField::Use4, 1), [](GirderRecord& g) { g.Use4 = 1; }},
        {"the floor-load switch", [](GirderRecord& g) { g.YukaKajyuOn = 1; }, Set(BeamField::YukaKajyuOn, 0),
         [](GirderRecord& g) { g.YukaKajyuOn = 0; }},
        {"forces computed, switched off: openings take their typed forces", [](GirderRecord& g) { g.Sekkei = 1; },
         Set(BeamField::Sekkei, 0), [](GirderRecord& g) { g.Sekkei = 0; }, BeamRules::Outcome{.typedForces = true}},
        {"forces typed, switched on", None, Set(BeamField::Sekkei, 1), [](GirderRecord& g) { g.Sekkei = 1; }},
        {"forces typed, set typed again: the openings stay", None, Set(BeamField::Sekkei, 0), None},
    };
}

std::vector<Case> MemberCases()
{
    // Series 3 sizes are brought to four parts before they are compared and stored: "600*250*12"
    // becomes "600*250*12*0", and "500*200*10*16.0" equals the stored size, so it is no edit. With
    // series 1 the text stays as typed. The BuiltSize fields skip both steps, hence three parts
    // stay three and the stored size still counts as an edit. Only the centre size asks for the
    // openings to be centred; the far-end size and grade do not even ask for a resolve.
    return {
        {"structure", None, Set(BeamField::Kouzou, 2), [](GirderRecord& g) { g.Kouzou = 2; }},
        {"one-end pin", None, Set(BeamField::Kata, 2), [](GirderRecord& g) { g.Kata = 2; }},
        {"one-end pin off the list: none", [](GirderRecord& g) { g.Kata = 1; }, Set(BeamField::Kata, 3),
         [](GirderRecord& g) { g.Kata = 0; }},
        {"name", None, Text(BeamField::Name, "G1"), [](GirderRecord& g) { g.Name = "G1"; }},
        {"centre series empties the size", None, Set(BeamField::Series, 1),
         [](GirderRecord& g) { g.Series = 1, g.Size.clear(); }},
        {"centre series shown from the store keeps it", None,
         BeamEdit{.field = BeamField::Series, .number = 1, .keepSize = true}, [](GirderRecord& g) { g.Series = 1; }},
        {"start-end series empties its size", None, Set(BeamField::SeriesLF, 2),
         [](GirderRecord& g) { g.SeriesLF = 2, g.SizeLF.clear(); }},
        {"far-end series keeps its size", None, Set(BeamField::SeriesRG, 2), [](GirderRecord& g) { g.SeriesRG = 2; }},
        {"built-up centre size normalised, resolved, openings centred", None, Text(BeamField::Size, "600*250*12"),
         [](GirderRecord& g) { g.Size = "600*250*12*0"; }, kResolveCentre},
        {"the stored size typed again is no edit", None, Text(BeamField::Size, "500*200*10*16.0"), None, kNoEdit},
        {"a rolled size kept as typed", [](GirderRecord& g) { g.Series = 1; }, Text(BeamField::Size, "H-600x200"),
         [](GirderRecord& g) { g.Series = 1, g.Size = "H-600x200"; }, kResolveCentre},
        {"start-end size: resolved, the openings stay", None, Text(BeamField::SizeLF, "400*200*8*13"),
         [](GirderRecord& g) { g.SizeLF = "400*200*8*13"; }, kResolve},
        {"far-end size as typed", None, Text(BeamField::SizeRG, "x"), [](GirderRecord& g) { g.SizeRG = "x"; }},
        {"built-up dialog's size as it comes, even the stored one", None, Text(BeamField::BuiltSize, "500*200*10*16"),
         None, kResolveCentre},
        {"built-up dialog's start-end size", None, Text(BeamField::BuiltSizeLF, "600*250*12"),
         [](GirderRecord& g) { g.SizeLF = "600*250*12"; }, kResolve},
        {"grade, resolved", None, Text(BeamField::Zai, "490"), [](GirderRecord& g) { g.Zai = "490"; }, kResolve},
        {"grade while filling: the stored one, resolved", None, Filling(Text(BeamField::ZaiLF, "490")), None, kResolve},
        {"far-end grade also while filling", None, Filling(Text(BeamField::ZaiRG, "520")),
         [](GirderRecord& g) { g.ZaiRG = "520"; }},
        {"RC depth, also unchanged", None, Set(BeamField::RCHarisei, 0), None},
    };
}

std::vector<Case> JointCases()
{
    // JointUse follows JointLF unless the page is filling. The row switching the joint off first
    // sets JointUse to 1, because Beam() has 0 and the clearing would go unseen. For HoleExcluded
    // the number gives the direction, 1 to leave out and 0 to take in, and the text gives the
    // diameter; leaving out 150 twice adds no second entry. HoleExcludedAgain appends without that
    // check, giving "100,150,150,".
    return {
        {"start-end joint off: not considered", [](GirderRecord& g) { g.JointUse = 1; }, Set(BeamField::JointLF, 0),
         [](GirderRecord& g) { g.JointLF = 0, g.JointUse = 0; }},
        {"start-end joint on: considered", [](GirderRecord& g) { g.JointLF = 0; }, Set(BeamField::JointLF, 1),
         [](GirderRecord& g) { g.JointLF = 1, g.JointUse = 1; }},
        {"start-end joint while filling: consideration as stored", None, Filling(Set(BeamField::JointLF, 0)),
         [](GirderRecord& g) { g.JointLF = 0; }},
        {"joint considered", None, Set(BeamField::JointUse, 1), [](GirderRecord& g) { g.JointUse = 1; }},
        {"joint distance", None, Set(BeamField::JointDisLF, 450), [](GirderRecord& g) { g.JointDisLF = 450; }},
        {"far-end joint", None, Set(BeamField::JointRG, 1), [](GirderRecord& g) { g.JointRG = 1; }},
        {"separate start-end member", None, Set(BeamField::MemberLF, 1), [](GirderRecord& g) { g.MemberLF = 1; }},
        {"a diameter left out", None, BeamEdit{BeamField::HoleExcluded, 1, "125"},
         [](GirderRecord& g) { g.HoleExclude = "100,150,125,"; }},
        {"a diameter left out already", None, BeamEdit{BeamField::HoleExcluded, 1, "150"}, None},
        {"a diameter taken in", None, BeamEdit{BeamField::HoleExcluded, 0, "100"},
         [](GirderRecord& g) { g.HoleExclude = "150,"; }},
        {"a diameter not left out taken in", None, BeamEdit{BeamField::HoleExcluded, 0, "200"}, None},
        {"a diameter listed again", None, BeamEdit{BeamField::HoleExcludedAgain, 0, "150"},
         [](GirderRecord& g) { g.HoleExclude = "100,150,150,"; }},
        {"every diameter taken in", None, Set(BeamField::HoleExcludeCleared, 0),
         [](GirderRecord& g) { g.HoleExclude.clear(); }},
        {"the rows collapsed", None, Set(BeamField::Collapsed, 2), [](GirderRecord& g) { g.Collapsed = 2; }},
    };
}

// Runs each row on a fresh Beam(), so rows cannot affect one another and may stand in any order.
void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Adds the row's name to any failure below; without it the shared line numbers would not
        // tell which row failed.
        SCOPED_TRACE(c.name);
        GirderRecord g = Beam();
        c.before(g);
        // Copied after `before` and ahead of Apply, so `after` has to state only what the edit
        // itself changes.
        GirderRecord expected = g;
        c.after(expected);
        const BeamRules::Outcome got = BeamRules::Apply(g, c.edit);
        // Compares the whole record, so a rule that touches a field the row does not mention fails
        // here too. The checks are non-fatal, and the remaining rows still run.
        EXPECT_EQ(g, expected);
        EXPECT_EQ(got.changed, c.outcome.changed);
        EXPECT_EQ(got.resolve, c.outcome.resolve);
        EXPECT_EQ(got.centreOpenings, c.outcome.centreOpenings);
        EXPECT_EQ(got.typedForces, c.outcome.typedForces);
    }
}

TEST(BeamRules, TheKindBringsItsDefaults) { ExpectAll(KindCases()); }
TEST(BeamRules, LoadsAndTheDefaultLoadWidth) { ExpectAll(LoadCases()); }
TEST(BeamRules, MemberData) { ExpectAll(MemberCases()); }
TEST(BeamRules, JointsEndMembersAndDiameters) { ExpectAll(JointCases()); }

// The editor applies the rules to its current beam and does what they ask
// of the store: the openings moved or given their typed forces, stored as
// edits; the beam itself is left for the commit.
class BeamEditTest : public ::testing::Test {
protected:
    // The order matters: the project must exist before its beam is read, the records are set
    // before the editor attaches and selects, and the observer comes last so that `writes` holds
    // nothing from the preparation.
    void SetUp() override
    {
        modDummy::MakeNewProject();
        GirderRecord g = StoreRecords::Girder(store(), 1, 1);
        g.Series = 3;  // built up: its sizes need no section table
        g.SeriesLF = 3;
        g.Size = "500*200*10*16";
        g.Span = 6000;
        // Starts with computed forces, so that setting 0 later is a real switch and not a repeat.
        g.Sekkei = 1;
        store().SetGirder(g, false);
        first = g.SlvIDs[1];
        SleeveRecord s = StoreRecords::Sleeve(store(), first);
        s.HolePos = 1500;
        // Neither half of the present depth (500 / 2 = 250) nor half of the new one in the tests
        // (600 / 2 = 300), so a move to mid-depth always shows.
        s.Henshin = 200;
        // Differs from the 33 that Add gives the second opening, which shows that each opening
        // takes its own typed force.
        s.MDLManual = 11;
        s.QDUManual = 22;
        store().SetSleeve(s, nullptr, false);
        second = Add(3000);
        // The preparation has written to the store; clearing the flag lets a test trace a later
        // true to its own edit.
        store().SetModified(false);
        editor.Attach(store(), modMain::App().gobjWelkor);
        // A fatal failure in SetUp keeps the test body from running, so no test works without a
        // current opening.
        ASSERT_TRUE(editor.SelectOpening(first));
        store().ObserveWrites([this](char kind, int32_t id, bool) { ++writes[{kind, id}]; });
    }
    // The observer captures `this`, and `writes` is destroyed before `program` because members go
    // in reverse order. Unhooking here keeps a late store write from reaching a dead map.
    void TearDown() override { store().ObserveWrites({}); }

    clsWELKORData& store() { return *program.app.gobjWelkorData; }
    // Puts a further opening on the same beam, taking the floor and beam ids from the stored
    // record. The id returned is the one AddSleeve writes into `s`.
    int32_t Add(double lh)
    {
        SleeveRecord s;
        const GirderRecord g = StoreRecords::Girder(store(), 1, 1);
        s.FloorID = g.FloorID;
        s.GirID = g.GirID;
        s.HolePos = lh;
        s.Henshin = 200;
        s.MDLManual = 33;
        store().AddSleeve(s, nullptr);
        return s.SlvID;
    }
    // Reads the store anew on each call, so a test can compare it with the editor's own copy from
    // editor.Sleeve().
    SleeveRecord Opening(int32_t id) { return StoreRecords::Sleeve(store(), id); }
    FloorRecord Floor(int32_t id)
    {
        FloorRecord f;
        store().GetFloor(id, f, 0);
        return f;
    }

    // Declared ahead of the editor, which is attached to this program's store, and so outlives it.
    ProgramCore program;
    ProjectEditor editor;
    int32_t first = 0, second = 0;
    // Number of store writes by record kind and id; the beam's key starts with 'G'.
    std::map<std::pair<char, int32_t>, int> writes;
};

TEST_F(BeamEditTest, ANewCentreSizeMovesEveryOpeningToItsMidDepth)
{
    // The size is stored as 600*250*12*0, giving a depth of 600 and a mid-depth of 300. Both
    // openings must go from 200 to 300, not just the selected one.
    ASSERT_TRUE(editor.Edits().EditBeam(BeamEdit{.field = BeamField::Size, .text = "600*250*12"}));
    EXPECT_EQ(editor.Girder().Size, "600*250*12*0");
    EXPECT_EQ(editor.Girder().Sec.D, 600) << "the sections resolved";
    EXPECT_EQ(Opening(first).Henshin, 300);
    EXPECT_EQ(Opening(second).Henshin, 300);
    EXPECT_EQ(editor.Sleeve().Henshin, 300) << "the current opening follows the store";
    EXPECT_TRUE(store().GetModified()) << "the openings stored as edits";
    // Looks up with count because operator[] would insert the key it is asked about.
    EXPECT_EQ(writes.count({'G', editor.Girder().GirID}), 0U) << "the beam is left for the commit";
}

TEST_F(BeamEditTest, TheStartEndSizeAndTheStoredSizeLeaveTheOpenings)
{
    // SetUp stored this very size, so the edit is refused and EditBeam returns false.
    EXPECT_FALSE(editor.Edits().EditBeam(BeamEdit{.field = BeamField::Size, .text = "500*200*10*16"}));
    ASSERT_TRUE(editor.Edits().EditBeam(BeamEdit{.field = BeamField::SizeLF, .text = "700*300*12*22"}));
    EXPECT_EQ(editor.Girder().SecLF.D, 700) << "the sections resolved";
    // Still the 200 from SetUp, not 350, half of the new start-end depth.
    EXPECT_EQ(Opening(first).Henshin, 200);
    EXPECT_TRUE(writes.empty());
}

TEST_F(BeamEditTest, ForcesSwitchedToTypedGiveEveryOpeningItsTypedSet)
{
    // Each opening's MDLManual and QDUManual become its MDL and QDU: 11 and 22 for the first, 33
    // for the second. The editor's current opening has to show the same.
    ASSERT_TRUE(editor.Edits().EditBeam(BeamEdit{BeamField::Sekkei, 0}));
    EXPECT_EQ(Opening(first).MDL, 11);
    EXPECT_EQ(Opening(first).QDU, 22);
    EXPECT_EQ(Opening(second).MDL, 33);
    EXPECT_EQ(editor.Sleeve().MDL, 11);
    // Drops the writes made by the switch itself, so that only the repeated edit is counted below.
    writes.clear();
    editor.Edits().EditBeam(BeamEdit{BeamField::Sekkei, 0});
    EXPECT_TRUE(writes.empty()) << "typed already: the openings stay";
}

TEST_F(BeamEditTest, AFloorIsSelectedAndPlacedAsStored)
{
    // AddFloor fills in the FloorID of the record it is given, and the lines below select by that
    // id.
    FloorRecord added;
    added.FloorName = "2F";
    store().AddFloor(added);
    editor.SelectFloor(added.FloorID);
    EXPECT_EQ(editor.Floor().FloorID, added.FloorID);
    EXPECT_EQ(editor.Floor().FloorName, "2F");

    // Renames the floor directly in the store while the editor still holds "2F". Were PlaceFloor
    // to write back the editor's copy, the old name would return; it has to start from the stored
    // record.
    FloorRecord renamed = Floor(added.FloorID);
    renamed.FloorName = "3F";
    store().SetFloor(renamed, false);
    editor.Floors().PlaceFloor(1);
    const FloorRecord stored = Floor(added.FloorID);
    EXPECT_EQ(stored.DispOrder, 1);
    EXPECT_EQ(stored.FloorName, "3F") << "only the place changes";
    // The editor's copy is refreshed as well and picks up the name it had not seen.
    EXPECT_EQ(editor.Floor().FloorName, "3F");
    EXPECT_TRUE(store().GetModified());
}

} // namespace
