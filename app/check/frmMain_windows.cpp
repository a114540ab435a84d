// The windows the check panel and the commands open beside the main
// window: the enlarged M–Q chart and the list of failed checks.
#include "app/frmMain.h"
#include "app/list/BeamList.h"
#include "app/pages/OpeningPage.h"
#include "check/MQChartBox.h"
#include "dlgNGList.h"
#include "frmGraph.h"

// On every click, whether the chart shows a diagram or not.
void frmMain::OpenEnlargedChart()
{
    if (!mfrmGraph) mfrmGraph = new frmGraph(this, *Opening().pic耐力図);
    mfrmGraph->pmtd_CallMain(Editor.Girder(), Editor.Sleeve(), Editor.Result, Editor.Curve);
}

NGListHost frmMain::NGHost()
{
    NGListHost host;
    host.studyMode = [this] { return CalcMode; };
    host.openingRow = [this](int32_t slvId) { return FindSleeveRow(slvId); };
    host.showOpening = [this](int32_t slvId) { GirList->RevealOpening(slvId); };
    return host;
}

void frmMain::ShowNGList()
{
    if (!mdlgNGリスト) mdlgNGリスト = new dlgNGリスト(this, Editor, NGHost());
    mdlgNGリスト->pmtd_CallMain();
}
