#include "ReportRuns.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "calc/modDummy.h"
#include "platform/print/PdfBuilders.h"

namespace modPrint {

struct ReportRuns::Run {
    enum class Stage : uint8_t { Free, Claimed, Done };
    std::size_t first = 0, end = 0;
    std::size_t from = 0;  // the first item composed
    std::size_t stop = 0;  // past the last item composed: end, or past the one that threw
    modWelkorCalc::State start, last;
    std::exception_ptr fault;  // thrown by item stop - 1
    Stage stage = Stage::Free;
    bool whole = false;  // composed to its end, nothing failing outside the items
    // Under the lock: the state the run left, for a worker starting the next.
    bool hinted = false;
    modWelkorCalc::State hint;
};

namespace {

int32_t ThreadsFor(const RunSharing& sharing)
{
    if (sharing.threads > 0) return sharing.threads;
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

// Eight runs a thread even out the openings' differing costs; each run
// costs one item more, and the runs composed ahead are held in memory.
std::size_t RunLengthFor(const RunSharing& sharing, std::size_t count, int32_t threads)
{
    if (sharing.run > 0) return sharing.run;
    return std::clamp<std::size_t>(count / (static_cast<std::size_t>(threads) * 8), 8, 32);
}

} // namespace

ReportRuns::ReportRuns(std::size_t count, Compose compose, const RunSharing& sharing)
    : compose_(std::move(compose)), count_(count)
{
    Start(sharing);
}

ReportRuns::~ReportRuns()
{
    StopWorkers();
#ifdef __GLIBC__
    // The workers' heaps keep what they freed; the pages still to come need
    // it. Given back beside the pages rather than before them: it takes
    // longer than many pages do.
    try {
        PdfBuilders::Shared()->Run([] { malloc_trim(0); });
    } catch (...) {
        malloc_trim(0);  // out of memory: given back here
    }
#endif
    if (!shared_) return;
    try {
        modWelkorCalc::Engine() = StateAfterTaken();
    } catch (...) {
        // Out of memory: the engine keeps what it had.
    }
}

int32_t ReportRuns::Runs() const { return static_cast<int32_t>(runs_.size()); }

void ReportRuns::Start(const RunSharing& sharing)
{
    const int32_t threads = ThreadsFor(sharing);
    length_ = RunLengthFor(sharing, count_, threads);
    if (threads <= 1 || count_ < 2 * length_ || !modWelkorCalc::HasEngine() || !modDummy::HasEvaluation()) return;
    try {
        modDummy::LookAtParaFile();  // on this thread, before any worker reads the record
    } catch (...) {
        return;  // composed in turn, the fault met where it belongs
    }
    base_ = modWelkorCalc::Engine();
    // Made in place: a run holds three engine states, dear to copy.
    runs_.reserve((count_ + length_ - 1) / length_);
    for (std::size_t first = 0; first < count_; first += length_) {
        Run& r = runs_.emplace_back();
        r.first = r.from = r.stop = first;
        r.end = std::min(count_, first + length_);
    }
    shared_ = true;
    window_ = static_cast<std::size_t>(threads) * 3;
    const std::size_t workers = std::min(static_cast<std::size_t>(threads), runs_.size());
    for (std::size_t t = 0; t < workers; ++t) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;  // the calling thread composes what no worker takes
        }
    }
}

void ReportRuns::StopWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    workers_.clear();  // joins
}

bool ReportRuns::Claimable()
{
    // A run before the one taken from is never needed any more.
    nextFree_ = std::max(nextFree_, consumer_);
    while (nextFree_ < runs_.size() && runs_[nextFree_].stage != Run::Stage::Free) ++nextFree_;
    return nextFree_ < runs_.size() && nextFree_ < consumer_ + window_;
}

// Under the lock: whether the idle workers are wanted, by the calling
// thread's reckoning: the window has opened by a run for every worker, or
// few runs are claimed ahead of the one taken from. Until then the workers
// are far enough ahead to sleep on.
bool ReportRuns::WorkWanted()
{
    if (idle_ == 0 || !Claimable()) return false;
    const std::size_t open = std::min(runs_.size(), consumer_ + window_) - nextFree_;
    const std::size_t ahead = nextFree_ - consumer_;
    return open >= workers_.size() || ahead <= workers_.size();
}

// Under the lock: the nearest state left by a run before k, and whether the
// item before the run must be composed first to come near its start.
bool ReportRuns::StartFor(std::size_t k, modWelkorCalc::State& from) const
{
    for (std::size_t h = k; h-- > 0;) {
        if (!runs_[h].hinted) continue;
        from = runs_[h].hint;
        return h + 1 != k;
    }
    from = base_;
    return k > 0;
}

void ReportRuns::Work()
{
    for (;;) {
        std::size_t k = 0;
        modWelkorCalc::State from;
        bool warmUp = false;
        bool wakeNext = false;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            work_.wait(lock, [&] { return stop_ || Claimable(); });
            --idle_;
            if (stop_) return;
            k = nextFree_;
            runs_[k].stage = Run::Stage::Claimed;
            warmUp = StartFor(k, from);
            wakeNext = idle_ > 0 && Claimable();
        }
        // The workers wake one another: waking one costs its waker about as
        // much as a run, which the calling thread cannot spare.
        if (wakeNext) work_.notify_one();
        bool whole = false;
        try {
            ComposeRun(runs_[k], runs_[k].first, from, warmUp);
            whole = true;
        } catch (...) {
            // Out of memory: the calling thread composes the run again.
        }
        Finish(k, whole);
    }
}

void ReportRuns::Finish(std::size_t k, bool whole)
{
    {
        const std::lock_guard lock(mutex_);
        Run& run = runs_[k];
        run.stage = Run::Stage::Done;
        run.whole = whole;
        if (whole && !run.fault && run.stop == run.end) {
            run.hint = run.last;
            run.hinted = true;
        }
    }
    // Only the calling thread waits for a run to be done; a run done makes
    // none claimable, so the idle workers sleep on: waking them all at
    // every run cost the calling thread more than the runs did.
    done_.notify_all();
}

// Items from on to the run's end from the given state; warmUp composes the
// item before them first, its state kept, its item not.
void ReportRuns::ComposeRun(Run& run, std::size_t from, const modWelkorCalc::State& state, bool warmUp)
{
    modWelkorCalc::State engine = state;
    modDummy::EvalState evaluation{1, true};  // the look at the parameter file is done
    const Installed<modWelkorCalc::State>::ForThisThread useEngine(engine);
    const Installed<modDummy::EvalState>::ForThisThread useEvaluation(evaluation);
    if (warmUp && from > 0) {
        try {
            compose_(from - 1, false);
        } catch (...) {
            // Only its state counts, and the proof tells whether it is right.
        }
    }
    run.start = engine;
    run.from = run.stop = from;
    run.fault = nullptr;
    while (run.stop < run.end) {
        const std::size_t i = run.stop++;
        try {
            compose_(i, true);
        } catch (...) {
            run.fault = std::current_exception();
            break;
        }
    }
    run.last = engine;
}

void ReportRuns::ComposeHere(std::size_t k, std::size_t from, const modWelkorCalc::State& state)
{
    ComposeRun(runs_[k], from, state, false);
    Finish(k, true);
}

// The state after the last item taken: the one its run left where the run
// ended with it, else that of the run's items up to it composed again.
modWelkorCalc::State ReportRuns::StateAfterTaken()
{
    if (!anyTaken_) return base_;
    const Run& run = runs_[taken_ / length_];
    if (taken_ + 1 == run.stop) return run.last;
    modWelkorCalc::State engine = run.start;
    modDummy::EvalState evaluation{1, true};
    const Installed<modWelkorCalc::State>::ForThisThread useEngine(engine);
    const Installed<modDummy::EvalState>::ForThisThread useEvaluation(evaluation);
    for (std::size_t i = run.from; i <= taken_; ++i) compose_(i, false);
    return engine;
}

// The first item taken of run k: the run composed from the state the items
// taken before left, by this thread where no worker has begun it.
void ReportRuns::Enter(std::size_t k, std::size_t i)
{
    const modWelkorCalc::State expected = StateAfterTaken();
    bool mine = false;
    bool wake = false;
    {
        std::unique_lock lock(mutex_);
        consumer_ = k;
        if (runs_[k].stage == Run::Stage::Free) {
            runs_[k].stage = Run::Stage::Claimed;
            mine = true;
        } else {
            done_.wait(lock, [&] { return runs_[k].stage == Run::Stage::Done; });
        }
        wake = WorkWanted();
    }
    if (wake) work_.notify_one();
    const Run& run = runs_[k];
    if (mine) {
        ComposeHere(k, i, expected);
    } else if (!run.whole || run.from != i || !(run.start == expected)) {
        ComposeHere(k, i, expected);
        ++again_;
    }
}

void ReportRuns::Take(std::size_t i)
{
    if (i >= count_ || (anyTaken_ && i <= taken_)) throw std::out_of_range("ReportRuns::Take: items are taken in order");
    if (!shared_) {
        compose_(i, true);
        return;
    }
    const std::size_t k = i / length_;
    const Run& run = runs_[k];
    if (!anyTaken_ || taken_ / length_ != k) {
        Enter(k, i);
    } else if (i != taken_ + 1 || i >= run.stop) {
        // Items skipped, or the run ended with a fault at the last one taken.
        const modWelkorCalc::State from = StateAfterTaken();
        ComposeHere(k, i, from);
    }
    anyTaken_ = true;
    taken_ = i;
    if (run.fault && i + 1 == run.stop) std::rethrow_exception(run.fault);
}

}  // namespace modPrint
