// The study report's document: its pages in the order of the study mode,
// the parts called through the table of reports.
#include "modPrint_batch.h"

#include <algorithm>

#include "data/BeamKind.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/clsWELKORData.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/PrintPictures.h"
#include "print/kit/ReportTable.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/sheets/modPrint_sheets.h"
#include "print/tables/SectionList.h"

namespace modPrint {

namespace {

constexpr int32_t kStrengthStudy = 1;
constexpr int32_t kZoneStudy = 2;

struct BatchRun {
    const clsWELKORData& Store;
    VSPrinter& Vs;
    PrintSettings& Settings;
    int32_t Count;
    const List1<int32_t>& Ids;
    const HoleEngine* Engine;
    FloorRecord Project;
};

// The selection table of the study report lists every opening, whatever
// the dialog chose; the choice is back when the table is done, however it
// ends.
class EveryOpeningListed {
public:
    explicit EveryOpeningListed(PrintSettings& settings) : settings_(settings), kept_(settings.SelOutput)
    {
        settings_.SelOutput = 0;
    }
    ~EveryOpeningListed() { settings_.SelOutput = kept_; }
    EveryOpeningListed(const EveryOpeningListed&) = delete;
    EveryOpeningListed& operator=(const EveryOpeningListed&) = delete;

private:
    PrintSettings& settings_;
    uint8_t kept_;
};

// A step that fails is left out and the next one runs.
template <class Step>
void Try(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

void StartDocument(BatchRun& run)
{
    VSPrinter& vs = run.Vs;
    Kit().TargetPrinter = &vs;
    vs.Header("");
    vs.Footer("");
    vs.Orientation(0);
    vs.StartDoc();
    vs.FontName("ＭＳ 明朝");
    Kit().PageNo = run.Settings.StartPageNo;
}

// A part gets a page only when the table holds it, so that no page is
// left blank.
void PrintPart(BatchRun& run, uint8_t kind, int16_t orientation, int32_t count, const List1<int32_t>& ids)
{
    const ReportTable& reports = Kit().Reports;
    if (!reports.Has(kind)) return;
    run.Vs.Orientation(orientation);
    run.Vs.NewPage();
    reports.Run(kind, {.store = run.Store,
                       .printer = run.Vs,
                       .settings = run.Settings,
                       .count = count,
                       .ids = ids,
                       .document = Document::InBatch,
                       .engine = run.Engine});
}

void PrintOverviewPage(BatchRun& run)
{
    run.Vs.Orientation(0);
    run.Vs.NewPage();
    dlg印刷用画像::DrawPicture(run.Vs, kStudyOverviewPicture, 500, 500, 11160, 15790.5);
    SetPageHeaderFooter("", run.Project, run.Settings, 800, false);
}

void PrintSelectionTable(BatchRun& run)
{
    const EveryOpeningListed all(run.Settings);
    PrintPart(run, kSelectionTable, 1, run.Count, run.Ids);
}

// One call per group, in the order of the groups; a group whose beams get
// no sheet gets no page (the sheets pass over an opening with a stored
// code or an arrangement fault).
void PrintStrengthSheets(BatchRun& run, const BatchGroups& groups)
{
    run.Vs.Orientation(0);
    for (const List1<int32_t>& group : groups) {
        Try([&] {
            if (group.Count() == 0) return;
            const bool draws = run.Engine ? BatchDrawsSheet(run.Store, run.Settings, group.Count(), group, *run.Engine)
                                          : BatchDrawsSheet(run.Store, run.Settings, group.Count(), group);
            if (!draws) return;
            PrintPart(run, kStrengthSheets, 0, group.Count(), group);
        });
    }
}

void ComposeParts(BatchRun& run, int32_t studyMode)
{
    if (studyMode == kStrengthStudy) Try([&] { PrintPart(run, kQuantityTable, 0, run.Count, run.Ids); });
    BatchGroups groups;
    Try([&] { groups = SortIntoBatchGroups(run.Store, run.Count, run.Ids); });
    Try([&] { PrintOverviewPage(run); });
    if (studyMode == kStrengthStudy) {
        Try([&] { PrintSelectionTable(run); });
        Try([&] { PrintStrengthSheets(run, groups); });
    }
    if (studyMode == kZoneStudy) Try([&] { PrintPart(run, kRangeTable, 0, run.Count, run.Ids); });
}

}  // namespace

BatchGroups SortIntoBatchGroups(const clsWELKORData& store, int32_t count, const List1<int32_t>& ids)
{
    BatchGroups groups;
    const int32_t n = std::min(count, ids.Count());
    for (int32_t i = 1; i <= n; ++i) {
        GirderRecord g;
        if (store.GetGirder(ids[i], g, 0) != 1) continue;
        const int32_t structure = g.Kouzou == 2 ? kBatchSRC大梁 : kBatchS大梁;
        const int32_t kind = BeamKind::Of(g.GirType).Batch == BeamKind::Side::小梁 ? 1 : 0;
        groups[static_cast<size_t>(structure + kind)].Add(ids[i]);
    }
    return groups;
}

void PrintBatch(const ReportRequest& request)
{
    const clsWELKORData& store = request.store;
    VSPrinter& printer = request.printer;
    const int32_t studyMode = request.studyMode;
    // Without the kit there is no table of reports to compose from.
    if (!HasKit()) return;
    BatchRun run{store, printer, request.settings, request.count, request.ids, request.engine, {}};
    Try([&] { store.GetFloor(1, run.Project, 1); });
    StartDocument(run);
    Try([&] { PrintBatchCover(printer, run.Project); });
    Try([&] { ComposeParts(run, studyMode); });
    printer.EndDoc();
}

}  // namespace modPrint
