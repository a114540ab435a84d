#pragma once
// A list numbered from 1 as the original's arrays were: slot 0 exists and
// holds no item (some procedures use it as a sentinel). Count() is the upper
// bound, so a record's count and its list can never drift apart. A large
// list lives in large pages (common/LargeBlocks.h).
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/LargeBlocks.h"

template <class T>
class List1 {
public:
    List1() : v_(1) {}
    explicit List1(int32_t count) : v_(static_cast<std::size_t>(count < 0 ? 0 : count) + 1) {}
    List1(std::initializer_list<T> items) : v_(1)
    {
        v_.reserve(items.size() + 1);
        for (const T& item : items) v_.push_back(item);
    }

    int32_t Count() const noexcept { return static_cast<int32_t>(v_.size() - 1); }
    bool Empty() const noexcept { return v_.size() == 1; }

    // Index 0 to Count(); outside that the original raised "subscript out of range".
    T& operator[](int32_t i) { return v_.at(Slot(i)); }
    const T& operator[](int32_t i) const { return v_.at(Slot(i)); }

    // ReDim Preserve 0 To n: keeps the items that still fit, new slots default.
    void Resize(int32_t count) { v_.resize(static_cast<std::size_t>(count < 0 ? 0 : count) + 1); }
    // Room for count items, so adding them copies nothing over.
    void Reserve(int32_t count) { v_.reserve(static_cast<std::size_t>(count < 0 ? 0 : count) + 1); }
    void Clear() { v_.assign(1, T{}); }
    void Add(const T& item) { v_.push_back(item); }
    void Add(T&& item) { v_.push_back(std::move(item)); }

    // Items 1 to Count(), for range-for.
    T* begin() noexcept { return v_.data() + 1; }
    T* end() noexcept { return v_.data() + v_.size(); }
    const T* begin() const noexcept { return v_.data() + 1; }
    const T* end() const noexcept { return v_.data() + v_.size(); }

    // Items only: slot 0 holds no item (it may hold a sort sentinel).
    bool operator==(const List1& o) const
    {
        return Count() == o.Count() && std::equal(begin(), end(), o.begin());
    }

private:
    static std::size_t Slot(int32_t i)
    {
        if (i < 0) throw std::out_of_range("List1: subscript out of range");
        return static_cast<std::size_t>(i);
    }
    std::vector<T, LargeBlockAllocator<T>> v_;
};
