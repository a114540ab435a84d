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
    const int32_t target = editor.UndoTarget(vblnOld);
    if (editor.Sleeve().SlvID != target) {
        if (const int32_t row = list_.OpeningRow(target); row > 0) list_.Grid()->SetRow(row);
    }
    const EditorView view = vblnOld ? session_.Edit().Undo() : session_.Edit().Redo();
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
