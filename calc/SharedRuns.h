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
// workers evaluate the later ones (EvaluateHandingOn); or the calling thread
// takes them one at a time and may leave some out, the workers keeping a
// few runs ahead of it (EvaluateTaking: a report's openings, which stay in
// memory until taken).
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
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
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
    struct Run;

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
                Again(again[i].first, cuts_[again[i].first], again[i].second);
            } catch (...) {
                runs_[again[i].first].evaluated = false;  // out of memory: on the calling thread
            }
        });
    }

    // Takes the outcomes on the calling thread, one unit at a time, in
    // order, some left out where the caller wants: each is proved to come
    // from the state the units kept before it left (a unit left out, or
    // taken and not kept, counts as never evaluated), and its run is
    // evaluated again from there where it is not. Settle hands that state
    // to the caller.
    class Taker {
    public:
        Taker(Pass& pass, State& state) : pass_(pass), state_(state), reached_(&state) {}
        Taker(const Taker&) = delete;
        Taker& operator=(const Taker&) = delete;

        // Unit u, above every unit taken before.
        Result& Take(std::size_t u)
        {
            taken_ = nullptr;
            if (pass_.runs_.empty() || u < pass_.cuts_.front() || u >= pass_.cuts_.back())
                throw std::out_of_range("SharedRuns: no such unit");
            if (any_ && u <= last_) throw std::out_of_range("SharedRuns: units are taken in order");
            Enter(u);
            Run& run = pass_.runs_[run_];
            const std::size_t i = u - pass_.cuts_[run_];
            if (!run.evaluated || u >= run.done || !Before(run, i)) {
                Settle();
                pass_.Again(run_, u, state_);
            }
            taken_ = &run.after[i];
            any_ = true;
            last_ = u;
            return run.results[i];
        }

        // The unit taken last is kept: the state goes on from where it left it.
        void Keep()
        {
            if (taken_ != nullptr) reached_ = taken_;
            taken_ = nullptr;
        }

        // The state the units taken left, handed to the caller's.
        void Settle()
        {
            if (reached_ != &state_) state_ = *reached_;
            reached_ = &state_;
        }

    private:
        // Whether the run's evaluation of its unit i started where the units
        // kept left the state.
        bool Before(const Run& run, std::size_t i) const
        {
            const State& before = i == 0 ? run.start : run.after[i - 1];
            return reached_ == &before || before == *reached_;
        }

        // Into the run of unit u, once it is ready; the runs left behind
        // give back what they hold.
        void Enter(std::size_t u)
        {
            std::size_t k = run_;
            while (pass_.cuts_[k + 1] <= u) ++k;
            if (entered_ && k == run_) return;
            Settle();
            if (entered_) pass_.Release(run_);
            run_ = k;
            entered_ = true;
            pass_.Reach(k);
        }

        Pass& pass_;
        State& state_;
        const State* reached_;
        const State* taken_ = nullptr;  // after the unit taken, not yet kept
        std::size_t run_ = 0;
        bool entered_ = false;
        bool any_ = false;
        std::size_t last_ = 0;
    };

    // The outcomes in order on the calling thread: commit(unit, result).
    // Runs whose start still differs are evaluated again here. The state
    // ends as the pass in turn leaves it, also when a unit's fault (thrown
    // after its outcome was handed on) or a commit ends the pass.
    template <class Commit>
    void HandOn(State& state, Commit&& commit)
    {
        Taker taker(*this, state);
        try {
            HandOnEvery(taker, commit);
        } catch (...) {
            taker.Settle();
            throw;
        }
        taker.Settle();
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
        EvaluateTaking(state, workers, 0, [&](Taker& taker) { HandOnEvery(taker, commit); });
    }

    // The same for a caller that takes the outcomes itself: body(taker) on
    // the calling thread, the workers evaluating at most ahead runs past
    // the one it takes from (0: as far as they get), and no run it has
    // passed. The state ends as the units taken leave it. Throws what body
    // threw, once every worker is done.
    template <class Body>
    void EvaluateTaking(State& state, PassWorkers& workers, std::size_t ahead, Body&& body)
    {
        const State from = state;
        Alongside alongside(runs_.size(), workers, ahead);
        alongside_ = &alongside;
        std::exception_ptr fault;
        workers.Run(
            runs_.size(),
            [&](std::size_t k) {
                if (alongside.Wanted(k)) First(k, from);
                alongside.Finished(k);
            },
            [&] {
                Taker taker(*this, state);
                try {
                    body(taker);
                } catch (...) {
                    fault = std::current_exception();
                }
                try {
                    taker.Settle();
                } catch (...) {
                    if (!fault) fault = std::current_exception();
                }
                alongside.Close();
            });
        alongside_ = nullptr;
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
    struct Run {
        State start;
        std::size_t done = 0;    // units evaluated, up to the end or just past a fault
        bool evaluated = false;  // false: to be evaluated on the calling thread
        bool again = false, met = false;
        int64_t unitsAgain = 0;
        std::vector<Result> results;  // of the run's units
        std::vector<State> after;     // the state after each of them
    };

    // While the workers evaluate and the calling thread takes: which runs
    // are finished, and the run the calling thread takes from. A thread
    // that waits sleeps on a condition at once: spinning first (as an
    // atomic's wait does) takes cores the other workers need.
    class Alongside {
    public:
        Alongside(std::size_t runs, PassWorkers& workers, std::size_t ahead)
            : workers_(workers), finished_(new std::atomic<bool>[runs]), runs_(runs), ahead_(ahead)
        {
            for (std::size_t k = 0; k < runs; ++k) finished_[k].store(false);
        }

        // On any thread, before run k: false when the calling thread has
        // passed it. A worker waits while k lies too far ahead; the calling
        // thread, which others wait for, never does.
        bool Wanted(std::size_t k)
        {
            if (ahead_ > 0 && std::this_thread::get_id() != caller_ &&
                k >= taking_.load(std::memory_order_acquire) + ahead_) {
                std::unique_lock lock(mutex_);
                moved_.wait(lock, [&] { return k < taking_.load(std::memory_order_acquire) + ahead_; });
            }
            return k >= taking_.load(std::memory_order_acquire);
        }
        void Finished(std::size_t k)
        {
            // Each side stores, then reads the other's: in one order for all.
            finished_[k].store(true);
            if (waiting_.load() != k) return;
            const std::lock_guard lock(mutex_);
            done_.notify_one();
        }
        // On the calling thread: run k next, once it is finished; meanwhile
        // it evaluates runs nobody has taken.
        void Reach(std::size_t k)
        {
            Move(k);
            while (!finished_[k].load(std::memory_order_acquire)) {
                if (workers_.TakeOne()) continue;
                std::unique_lock lock(mutex_);
                waiting_.store(k);
                done_.wait(lock, [&] { return finished_[k].load(); });
                waiting_.store(kNone);
            }
        }
        // No run is wanted any more.
        void Close() { Move(runs_); }

    private:
        static constexpr std::size_t kNone = ~std::size_t{0};

        void Move(std::size_t k)
        {
            if (ahead_ == 0) {
                taking_.store(k, std::memory_order_release);
                return;
            }
            {
                const std::lock_guard lock(mutex_);
                taking_.store(k, std::memory_order_release);
            }
            moved_.notify_all();
        }

        PassWorkers& workers_;
        const std::unique_ptr<std::atomic<bool>[]> finished_;
        std::atomic<std::size_t> taking_{0};
        std::atomic<std::size_t> waiting_{kNone};  // the run the calling thread sleeps on
        std::mutex mutex_;
        std::condition_variable moved_, done_;
        const std::size_t runs_, ahead_;
        const std::thread::id caller_ = std::this_thread::get_id();
    };

    template <class Commit>
    void HandOnEvery(Taker& taker, Commit& commit)
    {
        if (runs_.empty()) return;
        for (std::size_t u = cuts_.front(); u < cuts_.back(); ++u) {
            Result& result = taker.Take(u);
            commit(u, result);
            taker.Keep();
            if (result.fault) std::rethrow_exception(result.fault);
        }
    }

    // The calling thread goes on to run k, once it is finished.
    void Reach(std::size_t k)
    {
        if (alongside_) alongside_->Reach(k);
    }

    // A run the calling thread has left: nobody reads it any more.
    void Release(std::size_t k)
    {
        Run& run = runs_[k];
        std::vector<Result>().swap(run.results);
        std::vector<State>().swap(run.after);
    }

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

    // From unit `unit` of run k on, from the given state, until the state
    // meets the earlier evaluation's after the same unit; the units from
    // there on are kept.
    void Again(std::size_t k, std::size_t unit, const State& from)
    {
        Run& run = runs_[k];
        const std::size_t firstDone = run.evaluated ? run.done : cuts_[k];
        Size(run, k);
        auto job = jobs_.Make(unit, cuts_[k + 1]);
        State state = from;
        if (unit == cuts_[k]) run.start = from;
        run.again = true;
        run.evaluated = true;
        for (std::size_t u = unit; u < cuts_[k + 1]; ++u) {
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
    Alongside* alongside_ = nullptr;
};

} // namespace SharedRuns
