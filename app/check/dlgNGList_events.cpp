// The list of failed checks: layout, closing and the jump to an opening.
#include <QLabel>
#include <QPushButton>

#include "app/DialogKit.h"
#include "app/frmMain.h"
#include "common/zQJComProc.h"
#include "common/zQJIni.h"
#include "controls/zKTForm.h"
#include "data/modMain.h"
#include "dlgNGList.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/zQJGetSys.h"

using namespace DialogKit;

namespace {

constexpr const char* kIniFile = "Welkor3.ini";
constexpr const char* kSection = "dlgNGリスト";
constexpr const char* kWidthKeys[] = {"WidthNo1",    "WidthNo2",    "Width梁符号", "Width通り",
                                      "Width型式",   "Width孔位置", "Width高さ",   "Width判定"};

int32_t IdAt(const VSFlexGrid& g, int32_t row, int32_t col)
{
    return zQJComProc::SafeCLng(Variant(g.TextMatrix(row, col)));
}

} // namespace

// The grid fills the window above the button; a size that comes out
// negative leaves its control as it was.
void dlgNGリスト::Form_Resize()
{
    float bx = 0, by = 0;
    try {
        Sys().GetFormBorderWidth(BorderStyle(), bx, by);
    } catch (...) {
        return;
    }
    Place(grdGirList, 60, 60, Width() - 2.0 * bx - 120, Height() - HeightOf(cmdClose) - 4.0 * by - 360);
    MoveTo(cmdClose, WidthOf(grdGirList) - WidthOf(cmdClose) - 120, HeightOf(grdGirList) + 80);
    MoveTo(lblInfo, 60, TopOf(cmdClose) + 150);
}

void dlgNGリスト::resizeEvent(QResizeEvent* event)
{
    FormBase::resizeEvent(event);
    if (IsLoaded()) Form_Resize();
}

void dlgNGリスト::Form_Unload(bool&)
{
    try {
        zKTForm::SaveFormPos(*this, kIniFile, kSection);
        zQJIni& ini = modMain::App().gobjIni;
        ini.prpFileName(kIniFile);
        ini.prpSecName(kSection);
        for (int32_t c = 0; c < 8; ++c) ini.Write_Value(kWidthKeys[c], grdGirList->ColWidth(c));
    } catch (...) {
        // Placement and widths are not kept this time.
    }
}

void dlgNGリスト::cmdClose_Click() { Unload(); }

// The main-list row of a listed opening: the row noted when the list was
// built while it still holds that opening, else the opening's row now; 0
// when the opening is not in the list shown.
int32_t dlgNGリスト::MainRowOf(int32_t listRow) const
{
    if (listRow <= 0 || listRow >= grdGirList->Rows()) return 0;
    const auto i = static_cast<std::size_t>(listRow);
    const int32_t slvId = i < listedIds_.size() ? listedIds_[i] : 0;
    if (slvId <= 0) return 0;
    const VSFlexGrid& main = *owner_->grdGirList;
    const int32_t m = IdAt(*grdGirList, listRow, 9);
    if (m > 0 && m < main.Rows() && IdAt(main, m, 19) == slvId) return m;
    return owner_->FindSleeveRow(slvId);
}

// Choosing a row makes its opening current in the main list, expands its
// beam and scrolls the main list to it, even when the main list refused
// the move.
void dlgNGリスト::grdGirList_BeforeRowColChange(int32_t, int32_t, int32_t newRow, int32_t, bool&)
{
    const int32_t m = MainRowOf(newRow);
    if (m <= 0) return;
    VSFlexGrid& main = *owner_->grdGirList;
    main.SetRow(m);
    SleeveRecord sleeve;
    if (modMain::App().gobjWelkorData->GetSleeve(IdAt(main, m, 19), sleeve, 0) == 1) {
        for (int32_t r = 2; r < main.Rows(); ++r) {
            if (IdAt(main, r, 2) != sleeve.GirID) continue;
            if (main.IsCollapsed(r) != 0) main.SetIsCollapsed(r, 0);
            break;
        }
    }
    if (m < main.TopRow() || m > main.BottomRow()) main.SetTopRow(m);
}
