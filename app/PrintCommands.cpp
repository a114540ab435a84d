// The print dialog and the range-table preview of the current beam.
#include "PrintCommands.h"

#include "EditSession.h"
#include "SessionSends.h"
#include "modMain_grid.h"
#include "check/ProjectEditor.h"
#include "common/zQJComProc.h"
#include "controls/modNale_forms.h"
#include "data/modMain.h"
#include "platform/print/PrintSettings.h"
#include "print/dialogs/dlgPreview.h"
#include "print/dialogs/dlgPrint.h"

// The dialog fills its grid through the passed function and reports each print tick through the
// lambda, where floor tells whether id names a floor or a beam. Quiet sends the tick through the
// session with an idle view.
void PrintCommands::ShowPrintDialog()
{
    dlg印刷::pmtd_CallMain(session_.studyMode, window_, &modMain::FillGirderGrid, [this](bool floor, int32_t id, bool on) {
        SessionSends::Quiet(session_, [&](ProjectEditor& e) {
            floor ? e.ProjectWide().SetFloorPrinted(id, on) : e.ProjectWide().SetBeamPrinted(id, on);
        });
    });
}

void PrintCommands::cmdPreview_Click()
{
    // A reference to the application's shared ini object: file and section must be set before the
    // reads below, which pass only a key and a default.
    zQJIni& ini = modMain::App().gobjIni;
    ini.prpFileName("Welkor3.ini");
    ini.prpSecName(kPrintSettingsSection);
    const auto flag = [&](const char* key) { return zQJComProc::SafeCBool(Variant(ini.Read_Str(key, "True"))); };
    const auto number = [&](const char* key, const char* def) {
        return zQJComProc::SafeCLng(Variant(ini.Read_Str(key, def)));
    };
    PrintSettings settings;
    settings.ColorPrint = flag("ColorPrint");
    settings.HeaderPrint = flag("HeaderPrint");
    settings.FooterPrint = flag("FooterPrint");
    settings.PagePrint = flag("PagePrint");
    settings.StartPageNo = number("StartPageNo", "1");
    settings.SekkeiPrint = flag("SekkeiPrint");
    settings.PrintMode = number("PrintMode", "0");
    // These three are fixed at 0 here and not read from the settings file.
    settings.PrintMode2 = 0;
    settings.QtySum = 0;
    settings.SelOutput = 0;
    List1<int32_t> ids;
    ids.Add(session_.Editor().Girder().GirID);
    dlgプレビュー::PreviewRangeTable(settings, 1, ids, window_);
    // Reached once the preview call has returned; a loaded print dialog is then unloaded.
    for (FormBase* form : Forms::Loaded())
        if (form->Name() == "dlg印刷") modNale::UnloadForm(form);
}
