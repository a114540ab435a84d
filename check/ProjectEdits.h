#pragma once
// The editor's commands on the project as a whole: its name and the floors'
// names and details, the design conditions every beam keeps a copy of, the
// rings of every opening chosen anew, the study it is saved with, what is
// chosen for printing and its modified flag. No Qt.
#include <cstdint>
#include <functional>
#include <string>

#include "EditorView.h"

class ProjectEditor;
struct FloorRecord;

class ProjectEdits {
public:
    explicit ProjectEdits(ProjectEditor& e) : e_(e) {}
    ProjectEdits(const ProjectEdits&) = delete;
    ProjectEdits& operator=(const ProjectEdits&) = delete;

    // The project's name (floor 1, which hands it on to every floor) and the
    // current floor's name; the project floor and the current floor as a
    // dialog edited them.
    EditorView SetProjectName(const std::string& name);
    EditorView SetFloorName(const std::string& name);
    EditorView SetProjectDetail(const FloorRecord& project);
    EditorView SetFloorDetail(const FloorRecord& floor);
    // The design conditions of the project floor, whose pitch factor, load
    // area option and d/D limit every beam of every floor keeps a copy of.
    EditorView SetDesignConditions(const FloorRecord& project);
    // Every opening of the project given its ring anew (stored as the current
    // beam's way of finding forces asks).
    EditorView ReselectAllRings();
    // The study the project is saved with (1 strength diagram, 2 zone): a
    // view of the project, stored without marking it.
    EditorView SetStudyMode(int32_t mode);
    // A floor's or a beam's print flag: what is chosen to print leaves the
    // project as saved, though the flags go with it at the next save. An id
    // the store does not hold is refused.
    EditorView SetFloorPrinted(int32_t floorId, bool on);
    EditorView SetBeamPrinted(int32_t girId, bool on);
    // The project as its file holds it: no unsaved change.
    void MarkSaved();

private:
    // A floor as read (how: GetFloor's), changed and stored as an edit; the
    // current floor read again.
    EditorView RewriteFloor(int32_t floorId, uint8_t how, const std::function<void(FloorRecord&)>& change);

    ProjectEditor& e_;
};
