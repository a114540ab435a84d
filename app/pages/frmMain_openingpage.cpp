// What the views ask of the window (WindowCommands.h): the pop-up menus, the
// range table, the enlarged chart, the move to the beam and the page an
// Enter on the list leads to; and the beam page's button that leads to the
// opening page.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "OpeningPage.h"
#include "app/frmMain.h"
#include "app/PrintCommands.h"
#include "app/check/frmGraph.h"
#include "app/list/BeamList.h"
#include "app/pages/BeamPage.h"
#include "check/MQChartBox.h"
#include "controls/zQJCtlProc.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

WindowCommands frmMain::MakeCommands()
{
    WindowCommands c;
    c.popUp = [this](const std::string& menu) { tbrMain->PopupMenu(menu); };
    c.preview = [this] { Printing->cmdPreview_Click(); };
    // On every click, whether the chart shows a diagram or not.
    c.openChart = [this] {
        if (!mfrmGraph) mfrmGraph = new frmGraph(this, [this] { return opening_->ChartExtent(); });
        mfrmGraph->pmtd_CallMain(Editor.Girder(), Editor.Sleeve(), Editor.Check().Result(), Editor.Check().Curve());
    };
    // The list's own map finds the beam's row; its cells are only what it shows.
    c.toBeam = [this](int32_t girId) {
        if (const int32_t row = GirList->BeamRow(girId); row > 0) grdGirList->SetRow(row);
        beam_->FocusFirst(true);
    };
    c.focusPage = [this](bool opening) {
        if (opening) opening_->FocusLh();
        else beam_->FocusFirst(false);
    };
    return c;
}

void frmMain::cmdNext_Click()
{
    VSFlexGrid& g = *grdGirList;
    const int32_t row = g.Row();
    if (row > 1) {
        g.SetIsCollapsed(row, 0);
        g.SetRow(row + 1);
    }
    opening_->FocusLh();
}
