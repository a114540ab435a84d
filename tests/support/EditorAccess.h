#pragma once
// The editor's current records as a test sets them up without storing
// them: what a check runs on when the test holds records of its own. The
// program's code has no such access; its records are read-only.
#include "check/ProjectEditor.h"

struct ProjectEditor::TestAccess {
    static FloorRecord& Floor(ProjectEditor& e) { return e.floor_; }
    static GirderRecord& Girder(ProjectEditor& e) { return e.girder_; }
    static SleeveRecord& Sleeve(ProjectEditor& e) { return e.sleeve_; }
};

namespace EditorAccess {

inline FloorRecord& Floor(ProjectEditor& e) { return ProjectEditor::TestAccess::Floor(e); }
inline GirderRecord& Girder(ProjectEditor& e) { return ProjectEditor::TestAccess::Girder(e); }
inline SleeveRecord& Sleeve(ProjectEditor& e) { return ProjectEditor::TestAccess::Sleeve(e); }

} // namespace EditorAccess
