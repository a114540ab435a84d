// The views' one way to the editor: edits sent and answers handed to every
// follower in the order the window added them.
#include "EditSession.h"

#include "check/ProjectEditor.h"

bool EditSession::Filling() const { return editor_.Filling; }

bool& EditSession::FillingFlag() { return editor_.Filling; }

ProjectEditor& EditSession::Edit()
{
    editor_.ZoneStudy = studyMode == 2;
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
    if (!outermost) return;
    const ProjectEditor::Pending left = editor_.TakePending();
    if (left.girder || left.sleeve) Show(Edit().Commit(left.girder, left.sleeve || !left.girder, left.reselect));
    for (const Follower& f : followers_)
        if (f.edit) f.edit(false);
}

EditorView EditSession::Send(const std::function<EditorView(ProjectEditor&)>& edit)
{
    const EditorView view = edit(Edit());
    Show(view);
    return view;
}

EditorView EditSession::SetBeam(const BeamEdit& edit, const std::function<void()>& shown, bool reselect,
                                bool onlyChanged)
{
    bool applied = false;
    const EditorView view = Edit().SetBeam(edit, reselect, onlyChanged, [&] {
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

EditorView EditSession::CommitBeam(bool reselect)
{
    if (Filling()) {
        EditorView none;
        none.idle = true;
        return none;
    }
    return Send([reselect](ProjectEditor& e) { return e.CommitEdit(true, false, reselect); });
}

void EditSession::Show(const EditorView& view)
{
    for (const Follower& f : followers_)
        if (f.answer) f.answer(view);
}

void EditSession::ShowBeam(BeamField field)
{
    for (const Follower& f : followers_)
        if (f.beamSet) f.beamSet(field);
}

void EditSession::ShowRecorded(const EditorView& view)
{
    for (const Follower& f : followers_)
        if (f.recorded) f.recorded(view);
}

void EditSession::ShowZoneRing(const ZoneRingShown& ring)
{
    for (const Follower& f : followers_)
        if (f.zoneRing) f.zoneRing(ring);
}
