#pragma once
// The table of reports: one entry per report kind. The print and preview
// dialogs and the batch document reach every report through it and never
// call a report procedure by name, so a kind whose report is not built
// yet simply composes nothing.
//
// A report receives one request (print/ReportRequest.h): the store it reads
// (the program passes the open project) and writes nothing into, the beams,
// the options, the printer, and whether it owns its document or adds its
// pages to the batch document. The batch document (kind 4) reads the study
// mode from it. The selection guide (kind 6) has a signature of its own.

#include <array>
#include <cstdint>
#include <functional>

#include "ReportRequest.h"
#include "common/List1.h"

class VSPrinter;
class clsWELKORData;
struct CalcResult;
struct FloorRecord;
struct GirderRecord;
struct PrintSettings;
struct SleeveRecord;

namespace modPrint {

enum ReportKind : uint8_t {
    kStrengthSheets = 1,
    kQuantityTable = 2,
    kSelectionTable = 3,
    kBatchDocument = 4,
    kRangeTable = 5,
    kSelectionGuide = 6,
    kSectionCalcList = 7,
};

using ReportProc = std::function<void(const ReportRequest&)>;
// (store, printer, project header, beam, opening, result of its ring)
using GuideProc = std::function<void(const clsWELKORData&, VSPrinter&, const FloorRecord&, const GirderRecord&,
                                     const SleeveRecord&, const CalcResult&)>;

class ReportTable {
public:
    // The reports this program holds.
    static ReportTable Standard();

    // Kinds 1 to 7 but 6; any other kind is ignored. An empty proc removes
    // the entry.
    void Set(uint8_t kind, ReportProc proc);
    void SetGuide(GuideProc proc);
    bool Has(uint8_t kind) const;

    // Composes the report of that kind; false, with nothing done, when the
    // kind has no entry. Nothing is thrown: a failure a report lets out
    // ends the document it owns (its own, or the batch document of kind 4)
    // so the printer is never left composing.
    bool Run(uint8_t kind, const ReportRequest& request) const;
    // Kind 6, always a document of its own. False also when the guide
    // failed; its document is ended then, as far as it was composed.
    bool RunGuide(const clsWELKORData& store, VSPrinter& printer, const FloorRecord& project,
                  const GirderRecord& girder, const SleeveRecord& sleeve, const CalcResult& result) const;

private:
    std::array<ReportProc, 8> procs_{};  // by kind; 0 and 6 unused
    GuideProc guide_;
};

}  // namespace modPrint
