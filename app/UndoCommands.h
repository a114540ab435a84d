#pragma once
// Undo and redo of the two recorded edits of an opening, its position Lh and
// the height E of its centre, and the tools that offer them. The editor
// applies the entry as the user's own edit; these commands make its opening's
// row current first and send the undo through the session, whose followers
// show the value (the opening page in its box). An entry no screen can show
// (its opening on another floor, deleted, or not listed) changes nothing:
// only the position moves. The tools follow every recorded edit.
#include <cstdint>

#include <functional>

struct EditorView;
class EditSession;
class ToolBarHost;

class UndoCommands {
public:
    // Makes an opening's row of the list current, as a click on it does:
    // false when the list has no such row or refuses the move.
    using Reveal = std::function<bool(int32_t slvId)>;

    // Follows the session from the start.
    UndoCommands(EditSession& session, Reveal reveal, ToolBarHost& tools);
    UndoCommands(const UndoCommands&) = delete;
    UndoCommands& operator=(const UndoCommands&) = delete;

    void Undo() { ApplyUndo(true); }
    void Redo() { ApplyUndo(false); }
    // Applies the old (true) or new value of the entry at the position.
    void ApplyUndo(bool vblnOld);
    // Empties the history and disables its tools.
    void ClearUndo();
    // The tools as the answer says.
    void ShowUndoTools(const EditorView& view);

private:
    bool ShowOpening(int32_t slvId);

    EditSession& session_;
    Reveal reveal_;
    ToolBarHost& tools_;
};
