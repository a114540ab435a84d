// The beam list's events: moving to another row, in-place edits, node
// state, the pop-up menu and Enter; refilling the list and finding rows.
#include <QComboBox>
#include <QLineEdit>

#include "FlagScope.h"
#include "frmMain.h"
#include "modMain_grid.h"
#include "common/NumText.h"
#include "common/zQJComProc.h"
#include "controls/UiBeep.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

int32_t IdAt(const VSFlexGrid& g, int32_t row, int32_t col)
{
    return zQJComProc::SafeCLng(Variant(g.TextMatrix(row, col)));
}

} // namespace

void frmMain::RefreshGirList(const std::string& tabKey)
{
    FlagScope selecting(RowSelecting, true);
    modMain::FillGirderGrid(*grdGirList, Editor.Floor().FloorID, false, CalcMode);
    ShowFloorName(tabKey);
}

int32_t frmMain::FindGirderRow(int32_t girId) const
{
    for (int32_t r = 1; r < grdGirList->Rows(); ++r)
        if (IdAt(*grdGirList, r, 2) == girId) return r;
    return 0;
}

int32_t frmMain::FindSleeveRow(int32_t slvId) const
{
    for (int32_t r = 1; r < grdGirList->Rows(); ++r)
        if (IdAt(*grdGirList, r, 19) == slvId) return r;
    return 0;
}

void frmMain::grdGirList_BeforeRowColChange(int32_t, int32_t, int32_t newRow, int32_t, bool& cancel)
{
    if (newRow < 2) return;
    int32_t page = 1;
    if (grdGirList->RowOutlineLevel(newRow) != 0) {
        if (!RowSelecting) {
            // A length of 0 is no length: the beam cannot be checked.
            if (!(zQJComProc::SafeCDbl(Variant(txtSpan->text().toStdString())) > 0)) {
                modMain::MsgError("長さLoを入力して下さい。");
                zQJCtlProc::SafeSetFocus(txtSpan);
                cancel = true;
                return;
            }
            if (Editor.Girder().Sekkei == 1 && Editor.Girder().ToubunOn != 0 && txtToubun->text().isEmpty()) {
                modMain::MsgError("等分布荷重を入力して下さい。");
                zQJCtlProc::SafeSetFocus(txtToubun);
                cancel = true;
                return;
            }
        }
        const int32_t slvId = IdAt(*grdGirList, newRow, 19);
        if (slvId <= 0 || !Editor.SelectOpening(slvId)) return;
        page = 2;
    } else {
        if (CalcMode == 1 && !RowSelecting && txtHolePos->text().isEmpty()) {
            modMain::MsgError("孔位置寸法Lhを入力して下さい。");
            zQJCtlProc::SafeSetFocus(txtHolePos);
            cancel = true;
            return;
        }
        const int32_t girId = IdAt(*grdGirList, newRow, 2);
        if (girId <= 0 || !Editor.SelectBeam(girId)) return;
    }
    ActiveTabsInput->SetSelectedTab(page);
    ShowCurrentItem(newRow);
}

void frmMain::grdGirList_BeforeEdit(int32_t row, int32_t col, bool& cancel)
{
    cancel = true;
    if (row < 2) return;
    const bool opening = grdGirList->RowOutlineLevel(row) != 0;
    if (opening ? (col == 6 || col == 8 || col == 9) : col == 14) cancel = false;
}

// A cell's text obeys the rules of the page's box of the same field; a
// refused text beeps as the box would and the cell shows the stored value
// again. An accepted one goes through the box's handler, undo record and
// refusals included.
void frmMain::grdGirList_AfterEdit(int32_t row, int32_t col)
{
    if (row < 2) return;
    VSFlexGrid& g = *grdGirList;
    const bool opening = g.RowOutlineLevel(row) != 0;
    const std::string typed = g.TextMatrix(row, col);
    if (opening && col == 6) {
        EditHoleDiameterCell(row, typed);
    } else if (opening && col == 8) {
        EditNumberCell(row, typed, *mobjEditBox_txtHolePos, txtHolePos, &frmMain::mobjEditBox_txtHolePos_Validate);
    } else if (opening && col == 9) {
        EditNumberCell(row, typed, *mobjEditBox_txtHenshin, txtHenshin, &frmMain::mobjEditBox_txtHenshin_Validate);
    } else if (!opening && col == 14) {
        EditNumberCell(row, typed, *mobjEditBox_txtSpan, txtSpan, &frmMain::mobjEditBox_txtSpan_Validate);
    }
}

// Refused before the cell takes it: the editor stays with the stored Lh,
// selected, as the page's box keeps a refused Lh.
void frmMain::grdGirList_ValidateEdit(int32_t row, int32_t col, bool& cancel)
{
    VSFlexGrid& g = *grdGirList;
    if (row < 2 || col != 8 || g.RowOutlineLevel(row) == 0 || !mobjEditBox_txtHolePos) return;
    const std::string typed = g.EditText();
    if (!mobjEditBox_txtHolePos->Rules().Admits(typed)) return;
    if (LhInsideBeam(NumText::FromDouble(zQJComProc::SafeCDbl(Variant(typed))))) return;
    TellLhBeyondBeam();
    g.SetEditText(LhText());
    cancel = true;
}

void frmMain::EditNumberCell(int32_t row, const std::string& typed, cls_vemEditBox& box, QLineEdit* input,
                             void (frmMain::*handler)(const std::string&))
{
    const zQJEditBox& rules = box.Rules();
    if (!rules.Admits(typed)) {
        if (rules.BeepFlag()) UiBeep::Beep();
        RewriteGirderRows(row);
        return;
    }
    const std::string text = NumText::FromDouble(zQJComProc::SafeCDbl(Variant(typed)));
    if (input == txtHolePos && !LhInsideBeam(text)) {
        RefuseLhBeyondBeam();
        RewriteGirderRows(row);
        return;
    }
    input->setText(QString::fromStdString(text));
    (this->*handler)(text);
}

// The diameter is matched as the page's box matches a typed one; a text it
// refuses leaves the opening as it is.
void frmMain::EditHoleDiameterCell(int32_t row, const std::string& typed)
{
    const int entry = HoleDiameterEntry(typed);
    if (entry < 0) {
        UiBeep::Beep();
        RewriteGirderRows(row);
        return;
    }
    {
        FlagScope filling(Filling, true);
        cboWelkorHole->setCurrentIndex(entry);
        cboWelkorHole->setEditText(cboWelkorHole->itemText(entry));
    }
    cboWelkorHole_Click();
}

void frmMain::grdGirList_BeforeCollapse(int32_t row, int32_t state, bool&)
{
    if (row < 2) return;
    clsWELKORData& store = *modMain::App().gobjWelkorData;
    GirderRecord girder;
    if (store.GetGirder(IdAt(*grdGirList, row, 2), girder, 0) == 0) return;
    if (girder.Collapsed == state) return;
    girder.Collapsed = static_cast<uint8_t>(state);
    store.SetGirder(girder, false);  // a view state, not an edit
    if (girder.GirID == Editor.Girder().GirID) Editor.EditBeam({BeamField::Collapsed, static_cast<double>(state)});
}

void frmMain::grdGirList_MouseUp(int button, int shift, float, float)
{
    if (button == 2 && shift == 0) tbrMain->PopupMenu("PopUp2");
}

void frmMain::grdGirList_KeyDown(int& keyCode, int shift)
{
    const int32_t row = grdGirList->Row();
    if (row <= 0 || keyCode != 13 || shift != 0) return;
    if (!grdGirList->TextMatrix(row, 2).empty()) zQJCtlProc::SafeSetFocus(cboKouzou);
    else if (!grdGirList->TextMatrix(row, 19).empty()) zQJCtlProc::SafeSetFocus(txtHolePos);
}
