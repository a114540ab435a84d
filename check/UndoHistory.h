#pragma once
// The undo list of the opening's Lh and E edits: entries 1 to Count(), Pos()
// the last in effect. Busy while an entry is applied, whose edit records
// nothing. The editor alone changes it; views read it. No Qt.
#include <cstdint>

#include "UndoEntry.h"
#include "common/List1.h"

class clsWELKORData;

class UndoHistory {
public:
    int32_t Count() const { return count_; }
    int32_t Pos() const { return pos_; }
    // Entry i, from 1 to Count().
    const UndoEntry& At(int32_t i) const { return list_[i]; }
    const List1<UndoEntry>& Entries() const { return list_; }
    bool Busy() const { return busy_; }
    bool CanUndo() const { return pos_ >= 1; }
    bool CanRedo() const { return pos_ < count_; }
    // The opening of the entry undo (old) or redo would apply next; 0 none.
    int32_t Target(bool old) const;

    // Records an edit after the position (the undone edits after it go);
    // false while an entry is applied.
    bool Push(const UndoEntry& entry);
    void Clear();
    // The entries of openings the store no longer holds dropped.
    void DropMissing(const clsWELKORData& store);
    void StepBack() { --pos_; }
    void StepForward() { ++pos_; }
    // Sets the busy state, answering the one it had.
    bool SetBusy(bool busy);

private:
    List1<UndoEntry> list_;
    int32_t count_ = 0;
    int32_t pos_ = 0;
    bool busy_ = false;
};
