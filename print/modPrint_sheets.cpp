// The strength-sheet report: the document, the loop over beams and
// openings, and the drawing of one sheet from its form.
#include "modPrint_sheets.h"

#include <algorithm>

#include "calc/WELKOR_Data_curve.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "modPrint_page.h"
#include "modPrint_sheetchart.h"
#include "modPrint_state.h"
#include "modPrint_stresstable.h"
#include "modPrint_textat.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

namespace {

// What one call keeps from sheet to sheet.
struct SheetRun {
    const clsWELKORData& Store;
    const PrintSettings& Settings;
    const SheetEngine& Engine;
    VSPrinter& Printer;
    FloorRecord Project;  // the header of every page
    bool Batch = false;
    bool Drawn = false;  // a sheet has been drawn in this call
    BatchSheetChoice Choice;
};

// The page body may use the whole sheet; the engine keeps text anchors
// inside the left margin, which the page furniture sets to 800.
void StartSheet(VSPrinter& vs)
{
    vs.MarginLeft(800);
    vs.MarginRight(1080);
    vs.MarginBottom(-1);
    vs.MarginTop(-1);
    SetFont(kMincho, 10, false);
    vs.TextColor(0);
    Kit().LinePitch = MeasureLinePitch(vs);
}

void DrawSrcDisclaimer()
{
    PrintTextAt(2000, LineY(50, false), "本検討は、S造部分の耐力検討のみです。");
    PrintTextAt(2000, LineY(51, false), "RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認ください。");
}

void DrawBlocks(SheetRun& run, SheetForm& form)
{
    PrintBeamBlock(form.Block, run.Settings);
    PrintSheetChart(form.Data, run.Settings);
    PrintStressTable(form.Data, run.Settings);
    PrintFormulaPicture(form.Data, run.Store);
    if (form.Data.Kouzou == 2) DrawSrcDisclaimer();
}

void DrawSheet(SheetRun& run, SheetForm& form)
{
    // The chart reads the capacities from the engine's shared values; they
    // stay those of the last sheet printed.
    if (form.Data.Result) WELKOR_Data::SetCurveStrengths(*form.Data.Result);
    VSPrinter& vs = run.Printer;
    if (run.Drawn) vs.NewPage();
    run.Drawn = true;
    StartSheet(vs);
    try {
        DrawBlocks(run, form);
    } catch (...) {
        // The page keeps what was drawn and is closed as any other.
    }
    vs.TextColor(0);
    SetPageHeaderFooter(kSheetTitle, run.Project, run.Settings, 800, true);
}

void PrintOpening(SheetRun& run, const GirderRecord& girder, const FloorRecord& floor, int32_t slvId)
{
    SleeveRecord sleeve;
    if (run.Store.GetSleeve(slvId, sleeve, 0) != 1) return;
    SheetForm form = FormSheet(run.Store, girder, floor, sleeve, run.Settings, run.Engine);
    if (run.Batch && !run.Choice.Take(form.Data)) return;
    DrawSheet(run, form);
}

void PrintBeam(SheetRun& run, int32_t girId)
{
    GirderRecord girder;
    if (run.Store.GetGirder(girId, girder, 0) != 1) return;
    FloorRecord floor;
    if (run.Store.GetFloor(girder.FloorID, floor, 0) != 1) return;
    // A section that cannot be resolved would give sheets of a beam of no
    // size: the beam is left out.
    if (!modMain::ResolveGirderSection(girder)) return;
    for (int32_t j = 1; j <= girder.SlvCount(); ++j) {
        try {
            PrintOpening(run, girder, floor, girder.SlvIDs[j]);
        } catch (...) {
            // This opening is left out; the next one follows.
        }
    }
}

void PrintBeams(SheetRun& run, int32_t count, const List1<int32_t>& ids)
{
    const int32_t n = std::min(count, ids.Count());
    for (int32_t i = 1; i <= n; ++i) {
        try {
            PrintBeam(run, ids[i]);
        } catch (...) {
            // This beam is left out (its catalogue could not be read).
        }
    }
}

}  // namespace

void PrintStrengthSheets(const clsWELKORData& store, VSPrinter& printer, PrintSettings& settings, int32_t count,
                         const List1<int32_t>& ids, ReportFlag batch)
{
    PrintStrengthSheets(store, printer, settings, count, ids, batch, LandedSheetEngine());
}

void PrintStrengthSheets(const clsWELKORData& store, VSPrinter& printer, PrintSettings& settings, int32_t count,
                         const List1<int32_t>& ids, ReportFlag batch, const SheetEngine& engine)
{
    const bool own = batch == kOwnDocument;
    if (own) {
        printer.Orientation(0);
        printer.StartDoc();
        if (HasKit()) {
            Kit().PageNo = settings.StartPageNo;
            Kit().TargetPrinter = &printer;
        }
    }
    if (VSPrinter* target = Target()) {
        SheetRun run{store, settings, engine, *target, {}, !own, false, {}};
        store.GetFloor(1, run.Project, 1);
        try {
            PrintBeams(run, count, ids);
        } catch (...) {
            // Whatever happens, the document is ended below.
        }
    }
    if (own) printer.EndDoc();
}

}  // namespace modPrint
