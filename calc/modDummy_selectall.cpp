// The re-selection of every opening of the project, in turn or shared among
// threads. The engine's working values carry over from one check to the
// next, so a shared pass proves each run's starting state equal to the one
// the run before it left, and evaluates a run again where it is not.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "PassWorkers.h"
#include "SelectionMemo.h"
#include "SharedRuns.h"
#include "modDummy.h"

namespace modDummy {
namespace {

// Sections of the beams of one pass: beams of the same sizes and grades
// share one look-up in the catalogue database. The sections a beam brings
// along are part of the key, as an unknown size leaves them as they were.
class SectionMemo {
public:
    void Resolve(GirderRecord& g)
    {
        for (const Entry& e : memo_) {
            if (e.series == g.Series && e.seriesLF == g.SeriesLF && e.size == g.Size && e.zai == g.Zai &&
                e.sizeLF == g.SizeLF && e.zaiLF == g.ZaiLF && e.secIn == g.Sec && e.secLFIn == g.SecLF) {
                g.Sec = e.sec;
                g.SecLF = e.secLF;
                return;
            }
        }
        Entry e{g.Series, g.SeriesLF, g.Size, g.Zai, g.SizeLF, g.ZaiLF, g.Sec, g.SecLF, {}, {}};
        modMain::ResolveGirderSection(g);
        e.sec = g.Sec;
        e.secLF = g.SecLF;
        memo_.push_back(std::move(e));
    }

    // The beam with its sections; a catalogue that fails the look-up leaves
    // them as they were, as an unknown size does.
    void ResolveOrKeep(GirderRecord& g)
    {
        try {
            GirderRecord resolved = g;
            Resolve(resolved);
            g = std::move(resolved);
        } catch (const std::exception&) {
        }
    }

private:
    struct Entry {
        int32_t series, seriesLF;
        std::string size, zai, sizeLF, zaiLF;
        SectionData secIn, secLFIn, sec, secLF;
    };
    std::vector<Entry> memo_;
};

Selection SelectionOf(const HoleEvaluation& ev)
{
    Selection sel;
    sel.code = ev.Code;
    if (ev.Code != 0) return sel;
    for (int32_t j = 1; j <= ev.Codes.Count(); ++j) {
        if (ev.Codes[j] != 0) continue;
        sel.passing = true;
        sel.kind = ev.Types[j];
        sel.dia = ev.HoleDia;
        sel.name = ev.Marks[j];
        break;
    }
    return sel;
}

void Apply(Selection sel, SleeveRecord& s)
{
    if (sel.code != 0) {
        s.WelkorKind = 0;
        s.WelkorName.clear();  // no ring, so no ring name either
        s.NGCode = sel.code;
    } else if (sel.passing) {
        s.WelkorKind = sel.kind;
        s.WelkorDia = sel.dia;
        s.WelkorName = std::move(sel.name);  // the arrangement check reads the ring by this name
        s.NGCode = 0;
    }
}

// One evaluation after the other, each opening stored before the next is read.
void SelectInTurn(clsWELKORData& store, uint8_t mode)
{
    SectionMemo sections;
    HoleEvaluation ev;
    for (int32_t gi = 1; gi <= store.GetGirderCount(); ++gi) {
        GirderRecord g;
        if (store.GetGirder(gi, g, 1) == 0) continue;
        sections.ResolveOrKeep(g);
        for (int32_t si = 1; si <= g.SlvCount(); ++si) {
            SleeveRecord s;
            store.GetSleeve(g.SlvIDs[si], s, 0);
            EvaluateHole(store, g, s, false, 0, ev);
            if (mode != 1) continue;
            Apply(SelectionOf(ev), s);
            store.SetSleeve(s, nullptr, true);
        }
    }
}

// Every beam with openings as the pass in turn reads it, its sections
// resolved; the openings are read by the workers.
struct PassInput {
    std::vector<GirderRecord> beams;
    std::size_t openings = 0;
};

// Reads the beams ahead; false when storing one opening could change what
// the pass in turn reads later: storing an opening writes that record and
// re-sorts the openings of the beam it names, so every beam and opening must
// be listed once (each opening under the beam it names, which the workers
// find as they read it).
bool ReadAhead(const clsWELKORData& store, PassInput& input)
{
    SectionMemo sections;
    std::unordered_set<int32_t> beamIds, openingIds;
    openingIds.reserve(static_cast<std::size_t>(store.GetSleeveCount()));
    for (int32_t gi = 1; gi <= store.GetGirderCount(); ++gi) {
        GirderRecord g;
        if (store.GetGirder(gi, g, 1) == 0) continue;
        if (!beamIds.insert(g.GirID).second) return false;
        for (int32_t id : g.SlvIDs)
            if (!openingIds.insert(id).second) return false;
        if (g.SlvCount() == 0) continue;
        sections.ResolveOrKeep(g);
        input.openings += static_cast<std::size_t>(g.SlvCount());
        input.beams.push_back(std::move(g));
    }
    return true;
}

// What one evaluation leaves the next: the engine's working values and the
// web ranks the evaluation record hands on.
struct Carry {
    modWelkorCalc::State engine;
    uint8_t webRank = 0, webRankOut = 0, webRankIn = 0;

    bool operator==(const Carry&) const = default;
};

// A beam's openings as the pass leaves them, up to a fault that ended it.
struct BeamOutcome {
    std::vector<SleeveRecord> openings;
    std::exception_ptr fault;
};

// Memos lent to the jobs, one job at a time each, so that a worker's later
// runs find the beams its earlier ones met.
class MemoPool {
public:
    std::shared_ptr<SelectionMemo> Take()
    {
        SelectionMemo* memo = nullptr;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (free_.empty()) {
                all_.push_back(std::make_unique<SelectionMemo>());
                free_.reserve(all_.size());  // so that giving back never allocates
                free_.push_back(all_.back().get());
            }
            memo = free_.back();
            free_.pop_back();
        }
        return std::shared_ptr<SelectionMemo>(memo, [this](SelectionMemo* m) {
            const std::lock_guard<std::mutex> lock(mutex_);
            free_.push_back(m);
        });
    }

    int64_t Hits() const
    {
        int64_t hits = 0;
        for (const auto& memo : all_) hits += memo->Hits();
        return hits;
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<SelectionMemo>> all_;
    std::vector<SelectionMemo*> free_;
};

// The openings of one beam evaluated in turn from the carried state, each
// read from the store (which nobody writes meanwhile).
class BeamJobs {
public:
    BeamJobs(const clsWELKORData& store, const PassInput& input, uint8_t mode)
        : store_(store), input_(input), mode_(mode)
    {
    }

    // The beam before the run is led into by the last opening of each of
    // the few beams before it: what a kind of beam leaves behind lives on
    // through beams of other kinds, so the beam before alone seldom leaves
    // the state the pass in turn has there.
    auto Make(std::size_t first, std::size_t)
    {
        return [this, first, memo = memos_.Take()](Carry& carry, std::size_t beam, BeamOutcome& out) {
            if (beam + 1 == first) LeadIn(carry, beam, *memo);
            Evaluate(carry, beam, 0, out, *memo);
        };
    }

    bool Unfit() const { return unfit_; }
    int64_t Remembered() const { return memos_.Hits(); }

private:
    static constexpr std::size_t kLeadIn = 8;  // beams: a few times the kinds' usual spacing

    void LeadIn(Carry& carry, std::size_t beam, SelectionMemo& memo) const
    {
        BeamOutcome unused;
        for (std::size_t b = beam - std::min(beam, kLeadIn); b < beam; ++b) {
            const int32_t count = input_.beams[b].SlvCount();
            if (count > 0) Evaluate(carry, b, static_cast<std::size_t>(count - 1), unused, memo);
        }
    }

    // The beam's openings as the store holds them; false when one is
    // missing or names another beam.
    bool Read(const GirderRecord& g, std::vector<SleeveRecord>& openings) const
    {
        openings.resize(static_cast<std::size_t>(g.SlvCount()));
        for (int32_t i = 1; i <= g.SlvCount(); ++i) {
            SleeveRecord& s = openings[static_cast<std::size_t>(i - 1)];
            if (store_.GetSleeve(g.SlvIDs[i], s, 0) == 0 || s.GirID != g.GirID) return false;
        }
        return true;
    }

    // The opening's selection, remembered from a like one or evaluated;
    // ev carries the web ranks from one opening to the next.
    Selection Select(SelectionMemo& memo, const GirderRecord& g, std::size_t i, const SleeveRecord& s,
                     modWelkorCalc::State& engine, HoleEvaluation& ev) const
    {
        const WebRanks before{ev.WebRank, ev.WebRankOut, ev.WebRankIn};
        WebRanks ranks = before;
        if (const Selection* known = memo.Find(i, s, ranks, engine)) {
            ev.WebRank = ranks.rank;
            ev.WebRankOut = ranks.out;
            ev.WebRankIn = ranks.in;
            return *known;
        }
        const modWelkorCalc::State engineBefore = engine;
        EvaluateHole(store_, g, s, false, 0, ev);
        Selection sel = SelectionOf(ev);
        memo.Remember(i, s, before, engineBefore, sel, {ev.WebRank, ev.WebRankOut, ev.WebRankIn}, engine);
        return sel;
    }

    // The beam's openings from the given one (numbered from 0) on.
    void Evaluate(Carry& carry, std::size_t beam, std::size_t from, BeamOutcome& out, SelectionMemo& memo) const
    {
        EvalState evaluation;
        evaluation.passDepth = 1;
        evaluation.paraLookedAt = true;  // the pass's look at the parameter file is done
        const Installed<modWelkorCalc::State>::ForThisThread useEngine(carry.engine);
        const Installed<EvalState>::ForThisThread useEvaluation(evaluation);
        const GirderRecord& g = input_.beams[beam];
        out.fault = nullptr;
        HoleEvaluation ev;
        ev.WebRank = carry.webRank;
        ev.WebRankOut = carry.webRankOut;
        ev.WebRankIn = carry.webRankIn;
        std::size_t done = from;
        try {
            if (!Read(g, out.openings)) {
                unfit_ = true;
                out.openings.clear();
                return;
            }
            memo.Beam(store_, g, out.openings);
            for (std::size_t i = from; i < out.openings.size(); ++i) {
                SleeveRecord& s = out.openings[i];
                Selection sel = Select(memo, g, i, s, carry.engine, ev);
                if (mode_ == 1) Apply(std::move(sel), s);
                done = i + 1;
            }
        } catch (...) {
            out.fault = std::current_exception();
            out.openings.resize(done);
        }
        carry.webRank = ev.WebRank;
        carry.webRankOut = ev.WebRankOut;
        carry.webRankIn = ev.WebRankIn;
    }

    const clsWELKORData& store_;
    const PassInput& input_;
    uint8_t mode_;
    mutable MemoPool memos_;
    mutable std::atomic<bool> unfit_{false};
};

int32_t ThreadsFor(const PassSharing& sharing)
{
    if (sharing.threads > 0) return sharing.threads;
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

std::size_t RunLengthFor(const PassSharing& sharing, std::size_t count, int32_t threads)
{
    if (sharing.run > 0) return static_cast<std::size_t>(sharing.run);
    // Eight runs a thread even out the beams' differing costs; each run
    // costs the beam before it once more.
    return std::max<std::size_t>(16, count / (static_cast<std::size_t>(threads) * 8));
}

} // namespace

void SelectAllRings(clsWELKORData& store, uint8_t mode) { SelectAllRings(store, mode, PassSharing{}); }

PassReport SelectAllRings(clsWELKORData& store, uint8_t mode, const PassSharing& sharing)
{
    const EvaluationPass pass;
    const int32_t threads = ThreadsFor(sharing);
    PassInput input;
    if (threads <= 1 || !modWelkorCalc::HasEngine() || !HasEvaluation() || !ReadAhead(store, input)) {
        SelectInTurn(store, mode);
        return {};
    }
    const std::size_t length = RunLengthFor(sharing, input.openings, threads);
    std::vector<std::size_t> cuts = SharedRuns::CutsOf(
        input.beams.size(), length, [&](std::size_t b) { return static_cast<std::size_t>(input.beams[b].SlvCount()); });
    if (cuts.size() < 3) {
        SelectInTurn(store, mode);
        return {};
    }

    LookAtParaFile();  // on this thread, before any worker reads the record
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    BeamJobs jobs(store, input, mode);
    std::optional<PassWorkers> ownWorkers;  // for this pass alone where the program keeps none
    PassWorkers& workers = Installed<KeptWorkers>::Has() ? Installed<KeptWorkers>::Get("modDummy").For(threads)
                                                          : ownWorkers.emplace(threads);
    SharedRuns::Pass<Carry, BeamOutcome, BeamJobs> shared(std::move(cuts), jobs);
    Carry carry{engine, 0, 0, 0};
    shared.Evaluate(carry, workers);
    if (jobs.Unfit()) {
        SelectInTurn(store, mode);
        return {};
    }
    try {
        shared.HandOn(carry, [&](std::size_t, const BeamOutcome& beam) {
            if (mode == 1) store.SetSleeves(beam.openings, true);
        });
    } catch (...) {
        engine = carry.engine;
        throw;
    }
    engine = carry.engine;
    const SharedRuns::Report told = shared.Told();
    return {told.runs, told.startedAgain, told.wholeAgain, told.unitsAgain, jobs.Remembered()};
}

} // namespace modDummy
