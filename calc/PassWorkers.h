#pragma once
// Threads started once and kept for the passes over many openings: starting
// and ending a thread costs about what a pass of remembered openings costs
// on the calling thread. Run hands out the indices of one job to the
// workers and the calling thread and returns when every index is done. One
// job at a time, from one calling thread.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PassWorkers {
public:
    // threads: the calling thread and the workers together; fewer when the
    // system starts no more.
    explicit PassWorkers(int32_t threads);
    ~PassWorkers();
    PassWorkers(const PassWorkers&) = delete;
    PassWorkers& operator=(const PassWorkers&) = delete;

    int32_t Asked() const { return asked_; }

    // work(i) for every i below count; work must not throw.
    void Run(std::size_t count, const std::function<void(std::size_t)>& work);
    // As Run, the calling thread doing alongside() meanwhile (handing on
    // what the workers finish) and taking indices only once it returns, or
    // first where no worker started; alongside must not throw.
    void Run(std::size_t count, const std::function<void(std::size_t)>& work, const std::function<void()>& alongside);
    // From alongside: the next index of the job not yet taken done on the
    // calling thread; false when none is left.
    bool TakeOne();

private:
    void Work();
    void Take();

    int32_t asked_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0, next_ = 0;
    int32_t busy_ = 0;
    uint64_t job_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The program's workers, started at its first shared pass and kept for the
// later ones; installed by ProgramCore (Installed<KeptWorkers>).
class KeptWorkers {
public:
    PassWorkers& For(int32_t threads)
    {
        if (!workers_ || workers_->Asked() != threads) {
            workers_.reset();
            workers_ = std::make_unique<PassWorkers>(threads);
        }
        return *workers_;
    }

private:
    std::unique_ptr<PassWorkers> workers_;
};
