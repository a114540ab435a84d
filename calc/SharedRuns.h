#pragma once
// A pass over units in order (beams with their openings) whose working state
// carries from one unit to the next, shared among threads with the outcome
// of the pass in turn. The units are cut into runs; each run is evaluated on
// a worker from a guess at its starting state (the pass's own state carried
// through the unit before the run). The state after every unit is kept: a
// run whose start differs from where the run before it ended is evaluated
// again from there, but only until its state meets the one its first
// evaluation had after the same unit, since from there on it is the same.
// The outcomes are handed on in order on the calling thread: after every
// run is evaluated (Evaluate, HandOn), or as each run is finished while the
// workers evaluate the later ones (EvaluateHandingOn).
//
// The runs go to the workers given (PassWorkers, kept by the program between
// passes: starting threads for each pass cost more than a small pass). Each
// run keeps its outcomes and the states after its units itself, made on the
// worker that evaluates it; the calling thread only compares the state
// where a run starts with the one where the run before it ended and hands
// the outcomes on.
//
// A job is made for each evaluation of a run: jobs.Make(first, end) answers
// a callable job(state, unit, result) that may be asked for the units first
// - 1 to end - 1, in order, each from the state the one before left. A job
// catches what its unit throws into result.fault and keeps the state as the
// fault left it. Jobs of different runs must not share anything they change.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "PassWorkers.h"

namespace SharedRuns {

struct Report {
    int32_t runs = 0;
    int32_t startedAgain = 0;   // runs whose start differed, evaluated again until they met
    int32_t wholeAgain = 0;     // of those, runs that never met their first evaluation
    int64_t unitsAgain = 0;     // units evaluated again
};

// Runs of whole units, cut where a run has reached length items (count(u):
// the items of unit u); a unit longer than that is a run of its own.
template <class Count>
std::vector<std::size_t> CutsOf(std::size_t units, std::size_t length, Count&& count)
{
    std::vector<std::size_t> cuts{0};
    std::size_t items = 0;
    for (std::size_t u = 0; u < units; ++u) {
        if (items >= length) {
            cuts.push_back(u);
            items = 0;
        }
        items += count(u);
    }
    if (cuts.back() != units) cuts.push_back(units);
    return cuts;
}

// About runs runs of whole units holding like numbers of items (count(u):
// the items of unit u), each cut at the unit boundary nearest its share:
// runs handed out a few a thread then end at about the same time. No run
// is empty.
template <class Count>
std::vector<std::size_t> EvenCutsOf(std::size_t units, std::size_t runs, Count&& count)
{
    std::size_t total = 0;
    for (std::size_t u = 0; u < units; ++u) total += count(u);
    std::vector<std::size_t> cuts{0};
    std::size_t items = 0, k = 1;
    for (std::size_t u = 0; u < units; ++u) {
        const std::size_t n = count(u);
        // The boundary before u is at least as near the k-th share as the one after it.
        for (; k < runs && 2 * items * runs + n * runs >= 2 * k * total; ++k)
            if (u > cuts.back()) cuts.push_back(u);
        items += n;
    }
    if (cuts.back() != units) cuts.push_back(units);
    return cuts;
}

template <class State, class Result, class Jobs>
class Pass {
public:
    // Runs k = [cuts[k], cuts[k + 1]).
    Pass(std::vector<std::size_t> cuts, Jobs& jobs) : cuts_(std::move(cuts)), jobs_(jobs)
    {
        runs_.resize(cuts_.size() > 0 ? cuts_.size() - 1 : 0);
    }

    std::size_t Runs() const { return runs_.size(); }

    // Every run evaluated from its guessed start, and evaluated again where
    // the run before it ended elsewhere.
    void Evaluate(const State& from, PassWorkers& workers)
    {
        workers.Run(runs_.size(), [&](std::size_t k) { First(k, from); });
        // Where the run before ended, taken before any run is evaluated again.
        std::vector<std::pair<std::size_t, State>> again;
        for (std::size_t k = 1; k < runs_.size(); ++k) {
            const Run& before = runs_[k - 1];
            if (!runs_[k].evaluated || !before.evaluated || before.done != cuts_[k]) continue;
            if (!(runs_[k].start == before.after.back())) again.emplace_back(k, before.after.back());
        }
        workers.Run(again.size(), [&](std::size_t i) {
            try {
                Again(again[i].first, again[i].second);
            } catch (...) {
                runs_[again[i].first].evaluated = false;  // out of memory: on the calling thread
            }
        });
    }

    // The outcomes in order on the calling thread: commit(unit, result).
    // Runs whose start still differs are evaluated again here. The state
    // ends as the pass in turn leaves it, also when a unit's fault (thrown
    // after its outcome was handed on) or a commit ends the pass.
    template <class Commit>
    void HandOn(State& state, Commit&& commit)
    {
        HandOnAsReady(state, commit, [](std::size_t) {});
    }

    // Evaluate and HandOn at once: the workers evaluate every run from its
    // guessed start while the calling thread hands on each run's outcomes
    // as soon as the run is finished (evaluating it again there first where
    // its start differs), and evaluates runs not yet taken while it waits.
    // commit may change what later runs' jobs are made from only where the
    // jobs allow for it. Throws as HandOn, once every worker is done.
    template <class Commit>
    void EvaluateHandingOn(State& state, PassWorkers& workers, Commit&& commit)
    {
        const State from = state;
        const std::unique_ptr<std::atomic<bool>[]> finished(new std::atomic<bool>[runs_.size()]);
        for (std::size_t k = 0; k < runs_.size(); ++k) finished[k].store(false);
        std::exception_ptr fault;
        const auto handOn = [&] {
            try {
                HandOnAsReady(state, commit, [&](std::size_t k) {
                    // Meanwhile runs nobody has taken yet.
                    while (!finished[k].load(std::memory_order_acquire))
                        if (!workers.TakeOne()) finished[k].wait(false, std::memory_order_acquire);
                });
            } catch (...) {
                fault = std::current_exception();
            }
        };
        workers.Run(
            runs_.size(),
            [&](std::size_t k) {
                First(k, from);
                finished[k].store(true, std::memory_order_release);
                finished[k].notify_one();
            },
            handOn);
        if (fault) std::rethrow_exception(fault);
    }

    Report Told() const
    {
        Report r;
        r.runs = static_cast<int32_t>(runs_.size());
        for (const Run& run : runs_) {
            r.startedAgain += run.again ? 1 : 0;
            r.wholeAgain += run.again && !run.met ? 1 : 0;
            r.unitsAgain += run.unitsAgain;
        }
        return r;
    }

private:
    // HandOn, waiting for run k (ready(k)) before its turn.
    template <class Commit, class Ready>
    void HandOnAsReady(State& state, Commit& commit, Ready&& ready)
    {
        const State* reached = &state;
        try {
            for (std::size_t k = 0; k < runs_.size(); ++k) {
                ready(k);
                Run& run = runs_[k];
                if (!run.evaluated || !(run.start == *reached)) {
                    if (reached != &state) state = *reached;
                    reached = &state;
                    Again(k, state);
                }
                for (std::size_t u = cuts_[k]; u < run.done; ++u) {
                    commit(u, run.results[u - cuts_[k]]);
                    reached = &run.after[u - cuts_[k]];
                    if (run.results[u - cuts_[k]].fault) std::rethrow_exception(run.results[u - cuts_[k]].fault);
                }
            }
        } catch (...) {
            if (reached != &state) state = *reached;
            throw;
        }
        if (reached != &state) state = *reached;
    }

    struct Run {
        State start;
        std::size_t done = 0;    // units evaluated, up to the end or just past a fault
        bool evaluated = false;  // false: to be evaluated on the calling thread
        bool again = false, met = false;
        int64_t unitsAgain = 0;
        std::vector<Result> results;  // of the run's units
        std::vector<State> after;     // the state after each of them
    };

    void Size(Run& run, std::size_t k) const
    {
        const std::size_t units = cuts_[k + 1] - cuts_[k];
        run.results.resize(units);
        run.after.resize(units);
    }

    // From the pass's own state carried through the unit before the run.
    void First(std::size_t k, const State& from)
    {
        Run& run = runs_[k];
        try {
            Size(run, k);
            auto job = jobs_.Make(cuts_[k], cuts_[k + 1]);
            State state = from;
            if (cuts_[k] > 0) {
                Result warmUp;
                job(state, cuts_[k] - 1, warmUp);
            }
            run.start = state;
            run.done = cuts_[k];
            for (std::size_t u = cuts_[k]; u < cuts_[k + 1]; ++u) {
                Result& result = run.results[u - cuts_[k]];
                job(state, u, result);
                run.after[u - cuts_[k]] = state;
                run.done = u + 1;
                if (result.fault) break;
            }
            run.evaluated = true;
        } catch (...) {
            run.evaluated = false;  // out of memory: evaluated on the calling thread
        }
    }

    // From the given start until the state meets the first evaluation's
    // after the same unit; the units from there on are kept.
    void Again(std::size_t k, const State& from)
    {
        Run& run = runs_[k];
        const std::size_t firstDone = run.evaluated ? run.done : cuts_[k];
        Size(run, k);
        auto job = jobs_.Make(cuts_[k], cuts_[k + 1]);
        State state = from;
        run.start = from;
        run.again = true;
        run.evaluated = true;
        for (std::size_t u = cuts_[k]; u < cuts_[k + 1]; ++u) {
            const std::size_t i = u - cuts_[k];
            Result result;
            job(state, u, result);
            ++run.unitsAgain;
            const bool meets = u + 1 < firstDone && !result.fault && state == run.after[i];
            run.results[i] = std::move(result);
            run.after[i] = state;
            run.done = u + 1;
            if (meets) {
                run.met = true;
                run.done = firstDone;
                return;
            }
            if (run.results[i].fault) return;
        }
    }

    std::vector<std::size_t> cuts_;
    Jobs& jobs_;
    std::vector<Run> runs_;
};

} // namespace SharedRuns
