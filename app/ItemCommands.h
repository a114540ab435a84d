#pragma once
// The beam and opening commands of the main window: adding, copying and
// deleting beams and openings of the floor shown; the current beam moved in
// the store's order, every node opened or closed, the floors sorted.
#include <cstdint>
#include <functional>
#include <utility>

#include "ListAccess.h"

class EditSession;
class UndoCommands;

class ItemCommands {
public:
    struct Parts {
        EditSession& session;
        ListAccess list;
        // The first input of the opening page (true) or the beam page.
        std::function<void(bool opening)> focusFirst;
        UndoCommands& undo;
    };

    explicit ItemCommands(Parts parts) : p_(std::move(parts)) {}
    ItemCommands(const ItemCommands&) = delete;
    ItemCommands& operator=(const ItemCommands&) = delete;

    // copy: of the current one.
    void AddGirder(bool copy);
    void DeleteGirders();
    void AddSleeve(bool copy);
    void DeleteSleeves();
    // One place up (1) or down (2).
    void MoveCurrentGirder(uint8_t direction);
    // 0 every node open, 2 closed.
    void SetAllCollapsed(uint8_t state);
    // Every floor's beams by their marks (0) or grid lines (1).
    void SortAllFloors(uint8_t key);
    // Makes the beam's row current and scrolls it into view.
    void SelectRowById(int32_t girId);

private:
    Parts p_;
};
