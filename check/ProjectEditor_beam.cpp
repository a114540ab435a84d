// The beam page's edits of the current beam, and the current floor's.
#include "BeamRules.h"
#include "ProjectEditor.h"
#include "data/SleeveTypedForces.h"
#include "data/clsWELKORData.h"

bool ProjectEditor::EditBeam(const BeamEdit& edit)
{
    const BeamRules::Outcome done = BeamRules::Apply(girder_, edit);
    if (!done.changed) return false;
    if (done.resolve) Resolve(girder_);
    if (done.centreOpenings) CentreOpenings();
    if (done.typedForces) EditEachOpening([](SleeveRecord& s) { SleeveForces::UseTyped(s); });
    return true;
}

EditorView ProjectEditor::SetBeam(const BeamEdit& edit, bool reselect, bool onlyChanged,
                                  const std::function<void()>& applied)
{
    BeamEdit e = edit;
    e.filling = e.filling || Filling;
    if (!EditBeam(e) && onlyChanged) return Unchanged();
    // In the strength study every opening takes the start-end joint.
    if (e.field == BeamField::JointLF && !e.filling && !ZoneStudy) JoinOpenings();
    if (applied) applied();
    if (Filling) return Unchanged();
    return CommitEdit(true, false, reselect);
}

void ProjectEditor::SelectFloor(int32_t floorId)
{
    floor_.FloorID = floorId;
    Store().GetFloor(floorId, floor_, 0);
    if (girder_.GirID != 0 && girder_.FloorID == floorId) return;
    // The floor left keeps its items: undo, edits and checks reach only
    // what the floor shown holds.
    if (floor_.GirCount() >= 1 && SelectBeam(floor_.GirIDs[1])) return;
    girder_ = GirderRecord{};
    sleeve_ = SleeveRecord{};
}

void ProjectEditor::PlaceFloor(int32_t dispOrder)
{
    clsWELKORData& store = Store();
    store.GetFloor(floor_.FloorID, floor_, 0);
    floor_.DispOrder = dispOrder;
    store.SetFloor(floor_, true);
}
