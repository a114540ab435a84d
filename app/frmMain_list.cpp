// What the beam list's events mean to the window: moving to another row,
// in-place edits, the pop-up menu and Enter; refilling the list
// and finding rows through the list's view (list/BeamList.h).
#include <QComboBox>
#include <QLineEdit>

#include "FlagScope.h"
#include "FloorTabs.h"
#include "frmMain.h"
#include "app/pages/BeamPage.h"
#include "app/list/BeamList.h"
#include "app/pages/OpeningPage.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "controls/UiBeep.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::ConnectList()
{
    BeamList::Host host;
    host.enterBeam = [this](int32_t row, int32_t girId, bool& cancel) { EnterBeamRow(row, girId, cancel); };
    host.enterOpening = [this](int32_t row, int32_t slvId, bool& cancel) { EnterOpeningRow(row, slvId, cancel); };
    // A cell obeys the rules of the page's box of the same field; a text it
    // refuses leaves the cell showing the stored value again.
    host.edited = [this](int32_t, BeamList::Cell cell, const std::string& typed) {
        bool taken = false;
        switch (cell) {
        case BeamList::Cell::HoleDiameter: taken = opening_->TypeDiameterCell(typed); break;
        case BeamList::Cell::Lh: taken = opening_->TypeLhCell(typed); break;
        case BeamList::Cell::E: taken = opening_->TypeECell(typed); break;
        case BeamList::Cell::Span: taken = beam_->TypeSpanCell(typed); break;
        }
        if (!taken) GirList->Rewrite(Editor.Girder(), CalcMode);
    };
    // An Lh beyond the beam keeps the cell's editor open on the stored Lh.
    host.validateLh = [this](int32_t, bool& cancel) {
        if (const std::optional<std::string> keep = opening_->RefuseLhCell(grdGirList->EditText())) {
            grdGirList->SetEditText(*keep);
            cancel = true;
        }
    };
    GirList->SetHost(std::move(host));
}

void frmMain::RefreshGirList(const std::string& tabKey)
{
    GirList->Refill();
    Floors->ShowFloorName(tabKey);
}

int32_t frmMain::FindGirderRow(int32_t girId) const { return GirList->BeamRow(girId); }

int32_t frmMain::FindSleeveRow(int32_t slvId) const { return GirList->OpeningRow(slvId); }

void frmMain::grdGirList_BeforeRowColChange(int32_t, int32_t, int32_t newRow, int32_t, bool& cancel)
{
    GirList->BeforeRowColChange(newRow, cancel);
}

// An opening's row: the beam shown must have what its check needs.
void frmMain::EnterOpeningRow(int32_t row, int32_t slvId, bool& cancel)
{
    if (!RowSelecting && !beam_->ReadyForOpenings()) {
        cancel = true;
        return;
    }
    if (slvId <= 0 || !Editor.SelectOpening(slvId)) return;
    ActiveTabsInput->SetSelectedTab(2);
    ShowCurrentItem(row);
}

// A beam's row: in the strength study the opening shown must have its Lh.
void frmMain::EnterBeamRow(int32_t row, int32_t girId, bool& cancel)
{
    if (CalcMode == 1 && !RowSelecting && !opening_->HasLh()) {
        cancel = true;
        return;
    }
    if (girId <= 0 || !Editor.SelectBeam(girId)) return;
    ActiveTabsInput->SetSelectedTab(1);
    ShowCurrentItem(row);
}
