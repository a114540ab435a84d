// The commands on the floors: added, copied with their beams and openings,
// deleted, and moved in the floors' order.
#include <utility>

#include "FloorEdits.h"
#include "ProjectEditor.h"
#include "calc/modDummy.h"
#include "data/clsWELKORData.h"

namespace {

// A new floor record for the copy: its name, and of the project floor's
// values those the copy has always taken over; the others stay 0, since
// the project-wide values in force are those of the first record.
FloorRecord CopiedFloor(const std::string& name, const FloorRecord& project)
{
    FloorRecord f;
    f.FloorName = name;
    f.Date = project.Date;
    f.Person = project.Person;
    f.Bukken = project.Bukken;
    f.PitchSRC = project.PitchSRC;
    f.FutanMenseki = project.FutanMenseki;
    f.HoleRatio = project.HoleRatio;
    f.PrintFlag = project.PrintFlag;
    return f;
}

} // namespace

EditorView FloorEdits::AddFloor()
{
    const int32_t floorId = modDummy::MakeNewProject();
    e_.SelectFloor(floorId);
    EditorView view;
    view.floors.added.push_back(floorId);
    for (int32_t girId : e_.floor_.GirIDs) view.girders.added.push_back(girId);
    for (int32_t slvId : e_.OpeningsOf(e_.floor_.GirIDs)) view.sleeves.added.push_back(slvId);
    view.refill = true;
    return e_.Changed(std::move(view));
}

// Every beam of the current floor with its openings, under new ids; the
// beams added meanwhile are not visited.
EditorView FloorEdits::CopyFloor(const std::string& name)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    const int32_t source = e_.floor_.FloorID;
    FloorRecord floor = CopiedFloor(name, store.GetProjectFloor());
    view.floors.added.push_back(store.AddFloor(floor));
    const clsWELKORData::GirderSnapshot snapshot = store.GetGirderSnapshot();
    for (const GirderRecord& from : snapshot.girders) {
        if (from.FloorID != source) continue;
        GirderRecord copy = from;
        copy.FloorID = floor.FloorID;
        copy.SlvIDs.Clear();
        view.girders.added.push_back(store.AddGirder(copy, nullptr, false));
        for (int32_t slvId : from.SlvIDs) {
            SleeveRecord sleeve;
            if (store.GetSleeve(slvId, sleeve, 0) != 1) continue;
            sleeve.FloorID = floor.FloorID;
            sleeve.GirID = copy.GirID;
            view.sleeves.added.push_back(store.AddSleeve(sleeve, nullptr));
        }
    }
    e_.SelectFloor(floor.FloorID);
    view.refill = true;
    return e_.Changed(std::move(view));
}

EditorView FloorEdits::DeleteFloor()
{
    EditorView view;
    for (int32_t girId : e_.floor_.GirIDs) view.girders.removed.push_back(girId);
    for (int32_t slvId : e_.OpeningsOf(e_.floor_.GirIDs)) view.sleeves.removed.push_back(slvId);
    if (e_.Store().DeleteFloor(e_.floor_.FloorID) == 1) view.floors.removed.push_back(e_.floor_.FloorID);
    e_.undo_.DropMissing(e_.Store());
    view.refill = true;
    return e_.Changed(std::move(view));
}

EditorView FloorEdits::ShowFloor(int32_t floorId)
{
    e_.SelectFloor(floorId);
    EditorView view;
    view.refill = true;
    return view;
}

EditorView FloorEdits::MoveFloor(bool right)
{
    clsWELKORData& store = e_.Store();
    const int32_t n = store.GetFloorCount();
    const int32_t p = e_.floor_.DispOrder;
    if (right ? p + 1 > n : p < 2) return e_.Unchanged();
    const int32_t target = right ? p + 1 : p - 1;
    for (int32_t i = 1; i <= n; ++i) {
        FloorRecord other;
        store.GetFloor(i, other, 1);
        if (other.DispOrder != target) continue;
        other.DispOrder = p;
        store.SetFloor(other, true);
        PlaceFloor(target);
        EditorView view;
        view.floors.rewritten = {other.FloorID, e_.floor_.FloorID};
        return e_.Changed(std::move(view));
    }
    return e_.Unchanged();
}

void FloorEdits::PlaceFloor(int32_t dispOrder)
{
    clsWELKORData& store = e_.Store();
    store.GetFloor(e_.floor_.FloorID, e_.floor_, 0);
    e_.floor_.DispOrder = dispOrder;
    store.SetFloor(e_.floor_, true);
}
