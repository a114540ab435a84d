// The opening page (OpeningPage.h) as the window holds it: the window's
// commands the page asks for, the guide figure's mirrors of the opening,
// and the beam page's button that leads to it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "OpeningPage.h"
#include "app/frmMain.h"
#include "app/PrintCommands.h"
#include "app/list/BeamList.h"
#include "app/pages/BeamPage.h"
#include "controls/zQJCtlProc.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

WindowCommands frmMain::MakeCommands()
{
    WindowCommands c;
    c.popUp = [this](const std::string& menu) { tbrMain->PopupMenu(menu); };
    c.preview = [this] { Printing->cmdPreview_Click(); };
    c.openChart = [this] { OpenEnlargedChart(); };
    c.toBeam = [this](int32_t girId) { BackToBeam(girId); };
    c.focusPage = [this](bool opening) {
        zQJCtlProc::SafeSetFocus(opening ? static_cast<QWidget*>(opening_->txtHolePos) : beam_->cboKouzou);
    };
    return c;
}

// The dimension boxes repeat the text of their input boxes.
void frmMain::ShowGuideMirrors()
{
    txtHolePosLabel->setText(opening_->txtHolePos->text());
    txtHenshinLabel->setText(opening_->txtHenshin->text());
}

// The store keeps the openings in position order: the commit rewrote the
// beam's rows in that order, so the row may have moved. The edited
// opening, shown and checked already, is made the current row again
// without being shown anew.
void frmMain::KeepOpeningRow(int32_t slvId)
{
    const int32_t row = FindSleeveRow(slvId);
    if (row > 0 && row != grdGirList->Row()) {
        const QSignalBlocker quiet(grdGirList);
        grdGirList->SetRow(row);
    }
}

// The list's own map finds the beam's row; its cells are only what it shows.
void frmMain::BackToBeam(int32_t girId)
{
    if (const int32_t row = GirList->BeamRow(girId); row > 0) grdGirList->SetRow(row);
    zQJCtlProc::SafeSetFocus(beam_->cboGirType);
}

void frmMain::cmdNext_Click()
{
    VSFlexGrid& g = *grdGirList;
    const int32_t row = g.Row();
    if (row > 1) {
        g.SetIsCollapsed(row, 0);
        g.SetRow(row + 1);
    }
    zQJCtlProc::SafeSetFocus(opening_->txtHolePos);
}
