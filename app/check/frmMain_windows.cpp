// The list of failed checks beside the main window (the enlarged M–Q chart
// is opened by the window's commands, pages/frmMain_openingpage.cpp).
#include "app/frmMain.h"
#include "app/list/BeamList.h"
#include "dlgNGList.h"

void frmMain::ShowNGList()
{
    if (!mdlgNGリスト) {
        NGListHost host;
        host.studyMode = [this] { return CalcMode; };
        host.openingRow = [this](int32_t slvId) { return FindSleeveRow(slvId); };
        host.showOpening = [this](int32_t slvId) { GirList->RevealOpening(slvId); };
        mdlgNGリスト = new dlgNGリスト(this, Editor, host);
    }
    mdlgNGリスト->pmtd_CallMain();
}
