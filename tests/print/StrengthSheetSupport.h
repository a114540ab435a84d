#pragma once
// The program's shared objects with the shipped catalogues, a new project
// (floor "2FL", beam "G1" on grid "X1Y1" with one opening) as the store the
// strength sheets read, an installed engine and page kit, and a print
// engine to compose on. Scripted() stands in for the engine's evaluation
// where a case needs answers the shipped catalogue does not give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/HoleEngine.h"
#include "app/ProgramContext.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "common/AppFolder.h"
#include "data/modMain.h"
#include "data/UseType.h"
#include "data/modMain_catalogue.h"
#include "file/TempDir.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/sheets/modPrint_sheets.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "support/FakeServices.h"

namespace SheetsTest {

using PrintTest::PlacedText;

// Text rows of the sheet at the line pitch the substitute fonts give.
inline constexpr double kPitch = 300;
inline double TextRow(int32_t row) { return kPitch * row + 646; }
inline double RuleRow(int32_t row) { return kPitch * row + 606; }

// One candidate of a scripted evaluation.
struct Candidate {
    Candidate(uint8_t type, uint8_t code, std::string mark, CalcResult result = {})
        : Type(type), Code(code), Mark(std::move(mark)), Result(std::move(result))
    {
    }
    uint8_t Type;
    uint8_t Code;
    std::string Mark;
    CalcResult Result;
};

inline modDummy::HoleEvaluation Evaluation(const std::vector<Candidate>& candidates, uint8_t code = 0,
                                           uint8_t webRank = 0, int16_t index = 0)
{
    modDummy::HoleEvaluation ev;
    const int32_t n = static_cast<int32_t>(candidates.size());
    ev.Types.Resize(n);
    ev.Codes.Resize(n);
    ev.Codes2.Resize(n);
    ev.Marks.Resize(n);
    ev.Results.Resize(n);
    for (int32_t i = 1; i <= n; ++i) {
        const Candidate& c = candidates[static_cast<size_t>(i - 1)];
        ev.Types[i] = c.Type;
        ev.Codes[i] = c.Code;
        ev.Marks[i] = c.Mark;
        ev.Results[i] = c.Result;
    }
    ev.ResultsOut = ev.Results;
    ev.ResultsIn = ev.Results;
    ev.Code = code;
    ev.NGText = modWelkorCalc::GetNGText(code);
    ev.WebRank = webRank;
    ev.Index = index;
    return ev;
}

// Every opening evaluates as given; arrangement texts by opening id.
inline HoleEngine Scripted(const modDummy::HoleEvaluation& ev, std::map<int32_t, std::string> arrangement = {})
{
    HoleEngine e;
    e.EvaluateHole = [ev](const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                          modDummy::HoleEvaluation& out) {
        out = ev;
        return ev.Types.Count();
    };
    e.Arrangement = [arrangement](const clsWELKORData&, const GirderRecord&, const SleeveRecord& s, std::string& text) {
        const auto it = arrangement.find(s.SlvID);
        if (it == arrangement.end()) return uint8_t{0};
        text = it->second;
        return uint8_t{7};
    };
    return e;
}

// A result whose capacities all read `v` in the stress table.
inline CalcResult Capacities(double v)
{
    CalcResult r;
    r.Malh = r.Malhf = r.Qalh = v;
    r.Mash = r.Mashf = r.Qash = v;
    r.Muh = r.Muhf = r.Quh = v;
    r.Mdu = r.Qdu = v / 2;
    return r;
}

class StrengthSheets : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        AppFolder::SetForTesting(kApp, tmp.Path());
        app.gstrDataNewPath = kApp + "DATA_new.mdb";
        modMain::LoadUseTypeTable();
        ASSERT_EQ(modMain::LoadRingCatalog(), 0);
        modDummy::MakeNewProject();
        GirderRecord g;
        ASSERT_EQ(store().GetGirder(1, g, 1), 1);
        g.Span = 6000;
        ASSERT_EQ(store().SetGirder(g, false), 1);
        firstBeam = g.GirID;
        SleeveRecord s;
        ASSERT_EQ(store().GetSleeve(g.SlvIDs[1], s, 0), 1);
        Ring150J(s);
        ASSERT_EQ(store().SetSleeve(s, nullptr, false), 1);
        firstOpening = s.SlvID;
    }
    void TearDown() override { AppFolder::SetForTesting("", ""); }

    clsWELKORData& store() { return *app.gobjWelkorData; }

    // d 150 with ring 150J at Lh 1500, centre at mid-depth.
    static void Ring150J(SleeveRecord& s)
    {
        s.Dia = 150;
        s.HolePos = 1500;
        s.Henshin = 200;
        s.WelkorKind = 1;
        s.WelkorDia = 150;
    }

    GirderRecord Beam(int32_t girId)
    {
        GirderRecord g;
        store().GetGirder(girId, g, 0);
        return g;
    }
    SleeveRecord Opening(int32_t slvId)
    {
        SleeveRecord s;
        store().GetSleeve(slvId, s, 0);
        return s;
    }
    // Changes the first beam in place.
    void EditBeam(const std::function<void(GirderRecord&)>& edit, int32_t girId = 0)
    {
        GirderRecord g = Beam(girId == 0 ? firstBeam : girId);
        edit(g);
        ASSERT_EQ(store().SetGirder(g, false), 1);
    }
    void EditOpening(const std::function<void(SleeveRecord&)>& edit, int32_t slvId = 0)
    {
        SleeveRecord s = Opening(slvId == 0 ? firstOpening : slvId);
        edit(s);
        ASSERT_EQ(store().SetSleeve(s, nullptr, false), 1);
    }
    // A copy of the first beam without openings on the first floor.
    int32_t AddBeam(const std::function<void(GirderRecord&)>& edit = {})
    {
        GirderRecord g = Beam(firstBeam);
        g.GirID = 0;
        g.SlvIDs.Clear();
        if (edit) edit(g);
        store().AddGirder(g, nullptr, false);
        return g.GirID;
    }
    int32_t AddOpening(int32_t girId, double lh, const std::function<void(SleeveRecord&)>& edit = {})
    {
        SleeveRecord s;
        s.FloorID = Beam(girId).FloorID;
        s.GirID = girId;
        Ring150J(s);
        s.HolePos = lh;
        if (edit) edit(s);
        store().AddSleeve(s, nullptr);
        return s.SlvID;
    }
    void SetWebOption(uint8_t on)
    {
        FloorRecord f;
        ASSERT_EQ(store().GetFloor(1, f, 1), 1);
        f.WebRatioChk = on;
        ASSERT_EQ(store().SetFloor(f, false), 1);
    }

    // The report as its own document.
    void Print(std::initializer_list<int32_t> ids, const HoleEngine& engine = HoleEngine::Real(),
               modPrint::Document document = modPrint::Document::Own)
    {
        const List1<int32_t> list(ids);
        modPrint::PrintStrengthSheets({.store = store(),
                                       .printer = vs,
                                       .settings = settings,
                                       .count = list.Count(),
                                       .ids = list,
                                       .document = document,
                                       .engine = &engine});
    }
    // The report into a batch document open on the kit's printer, whose
    // page is marked so that a test sees which page the sheets start on.
    void PrintInBatch(std::initializer_list<int32_t> ids, const HoleEngine& engine)
    {
        kit.TargetPrinter = &vs;
        vs.StartDoc();
        vs.CurrentX(1000);
        vs.CurrentY(1000);
        vs.Text("batch page");
        Print(ids, engine, modPrint::Document::InBatch);
    }

    std::vector<PlacedText> Texts(int page = 1) const { return PrintTest::Texts(vs, page); }
    std::optional<PlacedText> Find(const std::string& text, int page = 1) const
    {
        for (const auto& t : Texts(page))
            if (t.text == text) return t;
        return std::nullopt;
    }
    bool Has(const std::string& text, int page = 1) const { return Find(text, page).has_value(); }
    // Texts that start with the given one (padded cells).
    bool HasTrimmed(const std::string& text, int page = 1) const
    {
        for (const auto& t : Texts(page)) {
            const size_t a = t.text.find_first_not_of(' ');
            if (a != std::string::npos && t.text.substr(a) == text) return true;
        }
        return false;
    }
    bool HasLine(double x1, double y1, double x2, double y2, int page = 1) const
    {
        const QLineF want(x1, y1, x2, y2);
        for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, page))
            if (l->line == want || l->line == QLineF(want.p2(), want.p1())) return true;
        return false;
    }

    // The texts of a beam-block value cell in drawing order, with their colours.
    std::vector<std::pair<std::string, QColor>> RingLine(int32_t row = 5) const
    {
        std::vector<std::pair<std::string, QColor>> out;
        for (const auto& t : Texts())
            if (t.y == TextRow(row) && t.x >= 4550 && t.x < 7800) out.emplace_back(t.text, t.op->color);
        return out;
    }
    // A ring of type 7 with the 150A's shape added to the catalogue.
    void AddModelRing(const std::string& mark)
    {
        List1<RingRecord> rings;
        app.gobjWelkor.GetAllData(rings);
        RingRecord r;
        ASSERT_GT(app.gobjWelkor.GetDataByMark("150A", r), 0);
        r.Mark = mark;
        r.RingType = 7;
        rings.Add(r);
        app.gobjWelkor.SetAllData(rings.Count(), rings);
    }

    // A small project: the first beam an S 大梁 with a type-5 ring, a 小梁
    // "B1" with a type-6 ring and an SRC 大梁 "SG1" whose opening is stored
    // Lh_NG; 150 mm takes rings of types 5 to 7. Answers the three beams.
    std::array<int32_t, 3> SampleProject()
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        f.Bukken = "テスト物件";
        f.Date = "24/04/01";
        f.UseType[static_cast<size_t>(UseType::IndexOf(150))] = 1;
        store().SetFloor(f, false);
        // The load a check of the opening left on the beam: criterion 1.
        EditBeam([](GirderRecord& g) {
            g.WCode2 = 1;
            g.W2 = 30.5;
        });
        EditOpening([](SleeveRecord& s) { s.WelkorKind = 5; });
        const int32_t small = AddBeam([](GirderRecord& g) {
            g.Name = "B1";
            g.GirType = 1;
        });
        AddOpening(small, 2000, [](SleeveRecord& s) { s.WelkorKind = 6; });
        const int32_t src = AddBeam([](GirderRecord& g) {
            g.Name = "SG1";
            g.Kouzou = 2;
            g.RCHarisei = 1000;
        });
        AddOpening(src, 1500, [](SleeveRecord& s) {
            s.WelkorKind = 5;
            s.NGCode = 1;
        });
        return {firstBeam, small, src};
    }

    const std::string kApp = WELKOR_APP_DIR;
    TempDir tmp;
    FakeServices fake;
    ProgramContext program{&fake};
    modMain::State& app = program.app;
    modWelkorCalc::State& calc = program.engine;
    modPrint::State& kit = program.kit;
    VSPrinter vs;
    PrintSettings settings;
    int32_t firstBeam = 0;
    int32_t firstOpening = 0;
};

} // namespace SheetsTest
