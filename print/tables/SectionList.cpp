// The section list's document: the overview page, the table pages, page
// breaks and the merged beam columns.
#include "SectionList.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "SectionListColumn.h"
#include "SectionListFrame.h"
#include "SectionListPages.h"
#include "ReportRuns.h"
#include "calc/HoleEngine.h"
#include "calc/ReportEvaluations.h"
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

struct SecRun {
    const clsWELKORData& Store;
    VSPrinter& Vs;
    const PrintSettings& Settings;
    const HoleEngine& Engine;
    int32_t Threads = 0;
    FloorRecord Project;
    bool Src = false;
    int32_t Column = kSecFirstColumn;  // j
    int32_t RunStart = kSecFirstColumn;  // first column of the beam's run on this page
};

// A beam found with its floor and sections, and its openings found.
struct SecBeam {
    GirderRecord Girder;
    FloorRecord Floor;
    std::vector<int32_t> Openings;
    std::size_t FirstColumn = 0;  // of all the beams' columns
};

// A beam's columns composed on every core, each column from the engine's
// state the column before it left.
using SecColumns = SharedItems<SecColumn>;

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

// The page planned so far is done; the next one starts.
void NextTablePage(SecRun& run, SecPages& pages)
{
    pages.Next();
    run.Column = run.RunStart = kSecFirstColumn;
}

SecColumn FormColumn(const SecRun& run, const SecBeam& beam, int32_t slvId)
{
    SecColumn column;
    try {
        SleeveRecord s;
        run.Store.GetSleeve(slvId, s, 0);
        FormSecColumn(run.Store, beam.Girder, beam.Floor, s, run.Settings.ColorPrint, run.Engine, column);
    } catch (...) {
        // The column keeps what it had got.
    }
    return column;
}

void CloseRun(SecRun& run, SecPages& pages)
{
    pages.Planned().push_back({SecStep::Kind::Run, run.Column, run.RunStart, {}});
    run.RunStart = run.Column;
}

void WidenLoneColumn(SecRun& run, SecPages& pages)
{
    pages.Planned().push_back({SecStep::Kind::Lone, run.Column, 0, {}});
    run.Column += 1;
    run.RunStart = run.Column;
}

std::vector<int32_t> Openings(const SecRun& run, const GirderRecord& g)
{
    std::vector<int32_t> found;
    for (int32_t k = 1; k <= g.SlvCount(); ++k) {
        SleeveRecord s;
        if (run.Store.GetSleeve(g.SlvIDs[k], s, 0) == 1) found.push_back(g.SlvIDs[k]);
    }
    return found;
}

void PrintBeamColumns(SecRun& run, const SecBeam& beam, SecColumns& columns, SecPages& pages)
{
    const size_t n = beam.Openings.size();
    for (size_t k = 0; k < n; ++k) {
        if ((k == 0 && run.Column == kSecLastColumn) || run.Column > kSecLastColumn) NextTablePage(run, pages);
        pages.Planned().push_back({SecStep::Kind::Column, run.Column, 0, columns.Take(beam.FirstColumn + k)});
        run.Column += 1;
        if (n > 1 && (k + 1 == n || run.Column - 1 == kSecLastColumn)) {
            // The last opening alone on a new page carries the beam data
            // again; one column is too narrow for it.
            if (run.Column - run.RunStart == 1) WidenLoneColumn(run, pages);
            else CloseRun(run, pages);
        }
    }
    if (n == 1) WidenLoneColumn(run, pages);
}

// The beam with its floor, sections and openings; false when it is left out.
bool FindBeam(const SecRun& run, int32_t girId, SecBeam& beam)
{
    if (run.Store.GetGirder(girId, beam.Girder, 0) != 1) return false;
    if (run.Store.GetFloor(beam.Girder.FloorID, beam.Floor, 0) != 1) return false;
    // Without its sections the beam could not be evaluated.
    if (!modMain::ResolveGirderSection(beam.Girder)) return false;
    beam.Openings = Openings(run, beam.Girder);
    return true;
}

std::vector<SecBeam> FindBeams(const SecRun& run, int32_t count, const List1<int32_t>& ids)
{
    std::vector<SecBeam> beams;
    beams.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::size_t columns = 0;
    for (int32_t i = 1; i <= count; ++i) {
        SecBeam beam;
        try {
            if (!FindBeam(run, ids[i], beam)) continue;
        } catch (...) {
            continue;  // this beam is left out; the next one follows
        }
        beam.FirstColumn = columns;
        columns += beam.Openings.size();
        beams.push_back(std::move(beam));
    }
    return beams;
}

void PrintTables(SecRun& run, int32_t count, const List1<int32_t>& ids)
{
    run.Src = AnySrcBeam(run, count, ids);
    const std::vector<SecBeam> beams = FindBeams(run, count, ids);
    std::vector<std::pair<const SecBeam*, int32_t>> openings;
    for (const SecBeam& beam : beams)
        for (const int32_t slvId : beam.Openings) openings.emplace_back(&beam, slvId);
    SecColumns columns(
        openings.size(), [&](std::size_t i) { return FormColumn(run, *openings[i].first, openings[i].second); },
        RunSharing{run.Threads, 0});
    SecPages pages(run.Vs, run.Src, run.Project, run.Settings, run.Threads);
    run.Column = run.RunStart = kSecFirstColumn;
    columns.Taking([&] {
        for (const SecBeam& beam : beams) {
            try {
                PrintBeamColumns(run, beam, columns, pages);
            } catch (...) {
                // This beam is left out; the next one follows.
            }
        }
    });
    pages.Finish();
}

}  // namespace

void PrintSectionCalcList(const ReportRequest& request)
{
    // One document, one look at the parameter file.
    const modDummy::EvaluationPass pass;
    StartOwnDocument(request);
    if (VSPrinter* vs = Target()) {
        // Openings alike are evaluated once for the report, on whichever thread.
        ReportEvaluations evaluations;
        const HoleEngine engine = evaluations.Over(request.Engine());
        SecRun run{request.store, *vs, request.settings, engine, request.ComposingThreads(), {}};
        request.store.GetFloor(1, run.Project, 1);
        try {
            PrintOverview(run);
            PrintTables(run, Listed(request.count, request.ids), request.ids);
        } catch (...) {
            // Whatever happens, the document is ended below.
        }
    }
    EndOwnDocument(request);
}

}  // namespace modPrint
