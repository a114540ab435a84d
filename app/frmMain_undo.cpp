// Undo and redo of the two recorded edits of an opening, its position Lh
// and the height E of its centre. The editor applies the entry as the
// user's own edit; the window makes its opening current first and shows
// the value in its box.
#include <QLineEdit>

#include "frmMain.h"
#include "app/pages/OpeningPage.h"
#include "common/NumText.h"
#include "controls/zQJCtlProc.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::Undo() { ApplyUndo(true); }

void frmMain::Redo() { ApplyUndo(false); }

// An entry whose opening the list does not show (another floor, deleted,
// the zone study) or whose row the list refuses is stepped over.
void frmMain::ApplyUndo(bool vblnOld)
{
    if (vblnOld ? !Editor.CanUndo() : !Editor.CanRedo()) return;  // the disabled tool
    const int32_t target = Editor.UndoTarget(vblnOld);
    if (Editor.Sleeve().SlvID != target) {
        if (const int32_t row = FindSleeveRow(target); row > 0) grdGirList->SetRow(row);
    }
    const EditorView view = vblnOld ? Edit().Undo() : Edit().Redo();
    ShowUndoTools(view);
    if (view.undoKind == 0) return;
    const QString text = QString::fromStdString(NumText::FromDouble(view.undoValue));
    QLineEdit* box = view.undoKind == 1 ? opening_->txtHolePos : opening_->txtHenshin;
    box->setText(text);
    if (!view.refused) ShowGuideMirrors();
    if (view.undoKind == 1) opening_->ShowLhEdit(view);
    else opening_->ShowEEdit(view);
    zQJCtlProc::SafeSetFocus(box);
}

void frmMain::ShowUndoTools(const EditorView& view)
{
    tbrMain->Tools("Undo").SetEnabled(view.canUndo);
    tbrMain->Tools("Redo").SetEnabled(view.canRedo);
}

void frmMain::DropDeletedUndo()
{
    Editor.DropDeletedUndo();
    tbrMain->Tools("Undo").SetEnabled(Editor.CanUndo());
    tbrMain->Tools("Redo").SetEnabled(Editor.CanRedo());
}
