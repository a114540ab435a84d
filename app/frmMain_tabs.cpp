// The floor tabs: one tab per floor, keyed "ID=" and the floor id, tab 1
// always the floor at display position 1.
#include "FlagScope.h"
#include "frmMain.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"
#include "texts/modPrint_text.h"

namespace {

std::string TabKey(int32_t floorId) { return "ID=" + std::to_string(floorId); }

// The floor id of a tab key; 0 or less selects nothing.
int32_t FloorIdOf(const std::string& key)
{
    return key.size() > 3 ? zQJComProc::SafeCLng(Variant(key.substr(3))) : 0;
}

} // namespace

int32_t frmMain::BuildFloorTabs()
{
    const clsWELKORData& store = Editor.Project();
    const int32_t n = store.GetFloorCount();
    int32_t first = 0;
    for (int32_t j = 1; j <= n; ++j) {
        for (int32_t i = 1; i <= n; ++i) {
            FloorRecord f;
            store.GetFloor(i, f, 1);
            if (f.DispOrder != j) continue;
            const std::string key = TabKey(f.FloorID);
            if (j == 1) {
                first = f.FloorID;
                if (ActiveTabsMain->Count() < 1) ActiveTabsMain->Add(1, key, f.FloorName);
                ActiveTabsMain->SetKey(1, key);
                ActiveTabsMain->SetCaption(1, f.FloorName);
                tbrMain->Tools("txtKouji").SetText(modPrint::JoinLines(f.Bukken));
            } else if (const int32_t at = ActiveTabsMain->IndexOf(key); at > 0) {
                ActiveTabsMain->SetCaption(at, f.FloorName);
            } else {
                ActiveTabsMain->Add(ActiveTabsMain->Count() + 1, key, f.FloorName);
            }
        }
    }
    const int32_t p = Editor.Floor().DispOrder;
    const bool left = n > 1 && p != 1;
    const bool right = n > 1 && p != n;
    tbrMain->Tools("cmdFloorLeft").SetEnabled(left);
    tbrMain->Tools("cmdFloorRight").SetEnabled(right);
    return first;
}

void frmMain::ShowFloorName(const std::string& tabKey)
{
    const std::string key = tabKey.empty() ? ActiveTabsMain->Key(ActiveTabsMain->SelectedTab()) : tabKey;
    const int32_t floorId = FloorIdOf(key);
    if (floorId <= 0) return;
    Editor.SelectFloor(floorId);
    tbrMain->Tools("txtFloor").SetText(Editor.Floor().FloorName);
}

// A failing step is skipped and the next one runs.
void frmMain::ActiveTabsMain_FloorSelected(int32_t tabIndex)
{
    if (JudgeLock) return;
    const std::string key = ActiveTabsMain->Key(tabIndex);
    const int32_t floorId = FloorIdOf(key);
    if (floorId <= 0) return;
    FlagScope selecting(RowSelecting, true);
    auto step = [this](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    step([&] { Editor.SelectFloor(floorId); });
    step([&] { BuildFloorTabs(); });
    step([&] { RefreshGirList(key); });
    step([&] { grdGirList->SetRow(2); });
    step([&] { ShowFloorName(key); });
}
