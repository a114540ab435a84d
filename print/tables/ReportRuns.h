#pragma once
// The openings of a report composed on every core. The engine's working
// values carry over from one opening to the next, so the items are split
// into runs of consecutive ones and each run is composed on a worker from
// the state the run before it is likely to leave. The calling thread takes
// the items in order and proves each run's starting state equal to the one
// the items taken before left, composing the run again from that state
// where it is not; an item skipped (the rest of a beam or group after a
// fault) counts as never composed. The engine is left as composing the
// taken items in turn would leave it.
//
// Without an installed engine or evaluation state, with one thread or too
// few items, every item is composed in turn on the calling thread.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "calc/modWelkorCalc_state.h"

namespace modPrint {

struct RunSharing {
    int32_t threads = 0;  // 0: one per core; 1: in turn
    std::size_t run = 0;  // items a run; 0: chosen by the count
};

class ReportRuns {
public:
    // Composes item i with the engine installed for the calling thread;
    // keep false: only for the state it leaves. May throw.
    using Compose = std::function<void(std::size_t, bool)>;

    ReportRuns(std::size_t count, Compose compose, const RunSharing& sharing);
    ~ReportRuns();
    ReportRuns(const ReportRuns&) = delete;
    ReportRuns& operator=(const ReportRuns&) = delete;

    // Item i composed (kept) from the state the items taken before left;
    // i above every item taken before. Throws what composing it threw.
    void Take(std::size_t i);

    bool Shared() const { return shared_; }
    int32_t Runs() const;
    // Runs whose starting state differed, composed again.
    int32_t ComposedAgain() const { return again_; }

private:
    struct Run;
    void Start(const RunSharing& sharing);
    void Work();
    bool Claimable();
    bool WorkWanted();
    bool StartFor(std::size_t k, modWelkorCalc::State& from) const;
    void ComposeRun(Run& run, std::size_t from, const modWelkorCalc::State& state, bool warmUp);
    void ComposeHere(std::size_t k, std::size_t from, const modWelkorCalc::State& state);
    void Finish(std::size_t k, bool whole);
    void Enter(std::size_t k, std::size_t i);
    modWelkorCalc::State StateAfterTaken();
    void StopWorkers();

    Compose compose_;
    std::size_t count_ = 0;
    std::size_t length_ = 1;
    std::size_t window_ = 1;  // runs composed ahead of the one taken from
    bool shared_ = false;
    std::vector<Run> runs_;
    modWelkorCalc::State base_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    std::size_t consumer_ = 0;  // the run taken from
    std::size_t nextFree_ = 0;
    std::size_t idle_ = 0;  // workers waiting for a run
    bool stop_ = false;
    bool anyTaken_ = false;
    std::size_t taken_ = 0;  // the last item taken
    int32_t again_ = 0;
    std::vector<std::jthread> workers_;
};

// The items themselves: each composed into a slot of its own and moved out
// when taken.
template <class Item>
class SharedItems {
public:
    SharedItems(std::size_t count, std::function<Item(std::size_t)> compose, const RunSharing& sharing)
        : compose_(std::move(compose)), slots_(count),
          runs_(count, [this](std::size_t i, bool keep) { Compose(i, keep); }, sharing)
    {
    }

    Item Take(std::size_t i)
    {
        runs_.Take(i);
        Item item = std::move(*slots_[i]);
        slots_[i].reset();
        return item;
    }

    const ReportRuns& Runs() const { return runs_; }

private:
    void Compose(std::size_t i, bool keep)
    {
        Item item = compose_(i);
        if (keep) slots_[i] = std::make_unique<Item>(std::move(item));
    }

    std::function<Item(std::size_t)> compose_;
    std::vector<std::unique_ptr<Item>> slots_;
    ReportRuns runs_;  // last: its workers stop before the slots go
};

}  // namespace modPrint
