#include "PrintStepRoom.h"

#include <sys/mman.h>

#include <map>
#include <mutex>
#include <vector>

#include "common/LargeBlocks.h"

namespace {

// Room larger than this is a block of its own, given back to LargeBlocks.
constexpr std::size_t kOwnBlockFrom = LargeBlocks::kLargePage / 2;

std::size_t StepRoomUnits(std::size_t bytes)
{
    return (bytes + PrintStepRoom::kFrom - 1) / PrintStepRoom::kFrom * PrintStepRoom::kFrom;
}

// The room let go, by its size, and what is left of the block being cut.
class StepRoom {
public:
    void* Take(std::size_t size)
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = free_.find(size); it != free_.end() && !it->second.empty()) {
            void* at = it->second.back();
            it->second.pop_back();
            kept_ -= size;
            return at;
        }
        if (left_ < size) {
            // What is left of the old block serves a smaller list later.
            if (left_ > 0) Keep(next_, left_);
            const LargeBlocks::Block block = LargeBlocks::Take(LargeBlocks::kLargePage);
            next_ = static_cast<char*>(block.data);
            left_ = block.mapped;
        }
        void* at = next_;
        next_ += size;
        left_ -= size;
        return at;
    }

    void Give(void* at, std::size_t size) noexcept
    {
        const std::lock_guard lock(mutex_);
        Keep(static_cast<char*>(at), size);
    }

    std::size_t Kept()
    {
        const std::lock_guard lock(mutex_);
        return kept_;
    }

private:
    void Keep(char* at, std::size_t size) noexcept
    {
        if (kept_ + size <= PrintStepRoom::kKeptAtMost) {
            try {
                free_[size].push_back(at);
                kept_ += size;
                return;
            } catch (...) {
                // No memory to note it in: it goes back to the system.
            }
        }
        ::munmap(at, size);
    }

    std::mutex mutex_;
    std::map<std::size_t, std::vector<char*>> free_;
    std::size_t kept_ = 0;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

StepRoom& ProgramStepRoom()
{
    static StepRoom* room = new StepRoom;  // the program's life: lists may go as it ends
    return *room;
}

} // namespace

namespace PrintStepRoom {

void* Take(std::size_t bytes)
{
    const std::size_t size = StepRoomUnits(bytes);
    if (size < bytes) throw std::bad_alloc();
    if (size > kOwnBlockFrom) return LargeBlocks::Take(size).data;
    return ProgramStepRoom().Take(size);
}

void Give(void* at, std::size_t bytes) noexcept
{
    if (at == nullptr) return;
    const std::size_t size = StepRoomUnits(bytes);
    if (size > kOwnBlockFrom) LargeBlocks::Give({at, LargeBlocks::MappedSize(size)});
    else ProgramStepRoom().Give(at, size);
}

std::size_t KeptForTesting() { return ProgramStepRoom().Kept(); }

} // namespace PrintStepRoom
