#pragma once
// The editor's commands on the beams and openings of the current floor:
// added, copied, deleted, moved, renamed, sorted, and the list's node state
// kept with each beam. Each stores every record it changes once and answers
// what it added, removed or rewrote; none is on the undo list, and a
// deletion drops the entries of the openings it deletes. No Qt.
#include <cstdint>
#include <string>

#include "EditorView.h"
#include "common/List1.h"

class ProjectEditor;

class ItemEdits {
public:
    explicit ItemEdits(ProjectEditor& e) : e_(e) {}
    ItemEdits(const ItemEdits&) = delete;
    ItemEdits& operator=(const ItemEdits&) = delete;

    // A beam on the current floor, made current with its first opening:
    // copy, the current beam with copies of its openings; else the default
    // beam with one opening.
    EditorView AddBeam(bool copy);
    // An opening on the current beam, made current: copy, the current one
    // again; else a new one at Lh 0 and mid-depth, considering the
    // start-end joint as the beam's record does; such a beam, committed
    // with its rings chosen anew, uses it (the check's view answered).
    EditorView AddOpening(bool copy);

    // The beams with their openings, and the openings; the current items stay.
    EditorView DeleteBeams(const List1<int32_t>& girIds);
    EditorView DeleteOpenings(const List1<int32_t>& slvIds);
    // Why the rows selected in the list may not be deleted ("" they may):
    // a floor keeps one beam; every row an opening's (0 stands for a beam's
    // row), and every beam keeps one opening.
    std::string RefusalToDeleteBeams(const List1<int32_t>& girIds) const;
    std::string RefusalToDeleteOpenings(const List1<int32_t>& slvIds) const;
    // The same deletions of the rows selected, refused with the reason.
    EditorView DeleteSelectedBeams(const List1<int32_t>& girIds);
    EditorView DeleteSelectedOpenings(const List1<int32_t>& slvIds);

    // The current beam one place up (1) or down (2) among its floor's beams;
    // each place keeps its id, so the beam takes its partner's. Idle at
    // either end.
    EditorView MoveBeam(uint8_t direction);
    // The current floor's beams, in the store's order, renamed where the
    // mark given differs.
    EditorView RenameBeams(const List1<std::string>& marks);
    // A beam's node in the list opened (0) or closed (2), and every beam of
    // the current floor's: a view state, stored without marking the project.
    EditorView SetCollapsed(int32_t girId, uint8_t state);
    EditorView SetAllCollapsed(uint8_t state);
    // Every floor's beams in the order of their marks (0) or grid lines (1).
    EditorView SortBeams(uint8_t key);

private:
    ProjectEditor& e_;
};
