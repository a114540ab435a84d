#include "ReportRuns.h"

#include <algorithm>
#include <iterator>
#include <thread>

#include "common/Installed.h"

namespace modPrint {

namespace {

// An opening costs a few microseconds, a worker's start and its fresh heap
// as much as a thousand of them, and a thread more shortens the pass only
// by what it takes over: one thread for every 2,500 openings, up to one
// per core (fewer go in turn).
constexpr std::size_t kItemsPerThread = 2500;

int32_t ThreadsFor(const RunSharing& sharing, std::size_t count)
{
    if (sharing.threads > 0) return sharing.threads;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int32_t>(std::clamp<std::size_t>(count / kItemsPerThread, 1, cores));
}

// Eight runs a thread even out the openings' differing costs; each run
// costs one item more, and the runs composed ahead are held in memory.
std::size_t RunLengthFor(const RunSharing& sharing, std::size_t count, int32_t threads)
{
    if (sharing.run > 0) return sharing.run;
    return std::clamp<std::size_t>(count / (static_cast<std::size_t>(threads) * 8), 8, 32);
}

} // namespace

ReportRuns::ReportRuns(std::size_t count, const RunSharing& sharing) : threads_(ThreadsFor(sharing, count))
{
    const std::size_t length = RunLengthFor(sharing, count, threads_);
    if (threads_ <= 1 || count < 2 * length || !modWelkorCalc::HasEngine() || !modDummy::HasEvaluation()) return;
    try {
        modDummy::LookAtParaFile();  // on this thread, before any worker reads the record
    } catch (...) {
        return;  // composed in turn, the fault met where it belongs
    }
    cuts_ = SharedRuns::CutsOf(count, length, [](std::size_t) { return std::size_t{1}; });
    ahead_ = static_cast<std::size_t>(threads_);
}

bool RunEnds::Before(std::size_t first, modWelkorCalc::State& engine)
{
    const std::lock_guard lock(mutex_);
    auto after = ends_.upper_bound(first);
    if (after == ends_.begin()) return false;
    const auto& [end, state] = *std::prev(after);
    engine = state;
    return end == first;
}

void RunEnds::Ended(std::size_t end, const modWelkorCalc::State& engine)
{
    const std::lock_guard lock(mutex_);
    ends_.insert_or_assign(end, engine);
}

PassWorkers& ReportRuns::Workers(std::optional<PassWorkers>& own) const
{
    if (Installed<KeptWorkers>::Has()) return Installed<KeptWorkers>::Get("ReportRuns").For(threads_);
    return own.emplace(threads_);
}

void ReportRuns::Done(const modWelkorCalc::State& engine, const SharedRuns::Report& told)
{
    again_ = told.startedAgain;
    try {
        modWelkorCalc::Engine() = engine;
    } catch (...) {
        // Out of memory: the engine keeps what it had.
    }
}

}  // namespace modPrint
