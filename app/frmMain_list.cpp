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
    host.edited = [this](int32_t row, BeamList::Cell cell, const std::string& typed) {
        switch (cell) {
        case BeamList::Cell::HoleDiameter: EditHoleDiameterCell(row, typed); break;
        case BeamList::Cell::Lh:
            EditNumberCell(row, typed, *opening_->mobjEditBox_txtHolePos, opening_->txtHolePos,
                           [this](const std::string& t) { opening_->mobjEditBox_txtHolePos_Validate(t); });
            break;
        case BeamList::Cell::E:
            EditNumberCell(row, typed, *opening_->mobjEditBox_txtHenshin, opening_->txtHenshin,
                           [this](const std::string& t) { opening_->mobjEditBox_txtHenshin_Validate(t); });
            break;
        case BeamList::Cell::Span:
            EditNumberCell(row, typed, *beam_->mobjEditBox_txtSpan, beam_->txtSpan,
                           [this](const std::string& t) { beam_->mobjEditBox_txtSpan_Validate(t); });
            break;
        }
    };
    host.validateLh = [this](int32_t, bool& cancel) { ValidateListLh(cancel); };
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
    if (!RowSelecting) {
        // A length of 0 is no length: the beam cannot be checked.
        if (!(zQJComProc::SafeCDbl(Variant(beam_->txtSpan->text().toStdString())) > 0)) {
            modMain::MsgError("長さLoを入力して下さい。");
            zQJCtlProc::SafeSetFocus(beam_->txtSpan);
            cancel = true;
            return;
        }
        if (Editor.Girder().Sekkei == 1 && Editor.Girder().ToubunOn != 0 && beam_->txtToubun->text().isEmpty()) {
            modMain::MsgError("等分布荷重を入力して下さい。");
            zQJCtlProc::SafeSetFocus(beam_->txtToubun);
            cancel = true;
            return;
        }
    }
    if (slvId <= 0 || !Editor.SelectOpening(slvId)) return;
    ActiveTabsInput->SetSelectedTab(2);
    ShowCurrentItem(row);
}

// A beam's row: in the strength study the opening shown must have its Lh.
void frmMain::EnterBeamRow(int32_t row, int32_t girId, bool& cancel)
{
    if (CalcMode == 1 && !RowSelecting && opening_->txtHolePos->text().isEmpty()) {
        modMain::MsgError("孔位置寸法Lhを入力して下さい。");
        zQJCtlProc::SafeSetFocus(opening_->txtHolePos);
        cancel = true;
        return;
    }
    if (girId <= 0 || !Editor.SelectBeam(girId)) return;
    ActiveTabsInput->SetSelectedTab(1);
    ShowCurrentItem(row);
}

// Refused before the cell takes it: the editor stays with the stored Lh,
// selected, as the page's box keeps a refused Lh.
void frmMain::ValidateListLh(bool& cancel)
{
    VSFlexGrid& g = *grdGirList;
    OpeningPage& page = *opening_;
    if (!page.mobjEditBox_txtHolePos) return;
    const std::string typed = g.EditText();
    if (!page.mobjEditBox_txtHolePos->Rules().Admits(typed)) return;
    if (page.LhInsideBeam(NumText::FromDouble(zQJComProc::SafeCDbl(Variant(typed))))) return;
    page.TellLhBeyondBeam();
    g.SetEditText(page.LhText());
    cancel = true;
}

// A cell's text obeys the rules of the page's box of the same field; a
// refused text beeps as the box would and the cell shows the stored value
// again. An accepted one goes through the box's handler, undo record and
// refusals included.
void frmMain::EditNumberCell(int32_t row, const std::string& typed, cls_vemEditBox& box, QLineEdit* input,
                             const std::function<void(const std::string&)>& handler)
{
    const zQJEditBox& rules = box.Rules();
    if (!rules.Admits(typed)) {
        if (rules.BeepFlag()) UiBeep::Beep();
        RewriteGirderRows(row);
        return;
    }
    const std::string text = NumText::FromDouble(zQJComProc::SafeCDbl(Variant(typed)));
    if (input == opening_->txtHolePos && !opening_->LhInsideBeam(text)) {
        opening_->RefuseLhBeyondBeam();
        RewriteGirderRows(row);
        return;
    }
    input->setText(QString::fromStdString(text));
    handler(text);
}

// The diameter is matched as the page's box matches a typed one; a text it
// refuses leaves the opening as it is.
void frmMain::EditHoleDiameterCell(int32_t row, const std::string& typed)
{
    const int entry = opening_->HoleDiameterEntry(typed);
    if (entry < 0) {
        UiBeep::Beep();
        RewriteGirderRows(row);
        return;
    }
    {
        FlagScope filling(Filling, true);
        opening_->cboWelkorHole->setCurrentIndex(entry);
        opening_->cboWelkorHole->setEditText(opening_->cboWelkorHole->itemText(entry));
    }
    opening_->cboWelkorHole_Click();
}
