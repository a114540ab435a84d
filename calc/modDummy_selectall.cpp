// The re-selection of every opening of the project, in turn or shared among
// threads. The engine's working values carry over from one check to the
// next, so a shared pass proves each run's starting state equal to the one
// the run before it left, and evaluates a run again where it is not.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/modMain.h"
#include "data/modMain_catalogue.h"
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

// What the pass stores of an opening's evaluation.
struct Selection {
    uint8_t code = 0;
    bool passing = false;  // a candidate passed
    uint8_t kind = 0;
    double dia = 0.0;
    std::string name;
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
        return [this, first](Carry& carry, std::size_t beam, BeamOutcome& out) {
            if (beam + 1 == first) LeadIn(carry, beam);
            Evaluate(carry, beam, 1, out);
        };
    }

    bool Unfit() const { return unfit_; }

private:
    static constexpr std::size_t kLeadIn = 8;  // beams: a few times the kinds' usual spacing

    void LeadIn(Carry& carry, std::size_t beam) const
    {
        BeamOutcome unused;
        for (std::size_t b = beam - std::min(beam, kLeadIn); b < beam; ++b) {
            const int32_t count = input_.beams[b].SlvCount();
            if (count > 0) Evaluate(carry, b, count, unused);
        }
    }

    // The beam's openings from the given one (numbered from 1) on.
    void Evaluate(Carry& carry, std::size_t beam, int32_t from, BeamOutcome& out) const
    {
        EvalState evaluation{1, true};  // the pass's look at the parameter file is done
        const Installed<modWelkorCalc::State>::ForThisThread useEngine(carry.engine);
        const Installed<EvalState>::ForThisThread useEvaluation(evaluation);
        const GirderRecord& g = input_.beams[beam];
        out.openings.clear();
        out.openings.reserve(static_cast<std::size_t>(g.SlvCount()));
        out.fault = nullptr;
        HoleEvaluation ev;
        ev.WebRank = carry.webRank;
        ev.WebRankOut = carry.webRankOut;
        ev.WebRankIn = carry.webRankIn;
        try {
            for (int32_t i = from; i <= g.SlvCount(); ++i) {
                const int32_t id = g.SlvIDs[i];
                SleeveRecord s;
                if (store_.GetSleeve(id, s, 0) == 0 || s.GirID != g.GirID) {
                    unfit_ = true;
                    break;
                }
                EvaluateHole(store_, g, s, false, 0, ev);
                if (mode_ == 1) Apply(SelectionOf(ev), s);
                out.openings.push_back(std::move(s));
            }
        } catch (...) {
            out.fault = std::current_exception();
        }
        carry.webRank = ev.WebRank;
        carry.webRankOut = ev.WebRankOut;
        carry.webRankIn = ev.WebRankIn;
    }

    const clsWELKORData& store_;
    const PassInput& input_;
    uint8_t mode_;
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
    SharedRuns::Pass<Carry, BeamOutcome, BeamJobs> shared(std::move(cuts), jobs);
    Carry carry{engine, 0, 0, 0};
    shared.Evaluate(carry, threads);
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
    return {told.runs, told.startedAgain, told.wholeAgain, told.unitsAgain};
}

} // namespace modDummy
