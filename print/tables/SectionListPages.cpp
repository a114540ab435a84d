// The section list's table pages: planned while the columns are taken,
// composed side by side, joined in turn.
#include "SectionListPages.h"

#include <cstddef>
#include <utility>

#include "SectionListColumn.h"
#include "SectionListFrame.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"

namespace modPrint {

namespace {

// Twelve columns and the steps closing their beams' runs.
constexpr size_t kPlannedSteps = 24;

// The beam data stands once across the beam's columns on this page, and a
// heavy rule closes the run.
void CloseRunCells(PrintRecorder& vs, int32_t runStart, int32_t end)
{
    for (int32_t item = 1; item <= kSecBeamRows; ++item)
        vs.TableCell(VSPrinter::CellColSpan, SecRow(item), runStart) = end - runStart;
    FitBeamSizes(vs, runStart, end - runStart);
    vs.TableCell(VSPrinter::CellRuleRight, 0, end - 1) = kSecRule;
}

// A lone opening fills two columns.
void WidenLoneCells(PrintRecorder& vs, int32_t column)
{
    for (int32_t item = 1; item <= kSecItems; ++item)
        vs.TableCell(VSPrinter::CellColSpan, SecRow(item), column - 1) = 2;
    FitBeamSizes(vs, column - 1, 2);
    vs.TableCell(VSPrinter::CellRuleRight, 0, column) = kSecRule;
}

}  // namespace

void ComposeSecPage(PrintRecorder& vs, bool src, const SecPage& page, bool onKit)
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

SecPages::SecPages(VSPrinter& vs, bool src, const FloorRecord& project, const PrintSettings& settings,
                   int32_t threads)
    : vs_(vs), src_(src), project_(project), settings_(settings)
{
    if (threads != 1) bodies_ = std::make_unique<PrintBodies>();
    planned_.reserve(kPlannedSteps);
}

SecPages::~SecPages() = default;

void SecPages::Next()
{
    Close(false);
}

void SecPages::Finish()
{
    Close(true);
    while (!queue_.empty()) CompleteFirst();
}

void SecPages::Close(bool last)
{
    auto page = std::make_shared<const SecPage>(std::exchange(planned_, {}));
    // A page plans a dozen columns and their runs: room for them at once,
    // as growing the list moves every column's texts.
    planned_.reserve(kPlannedSteps);
    Entry& entry = queue_.emplace_back(Entry{page, last, false});
    if (!expected_ || !bodies_) {
        while (!queue_.empty()) CompleteFirst();
        return;
    }
    bodies_->Add(*expected_, landscape_,
                 [page, src = src_](PrintRecorder& vs) { ComposeSecPage(vs, src, *page, false); });
    entry.sent = true;
    while (queue_.size() > bodies_->Ahead()) CompleteFirst();
}

void SecPages::CompleteFirst()
{
    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    std::optional<PrintRecorder::Body> body;
    if (entry.sent) body = bodies_->Take();
    if (body && vs_.CurrentLook() == *expected_ && vs_.PageLandscape() == landscape_)
        vs_.JoinBody(std::move(*body));
    else
        ComposeSecPage(vs_, src_, *entry.page, true);
    SetPageHeaderFooter(kSectionListTitle, project_, settings_, 1080, true);
    if (entry.last) return;
    vs_.NewPage();
    if (!expected_) {
        expected_ = vs_.CurrentLook();
        landscape_ = vs_.PageLandscape();
    }
}

}  // namespace modPrint
