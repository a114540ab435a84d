#pragma once
// The editor's commands on the project's floors: added, copied with their
// beams and openings, deleted, moved and placed in the floors' order. Each
// stores every record it changes once and answers what it added, removed
// or rewrote; none is on the undo list. No Qt.
#include <cstdint>
#include <string>

#include "EditorView.h"

class ProjectEditor;

class FloorEdits {
public:
    explicit FloorEdits(ProjectEditor& e) : e_(e) {}
    FloorEdits(const FloorEdits&) = delete;
    FloorEdits& operator=(const FloorEdits&) = delete;

    // A floor with the defaults of a new project, its default beam and
    // opening; a copy of the current floor with its beams and openings under
    // the name given. The new floor becomes the current one.
    EditorView AddFloor();
    // The floor made current, its first beam and opening with it; the
    // answer asks for the floor's rows anew (refill), nothing stored.
    EditorView ShowFloor(int32_t floorId);
    EditorView CopyFloor(const std::string& name);
    // The current floor with its beams and openings.
    EditorView DeleteFloor();
    // The current floor one place right (later) or left in the floors'
    // order, changing places with the floor there; idle at either end.
    EditorView MoveFloor(bool right);
    // The current floor, as stored, put at a place of the floors' order and
    // stored as an edit.
    void PlaceFloor(int32_t dispOrder);

private:
    ProjectEditor& e_;
};
