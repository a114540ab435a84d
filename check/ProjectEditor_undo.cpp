// Undo and redo of the two recorded edits of an opening, its position Lh
// and the height E of its centre: the entry's value applied as the user's
// own edit, recording nothing.
#include "ProjectEditor.h"

#include <utility>

int32_t ProjectEditor::UndoTarget(bool old) const
{
    const int32_t at = old ? UndoPos : UndoPos + 1;
    return at >= 1 && at <= UndoCount ? UndoList[at].SlvID : 0;
}

EditorView ProjectEditor::Undo()
{
    if (!CanUndo()) return Idle();  // the disabled tool: nothing to undo
    EditorView view = ApplyUndo(true);
    --UndoPos;
    view.canUndo = CanUndo();
    view.canRedo = CanRedo();
    return view;
}

EditorView ProjectEditor::Redo()
{
    if (!CanRedo()) return Idle();  // the disabled tool: nothing to redo
    ++UndoPos;
    EditorView view = ApplyUndo(false);
    view.canUndo = CanUndo();
    view.canRedo = CanRedo();
    return view;
}

// An entry whose opening is not the current one (another floor, deleted,
// the zone study, a row the list refused) is stepped over.
EditorView ProjectEditor::ApplyUndo(bool old)
{
    const UndoEntry e = UndoList[UndoPos];
    if (sleeve_.SlvID != e.SlvID || (e.Kind != 1 && e.Kind != 2)) return Idle();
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
