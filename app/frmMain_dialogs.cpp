// The project dialogs as the commands open them, each over the main window.
#include "dlgDesignConditions.h"
#include "app/check/dlgNGList.h"
#include "app/list/BeamList.h"
#include "dlgFloorDetail.h"
#include "dlgInsert.h"
#include "dlgNameAllEdit.h"
#include "dlgProjectDetail.h"
#include "frmMain.h"

int32_t frmMain::CallDesignConditions()
{
    dlg設計条件 dialog(this, ConditionsHost());
    return dialog.pmtd_CallMain();
}

// The callbacks capture this window, so the host must not outlive it. They read the window's state
// when called, not when the host is made.
DesignConditionsHost frmMain::ConditionsHost()
{
    DesignConditionsHost host;
    host.store = [this](const FloorRecord& project) { Edit().SetDesignConditions(project); };
    host.serviceMode = [this] { return ServiceMode(); };
    host.welkorRun = [this](QWidget* form) { WelkorRun(form); };
    return host;
}

NGListHost frmMain::NGHost()
{
    NGListHost host;
    host.studyMode = [this] { return CalcMode; };
    host.openingRow = [this](int32_t slvId) { return FindSleeveRow(slvId); };
    host.showOpening = [this](int32_t slvId) { GirList->RevealOpening(slvId); };
    return host;
}

int32_t frmMain::CallProjectDetail(FloorRecord& project)
{
    dlg物件詳細設定 dialog(this);
    // Preset, so 2 is returned if the dialog leaves result untouched.
    int32_t result = 2;
    dialog.pmtd_CallMain(project, result);
    return result;
}

int32_t frmMain::CallFloorDetail(FloorRecord& floor)
{
    dlg階詳細設定 dialog(this);
    int32_t result = 2;
    dialog.pmtd_CallMain(floor, result);
    return result;
}

int32_t frmMain::CallNameAllEdit(List1<std::string>& marks, int32_t count)
{
    // Built without a parent, unlike the other dialogs here; the window is handed to pmtd_CallMain
    // instead.
    dlgNameAllEdit dialog;
    return dialog.pmtd_CallMain(this, marks, count);
}

int32_t frmMain::CallInsertDialog(const clsWELKORData& source, int32_t floorId)
{
    dlg挿入 dialog(Editor, this);
    // InsertFromFile rebuilds the floor tabs and the beam list only on 1, so the preset 2 leaves
    // them as they are unless the dialog answers otherwise.
    int32_t result = 2;
    dialog.pmtd_CallMain(source, floorId, result);
    return result;
}
