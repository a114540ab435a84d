// Print, preview and printer set-up. The style buttons decide the report:
// study mode 1 looks at optStyle 0 to 4, any other mode at optStyle2 0 and
// 1, the first selected button wins.
#include <QRadioButton>

#include "PrintOutput.h"
#include "ReportTable.h"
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
void dlg印刷::cmdPrint_Click()
{
    int32_t count = 0;
    List1<int32_t> ids;
    CollectSelection(count, ids);
    const std::optional<uint8_t> kind = ChosenKind();
    if (!kind) return;
    PrintOutput::Release(VSPrinter1);
    VSPrinter1 = PrintOutput::FreshEngine();
    SetBusy(true);
    bool composed = false;
    try {
        composed = PrintOutput::Compose(*kind, *VSPrinter1, Settings, count, ids, StudyMode);
    } catch (...) {
        SetBusy(false);
        throw;
    }
    SetBusy(false);
    if (composed) PrintOutput::Send(*VSPrinter1);
}

void dlg印刷::cmdPreview_Click()
{
    int32_t count = 0;
    List1<int32_t> ids;
    CollectSelection(count, ids);
    const std::optional<uint8_t> kind = ChosenKind();
    if (!kind) return;
    dlgプレビュー::Preview(*kind, Settings, count, ids, StudyMode, this);
}

void dlg印刷::cmdPrintSet_Click()
{
    if (Services* services = modMain::App().services) services->PrinterSetup(modPrint::ProgramPrinter());
}
