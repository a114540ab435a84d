// The batch re-selection of a floor run straight on the store gives every
// record exactly as the window's run gives it, on copies of one project:
// computed and typed forces, rings the check must change, openings that
// fail, a beam without a length, a collapsed small beam and another floor
// that must stay as it was.
#include <sstream>
#include <array>
#include <string>
#include <vector>

#include <QComboBox>

#include "AppFixture.h"
#include "calc/PassWorkers.h"
#include "check/FloorReselect.h"
#include "check/FloorReselect_remembered.h"
#include "common/Installed.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "tests/support/EditorAccess.h"

namespace {

struct Records {
    std::vector<GirderRecord> beams;
    std::vector<SleeveRecord> openings;
    bool modified = false;
};

Records Read(const clsWELKORData& store)
{
    Records r;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        r.beams.push_back(g);
    }
    for (int32_t i = 1; i <= store.GetSleeveCount(); ++i) {
        SleeveRecord s;
        store.GetSleeve(i, s, 1);
        r.openings.push_back(s);
    }
    r.modified = store.GetModified();
    return r;
}

// Puts the records back as they were read.
void Restore(clsWELKORData& store, const Records& r)
{
    for (const GirderRecord& g : r.beams) store.SetGirder(g, false);
    for (const SleeveRecord& s : r.openings) store.SetSleeve(s, nullptr, false);
    for (const GirderRecord& g : r.beams) store.SetGirder(g, false);
    store.SetModified(r.modified);
}

// The fields that differ, named, so that a failure tells what moved.
std::string Differences(const SleeveRecord& a, const SleeveRecord& b)
{
    std::ostringstream out;
    const auto field = [&out](const char* name, const auto& x, const auto& y) {
        if (!(x == y)) out << name << ": " << +x << " / " << +y << "; ";
    };
    const auto text = [&out](const char* name, const std::string& x, const std::string& y) {
        if (x != y) out << name << ": " << x << " / " << y << "; ";
    };
    field("GirID", a.GirID, b.GirID);
    field("WelkorKind", a.WelkorKind, b.WelkorKind);
    field("WelkorDia", a.WelkorDia, b.WelkorDia);
    field("NGCode", a.NGCode, b.NGCode);
    field("TempKind", a.TempKind, b.TempKind);
    text("WelkorName", a.WelkorName, b.WelkorName);
    const double forcesA[] = {a.MDL, a.QDL, a.MDS, a.QDS, a.MDS2, a.QDS2, a.MDU, a.QDU, a.MDU2, a.QDU2, a.Lp};
    const double forcesB[] = {b.MDL, b.QDL, b.MDS, b.QDS, b.MDS2, b.QDS2, b.MDU, b.QDU, b.MDU2, b.QDU2, b.Lp};
    for (std::size_t i = 0; i < std::size(forcesA); ++i) field("force", forcesA[i], forcesB[i]);
    if (out.str().empty() && !(a == b)) out << "another field";
    return out.str();
}

std::string Differences(const GirderRecord& a, const GirderRecord& b)
{
    std::ostringstream out;
    const auto field = [&out](const char* name, const auto& x, const auto& y) {
        if (!(x == y)) out << name << ": " << +x << " / " << +y << "; ";
    };
    field("WCode1", a.WCode1, b.WCode1);
    field("W1", a.W1, b.W1);
    field("WCode2", a.WCode2, b.WCode2);
    field("W2", a.W2, b.W2);
    field("WCode3", a.WCode3, b.WCode3);
    field("W3", a.W3, b.W3);
    field("Lp", a.Lp, b.Lp);
    if (!(a.SlvIDs == b.SlvIDs)) out << "SlvIDs; ";
    if (!(a.Sec == b.Sec)) out << "Sec; ";
    if (out.str().empty() && !(a == b)) out << "another field";
    return out.str();
}

class FloorReselectRun : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure()) return;
        Open();
        floor = w->Editor.Floor().FloorID;
        Build();
    }

    int32_t Beam(const std::string& name, double span, const char* size, uint8_t sekkei, int32_t floorId)
    {
        GirderRecord g;
        SleeveRecord first;
        modDummy::AddDefaultGirder(g, first, floorId);
        store().DeleteSleeve(first.SlvID, nullptr);
        store().GetGirder(g.GirID, g, 0);
        g.Name = name;
        g.Span = span;
        g.Size = g.SizeLF = size;
        g.Sekkei = sekkei;
        store().SetGirder(g, true);
        return g.GirID;
    }

    // An opening carrying the given ring (none when kind is 0) and, for
    // typed forces, the given long- and short-term forces.
    int32_t Opening(int32_t girId, double lh, double dia, int32_t kind, const std::string& ring,
                    std::array<double, 4> forces = {})
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        SleeveRecord s;
        s.FloorID = g.FloorID;
        s.GirID = girId;
        s.HolePos = lh;
        s.Dia = dia;
        s.Henshin = 200;
        s.WelkorKind = kind;
        s.WelkorDia = kind > 0 ? dia : 0;
        s.WelkorName = ring;
        s.FigView = 1;
        s.MDL = s.MDLManual = forces[0];
        s.QDL = s.QDLManual = forces[1];
        s.MDS = s.MDSManual = forces[2];
        s.QDS = s.QDSManual = forces[3];
        return store().AddSleeve(s, nullptr);
    }

    void Build()
    {
        // The window's first beam goes; the floor gets beams of every kind.
        const GirderRecord first = w->Editor.Girder();
        for (int32_t id : first.SlvIDs) store().DeleteSleeve(id, nullptr);
        const int32_t computed = Beam("G1", 6000, "400*200*8*13", 1, floor);
        store().DeleteGirder(first.GirID, nullptr);
        Opening(computed, 1500, 100, 1, "UNKNOWN");
        Opening(computed, 2000, 150, 0, "");
        Opening(computed, 2150, 150, 0, "");  // too close to the one before
        Opening(computed, 3500, 300, 0, "");  // too large for the section
        const int32_t typed = Beam("G2", 7000, "500*200*10*16", 0, floor);
        Opening(typed, 2000, 150, 0, "", {60, 40, 90, 60});
        Opening(typed, 3500, 100, 1, "UNKNOWN", {10, 5, 15, 8});
        // Without a ring after one of its size: shown, it takes the ring the
        // list shows, as the user would.
        Opening(typed, 5000, 100, 0, "", {20, 10, 30, 20});
        Opening(typed, 6000, 100, 0, "", {400, 300, 500, 400});  // forces no ring bears
        const int32_t noLength = Beam("G3", 0, "400*200*8*13", 1, floor);
        Opening(noLength, 1500, 100, 1, "UNKNOWN");
        const int32_t outside = Beam("G4", 6000, "400*200*8*13", 1, floor);
        Opening(outside, 2500, 100, 0, "");
        Opening(outside, 6500, 100, 0, "");  // beyond the beam's end
        const int32_t small = Beam("B5", 5000, "300*150*6.5*9", 0, floor);
        GirderRecord b5;
        store().GetGirder(small, b5, 0);
        b5.GirType = 1;
        b5.Collapsed = 2;
        store().SetGirder(b5, true);
        Opening(small, 1500, 100, 0, "", {30, 25, 70, 50});
        Opening(small, 3000, 100, 1, "UNKNOWN", {5, 5, 9, 9});
        FloorRecord second;
        store().GetFloor(floor, second, 0);
        second.FloorID = 0;
        second.FloorName = "3FL";
        store().AddFloor(second);
        const int32_t other = Beam("G9", 6000, "400*200*8*13", 1, second.FloorID);
        Opening(other, 1500, 100, 1, "UNKNOWN");
        store().SetModified(false);
    }

    int32_t floor = 0;
};

// The window's run against the openings re-selected one by one, each
// evaluation made afresh: the same records, with fewer evaluations.
TEST_F(FloorReselectRun, GivesEveryRecordAsTheWindowsRunDoes)
{
    int evaluations = 0;
    const HoleEngine::HoleFn evaluate = EditorAccess::Engine(w->Editor).EvaluateHole;
    EditorAccess::Engine(w->Editor).EvaluateHole = [&](const clsWELKORData& st, const GirderRecord& g, const SleeveRecord& s,
                                    modDummy::HoleEvaluation& ev) {
        ++evaluations;
        return evaluate(st, g, s, ev);
    };
    const Records before = Read(store());
    const modWelkorCalc::State engineBefore = engine;
    store().GetFloor(floor, EditorAccess::Floor(w->Editor), 0);
    w->RefreshGirList("");
    const std::string shownBefore = w->Opening().cboWelkorType->currentText().toStdString();
    ASSERT_EQ(grid().Rows(), 2 + 5 + 13);
    w->WelkorRun(nullptr);
    const Records window = Read(store());
    const int windowEvaluations = evaluations;

    Restore(store(), before);
    ASSERT_EQ(Read(store()).openings, before.openings);
    engine = engineBefore;
    evaluations = 0;
    FloorReselect::Pass pass{store(), app.gobjWelkor, w->Editor.Engine(), shownBefore};
    for (const FloorReselect::Row& row : FloorReselect::RowsOf(store(), floor))
        if (row.slvId != 0) FloorReselect::ReselectOpening(pass, row.slvId);
    const Records unit = Read(store());

    EXPECT_LT(windowEvaluations, evaluations);
    EXPECT_NE(window.openings, before.openings) << "the run changes rings";
    EXPECT_EQ(unit.modified, window.modified);
    ASSERT_EQ(unit.beams.size(), window.beams.size());
    for (std::size_t i = 0; i < unit.beams.size(); ++i)
        EXPECT_TRUE(unit.beams[i] == window.beams[i])
            << unit.beams[i].Name << ": " << Differences(unit.beams[i], window.beams[i]);
    ASSERT_EQ(unit.openings.size(), window.openings.size());
    for (std::size_t i = 0; i < unit.openings.size(); ++i)
        EXPECT_TRUE(unit.openings[i] == window.openings[i])
            << "opening " << unit.openings[i].SlvID << " at " << unit.openings[i].HolePos << ": "
            << Differences(unit.openings[i], window.openings[i]);
}

} // namespace

namespace {

// The pairs of a beam's openings as a pass remembers them, against the
// engine's own judgement of each opening: the same while an opening changes
// where the judgement does not read it (its forces) and when a ring's mark
// the catalogue did not know becomes one it knows. 120 mm apart, two
// 100 mm openings with known rings are closer than 1.5 times their mean
// diameter: "P_NG", pointing at the other.
TEST_F(FloorReselectRun, APassJudgesTheBeamsPairsAsTheEngineDoes)
{
    const int32_t id = Beam("G40", 6000, "400*200*8*13", 1, floor);
    const std::string j = modWelkor::GetRingMark(100, 1, "");
    const int32_t first = Opening(id, 1500, 100, 1, j);
    const int32_t second = Opening(id, 1620, 100, 1, "UNKNOWN");
    Opening(id, 3000, 100, 1, j);
    GirderRecord g;
    store().GetGirder(id, g, 0);
    modMain::ResolveGirderSection(g);
    FloorReselect::Pass::Remembered remembered(w->Editor.Engine());
    const auto expectAsTheEngine = [&](uint8_t code, const std::string& text) {
        for (const int32_t slvId : g.SlvIDs) {
            SleeveRecord s;
            store().GetSleeve(slvId, s, 0);
            std::string asked = "-", own = "-";
            const uint8_t answered = remembered.Engine().Arrangement(store(), g, s, asked);
            EXPECT_EQ(answered, modDummy::GetHoleArrangementText(store(), g, s, own)) << slvId;
            EXPECT_EQ(asked, own) << slvId;
            if (slvId == first) {
                EXPECT_EQ(answered, code);
                EXPECT_EQ(asked, text);
            }
        }
    };
    expectAsTheEngine(0, "-");

    SleeveRecord s;
    store().GetSleeve(second, s, 0);
    s.MDL = 55;
    store().SetSleeve(s, nullptr, false);
    remembered.Checking(g, second);
    expectAsTheEngine(0, "-");

    s.WelkorName = j;
    store().SetSleeve(s, nullptr, false);
    remembered.Checking(g, second);
    expectAsTheEngine(7, "P_NG↓");
}

} // namespace

namespace {

// What one pass over the floor left behind.
struct Left {
    Records records;
    modWelkorCalc::State engine;
    std::string shown;
    int32_t runs = 0;
    std::vector<std::size_t> steps;
};

class FloorReselectShared : public FloorReselectRun {
protected:
    void SetUp() override
    {
        FloorReselectRun::SetUp();
        if (HasFatalFailure()) return;
        MoreBeams();
        before = Read(store());
        engineBefore = engine;
    }

    // Beams of every kind after the ones built: main and small beams and
    // cantilevers, fixed ends, computed and typed forces, so that each beam
    // leaves the next other working values.
    void MoreBeams()
    {
        const char* const sizes[] = {"400*200*8*13", "500*200*10*16", "300*150*6.5*9"};
        for (int32_t b = 0; b < 9; ++b) {
            const uint8_t sekkei = b % 3 == 2 ? 0 : 1;
            const int32_t id = Beam("G1" + std::to_string(b), 5000 + 500 * (b % 4), sizes[b % 3], sekkei, floor);
            GirderRecord g;
            store().GetGirder(id, g, 0);
            g.GirType = static_cast<uint8_t>(b % 3);
            g.Kata = static_cast<uint8_t>(b % 4 == 1 ? 1 : b % 4 == 2 ? 2 : 0);
            store().SetGirder(g, true);
            const double dias[] = {100, 150, 125};
            for (int32_t k = 0; k < 3; ++k) {
                const double lh = k == 0 ? 300.0 + 100 * (b % 3) : k == 1 ? 1800.0 : 2600.0 + 100 * b;
                const int32_t kind = (b + k) % 3 == 0 ? 1 : 0;
                if (sekkei == 0) Opening(id, lh, dias[k], kind, kind ? "UNKNOWN" : "", {30.0 + 10 * k, 20, 50, 40});
                else Opening(id, lh, dias[(b + k) % 3], kind, kind ? "UNKNOWN" : "");
            }
        }
        store().SetModified(false);
    }

    Left Pass(int32_t threads)
    {
        Restore(store(), before);
        engine = engineBefore;
        Left left;
        FloorReselect::Pass pass{store(), app.gobjWelkor, w->Editor.Engine(), "150C"};
        pass.threads = threads;
        const std::vector<FloorReselect::Row> rows = FloorReselect::RowsOf(store(), floor);
        FloorReselect::Run(pass, rows, [&](std::size_t i, const FloorReselect::Row&) { left.steps.push_back(i); });
        left.records = Read(store());
        left.engine = engine;
        left.shown = pass.shown;
        left.runs = pass.runs;
        return left;
    }

    static void ExpectSame(const Left& got, const Left& want)
    {
        EXPECT_EQ(got.records.modified, want.records.modified);
        EXPECT_TRUE(got.engine == want.engine) << "the engine's working values";
        EXPECT_EQ(got.shown, want.shown);
        EXPECT_EQ(got.steps, want.steps);
        ASSERT_EQ(got.records.beams.size(), want.records.beams.size());
        for (std::size_t i = 0; i < got.records.beams.size(); ++i)
            EXPECT_TRUE(got.records.beams[i] == want.records.beams[i])
                << got.records.beams[i].Name << ": " << Differences(got.records.beams[i], want.records.beams[i]);
        ASSERT_EQ(got.records.openings.size(), want.records.openings.size());
        for (std::size_t i = 0; i < got.records.openings.size(); ++i)
            EXPECT_TRUE(got.records.openings[i] == want.records.openings[i])
                << "opening " << got.records.openings[i].SlvID << ": "
                << Differences(got.records.openings[i], want.records.openings[i]);
    }

    Records before;
    modWelkorCalc::State engineBefore;
};

TEST_F(FloorReselectShared, EveryRecordAsTheOneCorePassStoresIt)
{
    const Left inTurn = Pass(1);
    ASSERT_EQ(inTurn.runs, 0);
    ASSERT_EQ(inTurn.steps.size(), FloorReselect::RowsOf(store(), floor).size());
    EXPECT_NE(inTurn.records.openings, before.openings) << "the pass changes rings";
    for (const int32_t threads : {2, 3, 4, 8}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        const Left shared = Pass(threads);
        EXPECT_GT(shared.runs, 1);
        ExpectSame(shared, inTurn);
    }
}

// The program keeps the threads from one floor's pass to the next (and for
// the passes over every opening's ring); without them a pass starts its own.
// Either way every record is the one the pass in turn stores.
TEST_F(FloorReselectShared, OnKeptThreadsOrItsOwnEveryRecordAsInTurn)
{
    const Left inTurn = Pass(1);
    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE("kept threads, pass " + std::to_string(again + 1));
        const Left kept = Pass(4);
        EXPECT_GT(kept.runs, 1);
        ExpectSame(kept, inTurn);
    }
    Installed<KeptWorkers>::Install(nullptr);
    const Left own = Pass(4);
    Installed<KeptWorkers>::Install(&program.workers);
    EXPECT_GT(own.runs, 1);
    ExpectSame(own, inTurn);
}

// Shared among threads, each beam is told once, in the list's order, as the
// store ends with it, its sections as the catalogue gives them; the pass in
// turn tells none (the window writes its rows afterwards).
TEST_F(FloorReselectShared, EachBeamIsToldOnceAsStored)
{
    const std::vector<FloorReselect::Row> rows = FloorReselect::RowsOf(store(), floor);
    std::vector<int32_t> beams;
    for (const FloorReselect::Row& r : rows)
        if (r.slvId == 0) beams.push_back(r.girId);
    for (const int32_t threads : {1, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        Restore(store(), before);
        engine = engineBefore;
        FloorReselect::Pass pass{store(), app.gobjWelkor, w->Editor.Engine(), "150C"};
        pass.threads = threads;
        std::vector<GirderRecord> told;
        FloorReselect::Run(pass, rows, {}, [&](const GirderRecord& g) { told.push_back(g); });
        if (threads == 1) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), beams.size());
        for (std::size_t i = 0; i < beams.size(); ++i) {
            GirderRecord stored;
            ASSERT_EQ(store().GetGirder(beams[i], stored, 0), 1);
            modMain::ResolveGirderSection(stored);
            EXPECT_TRUE(told[i] == stored) << stored.Name << ": " << Differences(told[i], stored);
        }
    }
}

TEST_F(FloorReselectShared, AScriptedEngineOrBeamsSharingAnOpeningGoInTurn)
{
    const Left inTurn = Pass(1);
    const HoleEngine::HoleFn real = EditorAccess::Engine(w->Editor).EvaluateHole;
    EditorAccess::Engine(w->Editor).EvaluateHole = [&](const clsWELKORData& st, const GirderRecord& g, const SleeveRecord& s,
                                        modDummy::HoleEvaluation& ev) { return real(st, g, s, ev); };
    const Left scripted = Pass(4);
    EditorAccess::Engine(w->Editor).EvaluateHole = real;
    EXPECT_EQ(scripted.runs, 0);
    ExpectSame(scripted, inTurn);

    // The first opening of the floor listed under the next beam as well.
    const std::vector<FloorReselect::Row> rows = FloorReselect::RowsOf(store(), floor);
    GirderRecord next;
    store().GetGirder(rows.back().girId, next, 0);
    next.SlvIDs.Add(rows[1].slvId);
    store().SetGirder(next, false);
    before = Read(store());
    const Left oneCore = Pass(1);
    const Left sharing = Pass(4);
    EXPECT_EQ(sharing.runs, 0);
    ExpectSame(sharing, oneCore);
}

} // namespace

namespace {

// The openings of the floor re-selected one by one, each evaluation made
// afresh, against the pass in turn and the shared pass: every record the
// same; and the shared pass leaves the engine as the pass in turn.
class FloorReselectAfresh : public FloorReselectShared {
protected:
    void ExpectAsReselectedAfresh()
    {
        store().SetModified(false);
        before = Read(store());
        engineBefore = engine;
        FloorReselect::Pass afresh{store(), app.gobjWelkor, w->Editor.Engine(), "150C"};
        for (const FloorReselect::Row& row : FloorReselect::RowsOf(store(), floor))
            if (row.slvId != 0) FloorReselect::ReselectOpening(afresh, row.slvId);
        const Records oneByOne = Read(store());
        const modWelkorCalc::State engineAfter = engine;
        ASSERT_NE(oneByOne.openings, before.openings) << "the pass changes rings";

        Left inTurn;
        for (const int32_t threads : {1, 4}) {
            SCOPED_TRACE(std::to_string(threads) + " threads");
            const Left left = Pass(threads);
            EXPECT_EQ(left.records.modified, oneByOne.modified);
            EXPECT_TRUE(left.engine == engineAfter) << "the engine's working values";
            ASSERT_EQ(left.records.openings.size(), oneByOne.openings.size());
            for (std::size_t i = 0; i < oneByOne.openings.size(); ++i)
                EXPECT_TRUE(left.records.openings[i] == oneByOne.openings[i])
                    << "opening " << oneByOne.openings[i].SlvID << ": "
                    << Differences(left.records.openings[i], oneByOne.openings[i]);
            ASSERT_EQ(left.records.beams.size(), oneByOne.beams.size());
            for (std::size_t i = 0; i < oneByOne.beams.size(); ++i)
                EXPECT_TRUE(left.records.beams[i] == oneByOne.beams[i])
                    << oneByOne.beams[i].Name << ": " << Differences(left.records.beams[i], oneByOne.beams[i]);
            if (threads == 1) {
                inTurn = left;
                continue;
            }
            EXPECT_GT(left.runs, 1);
            ExpectSame(left, inTurn);
        }
    }
};

// A beam of many openings, each checked after the others were brought up to
// date over and over.
TEST_F(FloorReselectAfresh, ABeamOfManyOpeningsAsEachReselectedAfresh)
{
    const int32_t id = Beam("G30", 9000, "500*200*10*16", 1, floor);
    for (int32_t k = 0; k < 12; ++k) {
        const double dia = k % 3 == 1 ? 150 : 100;
        Opening(id, 900 + 600 * k, dia, k % 4 == 0 ? 1 : 0, k % 4 == 0 ? "UNKNOWN" : "");
    }
    ExpectAsReselectedAfresh();
}

// Long beams of many openings, some within the plastic zones at their ends
// (the engine's working values differ there from those of the openings
// between) and some closer to the one before than the pitch allows (their
// judgement reads the rings of their neighbours, which the pass changes),
// with computed and typed forces.
TEST_F(FloorReselectAfresh, LongBeamsInAndOutOfTheirPlasticZonesAsEachReselectedAfresh)
{
    for (int32_t b = 0; b < 3; ++b) {
        const uint8_t sekkei = b == 2 ? 0 : 1;
        const int32_t id = Beam("G4" + std::to_string(b), 16000 + 2000 * b, "600*200*11*17", sekkei, floor);
        for (int32_t k = 0; k < 24; ++k) {
            const double lh = 700 + 600 * k - (k % 5 == 3 ? 420 : 0);
            const double dia = k % 4 == 1 ? 150 : 100;
            const int32_t kind = k % 3 == 0 ? 1 : 0;
            if (sekkei == 0) Opening(id, lh, dia, kind, kind ? "UNKNOWN" : "", {40, 30, 60, 40});
            else Opening(id, lh, dia, kind, kind ? "UNKNOWN" : "");
        }
    }
    ExpectAsReselectedAfresh();
}

} // namespace
