// Items of a report composed on every core against the same items composed
// in turn: each item reads the engine's working values the item before it
// left, so a run started from the wrong state must be composed again. The
// model below carries the state on every item, on some or on none, and the
// caller takes every item, skips some, or meets a fault.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "calc/PassWorkers.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "print/tables/ReportRuns.h"
#include "support/ReportFixture.h"

namespace {

using modPrint::RunSharing;
using modPrint::SharedItems;

// The state item i leaves after reading `before`: its own (10 i), or where
// it carries (every `carry`-th item) the state before it plus i.
double Leaves(double before, std::size_t i, std::size_t carry)
{
    const double own = static_cast<double>(i) * 10.0;
    return carry > 0 && i % carry == 0 ? before + own + 1.0 : own;
}

struct Case {
    const char* name;
    int32_t threads;
    std::size_t run;
    std::size_t carry;            // 0: no item carries the state
    std::size_t count;
    std::set<std::size_t> skipped;  // never taken
    std::size_t faultAt;          // throws after leaving its state; count: none
    bool slowFirstRun = false;    // the other runs start before it ends, from a state not yet right
};

class ReportRunsTest : public ReportFixture {
protected:
    // Item i: the engine's carried value as it found it.
    double Compose(std::size_t i, const Case& c)
    {
        ++composed;
        if (c.slowFirstRun && i < c.run) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        modWelkorCalc::State& e = modWelkorCalc::Engine();
        const double before = e.Lh;
        e.Lh = Leaves(before, i, c.carry);
        if (i == c.faultAt) throw std::runtime_error("fault");
        return before;
    }

    std::atomic<int> composed{0};
};

TEST_F(ReportRunsTest, TakenItemsAndTheEngineLeftAreThoseOfTheItemsInTurn)
{
    const std::size_t none = 1000;
    const Case cases[] = {
        {"no carry, 4 threads", 4, 5, 0, 97, {}, none},
        {"every item carries", 4, 3, 1, 60, {}, none},
        {"every 7th carries, 8 threads", 8, 4, 7, 101, {}, none},
        {"runs of one", 3, 1, 2, 40, {}, none},
        {"items skipped within and across runs", 4, 5, 3, 80, {5, 6, 7, 21, 22, 23, 24, 25, 26, 27, 28, 29}, none},
        {"a fault, then the next item", 4, 6, 2, 50, {}, 20},
        {"a fault, the rest of its group skipped", 4, 6, 0, 50, {21, 22, 23, 24, 25, 26, 27, 28}, 20},
        {"the last items never taken", 4, 4, 5, 60, {50, 51, 52, 53, 54, 55, 56, 57, 58, 59}, none},
        {"in turn", 1, 4, 1, 30, {3}, 10},
        {"every item carries, runs begun early", 4, 5, 1, 60, {}, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const modDummy::EvaluationPass pass;
        engine.Lh = 0.5;
        double state = engine.Lh;  // the items in turn
        {
            SharedItems<double> items(
                c.count, [&](std::size_t i) { return Compose(i, c); }, RunSharing{c.threads, c.run});
            EXPECT_EQ(items.Runs().Shared(), c.threads > 1);
            items.Taking([&] {
                for (std::size_t i = 0; i < c.count; ++i) {
                    if (c.skipped.count(i) != 0) continue;
                    const double expected = state;
                    state = Leaves(state, i, c.carry);
                    if (i == c.faultAt) {
                        EXPECT_THROW(items.Take(i), std::runtime_error);
                        continue;
                    }
                    EXPECT_EQ(items.Take(i), expected) << "item " << i;
                }
                // Shared, nothing reaches the program's engine before the items are done.
                if (c.threads > 1) {
                    EXPECT_EQ(engine.Lh, 0.5);
                }
            });
            if (c.slowFirstRun) {
                EXPECT_GT(items.Runs().ComposedAgain(), 0);
            }
        }
        EXPECT_EQ(engine.Lh, state);
    }
}

TEST_F(ReportRunsTest, RunsThatStartWhereTheOneBeforeEndedAreNotComposedAgain)
{
    const modDummy::EvaluationPass pass;
    const Case c{"no carry", 4, 8, 0, 400, {}, 1000};
    engine.Lh = 0.0;
    SharedItems<double> items(400, [&](std::size_t i) { return Compose(i, c); }, RunSharing{4, 8});
    items.Taking([&] {
        for (std::size_t i = 0; i < 400; ++i) EXPECT_EQ(items.Take(i), i == 0 ? 0.0 : static_cast<double>(i - 1) * 10.0);
    });
    EXPECT_EQ(items.Runs().Runs(), 50);
    EXPECT_EQ(items.Runs().ComposedAgain(), 0);
    // Each run at most once, with the item before it.
    EXPECT_LE(composed.load(), 400 + 50);
}

// Only the last item of the third run carries: the fourth run, begun
// anywhere but where the third one ended, starts elsewhere than the items
// taken before left and is composed again from there, until it meets its
// first composition after one item. No other run can start elsewhere.
TEST_F(ReportRunsTest, OnlyARunThatCanStartElsewhereIsComposedAgain)
{
    const modDummy::EvaluationPass pass;
    engine.Lh = 0.5;
    const auto compose = [&](std::size_t i) {
        ++composed;
        modWelkorCalc::State& e = modWelkorCalc::Engine();
        const double before = e.Lh;
        e.Lh = i == 23 ? before + 1000.0 : static_cast<double>(i) * 10.0;
        return before;
    };
    SharedItems<double> items(64, compose, RunSharing{4, 8});
    items.Taking([&] {
        for (std::size_t i = 0; i < 64; ++i) {
            const double expected = i == 0 ? 0.5 : i == 24 ? 1220.0 : static_cast<double>(i - 1) * 10.0;
            EXPECT_EQ(items.Take(i), expected) << "item " << i;
        }
    });
    EXPECT_EQ(items.Runs().Runs(), 8);
    EXPECT_LE(items.Runs().ComposedAgain(), 1);
    // At most seven runs with the item before them, and item 24 once more.
    EXPECT_LE(composed.load(), 64 + 7 + 1);
    EXPECT_EQ(engine.Lh, 630.0);
}

// Left to choose, a report shares its items only where they are many
// enough to pay for the workers: a few thousand go in turn (a worker's
// start costs more than it takes over), ten thousand on several threads.
TEST_F(ReportRunsTest, ThreadsLeftToTheCountShareOnlyManyItems)
{
    const modDummy::EvaluationPass pass;
    const modPrint::ReportRuns few(2000, RunSharing{});
    EXPECT_FALSE(few.Shared());
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: every report goes in turn";
    const modPrint::ReportRuns many(10000, RunSharing{});
    EXPECT_TRUE(many.Shared());
}

// The items are composed on the threads the program keeps for its passes:
// the four threads of the kept workers each meet one of four items held
// until all four have come, and no item of the report is composed elsewhere.
TEST_F(ReportRunsTest, ItemsAreComposedOnTheProgramsKeptWorkers)
{
    const modDummy::EvaluationPass pass;
    PassWorkers& kept = program.workers.For(4);
    std::latch all(4);
    std::mutex mutex;
    std::set<std::thread::id> workers;
    kept.Run(4, [&](std::size_t) {
        {
            const std::lock_guard lock(mutex);
            workers.insert(std::this_thread::get_id());
        }
        all.arrive_and_wait();
    });
    ASSERT_EQ(workers.size(), 4u);
    std::set<std::thread::id> composing;
    SharedItems<double> items(
        200,
        [&](std::size_t i) {
            const std::lock_guard lock(mutex);
            composing.insert(std::this_thread::get_id());
            return static_cast<double>(i);
        },
        RunSharing{4, 10});
    items.Taking([&] {
        for (std::size_t i = 0; i < 200; ++i) EXPECT_EQ(items.Take(i), static_cast<double>(i));
    });
    EXPECT_TRUE(items.Runs().Shared());
    EXPECT_FALSE(composing.empty());
    for (const std::thread::id id : composing) EXPECT_EQ(workers.count(id), 1u);
}

}  // namespace
