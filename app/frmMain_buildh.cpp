// The built-up H size dialog over the main window.
#include "frmMain.h"

int32_t frmMain::CallBuildH(std::string&, int32_t) { return 2; }
