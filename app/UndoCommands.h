#pragma once
// Undo and redo of the two recorded edits of an opening, its position Lh and
// the height E of its centre, and the tools that offer them. The editor
// applies the entry as the user's own edit; these commands make its opening's
// row current first and show the value in its box. An entry no screen can
// show (its opening on another floor, deleted, or not listed) changes
// nothing: only the position moves.
#include <functional>

struct EditorView;
class BeamList;
class EditSession;
class OpeningPage;
class ToolBarHost;

class UndoCommands {
public:
    // guideMirrors: the guide figure's Lh and E shown as the opening page's
    // boxes show them.
    UndoCommands(EditSession& session, BeamList& list, OpeningPage& opening, ToolBarHost& tools,
                 std::function<void()> guideMirrors)
        : session_(session), list_(list), opening_(opening), tools_(tools), guideMirrors_(std::move(guideMirrors))
    {
    }
    UndoCommands(const UndoCommands&) = delete;
    UndoCommands& operator=(const UndoCommands&) = delete;

    void Undo() { ApplyUndo(true); }
    void Redo() { ApplyUndo(false); }
    // Shows the old (true) or new value of the entry the editor applied.
    void ApplyUndo(bool vblnOld);
    // Empties the history and disables its tools.
    void ClearUndo();
    // The tools as the answer says.
    void ShowUndoTools(const EditorView& view);

private:
    bool ShowOpening(int32_t slvId);

    EditSession& session_;
    BeamList& list_;
    OpeningPage& opening_;
    ToolBarHost& tools_;
    std::function<void()> guideMirrors_;
};
