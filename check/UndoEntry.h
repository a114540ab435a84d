#pragma once
// One undoable edit of an opening: its position Lh (kind 1) or the height E
// of its centre (kind 2), before and after, in mm.
#include <cstdint>

struct UndoEntry {
    int32_t Kind = 0;
    int32_t SlvID = 0;
    double OldValue = 0.0;
    double NewValue = 0.0;
};
