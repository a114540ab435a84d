// The views' one door to the editor: edits sent through typed calls and
// their answers handed to every follower in the order the window added them.
#include "EditSession.h"

#include "check/ProjectEditor.h"

bool EditSession::Filling() const { return editor_.Filling(); }

FlagHold EditSession::HoldFilling() { return editor_.HoldFilling(); }

FlagHold EditSession::HoldCheckLock() { return editor_.HoldCheckLock(); }

ProjectEditor& EditSession::Edit()
{
    // studyMode is a public field, set without telling the editor, so each call through here
    // copies it over first: 1 gives false, 2 gives true.
    editor_.SetZoneStudy(studyMode == 2);
    return editor_;
}

void EditSession::Run(const std::function<void()>& handler)
{
    const ProjectEditor::Handler open(editor_);
    const bool outermost = editor_.Outermost();
    if (outermost)
        for (const Follower& f : followers_)
            if (f.edit) f.edit(true);
    handler();
    // A nested Run ends here and leaves its pending commits to the outermost one, so the followers
    // see one opening and one closing however deep the handlers nest.
    if (!outermost) return;
    const ProjectEditor::Pending left = editor_.TakePending();
    // With just the girder pending the two flags are true and false, with just the sleeve false
    // and true, with both true and true. The answer goes out before edit(false), so followers
    // receive it while the edit is still open.
    if (left.girder || left.sleeve) Show(Edit().Edits().Commit(left.girder, left.sleeve || !left.girder, left.reselect));
    for (const Follower& f : followers_)
        if (f.edit) f.edit(false);
}

EditorView EditSession::Send(const std::function<EditorView(ProjectEditor&)>& edit)
{
    const EditorView view = edit(Edit());
    Show(view);
    return view;
}

EditorView EditSession::Record(const std::function<EditorView(ProjectEditor&)>& edit)
{
    const EditorView view = edit(Edit());
    for (const Follower& f : followers_)
        if (f.recorded) f.recorded(view);
    // The followers have had the view through recorded in any case; a refused or idle one goes no
    // further than that.
    if (!view.refused && !view.idle) Show(view);
    return view;
}

EditorView EditSession::SetBeam(const BeamEdit& edit, const std::function<void()>& shown, bool reselect,
                                bool onlyChanged)
{
    // Stays false when the editor does not call back; beamCommitted is then not sent, though the
    // answer is still shown.
    bool applied = false;
    const EditorView view = Edit().Edits().SetBeam(edit, reselect, onlyChanged, [&] {
        applied = true;
        ShowBeam(edit.field);
        if (shown) shown();
    });
    Show(view);
    if (applied)
        for (const Follower& f : followers_)
            if (f.beamCommitted) f.beamCommitted(edit.field);
    return view;
}

bool EditSession::EditBeam(const BeamEdit& edit) { return Edit().Edits().EditBeam(edit); }

EditorView EditSession::CommitBeam(bool reselect)
{
    // During a fill the editor is not asked to commit and no follower is told; the caller gets an
    // idle view.
    if (Filling()) {
        EditorView none;
        none.idle = true;
        return none;
    }
    return Send([reselect](ProjectEditor& e) { return e.Edits().CommitEdit(true, false, reselect); });
}

EditorView EditSession::CommitOpening()
{
    if (Filling()) {
        EditorView none;
        none.idle = true;
        return none;
    }
    return Send([](ProjectEditor& e) { return e.Edits().CommitEdit(false, true, false); });
}

EditorView EditSession::Check(bool reselect, bool reselectOthers, bool refillNeighbours)
{
    // A check in progress is not started again by what it stores or shows.
    if (editor_.CheckLocked()) {
        EditorView none;
        none.idle = true;
        return none;
    }
    const EditorView view = Edit().Check().Run({reselect, reselectOthers, refillNeighbours, !Filling()});
    ShowChecked(view);
    return view;
}

EditorView EditSession::Reselect()
{
    EditorView view = Edit().Check().Reselect();
    // Set before showing, because followers receive this view through the same checked call as an
    // ordinary check.
    view.reselected = true;
    ShowChecked(view);
    return view;
}

EditorView EditSession::ChooseNeighbour(const std::string& mark)
{
    // The flag is true in study 1 while the check lock is free; in study 2, or under the lock, it
    // is false.
    const EditorView view = Edit().Check().ChooseNeighbourRing(mark, studyMode == 1 && !editor_.CheckLocked());
    if (!view.zone) ShowChecked(view);
    return view;
}

void EditSession::StudyZone()
{
    const EditorCheck::ZoneStudied studied = Edit().Check().StudyZone();
    // The order must match the fields of ZoneStudyShown: the two ranks share a type there, so
    // swapping them would still compile.
    const ZoneStudyShown shown{studied.dias, studied.rankOut, studied.rankIn};
    for (const Follower& f : followers_)
        if (f.zoneStudied) f.zoneStudied(shown);
}

EditorView EditSession::ZoneNeighbours(const std::string& shownBefore)
{
    return Edit().Check().ZoneNeighbours(shownBefore);
}

void EditSession::NoteNeighbourRing(const std::string& mark) { Edit().Check().NoteNeighbourRing(mark); }

int32_t EditSession::ShowStoredRing(bool checked) { return Edit().Check().ShowStoredRing(checked); }

void EditSession::ResolveSections() { Edit().ResolveSections(); }

void EditSession::ClearUndo() { Edit().Edits().ClearUndo(); }

std::vector<FloorReselect::Row> EditSession::ReselectFloor(std::string& shown, const FloorReselect::Step& step,
                                                           const FloorReselect::Stored& stored)
{
    return Edit().Check().ReselectFloor(editor_.Floor().FloorID, shown, step, stored);
}

// The followers are walked in place, here and in the loops below, so a callback must not call
// Follow: growing the vector would invalidate the loop. Empty callbacks are skipped, as calling
// one would throw.
void EditSession::Show(const EditorView& view)
{
    for (const Follower& f : followers_)
        if (f.answer) f.answer(view);
}

void EditSession::ShowChecked(const EditorView& view)
{
    for (const Follower& f : followers_)
        if (f.checked) f.checked(view);
}

void EditSession::ShowBeam(BeamField field)
{
    for (const Follower& f : followers_)
        if (f.beamSet) f.beamSet(field);
}

void EditSession::ShowZoneRing(const ZoneRingShown& ring)
{
    for (const Follower& f : followers_)
        if (f.zoneRing) f.zoneRing(ring);
}

// Tells the followers only: studyMode is left as it is, and Edit goes by studyMode, not by this
// mode.
void EditSession::ShowStudy(int32_t mode)
{
    for (const Follower& f : followers_)
        if (f.studyShown) f.studyShown(mode);
}
