// The boxes' colours as the window's pages ask for them (check/PanelTones.h)
// and the hole-diameter limits of the check panel's ratio boxes.
#include "PanelTones.h"
#include "app/frmMain.h"
#include "check/OpeningCheck.h"

void frmMain::SetJudgeColor(QWidget* box, uint8_t state) { PanelTones::SetJudgeColor(box, state); }
void frmMain::SetInputEnabled(QWidget* control, bool enabled) { PanelTones::SetInputEnabled(control, enabled); }
void frmMain::SetInputLocked(QWidget* box, bool editable) { PanelTones::SetInputLocked(box, editable); }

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
bool frmMain::ChkHoleFitsSteel() const { return Editor.Sleeve().Dia <= GetHoleLimitSteel(); }
bool frmMain::ChkHoleFitsSteelEnd() const { return Editor.Sleeve().Dia <= GetHoleLimitSteelEnd(); }
bool frmMain::ChkHoleFitsRC() const { return Editor.Sleeve().Dia <= GetHoleLimitRC(); }
bool frmMain::ChkHoleFitsRCEnd() const { return Editor.Sleeve().Dia <= GetHoleLimitRCEnd(); }
