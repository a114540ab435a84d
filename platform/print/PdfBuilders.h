#pragma once
// The threads that build PDF pages, one per core; they also compose the
// bodies of report pages side by side (PrintBodies). While an application
// object lives they are made once and shared by every document: each keeps
// the fonts it laid out (and Qt's engines behind them) from one document to
// the next, so a short document pays for neither threads nor fonts. They go
// with the application object, before Qt lets go of its fonts. Without one,
// each caller gets threads of its own, which go with the last user. A forked
// child makes threads of its own: its parent's did not come with it.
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

    explicit PdfBuilders(unsigned threads);
    // Runs what is queued, then joins.
    ~PdfBuilders();
    PdfBuilders(const PdfBuilders&) = delete;
    PdfBuilders& operator=(const PdfBuilders&) = delete;

    std::size_t Size() const { return threads_.size(); }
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
    void Work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    std::deque<std::function<void()>> first_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
