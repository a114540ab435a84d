#pragma once
// The openings of a report composed on the program's kept workers, as a
// pass of calc/SharedRuns.h: the engine's working values carry over from one
// opening to the next, so the items are cut into runs of consecutive ones,
// each composed on a worker from the state the run before it is likely to
// leave (where the nearest run before it that is done ended, carried through
// the item before it), while the calling thread takes the items in order; a
// run whose start differs from the state the items taken before left is
// composed again from there.
// An item skipped (the rest of a beam or group after a fault) counts as
// never composed. The engine is left as composing the taken items in turn
// would leave it.
//
// Without an installed engine or evaluation state, with one thread or too
// few items, every item is composed in turn on the calling thread.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "calc/PassWorkers.h"
#include "calc/SharedRuns.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc_state.h"

namespace modPrint {

struct RunSharing {
    int32_t threads = 0;  // 0: by the count, up to one per core; 1: in turn
    std::size_t run = 0;  // items a run; 0: chosen by the count
};

// How a report's items are shared among the workers, and what came of it.
class ReportRuns {
public:
    ReportRuns(std::size_t count, const RunSharing& sharing);

    bool Shared() const { return !cuts_.empty(); }
    int32_t Runs() const { return Shared() ? static_cast<int32_t>(cuts_.size() - 1) : 0; }
    // Runs whose starting state differed, composed again.
    int32_t ComposedAgain() const { return again_; }

    const std::vector<std::size_t>& Cuts() const { return cuts_; }
    // Runs composed ahead of the one taken from, held in memory meanwhile.
    std::size_t Ahead() const { return ahead_; }
    // The program's kept workers, else ones of the caller's for this report.
    PassWorkers& Workers(std::optional<PassWorkers>& own) const;
    // The items are taken: the engine is left as they left it.
    void Done(const modWelkorCalc::State& engine, const SharedRuns::Report& told);

private:
    int32_t threads_ = 1;
    std::vector<std::size_t> cuts_;
    std::size_t ahead_ = 0;
    int32_t again_ = 0;
};

// Where the runs composed so far ended, for the runs begun after them.
class RunEnds {
public:
    // The state where the nearest run ending at or before item first ended
    // (left as it is where none has); true when that run ended at first,
    // false when the item before first is still to be composed from it.
    bool Before(std::size_t first, modWelkorCalc::State& engine);
    void Ended(std::size_t end, const modWelkorCalc::State& engine);

private:
    std::mutex mutex_;
    std::map<std::size_t, modWelkorCalc::State> ends_;
};

// The items themselves, each composed into its run's place and moved out
// when taken.
template <class Item>
class SharedItems {
public:
    SharedItems(std::size_t count, std::function<Item(std::size_t)> compose, const RunSharing& sharing)
        : compose_(std::move(compose)), runs_(count, sharing)
    {
    }

    // body on the calling thread, taking the items (Take) while the workers
    // compose the ones ahead.
    void Taking(const std::function<void()>& body)
    {
        if (!runs_.Shared()) {
            body();
            return;
        }
        Jobs jobs{*this, {}};
        Pass pass(runs_.Cuts(), jobs);
        std::optional<PassWorkers> own;
        modWelkorCalc::State engine = modWelkorCalc::Engine();
        try {
            pass.EvaluateTaking(engine, runs_.Workers(own), runs_.Ahead(), [&](typename Pass::Taker& taker) {
                const Taken taken(taker_, taker);
                body();
            });
        } catch (...) {
            runs_.Done(engine, pass.Told());
            throw;
        }
        runs_.Done(engine, pass.Told());
    }

    // Item i composed from the state the items taken before left; i above
    // every item taken before. Throws what composing it threw.
    Item Take(std::size_t i)
    {
        if (!runs_.Shared()) return compose_(i);
        if (taker_ == nullptr) throw std::logic_error("SharedItems: items are taken while Taking");
        Outcome& outcome = taker_->Take(i);
        taker_->Keep();
        if (outcome.fault) std::rethrow_exception(outcome.fault);
        Item item = std::move(*outcome.item);
        outcome.item.reset();
        return item;
    }

    const ReportRuns& Runs() const { return runs_; }

private:
    struct Outcome {
        std::optional<Item> item;
        std::exception_ptr fault;
    };

    // Each item composed with the run's engine state installed for the
    // worker's thread. A run begins where the nearest run before it that is
    // done ended: the pass's own state, carried through the item before the
    // run alone, seldom has what the items before left.
    struct Jobs {
        SharedItems& items;
        RunEnds ends;

        auto Make(std::size_t first, std::size_t end)
        {
            return [this, first, end](modWelkorCalc::State& engine, std::size_t i, Outcome& out) {
                if (i + 1 == first && ends.Before(first, engine)) return;
                Compose(engine, i, out);
                if (i + 1 == end && !out.fault) ends.Ended(end, engine);
            };
        }

        void Compose(modWelkorCalc::State& engine, std::size_t i, Outcome& out)
        {
            modDummy::EvalState evaluation{1, true};  // the look at the parameter file is done
            const Installed<modWelkorCalc::State>::ForThisThread useEngine(engine);
            const Installed<modDummy::EvalState>::ForThisThread useEvaluation(evaluation);
            try {
                out.item.emplace(items.compose_(i));
            } catch (...) {
                out.fault = std::current_exception();
            }
        }
    };
    using Pass = SharedRuns::Pass<modWelkorCalc::State, Outcome, Jobs>;

    // The taker in hand while body runs.
    class Taken {
    public:
        Taken(typename Pass::Taker*& held, typename Pass::Taker& taker) : held_(held) { held_ = &taker; }
        ~Taken() { held_ = nullptr; }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

    private:
        typename Pass::Taker*& held_;
    };

    std::function<Item(std::size_t)> compose_;
    ReportRuns runs_;
    typename Pass::Taker* taker_ = nullptr;
};

}  // namespace modPrint
