#include "LargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace LargeBlocks {

namespace {

// size bytes (a multiple of the large page) at a large-page boundary, or null.
void* MapAligned(std::size_t size)
{
    const std::size_t span = size + kLargePage;
    void* at = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    const auto from = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t first = (from + kLargePage - 1) & ~(kLargePage - 1);
    if (first > from) ::munmap(at, first - from);
    if (from + span > first + size) ::munmap(reinterpret_cast<void*>(first + size), from + span - first - size);
    void* block = reinterpret_cast<void*>(first);
#ifdef MADV_HUGEPAGE
    ::madvise(block, size, MADV_HUGEPAGE);  // advice only
#endif
    return block;
}

// The blocks let go, oldest first.
class Kept {
public:
    // The smallest kept block of at least mapped bytes, cut to that size:
    // the taker lets go of as much as it took.
    std::optional<Block> Take(std::size_t mapped)
    {
        std::unique_lock lock(mutex_);
        auto best = blocks_.end();
        for (auto it = blocks_.begin(); it != blocks_.end(); ++it)
            if (it->mapped >= mapped && (best == blocks_.end() || it->mapped < best->mapped)) best = it;
        if (best == blocks_.end()) return std::nullopt;
        const Block found = *best;
        blocks_.erase(best);
        bytes_ -= found.mapped;
        lock.unlock();
        if (found.mapped > mapped) ::munmap(static_cast<char*>(found.data) + mapped, found.mapped - mapped);
        return Block{found.data, mapped};
    }

    void Give(Block block)
    {
        std::vector<Block> gone;
        {
            const std::lock_guard lock(mutex_);
            blocks_.push_back(block);
            bytes_ += block.mapped;
            while (bytes_ > kKeptAtMost || blocks_.size() > kKeptBlocks) {
                gone.push_back(blocks_.front());
                bytes_ -= blocks_.front().mapped;
                blocks_.erase(blocks_.begin());
            }
        }
        for (const Block& b : gone) ::munmap(b.data, b.mapped);
    }

    std::size_t Bytes()
    {
        const std::lock_guard lock(mutex_);
        return bytes_;
    }

    void Release()
    {
        std::vector<Block> gone;
        {
            const std::lock_guard lock(mutex_);
            gone.swap(blocks_);
            bytes_ = 0;
        }
        for (const Block& b : gone) ::munmap(b.data, b.mapped);
    }

private:
    std::mutex mutex_;
    std::vector<Block> blocks_;
    std::size_t bytes_ = 0;
};

Kept& KeptBlocks()
{
    static Kept* kept = new Kept;  // the program's life: blocks may go as it ends
    return *kept;
}

} // namespace

std::size_t MappedSize(std::size_t bytes)
{
    return (std::max<std::size_t>(bytes, 1) + kLargePage - 1) / kLargePage * kLargePage;
}

Block Take(std::size_t bytes)
{
    const std::size_t mapped = MappedSize(bytes);
    if (mapped < bytes) throw std::bad_alloc();
    if (const auto kept = KeptBlocks().Take(mapped)) return *kept;
    void* data = MapAligned(mapped);
    if (data == nullptr) throw std::bad_alloc();
    return {data, mapped};
}

void Give(Block block)
{
    if (block.data != nullptr) KeptBlocks().Give(block);
}

std::size_t KeptForTesting() { return KeptBlocks().Bytes(); }

void ReleaseKeptForTesting() { KeptBlocks().Release(); }

} // namespace LargeBlocks
