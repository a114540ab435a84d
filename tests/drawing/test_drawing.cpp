/*
 * Checks the geometry and drawing side of the store. The first tests feed plain coordinates to
 * static functions or read sorted value lists; the later ones build a small project and draw it
 * into a figure object. The figure's content is not inspected: the tests watch what drawing sends
 * out, namely queries to the arrangement check and messages to the fake services, and compare the
 * store before and after. Settings placed in the application state come back in those queries.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calc/ProgramCore.h"
#include "common/NumText.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/zKTF5.h"
#include "support/FakeServices.h"

namespace {

using Line = std::array<double, 4>;

// --- Plan geometry ---------------------------------------------------------

TEST(ExtendGirderLine, LengthensBy200AtEachEnd)
{
    struct Case {
        Line in, out;
    };
    // The shift follows the line's own direction. In the last row that is (0.6, 0.8), so each end
    // moves 120 in x and 160 in y: (0,0) becomes (-120,-160) and (300,400) becomes (420,560).
    const Case cases[] = {
        {{0, 0, 1000, 0}, {-200, 0, 1200, 0}},
        {{0, 0, 0, 1000}, {0, -200, 0, 1200}},
        {{1000, 0, 0, 0}, {1200, 0, -200, 0}},      // against the x axis
        {{0, 0, 300, 400}, {-120, -160, 420, 560}},  // 3-4-5 triangle
    };
    for (const Case& c : cases) {
        Line got{};
        clsWELKORData::ExtendGirderLine(c.in, got);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.out[k], 1e-9) << "coordinate " << k;
    }
}

// A beam along x from 0 to 6000, 200 wide: P0 (0,-100), P1 (0,100),
// P2 (6000,100), P3 (6000,-100); the plan line runs on its axis.
constexpr std::array<double, 8> kOutline{0, -100, 0, 100, 6000, 100, 6000, -100};

TEST(IntersectGirderLine, PinMarkAtTheFixedEndsPartner)
{
    List1<SegmentRecord> lines;
    int32_t count = -1;

    // Pin side 2 puts the apex at the start of the plan line, (0,0), with one line to each long
    // side 200 further into the beam: (200,-100) and (200,100). Side 1 does the same from (6000,0)
    // back to x = 5800, and the two lines then come in the opposite order.
    clsWELKORData::IntersectGirderLine({0, 0, 6000, 0}, kOutline, 2, lines, count);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[1], (SegmentRecord{0, 0, 200, -100}));
    EXPECT_EQ(lines[2], (SegmentRecord{0, 0, 200, 100}));

    clsWELKORData::IntersectGirderLine({0, 0, 6000, 0}, kOutline, 1, lines, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(lines[1], (SegmentRecord{6000, 0, 5800, 100}));
    EXPECT_EQ(lines[2], (SegmentRecord{6000, 0, 5800, -100}));
}

TEST(IntersectGirderLine, ApexMustLieOnAnEndSide)
{
    struct Case {
        const char* what;
        Line plan;
        uint8_t pinSide;
        int32_t count;
    };
    // The rows bracket the tolerance: 0.0005 off the end side, or past its corner at y = 100,
    // still counts as on it, while 0.002 does not. Only the end that carries the pin has to pass.
    const Case cases[] = {
        {"no pin", {0, 0, 6000, 0}, 0, 0},
        {"unknown pin side", {0, 0, 6000, 0}, 3, 0},
        {"0.0005 off the end side", {-0.0005, 0, 6000, 0}, 2, 2},
        {"0.002 off the end side", {-0.002, 0, 6000, 0}, 2, 0},
        {"on the side's line, just inside its box", {0, 100.0005, 6000, 0}, 2, 2},
        {"on the side's line, beyond its box", {0, 100.002, 6000, 0}, 2, 0},
        {"far end off the outline", {0, 0, 6000.002, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        // The list starts with a leftover segment, so a count of 0 also requires the call to clear
        // what was there.
        List1<SegmentRecord> lines{SegmentRecord{1, 2, 3, 4}};
        int32_t count = -1;
        clsWELKORData::IntersectGirderLine(c.plan, kOutline, c.pinSide, lines, count);
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(lines.Count(), c.count) << c.what;
    }
}

// --- Value lists of the openings ------------------------------------------

TEST(GetSleeveCoordLists, DistinctValuesInTheirOrder)
{
    clsWELKORData store;
    store.prpExamineSys(true);
    struct Values {
        double dia, henshin, spare;
    };
    // Each column has its own rule. Diameters drop 0 and rise: 125.5, 150, 200. Henshin keeps only
    // negative values, nearest to zero first: -10, -50, without 300 and 0. The spare value keeps
    // everything, falling: 2.5, 0, -1. The repeated 150 and -50 appear once.
    for (const Values& v : {Values{150, -50, 0}, Values{0, 300, 2.5}, Values{200, -10, 0}, Values{150, -50, -1},
                            Values{125.5, 0, 0}}) {
        SleeveRecord s;
        s.Dia = v.dia;
        s.Henshin = v.henshin;
        s.SpareDbl = v.spare;
        store.AddSleeve(s, nullptr);
    }
    int32_t n1 = -1, n2 = -1, n3 = -1;
    List1<std::string> t1, t2, t3;
    List1<double> v1, v2, v3;
    store.GetSleeveCoordLists(n1, t1, v1, n2, t2, v2, n3, t3, v3);
    EXPECT_EQ(n1, 3);
    EXPECT_EQ(t1, (List1<std::string>{"125.5", "150", "200"}));
    EXPECT_EQ(v1, (List1<double>{125.5, 150, 200}));
    EXPECT_EQ(n2, 2);
    EXPECT_EQ(t2, (List1<std::string>{"-10", "-50"}));
    EXPECT_EQ(n3, 3);
    EXPECT_EQ(t3, (List1<std::string>{"2.5", "0", "-1"}));
    EXPECT_EQ(v3, (List1<double>{2.5, 0, -1}));

    clsWELKORData empty;
    // The arguments still hold the lists of the first call, so this also shows that an empty store
    // clears them.
    empty.GetSleeveCoordLists(n1, t1, v1, n2, t2, v2, n3, t3, v3);
    EXPECT_EQ(n1 + n2 + n3, 0);
    EXPECT_TRUE(t1.Empty() && t2.Empty() && t3.Empty());
}

// --- Drawing a project -------------------------------------------------------

// A small project: one floor with a key plan, two beams (one pinned at its
// far end, with selection-zone targets), openings with and without a ring,
// an auxiliary line and text.
class DrawProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.gtypPara.MinPitch = 1.5;
        app.gtypPara.MinPitchSRC = 3.0;
        app.gtypPara.FutanhabaFlg = 1;
        app.gtypPara.SenteiFlg = 1;
        app.gtypPara.Z1_Gir = 0.15;
        app.gtypPara.Z2_Gir = 0.3;

        store.prpExamineSys(true);
        FloorRecord floor;
        floor.KeyPlan = true;
        floor.PlanItemIDs = {7, 8};
        floor.SoseikaChk = 1;
        floorId = store.AddFloor(floor);

        GirderRecord g1;
        g1.FloorID = floorId;
        g1.GirType = 0;
        // Kata 1 and Kouzou 2 are what the arrangement query later reports as PinMode 1 and IsSRC
        // 1.
        g1.Kata = 1;
        g1.Kouzou = 2;
        g1.Span = 6000;
        g1.PlanKind = 4;
        g1.PlanID = 31;
        g1.PlanMark1 = 500;
        g1.PlanLine = {0, 0, 6000, 0};
        g1.PlanOutline = kOutline;
        girId = store.AddGirder(g1, nullptr, false);

        GirderRecord g2 = g1;
        g2.Kata = 0;
        g2.Kouzou = 1;
        g2.PlanKind = 5;
        g2.PlanLine = {0, 0, 0, 4000};
        // The corners run in the same order as in kOutline, turned a quarter: the two at the start
        // of the plan line first, then the two at its far end.
        g2.PlanOutline = {100, 0, -100, 0, -100, 4000, 100, 4000};
        store.AddGirder(g2, nullptr, false);

        // Added out of position order, so that the sorted positions in the queries are the store's
        // work. The opening at 3000 is the one without a ring.
        for (const double pos : {2000.0, 1000.0, 3000.0}) {
            SleeveRecord s;
            s.FloorID = floorId;
            s.GirID = girId;
            s.HolePos = pos;
            s.Dia = 150;
            s.WelkorKind = pos == 3000.0 ? 0 : 1;
            store.AddSleeve(s, nullptr);
        }
        AuxLineRecord line{floorId, 0, 1, 2, 3, 4};
        store.AddAuxLine(line, nullptr);
        AuxTextRecord text;
        text.FloorID = floorId;
        text.FontName = "ＭＳ ゴシック";
        text.FontIndex = 9;
        // Auxiliary lines and texts share one run of identifiers: the line above got 1, so this
        // text gets 2, the number the tests look it up by.
        store.AddAuxText(text, nullptr);

        auto targets = std::make_shared<clsIndexMan_ID>();
        // 31 is the PlanID of both beams, since g2 starts as a copy of g1.
        targets->RegisterID(31, 1);
        store.SetDrawTargets(targets, nullptr, {clsWELKORData::DrawTargetEntry{2, 0, 0}}, {});
        store.SetModified(false);

        // Records each query for the tests. Three openings form two pairs, so the finding for pair
        // 3 has no place on the beam.
        store.SetHoleArrangementCheck([this](const HoleArrangementQuery& q) {
            queries.push_back(q);
            // Beyond the last pair as well: a finding must not reach past the beam.
            return std::vector<HoleArrangementFinding>{{1, 7, "P_NG"}, {3, 8, "P'_NG"}};
        });
    }

    // Everything the store holds that a drawing member could disturb.
    struct Image {
        List1<FloorRecord> floors;
        List1<GirderRecord> girders;
        List1<SleeveRecord> sleeves;
        List1<AuxLineRecord> lines;
        List1<AuxTextRecord> texts;
        bool modified = false;
        // Compares member by member, so a single changed field in any record makes two images
        // differ.
        bool operator==(const Image&) const = default;
    };
    // Auxiliary lines and texts are reached through the floors' identifier lists, so one that no
    // floor lists would not be in the image.
    Image Take() const
    {
        Image image;
        for (int32_t k = 1; k <= store.GetFloorCount(); ++k) {
            FloorRecord f;
            store.GetFloor(k, f, 1);
            image.floors.Add(f);
            for (int32_t id : f.AuxLineIDs) {
                AuxLineRecord l;
                store.GetAuxLine(id, l);
                image.lines.Add(l);
            }
            for (int32_t id : f.AuxTextIDs) {
                AuxTextRecord t;
                store.GetAuxText(id, t);
                image.texts.Add(t);
            }
        }
        const clsWELKORData::GirderSnapshot snap = store.GetGirderSnapshot();
        image.girders = snap.girders;
        image.sleeves = snap.sleeves;
        image.modified = store.GetModified();
        return image;
    }

    // The order of these members matters: program takes the address of fake and app refers into
    // program, so each must be declared after what it uses. Teardown runs the other way, and the
    // store goes before both.
    FakeServices fake;
    ProgramCore program{&fake};
    modMain::State& app = program.app;
    clsWELKORData store;
    int32_t floorId = 0;
    int32_t girId = 0;
    std::vector<HoleArrangementQuery> queries;
};

TEST_F(DrawProject, WholeFloorLeavesTheStoreAsItWas)
{
    const Image before = Take();
    zKTF5 figure;
    int32_t result = -1;
    store.DrawFloorPlan(floorId, &figure, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Take(), before);

    // Only the two openings with a ring ask about their arrangement.
    ASSERT_EQ(queries.size(), 2u);
    // A query describes the whole beam, not just the opening being drawn: the one without a ring
    // is included, with an empty mark and ring type 0.
    const HoleArrangementQuery& q = queries[0];
    EXPECT_TRUE(q.Soseika);  // 大梁 with the plastic-zone option on
    EXPECT_EQ(q.Span, 6000.0);
    EXPECT_EQ(q.PinMode, 1);
    EXPECT_EQ(q.HolePos, (List1<double>{1000, 2000, 3000}));  // position order
    EXPECT_EQ(q.HoleDias, (List1<double>{150, 150, 150}));
    EXPECT_EQ(q.Marks, (List1<std::string>{"150J", "150J", ""}));
    EXPECT_EQ(q.RingTypes, (List1<uint8_t>{1, 1, 0}));
    EXPECT_EQ(q.IsSRC, 1);
    EXPECT_EQ(q.Pitch, 1.5);
    EXPECT_EQ(q.PitchSRC, 3.0);

    // The opening without a ring takes its label from the placeholder.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "pmtd_GetWelkorInfo");
}

TEST_F(DrawProject, NoFigureObjectNoDrawing)
{
    const Image before = Take();
    int32_t result = -1;
    store.DrawFloorPlan(floorId, nullptr, result);
    EXPECT_EQ(result, 0);

    GirderRecord g;
    store.GetGirder(girId, g, 0);
    SleeveRecord s;
    store.GetSleeve(1, s, 0);
    AuxLineRecord line;
    store.GetAuxLine(1, line);
    AuxTextRecord text;
    store.GetAuxText(2, text);
    // The drawing calls receive these records themselves and may write to them, as DrawAuxText
    // does with FontIndex, so copies are kept for comparison.
    const GirderRecord g0 = g;
    const SleeveRecord s0 = s;
    const AuxLineRecord line0 = line;
    const AuxTextRecord text0 = text;
    store.DrawGirder(g, 1, 255, nullptr, result);
    store.DrawSleeve(s, 1, nullptr, result);
    store.DrawSleeveDetail(g, s, 1, nullptr, result);
    store.DrawAuxLine(line, 1, nullptr, result);
    store.DrawAuxText(text, 1, nullptr, result);
    EXPECT_EQ(g, g0);
    EXPECT_EQ(s, s0);
    EXPECT_EQ(line, line0);
    EXPECT_EQ(text, text0);  // FontIndex 9 untouched
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(queries.empty());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(Take(), before);
}

TEST_F(DrawProject, AuxTextTakesTheFontNumberOfTheFigureObject)
{
    AuxTextRecord text;
    ASSERT_EQ(store.GetAuxText(2, text), 1);
    ASSERT_EQ(text.FontIndex, 9);
    zKTF5 figure;
    int32_t result = -1;
    store.DrawAuxText(text, 0, &figure, result);
    // Only the caller's record changes. The stored text keeps its 9 when a whole floor is drawn,
    // which the comparison in WholeFloorLeavesTheStoreAsItWas relies on.
    EXPECT_EQ(text.FontIndex, 0);  // the figure object knows no font
    EXPECT_EQ(result, 0);
}

TEST_F(DrawProject, StoreDrawsOutsideStudyModeOnly)
{
    zKTF5 figure;
    SleeveRecord s;
    s.GirID = girId;
    s.HolePos = 4000;
    s.Dia = 150;
    s.WelkorKind = 1;
    store.AddSleeve(s, &figure);
    EXPECT_TRUE(queries.empty());  // study mode: AddSleeve does not draw

    store.prpExamineSys(false);
    SleeveRecord t = s;
    t.HolePos = 500;
    const int32_t id = store.AddSleeve(t, &figure);
    ASSERT_EQ(queries.size(), 1u);
    // The single query comes from the opening just added, but lists all five on the beam,
    // including the one at 4000 that was stored without being drawn.
    EXPECT_EQ(queries[0].HolePos, (List1<double>{500, 1000, 2000, 3000, 4000}));
    SleeveRecord stored;
    ASSERT_EQ(store.GetSleeve(id, stored, 0), 1);
    EXPECT_EQ(stored, t);

    store.SetSleeve(stored, &figure, false);  // a Set draws whenever it gets a figure object
    EXPECT_EQ(queries.size(), 2u);
    store.SetSleeve(stored, nullptr, false);
    EXPECT_EQ(queries.size(), 2u);

    // Removing an auxiliary line needs no figure object.
    EXPECT_EQ(store.DeleteAuxLine(1, nullptr), 1);
    EXPECT_EQ(store.GetAuxLineCount(), 0);
}

TEST(DrawWithoutApplication, CompletesWithDefaults)
{
    // No application state: no catalogue, no parameters, no placeholder
    // message; an unset check leaves every arrangement free.
    clsWELKORData store;
    store.prpExamineSys(true);
    FloorRecord floor;
    const int32_t floorId = store.AddFloor(floor);
    GirderRecord g;
    g.FloorID = floorId;
    g.Kata = 2;
    g.PlanKind = 4;
    g.Span = 6000;
    g.PlanLine = {0, 0, 6000, 0};
    g.PlanOutline = kOutline;
    g.GirID = store.AddGirder(g, nullptr, false);
    // One opening of each kind, at 1000 and 1500: kind 0 would send the placeholder message and
    // kind 1 would use the ring catalogue, and neither is available here.
    for (int32_t kind : {0, 1}) {
        SleeveRecord s;
        s.GirID = g.GirID;
        s.HolePos = 1000 + 500 * kind;
        s.Dia = 200;
        s.WelkorKind = kind;
        store.AddSleeve(s, nullptr);
    }
    zKTF5 figure;
    int32_t result = -1;
    EXPECT_NO_THROW(store.DrawFloorPlan(floorId, &figure, result));
    EXPECT_EQ(result, 0);
}

} // namespace
