#pragma once
// What a command set of the window needs of the beam list beyond its view:
// the flag that marks a row change as made by code. The list follows the
// editor's answers itself (list/BeamList.h).
class BeamList;

struct ListAccess {
    BeamList& view;
    // Code moves the list's current row: no entry checks.
    bool& rowSelecting;
};
