#pragma once
// A pass over units in order (beams with their openings) whose working state
// carries from one unit to the next, shared among threads with the outcome
// of the pass in turn. The units are cut into runs; each run is evaluated on
// a worker from a guess at its starting state (the pass's own state carried
// through the unit before the run). The state after every unit is kept: a
// run whose start differs from where the run before it ended is evaluated
// again from there, but only until its state meets the one its first
// evaluation had after the same unit, since from there on it is the same.
// The outcomes are handed on in order on the calling thread.
//
// A job is made for each evaluation of a run: jobs.Make(first, end) answers
// a callable job(state, unit, result) that may be asked for the units first
// - 1 to end - 1, in order, each from the state the one before left. A job
// catches what its unit throws into result.fault and keeps the state as the
// fault left it. Jobs of different runs must not share anything they change.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

template <class State, class Result, class Jobs>
class Pass {
public:
    // Runs k = [cuts[k], cuts[k + 1]).
    Pass(std::vector<std::size_t> cuts, Jobs& jobs) : cuts_(std::move(cuts)), jobs_(jobs)
    {
        const std::size_t units = cuts_.empty() ? 0 : cuts_.back();
        results_.resize(units);
        after_.resize(units);
        runs_.resize(cuts_.size() > 0 ? cuts_.size() - 1 : 0);
    }

    std::size_t Runs() const { return runs_.size(); }

    // Every run evaluated on up to that many threads (the calling one among
    // them) and evaluated again where its start proved wrong.
    void Evaluate(const State& from, int32_t threads)
    {
        Shared(runs_.size(), threads, [&](std::size_t k) { First(k, from); });
        // Where the run before ended, taken before any run is evaluated again.
        std::vector<std::pair<std::size_t, State>> again;
        for (std::size_t k = 1; k < runs_.size(); ++k) {
            const Run& before = runs_[k - 1];
            if (!runs_[k].evaluated || !before.evaluated || before.done != cuts_[k]) continue;
            if (!(runs_[k].start == after_[cuts_[k] - 1])) again.emplace_back(k, after_[cuts_[k] - 1]);
        }
        Shared(again.size(), threads, [&](std::size_t i) {
            try {
                Again(again[i].first, again[i].second);
            } catch (...) {
                runs_[again[i].first].evaluated = false;  // out of memory: on the calling thread
            }
        });
    }

    // The outcomes in order on the calling thread: commit(unit, result).
    // Runs whose start still differs are evaluated again here. The state
    // ends as the pass in turn leaves it; a unit's fault is thrown after
    // its outcome was handed on.
    template <class Commit>
    void HandOn(State& state, Commit&& commit)
    {
        for (std::size_t k = 0; k < runs_.size(); ++k) {
            if (!runs_[k].evaluated || !(runs_[k].start == state)) Again(k, state);
            for (std::size_t u = cuts_[k]; u < runs_[k].done; ++u) {
                commit(u, results_[u]);
                state = after_[u];
                if (results_[u].fault) std::rethrow_exception(results_[u].fault);
            }
        }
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
    struct Run {
        State start;
        std::size_t done = 0;    // units evaluated, up to the end or just past a fault
        bool evaluated = false;  // false: to be evaluated on the calling thread
        bool again = false, met = false;
        int64_t unitsAgain = 0;
    };

    // work(i) for i below count, on up to that many threads.
    template <class Work>
    static void Shared(std::size_t count, int32_t threads, Work&& work)
    {
        std::atomic<std::size_t> next{0};
        const auto take = [&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        };
        std::vector<std::jthread> workers;
        const auto wanted = static_cast<std::size_t>(std::max(1, threads));
        for (std::size_t t = 1; t < std::min(wanted, count); ++t) {
            try {
                workers.emplace_back(take);
            } catch (const std::system_error&) {
                break;
            }
        }
        take();
    }

    // From the pass's own state carried through the unit before the run.
    void First(std::size_t k, const State& from)
    {
        Run& run = runs_[k];
        try {
            auto job = jobs_.Make(cuts_[k], cuts_[k + 1]);
            State state = from;
            if (cuts_[k] > 0) {
                Result warmUp;
                job(state, cuts_[k] - 1, warmUp);
            }
            run.start = state;
            run.done = cuts_[k];
            for (std::size_t u = cuts_[k]; u < cuts_[k + 1]; ++u) {
                job(state, u, results_[u]);
                after_[u] = state;
                run.done = u + 1;
                if (results_[u].fault) break;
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
        auto job = jobs_.Make(cuts_[k], cuts_[k + 1]);
        State state = from;
        run.start = from;
        run.again = true;
        run.evaluated = true;
        for (std::size_t u = cuts_[k]; u < cuts_[k + 1]; ++u) {
            Result result;
            job(state, u, result);
            ++run.unitsAgain;
            const bool meets = u + 1 < firstDone && !result.fault && state == after_[u];
            results_[u] = std::move(result);
            after_[u] = state;
            run.done = u + 1;
            if (meets) {
                run.met = true;
                run.done = firstDone;
                return;
            }
            if (results_[u].fault) return;
        }
    }

    std::vector<std::size_t> cuts_;
    Jobs& jobs_;
    std::vector<Result> results_;
    std::vector<State> after_;
    std::vector<Run> runs_;
};

} // namespace SharedRuns
