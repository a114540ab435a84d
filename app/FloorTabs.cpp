// The floor tabs and the floor commands.
#include "FloorTabs.h"

#include <algorithm>
#include <optional>

#include "EditSession.h"
#include "FlagScope.h"
#include "SessionSends.h"
#include "UndoCommands.h"
#include "app/list/BeamList.h"
#include "check/ProjectEditor.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"
#include "texts/modPrint_text.h"

namespace {

// The three characters "ID=" are what FloorIdOf cuts off again, so both must change together:
// floor 7 gives "ID=7", and that gives back 7.
std::string TabKey(int32_t floorId) { return "ID=" + std::to_string(floorId); }

// The floor id of a tab key; 0 or less selects nothing.
int32_t FloorIdOf(const std::string& key)
{
    // An empty key, or "ID=" with nothing after it, answers 0, which the callers take as no floor
    // and return.
    return key.size() > 3 ? zQJComProc::SafeCLng(Variant(key.substr(3))) : 0;
}

} // namespace

// Walks the display positions in order and, for each, searches the store for the floor holding it.
// A floor whose key has a tab only gets its caption renewed; one without is appended at the end.
// Tabs are neither removed nor reordered here, so DeleteFloor removes its own tab and MoveFloor
// cuts the strip down first.
int32_t FloorTabs::BuildFloorTabs()
{
    const clsWELKORData& store = p_.session.Editor().Project();
    const int32_t n = store.GetFloorCount();
    int32_t first = 0;
    for (int32_t j = 1; j <= n; ++j) {
        for (int32_t i = 1; i <= n; ++i) {
            FloorRecord f;
            store.GetFloor(i, f, 1);
            if (f.DispOrder != j) continue;
            const std::string key = TabKey(f.FloorID);
            // Position 1 takes tab 1 whatever key that tab had before. This gives the single tab
            // left by MoveFloor its new floor.
            if (j == 1) {
                first = f.FloorID;
                if (p_.tabs.Count() < 1) p_.tabs.Add(1, key, f.FloorName);
                p_.tabs.SetKey(1, key);
                p_.tabs.SetCaption(1, f.FloorName);
                p_.tools.Tools("txtKouji").SetText(modPrint::JoinLines(f.Bukken));
            } else if (const int32_t at = p_.tabs.IndexOf(key); at > 0) {
                p_.tabs.SetCaption(at, f.FloorName);
            } else {
                p_.tabs.Add(p_.tabs.Count() + 1, key, f.FloorName);
            }
        }
    }
    // The arrows go by the current floor, not the selected tab. With three floors and position 1,
    // only the right arrow is enabled; with one floor, neither is.
    const int32_t p = p_.session.Editor().Floor().DispOrder;
    const bool left = n > 1 && p != 1;
    const bool right = n > 1 && p != n;
    p_.tools.Tools("cmdFloorLeft").SetEnabled(left);
    p_.tools.Tools("cmdFloorRight").SetEnabled(right);
    return first;
}

void FloorTabs::ShowFloorName(const std::string& tabKey)
{
    const std::string key = tabKey.empty() ? p_.tabs.Key(p_.tabs.SelectedTab()) : tabKey;
    const int32_t floorId = FloorIdOf(key);
    if (floorId <= 0) return;
    SessionSends::Quiet(p_.session, [floorId](ProjectEditor& e) { e.SelectFloor(floorId); });
    p_.tools.Tools("txtFloor").SetText(p_.session.Editor().Floor().FloorName);
}

// The tabs follow the floors an answer added or rewrote; the floor's name
// follows every floor shown anew.
void FloorTabs::Follow()
{
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) {
        // Only changed floors rebuild the tabs; a refill alone renews just the name.
        if (view.floors.Any()) BuildFloorTabs();
        if (view.floors.Any() || view.refill)
            p_.tools.Tools("txtFloor").SetText(p_.session.Editor().Floor().FloorName);
    };
    p_.session.Follow(std::move(follower));
}

// A failing step is skipped and the next one runs.
void FloorTabs::ActiveTabsMain_FloorSelected(int32_t tabIndex)
{
    // While MoveFloor strips the tabs, rebuilding_ keeps a selection raised by a removal from
    // switching the floor.
    if (p_.session.Editor().CheckLocked() || rebuilding_) return;
    // The key is copied first because BuildFloorTabs below can give tab 1 another key.
    const std::string key = p_.tabs.Key(tabIndex);
    const int32_t floorId = FloorIdOf(key);
    if (floorId <= 0) return;
    // Held over all the steps, so that the list's row changes count as made by code until the
    // method returns.
    FlagScope selecting(p_.list.rowSelecting, true);
    auto step = [this](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    step([&] { p_.session.Send([floorId](ProjectEditor& e) { return e.Floors().ShowFloor(floorId); }); });
    step([&] { BuildFloorTabs(); });
    step([&] { p_.list.view.Grid()->SetRow(2); });
    step([&] { ShowFloorName(key); });
}

void FloorTabs::AddFloor()
{
    p_.session.Send([](ProjectEditor& e) { return e.Floors().AddFloor(); });
    // Relies on the new floor's tab being the last one.
    p_.tabs.SetSelectedTab(p_.tabs.Count());
    // The last row but one. In a list of three rows this is 1, which SelectFloorRow raises to 2.
    SelectFloorRow(p_.list.view.Grid()->Rows() - 2);
}

void FloorTabs::CopyFloor()
{
    Services* services = modMain::App().services;
    if (services == nullptr) return;
    const std::optional<std::string> answer =
        services->InputBox("新しい階名を入力して下さい。", "階コピー", p_.session.Editor().Floor().FloorName);
    // A cancelled box and an empty name both end the command before anything is sent.
    if (!answer || answer->empty()) return;

    p_.session.Send([&answer](ProjectEditor& e) { return e.Floors().CopyFloor(*answer); });
    p_.tabs.SetSelectedTab(p_.tabs.Count());
    SelectFloorRow(p_.list.view.Grid()->Rows() - 2);
}

void FloorTabs::DeleteFloor()
{
    // Tab 1 holds the floor at display position 1, which is refused before the question is asked.
    if (p_.tabs.SelectedTab() == 1) {
        modMain::MsgError("1番目の階は削除できません");
        return;
    }
    const std::string& name = p_.session.Editor().Floor().FloorName;
    if (modMain::MsgQuestion("階名「" + name + "」 を削除してもよろしいですか？") == 7) return;
    // Taken before the deletion is sent, because the session's followers may touch the tabs during
    // it, and Remove needs the place of the deleted floor's tab.
    const int32_t tab = p_.tabs.SelectedTab();
    p_.undo.ShowUndoTools(p_.session.Send([](ProjectEditor& e) { return e.Floors().DeleteFloor(); }));
    p_.tabs.Remove(tab);
    // Called directly, so that the floor of the tab now selected is loaded and named whether or
    // not the removal itself raised a selection.
    ActiveTabsMain_FloorSelected(p_.tabs.SelectedTab());
    BuildFloorTabs();
    SelectFloorRow(p_.list.view.Grid()->Rows() - 1);
}

void FloorTabs::MoveFloor(bool right)
{
    // An idle answer leaves the tabs untouched.
    if (p_.session.Send([right](ProjectEditor& e) { return e.Floors().MoveFloor(right); }).idle) return;

    TabStrip& tabs = p_.tabs;
    tabs.SetRedraw(false);
    {
        // Removal runs from the end so that the remaining indexes stay valid. The lock ends with
        // this block, before the moved floor's tab is selected below.
        FlagScope lock(rebuilding_, true);
        for (int32_t i = tabs.Count(); i >= 2; --i) tabs.Remove(i);
    }
    // With three floors, the one tab left takes position 1, then positions 2 and 3 are appended in
    // the new order.
    BuildFloorTabs();
    tabs.SetSelectedTab(tabs.IndexOf(TabKey(p_.session.Editor().Floor().FloorID)));
    tabs.SetRedraw(true);
}

// Makes the row current with its item loaded (the row changes even when
// it was current already) and brings it into view. Below the first data
// row, as a floor with one beam in the zone study gives, the first data
// row is taken, so that the floor's own beam is the current one.
void FloorTabs::SelectFloorRow(int32_t row)
{
    VSFlexGrid& g = *p_.list.view.Grid();
    {
        FlagScope selecting(p_.list.rowSelecting, true);
        g.SetRow(-1);
        g.SetRow(std::max(row, 2));
    }
    const int32_t current = g.Row();
    // Scrolls only when the row is outside the visible range, so the view does not jump
    // needlessly.
    if (current < g.TopRow() || current > g.BottomRow()) g.SetTopRow(current);
}

// One tab left, the selected one, in the first place.
void FloorTabs::ReduceFloorTabs()
{
    TabStrip& tabs = p_.tabs;
    // With tab 3 of 4 selected, it moves to place 1 and then tabs 4, 3 and 2 are removed. The kept
    // tab holds its old key until BuildFloorTabs next writes tab 1.
    if (const int32_t selected = tabs.SelectedTab(); selected > 1) tabs.Move(selected, 1);
    for (int32_t i = tabs.Count(); i >= 2; --i) tabs.Remove(i);
    if (tabs.Count() >= 1) tabs.SetSelectedTab(1);
}

// The same rule as at the end of BuildFloorTabs, without touching the tabs; the two must stay in
// step.
void FloorTabs::SetFloorArrows()
{
    const int32_t n = p_.session.Editor().Project().GetFloorCount();
    const int32_t p = p_.session.Editor().Floor().DispOrder;
    p_.tools.Tools("cmdFloorLeft").SetEnabled(n > 1 && p != 1);
    p_.tools.Tools("cmdFloorRight").SetEnabled(n > 1 && p != n);
}
