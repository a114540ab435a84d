#include "PrintSteps.h"

#include <mutex>
#include <utility>

namespace {

// More than the pages a document has in flight at once.
constexpr std::size_t kKept = 16;

struct Spare {
    std::mutex mutex;
    std::vector<PrintSteps::Steps> lists;
};

Spare& Spares()
{
    static Spare spare;
    return spare;
}

} // namespace

namespace PrintSteps {

Steps Take(std::size_t room)
{
    Steps steps;
    {
        Spare& spare = Spares();
        const std::lock_guard lock(spare.mutex);
        if (!spare.lists.empty()) {
            steps = std::move(spare.lists.back());
            spare.lists.pop_back();
        }
    }
    steps.reserve(room);
    return steps;
}

void Give(Steps&& steps)
{
    Steps list = std::move(steps);
    steps.clear();
    list.clear();  // the texts and pictures go here, outside the lock
    if (list.capacity() == 0) return;
    Spare& spare = Spares();
    const std::lock_guard lock(spare.mutex);
    if (spare.lists.size() < kKept) spare.lists.push_back(std::move(list));
}

} // namespace PrintSteps
