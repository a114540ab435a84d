// The section list's document: the overview page, the table pages, page
// breaks and the merged beam columns.
#include "SectionList.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "SectionListColumn.h"
#include "SectionListFrame.h"
#include "ReportRuns.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintBodies.h"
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

// A table page as planned while its columns are taken: the columns and
// the closing of the beams' runs, step by step, drawn where the page's body
// is composed.
struct SecStep {
    enum class Kind { Column, Run, Lone };
    Kind kind = Kind::Column;
    int32_t column = 0;    // the column written; the run's end; the lone column
    int32_t runStart = 0;  // the run's first column
    SecColumn cells;       // of a column
};
using SecPage = std::vector<SecStep>;

// The beam data stands once across the beam's columns on this page, and a
// heavy rule closes the run.
void CloseRunCells(PrintRecorder& vs, int32_t runStart, int32_t end)
{
    for (int32_t item = 1; item <= kSecBeamRows; ++item)
        vs.TableCell(VSPrinter::CellColSpan, SecRow(item), runStart) = end - runStart;
    vs.TableCell(VSPrinter::CellRuleRight, 0, end - 1) = kRule;
}

// A lone opening fills two columns.
void WidenLoneCells(PrintRecorder& vs, int32_t column)
{
    for (int32_t item = 1; item <= kSecItems; ++item)
        vs.TableCell(VSPrinter::CellColSpan, SecRow(item), column - 1) = 2;
    vs.TableCell(VSPrinter::CellRuleRight, 0, column) = kRule;
}

// The page's body: its frame, its columns, its table drawn. On the kit's
// engine the frame also sets the kit's rows.
void ComposeTablePage(PrintRecorder& vs, bool src, const SecPage& page, bool onKit)
{
    vs.TextColor(0);
    if (onKit) PrintSectionCalcListHeader(src);
    else DrawSectionListFrame(vs, src);
    for (const SecStep& step : page) {
        switch (step.kind) {
        case SecStep::Kind::Column: WriteSecColumn(vs, step.cells, step.column); break;
        case SecStep::Kind::Run: CloseRunCells(vs, step.runStart, step.column); break;
        case SecStep::Kind::Lone: WidenLoneCells(vs, step.column); break;
        }
    }
    vs.EndTable();
}

// The table pages in order. The first is composed in turn; the look it
// leaves for the next page is the one every later page is expected to
// start from, so their bodies are composed side by side ahead of time and
// joined where the document has that look (else composed in turn there).
// Each page then gets its header and footer as it closes.
class SecPages {
public:
    explicit SecPages(SecRun& run)
    {
        if (run.Threads != 1) bodies_ = std::make_unique<PrintBodies>();
    }

    // The page planned so far is done; the next one starts.
    void Next(SecRun& run)
    {
        Close(run, false);
        run.Column = run.RunStart = kSecFirstColumn;
    }
    void Finish(SecRun& run)
    {
        Close(run, true);
        while (!queue_.empty()) CompleteFirst(run);
    }
    SecPage& Planned() { return planned_; }

private:
    struct Entry {
        std::shared_ptr<const SecPage> page;
        bool last = false;
        bool sent = false;  // its body is being composed elsewhere
    };

    void Close(SecRun& run, bool last)
    {
        auto page = std::make_shared<const SecPage>(std::exchange(planned_, {}));
        Entry& entry = queue_.emplace_back(Entry{page, last, false});
        if (!expected_ || !bodies_) {
            while (!queue_.empty()) CompleteFirst(run);
            return;
        }
        const bool src = run.Src;
        bodies_->Add(*expected_, landscape_, [page, src](PrintRecorder& vs) { ComposeTablePage(vs, src, *page, false); });
        entry.sent = true;
        while (queue_.size() > bodies_->Ahead()) CompleteFirst(run);
    }

    void CompleteFirst(SecRun& run)
    {
        const Entry entry = std::move(queue_.front());
        queue_.pop_front();
        std::optional<PrintRecorder::Body> body;
        if (entry.sent) body = bodies_->Take();
        if (body && run.Vs.CurrentLook() == *expected_ && run.Vs.PageLandscape() == landscape_)
            run.Vs.JoinBody(std::move(*body));
        else
            ComposeTablePage(run.Vs, run.Src, *entry.page, true);
        SetPageHeaderFooter(kSectionListTitle, run.Project, run.Settings, 1080, true);
        if (entry.last) return;
        run.Vs.NewPage();
        if (!expected_) {
            expected_ = run.Vs.CurrentLook();
            landscape_ = run.Vs.PageLandscape();
        }
    }

    SecPage planned_;
    std::deque<Entry> queue_;
    std::optional<PrintRecorder::Look> expected_;
    bool landscape_ = false;
    std::unique_ptr<PrintBodies> bodies_;  // last: waits for the bodies before the pages go
};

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
        if ((k == 0 && run.Column == kSecLastColumn) || run.Column > kSecLastColumn) pages.Next(run);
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
    SecPages pages(run);
    run.Column = run.RunStart = kSecFirstColumn;
    for (const SecBeam& beam : beams) {
        try {
            PrintBeamColumns(run, beam, columns, pages);
        } catch (...) {
            // This beam is left out; the next one follows.
        }
    }
    pages.Finish(run);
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
        SecRun run{store, *vs, settings, engine, request.ComposingThreads(), {}};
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
