// The kept threads of the shared passes: every index of a job is done once,
// by the workers and the calling thread together, job after job on the same
// threads, and Run returns only when all are done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calc/PassWorkers.h"
#include "support/ChildProcess.h"

namespace {

TEST(PassWorkers, EveryIndexOfEachJobIsDoneOnceBeforeRunReturns)
{
    const struct {
        int32_t threads;
        std::size_t count;
    } cases[] = {{1, 5}, {2, 1}, {4, 0}, {4, 3}, {4, 200}, {8, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.count) + " indices");
        PassWorkers workers(c.threads);
        for (int32_t job = 0; job < 3; ++job) {
            std::vector<std::atomic<int32_t>> done(c.count);
            workers.Run(c.count, [&](std::size_t i) { ++done[i]; });
            for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(done[i].load(), 1) << "job " << job << ", index " << i;
        }
    }
}

// The same threads serve every job: the calling thread and no more others
// than the workers asked for (the pool counts the calling thread) turn up
// over many jobs. Which of them takes an index is the scheduler's choice.
TEST(PassWorkers, JobsRunOnTheThreadsStartedOnce)
{
    const std::thread::id caller = std::this_thread::get_id();
    PassWorkers workers(4);
    std::mutex mutex;
    std::set<std::thread::id> others;
    for (int32_t job = 0; job < 50; ++job) {
        workers.Run(16, [&](std::size_t) {
            const std::lock_guard<std::mutex> lock(mutex);
            if (std::this_thread::get_id() != caller) others.insert(std::this_thread::get_id());
        });
    }
    EXPECT_LE(others.size(), 3u);
}

// The calling thread takes indices as the workers do: with every worker
// held at the index it took until the calling thread has taken one, the
// rest of the job is left to it, and Run returns once every index is done.
// In a child waited for: without its share the job would never end.
TEST(PassWorkers, TheCallingThreadTakesWhatTheWorkersLeave)
{
    using namespace std::chrono_literals;
    const pid_t child = ChildProcess::Start([] {
        const std::thread::id caller = std::this_thread::get_id();
        PassWorkers workers(4);
        std::mutex mutex;
        std::condition_variable changed;
        bool callerTook = false;
        int32_t done = 0, byCaller = 0;
        workers.Run(16, [&](std::size_t) {
            std::unique_lock<std::mutex> lock(mutex);
            if (std::this_thread::get_id() == caller) {
                callerTook = true;
                ++byCaller;
                changed.notify_all();
            } else {
                changed.wait(lock, [&] { return callerTook; });
            }
            ++done;
        });
        // Three workers hold one index each at most until the calling thread has one.
        return done == 16 && byCaller >= 1 ? 0 : 1;
    });
    EXPECT_EQ(ChildProcess::ExitCode(ChildProcess::Wait(child, 60s)), 0);
}

} // namespace
