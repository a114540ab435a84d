#pragma once
// What a view asks of the window that no edit of the project answers: its
// menus, its other windows and the move between the input pages. The window
// fills it once; the views keep it by reference. Any may be left empty.
#include <cstdint>
#include <functional>
#include <string>

struct WindowCommands {
    // The tool bar's pop-up menu of that name ("PopUp1", "PopUp2").
    std::function<void(const std::string& menu)> popUp;
    // The range table of the current beam.
    std::function<void()> preview;
    // The enlarged chart of the current opening.
    std::function<void()> openChart;
    // The beam's row of the list made current, page 1 shown.
    std::function<void(int32_t girId)> toBeam;
    // The first input of the opening page (true) or the beam page (false).
    std::function<void(bool opening)> focusPage;
};
