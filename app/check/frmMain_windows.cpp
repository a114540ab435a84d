// The windows the check panel and the commands open beside the main
// window: the enlarged M–Q chart and the list of failed checks.
#include "app/frmMain.h"
#include "check/MQChartBox.h"
#include "dlgNGList.h"
#include "frmGraph.h"

// On every click, whether the chart shows a diagram or not.
void frmMain::pic耐力図_Click()
{
    if (!mfrmGraph) mfrmGraph = new frmGraph(this, *pic耐力図);
    mfrmGraph->pmtd_CallMain(Editor.Girder(), Editor.Sleeve(), Editor.Result, Editor.Curve);
}

void frmMain::ShowNGList()
{
    if (!mdlgNGリスト) mdlgNGリスト = new dlgNGリスト(this, Editor, NGHost());
    mdlgNGリスト->pmtd_CallMain();
}
