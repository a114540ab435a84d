#pragma once
// The editor's commands on the current opening and beam: the typed edits of
// the pages, each applying its field's rule, stored once and checked once;
// the commit that joins a handler's; undo and redo of Lh and E. No Qt.
#include <cstdint>
#include <functional>
#include <string>

#include "BeamEdit.h"
#include "EditorView.h"
#include "UndoEntry.h"

class ProjectEditor;
struct SleeveRecord;

class OpeningEdits {
public:
    explicit OpeningEdits(ProjectEditor& e) : e_(e) {}
    OpeningEdits(const OpeningEdits&) = delete;
    OpeningEdits& operator=(const OpeningEdits&) = delete;

    // ---- the opening ---------------------------------------------------------
    // Lh (refused at or beyond the beam's length; clearRing: no ring is
    // kept), E, the hole diameter, design force index (MDL, QDL … QDU2) in
    // both its sets, the joint-considered switch and the figure-view switch.
    EditorView SetLh(double lh, bool clearRing = true);
    EditorView SetE(double e);
    EditorView SetDiameter(double dia);
    EditorView SetForce(int index, double value);
    EditorView SetJointConsidered(bool on);
    EditorView SetFigureView(bool on);
    // Entry (from 0; -1 none) of the ring list made the opening's ring.
    EditorView ChooseRing(int32_t entry);

    // ---- the beam --------------------------------------------------------------
    // The field set on the current beam with the rules that follow it: the
    // kind's defaults, the default load width, the sections resolved, every
    // opening moved to a new mid-depth or given its typed forces (those
    // openings stored as edits). False when the value is the stored one and
    // there is nothing to commit. The beam itself is not stored here.
    bool EditBeam(const BeamEdit& edit);
    // The same, then the beam committed (CommitEdit: stored as an edit and
    // checked, its rings chosen anew with reselect; it joins a handler that
    // set it off) and the view answered. applied is told once the field is
    // set, before the commit: what a view shows of the new value may set off
    // edits that join this one. While the pages are filled nothing is
    // committed; onlyChanged: the stored value again does nothing at all.
    EditorView SetBeam(const BeamEdit& edit, bool reselect = true, bool onlyChanged = false,
                       const std::function<void()>& applied = {});
    // Every opening of the current beam at half the depth of its section.
    void CentreOpenings();
    // Every opening of the current beam considering the start-end joint
    // as the beam does.
    void JoinOpenings();

    // ---- the commit ------------------------------------------------------------
    // The beam and/or the opening stored as an edit, then checked (or the
    // zone view asked for); joins a handler that set it off.
    EditorView CommitEdit(bool girder, bool sleeve, bool reselect);
    // The same, done now: the edits noted by handlers are in the arguments.
    EditorView Commit(bool girder, bool sleeve, bool reselect);

    // ---- undo and redo of an opening's Lh (kind 1) and E (kind 2) -------------
    // The entry applied when its opening is current and shown (else only
    // stepped over), as the user's own edit of the box, recording nothing.
    EditorView Undo(bool shown = true);
    EditorView Redo(bool shown = true);
    // Records an edit after the position (the undone edits after it go);
    // false while an entry is applied.
    bool PushUndo(const UndoEntry& entry);
    void ClearUndo();

private:
    EditorView ApplyUndo(bool old, bool shown);
    // Every opening of the current beam changed and stored as an edit.
    void EditEachOpening(const std::function<void(SleeveRecord&)>& change);

    ProjectEditor& e_;
};
