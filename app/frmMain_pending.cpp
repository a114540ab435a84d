// Targets of tool commands whose windows and procedures are still to come:
// the floor, beam and opening commands, undo and redo, the study-mode
// switch, the service outputs, printing, the NG list and the project
// dialogs. Each is reached by its tool already and does nothing meanwhile;
// the dialogs answer "cancelled" (2), so their callers change nothing.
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
void frmMain::ShowNGList() {}
int32_t frmMain::CallDesignConditions() { return 2; }
int32_t frmMain::CallProjectDetail(FloorRecord&) { return 2; }
int32_t frmMain::CallFloorDetail(FloorRecord&) { return 2; }
int32_t frmMain::CallNameAllEdit(List1<std::string>&, int32_t) { return 2; }
int32_t frmMain::CallInsertDialog(clsWELKORData&, int32_t) { return 2; }
