// The built-up H size dialog over the main window.
#include "dlgBuildH.h"
#include "frmMain.h"

int32_t frmMain::CallBuildH(std::string& size, int32_t kouzou)
{
    dlgビルドH dialog(this);
    int32_t result = 2;
    dialog.pmtd_CallMain(size, kouzou, result);
    return result;
}
