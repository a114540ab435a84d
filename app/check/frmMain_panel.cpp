// The check panel's colour routines and the hole-diameter limits of its
// ratio boxes.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/frmMain.h"
#include "check/OpeningCheck.h"
#include "check/PanelColor.h"

// Any state other than 1 or 2, 0 included, gets the neutral colours. Colour numbers carry red in
// the lowest byte, so 0xFF is pure red and 0xFFFFC0 a pale cyan.
void frmMain::SetJudgeColor(QWidget* box, uint8_t state)
{
    switch (state) {
    case 1:  // passed
        PanelColor::SetBack(box, 0xFFFFC0);
        PanelColor::SetFore(box, 0);
        break;
    case 2:  // failed
        PanelColor::SetBack(box, 0xFF);
        PanelColor::SetFore(box, 0xFFFFFF);
        break;
    default:  // nothing to judge
        PanelColor::SetBack(box, 0xC0FFC0);
        PanelColor::SetFore(box, 0);
        break;
    }
}

// A null control is ignored, so callers need not test for one.
void frmMain::SetInputEnabled(QWidget* control, bool enabled)
{
    if (!control) return;
    control->setEnabled(enabled);
    PanelColor::SetBack(control, enabled ? PanelColor::kWindow : PanelColor::kButtonFace);
}

// Locking keeps the text selectable, which disabling would not. ShowForceCheck and ClearForceBoxes
// later read the read-only flag back to pick the background, so flag and colour must change
// together.
void frmMain::SetInputLocked(QWidget* box, bool editable)
{
    if (!box) return;
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setReadOnly(!editable);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->setReadOnly(!editable);
    PanelColor::SetBack(box, editable ? PanelColor::kWindow : PanelColor::kButtonFace);
}

// Worked out afresh from the editor's current beam on each call; the End variants differ only in
// taking the LF section or depth.
double frmMain::GetHoleLimitSteel() const { return OpeningCheck::HoleLimitSteel(Editor.Girder().Sec); }
double frmMain::GetHoleLimitSteelEnd() const { return OpeningCheck::HoleLimitSteel(Editor.Girder().SecLF); }
double frmMain::GetHoleLimitRC() const
{
    return OpeningCheck::HoleLimitRC(Editor.Girder(), Editor.Sleeve(), Editor.Girder().RCHarisei);
}
double frmMain::GetHoleLimitRCEnd() const
{
    return OpeningCheck::HoleLimitRC(Editor.Girder(), Editor.Sleeve(), Editor.Girder().RCHariseiLF);
}
// The limit itself still fits: the comparison is inclusive.
bool frmMain::ChkHoleFitsSteel() const { return Editor.Sleeve().Dia <= GetHoleLimitSteel(); }
bool frmMain::ChkHoleFitsSteelEnd() const { return Editor.Sleeve().Dia <= GetHoleLimitSteelEnd(); }
bool frmMain::ChkHoleFitsRC() const { return Editor.Sleeve().Dia <= GetHoleLimitRC(); }
bool frmMain::ChkHoleFitsRCEnd() const { return Editor.Sleeve().Dia <= GetHoleLimitRCEnd(); }
