// Targets of tool commands whose windows and procedures are still to come:
// the floor, beam and opening commands, undo and redo, the study-mode
// switch, the service outputs, printing and the NG list. Each is reached by
// its tool already and does nothing meanwhile.
#include "frmMain.h"

void frmMain::Undo() {}
void frmMain::Redo() {}
void frmMain::AddFloor() {}
void frmMain::CopyFloor() {}
void frmMain::DeleteFloor() {}
void frmMain::MoveFloor(bool) {}
void frmMain::AddGirder(bool) {}
void frmMain::DeleteGirders() {}
void frmMain::AddSleeve(bool) {}
void frmMain::DeleteSleeves() {}
void frmMain::tbrMain_ToolComboChanged(const std::string&) {}
void frmMain::PrintDetailCalc() {}
void frmMain::ShowPrintDialog() {}
void frmMain::ShowNGList() {}
