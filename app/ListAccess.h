#pragma once
// What a command set of the window needs of the beam list beyond its view:
// the flag that marks a row change as made by code, and the refill with the
// current floor, which the window does (the floor's name follows).
#include <functional>
#include <string>

class BeamList;

struct ListAccess {
    BeamList& view;
    // Code moves the list's current row: no entry checks.
    bool& rowSelecting;
    // The list refilled with the current floor and the floor's name shown
    // (the tab's key; "" the selected tab's).
    std::function<void(const std::string& tabKey)> refill;
};
