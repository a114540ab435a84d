#include "PdfBuilders.h"

#include <pthread.h>

#include <QCoreApplication>
#include <algorithm>
#include <system_error>

#include "PrintFaceFiles.h"

namespace {

struct Kept {
    std::mutex mutex;
    std::shared_ptr<PdfBuilders> builders;
    // A forked child's threads stayed with its parent: their pool is never
    // used, nor joined, there.
    std::vector<std::shared_ptr<PdfBuilders>>* parents = nullptr;
};

void BeforeFork();
void AfterForkInParent();
void AfterForkInChild();

Kept& Program()
{
    static Kept* kept = [] {
        auto* k = new Kept;  // lives as long as the process: a child may still need it
        pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
        return k;
    }();
    return *kept;
}

void BeforeFork() { Program().mutex.lock(); }

void AfterForkInParent() { Program().mutex.unlock(); }

void AfterForkInChild()
{
    Kept& kept = Program();
    if (kept.builders) {
        if (kept.parents == nullptr) kept.parents = new std::vector<std::shared_ptr<PdfBuilders>>;
        kept.parents->push_back(std::move(kept.builders));
    }
    kept.mutex.unlock();
}

// Called as the application object goes; a document still being written
// keeps the threads until it ends.
void LetGo()
{
    std::shared_ptr<PdfBuilders> last;
    {
        const std::lock_guard lock(Program().mutex);
        last = std::move(Program().builders);
    }
}

thread_local bool building = false;

unsigned Cores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

std::shared_ptr<PdfBuilders> PdfBuilders::Shared()
{
    if (QCoreApplication::instance() == nullptr) return std::make_shared<PdfBuilders>(Cores());
    Kept& kept = Program();
    const std::lock_guard lock(kept.mutex);
    if (!kept.builders) {
        // Before the threads lay out text, so that they read the fonts from
        // the program's one mapping instead of each mapping the files again.
        PrintFaceFiles::Share();
        kept.builders = std::make_shared<PdfBuilders>(Cores());
        qAddPostRoutine(LetGo);
    }
    return kept.builders;
}

PdfBuilders::PdfBuilders(unsigned threads)
{
    for (unsigned i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;
        }
    }
    // Not even one thread: the tasks run on the caller's.
}

PdfBuilders::~PdfBuilders()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void PdfBuilders::Run(std::function<void()> task)
{
    Queue(tasks_, std::move(task));
}

void PdfBuilders::RunFirst(std::function<void()> task)
{
    Queue(first_, std::move(task));
}

void PdfBuilders::Queue(std::deque<std::function<void()>>& queue, std::function<void()> task)
{
    if (threads_.empty()) {
        task();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue.push_back(std::move(task));
    }
    ready_.notify_one();
}

bool PdfBuilders::OnThread()
{
    return building;
}

void PdfBuilders::Work()
{
    building = true;
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return stop_ || !tasks_.empty() || !first_.empty(); });
            std::deque<std::function<void()>>& from = first_.empty() ? tasks_ : first_;
            if (from.empty()) return;
            task = std::move(from.front());
            from.pop_front();
        }
        task();
    }
}
