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

PdfBuilders::PdfBuilders(unsigned most, std::chrono::nanoseconds earn)
    : most_(std::max(1u, most)), earn_(earn)
{
    threads_.reserve(most_);  // started under the lock, read by none outside it
    const std::lock_guard lock(mutex_);
    Start();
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

std::size_t PdfBuilders::Size() const
{
    const std::lock_guard lock(mutex_);
    return threads_.size();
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
    {
        std::unique_lock lock(mutex_);
        if (threads_.empty()) {
            lock.unlock();
            task();
            return;
        }
        queue.push_back(std::move(task));
        Grow();
    }
    ready_.notify_one();
}

void PdfBuilders::Grow()
{
    if (threads_.size() >= most_ || idle_ > 0) return;
    if (earned_ < earn_) return;
    Start();
    earned_ = std::chrono::nanoseconds{0};
}

void PdfBuilders::Start()
{
    try {
        threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // The threads there are do the work.
    }
}

bool PdfBuilders::OnThread()
{
    return building;
}

void PdfBuilders::Work()
{
    building = true;
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        ready_.wait(lock, [&] { return stop_ || !tasks_.empty() || !first_.empty(); });
        --idle_;
        std::deque<std::function<void()>>& from = first_.empty() ? tasks_ : first_;
        if (from.empty()) return;
        std::function<void()> task = std::move(from.front());
        from.pop_front();
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        task();
        const auto spent = std::chrono::steady_clock::now() - start;
        task = nullptr;  // what it holds goes outside the lock
        lock.lock();
        earned_ += spent;
    }
}
