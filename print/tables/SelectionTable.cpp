// The frame of the selection table: the document, the groups, the line
// budget of a page, page breaks, the merged beam columns and the second
// table at the end.
#include "SelectionTable.h"

#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "SelectionGroupHead.h"
#include "SelectionGroups.h"
#include "SelectionLoadTable.h"
#include "ReportRuns.h"
#include "SelectionRow.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "common/Fault.h"
#include "data/FloorRecord.h"
#include "data/clsWELKORData.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"

namespace modPrint {

namespace {

constexpr int32_t kFirstPageBudget = 30;
constexpr int32_t kFurtherPageBudget = 40;

struct SelRun {
    SelRun(const clsWELKORData& store, VSPrinter& vs, const PrintSettings& settings, const FloorRecord& project,
           const HoleEngine& engine, int32_t threads)
        : Store(store), Vs(vs), Settings(settings), Project(project), Engine(engine), Threads(threads)
    {
    }
    const clsWELKORData& Store;
    VSPrinter& Vs;
    const PrintSettings& Settings;
    const FloorRecord& Project;
    const HoleEngine& Engine;
    const int32_t Threads;
    bool PageStarted = false;
    bool TableOpen = false;
    int32_t Row = 1;    // table row of the last opening; 1 is the header
    int32_t Lines = 0;  // of the page's budget
    std::vector<int32_t> BeamStartRows;
    int32_t LastBeam = 0;  // beam number within the group of the last row
};

SelectionRow MakeRow(const SelRun& run, int32_t group, const GirderRecord& beam, const SleeveRecord& opening)
{
    SelEvaluation e;
    try {
        e.CandCount = run.Engine.EvaluateHole(run.Store, beam, opening, e.Ev);
    } catch (const ArithmeticFault&) {
        e.Failed = true;
    }
    return MakeSelectionRow(run.Store, beam, opening, e, run.Settings, group);
}

// Columns 2 to 6, 9 and 16 show once per beam block, spanning its rows.
void MergeBeamBlocks(SelRun& run)
{
    std::vector<int32_t>& starts = run.BeamStartRows;
    starts.push_back(run.Row + 1);
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const int32_t r = starts[i];
        const int32_t n = starts[i + 1] - r;
        run.Vs.TableCell(VSPrinter::CellRowSpan, r, 2, r, 6) = n;
        run.Vs.TableCell(VSPrinter::CellRowSpan, r, 9) = n;
        run.Vs.TableCell(VSPrinter::CellRowSpan, r, 16) = n;
    }
}

void ClosePage(SelRun& run)
{
    if (!run.TableOpen) return;
    run.TableOpen = false;
    MergeBeamBlocks(run);
    run.Vs.EndTable();
    SetPageHeaderFooter(kSelectionTitle, run.Project, run.Settings, 1080, true);
}

void OpenPage(SelRun& run, int32_t group, bool first)
{
    Kit().SelRowsPerPage = first ? kFirstPageBudget : kFurtherPageBudget;
    PrintSelectionGroupHead(group, run.Project, first);
    run.TableOpen = true;
    run.Row = 1;
}

void NextPage(SelRun& run, int32_t group)
{
    ClosePage(run);
    run.Vs.NewPage();
    run.Vs.MarginLeft(1080);
    run.Vs.MarginRight(1080);
    OpenPage(run, group, false);
}

void PlaceRow(SelRun& run, int32_t group, const SelectionRow& row, int32_t beam)
{
    if (run.Lines + row.Lines > Kit().SelRowsPerPage) {
        NextPage(run, group);
        run.Lines = row.Lines;
    } else {
        run.Lines += row.Lines;
    }
    run.Row += 1;
    WriteSelectionRow(run.Vs, row, run.Row);
    if (run.Row == 2) run.BeamStartRows.assign(1, 2);
    else if (beam != run.LastBeam) run.BeamStartRows.push_back(run.Row);
    run.LastBeam = beam;
}

// The rows of every group in printing order, each made from the engine's
// state the row before it left, on every core.
using SelRows = SharedItems<SelectionRow>;

void PrintGroup(SelRun& run, int32_t g, const SelGroup& group, SelRows& rows, std::size_t first)
{
    if (g > 1 && run.PageStarted) run.Vs.NewPage();
    run.PageStarted = true;
    run.Vs.MarginBottom(-1);
    run.Vs.MarginTop(-1);
    OpenPage(run, g, true);
    run.Lines = 0;
    run.BeamStartRows.clear();
    run.LastBeam = 0;
    for (int32_t k = 1; k <= group.Count; ++k) {
        run.Vs.FontSize(10);
        const SelectionRow row = rows.Take(first + static_cast<std::size_t>(k - 1));
        // The listing of failures takes every row that ends "NG".
        if (run.Settings.SelOutput == 1 && row.Judge() == "OK") continue;
        PlaceRow(run, g, row, group.Beams[k]);
    }
    ClosePage(run);
}

void PrintGroups(SelRun& run, const std::array<SelGroup, kSelGroupCount + 1>& groups)
{
    std::vector<std::pair<int32_t, int32_t>> openings;  // group and its opening
    std::array<std::size_t, kSelGroupCount + 1> firsts{};
    for (int32_t g = 1; g <= kSelGroupCount; ++g) {
        firsts[static_cast<size_t>(g)] = openings.size();
        for (int32_t k = 1; k <= groups[static_cast<size_t>(g)].Count; ++k) openings.emplace_back(g, k);
    }
    SelRows rows(
        openings.size(),
        [&](std::size_t i) {
            const auto [g, k] = openings[i];
            const SelGroup& group = groups[static_cast<size_t>(g)];
            return MakeRow(run, g, group.Girder(k), group.Sleeves[k]);
        },
        RunSharing{run.Threads, 0});
    for (int32_t g = 1; g <= kSelGroupCount; ++g) {
        const SelGroup& group = groups[static_cast<size_t>(g)];
        if (group.Count == 0) continue;
        try {
            PrintGroup(run, g, group, rows, firsts[static_cast<size_t>(g)]);
        } catch (const std::exception&) {
            // The page in hand is closed; the next group follows.
            ClosePage(run);
        }
    }
}

void SetUpPages(VSPrinter& vs)
{
    vs.MarginLeft(1080);
    vs.MarginRight(1080);
    vs.Orientation(1);
    vs.TextColor(0);
    Kit().BaseFontSize = 10;
}

}  // namespace

void PrintSelectionTable(const ReportRequest& request)
{
    const clsWELKORData& store = request.store;
    VSPrinter& printer = request.printer;
    PrintSettings& settings = request.settings;
    const int32_t count = request.count;
    const List1<int32_t>& ids = request.ids;
    const HoleEngine engine = request.Engine();
    const bool own = !request.InBatch();
    if (!HasKit()) return;
    // One document, one look at the parameter file.
    const modDummy::EvaluationPass pass;
    State& kit = Kit();
    if (own) kit.PageNo = settings.StartPageNo;
    FloorRecord project;
    store.GetFloor(1, project, 1);
    const std::array<SelGroup, kSelGroupCount + 1> groups = CollectSelGroups(store, count, ids);
    if (own) kit.TargetPrinter = &printer;
    VSPrinter* vs = kit.TargetPrinter;
    if (vs == nullptr) return;
    SetUpPages(*vs);
    if (own) vs->StartDoc();
    // A batch document always lists every opening.
    PrintSettings used = settings;
    if (!own) used.SelOutput = 0;
    SelRun run(store, *vs, used, project, engine, request.ComposingThreads());
    PrintGroups(run, groups);
    vs->NewPage();
    try {
        PrintSelectionLoadTable(store, project, used, count, ids, engine);
    } catch (const std::exception&) {
        // The load table's last page is closed as any other.
        SetPageHeaderFooter(kLoadTableTitle, project, used, 1080, true);
    }
    vs->FinalSetting(1);
    if (own) vs->EndDoc();
}

}  // namespace modPrint
