// The undo list kept as entries and a position.
#include "UndoHistory.h"

#include <utility>

#include "data/clsWELKORData.h"

int32_t UndoHistory::Target(bool old) const
{
    const int32_t at = old ? pos_ : pos_ + 1;
    return at >= 1 && at <= count_ ? list_[at].SlvID : 0;
}

bool UndoHistory::Push(const UndoEntry& entry)
{
    if (busy_) return false;
    ++pos_;
    count_ = pos_;
    list_.Resize(count_);
    list_[count_] = entry;
    return true;
}

void UndoHistory::Clear()
{
    pos_ = 0;
    count_ = 0;
    list_.Clear();
}

// Undoing an entry of a deleted opening could only step over it.
void UndoHistory::DropMissing(const clsWELKORData& store)
{
    List1<UndoEntry> kept;
    int32_t pos = 0;
    for (int32_t i = 1; i <= count_; ++i) {
        SleeveRecord s;
        if (store.GetSleeve(list_[i].SlvID, s, 0) != 1) continue;
        kept.Add(list_[i]);
        if (i <= pos_) ++pos;
    }
    list_ = std::move(kept);
    count_ = list_.Count();
    pos_ = pos;
}

bool UndoHistory::SetBusy(bool busy) { return std::exchange(busy_, busy); }
