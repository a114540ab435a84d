#pragma once
// The project commands of the main window and the dialogs they open over it:
// the design conditions, the project's and the floor's details, the beams'
// marks renamed in one go, and the floors of another file inserted. Each
// dialog answers 1 for OK, 2 for Cancel or closing.
#include <cstdint>
#include <utility>
#include <functional>
#include <string>

#include "ListAccess.h"
#include "common/List1.h"

struct DesignConditionsHost;
struct FloorRecord;
class EditSession;
class QWidget;
class TabStrip;
class ToolBarHost;
class clsWELKORData;

class ProjectCommands {
public:
    struct Parts {
        EditSession& session;
        QWidget* window = nullptr;  // the dialogs' owner
        TabStrip& tabs;             // ActiveTabsMain
        ToolBarHost& tools;         // the project's and the floor's names
        ListAccess list;
        // The item of the list's row shown on the pages.
        std::function<void(int32_t row)> showItem;
        // Whether the service mode is on.
        std::function<bool()> serviceMode;
        // The batch re-selection under a meter centred on the form.
        std::function<void(QWidget* form)> welkorRun;
    };

    explicit ProjectCommands(Parts parts) : p_(std::move(parts)) {}
    ProjectCommands(const ProjectCommands&) = delete;
    ProjectCommands& operator=(const ProjectCommands&) = delete;

    void DesignConditions();
    void ProjectDetail();
    void FloorDetail();
    // The beam marks of the current floor, in list order, renamed in one go.
    void RenameAllGirders();

    int32_t CallDesignConditions();
    // What dlg設計条件 asks of the window.
    DesignConditionsHost ConditionsHost();
    int32_t CallProjectDetail(FloorRecord& project);
    int32_t CallFloorDetail(FloorRecord& floor);
    int32_t CallNameAllEdit(List1<std::string>& marks, int32_t count);
    int32_t CallInsertDialog(const clsWELKORData& source, int32_t floorId);

private:
    Parts p_;
};
