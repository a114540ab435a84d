#pragma once
// The editor's current records as a test sets them up without storing
// them: what a check runs on when the test holds records of its own; its
// engine's answers scripted in place; its flags and stores reached as the
// commands reach them. The program's code has no such access; its records
// are read-only.
#include "check/ProjectEditor.h"

struct ProjectEditor::TestAccess {
    static FloorRecord& Floor(ProjectEditor& e) { return e.floor_; }
    static GirderRecord& Girder(ProjectEditor& e) { return e.girder_; }
    static SleeveRecord& Sleeve(ProjectEditor& e) { return e.sleeve_; }
    static HoleEngine& Engine(ProjectEditor& e) { return e.engine_; }
    static bool& Filling(ProjectEditor& e) { return e.filling_; }
    static bool& CheckLock(ProjectEditor& e) { return e.checkLock_; }
    static ZoneTable& Zone(ProjectEditor& e) { return e.zone_; }
    static UndoHistory& Undo(ProjectEditor& e) { return e.undo_; }
    static void StoreSleeve(ProjectEditor& e, const SleeveRecord& s, bool marked) { e.StoreSleeve(s, marked); }
    static void StoreGirder(ProjectEditor& e, bool marked) { e.StoreGirder(marked); }
    static auto TakeChanges(ProjectEditor& e) { return e.TakeChanges(); }
};

namespace EditorAccess {

inline FloorRecord& Floor(ProjectEditor& e) { return ProjectEditor::TestAccess::Floor(e); }
inline GirderRecord& Girder(ProjectEditor& e) { return ProjectEditor::TestAccess::Girder(e); }
inline SleeveRecord& Sleeve(ProjectEditor& e) { return ProjectEditor::TestAccess::Sleeve(e); }
inline HoleEngine& Engine(ProjectEditor& e) { return ProjectEditor::TestAccess::Engine(e); }
inline bool& Filling(ProjectEditor& e) { return ProjectEditor::TestAccess::Filling(e); }
inline bool& CheckLock(ProjectEditor& e) { return ProjectEditor::TestAccess::CheckLock(e); }
inline ZoneTable& Zone(ProjectEditor& e) { return ProjectEditor::TestAccess::Zone(e); }
inline UndoHistory& Undo(ProjectEditor& e) { return ProjectEditor::TestAccess::Undo(e); }
inline void StoreSleeve(ProjectEditor& e, const SleeveRecord& s, bool marked)
{
    ProjectEditor::TestAccess::StoreSleeve(e, s, marked);
}
inline void StoreGirder(ProjectEditor& e, bool marked) { ProjectEditor::TestAccess::StoreGirder(e, marked); }
inline auto TakeChanges(ProjectEditor& e) { return ProjectEditor::TestAccess::TakeChanges(e); }

} // namespace EditorAccess
