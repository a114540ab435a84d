// The commands on the project as a whole: its name and the floors' names
// and details, the design conditions every beam keeps a copy of, the rings
// of every opening chosen anew, the study it is saved with and its modified
// flag.
#include <utility>

#include "ProjectEditor.h"
#include "calc/modDummy.h"
#include "data/clsWELKORData.h"

EditorView ProjectEditor::RewriteFloor(int32_t floorId, uint8_t how, const std::function<void(FloorRecord&)>& change)
{
    clsWELKORData& store = Store();
    FloorRecord floor;
    if (store.GetFloor(floorId, floor, how) != 1) return Unchanged();
    change(floor);
    store.SetFloor(floor, true);
    store.GetFloor(floor_.FloorID, floor_, 0);
    EditorView view;
    view.floors.rewritten.push_back(floor.FloorID);
    return Changed(std::move(view));
}

EditorView ProjectEditor::SetProjectName(const std::string& name)
{
    return RewriteFloor(1, 1, [&](FloorRecord& project) { project.Bukken = name; });
}

EditorView ProjectEditor::SetFloorName(const std::string& name)
{
    return RewriteFloor(floor_.FloorID, 0, [&](FloorRecord& floor) { floor.FloorName = name; });
}

// Floor 1's project fields are handed on to every floor: the current one
// is read again.
EditorView ProjectEditor::SetProjectDetail(const FloorRecord& project)
{
    Store().SetFloor(project, true);
    Store().GetFloor(floor_.FloorID, floor_, 0);
    EditorView view;
    view.floors.rewritten.push_back(project.FloorID);
    return Changed(std::move(view));
}

EditorView ProjectEditor::SetFloorDetail(const FloorRecord& floor)
{
    Store().SetFloor(floor, true);
    floor_ = floor;
    EditorView view;
    view.floors.rewritten.push_back(floor.FloorID);
    return Changed(std::move(view));
}

// The SRC pitch has no copy in the beams. The current beam keeps its
// records as the store has them.
EditorView ProjectEditor::SetDesignConditions(const FloorRecord& project)
{
    clsWELKORData& store = Store();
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
    store.GetFloor(floor_.FloorID, floor_, 0);
    ReloadGirder();
    return Changed(std::move(view));
}

EditorView ProjectEditor::ReselectAllRings()
{
    modDummy::SelectAllRings(Store(), girder_.Sekkei);
    Reload();
    EditorView view;
    view.refill = true;
    return Changed(std::move(view));
}

EditorView ProjectEditor::SetStudyMode(int32_t mode)
{
    clsWELKORData& store = Store();
    FloorRecord project;
    EditorView view;
    if (store.GetFloor(1, project, 1) == 1) {
        project.Mode = static_cast<uint8_t>(mode - 1);
        store.SetFloor(project, false);  // a view of the project, not an edit
        view.floors.rewritten.push_back(project.FloorID);
    }
    store.GetFloor(floor_.FloorID, floor_, 0);
    view.refill = true;
    return Changed(std::move(view));
}

void ProjectEditor::MarkSaved() { Store().SetModified(false); }
