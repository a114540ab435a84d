#pragma once
// Memory for large blocks (lists of many records, a file held whole): each
// block mapped on its own at a boundary of a large page and advised into
// large pages where the system gives them, so that filling it takes a fault
// for every 2 MB, not for every 4 kB; a process's first use otherwise pays
// more for the faults than for the work. Blocks let go are kept, up to a
// bound, for the next that fit them: mapped afresh, each use would pay for
// the pages again where the heap would have kept them.
#include <cstddef>
#include <memory>
#include <new>

namespace LargeBlocks {

// Blocks from this size are mapped; smaller ones come from the heap.
inline constexpr std::size_t kFrom = std::size_t{512} << 10;
// The large page, and the unit of a mapped block's size.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
// What is kept of the blocks let go, at most.
inline constexpr std::size_t kKeptAtMost = std::size_t{64} << 20;
inline constexpr std::size_t kKeptBlocks = 8;

// A block of MappedSize(bytes) at a large-page boundary; throws
// std::bad_alloc when none can be had.
struct Block {
    void* data = nullptr;
    std::size_t mapped = 0;
};
Block Take(std::size_t bytes);
// Lets a block from Take go, whole: kept for a later Take or unmapped.
void Give(Block block);
// The size Take maps for bytes: a multiple of kLargePage.
std::size_t MappedSize(std::size_t bytes);

// Tests only: the bytes kept now, and every kept block unmapped.
std::size_t KeptForTesting();
void ReleaseKeptForTesting();

} // namespace LargeBlocks

// The allocator of List1: blocks of LargeBlocks::kFrom and more from
// LargeBlocks, the rest from the heap. Stateless: any two are equal.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() noexcept = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        if (n * sizeof(T) < LargeBlocks::kFrom) return std::allocator<T>{}.allocate(n);
        return static_cast<T*>(LargeBlocks::Take(n * sizeof(T)).data);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) < LargeBlocks::kFrom)
            std::allocator<T>{}.deallocate(p, n);
        else
            LargeBlocks::Give({p, LargeBlocks::MappedSize(n * sizeof(T))});
    }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};
