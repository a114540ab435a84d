// Undo and redo of the two recorded edits of an opening, its position Lh
// and the height E of its centre: the entry's value applied as the user's
// own edit, recording nothing.
#include "ProjectEditor.h"

#include <utility>

#include "data/clsWELKORData.h"

int32_t ProjectEditor::UndoTarget(bool old) const
{
    const int32_t at = old ? UndoPos : UndoPos + 1;
    return at >= 1 && at <= UndoCount ? UndoList[at].SlvID : 0;
}

EditorView ProjectEditor::Undo(bool shown)
{
    if (!CanUndo()) return Idle();  // the disabled tool: nothing to undo
    EditorView view = ApplyUndo(true, shown);
    --UndoPos;
    view.canUndo = CanUndo();
    view.canRedo = CanRedo();
    return view;
}

EditorView ProjectEditor::Redo(bool shown)
{
    if (!CanRedo()) return Idle();  // the disabled tool: nothing to redo
    ++UndoPos;
    EditorView view = ApplyUndo(false, shown);
    view.canUndo = CanUndo();
    view.canRedo = CanRedo();
    return view;
}

// An entry whose opening is not the current one, or that no screen shows
// (another floor, deleted, the zone study, a row the list refused), is
// stepped over: an edit nobody sees would be a change behind the user's back.
EditorView ProjectEditor::ApplyUndo(bool old, bool shown)
{
    const UndoEntry e = UndoList[UndoPos];
    if (!shown || sleeve_.SlvID != e.SlvID || (e.Kind != 1 && e.Kind != 2)) return Idle();
    const bool busy = std::exchange(UndoBusy, true);
    const double value = old ? e.OldValue : e.NewValue;
    EditorView view;
    try {
        view = e.Kind == 1 ? SetLh(value, !CheckLock) : SetE(value);
    } catch (...) {
        UndoBusy = busy;
        throw;
    }
    UndoBusy = busy;
    view.undoKind = e.Kind;
    view.undoValue = value;
    return view;
}

void ProjectEditor::DropDeletedUndo()
{
    const clsWELKORData& store = Store();
    List1<UndoEntry> kept;
    int32_t pos = 0;
    for (int32_t i = 1; i <= UndoCount; ++i) {
        SleeveRecord s;
        if (store.GetSleeve(UndoList[i].SlvID, s, 0) != 1) continue;
        kept.Add(UndoList[i]);
        if (i <= UndoPos) ++pos;
    }
    UndoList = std::move(kept);
    UndoCount = UndoList.Count();
    UndoPos = pos;
}
