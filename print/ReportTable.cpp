#include "print/kit/ReportTable.h"

#include <utility>

#include "print/kit/ReportFault.h"
#include "modPrint_batch.h"
#include "print/sheets/modPrint_sheets.h"
#include "print/ranges/RangeTable.h"
#include "print/guide/SelectionGuide.h"
#include "print/tables/QuantityTable.h"
#include "print/tables/SectionList.h"
#include "print/tables/SelectionTable.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

bool Listed(uint8_t kind) { return kind >= 1 && kind <= 7 && kind != kSelectionGuide; }

// A document left open by a failed report is ended, as the report itself
// would have done.
void EndIfOpen(VSPrinter& printer)
{
    if (printer.PageCount() > 0 && !printer.DocFinished()) printer.EndDoc();
}

}  // namespace

ReportTable ReportTable::Standard()
{
    ReportTable table;
    table.Set(kStrengthSheets, [](const ReportRequest& request) { PrintStrengthSheets(request); });
    table.Set(kQuantityTable, [](const ReportRequest& request) { PrintQuantityTable(request); });
    table.Set(kSelectionTable, [](const ReportRequest& request) { PrintSelectionTable(request); });
    table.Set(kBatchDocument, [](const ReportRequest& request) { PrintBatch(request); });
    table.Set(kRangeTable, [](const ReportRequest& request) { PrintRangeTable(request); });
    table.Set(kSectionCalcList, [](const ReportRequest& request) { PrintSectionCalcList(request); });
    table.SetGuide([](const clsWELKORData& store, VSPrinter& printer, const FloorRecord& project,
                      const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result) {
        if (!PrintSelectionGuide(store, printer, project, girder, sleeve, result)) throw ReportFault(kGuideFailed);
    });
    return table;
}

void ReportTable::Set(uint8_t kind, ReportProc proc)
{
    if (Listed(kind)) procs_[kind] = std::move(proc);
}

void ReportTable::SetGuide(GuideProc proc) { guide_ = std::move(proc); }

bool ReportTable::Has(uint8_t kind) const
{
    if (kind == kSelectionGuide) return static_cast<bool>(guide_);
    return Listed(kind) && static_cast<bool>(procs_[kind]);
}

bool ReportTable::Run(uint8_t kind, const ReportRequest& request) const
{
    if (!Listed(kind) || !procs_[kind]) return false;
    try {
        procs_[kind](request);
    } catch (...) {
        if (kind == kBatchDocument || !request.InBatch()) EndIfOpen(request.printer);
    }
    return true;
}

bool ReportTable::RunGuide(const clsWELKORData& store, VSPrinter& printer, const FloorRecord& project,
                           const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result) const
{
    if (!guide_) return false;
    try {
        guide_(store, printer, project, girder, sleeve, result);
    } catch (...) {
        EndIfOpen(printer);
        return false;
    }
    return true;
}

}  // namespace modPrint
