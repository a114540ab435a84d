// The page builders take on a thread only when every thread they have is
// busy, a task waits, and the time they have spent on tasks since their
// last new thread has earned it; never more than they were allowed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <thread>

#include "platform/print/PdfBuilders.h"

namespace {

using namespace std::chrono_literals;

// Tasks that hold their thread until released, each counted as it starts.
class Held {
public:
    explicit Held(PdfBuilders& pool) : pool_(pool), released_(release_.get_future().share()) {}
    ~Held() { Release(); }

    // Queues one held task and waits until a thread has taken it.
    void Take()
    {
        auto started = std::make_shared<std::promise<void>>();
        std::future<void> taken = started->get_future();
        pool_.Run([started, released = released_] {
            started->set_value();
            released.wait();
        });
        taken.wait();
    }
    void Release()
    {
        if (!done_) release_.set_value();
        done_ = true;
    }

private:
    PdfBuilders& pool_;
    std::promise<void> release_;
    std::shared_future<void> released_;
    bool done_ = false;
};

// A pool whose tasks have earned nothing keeps its one thread, however
// many tasks wait behind a busy one; each of them still runs.
TEST(PdfBuildersTest, ShortWorkKeepsOneThread)
{
    std::atomic<int> ran{0};
    {
        PdfBuilders pool(4, std::chrono::hours(1));
        ASSERT_EQ(pool.Size(), 1u);
        Held held(pool);
        held.Take();
        for (int i = 0; i < 10; ++i) pool.Run([&] { ++ran; });
        EXPECT_EQ(pool.Size(), 1u);
        EXPECT_EQ(ran.load(), 0) << "the one thread is held";
        held.Release();
    }
    EXPECT_EQ(ran.load(), 10);
}

// With nothing to earn, every task that finds all threads busy starts one
// more (each held task here needs a thread of its own), up to the most
// allowed; the tasks beyond wait.
TEST(PdfBuildersTest, BusyThreadsGrowUpToTheMost)
{
    std::atomic<bool> ran{false};  // outlives the pool and its tasks
    PdfBuilders pool(3, std::chrono::nanoseconds(0));
    Held held(pool);
    for (int i = 0; i < 3; ++i) held.Take();
    EXPECT_EQ(pool.Size(), 3u);
    pool.Run([&] { ran = true; });
    EXPECT_EQ(pool.Size(), 3u);
    EXPECT_FALSE(ran.load());
    held.Release();
}

// A thread is earned by time spent on tasks: once one task has run longer
// than the mark, the next task that finds every thread busy gets a thread.
TEST(PdfBuildersTest, TimeSpentOnTasksEarnsAThread)
{
    PdfBuilders pool(2, 30ms);
    std::promise<void> slept;
    pool.Run([&] {
        std::this_thread::sleep_for(40ms);
        slept.set_value();
    });
    slept.get_future().wait();
    Held held(pool);
    held.Take();
    EXPECT_EQ(pool.Size(), 1u) << "a thread was free for it";
    held.Take();
    EXPECT_EQ(pool.Size(), 2u);
    held.Release();
}

} // namespace
