// The print command: the print dialog of the current study mode, with the
// main window's beam-list filler for its grid.
#include "frmMain.h"
#include "modMain_grid.h"
#include "print/dialogs/dlgPrint.h"

void frmMain::ShowPrintDialog()
{
    dlg印刷::pmtd_CallMain(CalcMode, this, &modMain::FillGirderGrid);
}
