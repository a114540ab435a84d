// Print, preview, PDF output and printer set-up. The style buttons decide
// the report: study mode 1 looks at optStyle 0 to 4, any other mode at
// optStyle2 0 and 1, the first selected button wins.
#include <QRadioButton>
#include <optional>
#include <string>

#include "PrintOutput.h"
#include "print/kit/ReportTable.h"
#include "data/modMain.h"
#include "dlgPrint.h"
#include "dlgPreview.h"
#include "platform/print/VSPrinter.h"

namespace {

constexpr uint8_t kStyleKinds[] = {modPrint::kStrengthSheets, modPrint::kSelectionTable, modPrint::kQuantityTable,
                                   modPrint::kBatchDocument, modPrint::kSectionCalcList};
constexpr uint8_t kStyle2Kinds[] = {modPrint::kRangeTable, modPrint::kBatchDocument};

void SetBusy(bool busy)
{
    if (modMain::App().services) modMain::App().services->SetBusy(busy);
}

} // namespace

std::optional<uint8_t> dlg印刷::ChosenKind() const
{
    if (StudyMode == 1) {
        for (size_t i = 0; i < optStyle.size(); ++i)
            if (optStyle[i]->isChecked()) return kStyleKinds[i];
        return std::nullopt;
    }
    for (size_t i = 0; i < optStyle2.size(); ++i)
        if (optStyle2[i]->isChecked()) return kStyle2Kinds[i];
    return std::nullopt;
}

// Composed on an engine in its default state every time, so nothing a
// previous report left set (orientation, rules, margins, fonts) carries
// over; the dialog stays open afterwards.
namespace {

// The chosen report over the chosen beams; nothing when no style is
// chosen, and a word instead of a blank page when no beam is.
struct Job {
    uint8_t kind = 0;
    int32_t count = 0;
    List1<int32_t> ids;
};

std::optional<Job> ChosenJob(const dlg印刷& dialog)
{
    Job job;
    dialog.CollectSelection(job.count, job.ids);
    const std::optional<uint8_t> kind = dialog.ChosenKind();
    if (!kind) return std::nullopt;
    if (job.count == 0) {
        PrintOutput::TellNothingToPrint();
        return std::nullopt;
    }
    job.kind = *kind;
    return job;
}

bool ComposeBusy(const Job& job, VSPrinter& engine, PrintSettings& settings, int32_t studyMode)
{
    SetBusy(true);
    bool composed = false;
    try {
        composed = PrintOutput::Compose(job.kind, engine, settings, job.count, job.ids, studyMode);
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
    return composed;
}

} // namespace

void dlg印刷::cmdPrint_Click()
{
    const std::optional<Job> job = ChosenJob(*this);
    if (!job) return;
    PrintOutput::Release(VSPrinter1);
    VSPrinter1 = PrintOutput::FreshEngine(job->kind);
    if (ComposeBusy(*job, *VSPrinter1, Settings, StudyMode)) PrintOutput::Send(*VSPrinter1);
}

// The file is asked for before the report is composed: a cancel costs
// nothing.
void dlg印刷::cmdPdf_Click()
{
    const std::optional<Job> job = ChosenJob(*this);
    if (!job) return;
    const std::optional<std::string> file = PrintOutput::ChoosePdfFile(job->kind);
    if (!file) return;
    PrintOutput::Release(VSPrinter1);
    VSPrinter1 = PrintOutput::FreshEngine(job->kind);
    // Nothing to preview: the pages are written as they are composed.
    VSPrinter1->StreamPdf(*file);
    if (ComposeBusy(*job, *VSPrinter1, Settings, StudyMode)) PrintOutput::WritePdf(*VSPrinter1, *file);
}

void dlg印刷::cmdPreview_Click()
{
    const std::optional<Job> job = ChosenJob(*this);
    if (!job) return;
    dlgプレビュー::Preview(job->kind, Settings, job->count, job->ids, StudyMode, this);
}

void dlg印刷::cmdPrintSet_Click()
{
    if (Services* services = modMain::App().services) services->PrinterSetup(modPrint::ProgramPrinter());
}
