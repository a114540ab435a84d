// Undo and redo of the two recorded edits of an opening, its position Lh
// and the height E of its centre. A value undone or redone is typed back
// into its box and goes through the box's handler, as the user's own edit.
#include <QLineEdit>

#include "FlagScope.h"
#include "frmMain.h"
#include "common/NumText.h"
#include "controls/zQJCtlProc.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::PushUndo(int32_t kind, int32_t slvId, double oldValue, double newValue)
{
    if (!Editor.PushUndo(UndoEntry{kind, slvId, oldValue, newValue})) return;
    tbrMain->Tools("Undo").SetEnabled(true);
    tbrMain->Tools("Redo").SetEnabled(false);
}

void frmMain::Undo()
{
    if (Editor.UndoPos < 1) return;  // the disabled tool: nothing to undo
    ApplyUndo(true);
    --Editor.UndoPos;
    if (Editor.UndoPos == 0) tbrMain->Tools("Undo").SetEnabled(false);
    tbrMain->Tools("Redo").SetEnabled(true);
}

void frmMain::Redo()
{
    if (Editor.UndoPos >= Editor.UndoCount) return;  // the disabled tool: nothing to redo
    ++Editor.UndoPos;
    ApplyUndo(false);
    tbrMain->Tools("Undo").SetEnabled(true);
    if (Editor.UndoPos == Editor.UndoCount) tbrMain->Tools("Redo").SetEnabled(false);
}

// An entry whose opening the list does not show (another floor, deleted,
// the zone study) or whose row the list refuses is skipped.
void frmMain::ApplyUndo(bool vblnOld)
{
    FlagScope busy(Editor.UndoBusy, true);
    const UndoEntry e = Editor.UndoList[Editor.UndoPos];
    if (Editor.Sleeve().SlvID != e.SlvID) {
        if (const int32_t row = FindSleeveRow(e.SlvID); row > 0) grdGirList->SetRow(row);
    }
    if (Editor.Sleeve().SlvID != e.SlvID) return;
    const QString text = QString::fromStdString(NumText::FromDouble(vblnOld ? e.OldValue : e.NewValue));
    if (e.Kind == 1) {
        txtHolePos->setText(text);
        mobjEditBox_txtHolePos_Validate(txtHolePos->text().toStdString());
        zQJCtlProc::SafeSetFocus(txtHolePos);
    } else if (e.Kind == 2) {
        txtHenshin->setText(text);
        mobjEditBox_txtHenshin_Validate(txtHenshin->text().toStdString());
        zQJCtlProc::SafeSetFocus(txtHenshin);
    }
}
