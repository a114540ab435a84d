// The service outputs of the current opening: the trace "Calc.txt" and the
// detailed calculation sheet of its chosen ring's candidate.
#include "ServiceCommands.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "EditSession.h"
#include "modMain_open.h"
#include "calc/modDummy.h"
#include "check/ProjectEditor.h"
#include "common/AppFolder.h"
#include "common/TextFile.h"
#include "data/modMain.h"
#include "print/dialogs/dlgPreview.h"

namespace {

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

// The candidate of the opening's chosen ring after its check; 0 when there
// is none, or when the check could not run (a beam without length) and the
// candidates are not the opening's own.
int32_t ServiceCommands::ChosenCandidate()
{
    const ProjectEditor& editor = parts_.session.Editor();
    if (editor.CheckLocked() || editor.Girder().Span == 0) return 0;
    parts_.check();
    if (editor.Sleeve().WelkorKind == 0) return 0;
    return modDummy::CandidateOfRing(editor.Check().Evaluation(), editor.Check().CandidateTotal(), editor.Sleeve());
}

// The candidate a service output writes out; 0, after saying why, when the
// output cannot be made.
int32_t ServiceCommands::ServiceCandidate()
{
    if (!parts_.serviceMode()) return 0;
    if (parts_.session.studyMode == 2) {
        modMain::MsgError(kNotInZoneStudy);
        return 0;
    }
    const int32_t k = ChosenCandidate();
    if (k == 0) modMain::MsgError(kNoRing);
    return k;
}

void ServiceCommands::WriteCalcText()
{
    const int32_t k = ServiceCandidate();
    if (k == 0) return;
    const std::string folder = AppFolder::WritableDir();
    // Read as it stands: the candidates stay shared with the remembered evaluation.
    WriteTrace(folder + kCalcText, parts_.session.Editor().Check().Evaluation().Results[k]);
    if (!IsFile(folder + kCalcText)) return;
    modMain::OpenDocument(kCalcText, folder);
}

void ServiceCommands::PrintDetailCalc()
{
    const int32_t k = ServiceCandidate();
    if (k == 0) return;
    const ProjectEditor& editor = parts_.session.Editor();
    dlgプレビュー::PreviewSelectionGuide(editor.Check().Evaluation().Results[k], editor.Girder(), editor.Sleeve(), parts_.window);
}
