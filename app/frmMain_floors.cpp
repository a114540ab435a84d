// The floor commands: adding, copying, deleting and moving a floor. The
// tabs follow the store's display order; the list shows the floor chosen.
#include <algorithm>
#include <optional>

#include "FlagScope.h"
#include "frmMain.h"
#include "calc/modDummy.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

clsWELKORData& Store() { return *modMain::App().gobjWelkorData; }

std::string TabKeyOf(int32_t floorId) { return "ID=" + NumText::FromDouble(floorId); }

// A new floor record for the copy: its name, and of the project floor's
// values those the copy has always taken over; the others stay 0, since
// the project-wide values in force are those of the first record.
FloorRecord CopiedFloor(const std::string& name, const FloorRecord& project)
{
    FloorRecord f;
    f.FloorName = name;
    f.Date = project.Date;
    f.Person = project.Person;
    f.Bukken = project.Bukken;
    f.PitchSRC = project.PitchSRC;
    f.FutanMenseki = project.FutanMenseki;
    f.HoleRatio = project.HoleRatio;
    f.PrintFlag = project.PrintFlag;
    return f;
}

} // namespace

void frmMain::AddFloor()
{
    const int32_t floorId = modDummy::MakeNewProject();
    Store().GetFloor(floorId, Editor.Floor(), 0);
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

    clsWELKORData& store = Store();
    const int32_t source = Editor.Floor().FloorID;
    FloorRecord floor = CopiedFloor(*answer, store.GetProjectFloor());
    store.AddFloor(floor);
    CopyFloorGirders(source, floor.FloorID);
    Editor.SelectFloor(floor.FloorID);
    BuildFloorTabs();
    ActiveTabsMain->SetSelectedTab(ActiveTabsMain->Count());
    RefreshGirList("");
    SelectFloorRow(grdGirList->Rows() - 2);
}

// Every beam of the source floor with its openings, under new ids; the
// beams added meanwhile are not visited.
void frmMain::CopyFloorGirders(int32_t fromFloor, int32_t toFloor)
{
    clsWELKORData& store = Store();
    const clsWELKORData::GirderSnapshot snapshot = store.GetGirderSnapshot();
    for (const GirderRecord& source : snapshot.girders) {
        if (source.FloorID != fromFloor) continue;
        GirderRecord copy = source;
        copy.FloorID = toFloor;
        copy.SlvIDs.Clear();
        store.AddGirder(copy, nullptr, false);
        for (int32_t slvId : source.SlvIDs) {
            SleeveRecord sleeve;
            if (store.GetSleeve(slvId, sleeve, 0) != 1) continue;
            sleeve.FloorID = toFloor;
            sleeve.GirID = copy.GirID;
            store.AddSleeve(sleeve, nullptr);
        }
    }
}

void frmMain::DeleteFloor()
{
    if (ActiveTabsMain->SelectedTab() == 1) {
        modMain::MsgError("1番目の階は削除できません");
        return;
    }
    if (modMain::MsgQuestion("階名「" + Editor.Floor().FloorName + "」 を削除してもよろしいですか？") == 7) return;
    Store().DeleteFloor(Editor.Floor().FloorID);
    DropDeletedUndo();
    ActiveTabsMain->Remove(ActiveTabsMain->SelectedTab());
    ActiveTabsMain_FloorSelected(ActiveTabsMain->SelectedTab());
    BuildFloorTabs();
    RefreshGirList("");
    SelectFloorRow(grdGirList->Rows() - 1);
}

void frmMain::MoveFloor(bool right)
{
    clsWELKORData& store = Store();
    const int32_t n = store.GetFloorCount();
    const int32_t p = Editor.Floor().DispOrder;
    if (right ? p + 1 > n : p < 2) return;
    const int32_t target = right ? p + 1 : p - 1;
    for (int32_t i = 1; i <= n; ++i) {
        FloorRecord other;
        store.GetFloor(i, other, 1);
        if (other.DispOrder != target) continue;
        other.DispOrder = p;
        store.SetFloor(other, true);
        Editor.PlaceFloor(target);
        break;
    }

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
