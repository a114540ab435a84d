// The frame of the quantity table: document and page set-up, the column
// list and the counts, the three sections, the page close and the end.
#include "QuantityTable.h"

#include <exception>
#include <utility>

#include "QuantitySections.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"

namespace modPrint {

namespace {

// A step that fails is left out and the run goes on: the page close and
// the end of the document are always reached.
template <class F>
void Step(F&& step)
{
    try {
        std::forward<F>(step)();
    } catch (const std::exception&) {
    }
}

// The engine's own page breaks close their pages as the report does, for
// the length of the run only.
class PageBreakScope {
public:
    PageBreakScope(VSPrinter& vs, VSPrinter::PageBreakHook hook) : vs_(vs), saved_(vs.OnPageBreak())
    {
        vs_.OnPageBreak(std::move(hook));
    }
    ~PageBreakScope() { vs_.OnPageBreak(std::move(saved_)); }
    PageBreakScope(const PageBreakScope&) = delete;
    PageBreakScope& operator=(const PageBreakScope&) = delete;

private:
    VSPrinter& vs_;
    VSPrinter::PageBreakHook saved_;
};

void SetUpPage(VSPrinter& vs)
{
    vs.Orientation(0);
    SetQtyBodyMargins(vs);
    vs.FontName("ＭＳ 明朝");
    vs.FontSize(Kit().BaseFontSize);
    // The page was opened in the margins in effect before: the report
    // starts at the top of its own body.
    if (vs.PageCount() > 0 && vs.Pages().back().Ops.empty()) {
        vs.CurrentX(vs.MarginLeft());
        vs.CurrentY(vs.MarginTop());
    }
}

void PrintSections(const QtyPage& page, const QtyDiameterList& list, const QtyCollected& data)
{
    VSPrinter& vs = page.vs;
    Step([&] {
        vs.Text("1.数量表");
        vs.TableBorder(7);
        PrintBlankLine();
        PrintQtyCountTables(page, list, data);
    });
    Step([&] { PrintQtyRemedies(page, data); });
    Step([&] { PrintQtyScope(page, data); });
}

}  // namespace

void QtyPage::SetFurniture() const { SetPageHeaderFooter(kQuantityTitle, project, settings, 800, true); }

void QtyPage::Close() const
{
    SetFurniture();
    vs.NewPage();
    SetQtyBodyMargins(vs);
}

void SetQtyBodyMargins(VSPrinter& vs)
{
    vs.MarginLeft(1440);
    vs.MarginRight(1440);
    vs.MarginTop(800);
    vs.MarginBottom(1080);
}

void PrintQuantityTable(const ReportRequest& request)
{
    const clsWELKORData& store = request.store;
    VSPrinter& vs = request.printer;
    PrintSettings& settings = request.settings;
    const int32_t count = request.count;
    const List1<int32_t>& ids = request.ids;
    const bool own = !request.InBatch();
    if (!HasKit()) return;
    State& kit = Kit();
    kit.BaseFontSize = 10;
    if (own) {
        kit.PageNo = settings.StartPageNo;
        kit.TargetPrinter = &vs;
    }
    VSPrinter* target = kit.TargetPrinter;
    if (target == nullptr) return;
    const QtyPage page{*target, store.GetProjectFloor(), settings};

    QtyDiameterList list;
    Step([&] {
        if (modMain::HasApp()) list = BuildQtyDiameterList(store, modMain::App().gobjWelkor);
    });
    if (own) target->StartDoc();
    QtyCollected data;
    Step([&] { CollectQuantityData(store, list, count, ids, data); });
    {
        const PageBreakScope breaks(*target, [&page] { page.SetFurniture(); });
        SetUpPage(*target);
        PrintSections(page, list, data);
        page.SetFurniture();
    }
    if (own) target->EndDoc();
}

}  // namespace modPrint
