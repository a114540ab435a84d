// The batch re-selection of one floor: the check of the current opening
// with re-selection, run for each opening straight on the store.
#include "FloorReselect.h"

#include "FloorReselect_remembered.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>

#include "calc/HoleEngineMemo.h"
#include "calc/PassWorkers.h"
#include "calc/SharedRuns.h"
#include "calc/modWelkorCalc.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"
#include "common/Installed.h"
#include "check/OpeningCheck.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"

namespace FloorReselect {
namespace {

// The beam's openings as the store orders them after a write.
void FollowOrder(const clsWELKORData& store, GirderRecord& girder)
{
    GirderRecord stored;
    if (store.GetGirder(girder.GirID, stored, 0) == 1) girder.SlvIDs = stored.SlvIDs;
}

void StoreBeam(clsWELKORData& store, GirderRecord& girder)
{
    FollowOrder(store, girder);
    store.SetGirder(girder, false);
}

} // namespace

// The check's own writes are no edit: storing an opening re-sorts its beam,
// which would mark the project.
void StoreOpening(clsWELKORData& store, const SleeveRecord& sleeve, GirderRecord& girder)
{
    const bool wasModified = store.GetModified();
    store.SetSleeve(sleeve, nullptr, false);
    store.SetModified(wasModified);
    if (sleeve.GirID == girder.GirID) FollowOrder(store, girder);
}

void StoreOpenings(clsWELKORData& store, std::span<const SleeveRecord> sleeves, GirderRecord& girder)
{
    if (sleeves.empty()) return;
    const bool wasModified = store.GetModified();
    store.SetSleeves(sleeves, false);
    store.SetModified(wasModified);
    FollowOrder(store, girder);
}

namespace {

// Without the catalogue the sections stay as they were.
void ResolveSections(GirderRecord& girder)
{
    try {
        modMain::ResolveGirderSection(girder);
    } catch (const std::exception&) {
    }
}

bool SameLookUp(const GirderRecord& a, const GirderRecord& b)
{
    return a.Series == b.Series && a.SeriesLF == b.SeriesLF && a.Size == b.Size && a.Zai == b.Zai &&
           a.SizeLF == b.SizeLF && a.ZaiLF == b.ZaiLF && a.Sec == b.Sec && a.SecLF == b.SecLF;
}

} // namespace

bool Sections::Known(GirderRecord& girder) const
{
    for (const Looked& l : looked_) {
        if (!SameLookUp(girder, l.in)) continue;
        girder.Sec = l.out.Sec;
        girder.SecLF = l.out.SecLF;
        return true;
    }
    return false;
}

void Sections::Keep(Looked looked)
{
    if (looked_.size() < kKept) {
        looked_.push_back(std::move(looked));
        return;
    }
    looked_[next_] = std::move(looked);
    next_ = (next_ + 1) % kKept;
}

void Sections::Resolve(GirderRecord& girder)
{
    if (Known(girder)) return;
    Looked l{girder, {}};
    ResolveSections(girder);
    l.out = girder;
    Keep(std::move(l));
}

void Sections::Resolve(GirderRecord& girder, Sections& shared, std::mutex& sharing)
{
    if (Known(girder)) return;
    Looked l{girder, {}};
    {
        const std::lock_guard<std::mutex> one(sharing);
        shared.Resolve(girder);
    }
    l.out = girder;
    Keep(std::move(l));
}

std::vector<Row> RowsOf(const clsWELKORData& store, int32_t floorId)
{
    std::vector<Row> rows;
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord girder;
        store.GetGirderByIndex(i, girder);
        if (girder.FloorID != floorId) continue;
        rows.push_back({girder.GirID, 0});
        for (int32_t id : girder.SlvIDs) rows.push_back({girder.GirID, id});
    }
    return rows;
}

namespace {

HoleEngineMemo::Answer EvaluationOf(Pass& pass, const GirderRecord& girder, const SleeveRecord& sleeve)
{
    if (pass.remembered) return pass.remembered->Evaluate(pass.store, girder, sleeve);
    auto ev = std::make_shared<modDummy::HoleEvaluation>();
    const int32_t n = pass.engine.Evaluate(pass.store, girder, sleeve, *ev);
    return {std::move(ev), n};
}

} // namespace

bool CheckOpening(Pass& pass, GirderRecord& girder, SleeveRecord& sleeve, bool reselect)
{
    clsWELKORData& store = pass.store;
    if (!(girder.Span > 0)) {
        pass.shown.clear();  // the panel is cleared
        return false;
    }
    if (pass.remembered) pass.remembered->Checking(girder, sleeve.SlvID);
    const HoleEngineMemo::Answer answer = EvaluationOf(pass, girder, sleeve);
    const modDummy::HoleEvaluation& ev = *answer.ev;
    const int32_t total = answer.n;
    const OpeningCheck::Candidates cands = OpeningCheck::ListOf(ev, total, sleeve.Dia);
    const OpeningCheck::Choice choice = OpeningCheck::ChooseRing(cands, girder, sleeve, reselect, pass.shown);
    const bool picked = choice.pick == OpeningCheck::Pick::Candidate || choice.pick == OpeningCheck::Pick::AsUser;
    const int32_t entry = picked ? choice.entry : -1;
    if (picked || choice.pick == OpeningCheck::Pick::NoRing) OpeningCheck::TakeRing(sleeve, ev, total, entry + 1);
    if (choice.pick == OpeningCheck::Pick::NoRing) StoreOpening(store, sleeve, girder);
    if (choice.pick == OpeningCheck::Pick::AsUser) {
        // Chosen as the user would: an edit of the opening.
        store.SetSleeve(sleeve, nullptr, true);
        FollowOrder(store, girder);
    }
    pass.shown = entry >= 0 ? cands.marks[static_cast<std::size_t>(entry)] : std::string();

    // The neighbouring ring only sets the panel's pitch, which nobody sees here.
    const OpeningCheck::Input in{store,  pass.rings, pass.engine, girder, sleeve, cands, entry, {},
                                 modWelkorCalc::Engine().gdblCurveStrength};
    OpeningCheck::Outcome out = OpeningCheck::Judge(in);
    girder = std::move(out.girder);
    if (out.stored && pass.remembered) pass.remembered->StoreChecked(store, *out.stored, girder);
    else if (out.stored) StoreOpening(store, *out.stored, girder);
    StoreBeam(store, girder);
    sleeve = std::move(out.sleeve);
    modWelkorCalc::Engine().gdblCurveStrength = out.curve;

    // The others are evaluated in turn and stored at once: an evaluation
    // reads the neighbours' diameters and positions only, which no update
    // changes, so the beam is sorted once instead of after each.
    if (pass.remembered) {
        pass.remembered->UpdateOthers(store, girder, sleeve.SlvID);
    } else {
        std::vector<SleeveRecord> others;
        others.reserve(static_cast<std::size_t>(girder.SlvCount()));
        for (int32_t id : girder.SlvIDs) {
            if (id == sleeve.SlvID) continue;
            SleeveRecord other;
            if (store.GetSleeve(id, other, 0) == 0) continue;
            others.push_back(OpeningCheck::UpdatedOther(pass.engine, store, girder, other, false));
        }
        StoreOpenings(store, others, girder);
    }
    if (girder.Sekkei != 1) store.SetSleeveFlag(sleeve);
    return true;
}

void ReselectOpening(Pass& pass, int32_t slvId)
{
    clsWELKORData& store = pass.store;
    SleeveRecord sleeve;
    GirderRecord girder;
    if (store.GetSleeve(slvId, sleeve, 0) == 0) return;
    if (store.GetGirder(sleeve.GirID, girder, 0) == 0) return;
    if (pass.remembered) pass.remembered->Resolve(girder);
    else ResolveSections(girder);
    // Shown first, as making it current shows it: what that check leaves
    // (the typed forces in use, the beam's governing load, the neighbours)
    // is what the re-selection starts from. Showing is no edit.
    const bool wasModified = store.GetModified();
    CheckOpening(pass, girder, sleeve, false);
    store.SetModified(wasModified);
    CheckOpening(pass, girder, sleeve, true);
}

namespace {

// What one beam's checks leave the next: the engine's working values and
// the ring list's text.
struct Carry {
    modWelkorCalc::State engine;
    std::string shown;

    bool operator==(const Carry&) const = default;
};

// A beam's rows [first, end): its own row and its openings.
struct Unit {
    std::size_t first = 0, end = 0;
    int32_t girId = 0;
};

// The beam and its openings as its checks left them, up to a fault.
struct BeamOutcome {
    GirderRecord girder;
    std::vector<SleeveRecord> openings;
    bool marked = false;  // a check stored an edit
    std::exception_ptr fault;
};

// The rows cut at each beam's own row; none when they do not start with one.
std::vector<Unit> UnitsOf(std::span<const Row> rows)
{
    std::vector<Unit> units;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].slvId == 0) units.push_back({i, i + 1, rows[i].girId});
        else if (units.empty()) return {};
        else units.back().end = i + 1;
    }
    return units;
}

// Whether each beam's checks read and write only that beam and its
// openings: every beam listed once, every opening once and under the beam
// it names, each opening row under its own beam.
bool Apart(const clsWELKORData& store, std::span<const Row> rows, const std::vector<Unit>& units)
{
    std::unordered_set<int32_t> beams, openings;
    for (const Unit& unit : units) {
        GirderRecord girder;
        if (!beams.insert(unit.girId).second || store.GetGirder(unit.girId, girder, 0) == 0) return false;
        for (int32_t id : girder.SlvIDs) {
            SleeveRecord s;
            if (!openings.insert(id).second || store.GetSleeve(id, s, 0) == 0 || s.GirID != unit.girId) return false;
        }
        for (std::size_t i = unit.first + 1; i < unit.end; ++i)
            if (rows[i].girId != unit.girId || openings.count(rows[i].slvId) == 0) return false;
    }
    return true;
}

// The checks of one run's beams on a part of the store holding only them,
// with remembered evaluations of their own.
class BeamJob {
public:
    BeamJob(const Pass& pass, const clsWELKORData& before, std::span<const Row> rows, std::span<const Unit> units,
            Sections& sections, std::mutex& catalogue, SharedEvaluations& evaluations)
        : pass_(pass), rows_(rows), units_(units)
    {
        std::vector<int32_t> ids;
        for (const Unit& unit : units) ids.push_back(unit.girId);
        part_ = before.PartWith(ids);
        beams_.ShareSections(sections, catalogue);
        beams_.ShareEvaluations(evaluations);
    }
    ~BeamJob() { beams_.Done(); }
    BeamJob(const BeamJob&) = delete;
    BeamJob& operator=(const BeamJob&) = delete;

    // The beam's openings from the row given on (the last opening alone
    // leads into a run: what a beam carries on is what its last check left).
    void Check(Carry& carry, const Unit& unit, std::size_t from, BeamOutcome& out)
    {
        modDummy::EvalState evaluation{1, true};  // the pass's look at the parameter file is done
        const Installed<modWelkorCalc::State>::ForThisThread useEngine(carry.engine);
        const Installed<modDummy::EvalState>::ForThisThread useEvaluation(evaluation);
        part_.SetModified(false);
        Pass run{part_, pass_.rings, beams_.Engine(), std::move(carry.shown), &beams_};
        out.fault = nullptr;
        try {
            // The beam before the run is checked for the state it leaves only.
            beams_.LeadingIn(from > unit.first);
            for (std::size_t i = std::max(from, unit.first); i < unit.end; ++i)
                if (rows_[i].slvId != 0) ReselectOpening(run, rows_[i].slvId);
        } catch (...) {
            out.fault = std::current_exception();
        }
        carry.shown = std::move(run.shown);
        out.marked = part_.GetModified();
        part_.GetGirder(unit.girId, out.girder, 0);
        out.openings.clear();
        for (int32_t id : out.girder.SlvIDs) {
            SleeveRecord s;
            if (part_.GetSleeve(id, s, 0) == 1) out.openings.push_back(std::move(s));
        }
    }

private:
    const Pass& pass_;
    std::span<const Row> rows_;
    std::span<const Unit> units_;
    clsWELKORData part_;
    Pass::Remembered beams_{pass_.engine};
};

class BeamJobs {
public:
    BeamJobs(const Pass& pass, std::span<const Row> rows, const std::vector<Unit>& units,
             const std::vector<std::size_t>& cuts)
        : pass_(pass), rows_(rows), units_(units), evaluations_(BeamsBefore(units, cuts))
    {
        std::vector<int32_t> ids;
        for (const Unit& unit : units) ids.push_back(unit.girId);
        before_ = pass.store.PartWith(ids);
    }

    // Beams first - 1 (the one before the run) to end - 1. Of the beam
    // before, only its last opening is checked: checking the whole beam
    // again cost each run a beam more, and the state its last check leaves
    // is as a rule the one the pass in turn has there (where not, the run
    // is evaluated again).
    auto Make(std::size_t first, std::size_t end)
    {
        const std::size_t from = first > 0 ? first - 1 : first;
        auto job = std::make_shared<BeamJob>(pass_, before_, rows_, std::span(units_).subspan(from, end - from),
                                              sections_, catalogue_, evaluations_);
        return [job, first, this](Carry& carry, std::size_t unit, BeamOutcome& out) {
            const Unit& u = units_[unit];
            job->Check(carry, u, unit + 1 == first ? u.end - 1 : u.first, out);
        };
    }

    // The sections as the checks had them, on the calling thread while the
    // jobs look theirs up.
    void Resolve(GirderRecord& girder)
    {
        const std::lock_guard<std::mutex> one(catalogue_);
        sections_.Resolve(girder);
    }

private:
    const Pass& pass_;
    std::span<const Row> rows_;
    const std::vector<Unit>& units_;
    // The beams as the pass found them, which the jobs copy theirs from
    // while the calling thread stores the runs finished: a run's first
    // check (the beam before it) on a beam already stored would start from
    // other rings, and the run would as a rule be evaluated again.
    clsWELKORData before_;
    Sections sections_;  // under catalogue_
    std::mutex catalogue_;
    SharedEvaluations evaluations_;

    // The beam before each run but the first: the run before checks it too.
    static std::vector<int32_t> BeamsBefore(const std::vector<Unit>& units, const std::vector<std::size_t>& cuts)
    {
        std::vector<int32_t> beams;
        for (std::size_t k = 1; k + 1 < cuts.size(); ++k) beams.push_back(units[cuts[k] - 1].girId);
        return beams;
    }
};

int32_t ThreadsFor(const Pass& pass)
{
    if (pass.threads > 0) return pass.threads;
    // Asked once: the answer is read from the system each time.
    static const auto cores = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    return cores;
}

// The beams shared among threads, their outcomes stored in turn as the
// threads finish them; false when they cannot be (nothing is then done).
bool RunShared(Pass& pass, std::span<const Row> rows, const Step& step, const Stored& stored)
{
    const int32_t threads = ThreadsFor(pass);
    if (threads <= 1 || !pass.engine.IsReal() || !modWelkorCalc::HasEngine() || !modDummy::HasEvaluation())
        return false;
    const std::vector<Unit> units = UnitsOf(rows);
    if (units.size() < 4 || !Apart(pass.store, rows, units)) return false;
    // Runs of like size, two a thread taken as threads come free, so that
    // one slow run does not keep the others waiting and none is left for a
    // third round; each run checks the beam before it once more.
    std::vector<std::size_t> cuts = SharedRuns::EvenCutsOf(units.size(), 2 * static_cast<std::size_t>(threads),
                                                           [&](std::size_t u) { return units[u].end - units[u].first; });
    if (cuts.size() < 3) return false;

    modDummy::LookAtParaFile();  // on this thread, before any worker reads the record
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    BeamJobs jobs(pass, rows, units, cuts);
    std::optional<PassWorkers> ownWorkers;  // for this pass alone where the program keeps none
    PassWorkers& workers = Installed<KeptWorkers>::Has() ? Installed<KeptWorkers>::Get("FloorReselect").For(threads)
                                                          : ownWorkers.emplace(threads);
    SharedRuns::Pass<Carry, BeamOutcome, BeamJobs> shared(std::move(cuts), jobs);
    Carry carry{engine, pass.shown};
    clsWELKORData& store = pass.store;
    // A beam is shown as the next one is handed on (or the pass ends): a
    // beam shown has been handed on, also where showing throws.
    std::optional<std::size_t> unshown;
    const auto show = [&] {
        if (!unshown || !stored) return;
        GirderRecord girder;
        if (store.GetGirder(units[*unshown].girId, girder, 0) == 1) {
            jobs.Resolve(girder);
            stored(girder);
        }
        unshown.reset();
    };
    try {
        const auto commit = [&](std::size_t u, const BeamOutcome& beam) {
            show();
            for (std::size_t i = units[u].first; i < units[u].end; ++i)
                if (step) step(i, rows[i]);
            store.PutBeam(beam.girder, beam.openings);
            if (beam.marked) store.SetModified(true);
            if (!beam.fault) unshown = u;
        };
        shared.EvaluateHandingOn(carry, workers, commit);
        show();
    } catch (...) {
        engine = carry.engine;
        throw;
    }
    engine = carry.engine;
    pass.shown = carry.shown;
    pass.runs = static_cast<int32_t>(shared.Runs());
    return true;
}

} // namespace

void Run(Pass& pass, std::span<const Row> rows, const Step& step, const Stored& stored)
{
    const modDummy::EvaluationPass evaluating;
    pass.runs = 0;
    if (RunShared(pass, rows, step, stored)) return;
    // Each opening is evaluated again and again with nothing changed
    // (shown, re-selected, and after every check of its beam's others).
    Pass::Remembered beams(pass.engine);
    Pass run{pass.store, pass.rings, beams.Engine(), pass.shown, &beams};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (step) {
            step(i, rows[i]);
            beams.ForgetStored();  // told of the row, the caller may have stored
        }
        if (rows[i].slvId != 0) ReselectOpening(run, rows[i].slvId);
    }
    pass.shown = run.shown;
}

} // namespace FloorReselect
