#pragma once
// An allocator that takes lists of Room::kFrom bytes and more from Room
// (Room::Take(bytes), Room::Give(at, bytes)) and smaller ones from the
// heap. Stateless: any two of one Room are equal.
#include <cstddef>
#include <memory>
#include <new>

template <class T, class Room>
struct RoomAllocator {
    using value_type = T;

    RoomAllocator() noexcept = default;
    template <class U>
    RoomAllocator(const RoomAllocator<U, Room>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        if (n * sizeof(T) < Room::kFrom) return std::allocator<T>{}.allocate(n);
        return static_cast<T*>(Room::Take(n * sizeof(T)));
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n * sizeof(T) < Room::kFrom) std::allocator<T>{}.deallocate(p, n);
        else Room::Give(p, n * sizeof(T));
    }

    template <class U>
    bool operator==(const RoomAllocator<U, Room>&) const noexcept
    {
        return true;
    }
};
