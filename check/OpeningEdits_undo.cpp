// Undo and redo of the two recorded edits of an opening, its position Lh
// and the height E of its centre: the entry's value applied as the user's
// own edit, recording nothing.
#include "OpeningEdits.h"

#include "ProjectEditor.h"

EditorView OpeningEdits::Undo(bool shown)
{
    UndoHistory& undo = e_.undo_;
    if (!undo.CanUndo()) return e_.Idle();  // the disabled tool: nothing to undo
    EditorView view = ApplyUndo(true, shown);
    undo.StepBack();
    view.canUndo = undo.CanUndo();
    view.canRedo = undo.CanRedo();
    return view;
}

EditorView OpeningEdits::Redo(bool shown)
{
    UndoHistory& undo = e_.undo_;
    if (!undo.CanRedo()) return e_.Idle();  // the disabled tool: nothing to redo
    undo.StepForward();
    EditorView view = ApplyUndo(false, shown);
    view.canUndo = undo.CanUndo();
    view.canRedo = undo.CanRedo();
    return view;
}

bool OpeningEdits::PushUndo(const UndoEntry& entry) { return e_.undo_.Push(entry); }

void OpeningEdits::ClearUndo() { e_.undo_.Clear(); }

// An entry whose opening is not the current one, or that no screen shows
// (another floor, deleted, the zone study, a row the list refused), is
// stepped over: an edit nobody sees would be a change behind the user's back.
EditorView OpeningEdits::ApplyUndo(bool old, bool shown)
{
    UndoHistory& undo = e_.undo_;
    const UndoEntry e = undo.At(undo.Pos());
    if (!shown || e_.sleeve_.SlvID != e.SlvID || (e.Kind != 1 && e.Kind != 2)) return e_.Idle();
    const bool busy = undo.SetBusy(true);
    const double value = old ? e.OldValue : e.NewValue;
    EditorView view;
    try {
        view = e.Kind == 1 ? SetLh(value, !e_.checkLock_) : SetE(value);
    } catch (...) {
        undo.SetBusy(busy);
        throw;
    }
    undo.SetBusy(busy);
    view.undoKind = e.Kind;
    view.undoValue = value;
    return view;
}
