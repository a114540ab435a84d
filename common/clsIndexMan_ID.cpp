#include "clsIndexMan_ID.h"

#include <utility>

int32_t clsIndexMan_ID::IdAt(int32_t index) const
{
    return (index >= 1 && index <= capacity_) ? idByIndex_[index] : 0;
}

void clsIndexMan_ID::Grow(int32_t capacity)
{
    capacity_ = capacity;
    idByIndex_.Resize(capacity);
    order_.Resize(capacity);
}

void clsIndexMan_ID::Find(int32_t id, int32_t& position, int32_t& index) const
{
    position = 0;
    index = InvalidIndex();
    if (count_ == 0) return;
    if (!unsorted_) {
        int32_t lo = 1, hi = count_;
        while (lo <= hi) {
            const int32_t mid = static_cast<int32_t>((static_cast<int64_t>(lo) + hi) / 2);
            const int32_t at = IdAt(order_[mid]);
            if (id < at) hi = mid - 1;
            else if (id > at) lo = mid + 1;
            else {
                position = mid;
                index = order_[mid];
                return;
            }
        }
        position = lo;
        return;
    }
    for (int32_t i = 1; i <= indexMax_ && i <= capacity_; ++i) {
        if (idByIndex_[i] == id) {
            index = i;
            break;
        }
    }
    if (index == InvalidIndex()) return;
    for (int32_t p = 1; p <= count_; ++p) {
        if (order_[p] == index) {
            position = p;
            return;
        }
    }
}

int32_t clsIndexMan_ID::RegisterID(int32_t vlngID, int32_t vlngIndex)
{
    int32_t id = vlngID;
    int32_t position = 0, found = InvalidIndex();
    if (id == -1) {
        if (idMax_ == INT32_MAX) {
            for (id = 1; id < INT32_MAX; ++id) {
                Find(id, position, found);
                if (found == InvalidIndex()) break;
            }
        } else {
            id = idMax_ + 1;
        }
    } else if (id <= idMax_) {
        if (addSort_) {
            Find(id, position, found);
            if (found != InvalidIndex()) return id;
        }
    }
    if (vlngIndex != -1 && (vlngIndex < 1 || IdAt(vlngIndex) != 0)) return InvalidIndex();
    if (id <= idMax_ && !addSort_) unsorted_ = true;

    int32_t index = vlngIndex;
    if (index == -1) {
        if (indexMax_ == INT32_MAX) return InvalidIndex();
        index = ++indexMax_;
    } else if (index > indexMax_) {
        indexMax_ = index;
    }
    if (capacity_ < index) Grow(index > INT32_MAX - 100 ? INT32_MAX : index + 100);
    if (capacity_ <= count_) Grow(count_ + 100);

    ++count_;
    idByIndex_[index] = id;
    if (id > idMax_) {
        idMax_ = id;
        order_[count_] = index;
    } else if (addSort_) {
        Find(id, position, found);  // insertion point among the others
        if (position < 1) position = 1;
        for (int32_t p = count_; p > position; --p) order_[p] = order_[p - 1];
        order_[position] = index;
    } else {
        order_[count_] = index;
        unsorted_ = true;
    }
    return id;
}

void clsIndexMan_ID::Clear(bool vblnClearIDMax, bool vblnClearIndexMax)
{
    count_ = 0;
    capacity_ = 0;
    unsorted_ = false;
    idByIndex_.Clear();
    order_.Clear();
    if (vblnClearIDMax) idMax_ = 0;
    if (vblnClearIndexMax) indexMax_ = 0;
}

void clsIndexMan_ID::UnRegisterID(int32_t vlngID)
{
    int32_t position = 0, index = InvalidIndex();
    Find(vlngID, position, index);
    if (index == InvalidIndex() || position < 1) return;
    idByIndex_[index] = InvalidIndex();
    for (int32_t p = position; p < count_; ++p) order_[p] = order_[p + 1];
    --count_;
}

int32_t clsIndexMan_ID::GetIndex(int32_t vlngID) const
{
    int32_t position = 0, index = InvalidIndex();
    Find(vlngID, position, index);
    return index;
}

int32_t clsIndexMan_ID::GetID(int32_t vlngIndex) const
{
    if (vlngIndex < 1 || vlngIndex > indexMax_) return InvalidIndex();
    return IdAt(vlngIndex);
}

void clsIndexMan_ID::AddSortFlag(bool v)
{
    addSort_ = v;
    if (v && unsorted_) Sort();
}

void clsIndexMan_ID::Sort()
{
    if (!unsorted_) return;
    for (int32_t gap = static_cast<int32_t>(count_ * 0.5); gap >= 1; gap = static_cast<int32_t>(gap * 0.5)) {
        for (int32_t j = 1; j <= count_ - gap; ++j) {
            for (int32_t k = j; k >= 1 && IdAt(order_[k]) > IdAt(order_[k + gap]); k -= gap)
                std::swap(order_[k], order_[k + gap]);
        }
    }
    unsorted_ = false;
}

void clsIndexMan_ID::MaxCountReplace(int32_t vlng_IDMax, int32_t vlng_IndexMax)
{
    if (vlng_IDMax != -1) idMax_ = vlng_IDMax;
    if (vlng_IndexMax != -1) {
        indexMax_ = vlng_IndexMax;
        count_ = vlng_IndexMax < 0 ? 0 : vlng_IndexMax;
        // The order list must hold every counted entry.
        if (capacity_ < count_) Grow(count_);
    }
}
