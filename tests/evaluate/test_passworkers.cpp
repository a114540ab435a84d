// The kept threads of the shared passes: every index of a job is done once,
// by the workers and the calling thread together, job after job on the same
// threads, and Run returns only when all are done.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "calc/PassWorkers.h"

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

// The same threads serve every job: no more thread ids turn up over many
// jobs than the pool was asked for.
TEST(PassWorkers, JobsRunOnTheThreadsStartedOnce)
{
    PassWorkers workers(4);
    std::mutex mutex;
    std::set<std::thread::id> seen;
    for (int32_t job = 0; job < 50; ++job) {
        workers.Run(16, [&](std::size_t) {
            const std::lock_guard<std::mutex> lock(mutex);
            seen.insert(std::this_thread::get_id());
        });
    }
    EXPECT_LE(seen.size(), 4u);
    EXPECT_EQ(seen.count(std::this_thread::get_id()), 1u);
}

} // namespace
