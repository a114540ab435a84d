// Committing the edits of the input pages: the record is stored as a change
// of the project, the opening is checked again (or the zone view shown) and
// the beam's rows of the list rewritten. Beside them the handlers of the
// ring list, the neighbouring ring and the re-selection buttons.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "app/frmMain.h"
#include "check/OpeningCheck.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::CommitGirder(bool reselect)
{
    if (Filling) return;
    StoreGirder(true);
    if (CalcMode == 1) JudgeSleeve(reselect, reselect, true);
    else ShowZoneResult();
    if (grdGirList->Row() > 0 && !Filling) RewriteGirderRows(grdGirList->Row());
}

void frmMain::CommitSleeve()
{
    if (Filling) return;
    StoreSleeve(CurSleeve, true);
    if (CalcMode == 1) JudgeSleeve(false, false, true);
    else ShowZoneResult();
    if (grdGirList->Row() > 0 && !Filling) RewriteGirderRows(grdGirList->Row());
}

// Storing an opening may move it among the beam's openings; the window's
// copy of the beam must follow, or storing the copy would put the old order
// back and the engine would see wrong neighbours.
// Unmarked, the project keeps the modified flag it had: the store re-sorts
// the beam's openings by storing the beam as an edit, and the check's own
// stores are no edit.
void frmMain::StoreSleeve(const SleeveRecord& sleeve, bool markModified)
{
    clsWELKORData& store = *modMain::App().gobjWelkorData;
    const bool wasModified = store.GetModified();
    store.SetSleeve(sleeve, nullptr, markModified);
    if (!markModified) store.SetModified(wasModified);
    if (sleeve.GirID == CurGirder.GirID) RefreshSleeveOrder();
}

void frmMain::StoreGirder(bool markModified)
{
    RefreshSleeveOrder();
    modMain::App().gobjWelkorData->SetGirder(CurGirder, markModified);
}

void frmMain::RefreshSleeveOrder()
{
    GirderRecord stored;
    if (modMain::App().gobjWelkorData->GetGirder(CurGirder.GirID, stored, 0) == 1) CurGirder.SlvIDs = stored.SlvIDs;
}

// The candidate of the chosen entry becomes the opening's ring; with none,
// the opening has no ring and carries the evaluation's code. Stores nothing
// while the pages are filled by code.
void frmMain::cboWelkorType_Click()
{
    const int32_t entry = cboWelkorType->currentIndex() + 1;
    const int32_t k = entry >= 1 && entry <= CandCount ? CandIndex[entry] : 0;
    OpeningCheck::TakeRing(CurSleeve, CandEval, CandTotal, k);
    CommitSleeve();
}

void frmMain::cboPMinWelkor_Click()
{
    if (CalcMode == 1) JudgeSleeve(false, false, false);
    ShowPitchToNeighbour();
}

// The least pitch between the opening's ring and the neighbouring ring chosen.
void frmMain::ShowPitchToNeighbour()
{
    std::string own;
    if (CalcMode == 1) {
        const auto kind = static_cast<uint8_t>(std::clamp(CurSleeve.WelkorKind, 0, 255));
        own = modWelkor::GetRingMark(CurSleeve.WelkorDia, kind, CurSleeve.WelkorName);
    } else {
        own = cboWelkor->currentText().toStdString();
    }
    const std::string neighbour = cboPMinWelkor->currentText().toStdString();
    txtPMin->setText(QString::fromStdString(modMain::GetMinHolePitch(own, neighbour, CurGirder.Kouzou)));
}

void frmMain::cmd再引当_Click(int16_t)
{
    JudgeSleeve(true, false, true);
    RewriteGirderRows(grdGirList->Row());
    const int32_t row = FindGirderRow(CurGirder.GirID);
    if (row > 0) grdGirList->SetIsCollapsed(row, 0);
}
