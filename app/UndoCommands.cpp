// Undo and redo: the entry's opening made current, its value shown in its box.
#include "UndoCommands.h"

#include <QLineEdit>

#include "EditSession.h"
#include "app/list/BeamList.h"
#include "app/pages/OpeningPage.h"
#include "check/ProjectEditor.h"
#include "common/NumText.h"
#include "controls/zQJCtlProc.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

// An entry whose opening the list does not show (another floor, deleted,
// the zone study) or whose row the list refuses is stepped over.
void UndoCommands::ApplyUndo(bool vblnOld)
{
    const ProjectEditor& editor = session_.Editor();
    if (vblnOld ? !editor.CanUndo() : !editor.CanRedo()) return;  // the disabled tool
    const bool shown = ShowOpening(editor.UndoTarget(vblnOld));
    const EditorView view = vblnOld ? session_.Edit().Undo(shown) : session_.Edit().Redo(shown);
    ShowUndoTools(view);
    if (view.undoKind == 0) return;
    const QString text = QString::fromStdString(NumText::FromDouble(view.undoValue));
    QLineEdit* box = view.undoKind == 1 ? opening_.txtHolePos : opening_.txtHenshin;
    box->setText(text);
    if (!view.refused && guideMirrors_) guideMirrors_();
    if (view.undoKind == 1) opening_.ShowLhEdit(view);
    else opening_.ShowEEdit(view);
    zQJCtlProc::SafeSetFocus(box);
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
    session_.Edit().ClearUndo();
    tools_.Tools("Undo").SetEnabled(false);
    tools_.Tools("Redo").SetEnabled(false);
}

void UndoCommands::ShowUndoTools(const EditorView& view)
{
    tools_.Tools("Undo").SetEnabled(view.canUndo);
    tools_.Tools("Redo").SetEnabled(view.canRedo);
}
