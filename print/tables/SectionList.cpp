// The section list's document: the overview page, the table pages, page
// breaks and the merged beam columns.
#include "SectionList.h"

#include <algorithm>
#include <vector>

#include "SectionListColumn.h"
#include "SectionListFrame.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/PrintPictures.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/sheets/modPrint_sheets.h"

namespace modPrint {

namespace {

constexpr int32_t kRule = 15;

struct SecRun {
    const clsWELKORData& Store;
    VSPrinter& Vs;
    const PrintSettings& Settings;
    const HoleEngine& Engine;
    FloorRecord Project;
    bool Src = false;
    int32_t Column = kSecFirstColumn;  // j
    int32_t RunStart = kSecFirstColumn;  // first column of the beam's run on this page
};

int32_t Listed(int32_t count, const List1<int32_t>& ids) { return std::max(0, std::min(count, ids.Count())); }

void PrintOverview(SecRun& run)
{
    dlg印刷用画像::DrawPicture(run.Vs, kStudyOverviewPicture, 500, 500, 11160, 15790.5);
    SetPageHeaderFooter("", run.Project, run.Settings, 800, false);
    run.Vs.NewPage();
}

bool AnySrcBeam(const SecRun& run, int32_t count, const List1<int32_t>& ids)
{
    for (int32_t i = 1; i <= count; ++i) {
        GirderRecord g;
        if (run.Store.GetGirder(ids[i], g, 0) == 1 && g.Kouzou == 2) return true;
    }
    return false;
}

void StartTablePage(SecRun& run)
{
    run.Vs.TextColor(0);
    PrintSectionCalcListHeader(run.Src);
    run.Column = run.RunStart = kSecFirstColumn;
}

void CloseTablePage(SecRun& run)
{
    run.Vs.EndTable();
    SetPageHeaderFooter(kSectionListTitle, run.Project, run.Settings, 1080, true);
}

void NextTablePage(SecRun& run)
{
    CloseTablePage(run);
    run.Vs.NewPage();
    StartTablePage(run);
}

void PrintColumn(SecRun& run, const GirderRecord& g, const FloorRecord& floor, const SleeveRecord& s)
{
    SecColumn column;
    try {
        FormSecColumn(run.Store, g, floor, s, run.Settings.ColorPrint, run.Engine, column);
    } catch (...) {
        // The column keeps what it had got.
    }
    WriteSecColumn(run.Vs, column, run.Column);
}

// The beam data stands once across the beam's columns on this page, and a
// heavy rule closes the run.
void CloseRun(SecRun& run)
{
    for (int32_t item = 1; item <= kSecBeamRows; ++item)
        run.Vs.TableCell(VSPrinter::CellColSpan, SecRow(item), run.RunStart) = run.Column - run.RunStart;
    run.Vs.TableCell(VSPrinter::CellRuleRight, 0, run.Column - 1) = kRule;
    run.RunStart = run.Column;
}

// A lone opening fills two columns.
void WidenLoneColumn(SecRun& run)
{
    for (int32_t item = 1; item <= kSecItems; ++item)
        run.Vs.TableCell(VSPrinter::CellColSpan, SecRow(item), run.Column - 1) = 2;
    run.Vs.TableCell(VSPrinter::CellRuleRight, 0, run.Column) = kRule;
    run.Column += 1;
    run.RunStart = run.Column;
}

std::vector<SleeveRecord> Openings(const SecRun& run, const GirderRecord& g)
{
    std::vector<SleeveRecord> found;
    for (int32_t k = 1; k <= g.SlvCount(); ++k) {
        SleeveRecord s;
        if (run.Store.GetSleeve(g.SlvIDs[k], s, 0) == 1) found.push_back(std::move(s));
    }
    return found;
}

void PrintBeamColumns(SecRun& run, const GirderRecord& g, const FloorRecord& floor)
{
    const std::vector<SleeveRecord> openings = Openings(run, g);
    const size_t n = openings.size();
    for (size_t k = 0; k < n; ++k) {
        if ((k == 0 && run.Column == kSecLastColumn) || run.Column > kSecLastColumn) NextTablePage(run);
        PrintColumn(run, g, floor, openings[k]);
        run.Column += 1;
        if (n > 1 && (k + 1 == n || run.Column - 1 == kSecLastColumn)) {
            // The last opening alone on a new page carries the beam data
            // again; one column is too narrow for it.
            if (run.Column - run.RunStart == 1) WidenLoneColumn(run);
            else CloseRun(run);
        }
    }
    if (n == 1) WidenLoneColumn(run);
}

void PrintBeam(SecRun& run, int32_t girId)
{
    GirderRecord g;
    if (run.Store.GetGirder(girId, g, 0) != 1) return;
    FloorRecord floor;
    if (run.Store.GetFloor(g.FloorID, floor, 0) != 1) return;
    // Without its sections the beam could not be evaluated.
    if (!modMain::ResolveGirderSection(g)) return;
    PrintBeamColumns(run, g, floor);
}

void PrintTables(SecRun& run, int32_t count, const List1<int32_t>& ids)
{
    run.Src = AnySrcBeam(run, count, ids);
    StartTablePage(run);
    for (int32_t i = 1; i <= count; ++i) {
        try {
            PrintBeam(run, ids[i]);
        } catch (...) {
            // This beam is left out; the next one follows.
        }
    }
    CloseTablePage(run);
}

}  // namespace

void PrintSectionCalcList(const ReportRequest& request)
{
    const clsWELKORData& store = request.store;
    VSPrinter& printer = request.printer;
    PrintSettings& settings = request.settings;
    const int32_t count = request.count;
    const List1<int32_t>& ids = request.ids;
    const HoleEngine engine = request.Engine();
    const bool own = !request.InBatch();
    // One document, one look at the parameter file.
    const modDummy::EvaluationPass pass;
    if (own) {
        printer.Orientation(0);
        printer.StartDoc();
        if (HasKit()) {
            Kit().TargetPrinter = &printer;
            Kit().PageNo = settings.StartPageNo;
        }
    }
    if (VSPrinter* vs = Target()) {
        SecRun run{store, *vs, settings, engine, {}};
        store.GetFloor(1, run.Project, 1);
        try {
            PrintOverview(run);
            PrintTables(run, Listed(count, ids), ids);
        } catch (...) {
            // Whatever happens, the document is ended below.
        }
    }
    if (own) printer.EndDoc();
}

}  // namespace modPrint
