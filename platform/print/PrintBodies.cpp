#include "PrintBodies.h"

#include <algorithm>
#include <utility>

#include "PdfBuilders.h"

namespace {

// The thread's own recorder: its fonts are made and measured on it alone.
PrintRecorder& ThreadRecorder()
{
    thread_local std::unique_ptr<PrintRecorder> recorder;
    if (!recorder) recorder = std::make_unique<PrintRecorder>();
    return *recorder;
}

std::optional<PrintRecorder::Body> ComposeBody(const PrintRecorder::Look& look, bool landscape,
                                               const PrintBodies::Compose& compose)
{
    PrintRecorder& recorder = ThreadRecorder();
    recorder.BeginBody(look, landscape);
    try {
        compose(recorder);
    } catch (...) {
        recorder.TakeBody();
        return std::nullopt;
    }
    return recorder.TakeBody();
}

} // namespace

PrintBodies::PrintBodies() : pool_(PdfBuilders::Shared()) {}

PrintBodies::~PrintBodies()
{
    for (auto& body : pending_) body.wait();
}

// One body a thread keeps every thread busy, and one more waiting tells the
// pool its threads are all busy (so it may grow); each more is a recorded
// page held in memory.
std::size_t PrintBodies::Ahead() const
{
    return pool_->Size() + 1;
}

void PrintBodies::Add(const PrintRecorder::Look& look, bool landscape, Compose compose)
{
    auto task = std::make_shared<std::packaged_task<std::optional<PrintRecorder::Body>()>>(
        [look, landscape, compose = std::move(compose)] { return ComposeBody(look, landscape, compose); });
    pending_.push_back(task->get_future());
    pool_->RunFirst([task] { (*task)(); });
}

std::optional<PrintRecorder::Body> PrintBodies::Take()
{
    if (pending_.empty()) return std::nullopt;
    std::future<std::optional<PrintRecorder::Body>> next = std::move(pending_.front());
    pending_.pop_front();
    try {
        return next.get();
    } catch (...) {
        return std::nullopt;
    }
}
