// The typed edits of the current opening: each applies its field's rule,
// stores the opening as an edit and checks it once, answering the view.
#include "OpeningEdits.h"

#include <algorithm>
#include <cmath>

#include "OpeningCheck.h"
#include "ProjectEditor.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"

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

EditorView OpeningEdits::SetLh(double lh, bool clearRing)
{
    if (Same(e_.sleeve_.HolePos, lh)) return e_.Unchanged();
    // An opening lies inside its beam; without a length there is nothing
    // to measure against.
    if (e_.girder_.Span > 0 && !(lh < e_.girder_.Span))
        return e_.Refused("孔位置寸法Lhは、梁の長さLo（" + modMain::FormatNum3(e_.girder_.Span) +
                          "mm）より小さい値を入力して下さい。");
    const int32_t id = e_.sleeve_.SlvID;
    PushUndo(UndoEntry{1, id, e_.sleeve_.HolePos, lh});
    e_.sleeve_.HolePos = lh;
    if (clearRing) ClearRing(e_.sleeve_);
    EditorView view = CommitEdit(false, true, false);
    if (!view.idle) view.movedOpening = id;
    return view;
}

EditorView OpeningEdits::SetE(double e)
{
    if (Same(e_.sleeve_.Henshin, e)) return e_.Unchanged();
    PushUndo(UndoEntry{2, e_.sleeve_.SlvID, e_.sleeve_.Henshin, e});
    e_.sleeve_.Henshin = e;
    ClearRing(e_.sleeve_);
    return CommitEdit(false, true, false);
}

// The diameter chosen again still clears the ring and checks anew.
EditorView OpeningEdits::SetDiameter(double dia)
{
    e_.sleeve_.Dia = dia;
    ClearRing(e_.sleeve_);
    return CommitEdit(false, true, false);
}

EditorView OpeningEdits::SetForce(int index, double value)
{
    if (index < 0 || index >= 10) return e_.Unchanged();
    e_.sleeve_.*kInUse[index] = value;
    e_.sleeve_.*kTyped[index] = value;
    return CommitEdit(false, true, false);
}

// The beam considers the joint while any of its openings does.
EditorView OpeningEdits::SetJointConsidered(bool on)
{
    e_.sleeve_.JointC = on ? 1 : 0;
    const EditorView first = CommitEdit(false, true, false);
    if (!on) {
        if (e_.girder_.JointUse != 1) return first;
        for (const int32_t id : e_.girder_.SlvIDs) {
            SleeveRecord s;
            if (e_.Store().GetSleeve(id, s, 0) == 1 && s.JointC == 1) return first;
        }
    }
    e_.girder_.JointUse = on ? 1 : 0;
    EditorView view = CommitEdit(true, false, true);
    Merge(view, first);
    return view;
}

EditorView OpeningEdits::SetFigureView(bool on)
{
    e_.sleeve_.FigView = on ? 1 : 0;
    return CommitEdit(false, true, false);
}

// The candidate of the entry becomes the opening's ring; with none, the
// opening has no ring and carries the evaluation's code.
EditorView OpeningEdits::ChooseRing(int32_t entry)
{
    const bool listed = entry >= 0 && entry < static_cast<int32_t>(e_.marks_.size());
    e_.entry_ = listed ? entry : -1;
    OpeningCheck::TakeRing(e_.sleeve_, e_.evaluation_, e_.candidateTotal_, listed ? entry + 1 : 0);
    return CommitEdit(false, true, false);
}

EditorView OpeningEdits::CommitEdit(bool girder, bool sleeve, bool reselect)
{
    if (e_.Join(girder, reselect)) {
        EditorView view = e_.Idle();
        view.idle = true;
        return view;
    }
    const ProjectEditor::Pending joined = e_.TakePending();
    return Commit(girder || joined.girder, sleeve || joined.sleeve, reselect || joined.reselect);
}

EditorView OpeningEdits::Commit(bool girder, bool sleeve, bool reselect)
{
    e_.TakeChanges();
    e_.storedAsEdit_ = false;
    if (sleeve) e_.StoreSleeve(e_.sleeve_, true);
    if (girder) e_.StoreGirder(true);
    EditorView view = e_.Idle();
    if (e_.zoneStudy_) view.zone = true;
    else view = e_.check_.Run(EditorCheck::Request{reselect, reselect, true, true});
    e_.storedAsEdit_ = false;
    const ProjectEditor::Changes changes = e_.TakeChanges();
    view.reselected = reselect;
    view.beams = changes.beams;
    view.beamEdited = changes.beamEdited;
    return view;
}
