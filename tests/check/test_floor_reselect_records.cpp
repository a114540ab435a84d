// The batch re-selection of a floor against records worked out by hand from
// the rules of the check, on a scripted engine:
// - a re-selection takes the first acceptable candidate that is not type 7;
// - shown first, an opening keeps the candidate of its ring; with computed
//   forces one without a ring gets the first acceptable candidate, with
//   typed forces the entry the ring list showed last, as the user would;
// - the beam's other openings keep their ring after each check (computed
//   forces: the candidate of their ring, else the first that passed);
// - nothing of it is an edit: the project stays unmodified.
// The script's engine, as the real one, leaves the chart's capacities of the
// last candidate it evaluated; an opening without candidates leaves the
// engine as it was. The check then sets the capacities of the candidate it
// shows, and the updates of the beam's other openings follow it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "calc/ProgramCore.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "check/FloorReselect.h"
#include "common/NumText.h"
#include "data/clsWELKORData.h"
#include "data/RingFamily.h"
#include "data/modMain.h"

namespace {

constexpr int32_t kSN400 = 5, kSN490 = 6;  // the grades' numbers in the material table
constexpr uint8_t kStrengthNG = 2, kTooLarge = 4, kTypedNG = 13;

struct ScriptCand {
    uint8_t kind = 1;
    uint8_t code = 0;
};

// Candidate k's capacities: Ma 100 k + Lh / 100 (kN·m), Maf 0.6 Ma, Qa 50,
// n 1; every candidate brings the same forces, load and Lp, so a beam's
// write-back is the same whichever of them it shows.
CalcResult ScriptResult(int k, double lh)
{
    CalcResult r;
    r.Malh = r.Mash = r.Muh = 100.0 * k + lh / 100.0;
    r.Malhf = r.Mashf = r.Muhf = 0.6 * r.Malh;
    r.Qalh = r.Qash = r.Quh = 50;
    r.n = 1;
    r.Mdl = 20;
    r.Qdl = 10;
    r.MdsDir = {0, 30, 30};
    r.QdsDir = {0, 15, 15};
    r.Lp = 500;
    r.W = 10;
    r.LhNo = 1;
    return r;
}

modDummy::HoleEvaluation ScriptEval(const SleeveRecord& s, const std::vector<ScriptCand>& cands,
                                    uint8_t codeWithout = 0)
{
    modDummy::HoleEvaluation e;
    e.HoleDia = s.Dia;
    e.OutsideFlag = true;
    int k = 0;
    for (const ScriptCand& c : cands) {
        ++k;
        const std::string mark = NumText::FromDouble(s.Dia) + std::string(1, " JCSMAB"[c.kind]);
        e.Types.Add(c.kind);
        e.Codes.Add(c.code);
        e.Codes2.Add(0);
        e.Marks.Add(mark);
        e.Results.Add(ScriptResult(k, s.HolePos));
        e.ResultsOut.Add(ScriptResult(k, s.HolePos));
        e.ResultsIn.Add(ScriptResult(k, s.HolePos));
        e.ERangesOut.Add("");
        e.ERangesIn.Add("");
        e.CodesOut.Add(c.code);
        e.CodesIn.Add(c.code);
        if (e.Index == 0 && c.code == 0) e.Index = static_cast<int16_t>(k);
    }
    e.Code = e.Index > 0 ? 0 : codeWithout;
    e.NGText = modWelkorCalc::GetNGText(e.Code);
    return e;
}

class FloorReselectRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        floor = modDummy::MakeNewProject();
        GirderRecord first;
        store().GetGirderByIndex(1, first);
        a1 = Beam(first, "G1", 1, "SN400", 1500, 150);
        a2 = Beam(NewBeam(), "G2", 1, "SN490", 1500, 150, 2);  // the user chose 150C
        GirderRecord g2 = Beam(a2);
        g2.ZaiLF = "SN400";  // its end member of the first beam's grade
        store().SetGirder(g2, false);
        p = Beam(NewBeam(), "G3", 0, "SN400", 1200, 200);
        t = AddOpening(p, 3000, 200);
        l1 = Beam(NewBeam(), "G4", 1, "SN400", 1000, 150);
        o = AddOpening(l1, 2000, 300);
        l2 = AddOpening(l1, 3000, 150);
        // The large opening is stored as every check leaves it: no ring, its code.
        SleeveRecord large = Opening(o);
        large.NGCode = kTooLarge;
        store().SetSleeve(large, nullptr, false);
        store().SetModified(false);
        engine.EvaluateHole = [this](const clsWELKORData&, const GirderRecord& g, const SleeveRecord& s,
                                     modDummy::HoleEvaluation& out) {
            out = Script(g, s);
            const int32_t n = out.Types.Count();
            if (n > 0) WELKOR_Data::SetCurveStrengths(out.Results[n]);
            return n;
        };
    }

    // Computed forces: 150J fails on strength with SN400 steel, and passes
    // with SN490; 150C and 150S pass. The 300 mm opening takes no ring.
    // Typed forces: the 200 mm openings are checked against the limits of
    // the ring they carry: 200J bears the forces at 3000 only by the power
    // family's (types 5 to 7), 200A bears them either way; at 1200 only
    // 200A is offered. The beam-end probe of the load finds no ring.
    modDummy::HoleEvaluation Script(const GirderRecord& g, const SleeveRecord& s) const
    {
        if (s.Dia == 100 && s.HolePos == 0) return ScriptEval(s, {});
        if (s.Dia == 300) return ScriptEval(s, {}, kTooLarge);
        if (s.Dia == 150) {
            const uint8_t j = g.Sec.FlangeMat == kSN490 ? 0 : kStrengthNG;
            return ScriptEval(s, {{1, j}, {2, 0}, {3, 0}});
        }
        if (s.HolePos == 1200) return ScriptEval(s, {{5, 0}});
        const bool power = RingFamily::PowerForm(s.WelkorKind);
        return ScriptEval(s, {{1, power ? uint8_t{0} : kTypedNG}, {5, 0}});
    }

    clsWELKORData& store() { return *program.app.gobjWelkorData; }
    SleeveRecord Opening(int32_t id)
    {
        SleeveRecord s;
        store().GetSleeve(id, s, 0);
        return s;
    }
    GirderRecord Beam(int32_t slvId)
    {
        GirderRecord g;
        store().GetGirder(Opening(slvId).GirID, g, 0);
        return g;
    }
    GirderRecord NewBeam()
    {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, floor);
        store().GetGirder(g.GirID, g, 0);
        return g;
    }

    // A built-up beam of 400×200×8×13 (its size needs no section table), 6 m
    // long, its sections not yet resolved, with its first opening placed;
    // answers that opening. Typed forces are small beside every capacity.
    int32_t Beam(GirderRecord g, const std::string& name, uint8_t sekkei, const std::string& grade, double lh,
                 double dia, int32_t kind = 0)
    {
        g.Name = name;
        g.Span = 6000;
        g.Sekkei = sekkei;
        g.GirType = 0;
        g.Kouzou = 1;
        g.Series = g.SeriesLF = 3;
        g.Size = g.SizeLF = "400*200*8*13";
        g.Zai = g.ZaiLF = grade;
        g.Sec = g.SecLF = SectionData{};
        store().SetGirder(g, false);
        SleeveRecord s = Opening(g.SlvIDs[1]);
        Place(s, lh, dia, kind);
        store().SetSleeve(s, nullptr, false);
        return s.SlvID;
    }
    int32_t AddOpening(int32_t sibling, double lh, double dia)
    {
        const SleeveRecord near = Opening(sibling);
        SleeveRecord s;
        s.FloorID = near.FloorID;
        s.GirID = near.GirID;
        Place(s, lh, dia, 0);
        return store().AddSleeve(s, nullptr);
    }
    static void Place(SleeveRecord& s, double lh, double dia, int32_t kind)
    {
        s.HolePos = lh;
        s.Dia = dia;
        s.Henshin = 200;
        s.WelkorKind = kind;
        s.WelkorDia = kind > 0 ? dia : 0;
        s.WelkorName = kind > 0 ? NumText::FromDouble(dia) + std::string(1, " JCSMAB"[kind]) : "";
        s.TempKind = 0;
        s.NGCode = 0;
        s.MDL = s.MDLManual = 10;
        s.QDL = s.QDLManual = 5;
        s.MDS = s.MDSManual = 10;
        s.QDS = s.QDSManual = 5;
    }

    ProgramCore program;
    HoleEngine engine;
    int32_t floor = 0;
    int32_t a1 = 0, a2 = 0, p = 0, t = 0, l1 = 0, o = 0, l2 = 0;
};

struct StoredRing {
    const char* name;
    int32_t slvId;
    std::string mark;
    int32_t kind;
    double dia;
    uint8_t code;
};

// What the run leaves of each opening, the modified flag and the chart's Ma
// after each opening (as the next row starts, and at the end).
TEST_F(FloorReselectRecords, StoresTheRingsWorkedOutByHand)
{
    const std::vector<FloorReselect::Row> rows = FloorReselect::RowsOf(store(), floor);
    std::vector<int32_t> order;
    for (const FloorReselect::Row& r : rows) order.push_back(r.slvId);
    ASSERT_EQ(order, (std::vector<int32_t>{0, a1, 0, a2, 0, p, t, 0, l1, o, l2}));

    std::vector<double> ma;
    std::vector<bool> modified;
    FloorReselect::Pass pass{store(), program.app.gobjWelkor, engine, ""};
    FloorReselect::Run(pass, rows, [&](std::size_t, const FloorReselect::Row&) {
        ma.push_back(program.engine.gdblCurveStrength[0]);
        modified.push_back(store().GetModified());
    });
    ma.push_back(program.engine.gdblCurveStrength[0]);
    modified.push_back(store().GetModified());

    const std::vector<StoredRing> expected = {
        // SN400: 150J fails, the first acceptable is 150C.
        {"a1 (G1, SN400)", a1, "150C", 2, 150, 0},
        // Same size in SN490: 150J passes and replaces the user's 150C.
        {"a2 (G2, SN490)", a2, "150J", 1, 150, 0},
        // Its only candidate, the first: the list shows 200A.
        {"p (G3, typed)", p, "200A", 5, 200, 0},
        // Shown, it takes 200A as the user would; checked with the power
        // family's limits, 200J passes and comes first.
        {"t (G3, typed)", t, "200J", 1, 200, 0},
        {"l1 (G4)", l1, "150C", 2, 150, 0},
        {"o (G4, too large)", o, "", 0, 0, kTooLarge},
        {"l2 (G4)", l2, "150C", 2, 150, 0},
    };
    for (const StoredRing& e : expected) {
        const SleeveRecord s = Opening(e.slvId);
        EXPECT_EQ(s.WelkorName, e.mark) << e.name;
        EXPECT_EQ(s.WelkorKind, e.kind) << e.name;
        EXPECT_EQ(s.WelkorDia, e.dia) << e.name;
        EXPECT_EQ(+s.NGCode, +e.code) << e.name;
    }
    EXPECT_EQ(Beam(a2).Sec.FlangeMat, kSN490) << "the second beam keeps its own grade";
    EXPECT_EQ(Beam(a2).SecLF.FlangeMat, kSN400);

    EXPECT_EQ(modified, std::vector<bool>(rows.size() + 1, false)) << "a re-selection is no edit";

    // Ma after each opening: a1 shows 150C (215); a2 shows 150J (115); p's
    // re-selection shows 200A (112), then t's update evaluates 200J, 200A
    // (230); t shows 200J (130), then p's update (112); l1 shows 150C
    // (210), o evaluates nothing, l2 is evaluated (330); o shows no ring (0),
    // l1 (310) and l2 (330) are updated; l2 shows 150C (230), then l1 is
    // updated (310) and o, evaluated anew, leaves it.
    const std::vector<double> expectedMa = {0, 0, 215, 215, 115, 115, 230, 112, 112, 330, 330, 310};
    EXPECT_EQ(ma, expectedMa);
}

} // namespace

namespace {

// Beams of built-up sizes in turn, more sizes than the look-ups kept and
// each coming back after others: every beam gets the dimensions of its own
// size at the centre and at the end, never those of a beam before it; also
// where two threads' look-ups, in turn, stand in front of one they share.
TEST(FloorReselectSections, EachBeamGetsItsOwnSizesDimensions)
{
    ProgramCore core;
    struct Size {
        const char* text;
        double d, b, tw, tf;
    };
    const Size sizes[] = {{"400*200*8*13", 400, 200, 8, 13},  {"500*250*9*16", 500, 250, 9, 16},
                          {"600*200*11*17", 600, 200, 11, 17}, {"450*200*9*14", 450, 200, 9, 14},
                          {"350*175*7*11", 350, 175, 7, 11},   {"300*150*6.5*9", 300, 150, 6.5, 9},
                          {"700*300*13*24", 700, 300, 13, 24}, {"550*200*10*16", 550, 200, 10, 16},
                          {"650*250*12*22", 650, 250, 12, 22}, {"250*125*6*9", 250, 125, 6, 9}};
    // Centre and end sizes: the same, then the end of the size after it.
    const std::size_t order[] = {0, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 9, 3};
    FloorReselect::Sections alone, first, second, shared;
    std::mutex sharing;
    int turn = 0;
    for (const bool sharedBehind : {false, true}) {
        for (int endOther = 0; endOther < 2; ++endOther) {
            for (const std::size_t i : order) {
                const Size& centre = sizes[i];
                const Size& end = sizes[endOther ? (i + 1) % std::size(sizes) : i];
                SCOPED_TRACE(std::string(centre.text) + " / " + end.text + (sharedBehind ? " shared" : ""));
                GirderRecord g;
                g.Series = g.SeriesLF = 3;
                g.Zai = g.ZaiLF = "400";
                g.Size = centre.text;
                g.SizeLF = end.text;
                if (!sharedBehind) alone.Resolve(g);
                else (++turn % 2 ? first : second).Resolve(g, shared, sharing);
                EXPECT_EQ(g.Sec.D, centre.d);
                EXPECT_EQ(g.Sec.B, centre.b);
                EXPECT_EQ(g.Sec.Tw, centre.tw);
                EXPECT_EQ(g.Sec.Tf, centre.tf);
                EXPECT_EQ(g.SecLF.D, end.d);
                EXPECT_EQ(g.SecLF.B, end.b);
                EXPECT_EQ(g.SecLF.Tw, end.tw);
                EXPECT_EQ(g.SecLF.Tf, end.tf);
            }
        }
    }
}

} // namespace
