#pragma once
// The threads that build PDF pages, at most one per core; they also compose
// the bodies of report pages side by side (PrintBodies). The pool starts
// with one thread and takes on another only as the work earns it: a fresh
// thread's fonts, Qt's engines behind them and its heap cost about as much
// as tens of milliseconds of pages, so a report of a few pages is built on
// one or two threads. The more threads, the sooner they earn the next: a
// long document has them all within about a second. While an
// application object lives they are made once and shared by every
// document: each keeps the fonts it laid out (and Qt's engines behind them)
// from one document to the next, so a short document pays for neither
// threads nor fonts. They go
// with the application object, before Qt lets go of its fonts. Without one,
// each caller gets threads of its own, which go with the last user. A forked
// child makes threads of its own: its parent's did not come with it.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PdfBuilders {
public:
    static std::shared_ptr<PdfBuilders> Shared();

    // Time spent on tasks, by all the threads together, that earns the
    // pool one thread more.
    static constexpr std::chrono::milliseconds kEarn{300};

    // most: the threads it may grow to; earn: as kEarn.
    explicit PdfBuilders(unsigned most, std::chrono::nanoseconds earn = kEarn);
    // Runs what is queued, then joins.
    ~PdfBuilders();
    PdfBuilders(const PdfBuilders&) = delete;
    PdfBuilders& operator=(const PdfBuilders&) = delete;

    // The threads started so far.
    std::size_t Size() const;
    std::size_t Most() const { return most_; }
    // Whether the caller is one of the building threads: only they keep
    // fonts of their own (they go before the application object does).
    static bool OnThread();
    // The task must not throw (a packaged task keeps what it throws).
    void Run(std::function<void()> task);
    // As Run, ahead of every task given by Run: for work a caller waits on
    // in turn while the pages it gave are built.
    void RunFirst(std::function<void()> task);

private:
    void Queue(std::deque<std::function<void()>>& queue, std::function<void()> task);
    // Under the lock: one thread more where every thread is busy, a task
    // waits and the pool has earned it.
    void Grow();
    void Start();
    void Work();

    const std::size_t most_;
    const std::chrono::nanoseconds earn_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    std::deque<std::function<void()>> first_;
    bool stop_ = false;
    std::size_t idle_ = 0;
    // Time spent on tasks since the last thread was started.
    std::chrono::nanoseconds earned_{0};
    std::vector<std::thread> threads_;
};
