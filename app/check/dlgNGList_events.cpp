// The list of failed checks: layout, closing and the jump to an opening.
#include <QLabel>
#include <QPushButton>

#include "app/DialogKit.h"
#include "app/SettingsFile.h"
#include "common/zQJComProc.h"
#include "common/zQJIni.h"
#include "controls/zKTForm.h"
#include "data/modMain.h"
#include "dlgNGList.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/zQJGetSys.h"

namespace {

constexpr const char* kWidthKeys[] = {"WidthNo1",    "WidthNo2",    "Width梁符号", "Width通り",
                                      "Width型式",   "Width孔位置", "Width高さ",   "Width判定"};

} // namespace

// The grid fills the window above the button; a size that comes out
// negative leaves its control as it was.
void dlgNGリスト::Form_Resize()
{
    using DialogKit::Place, DialogKit::MoveTo, DialogKit::TopOf, DialogKit::WidthOf, DialogKit::HeightOf;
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
        zKTForm::SaveFormPos(*this, SettingsFile::kName, SettingsFile::kNGListSection);
        zQJIni& ini = modMain::App().gobjIni;
        ini.prpFileName(SettingsFile::kName);
        ini.prpSecName(SettingsFile::kNGListSection);
        for (int32_t c = 0; c < 8; ++c) ini.Write_Value(kWidthKeys[c], grdGirList->ColWidth(c));
    } catch (...) {
        // Placement and widths are not kept this time.
    }
}

void dlgNGリスト::cmdClose_Click() { Unload(); }

// The opening of a list row, 0 for none.
int32_t dlgNGリスト::ListedOpening(int32_t listRow) const
{
    if (listRow <= 0 || listRow >= grdGirList->Rows()) return 0;
    const auto i = static_cast<std::size_t>(listRow);
    return i < listedIds_.size() ? listedIds_[i] : 0;
}

// Choosing a row makes its opening current in the main list, expands its
// beam and scrolls the main list to it, even when the main list refused
// the move; an opening the main list does not show is left alone.
void dlgNGリスト::grdGirList_BeforeRowColChange(int32_t, int32_t, int32_t newRow, int32_t, bool&)
{
    const int32_t slvId = ListedOpening(newRow);
    if (slvId <= 0 || !host_.openingRow || host_.openingRow(slvId) <= 0) return;
    if (host_.showOpening) host_.showOpening(slvId);
}
