// The project commands and the dialogs they open, each over the main window.
#include "ProjectCommands.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "EditSession.h"
#include "FlagScope.h"
#include "dlgDesignConditions.h"
#include "dlgFloorDetail.h"
#include "dlgInsert.h"
#include "dlgNameAllEdit.h"
#include "dlgProjectDetail.h"
#include "app/list/BeamList.h"
#include "check/ProjectEditor.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"
#include "texts/modPrint_text.h"

namespace {

// The focus given back, at the end of a command, to the control that had
// it: a dialog that disables its owner leaves the focus to the owner's
// first control, the tool bar's project name, where the next keys would
// rename the project.
class FocusKept {
public:
    // Notes the focus at construction, so the object must be declared before the dialog opens.
    FocusKept() : control_(QApplication::focusWidget()) {}
    ~FocusKept()
    {
        // The control may have been deleted, hidden or disabled while the command ran; the focus
        // then stays where it is.
        if (control_ && control_->isVisible() && control_->isEnabled()) control_->setFocus(Qt::OtherFocusReason);
    }
    FocusKept(const FocusKept&) = delete;
    FocusKept& operator=(const FocusKept&) = delete;

private:
    // Turns null by itself when the widget is destroyed, which the destructor relies on.
    QPointer<QWidget> control_;
};

} // namespace

void ProjectCommands::DesignConditions()
{
    // A named local, so the focus returns at the end of the function, on the early return after
    // Cancel too.
    const FocusKept focus;
    if (CallDesignConditions() != 1) return;
    VSFlexGrid& grid = *p_.list.view.Grid();
    // Read before the re-selection and set again after it, so the list stays scrolled where the
    // user had it.
    const int32_t top = grid.TopRow();
    p_.session.Send([](ProjectEditor& e) { return e.ProjectWide().ReselectAllRings(); });
    grid.SetTopRow(top);
}

void ProjectCommands::ProjectDetail()
{
    FloorRecord project;
    if (p_.session.Editor().Project().GetFloor(1, project, 1) != 1) return;
    // The dialog works on this local record; the project changes only through the send below, so
    // Cancel leaves it untouched.
    if (CallProjectDetail(project) != 1) return;
    p_.session.Send([&project](ProjectEditor& e) { return e.ProjectWide().SetProjectDetail(project); });
    p_.tools.Tools("txtKouji").SetText(modPrint::JoinLines(project.Bukken));
}

void ProjectCommands::FloorDetail()
{
    // A copy, not a reference: the dialog's changes reach the editor only through the send after
    // OK.
    FloorRecord floor = p_.session.Editor().Floor();
    if (CallFloorDetail(floor) != 1) return;
    p_.session.Send([&floor](ProjectEditor& e) { return e.ProjectWide().SetFloorDetail(floor); });
    p_.tools.Tools("txtFloor").SetText(floor.FloorName);
    if (const int32_t tab = p_.tabs.SelectedTab(); tab > 0) p_.tabs.SetCaption(tab, floor.FloorName);
    // Shows the current row's item again, now that the floor's details have changed.
    p_.showItem(p_.list.view.Grid()->Row());
}

void ProjectCommands::RenameAllGirders()
{
    const ProjectEditor& editor = p_.session.Editor();
    const clsWELKORData& store = editor.Project();
    List1<std::string> marks;
    // Indexes run from 1 over the beams of all floors. With beams on floors 1, 2, 1 and floor 1
    // current, marks holds the first and third names. RenameBeams receives names without ids, so
    // their order alone ties them to the beams.
    for (int32_t i = 1; i <= store.GetGirderCount(); ++i) {
        GirderRecord g;
        store.GetGirderByIndex(i, g);
        if (g.FloorID == editor.Floor().FloorID) marks.Add(g.Name);
    }
    if (CallNameAllEdit(marks, marks.Count()) != 1) return;
    p_.session.Send([&marks](ProjectEditor& e) { return e.Items().RenameBeams(marks); });
    // Set before the row moves, so the flag is already up when the grid changes its row.
    FlagScope selecting(p_.list.rowSelecting, true);
    p_.list.view.Grid()->SetRow(2);
}

int32_t ProjectCommands::CallDesignConditions()
{
    dlg設計条件 dialog(p_.window, ConditionsHost());
    return dialog.pmtd_CallMain();
}

DesignConditionsHost ProjectCommands::ConditionsHost()
{
    DesignConditionsHost host;
    // The dialog saves the conditions through this callback; DesignConditions itself only
    // re-selects the rings after OK. The lambda holds this object, so the host must not outlive
    // it.
    host.store = [this](const FloorRecord& project) {
        p_.session.Send([&project](ProjectEditor& e) { return e.ProjectWide().SetDesignConditions(project); });
    };
    host.serviceMode = p_.serviceMode;
    host.welkorRun = p_.welkorRun;
    return host;
}

int32_t ProjectCommands::CallProjectDetail(FloorRecord& project)
{
    dlg物件詳細設定 dialog(p_.window);
    // Starts as Cancel, so a dialog that leaves the result unset changes nothing.
    int32_t result = 2;
    dialog.pmtd_CallMain(project, result);
    return result;
}

int32_t ProjectCommands::CallFloorDetail(FloorRecord& floor)
{
    dlg階詳細設定 dialog(p_.window);
    int32_t result = 2;
    dialog.pmtd_CallMain(floor, result);
    return result;
}

int32_t ProjectCommands::CallNameAllEdit(List1<std::string>& marks, int32_t count)
{
    dlgNameAllEdit dialog;
    return dialog.pmtd_CallMain(p_.window, marks, count);
}

int32_t ProjectCommands::CallInsertDialog(const clsWELKORData& source, int32_t floorId)
{
    dlg挿入 dialog(p_.session, p_.window);
    int32_t result = 2;
    dialog.pmtd_CallMain(source, floorId, result);
    return result;
}
