// The commands on the project as a whole: its name and the floors' names
// and details, the design conditions every beam keeps a copy of, the rings
// of every opening chosen anew, the study it is saved with and its modified
// flag.
#include <utility>

#include "ProjectEdits.h"
#include "ProjectEditor.h"
#include "calc/modDummy.h"
#include "data/clsWELKORData.h"

EditorView ProjectEdits::RewriteFloor(int32_t floorId, uint8_t how, const std::function<void(FloorRecord&)>& change)
{
    clsWELKORData& store = e_.Store();
    FloorRecord floor;
    if (store.GetFloor(floorId, floor, how) != 1) return e_.Unchanged();
    change(floor);
    store.SetFloor(floor, true);
    store.GetFloor(e_.floor_.FloorID, e_.floor_, 0);
    EditorView view;
    view.floors.rewritten.push_back(floor.FloorID);
    return e_.Changed(std::move(view));
}

EditorView ProjectEdits::SetProjectName(const std::string& name)
{
    return RewriteFloor(1, 1, [&](FloorRecord& project) { project.Bukken = name; });
}

EditorView ProjectEdits::SetFloorName(const std::string& name)
{
    return RewriteFloor(e_.floor_.FloorID, 0, [&](FloorRecord& floor) { floor.FloorName = name; });
}

// Floor 1's project fields are handed on to every floor: the current one
// is read again.
EditorView ProjectEdits::SetProjectDetail(const FloorRecord& project)
{
    e_.Store().SetFloor(project, true);
    e_.Store().GetFloor(e_.floor_.FloorID, e_.floor_, 0);
    EditorView view;
    view.floors.rewritten.push_back(project.FloorID);
    return e_.Changed(std::move(view));
}

EditorView ProjectEdits::SetFloorDetail(const FloorRecord& floor)
{
    e_.Store().SetFloor(floor, true);
    e_.floor_ = floor;
    EditorView view;
    view.floors.rewritten.push_back(floor.FloorID);
    return e_.Changed(std::move(view));
}

// The SRC pitch has no copy in the beams. The current beam keeps its
// records as the store has them.
EditorView ProjectEdits::SetDesignConditions(const FloorRecord& project)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    store.SetFloor(project, true);
    view.floors.rewritten.push_back(project.FloorID);
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        if (store.GetGirder(i, g, 1) != 1) continue;
        g.Pitch = project.Pitch;
        g.FutanMenseki = project.FutanMenseki;
        g.HoleRatio = project.HoleRatio;
        store.SetGirder(g, true);
        view.girders.rewritten.push_back(g.GirID);
    }
    store.GetFloor(e_.floor_.FloorID, e_.floor_, 0);
    e_.ReloadGirder();
    return e_.Changed(std::move(view));
}

EditorView ProjectEdits::ReselectAllRings()
{
    modDummy::SelectAllRings(e_.Store(), e_.girder_.Sekkei);
    e_.Reload();
    EditorView view;
    view.refill = true;
    return e_.Changed(std::move(view));
}

EditorView ProjectEdits::SetStudyMode(int32_t mode)
{
    clsWELKORData& store = e_.Store();
    FloorRecord project;
    EditorView view;
    if (store.GetFloor(1, project, 1) == 1) {
        project.Mode = static_cast<uint8_t>(mode - 1);
        store.SetFloor(project, false);  // a view of the project, not an edit
        view.floors.rewritten.push_back(project.FloorID);
    }
    store.GetFloor(e_.floor_.FloorID, e_.floor_, 0);
    view.refill = true;
    return e_.Changed(std::move(view));
}

// The dialog choosing what to print stores its flags unmarked; the editor's
// own records take the flag too, so that no later store of them puts the
// old one back.
EditorView ProjectEdits::SetFloorPrinted(int32_t floorId, bool on)
{
    clsWELKORData& store = e_.Store();
    FloorRecord floor;
    if (store.GetFloor(floorId, floor, 0) != 1) return e_.Refused({});
    floor.PrintFlag = on ? 1 : 0;
    store.SetFloor(floor, false);
    if (e_.floor_.FloorID == floorId) e_.floor_.PrintFlag = floor.PrintFlag;
    EditorView view;
    view.floors.rewritten.push_back(floorId);
    return e_.Changed(std::move(view));
}

EditorView ProjectEdits::SetBeamPrinted(int32_t girId, bool on)
{
    clsWELKORData& store = e_.Store();
    GirderRecord girder;
    if (girId == 0 || store.GetGirder(girId, girder, 0) != 1) return e_.Refused({});
    girder.PrintFlag = on ? 1 : 0;
    store.SetGirder(girder, false);
    if (e_.girder_.GirID == girId) e_.girder_.PrintFlag = girder.PrintFlag;
    EditorView view;
    view.girders.rewritten.push_back(girId);
    return e_.Changed(std::move(view));
}

void ProjectEdits::MarkSaved() { e_.Store().SetModified(false); }
