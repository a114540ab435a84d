#pragma once
// The strength sheets 耐力図 (report kind 1): one portrait sheet for each
// opening of the given beams, drawn from a fresh evaluation of the opening
// and the records of the store; stored results are never printed.

#include <cstdint>
#include <functional>
#include <string>

#include "ReportTable.h"
#include "SheetData.h"
#include "common/List1.h"
#include "modPrint_beamblock.h"

class VSPrinter;
class clsWELKORData;
struct FloorRecord;
struct GirderRecord;
struct PrintSettings;
struct HoleEngine;
struct SleeveRecord;

namespace modDummy {
struct HoleEvaluation;
}

namespace modPrint {

inline constexpr const char* kSheetTitle = "ウェルコルⅡ工法 耐力図";

// One opening's sheet as texts and values, before anything is drawn.
struct SheetForm {
    SheetData Data;
    BeamBlock Block;
};

// Forms the sheet of an opening of the beam (sections resolved) on its
// floor. The sheet result is the candidate of the opening's ring type; of
// type 7, where each model is a candidate of its own, the one of the
// opening's model. Throws when a value cannot be formed.
SheetForm FormSheet(const clsWELKORData& store, const GirderRecord& girder, const FloorRecord& floor,
                    const SleeveRecord& sleeve, const PrintSettings& settings, const HoleEngine& engine);

// The report. Own document (batch 0): page numbers from StartPageNo,
// portrait, one sheet per opening with a page break between sheets, the
// document ended. In the batch (batch not 0): drawn on the kit's
// TargetPrinter into the page the batch opened, a new page before each
// further sheet, the last page left open; only the first representative
// opening of each kind of beam gets a sheet. A beam, floor or opening that
// is not found, or a sheet that cannot be formed, is left out; nothing is
// thrown.
void PrintStrengthSheets(const clsWELKORData& store, VSPrinter& printer, PrintSettings& settings, int32_t count,
                         const List1<int32_t>& ids, ReportFlag batch);
void PrintStrengthSheets(const clsWELKORData& store, VSPrinter& printer, PrintSettings& settings, int32_t count,
                         const List1<int32_t>& ids, ReportFlag batch, const HoleEngine& engine);

// Whether the report in the batch would draw a sheet for these beams: the
// report's own walk and choice of openings, without drawing. The batch
// document opens a page for a group of beams only when it gets a sheet.
bool BatchDrawsSheet(const clsWELKORData& store, const PrintSettings& settings, int32_t count,
                     const List1<int32_t>& ids);
bool BatchDrawsSheet(const clsWELKORData& store, const PrintSettings& settings, int32_t count,
                     const List1<int32_t>& ids, const HoleEngine& engine);

}  // namespace modPrint
