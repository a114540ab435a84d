// Undo and redo: the entry's opening made current, the entry sent as a
// recorded edit; the tools follow every recorded edit.
#include "UndoCommands.h"

#include "EditSession.h"
#include <utility>

#include "check/ProjectEditor.h"
#include "platform/widgets/ToolBarHost.h"

UndoCommands::UndoCommands(EditSession& session, Reveal reveal, ToolBarHost& tools)
    : session_(session), reveal_(std::move(reveal)), tools_(tools)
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
    return reveal_(slvId) && session_.Editor().Sleeve().SlvID == slvId;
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
