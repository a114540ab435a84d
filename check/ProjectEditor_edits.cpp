// The typed edits of the current opening: each applies its field's rule,
// stores the opening as an edit and checks it once, answering the view.
#include "ProjectEditor.h"

#include <algorithm>
#include <cmath>

#include "OpeningCheck.h"
#include "data/clsWELKORData.h"

namespace {

// A value that differs by less than this from the stored one is no edit.
constexpr double kSame = 0.001;

bool Same(double a, double b) { return std::abs(a - b) < kSame; }

// No ring chosen and no fault noted: the check proposes one anew.
void ClearRing(SleeveRecord& s)
{
    s.WelkorDia = 0;
    s.WelkorKind = 0;
    s.NGCode = 0;
    s.WelkorName.clear();
}

// The in-use and the typed field of each design force, in the boxes' order.
constexpr double SleeveRecord::* kInUse[] = {&SleeveRecord::MDL,  &SleeveRecord::QDL,  &SleeveRecord::MDS,
                                             &SleeveRecord::QDS,  &SleeveRecord::MDS2, &SleeveRecord::QDS2,
                                             &SleeveRecord::MDU,  &SleeveRecord::QDU,  &SleeveRecord::MDU2,
                                             &SleeveRecord::QDU2};
constexpr double SleeveRecord::* kTyped[] = {
    &SleeveRecord::MDLManual,  &SleeveRecord::QDLManual, &SleeveRecord::MDSManual, &SleeveRecord::QDSManual,
    &SleeveRecord::MDS2Manual, &SleeveRecord::QDS2Manual, &SleeveRecord::MDUManual, &SleeveRecord::QDUManual,
    &SleeveRecord::MDU2Manual, &SleeveRecord::QDU2Manual};

// The second view of an edit that commits twice keeps the first's changes.
void Merge(EditorView& later, const EditorView& earlier)
{
    for (int32_t id : earlier.beams)
        if (std::find(later.beams.begin(), later.beams.end(), id) == later.beams.end()) later.beams.push_back(id);
    later.beamEdited = later.beamEdited || earlier.beamEdited;
}

} // namespace

EditorView ProjectEditor::Unchanged() const
{
    EditorView view = Idle();
    view.idle = true;
    return view;
}

EditorView ProjectEditor::SetLh(double lh, bool clearRing)
{
    if (Same(sleeve_.HolePos, lh)) return Unchanged();
    // An opening lies inside its beam; without a length there is nothing
    // to measure against.
    if (girder_.Span > 0 && !(lh < girder_.Span)) {
        EditorView view = Idle();
        view.refused = true;
        return view;
    }
    const int32_t id = sleeve_.SlvID;
    PushUndo(UndoEntry{1, id, sleeve_.HolePos, lh});
    sleeve_.HolePos = lh;
    if (clearRing) ClearRing(sleeve_);
    EditorView view = CommitEdit(false, true, false);
    if (!view.idle) view.movedOpening = id;
    return view;
}

EditorView ProjectEditor::SetE(double e)
{
    if (Same(sleeve_.Henshin, e)) return Unchanged();
    PushUndo(UndoEntry{2, sleeve_.SlvID, sleeve_.Henshin, e});
    sleeve_.Henshin = e;
    ClearRing(sleeve_);
    return CommitEdit(false, true, false);
}

// The diameter chosen again still clears the ring and checks anew.
EditorView ProjectEditor::SetDiameter(double dia)
{
    sleeve_.Dia = dia;
    ClearRing(sleeve_);
    return CommitEdit(false, true, false);
}

EditorView ProjectEditor::SetForce(int index, double value)
{
    if (index < 0 || index >= 10) return Unchanged();
    sleeve_.*kInUse[index] = value;
    sleeve_.*kTyped[index] = value;
    return CommitEdit(false, true, false);
}

// The beam considers the joint while any of its openings does.
EditorView ProjectEditor::SetJointConsidered(bool on)
{
    sleeve_.JointC = on ? 1 : 0;
    const EditorView first = CommitEdit(false, true, false);
    if (!on) {
        if (girder_.JointUse != 1) return first;
        for (const int32_t id : girder_.SlvIDs) {
            SleeveRecord s;
            if (Store().GetSleeve(id, s, 0) == 1 && s.JointC == 1) return first;
        }
    }
    girder_.JointUse = on ? 1 : 0;
    EditorView view = CommitEdit(true, false, true);
    Merge(view, first);
    return view;
}

EditorView ProjectEditor::SetFigureView(bool on)
{
    sleeve_.FigView = on ? 1 : 0;
    return CommitEdit(false, true, false);
}

// The candidate of the entry becomes the opening's ring; with none, the
// opening has no ring and carries the evaluation's code.
EditorView ProjectEditor::ChooseRing(int32_t entry)
{
    const bool listed = entry >= 0 && entry < static_cast<int32_t>(marks_.size());
    entry_ = listed ? entry : -1;
    OpeningCheck::TakeRing(sleeve_, Evaluation, CandidateTotal, listed ? entry + 1 : 0);
    return CommitEdit(false, true, false);
}

EditorView ProjectEditor::ChooseNeighbourRing(const std::string& mark, bool check)
{
    neighbourRing_ = mark;
    EditorView view = Idle();
    if (ZoneStudy) {
        view.zone = true;
        return view;
    }
    if (check) view = Check(CheckRequest{false, false, false, true});
    view.pitch = PitchToNeighbour();
    return view;
}

EditorView ProjectEditor::Reselect() { return Check(CheckRequest{true, false, true, true}); }

EditorView ProjectEditor::CommitEdit(bool girder, bool sleeve, bool reselect)
{
    if (Join(girder, reselect)) {
        EditorView view = Idle();
        view.idle = true;
        return view;
    }
    const Pending joined = TakePending();
    return Commit(girder || joined.girder, sleeve || joined.sleeve, reselect || joined.reselect);
}

EditorView ProjectEditor::Commit(bool girder, bool sleeve, bool reselect)
{
    TakeChanges();
    storedAsEdit_ = false;
    if (sleeve) StoreSleeve(sleeve_, true);
    if (girder) StoreGirder(true);
    EditorView view = Idle();
    if (ZoneStudy) view.zone = true;
    else view = Check(CheckRequest{reselect, reselect, true, true});
    storedAsEdit_ = false;
    const Changes changes = TakeChanges();
    view.reselected = reselect;
    view.beams = changes.beams;
    view.beamEdited = changes.beamEdited;
    return view;
}
