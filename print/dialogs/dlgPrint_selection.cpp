// Choosing what to print: the floor list, the beam grid of the floor in
// hand, and the selection collected in print order. Every print flag is
// stored by the editor's command the caller hands in, without the modified
// mark: choosing what to print leaves the project saved, though the flags
// go with it at the next save.
#include <QListWidget>

#include "common/Variant.h"
#include "common/modNale.h"
#include "common/zQJComProc.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "dlgPrint.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

using G = VSFlexGrid;

const clsWELKORData& Store() { return *modMain::App().gobjWelkorData; }

// The floor whose tab stands at display position p (from 1).
bool FloorAtPosition(const clsWELKORData& store, int32_t p, FloorRecord& floor)
{
    for (int32_t i = 1; i <= store.GetFloorCount(); ++i) {
        FloorRecord f;
        if (store.GetFloor(i, f, 1) == 1 && f.DispOrder == p) {
            floor = std::move(f);
            return true;
        }
    }
    return false;
}

// Columns left visible: the running number, the box, mark, grid line,
// size, grade and length.
bool ShownColumn(int32_t c) { return c == 1 || c == 6 || c == 7 || c == 8 || c == 9 || c == 14; }

} // namespace

void dlg印刷::FillFloorList()
{
    filling_ = true;
    try {
        lstFloor->clear();
        FloorIds.clear();
        const clsWELKORData& store = Store();
        for (int32_t p = 1; p <= store.GetFloorCount(); ++p) {
            FloorRecord f;
            if (!FloorAtPosition(store, p, f)) continue;
            auto* item = new QListWidgetItem(QString::fromStdString(f.FloorName));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(f.PrintFlag == 1 ? Qt::Checked : Qt::Unchecked);
            lstFloor->addItem(item);
            FloorIds.push_back(f.FloorID);
        }
    } catch (...) {
        filling_ = false;
        throw;
    }
    filling_ = false;
}

void dlg印刷::CollectSelection(int32_t& count, List1<int32_t>& ids) const
{
    const clsWELKORData& store = Store();
    for (int32_t p = 1; p <= store.GetFloorCount(); ++p) {
        FloorRecord f;
        if (!FloorAtPosition(store, p, f) || f.PrintFlag != 1) continue;
        for (const int32_t girId : f.GirIDs) {
            GirderRecord g;
            if (store.GetGirder(girId, g, 0) == 1 && g.PrintFlag == 1) modNale::AddLngItem(count, ids, girId);
        }
    }
}

void dlg印刷::lstFloor_ItemCheck(int item)
{
    if (item < 0 || static_cast<size_t>(item) >= FloorIds.size() || !flags_) return;
    flags_(true, FloorIds[static_cast<size_t>(item)], lstFloor->item(item)->checkState() == Qt::Checked);
}

void dlg印刷::lstFloor_Click()
{
    const int row = lstFloor->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= FloorIds.size()) return;
    const int32_t floorId = FloorIds[static_cast<size_t>(row)];
    if (floorId == CurrentFloorId) return;
    CurrentFloorId = floorId;
    ShowFloorGirders();
}

void dlg印刷::ShowFloorGirders()
{
    G& g = *grdGirList;
    if (filler_) filler_(g, CurrentFloorId, false, 2);
    const int32_t last = g.Rows() - 1;
    if (last >= 1) g.SetCell(G::flexcpPictureAlignment, 1, 1, last, 1, G::flexAlignCenterCenter);
    const clsWELKORData& store = Store();
    for (int32_t r = 1; r <= last; ++r) {
        const int32_t girId = RowGirder(r);
        GirderRecord girder;
        if (girId == 0 || store.GetGirder(girId, girder, 0) != 1) {
            g.SetRowHidden(r, true);
            continue;
        }
        g.SetCell(G::flexcpChecked, r, 1, girder.PrintFlag == 1 ? G::flexChecked : G::flexUnchecked);
    }
    for (int32_t c = 1; c < g.Cols(); ++c) g.SetColHidden(c, !ShownColumn(c));
}

int32_t dlg印刷::RowGirder(int32_t row) const
{
    return zQJComProc::SafeCLng(Variant(grdGirList->TextMatrix(row, 2)));
}

void dlg印刷::StoreGirderFlag(int32_t girId, bool on) const
{
    if (girId != 0 && flags_) flags_(false, girId, on);
}

// The row's box; with store, also the flag of the row's beam.
void dlg印刷::SetRowCheck(int32_t row, bool on, bool store)
{
    grdGirList->SetCell(G::flexcpChecked, row, 1, on ? G::flexChecked : G::flexUnchecked);
    if (store) StoreGirderFlag(RowGirder(row), on);
}

// Only the box may be edited.
void dlg印刷::grdGirList_BeforeEdit(int32_t row, int32_t col, bool& cancel)
{
    if (col != 1 || RowGirder(row) == 0) cancel = true;
}

// The flag ends as the box shows it after the click.
void dlg印刷::grdGirList_AfterEdit(int32_t row, int32_t col)
{
    if (col != 1) return;
    const Variant state = grdGirList->Cell(G::flexcpChecked, row, 1);
    StoreGirderFlag(RowGirder(row), zQJComProc::SafeCLng(state) == G::flexChecked);
}

void dlg印刷::cmdSelect_Click(int index)
{
    for (int32_t r = 1; r < grdGirList->Rows(); ++r) SetRowCheck(r, index == 0, true);
}

void dlg印刷::grdGirList_MouseUp(int button, int shift, float /*x*/, float /*y*/)
{
    if (button == 2 && shift == 0) tbrMain->PopupMenu("PopUp1");
}

// The popup's commands tick or clear the selected rows and store their
// beams' flags, as the select-all buttons do, so that what prints is what
// the grid shows.
void dlg印刷::tbrMain_ToolClick(const std::string& tool)
{
    if (tool != "P1Select" && tool != "P1UnSelect") return;
    const bool on = tool == "P1Select";
    const int32_t from = on ? G::flexUnchecked : G::flexChecked;
    std::vector<int32_t> rows;
    for (int32_t i = 0; i < grdGirList->SelectedRows(); ++i) rows.push_back(grdGirList->SelectedRow(i));
    for (const int32_t r : rows)
        if (zQJComProc::SafeCLng(grdGirList->Cell(G::flexcpChecked, r, 1)) == from) SetRowCheck(r, on, true);
}
