// The open project replaced by one read from a file or by a new one, and
// floors inserted from another project.
#include <utility>

#include "FileEdits.h"
#include "ProjectEditor.h"
#include "calc/modMain_convert.h"
#include "calc/modMain_project.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"

// The read store is completed before it replaces anything.
void FileEdits::OpenProject(std::unique_ptr<clsWELKORData> read, int32_t version)
{
    read->prpExamineSys(true);
    modMain::ConvertOldData(*read, version);
    read->SetModified(false);
    modMain::App().gobjWelkorData = std::move(read);
    e_.AttachOpenProject();
}

void FileEdits::NewProject()
{
    modMain::State& app = modMain::App();
    auto fresh = std::make_unique<clsWELKORData>();
    if (app.gobjWelkorData) fresh->CopySettingsFrom(*app.gobjWelkorData);  // the hole-arrangement check too
    app.gobjWelkorData = std::move(fresh);
    e_.AttachOpenProject();
    modMain::InitProjectData();
    clsWELKORData& store = e_.Store();
    store.GetFloor(1, e_.floor_, 1);
    store.prpExamineSys(true);
}

void FileEdits::InitProject() { modMain::InitProjectData(); }

// The file is written by modMain::SaveProjectFile, which leaves the project
// unmodified once saved and as it was, or changed meanwhile, when not.
EditorView FileEdits::Save(bool keepName, modMain::SaveReport* report, const modMain::NameChooser& chooseName)
{
    if (!modMain::SaveProjectFile(keepName, report, chooseName)) return e_.Refused({});
    return e_.Changed({});
}

FloorRecord FileEdits::EmptyFloorCopy(const FloorRecord& floor)
{
    FloorRecord copy = floor;
    copy.AuxLineIDs.Clear();
    copy.AuxTextIDs.Clear();
    copy.GirIDs.Clear();
    return copy;
}

EditorView FileEdits::InsertFloors(const clsWELKORData& source, const std::vector<int32_t>& floorIds,
                                       bool asFloors, int32_t targetFloorId)
{
    clsWELKORData& store = e_.Store();
    EditorView view;
    FloorRecord project;
    store.GetFloor(1, project, 1);
    for (int32_t id : floorIds) {
        FloorRecord from;
        if (source.GetFloor(id, from, 0) != 1) continue;
        int32_t floorId = targetFloorId;
        if (asFloors) {
            FloorRecord added = EmptyFloorCopy(project);
            added.FloorName = from.FloorName;
            floorId = store.AddFloor(added);
            view.floors.added.push_back(floorId);
        } else {
            view.floors.rewritten.push_back(floorId);
        }
        for (int32_t girId : from.GirIDs) InsertBeam(source, girId, floorId, view);
    }
    view.refill = true;
    store.GetFloor(e_.floor_.FloorID, e_.floor_, 0);
    return e_.Changed(std::move(view));
}

// A source id that names no record is passed over, so that no empty beam
// or opening is ever inserted.
void FileEdits::InsertBeam(const clsWELKORData& source, int32_t girId, int32_t floorId, EditorView& view)
{
    clsWELKORData& store = e_.Store();
    GirderRecord girder;
    if (source.GetGirder(girId, girder, 0) != 1) return;
    const List1<int32_t> sleeveIds = girder.SlvIDs;
    girder.FloorID = floorId;
    girder.SlvIDs.Clear();
    const int32_t newGirId = store.AddGirder(girder, nullptr, false);
    view.girders.added.push_back(newGirId);
    for (int32_t slvId : sleeveIds) {
        SleeveRecord sleeve;
        if (source.GetSleeve(slvId, sleeve, 0) != 1) continue;
        sleeve.FloorID = floorId;
        sleeve.GirID = newGirId;
        view.sleeves.added.push_back(store.AddSleeve(sleeve, nullptr));
    }
}
