/*
 * Shares the indices of one job between a fixed set of threads and the calling thread. Run
 * publishes the work under the mutex and raises the job number; the woken workers draw indices
 * from a common counter, and the last one to finish wakes Run. Since Run waits for all of them, no
 * worker still uses the caller's function once it has returned.
 */
#include "PassWorkers.h"

#include <system_error>

PassWorkers::PassWorkers(int32_t threads) : asked_(threads)
{
    // Counting starts at 1 because the calling thread is one of them: 4 asked means 3 workers.
    for (int32_t t = 1; t < threads; ++t) {
        try {
            threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

PassWorkers::~PassWorkers()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

// The indices not yet taken; the lock is held only to take one.
void PassWorkers::Take()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (next_ < count_) {
        const std::size_t i = next_++;
        lock.unlock();
        (*work_)(i);
        lock.lock();
    }
}

bool PassWorkers::TakeOne()
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (work_ == nullptr || next_ >= count_) return false;
    const std::size_t i = next_++;
    const std::function<void(std::size_t)>& work = *work_;
    lock.unlock();
    work(i);
    return true;
}

void PassWorkers::Work()
{
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // The job number, not the wake-up, shows that there is work, so a worker that starts late
        // or wakes without cause still decides correctly.
        wake_.wait(lock, [&] { return stop_ || job_ != seen; });
        if (stop_) return;
        seen = job_;
        lock.unlock();
        Take();
        lock.lock();
        if (--busy_ == 0) finished_.notify_one();
    }
}

void PassWorkers::Run(std::size_t count, const std::function<void(std::size_t)>& work)
{
    Run(count, work, {});
}

void PassWorkers::Run(std::size_t count, const std::function<void(std::size_t)>& work,
                      const std::function<void()>& alongside)
{
    if (count == 0) {
        if (alongside) alongside();
        return;
    }
    if (threads_.empty()) {
        // Nobody else would finish what alongside waits for.
        work_ = &work;
        count_ = count;
        next_ = 0;
        Take();
        work_ = nullptr;
        if (alongside) alongside();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        // Each worker is counted, even one that will find no index left, so none can miss a job
        // number.
        busy_ = static_cast<int32_t>(threads_.size());
        ++job_;
    }
    wake_.notify_all();
    if (alongside) alongside();
    Take();
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return busy_ == 0; });
    work_ = nullptr;
}
