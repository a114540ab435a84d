// Every memo of evaluations gives the fresh answer when any one input of an
// opening's evaluation changes: the opening's own record, the beam's other
// openings as the store holds them, the beam, the project's options and the
// engine's working state. Each memo first answers the question as it was
// (twice: the batch re-selection's updates reach their records' last form by
// the second), then the question with one input changed; that answer must be
// the real engine's own, asked without a memo from the same state and store.
// (The web ranks a record brings tell only in an evaluation that breaks
// down: the memos' own tests ask them of a scripted engine.)
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/HoleEngine.h"
#include "calc/HoleEngineMemo.h"
#include "calc/ReportEvaluations.h"
#include "calc/SelectionMemo.h"
#include "check/FloorReselect_remembered.h"
#include "check/OpeningCheck.h"
#include "common/NumText.h"
#include "evaluate/EvaluateFixture.h"
#include "support/SampleProject.h"

namespace {

// The question: the store holds the beam's openings and the project's
// options.
struct Question {
    GirderRecord girder;
    SleeveRecord sleeve;
    modWelkorCalc::State engine;
    modDummy::WebRanks ranks;
};

// What an answer shows: its figures and texts, and the engine's state after.
struct Answer {
    std::vector<double> numbers;
    std::vector<std::string> texts;
    modWelkorCalc::State engine;
};

template <class List>
void AddAll(std::vector<double>& to, const List& list)
{
    for (const auto v : list) to.push_back(static_cast<double>(v));
}

void AddResults(Answer& a, const SharedList1<CalcResult>& results)
{
    for (int32_t k = 1; k <= results.Count(); ++k) {
        const CalcResult& r = std::as_const(results)[k];
        for (const double v : {r.Mdl, r.Qdl, r.Mds, r.Mdu, r.Malh, r.Qalh, r.Mash, r.Qash, r.Muh, r.Quh, r.W, r.MQRatioL})
            a.numbers.push_back(v);
        a.texts.push_back(r.RangeText);
    }
}

Answer AnswerOf(const modDummy::HoleEvaluation& ev, int32_t n)
{
    Answer a;
    a.numbers = {static_cast<double>(n), static_cast<double>(ev.Code), static_cast<double>(ev.Index),
                 static_cast<double>(ev.WebRank), static_cast<double>(ev.WebRankOut), static_cast<double>(ev.WebRankIn),
                 ev.HoleDia, static_cast<double>(ev.OutsideFlag), static_cast<double>(ev.EndZone)};
    for (const auto* codes : {&ev.Types, &ev.Codes, &ev.Codes2, &ev.CodesOut, &ev.CodesIn}) AddAll(a.numbers, *codes);
    a.texts.push_back(ev.NGText);
    for (const auto* texts : {&ev.Marks, &ev.ERangesOut, &ev.ERangesIn})
        a.texts.insert(a.texts.end(), texts->begin(), texts->end());
    for (const auto* results : {&ev.Results, &ev.ResultsOut, &ev.ResultsIn}) AddResults(a, *results);
    a.engine = modWelkorCalc::Engine();
    return a;
}

void AddOpening(Answer& a, const SleeveRecord& s)
{
    a.numbers.insert(a.numbers.end(), {static_cast<double>(s.WelkorKind), s.WelkorDia, static_cast<double>(s.NGCode),
                                       static_cast<double>(s.TempKind), s.MDL, s.QDL, s.MDS, s.QDS, s.MDU, s.QDU});
    a.texts.push_back(s.WelkorName);
}

modDummy::HoleEvaluation Brought(const modDummy::WebRanks& ranks)
{
    modDummy::HoleEvaluation ev;
    ev.WebRank = ranks.rank;
    ev.WebRankOut = ranks.out;
    ev.WebRankIn = ranks.in;
    return ev;
}

// One memo under test: Ask answers through it, Fresh through the engine
// alone; both from the question's engine state.
class Memo {
public:
    virtual ~Memo() = default;
    virtual Answer Ask(clsWELKORData& store, const Question& q) = 0;
    virtual Answer Fresh(clsWELKORData& store, const Question& q) = 0;

protected:
    const HoleEngine real_ = HoleEngine::Real();
};

// HoleEngineMemo over the engine (the raw answer, web ranks brought in).
class HoleMemoOver : public Memo {
public:
    Answer Ask(clsWELKORData& store, const Question& q) override { return Evaluate(over_, store, q); }
    Answer Fresh(clsWELKORData& store, const Question& q) override { return Evaluate(real_, store, q); }

private:
    static Answer Evaluate(const HoleEngine& e, clsWELKORData& store, const Question& q)
    {
        modWelkorCalc::Engine() = q.engine;
        modDummy::HoleEvaluation ev = Brought(q.ranks);
        const int32_t n = e.EvaluateHole(store, q.girder, q.sleeve, ev);
        return AnswerOf(ev, n);
    }
    HoleEngineMemo memo_;
    const HoleEngine over_ = memo_.Over(real_);
};

// HoleEngineMemo::Evaluate: the answer as HoleEngine::Evaluate gives it.
class HoleMemoEvaluate : public Memo {
public:
    Answer Ask(clsWELKORData& store, const Question& q) override
    {
        modWelkorCalc::Engine() = q.engine;
        const HoleEngineMemo::Answer answer = memo_.Evaluate(real_, store, q.girder, q.sleeve);
        return AnswerOf(*answer.ev, answer.n);
    }
    Answer Fresh(clsWELKORData& store, const Question& q) override
    {
        modWelkorCalc::Engine() = q.engine;
        modDummy::HoleEvaluation ev;
        const int32_t n = real_.Evaluate(store, q.girder, q.sleeve, ev);
        return AnswerOf(ev, n);
    }

private:
    HoleEngineMemo memo_;
};

class Report : public Memo {
public:
    Answer Ask(clsWELKORData& store, const Question& q) override { return Evaluate(over_, store, q); }
    Answer Fresh(clsWELKORData& store, const Question& q) override { return Evaluate(real_, store, q); }

private:
    static Answer Evaluate(const HoleEngine& e, clsWELKORData& store, const Question& q)
    {
        modWelkorCalc::Engine() = q.engine;
        modDummy::HoleEvaluation ev = Brought(q.ranks);
        const int32_t n = e.EvaluateHole(store, q.girder, q.sleeve, ev);
        return AnswerOf(ev, n);
    }
    ReportEvaluations memo_;
    const HoleEngine over_ = memo_.Over(real_);
};

// SelectionMemo as the pass over every opening asks it: the beam's openings
// as read, the one asked among them.
class Selections : public Memo {
public:
    Answer Ask(clsWELKORData& store, const Question& q) override
    {
        std::vector<SleeveRecord> openings;
        std::size_t index = 0;
        for (const int32_t id : q.girder.SlvIDs) {
            if (id == q.sleeve.SlvID) index = openings.size();
            openings.push_back(id == q.sleeve.SlvID ? q.sleeve : *store.FindSleeve(id));
        }
        memo_.Beam(store, q.girder, openings);
        modWelkorCalc::State& engine = modWelkorCalc::Engine();
        engine = q.engine;
        modDummy::WebRanks ranks = q.ranks;
        if (const modDummy::Selection* known = memo_.Find(index, q.sleeve, ranks, engine)) return Of(*known, ranks);
        modDummy::HoleEvaluation ev = Brought(q.ranks);
        real_.EvaluateHole(store, q.girder, q.sleeve, ev);
        const modDummy::WebRanks after{ev.WebRank, ev.WebRankOut, ev.WebRankIn};
        memo_.Remember(index, q.sleeve, q.ranks, q.engine, SelectionOf(ev), after, engine);
        return Of(SelectionOf(ev), after);
    }
    Answer Fresh(clsWELKORData& store, const Question& q) override
    {
        modWelkorCalc::Engine() = q.engine;
        modDummy::HoleEvaluation ev = Brought(q.ranks);
        real_.EvaluateHole(store, q.girder, q.sleeve, ev);
        return Of(SelectionOf(ev), {ev.WebRank, ev.WebRankOut, ev.WebRankIn});
    }

private:
    // What a pass keeps of an evaluation: its code and its first passing candidate.
    static modDummy::Selection SelectionOf(const modDummy::HoleEvaluation& ev)
    {
        modDummy::Selection s;
        s.code = ev.Code;
        for (int32_t j = 1; j <= ev.Codes.Count(); ++j) {
            if (ev.Codes[j] != 0) continue;
            s = {ev.Code, true, ev.Types[j], ev.HoleDia, ev.Marks[j]};
            break;
        }
        return s;
    }
    static Answer Of(const modDummy::Selection& s, const modDummy::WebRanks& r)
    {
        Answer a;
        a.numbers = {static_cast<double>(s.code), static_cast<double>(s.passing), static_cast<double>(s.kind), s.dia,
                     static_cast<double>(r.rank), static_cast<double>(r.out), static_cast<double>(r.in)};
        a.texts = {s.name};
        a.engine = modWelkorCalc::Engine();
        return a;
    }
    modDummy::SelectionMemo memo_;
};

// The batch re-selection's own evaluation of the opening checked.
class ReselectEvaluation : public Memo {
public:
    Answer Ask(clsWELKORData& store, const Question& q) override
    {
        modWelkorCalc::Engine() = q.engine;
        const HoleEngineMemo::Answer answer = remembered_.Evaluate(store, q.girder, q.sleeve);
        return AnswerOf(*answer.ev, answer.n);
    }
    Answer Fresh(clsWELKORData& store, const Question& q) override
    {
        modWelkorCalc::Engine() = q.engine;
        modDummy::HoleEvaluation ev;
        const int32_t n = real_.Evaluate(store, q.girder, q.sleeve, ev);
        return AnswerOf(ev, n);
    }

private:
    FloorReselect::Pass::Remembered remembered_{real_};
};

// The batch re-selection's update of the beam's other openings after the
// check of its last: the others, the opening asked stored first, brought up
// to date in turn, and stored.
class ReselectUpdates : public Memo {
public:
    Answer Ask(clsWELKORData& store, const Question& q) override
    {
        store.SetSleeve(q.sleeve, nullptr, false);
        remembered_.ForgetStored();  // written here, behind its back
        modWelkorCalc::Engine() = q.engine;
        GirderRecord girder = q.girder;
        remembered_.UpdateOthers(store, girder, girder.SlvIDs[girder.SlvCount()]);
        Answer a;
        for (int32_t i = 1; i < girder.SlvCount(); ++i) AddOpening(a, *store.FindSleeve(girder.SlvIDs[i]));
        a.engine = modWelkorCalc::Engine();
        return a;
    }
    Answer Fresh(clsWELKORData& store, const Question& q) override
    {
        store.SetSleeve(q.sleeve, nullptr, false);
        modWelkorCalc::State& engine = modWelkorCalc::Engine();
        engine = q.engine;
        Answer a;
        for (int32_t i = 1; i < q.girder.SlvCount(); ++i) {
            engine.ForgetCheckedOpening();
            AddOpening(a, OpeningCheck::UpdatedOther(real_, store, q.girder, *store.FindSleeve(q.girder.SlvIDs[i]), false));
        }
        a.engine = engine;
        return a;
    }

private:
    FloorReselect::Pass::Remembered remembered_{real_};
};

struct MemoKind {
    const char* name;
    std::function<std::unique_ptr<Memo>()> make;
};

template <class M>
MemoKind Kind(const char* name)
{
    return {name, [] { return std::unique_ptr<Memo>(std::make_unique<M>()); }};
}

// The beam of the new project, span 6000, with four openings in its order:
// one of 150 at 1500, Q (150 at 4800), the opening asked A (150 at 5300) and
// P (100 at 5700). Of a beam 400 deep the plastic zone reaches 800 from its
// ends, where an opening that is the second from the end is held back when
// the two diameters exceed 2/3 of the depth: P and A together do not.
class RememberedEvaluations : public EvaluateTest {
public:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        Reference(150, 5300);
        store().prpExamineSys(true);
        GirderRecord g = Beam();
        asked_ = g.SlvIDs[1];
        const struct {
            double dia, lh;
            int32_t* id;
        } others[] = {{150, 1500, nullptr}, {150, 4800, &q_}, {100, 5700, &p_}};
        for (const auto& o : others) {
            SleeveRecord s = SampleProject::Opening(g, o.dia, o.lh);
            const int32_t id = SampleProject::Add(store(), s);
            if (o.id) *o.id = id;
        }
        base_.girder = Beam();
        base_.sleeve = Opening(asked_);
        ASSERT_EQ(base_.girder.SlvCount(), 4);
        ASSERT_EQ(base_.girder.SlvIDs[3], asked_) << "P after it";
        base_.engine = engine;
        saved_ = store();
    }

    // The question as it was, the store as it was.
    Question Base()
    {
        store() = saved_;
        return base_;
    }

    // The beam's forces typed, with forces a ring of the opening carries.
    static void Typed(RememberedEvaluations&, Question& q)
    {
        q.girder.Sekkei = 0;
        SleeveRecord& s = q.sleeve;
        s.MDLManual = 40, s.QDLManual = 60, s.MDSManual = 60, s.QDSManual = 90, s.MDS2Manual = 50;
        s.QDS2Manual = 80, s.MDUManual = 90, s.QDUManual = 130, s.MDU2Manual = 80, s.QDU2Manual = 120;
    }

    // P (endward) or Q as the store holds it changed; the beam's order as the
    // store keeps it.
    void ChangeNeighbour(bool endward, Question& q, const std::function<void(SleeveRecord&)>& change)
    {
        SleeveRecord s = Opening(endward ? p_ : q_);
        change(s);
        store().SetSleeve(s, nullptr, false);
        q.girder.SlvIDs = Beam().SlvIDs;
    }

    void ChangeProject(const std::function<void(FloorRecord&)>& change)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        change(f);
        store().SetFloor(f, false);
    }

private:
    Question base_;
    clsWELKORData saved_;
    int32_t asked_ = 0, p_ = 0, q_ = 0;
};

using Step = void (*)(RememberedEvaluations&, Question&);

struct Input {
    const char* what;
    Step prepare;  // the question as it was, where it differs from the base
    Step change;
};

TEST_F(RememberedEvaluations, EachInputChangedAloneGetsTheFreshAnswerFromEveryMemo)
{
    using T = RememberedEvaluations;
    using Q = Question;
    const Step typed = &T::Typed;
    const Input inputs[] = {
        // The opening.
        {"the diameter", nullptr, [](T&, Q& q) { q.sleeve.Dia = 200; }},
        {"the position", nullptr, [](T&, Q& q) { q.sleeve.HolePos = 5250; }},
        {"the eccentricity", nullptr, [](T&, Q& q) { q.sleeve.Henshin = 170; }},
        {"the ring's kind", typed, [](T&, Q& q) { q.sleeve.WelkorKind = 5; }},
        {"MDL typed", typed, [](T&, Q& q) { q.sleeve.MDLManual = 70; }},
        {"QDL typed", typed, [](T&, Q& q) { q.sleeve.QDLManual = 140; }},
        {"MDS typed", typed, [](T&, Q& q) { q.sleeve.MDSManual = 120; }},
        {"QDS typed", typed, [](T&, Q& q) { q.sleeve.QDSManual = 200; }},
        {"MDS2 typed", typed, [](T&, Q& q) { q.sleeve.MDS2Manual = 120; }},
        {"QDS2 typed", typed, [](T&, Q& q) { q.sleeve.QDS2Manual = 200; }},
        {"MDU typed", typed, [](T&, Q& q) { q.sleeve.MDUManual = 200; }},
        {"QDU typed", typed, [](T&, Q& q) { q.sleeve.QDUManual = 300; }},
        {"MDU2 typed", typed, [](T&, Q& q) { q.sleeve.MDU2Manual = 200; }},
        {"QDU2 typed", typed, [](T&, Q& q) { q.sleeve.QDU2Manual = 300; }},
        // The beam's other openings in the store: P of 150 holds A back, Q
        // moved between A and P makes it the third from the end. P, after
        // A, is brought up to date after it (or checked) in a batch.
        {"a neighbour's diameter", nullptr,
         [](T& t, Q& q) { t.ChangeNeighbour(true, q, [](SleeveRecord& s) { s.Dia = 150; }); }},
        {"a neighbour's position", nullptr,
         [](T& t, Q& q) { t.ChangeNeighbour(false, q, [](SleeveRecord& s) { s.HolePos = 5500; }); }},
        // The beam.
        {"the span", nullptr, [](T&, Q& q) { q.girder.Span = 7000; }},
        {"the beam's kind", nullptr, [](T&, Q& q) { q.girder.GirType = 1; }},
        {"the fixed ends", nullptr, [](T&, Q& q) { q.girder.Kata = 1; }},
        {"the section", nullptr, [](T&, Q& q) { q.girder.Sec.Tw = 9; }},
        {"the joint", nullptr,
         [](T&, Q& q) {
             q.girder.JointLF = 1;
             q.girder.JointDisLF = 1000;
         }},
        {"the uniform load typed", nullptr,
         [](T&, Q& q) {
             q.girder.ToubunOn = 1;
             q.girder.Toubun = 40;
         }},
        {"the floor load", nullptr, [](T&, Q& q) { q.girder.YukaKajyu = q.girder.YukaKajyu * 2 + 5000; }},
        {"the load width", nullptr, [](T&, Q& q) { q.girder.Lw = q.girder.Lw * 2 + 3000; }},
        {"the hole ratio", nullptr, [](T&, Q& q) { q.girder.HoleRatio = 0.6; }},
        {"forces computed", typed, [](T&, Q& q) { q.girder.Sekkei = 1; }},
        // The project's options.
        {"the web ratio's check", nullptr,
         [](T& t, Q&) { t.ChangeProject([](FloorRecord& f) { f.WebRatioChk = 0; }); }},
        {"the depth's check", nullptr, [](T& t, Q&) { t.ChangeProject([](FloorRecord& f) { f.HariseiChk = 0; }); }},
        {"the plastic zone's check", [](T& t, Q& q) { t.ChangeNeighbour(true, q, [](SleeveRecord& s) { s.Dia = 150; }); },
         [](T& t, Q&) { t.ChangeProject([](FloorRecord& f) { f.SoseikaChk = 0; }); }},
        {"the ring family of the size", nullptr,
         [](T& t, Q&) { t.ChangeProject([](FloorRecord& f) { f.UseType[2] = 2; }); }},
        // The engine's state. The real engine writes each working value
        // before it reads it, but for the chart's capacities, which it
        // neither reads nor writes: they are left as they were.
        {"the chart's capacities", nullptr, [](T&, Q& q) { q.engine.gdblCurveStrength[0] = 12.5; }},
    };
    const MemoKind kinds[] = {
        Kind<HoleMemoOver>("HoleEngineMemo::Over"),
        Kind<HoleMemoEvaluate>("HoleEngineMemo::Evaluate"),
        Kind<Report>("ReportEvaluations"),
        Kind<Selections>("SelectionMemo"),
        Kind<ReselectEvaluation>("the re-selection's evaluation"),
        Kind<ReselectUpdates>("the re-selection's updates"),
    };
    const auto asWas = [this](const Input& input) {
        Question q = Base();
        if (input.prepare) input.prepare(*this, q);
        return q;
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.what);
        {
            // The change tells in the engine's own answer.
            HoleMemoOver engineAlone;
            const Answer before = engineAlone.Fresh(store(), asWas(input));
            Question q = asWas(input);
            input.change(*this, q);
            const Answer after = engineAlone.Fresh(store(), q);
            EXPECT_FALSE(before.numbers == after.numbers && before.texts == after.texts && before.engine == after.engine)
                << "the change does not tell";
        }
        for (const MemoKind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            const std::unique_ptr<Memo> memo = kind.make();
            const Question q = asWas(input);
            memo->Ask(store(), q);
            memo->Ask(store(), q);
            Question changed = q;
            input.change(*this, changed);
            const Answer fresh = memo->Fresh(store(), changed);
            const Answer asked = memo->Ask(store(), changed);
            EXPECT_EQ(asked.numbers, fresh.numbers);
            EXPECT_EQ(asked.texts, fresh.texts);
            EXPECT_TRUE(asked.engine == fresh.engine) << "the engine left as the evaluation leaves it";
        }
    }
}

// The pairs' judgement the batch re-selection remembers for a beam: two
// openings 300 apart, each with the mark of its ring or tentative kind
// (150J); the project's pitch factors 1.5 (S) and 3 (SRC).
class RememberedPairs : public EvaluateTest {
public:
    void SetUp() override
    {
        EvaluateTest::SetUp();
        Reference(150, 1500);
        store().prpExamineSys(true);
        GirderRecord g = Beam();
        x_ = g.SlvIDs[1];
        SleeveRecord y = SampleProject::Opening(g, 150, 1800);
        y_ = SampleProject::Add(store(), y);
        for (const int32_t id : {x_, y_})
            Change(false, [](SleeveRecord& s) { s.TempKind = 1; }, id);
        ChangeProject([](FloorRecord& f) {
            f.Pitch = 1.5;
            f.PitchSRC = 3.0;
        });
        girder_ = Beam();
        saved_ = store();
    }

    void Change(bool neighbour, const std::function<void(SleeveRecord&)>& change, int32_t id = 0)
    {
        SleeveRecord s = Opening(neighbour ? y_ : id);
        change(s);
        store().SetSleeve(s, nullptr, false);
    }

    void ChangeProject(const std::function<void(FloorRecord&)>& change)
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        change(f);
        store().SetFloor(f, false);
    }

    // Each opening's code and text, through the memo or judged afresh.
    std::vector<std::string> Judged(FloorReselect::Pass::Remembered* remembered, const GirderRecord& g)
    {
        if (remembered) remembered->Checking(g, y_);  // the neighbour read again, as after its check
        std::vector<std::string> judged;
        for (const int32_t id : g.SlvIDs) {
            std::string text = "-";
            const SleeveRecord s = Opening(id);
            const uint8_t code = remembered ? remembered->Engine().Arrangement(store(), g, s, text)
                                            : modDummy::GetHoleArrangementText(store(), g, s, text);
            judged.push_back(NumText::FromDouble(code) + " " + text);
        }
        return judged;
    }

    GirderRecord girder_;
    clsWELKORData saved_;
    int32_t x_ = 0, y_ = 0;
};

TEST_F(RememberedPairs, EachInputChangedAloneIsJudgedAfresh)
{
    using T = RememberedPairs;
    using PairStep = void (*)(T&, GirderRecord&);
    const struct {
        const char* what;
        PairStep prepare;
        PairStep change;
    } inputs[] = {
        {"a neighbour's position", nullptr, [](T& t, GirderRecord&) { t.Change(true, [](SleeveRecord& s) { s.HolePos = 1700; }); }},
        {"a neighbour's diameter", nullptr, [](T& t, GirderRecord&) { t.Change(true, [](SleeveRecord& s) { s.Dia = 300; }); }},
        // A mark the catalogue lacks (no kind) judges no pair.
        {"a neighbour's tentative kind",
         [](T& t, GirderRecord&) { t.Change(true, [](SleeveRecord& s) { s.Dia = 300; }); },
         [](T& t, GirderRecord&) { t.Change(true, [](SleeveRecord& s) { s.TempKind = 0; }); }},
        {"a neighbour's ring", [](T& t, GirderRecord&) { t.Change(true, [](SleeveRecord& s) { s = SampleProject::WithRing(s, 1, "150J"); }); },
         [](T& t, GirderRecord&) { t.Change(true, [](SleeveRecord& s) { s.WelkorName = "300J"; }); }},
        {"the pitch factor", nullptr, [](T& t, GirderRecord&) { t.ChangeProject([](FloorRecord& f) { f.Pitch = 3.0; }); }},
        {"the construction", nullptr, [](T&, GirderRecord& g) { g.Kouzou = 2; }},
        {"the SRC pitch factor", [](T&, GirderRecord& g) { g.Kouzou = 2; },
         [](T& t, GirderRecord&) { t.ChangeProject([](FloorRecord& f) { f.PitchSRC = 1.5; }); }},
    };
    const HoleEngine real = HoleEngine::Real();
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        store() = saved_;
        GirderRecord g = girder_;
        if (input.prepare) input.prepare(*this, g);
        const std::vector<std::string> before = Judged(nullptr, g);
        FloorReselect::Pass::Remembered remembered{real};
        Judged(&remembered, g);
        input.change(*this, g);
        const std::vector<std::string> fresh = Judged(nullptr, g);
        EXPECT_NE(fresh, before) << "the change does not tell";
        EXPECT_EQ(Judged(&remembered, g), fresh);
    }
}

} // namespace
