#pragma once
// The floor tabs of the main window and the floor commands: one tab per
// floor, keyed "ID=" and the floor id, tab 1 always the floor at display
// position 1; adding, copying, deleting and moving a floor. The tabs follow
// the store's display order; the list shows the floor chosen.
#include <cstdint>
#include <utility>
#include <string>

#include "ListAccess.h"

class EditSession;
class TabStrip;
class ToolBarHost;
class UndoCommands;

class FloorTabs {
public:
    struct Parts {
        EditSession& session;
        TabStrip& tabs;      // ActiveTabsMain
        ToolBarHost& tools;  // the floor's name and arrows
        UndoCommands& undo;
        ListAccess list;
    };

    explicit FloorTabs(Parts parts) : p_(std::move(parts)) { Follow(); }
    FloorTabs(const FloorTabs&) = delete;
    FloorTabs& operator=(const FloorTabs&) = delete;

    // The tabs as the store orders the floors; answers the first floor's id.
    int32_t BuildFloorTabs();
    // The floor of the tab (""; the selected one) made current, its name shown.
    void ShowFloorName(const std::string& tabKey);
    void ActiveTabsMain_FloorSelected(int32_t tabIndex);
    // One tab left, the selected one, in the first place.
    void ReduceFloorTabs();
    void SetFloorArrows();

    void AddFloor();
    void CopyFloor();
    void DeleteFloor();
    // One place to the right (true) or the left.
    void MoveFloor(bool right);

private:
    void Follow();
    void SelectFloorRow(int32_t row);

    Parts p_;
    bool rebuilding_ = false;  // tabs removed by code: no floor is chosen
};
