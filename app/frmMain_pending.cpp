// Targets of tool commands whose windows are still to come: printing and
// the NG list. Each is reached by its tool already and does nothing
// meanwhile.
#include "frmMain.h"

void frmMain::ShowNGList() {}
