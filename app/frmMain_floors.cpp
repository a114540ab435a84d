// The floor commands: adding, copying, deleting and moving a floor. The
// tabs follow the store's display order; the list shows the floor chosen.
#include <algorithm>
#include <optional>

#include "FlagScope.h"
#include "frmMain.h"
#include "UndoCommands.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

std::string TabKeyOf(int32_t floorId) { return "ID=" + NumText::FromDouble(floorId); }

} // namespace

void frmMain::AddFloor()
{
    Edit().AddFloor();
    BuildFloorTabs();
    ActiveTabsMain->SetSelectedTab(ActiveTabsMain->Count());
    RefreshGirList("");
    SelectFloorRow(grdGirList->Rows() - 2);
}

void frmMain::CopyFloor()
{
    Services* services = modMain::App().services;
    if (services == nullptr) return;
    const std::optional<std::string> answer =
        services->InputBox("新しい階名を入力して下さい。", "階コピー", Editor.Floor().FloorName);
    if (!answer || answer->empty()) return;

    Edit().CopyFloor(*answer);
    BuildFloorTabs();
    ActiveTabsMain->SetSelectedTab(ActiveTabsMain->Count());
    RefreshGirList("");
    SelectFloorRow(grdGirList->Rows() - 2);
}

void frmMain::DeleteFloor()
{
    if (ActiveTabsMain->SelectedTab() == 1) {
        modMain::MsgError("1番目の階は削除できません");
        return;
    }
    if (modMain::MsgQuestion("階名「" + Editor.Floor().FloorName + "」 を削除してもよろしいですか？") == 7) return;
    Undos->ShowUndoTools(Edit().DeleteFloor());
    ActiveTabsMain->Remove(ActiveTabsMain->SelectedTab());
    ActiveTabsMain_FloorSelected(ActiveTabsMain->SelectedTab());
    BuildFloorTabs();
    RefreshGirList("");
    SelectFloorRow(grdGirList->Rows() - 1);
}

void frmMain::MoveFloor(bool right)
{
    if (Edit().MoveFloor(right).idle) return;

    TabStrip& tabs = *ActiveTabsMain;
    tabs.SetRedraw(false);
    {
        FlagScope lock(JudgeLock, true);
        for (int32_t i = tabs.Count(); i >= 2; --i) tabs.Remove(i);
    }
    BuildFloorTabs();
    tabs.SetSelectedTab(tabs.IndexOf(TabKeyOf(Editor.Floor().FloorID)));
    tabs.SetRedraw(true);
}

// Makes the row current with its item loaded (the row changes even when
// it was current already) and brings it into view. Below the first data
// row, as a floor with one beam in the zone study gives, the first data
// row is taken, so that the floor's own beam is the current one.
void frmMain::SelectFloorRow(int32_t row)
{
    VSFlexGrid& g = *grdGirList;
    {
        FlagScope selecting(RowSelecting, true);
        g.SetRow(-1);
        g.SetRow(std::max(row, 2));
    }
    const int32_t current = g.Row();
    if (current < g.TopRow() || current > g.BottomRow()) g.SetTopRow(current);
}
