// Targets of tool commands whose windows are still to come: printing, the
// NG list and the project dialogs. Each is reached by its tool already and
// does nothing meanwhile; the dialogs answer "cancelled" (2), so their
// callers change nothing.
#include "frmMain.h"

void frmMain::ShowNGList() {}
int32_t frmMain::CallDesignConditions() { return 2; }
int32_t frmMain::CallProjectDetail(FloorRecord&) { return 2; }
int32_t frmMain::CallFloorDetail(FloorRecord&) { return 2; }
int32_t frmMain::CallNameAllEdit(List1<std::string>&, int32_t) { return 2; }
int32_t frmMain::CallInsertDialog(clsWELKORData&, int32_t) { return 2; }
