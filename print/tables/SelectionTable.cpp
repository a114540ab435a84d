// The frame of the selection table: the document, the groups, the line
// budget of a page, page breaks, the merged beam columns and the second
// table at the end.
#include "SelectionTable.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SelectionGroupHead.h"
#include "SelectionGroups.h"
#include "SelectionLoadTable.h"
#include "ReportRuns.h"
#include "SelectionRow.h"
#include "calc/HoleEngine.h"
#include "calc/ReportEvaluations.h"
#include "calc/modDummy.h"
#include "common/Fault.h"
#include "data/FloorRecord.h"
#include "data/clsWELKORData.h"
#include "platform/print/PrintBodies.h"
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
    int32_t Row = 1;    // table row of the last opening; 1 is the header
    int32_t Lines = 0;  // of the page's budget
    int32_t LastBeam = 0;  // beam number within the group of the last row
};

SelectionRow MakeRow(const SelRun& run, int32_t group, const GirderRecord& beam, const SleeveRecord& opening,
                     const SelBeamFacts* facts)
{
    SelEvaluation e;
    try {
        e.CandCount = run.Engine.EvaluateHole(run.Store, beam, opening, e.Ev);
    } catch (const ArithmeticFault&) {
        e.Failed = true;
    }
    return MakeSelectionRow(run.Store, beam, opening, e, run.Settings, group, facts);
}

// A table page as planned while its rows are taken, drawn where its body is
// composed: the group's head, the steps in order (the font set back before
// each row is taken, the rows written) and the beam blocks merged at close.
constexpr int32_t kFontStep = 0;
struct SelPage {
    int32_t group = 0;
    bool first = false;    // the group's first page, under the legend
    bool newSheet = false;  // a group's first page that does not start the document
    int32_t budget = kFirstPageBudget;
    std::string pitch;
    double baseFontSize = 10;  // the kit's: where a first page's blank line ends
    // A table row written, its cells the next of rows; or kFontStep.
    std::vector<int32_t> steps;
    std::vector<SelectionRow> rows;
    // The first table row of each beam block, then the row past the last.
    std::vector<int32_t> beamStarts;
};

// Columns 2 to 6, 9 and 16 show once per beam block, spanning its rows.
void MergeBeamBlocks(PrintRecorder& vs, const std::vector<int32_t>& starts)
{
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const int32_t r = starts[i];
        const int32_t n = starts[i + 1] - r;
        vs.TableCell(PrintRecorder::CellRowSpan, r, 2, r, 6) = n;
        vs.TableCell(PrintRecorder::CellRowSpan, r, 9) = n;
        vs.TableCell(PrintRecorder::CellRowSpan, r, 16) = n;
    }
}

// The page's body, on any recorder.
void ComposeTablePage(PrintRecorder& vs, const SelPage& page)
{
    if (page.first) PrintSelectionFirstHead(vs, page.group, page.pitch, page.budget, page.baseFontSize);
    else PrintSelectionFurtherHead(vs, page.group, page.pitch, page.budget);
    auto row = page.rows.begin();
    for (const int32_t step : page.steps) {
        if (step == kFontStep) vs.FontSize(10);
        else WriteSelectionRow(vs, *row++, step);
    }
    // The rows stand in table rows 2 on.
    FormatSelectionRows(vs, page.rows, 2);
    MergeBeamBlocks(vs, page.beamStarts);
    vs.EndTable();
}

// The table pages in order, their bodies composed side by side ahead of
// time and joined where the document has the look each was composed from
// (else composed in turn there). A page's look is worked out from the one
// the page before it leaves, closed and followed as the document does it:
// the document's own where every page before it is done, else the one the
// body before it leaves. Every further page starts from the look the first
// further page starts from, as the document shows it once that page begins.
// The page's margins, the kit's budget, the header and footer and the page
// breaks stay on the calling thread.
class SelPages {
public:
    explicit SelPages(SelRun& run) : run_(run)
    {
        if (run.Threads != 1) bodies_ = std::make_unique<PrintBodies>();
    }

    void Open(int32_t group, bool first, bool newSheet)
    {
        planned_ = std::make_unique<SelPage>();
        planned_->group = group;
        planned_->first = first;
        planned_->newSheet = newSheet;
        planned_->budget = first ? kFirstPageBudget : kFurtherPageBudget;
        planned_->pitch = SelPitchText(group, run_.Project);
        planned_->baseFontSize = Kit().BaseFontSize;
        // A row takes a line of the budget at least.
        planned_->rows.reserve(static_cast<size_t>(planned_->budget));
        planned_->steps.reserve(2 * static_cast<size_t>(planned_->budget) + 2);
    }
    SelPage& Planned() { return *planned_; }

    // The page in hand is done.
    void Close()
    {
        if (!planned_) return;
        planned_->beamStarts.push_back(run_.Row + 1);
        Entry entry{std::shared_ptr<const SelPage>(std::move(planned_))};
        if (bodies_) Send(entry);
        const bool unknown = !entry.sent && !entry.page->first && !expected_;
        queue_.push_back(std::move(entry));
        // A further page whose look is not known is composed now and teaches it.
        if (!bodies_ || unknown) {
            Drain();
            return;
        }
        while (queue_.size() > bodies_->Ahead()) CompleteFirst();
    }
    void Finish()
    {
        Close();
        Drain();
    }

private:
    using Look = PrintRecorder::Look;
    struct Entry {
        std::shared_ptr<const SelPage> page;
        bool sent = false;  // its body is being composed elsewhere
        Look look{};        // the one it is composed from
        bool landscape = false;
        std::shared_future<Look> after{};  // the look it leaves, where sent
    };

    void Drain()
    {
        while (!queue_.empty()) CompleteFirst();
    }

    void Send(Entry& entry)
    {
        if (!entry.page->first && expected_) {
            entry.look = *expected_;
            entry.landscape = landscape_;
        } else {
            if (!LookAhead(*entry.page, entry.look, entry.landscape)) return;
            if (!entry.page->first) {
                // Until the document shows it, the later further pages
                // start from the same look.
                expected_ = entry.look;
                landscape_ = entry.landscape;
            }
        }
        auto after = std::make_shared<std::promise<Look>>();
        entry.after = after->get_future().share();
        bodies_->Add(entry.look, entry.landscape, [page = entry.page, after](PrintRecorder& vs) {
            try {
                ComposeTablePage(vs, *page);
                after->set_value(vs.CurrentLook());
            } catch (...) {
                after->set_exception(std::current_exception());
                throw;
            }
        });
        entry.sent = true;
    }

    // The look the document will have where the page begins, or false where
    // the page before it is not known.
    bool LookAhead(const SelPage& page, Look& look, bool& landscape)
    {
        const bool done = queue_.empty();
        if (done) {
            look = run_.Vs.CurrentLook();
            landscape = run_.Vs.PageLandscape();
        } else {
            const Entry& before = queue_.back();
            if (!before.after.valid()) return false;
            try {
                look = before.after.get();
            } catch (...) {
                return false;  // that page is composed in turn, and fails there
            }
            landscape = before.landscape;
        }
        try {
            if (!scratch_) scratch_ = std::make_unique<PrintRecorder>();
            PrintRecorder& vs = *scratch_;
            vs.BeginBody(look, landscape);
            if (!done) SetPageMargins(vs, 1080);
            PrepareOn(vs, page);
            look = vs.CurrentLook();
            landscape = vs.PageLandscape();
            vs.TakeBody();
        } catch (...) {
            return false;  // out of memory: the page is composed in turn
        }
        return true;
    }

    // The page's own margins, as its head expects them: a group's first
    // page on a sheet of its own without a top or bottom margin for its head.
    static void PrepareOn(PrintRecorder& vs, const SelPage& page)
    {
        if (page.first) {
            if (page.newSheet) vs.NewPage();
            vs.MarginBottom(-1);
            vs.MarginTop(-1);
        } else {
            vs.NewPage();
            vs.MarginLeft(1080);
            vs.MarginRight(1080);
        }
    }

    void Prepare(const SelPage& page)
    {
        PrepareOn(run_.Vs, page);
        Kit().SelRowsPerPage = page.budget;
    }

    void CompleteFirst()
    {
        const Entry entry = std::move(queue_.front());
        queue_.pop_front();
        std::optional<PrintRecorder::Body> body;
        if (entry.sent) body = bodies_->Take();
        const SelPage& page = *entry.page;
        if (page.group == failed_) return;
        try {
            Prepare(page);
            if (!page.first && !learnt_) {
                expected_ = run_.Vs.CurrentLook();
                landscape_ = run_.Vs.PageLandscape();
                learnt_ = true;
            }
            if (body && run_.Vs.CurrentLook() == entry.look && run_.Vs.PageLandscape() == entry.landscape)
                run_.Vs.JoinBody(std::move(*body));
            else
                ComposeTablePage(run_.Vs, page);
        } catch (const std::exception&) {
            // The page is closed; the group's further pages are left out.
            failed_ = page.group;
            run_.Vs.EndTable();
        }
        SetPageHeaderFooter(kSelectionTitle, run_.Project, run_.Settings, 1080, true);
    }

    SelRun& run_;
    std::unique_ptr<SelPage> planned_;
    std::deque<Entry> queue_;
    std::optional<Look> expected_;  // where further pages start
    bool landscape_ = false;
    bool learnt_ = false;  // expected_ as the document showed it
    int32_t failed_ = 0;  // the group whose page failed to be drawn
    std::unique_ptr<PrintRecorder> scratch_;  // where a page's look is worked out ahead
    std::unique_ptr<PrintBodies> bodies_;  // last: waits for the bodies before the pages go
};

void PlaceRow(SelRun& run, SelPages& pages, int32_t group, SelectionRow row, int32_t beam)
{
    if (run.Lines + row.Lines > pages.Planned().budget) {
        pages.Close();
        pages.Open(group, false, true);
        run.Row = 1;
        run.Lines = row.Lines;
    } else {
        run.Lines += row.Lines;
    }
    run.Row += 1;
    SelPage& page = pages.Planned();
    if (run.Row == 2) page.beamStarts.assign(1, 2);
    else if (beam != run.LastBeam) page.beamStarts.push_back(run.Row);
    run.LastBeam = beam;
    page.steps.push_back(run.Row);
    page.rows.push_back(std::move(row));
}

// The rows of every group in printing order, each made from the engine's
// state the row before it left, on every core.
using SelRows = SharedItems<SelectionRow>;

void PrintGroup(SelRun& run, SelPages& pages, int32_t g, const SelGroup& group, SelRows& rows, std::size_t first)
{
    pages.Open(g, true, g > 1 && run.PageStarted);
    run.PageStarted = true;
    run.Row = 1;
    run.Lines = 0;
    run.LastBeam = 0;
    for (int32_t k = 1; k <= group.Count; ++k) {
        std::vector<int32_t>& steps = pages.Planned().steps;
        // Setting the font again changes nothing.
        if (steps.empty() || steps.back() != kFontStep) steps.push_back(kFontStep);
        SelectionRow row = rows.Take(first + static_cast<std::size_t>(k - 1));
        // The listing of failures takes every row that does not end "OK":
        // those that end "NG", and openings nobody judged.
        if (run.Settings.SelOutput == 1 && row.Judge() == "OK") continue;
        PlaceRow(run, pages, g, std::move(row), group.Beams[k]);
    }
    pages.Close();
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
            return MakeRow(run, g, group.Girder(k), group.Sleeves[k], group.FactsOf(k));
        },
        RunSharing{run.Threads, 0});
    SelPages pages(run);
    rows.Taking([&] {
        for (int32_t g = 1; g <= kSelGroupCount; ++g) {
            const SelGroup& group = groups[static_cast<size_t>(g)];
            if (group.Count == 0) continue;
            try {
                PrintGroup(run, pages, g, group, rows, firsts[static_cast<size_t>(g)]);
            } catch (const std::exception&) {
                // The page in hand is closed; the next group follows.
                pages.Close();
            }
        }
    });
    pages.Finish();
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
    const List1<int32_t>& ids = request.ids;
    // Openings alike are evaluated once for the report, on whichever thread.
    ReportEvaluations evaluations;
    const HoleEngine engine = evaluations.Over(request.Engine());
    const bool own = !request.InBatch();
    if (!HasKit()) return;
    // One document, one look at the parameter file.
    const modDummy::EvaluationPass pass;
    State& kit = Kit();
    if (own) kit.PageNo = request.settings.StartPageNo;
    FloorRecord project;
    store.GetFloor(1, project, 1);
    const std::array<SelGroup, kSelGroupCount + 1> groups = CollectSelGroups(store, request.count, ids);
    if (own) kit.TargetPrinter = &request.printer;
    VSPrinter* vs = kit.TargetPrinter;
    if (vs == nullptr) return;
    SetUpPages(*vs);
    if (own) vs->StartDoc();
    // A batch document always lists every opening.
    PrintSettings used = request.settings;
    if (!own) used.SelOutput = 0;
    SelRun run(store, *vs, used, project, engine, request.ComposingThreads());
    PrintGroups(run, groups);
    vs->NewPage();
    try {
        PrintSelectionLoadTable(store, project, used, request.count, ids, engine, run.Threads);
    } catch (const std::exception&) {
        // The load table's last page is closed as any other.
        SetPageHeaderFooter(kLoadTableTitle, project, used, 1080, true);
    }
    vs->FinalSetting(1);
    if (own) vs->EndDoc();
}

}  // namespace modPrint
