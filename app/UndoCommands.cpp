// Undo and redo: the entry's opening made current, the entry sent as a
// recorded edit; the tools follow every recorded edit.
#include "UndoCommands.h"

#include "EditSession.h"
#include "app/list/BeamList.h"
#include "check/ProjectEditor.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

UndoCommands::UndoCommands(EditSession& session, BeamList& list, ToolBarHost& tools)
    : session_(session), list_(list), tools_(tools)
{
    EditSession::Follower follower;
    follower.recorded = [this](const EditorView& view) { ShowUndoTools(view); };
    session_.Follow(std::move(follower));
}

// An entry whose opening the list does not show (another floor, deleted,
// the zone study) or whose row the list refuses is stepped over.
void UndoCommands::ApplyUndo(bool vblnOld)
{
    const ProjectEditor& editor = session_.Editor();
    if (vblnOld ? !editor.History().CanUndo() : !editor.History().CanRedo()) return;  // the disabled tool
    const bool shown = ShowOpening(editor.History().Target(vblnOld));
    session_.Record([vblnOld, shown](ProjectEditor& e) { return vblnOld ? e.Edits().Undo(shown) : e.Edits().Redo(shown); });
}

// The opening's row made current, as a click on it does (also from its
// beam's row, whose page shows no Lh or E), and brought into view: false
// when the list has no such row or refuses the move.
bool UndoCommands::ShowOpening(int32_t slvId)
{
    const int32_t row = list_.OpeningRow(slvId);
    if (row <= 0) return false;
    list_.RevealOpening(slvId);
    return list_.Grid()->Row() == row && session_.Editor().Sleeve().SlvID == slvId;
}

void UndoCommands::ClearUndo()
{
    session_.ClearUndo();
    tools_.Tools("Undo").SetEnabled(false);
    tools_.Tools("Redo").SetEnabled(false);
}

void UndoCommands::ShowUndoTools(const EditorView& view)
{
    tools_.Tools("Undo").SetEnabled(view.canUndo);
    tools_.Tools("Redo").SetEnabled(view.canRedo);
}
