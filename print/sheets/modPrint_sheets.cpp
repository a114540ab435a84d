// The strength-sheet report: the document, the loop over beams and
// openings, and the drawing of one sheet from its form.
#include "modPrint_sheets.h"

#include <algorithm>
#include <functional>

#include "calc/HoleEngine.h"
#include "calc/WELKOR_Data_curve.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_sheetchart.h"
#include "print/kit/modPrint_state.h"
#include "print/kit/modPrint_stresstable.h"
#include "print/kit/modPrint_textat.h"

namespace modPrint {

namespace {

// What one call walks: the openings of the given beams that get a sheet.
// The report draws them; the batch document only asks whether there is
// one, through the same walk, so that the two never disagree.
struct SheetWalk {
    const clsWELKORData& Store;
    const PrintSettings& Settings;
    const HoleEngine& Engine;
    bool Batch = false;
    // Answers false to end the walk.
    std::function<bool(SheetForm&)> Visit;
    BatchSheetChoice Choice;
    bool Ended = false;
};

// What the report keeps from sheet to sheet.
struct SheetRun {
    const clsWELKORData& Store;
    const PrintSettings& Settings;
    VSPrinter& Printer;
    FloorRecord Project;  // the header of every page
    bool Drawn = false;   // a sheet has been drawn in this call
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

// On the two rows right below the chart's frame: one row lower, the second
// line would run through the page number of the footer.
void DrawSrcDisclaimer()
{
    PrintTextAt(2000, LineY(49, false), "本検討は、S造部分の耐力検討のみです。");
    PrintTextAt(2000, LineY(50, false), "RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認ください。");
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

void WalkOpening(SheetWalk& walk, const GirderRecord& girder, const FloorRecord& floor, int32_t slvId)
{
    SleeveRecord sleeve;
    if (walk.Store.GetSleeve(slvId, sleeve, 0) != 1) return;
    SheetForm form = FormSheet(walk.Store, girder, floor, sleeve, walk.Settings, walk.Engine);
    if (walk.Batch && !walk.Choice.Take(form.Data)) return;
    if (!walk.Visit(form)) walk.Ended = true;
}

void WalkBeam(SheetWalk& walk, int32_t girId)
{
    GirderRecord girder;
    if (walk.Store.GetGirder(girId, girder, 0) != 1) return;
    FloorRecord floor;
    if (walk.Store.GetFloor(girder.FloorID, floor, 0) != 1) return;
    // A section that cannot be resolved would give sheets of a beam of no
    // size: the beam is left out.
    if (!modMain::ResolveGirderSection(girder)) return;
    for (int32_t j = 1; j <= girder.SlvCount() && !walk.Ended; ++j) {
        try {
            WalkOpening(walk, girder, floor, girder.SlvIDs[j]);
        } catch (...) {
            // This opening is left out; the next one follows.
        }
    }
}

void WalkBeams(SheetWalk& walk, int32_t count, const List1<int32_t>& ids)
{
    const int32_t n = std::min(count, ids.Count());
    for (int32_t i = 1; i <= n && !walk.Ended; ++i) {
        try {
            WalkBeam(walk, ids[i]);
        } catch (...) {
            // This beam is left out (its catalogue could not be read).
        }
    }
}

}  // namespace

void PrintStrengthSheets(const ReportRequest& request)
{
    StartOwnDocument(request);
    if (VSPrinter* target = Target()) {
        SheetRun run{request.store, request.settings, *target, {}, false};
        request.store.GetFloor(1, run.Project, 1);
        const HoleEngine engine = request.Engine();
        SheetWalk walk{request.store, request.settings, engine, request.InBatch(), [&run](SheetForm& form) {
                           DrawSheet(run, form);
                           return true;
                       }, {}, false};
        try {
            WalkBeams(walk, request.count, request.ids);
        } catch (...) {
            // Whatever happens, the document is ended below.
        }
    }
    EndOwnDocument(request);
}

bool BatchDrawsSheet(const clsWELKORData& store, const PrintSettings& settings, int32_t count,
                     const List1<int32_t>& ids)
{
    return BatchDrawsSheet(store, settings, count, ids, HoleEngine::Real());
}

bool BatchDrawsSheet(const clsWELKORData& store, const PrintSettings& settings, int32_t count,
                     const List1<int32_t>& ids, const HoleEngine& engine)
{
    bool found = false;
    SheetWalk walk{store, settings, engine, true, [&found](SheetForm&) {
                       found = true;
                       return false;
                   }, {}, false};
    try {
        WalkBeams(walk, count, ids);
    } catch (...) {
        // What was not walked draws nothing either.
    }
    return found;
}

}  // namespace modPrint
