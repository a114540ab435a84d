// The study-mode switch of the tool bar's combo, the service outputs of the
// current opening (the trace "Calc.txt" and the detailed calculation sheet)
// and the range-table preview of the current beam.
#include <filesystem>
#include <system_error>
#include <utility>

#include "frmMain.h"
#include "modMain_open.h"
#include "common/AppFolder.h"
#include "common/TextFile.h"
#include "common/zQJComProc.h"
#include "controls/modNale_forms.h"
#include "data/modMain.h"
#include "platform/print/PrintSettings.h"
#include "platform/widgets/ToolBarHost.h"
#include "print/dialogs/dlgPreview.h"

namespace {

constexpr const char* kZoneStudy = "設置可否ゾーンによる検討";
constexpr const char* kNotInZoneStudy = "設置可否モードでは出力できません。";
constexpr const char* kNoRing = "ウェルコルが正しく選択されていません。";
constexpr const char* kCalcText = "Calc.txt";

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The trace lines in quotes, one a line; a failure ends the writing and
// keeps what was written.
void WriteTrace(const std::string& path, const CalcResult& result)
{
    try {
        TextFileWriter out(path);
        try {
            for (int32_t i = 1; i <= result.TraceCount(); ++i) out.PrintLine("\"" + result.TraceLines[i] + "\"");
        } catch (...) {
        }
        out.Close();
    } catch (...) {
    }
}

} // namespace

void frmMain::tbrMain_ToolComboChanged(const std::string& id)
{
    // The ring-type combo of the original has no tool here: only the study mode.
    if (id != "cboMode") return;
    const int32_t mode = tbrMain->Tools("cboMode").Text() == kZoneStudy ? 2 : 1;
    if (mode == CalcMode) return;
    CalcMode = mode;
    Edit().SetStudyMode(mode);
    const int32_t girId = Editor.Girder().GirID;
    if (mode == 1) ShowStrengthModeInputs();
    else ShowZoneModeInputs();
    RefreshGirList("");
    SelectRowById(girId);
}

// The candidate of the opening's chosen ring after its check; 0 when there
// is none, or when the check could not run (a beam without length) and the
// candidates are not the opening's own.
int32_t frmMain::ChosenCandidate()
{
    if (JudgeLock || Editor.Girder().Span == 0) return 0;
    JudgeSleeve(false, false, true);
    if (Editor.Sleeve().WelkorKind == 0) return 0;
    return modDummy::CandidateOfRing(Editor.Evaluation, Editor.CandidateTotal, Editor.Sleeve());
}

// The candidate a service output writes out; 0, after saying why, when the
// output cannot be made.
int32_t frmMain::ServiceCandidate()
{
    if (!ServiceMode()) return 0;
    if (CalcMode == 2) {
        modMain::MsgError(kNotInZoneStudy);
        return 0;
    }
    const int32_t k = ChosenCandidate();
    if (k == 0) modMain::MsgError(kNoRing);
    return k;
}

void frmMain::WriteCalcText()
{
    const int32_t k = ServiceCandidate();
    if (k == 0) return;
    const std::string folder = AppFolder::WritableDir();
    // Read as it stands: the candidates stay shared with the remembered evaluation.
    WriteTrace(folder + kCalcText, std::as_const(Editor.Evaluation).Results[k]);
    if (!IsFile(folder + kCalcText)) return;
    modMain::OpenDocument(kCalcText, folder);
}

void frmMain::PrintDetailCalc()
{
    const int32_t k = ServiceCandidate();
    if (k == 0) return;
    dlgプレビュー::PreviewSelectionGuide(std::as_const(Editor.Evaluation).Results[k], Editor.Girder(), Editor.Sleeve(),
                                       this);
}

void frmMain::cmdPreview_Click()
{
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
    settings.PrintMode2 = 0;
    settings.QtySum = 0;
    settings.SelOutput = 0;
    List1<int32_t> ids;
    ids.Add(Editor.Girder().GirID);
    dlgプレビュー::PreviewRangeTable(settings, 1, ids, this);
    for (FormBase* form : Forms::Loaded())
        if (form->Name() == "dlg印刷") modNale::UnloadForm(form);
}
