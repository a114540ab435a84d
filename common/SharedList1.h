#pragma once
// A List1 whose copies share their items until one of them is written:
// lists that usually hold the same items as another (an evaluation's three
// candidate lists, and the evaluations remembered and handed out again)
// then cost a count, not a copy of every item. Reading goes through the
// const members; a non-const member gives this list items of its own
// first (a reference it gave is good until this list is next assigned).
// Copies may be read on several threads at once; one being written belongs
// to one thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "common/List1.h"

template <class T>
class SharedList1 {
public:
    SharedList1() = default;
    // Takes the list's items (implicit: a List1 is assigned as it is).
    SharedList1(List1<T> items) : p_(std::make_shared<List1<T>>(std::move(items))) {}

    int32_t Count() const noexcept { return p_ ? p_->Count() : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    const T& operator[](int32_t i) const { return Items()[i]; }
    T& operator[](int32_t i) { return Own()[i]; }

    // As List1::Resize; a list already of that count stays shared.
    void Resize(int32_t count)
    {
        if ((count < 0 ? 0 : count) != Count()) Own().Resize(count);
    }

    void Add(const T& item) { Own().Add(item); }

    const T* begin() const noexcept { return Items().begin(); }
    const T* end() const noexcept { return Items().end(); }

    // The items to read, and to write (this list's own from then on).
    const List1<T>& Items() const noexcept { return p_ ? *p_ : Nothing(); }
    List1<T>& Own()
    {
        if (!p_) p_ = std::make_shared<List1<T>>();
        else if (p_.use_count() != 1) p_ = std::make_shared<List1<T>>(*p_);
        else std::atomic_thread_fence(std::memory_order_acquire);  // after the reads of copies let go on other threads
        return *p_;
    }

    bool operator==(const SharedList1& o) const { return p_ == o.p_ || Items() == o.Items(); }

private:
    static const List1<T>& Nothing() noexcept
    {
        static const List1<T> none;
        return none;
    }
    std::shared_ptr<List1<T>> p_;  // null: no items
};
