#pragma once
// The memory of recorded pages' step lists. A list holds a few hundred
// kilobytes; from the heap, a process's first document faults each one in
// 4 kB at a time, and on this kind of machine the faults cost more than
// recording the steps. Here lists of kFrom bytes and more are cut from
// blocks of large pages (common/LargeBlocks), a fault for every 2 MB, and a
// list let go keeps its room for the next list of its size.
#include <cstddef>

#include "common/RoomAllocator.h"

namespace PrintStepRoom {

// Lists from this size come from the blocks; smaller ones from the heap.
inline constexpr std::size_t kFrom = std::size_t{64} << 10;
// Room let go and kept for later lists, at most; past it, it is unmapped.
inline constexpr std::size_t kKeptAtMost = std::size_t{32} << 20;

// Room for bytes (at least kFrom), in whole units of kFrom; throws
// std::bad_alloc when none can be had.
void* Take(std::size_t bytes);
// Lets room from Take(bytes) go.
void Give(void* at, std::size_t bytes) noexcept;

// Tests only: the bytes let go and kept now.
std::size_t KeptForTesting();

} // namespace PrintStepRoom

// The room of step lists: PrintStepRoom from kFrom bytes, the heap below.
struct PrintStepRoomOf {
    static constexpr std::size_t kFrom = PrintStepRoom::kFrom;
    static void* Take(std::size_t bytes) { return PrintStepRoom::Take(bytes); }
    static void Give(void* at, std::size_t bytes) noexcept { PrintStepRoom::Give(at, bytes); }
};

template <class T>
using PrintStepAllocator = RoomAllocator<T, PrintStepRoomOf>;
