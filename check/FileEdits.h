#pragma once
// The editor's commands on the open project as a whole: replaced by one
// read from a file or by a new one, saved, or floors of another project
// inserted. No Qt.
#include <cstdint>
#include <memory>
#include <vector>

#include "EditorView.h"
#include "calc/modMain_project.h"

class ProjectEditor;
class clsWELKORData;
struct FloorRecord;

class FileEdits {
public:
    explicit FileEdits(ProjectEditor& e) : e_(e) {}
    FileEdits(const FileEdits&) = delete;
    FileEdits& operator=(const FileEdits&) = delete;

    // The store read from a project file, completed for its format version,
    // becomes the open project, unmodified; a failure of the completion
    // leaves the open project as it was.
    void OpenProject(std::unique_ptr<clsWELKORData> read, int32_t version);
    // A new project in a store set up as the open one; floor 1 current.
    void NewProject();
    // A new project in the open store, as start-up made it.
    void InitProject();
    // The open project written to its file (keepName) or to one chosen
    // (modMain::SaveProjectFile): saved, it is unmodified; else refused,
    // the report telling why, and a project changed before stays changed.
    EditorView Save(bool keepName, modMain::SaveReport* report = nullptr, const modMain::NameChooser& chooseName = {});
    // Floors of another project copied in with their beams and openings,
    // everything under new ids: each as a new floor (asFloors: the project
    // floor's header under the source floor's name), else their beams onto
    // the floor given. Ids the source does not hold are passed over.
    EditorView InsertFloors(const clsWELKORData& source, const std::vector<int32_t>& floorIds, bool asFloors,
                            int32_t targetFloorId);
    // A copy of the floor without auxiliary lines, texts and beams.
    static FloorRecord EmptyFloorCopy(const FloorRecord& floor);

private:
    void InsertBeam(const clsWELKORData& source, int32_t girId, int32_t floorId, EditorView& view);

    ProjectEditor& e_;
};
