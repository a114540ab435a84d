// A pass shared among threads against the same units folded in turn, on a
// small model of carried working values: some units overwrite a value, some
// add to one that lives on until another unit resets it. Whatever the runs
// and threads, every unit's outcome, the order they are handed on in and
// the state left behind are those of the pass in turn; a unit's fault ends
// the pass after its outcome, as in turn. A caller taking the units itself
// gets those of the units it kept, in turn.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calc/PassWorkers.h"
#include "calc/SharedRuns.h"

namespace {

struct Working {
    int64_t a = 0, b = 0;
    bool operator==(const Working&) const = default;
};

struct Outcome {
    int64_t value = 0;
    std::exception_ptr fault;
};

// Unit u by u % 4: a overwritten, b added to, a counted up, b reset.
int64_t Step(Working& w, std::size_t u)
{
    switch (u % 4) {
    case 0: w.a = static_cast<int64_t>(u) * 10; return w.a + w.b;
    case 1: w.b += static_cast<int64_t>(u); return w.b;
    case 2: ++w.a; return w.a;
    default: w.b = 0; return w.a;
    }
}

struct Jobs {
    std::size_t faultAt = SIZE_MAX;
    std::size_t resetEvery = 4;  // no unit resets b when above the units
    std::atomic<int> outside{0};

    auto Make(std::size_t first, std::size_t end)
    {
        return [this, first, end](Working& w, std::size_t u, Outcome& out) {
            if (u + 1 < first || u >= end) ++outside;
            out.fault = nullptr;
            if (u % 4 == 3 && resetEvery > 4) {
                out.value = w.a;  // b lives on
                return;
            }
            out.value = Step(w, u);
            if (u == faultAt) out.fault = std::make_exception_ptr(std::runtime_error("unit " + std::to_string(u)));
        };
    }
};

struct InTurn {
    std::vector<int64_t> values;
    Working end;
};

InTurn Fold(Jobs& jobs, std::size_t units, Working w)
{
    InTurn r;
    auto job = jobs.Make(0, units);
    for (std::size_t u = 0; u < units; ++u) {
        Outcome out;
        job(w, u, out);
        r.values.push_back(out.value);
        if (out.fault) break;
    }
    r.end = w;
    return r;
}

// The two ways of handing the outcomes on: once every run is evaluated, or
// each run as the workers finish it.
enum class Way { AfterAll, AsFinished };

const char* NameOf(Way way) { return way == Way::AfterAll ? "after every run" : "as runs finish"; }

template <class Commit>
void HandOn(SharedRuns::Pass<Working, Outcome, Jobs>& pass, Way way, PassWorkers& workers, Working& state,
            Commit&& commit)
{
    if (way == Way::AsFinished) {
        pass.EvaluateHandingOn(state, workers, commit);
        return;
    }
    pass.Evaluate(state, workers);
    pass.HandOn(state, commit);
}

constexpr Way kWays[] = {Way::AfterAll, Way::AsFinished};

TEST(SharedRuns, EveryUnitAsInTurnWhateverTheRunsAndThreads)
{
    const struct {
        std::size_t units, length;
        int32_t threads;
        bool reset;
    } cases[] = {{40, 1, 4, true}, {41, 3, 2, true}, {40, 5, 8, true}, {45, 9, 3, true}, {40, 7, 3, false},
                 {9, 2, 16, true}, {40, 1, 1, true},  {40, 40, 4, true}, {2, 1, 2, false}};
    for (const auto& c : cases)
    for (const Way way : kWays) {
        SCOPED_TRACE(std::to_string(c.units) + " units, runs of " + std::to_string(c.length) + ", " +
                     std::to_string(c.threads) + " threads" + (c.reset ? "" : ", b never reset") + ", handed on " +
                     NameOf(way));
        Jobs jobs;
        if (!c.reset) jobs.resetEvery = 1000;
        const Working from{3, 5};
        const InTurn want = Fold(jobs, c.units, from);

        SharedRuns::Pass<Working, Outcome, Jobs> pass(SharedRuns::CutsOf(c.units, c.length, [](std::size_t) {
                                                           return std::size_t{1};
                                                       }),
                                                       jobs);
        PassWorkers workers(c.threads);
        Working state = from;
        std::vector<int64_t> got;
        std::vector<std::size_t> order;
        HandOn(pass, way, workers, state, [&](std::size_t u, const Outcome& out) {
            order.push_back(u);
            got.push_back(out.value);
        });
        EXPECT_EQ(got, want.values);
        EXPECT_TRUE(state == want.end);
        ASSERT_EQ(order.size(), c.units);
        for (std::size_t u = 0; u < c.units; ++u) EXPECT_EQ(order[u], u);
        EXPECT_EQ(jobs.outside.load(), 0) << "a job was asked for a unit it was not made for";
        const SharedRuns::Report told = pass.Told();
        EXPECT_EQ(static_cast<std::size_t>(told.runs), (c.units + c.length - 1) / c.length);
        if (!c.reset && c.length > 1 && told.runs > 1) {
            // b lives on: a run's first evaluation never meets the pass.
            EXPECT_EQ(told.wholeAgain, told.runs - 1);
        }
        if (c.reset && c.length >= 5 && told.runs > 1) {
            EXPECT_EQ(told.wholeAgain, 0) << "a reset within the run meets the first evaluation";
        }
    }
}

TEST(SharedRuns, AFaultEndsThePassAfterItsOutcome)
{
    for (const std::size_t faultAt : {0u, 5u, 6u, 17u, 39u})
    for (const Way way : kWays) {
        SCOPED_TRACE("fault at " + std::to_string(faultAt) + ", handed on " + NameOf(way));
        Jobs jobs;
        jobs.faultAt = faultAt;
        const InTurn want = Fold(jobs, 40, Working{});
        SharedRuns::Pass<Working, Outcome, Jobs> pass(
            SharedRuns::CutsOf(40, 6, [](std::size_t) { return std::size_t{1}; }), jobs);
        PassWorkers workers(4);
        Working state;
        std::vector<int64_t> got;
        EXPECT_THROW(
            HandOn(pass, way, workers, state, [&](std::size_t, const Outcome& out) { got.push_back(out.value); }),
            std::runtime_error);
        EXPECT_EQ(got, want.values);
        EXPECT_TRUE(state == want.end);
    }
}

// A commit that throws ends the pass there: the state is the one the pass in
// turn had after the units handed on before it, wherever the runs were cut.
TEST(SharedRuns, ACommitThatThrowsLeavesTheStateOfTheUnitsBefore)
{
    PassWorkers workers(4);
    for (const std::size_t stopAt : {0u, 1u, 6u, 7u, 23u, 39u})
    for (const Way way : kWays) {
        SCOPED_TRACE("commit of unit " + std::to_string(stopAt) + " throws, handed on " + NameOf(way));
        Jobs jobs;
        const InTurn want = Fold(jobs, stopAt, Working{2, 7});
        SharedRuns::Pass<Working, Outcome, Jobs> pass(
            SharedRuns::CutsOf(40, 6, [](std::size_t) { return std::size_t{1}; }), jobs);
        Working state{2, 7};
        std::vector<int64_t> got;
        EXPECT_THROW(HandOn(pass, way, workers, state,
                            [&](std::size_t u, const Outcome& out) {
                                if (u == stopAt) throw std::runtime_error("the store refused");
                                got.push_back(out.value);
                            }),
                     std::runtime_error);
        EXPECT_EQ(got, want.values);
        EXPECT_TRUE(state == want.end);
    }
}

TEST(SharedRuns, RunsAreCutAtWholeUnits)
{
    const std::vector<std::size_t> items{3, 1, 1, 9, 2, 2, 2};
    const auto count = [&](std::size_t u) { return items[u]; };
    EXPECT_EQ(SharedRuns::CutsOf(items.size(), 4, count), (std::vector<std::size_t>{0, 2, 4, 6, 7}));
    EXPECT_EQ(SharedRuns::CutsOf(items.size(), 100, count), (std::vector<std::size_t>{0, 7}));
    EXPECT_EQ(SharedRuns::CutsOf(0, 4, count), (std::vector<std::size_t>{0}));
}

// Cut where the items reach each share (of 20 in 4: 5, 10, 15), at the
// nearest unit boundary (0, 3, 4, 5, 14, 16, 18, 20 items): 10 and 15 both
// fall at 14, so three runs; never an empty run, however many are asked.
TEST(SharedRuns, EvenRunsAreCutNearestEachShare)
{
    const std::vector<std::size_t> items{3, 1, 1, 9, 2, 2, 2};
    const auto count = [&](std::size_t u) { return items[u]; };
    const auto one = [](std::size_t) { return std::size_t{1}; };
    EXPECT_EQ(SharedRuns::EvenCutsOf(items.size(), 4, count), (std::vector<std::size_t>{0, 3, 4, 7}));
    EXPECT_EQ(SharedRuns::EvenCutsOf(items.size(), 1, count), (std::vector<std::size_t>{0, 7}));
    EXPECT_EQ(SharedRuns::EvenCutsOf(3, 8, one), (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(SharedRuns::EvenCutsOf(0, 4, one), (std::vector<std::size_t>{0}));
    // 50 like beams in 14 runs: 14 runs of 3 or 4 beams (3.57 on average).
    const std::vector<std::size_t> cuts = SharedRuns::EvenCutsOf(50, 14, [](std::size_t) { return std::size_t{11}; });
    ASSERT_EQ(cuts.size(), 15u);
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        EXPECT_GE(cuts[k] - cuts[k - 1], 3u) << "run " << k;
        EXPECT_LE(cuts[k] - cuts[k - 1], 4u) << "run " << k;
    }
}

// Handed on as runs finish: the first run's outcomes are handed on while a
// later run is still being evaluated on a worker (its job waits for them;
// the calling thread, which may take a run itself, never waits there).
TEST(SharedRuns, TheFirstRunIsHandedOnWhileALaterRunIsEvaluated)
{
    struct Waiting : Jobs {
        std::atomic<bool> handedOn{false};
        std::atomic<bool> seen{false}, onCaller{false};
        std::thread::id caller = std::this_thread::get_id();
    } jobs;
    const std::vector<std::size_t> cuts{0, 4, 8};
    // The second run's last unit waits (at most 10 s) for the first unit to be handed on.
    struct Late {
        Waiting& jobs;
        auto Make(std::size_t first, std::size_t end)
        {
            auto inner = jobs.Make(first, end);
            return [this, inner](Working& w, std::size_t u, Outcome& out) mutable {
                if (u == 7 && std::this_thread::get_id() == jobs.caller) jobs.onCaller = true;
                if (u == 7 && !jobs.onCaller) {
                    for (int i = 0; i < 10000 && !jobs.handedOn.load(); ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    jobs.seen = jobs.handedOn.load();
                }
                inner(w, u, out);
            };
        }
    } late{jobs};
    SharedRuns::Pass<Working, Outcome, Late> waiting(cuts, late);
    PassWorkers workers(3);
    Working state{1, 1};
    const InTurn want = Fold(jobs, 8, Working{1, 1});
    std::vector<int64_t> got;
    waiting.EvaluateHandingOn(state, workers, [&](std::size_t, const Outcome& out) {
        got.push_back(out.value);
        jobs.handedOn = true;
    });
    EXPECT_TRUE(jobs.seen.load() || jobs.onCaller.load());
    EXPECT_EQ(got, want.values);
    EXPECT_TRUE(state == want.end);
}

// The calling thread takes the units itself and may leave some out, or take
// one and not keep it: each unit taken is the one the units kept before it
// give in turn, wherever the runs were cut and however far ahead the
// workers may go, and the state ends as those units leave it. Where b lives
// on, every run but the first starts elsewhere than the pass, from its own
// start, and is evaluated again.
TEST(SharedRuns, UnitsTakenOneByOneAreThoseOfTheUnitsKeptInTurn)
{
    std::set<std::size_t> lastRuns;
    for (std::size_t u = 24; u < 40; ++u) lastRuns.insert(u);
    const struct {
        const char* name;
        std::size_t length;
        int32_t threads;
        std::size_t ahead;
        std::set<std::size_t> left, unkept;
    } cases[] = {
        {"every unit, as far ahead as they get", 5, 4, 0, {}, {}},
        {"every unit, one run ahead", 5, 4, 1, {}, {}},
        {"units left out within and across runs", 5, 4, 2, {6, 7, 8, 21, 22, 23, 24, 25, 26, 27, 28, 29}, {}},
        {"units taken and not kept", 3, 3, 3, {}, {4, 10, 11, 30}},
        {"the last runs never taken", 4, 4, 2, lastRuns, {}},
        {"runs of one", 1, 4, 4, {3, 17}, {9}},
        {"one thread", 5, 1, 2, {12}, {13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Jobs jobs;
        jobs.resetEvery = 1000;
        const Working from{3, 5};
        std::vector<int64_t> want;
        Working end = from;
        {
            auto job = jobs.Make(0, 40);
            for (std::size_t u = 0; u < 40; ++u) {
                if (c.left.count(u) != 0) continue;
                Working w = end;
                Outcome out;
                job(w, u, out);
                want.push_back(out.value);
                if (c.unkept.count(u) == 0) end = w;
            }
        }
        SharedRuns::Pass<Working, Outcome, Jobs> pass(
            SharedRuns::CutsOf(40, c.length, [](std::size_t) { return std::size_t{1}; }), jobs);
        PassWorkers workers(c.threads);
        Working state = from;
        std::vector<int64_t> got;
        pass.EvaluateTaking(state, workers, c.ahead, [&](auto& taker) {
            for (std::size_t u = 0; u < 40; ++u) {
                if (c.left.count(u) != 0) continue;
                got.push_back(taker.Take(u).value);
                if (c.unkept.count(u) == 0) taker.Keep();
            }
        });
        EXPECT_EQ(got, want);
        EXPECT_TRUE(state == end);
        EXPECT_EQ(jobs.outside.load(), 0) << "a job was asked for a unit it was not made for";
        if (c.left.empty() && c.unkept.empty()) {
            const SharedRuns::Report told = pass.Told();
            EXPECT_EQ(told.startedAgain, told.runs - 1);
        }
    }
}

// Units are taken in order, each once.
TEST(SharedRuns, AUnitTakenOutOfOrderIsRefused)
{
    Jobs jobs;
    SharedRuns::Pass<Working, Outcome, Jobs> pass(
        SharedRuns::CutsOf(12, 3, [](std::size_t) { return std::size_t{1}; }), jobs);
    PassWorkers workers(2);
    Working state;
    pass.EvaluateTaking(state, workers, 2, [&](auto& taker) {
        taker.Take(4);
        taker.Keep();
        EXPECT_THROW(taker.Take(4), std::out_of_range);
        EXPECT_THROW(taker.Take(2), std::out_of_range);
        EXPECT_THROW(taker.Take(12), std::out_of_range);
        EXPECT_NO_THROW(taker.Take(5));
    });
}

} // namespace
