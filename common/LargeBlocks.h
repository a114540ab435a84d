#pragma once
// Memory for large blocks (lists of many records, a file held whole): each
// block mapped on its own at a boundary of a large page and advised into
// large pages where the system gives them, so that filling it takes a fault
// for every 2 MB, not for every 4 kB; a process's first use otherwise pays
// more for the faults than for the work. Blocks let go are kept, up to a
// bound, for the next that fit them: mapped afresh, each use would pay for
// the pages again where the heap would have kept them.
#include <cstddef>

#include "common/RoomAllocator.h"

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

// The room of List1's lists: blocks of kFrom bytes and more from
// LargeBlocks, the rest from the heap.
struct LargeBlockRoom {
    static constexpr std::size_t kFrom = LargeBlocks::kFrom;
    static void* Take(std::size_t bytes) { return LargeBlocks::Take(bytes).data; }
    static void Give(void* at, std::size_t bytes) noexcept { LargeBlocks::Give({at, LargeBlocks::MappedSize(bytes)}); }
};

template <class T>
using LargeBlockAllocator = RoomAllocator<T, LargeBlockRoom>;
