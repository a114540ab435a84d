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

// Every beam and opening as the pass in turn reads them.
struct PassInput {
    std::vector<GirderRecord> beams;
    struct Opening {
        std::size_t beam;
        SleeveRecord sleeve;
    };
    std::vector<Opening> openings;
};

// Reads the whole pass ahead; false when storing one opening could change
// what the pass in turn reads later: storing an opening writes that record
// and re-sorts the openings of the beam it names, so every beam and opening
// must be listed once, each opening under the beam it names.
bool ReadAhead(const clsWELKORData& store, PassInput& input)
{
    SectionMemo sections;
    std::unordered_set<int32_t> beamIds, openingIds;
    for (int32_t gi = 1; gi <= store.GetGirderCount(); ++gi) {
        GirderRecord g;
        if (store.GetGirder(gi, g, 1) == 0) continue;
        if (!beamIds.insert(g.GirID).second) return false;
        sections.ResolveOrKeep(g);
        for (int32_t si = 1; si <= g.SlvCount(); ++si) {
            SleeveRecord s;
            if (!openingIds.insert(g.SlvIDs[si]).second) return false;
            if (store.GetSleeve(g.SlvIDs[si], s, 0) == 0 || s.GirID != g.GirID) return false;
            input.openings.push_back({input.beams.size(), std::move(s)});
        }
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

// A run of consecutive openings [first, end) evaluated on one thread.
struct Run {
    std::size_t first = 0, end = 0;
    Carry start, last;
    std::vector<Selection> selections;
    std::exception_ptr fault;  // ended the run after the selections made
    bool done = false;         // false: the run is still to be evaluated
};

// The run's openings from the given state; warmUp evaluates the opening
// before the run first, so that the run starts as it would in turn.
void EvaluateRun(const clsWELKORData& store, const PassInput& input, Run& run, const Carry& from, bool warmUp)
{
    Carry state = from;
    EvalState evaluation{1, true};  // the pass's look at the parameter file is done
    const Installed<modWelkorCalc::State>::ForThisThread useEngine(state.engine);
    const Installed<EvalState>::ForThisThread useEvaluation(evaluation);
    HoleEvaluation ev;
    ev.WebRank = state.webRank;
    ev.WebRankOut = state.webRankOut;
    ev.WebRankIn = state.webRankIn;
    const auto evaluate = [&](std::size_t i) {
        const PassInput::Opening& o = input.openings[i];
        EvaluateHole(store, input.beams[o.beam], o.sleeve, false, 0, ev);
    };
    const auto carried = [&] { return Carry{state.engine, ev.WebRank, ev.WebRankOut, ev.WebRankIn}; };

    if (warmUp && run.first > 0) {
        try {
            evaluate(run.first - 1);
        } catch (...) {
            // The pass ends there; this run is never stored.
        }
    }
    run.start = carried();
    run.selections.clear();
    run.selections.reserve(run.end - run.first);
    run.fault = nullptr;
    try {
        for (std::size_t i = run.first; i < run.end; ++i) {
            evaluate(i);
            run.selections.push_back(SelectionOf(ev));
        }
    } catch (...) {
        run.fault = std::current_exception();
    }
    run.last = carried();
    run.done = true;
}

std::vector<Run> SplitIntoRuns(std::size_t count, std::size_t length)
{
    std::vector<Run> runs;
    for (std::size_t first = 0; first < count; first += length) {
        Run r;
        r.first = first;
        r.end = std::min(count, first + length);
        runs.push_back(std::move(r));
    }
    return runs;
}

// Every run but the first, which starts from the installed state itself, on
// as many threads as asked (fewer when the system gives fewer).
void EvaluateShared(const clsWELKORData& store, const PassInput& input, std::vector<Run>& runs, const Carry& from,
                    int32_t threads)
{
    std::atomic<std::size_t> next{1};
    const auto evaluate = [&](std::size_t k, bool warmUp) {
        try {
            EvaluateRun(store, input, runs[k], from, warmUp);
        } catch (...) {
            runs[k].done = false;  // out of memory: evaluated again in turn
        }
    };
    const auto work = [&] {
        for (std::size_t k = next++; k < runs.size(); k = next++) evaluate(k, true);
    };
    std::vector<std::jthread> workers;
    for (int32_t t = 1; t < threads; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    evaluate(0, false);
    work();
}

int32_t ThreadsFor(const PassSharing& sharing)
{
    if (sharing.threads > 0) return sharing.threads;
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

std::size_t RunLengthFor(const PassSharing& sharing, std::size_t count, int32_t threads)
{
    if (sharing.run > 0) return static_cast<std::size_t>(sharing.run);
    // Eight runs a thread even out the beams' differing costs; each run
    // costs one evaluation more.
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
    std::vector<Run> runs = SplitIntoRuns(input.openings.size(), RunLengthFor(sharing, input.openings.size(), threads));
    if (runs.size() < 2) {
        SelectInTurn(store, mode);
        return {};
    }

    LookAtParaFile();  // on this thread, before any worker reads the record
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    Carry carry{engine, 0, 0, 0};
    EvaluateShared(store, input, runs, carry, std::min(threads, static_cast<int32_t>(runs.size())));

    PassReport report{static_cast<int32_t>(runs.size()), 0};
    for (Run& run : runs) {
        if (!run.done || !(run.start == carry)) {
            EvaluateRun(store, input, run, carry, false);
            ++report.evaluatedAgain;
        }
        if (mode == 1) {
            for (std::size_t k = 0; k < run.selections.size(); ++k) {
                SleeveRecord& s = input.openings[run.first + k].sleeve;
                Apply(std::move(run.selections[k]), s);
                store.SetSleeve(s, nullptr, true);
            }
        }
        carry = std::move(run.last);
        if (run.fault) {
            engine = carry.engine;
            std::rethrow_exception(run.fault);
        }
    }
    engine = carry.engine;
    return report;
}

} // namespace modDummy
