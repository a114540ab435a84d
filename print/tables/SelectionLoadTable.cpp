// The load table's pages: the head with its bracket, the table of 38 rows,
// the notes under it and the page breaks every 36 beams. Every page's body
// is drawn side by side and joined where the document has the look it was
// drawn from (else drawn in turn there): the first page's is the
// document's where the table starts, and the look the first page leaves
// for the next is the one every later page is expected to start from.
#include "SelectionLoadTable.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "calc/HoleEngine.h"
#include "data/FloorRecord.h"
#include "data/GirderRecord.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintBodies.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/kit/modPrint_textat.h"
#include "print/tables/SelectionTableText.h"

namespace modPrint {

namespace {

constexpr int32_t kTableRows = 38;

// A page as planned while the beams are taken, drawn where its body is.
struct LoadPage {
    enum class End { Open, Full, Short };
    int32_t Rows = 0;  // beam rows so far plus the header; 0 = no table yet
    std::vector<int32_t> TwoLineRows;
    LoadCells Cells;
    End Close = End::Open;
    int32_t LastRow = 0;  // of a full page: the table row of its last beam
};

void TextAt(PrintRecorder& vs, double x, double y, const char* text)
{
    vs.CurrentX(x);
    vs.CurrentY(y);
    vs.Text(text);
}

void PrintLoadHead(PrintRecorder& vs)
{
    // Given at y 0; the engine keeps the anchor inside the top margin.
    TextAt(vs, 9750, 0, "等分布荷重の決定要因（※印にて決定）");
    vs.DrawLine(9680, 1050, 9680, 1300);
    vs.DrawLine(14600, 1050, 14600, 1300);
    vs.DrawLine(9680, 1050, 14600, 1050);
    vs.CurrentY(1280);
    vs.StartTable();
    vs.AddTable("980|980|1200|980|2000|500|980|980|820|820|820|820|820|820|820", "", "");
    vs.TableCell(PrintRecorder::CellRows) = kTableRows;
    // The header of these tables is row 0, which is not drawn.
    vs.TableCell(PrintRecorder::CellFontBold, 0, 0, 0, 15) = true;
    const std::string headers[] = {
        "階名-No",
        "通り",
        "種別",
        "梁符号",
        "梁サイズ",
        "F値",
        std::string("梁内法寸法") + kCrLf + "Lo(mm)",
        std::string("等分布荷重") + kCrLf + "w(kN/m)",
        std::string("床荷重") + kCrLf + "(N/㎡)",
        std::string("負担幅") + kCrLf + "(㎜)",
        std::string("長期耐力") + kCrLf + "(%)",
        "たわみ",
        "Mp上限",
        "直接指定",
        "応力算出",
    };
    vs.TableCell(PrintRecorder::CellFontSize, 1, 7) = 7;
    vs.TableCell(PrintRecorder::CellFontSize, 1, 8) = 7;
    for (int32_t c = 1; c <= 15; ++c) vs.TableCell(PrintRecorder::CellText, 1, c) = headers[static_cast<size_t>(c - 1)];
    vs.TableCell(PrintRecorder::CellAlign, 0, 0, kTableRows, 15) = 7;
}

void SizeRows(PrintRecorder& vs)
{
    vs.TableCell(PrintRecorder::CellRowHeight, 1) = 400;
    vs.TableCell(PrintRecorder::CellRowHeight, 2, 1, 51, 6) = 230;
}

void PrintNotes(PrintRecorder& vs)
{
    static constexpr struct {
        double X, Y;
        const char* Text;
    } kNotes[] = {
        {1100, 10250, "※等分布荷重の決定要因（以下および「検討概要」参照、①～④のうち最も小さい荷重を採用）"},
        {11000, 10250, "直接指定→wを直接入力"},
        {1100, 10450, "①床荷重・負担幅→床荷重と荷重負担幅による"},
        {5000, 10450, "②長期耐力→梁端部（小梁は中央部）が無孔梁長期許容耐力の○○%による"},
        {11000, 10450, "応力算出→検討用設計応力の算出が自動/指定による"},
        {1100, 10650, "③たわみ→梁のたわみが1/△△△による"},
        {5000, 10650, "④Mp上限→塑性化領域の範囲外が塑性化しない上限による（大梁のみ）"},
        {11000, 10650, "注）梁が片ピンの時の荷重負担幅は、実負担幅×1/2を仮定"},
    };
    for (const auto& n : kNotes) TextAt(vs, n.X, n.Y, n.Text);
}

// lastRow: the table row of the page's last beam.
void EndPageTable(PrintRecorder& vs, const LoadPage& page, int32_t lastRow)
{
    SizeRows(vs);
    for (const int32_t r : page.TwoLineRows) vs.TableCell(PrintRecorder::CellRowHeight, r) = 460;
    // Each taller row takes the place of an empty one at the bottom, so the
    // table ends above the notes where the page leaves room.
    const int32_t rows = kTableRows - static_cast<int32_t>(page.TwoLineRows.size());
    vs.TableCell(PrintRecorder::CellRows) = std::max(lastRow, rows);
    vs.TableCell(PrintRecorder::CellAlign, 1, 1, 51, 6) = 7;
    vs.EndTable();
    PrintNotes(vs);
}

// The last beam was left out: the table ends without its notes.
void ShortClose(PrintRecorder& vs)
{
    SizeRows(vs);
    vs.TableCell(PrintRecorder::CellAlign, 1, 1, 51, 6) = 7;
    vs.EndTable();
}

void ComposeLoadPage(PrintRecorder& vs, const LoadPage& page)
{
    if (page.Rows > 0) PrintLoadHead(vs);
    SetLoadCells(vs, page.Cells);
    if (page.Close == LoadPage::End::Full) EndPageTable(vs, page, page.LastRow);
    else if (page.Close == LoadPage::End::Short) ShortClose(vs);
}

struct LoadRun {
    PrintRecorder& Vs;
    const FloorRecord& Project;
    const PrintSettings& Settings;
};

// The pages in order, each closed with its header and footer and followed
// by the next but the last.
class LoadPages {
public:
    LoadPages(const LoadRun& run, int32_t threads) : run_(run)
    {
        if (threads != 1) bodies_ = std::make_unique<PrintBodies>();
    }

    void Add(LoadPage page, bool last)
    {
        Entry& entry = queue_.emplace_back(Entry{std::make_shared<const LoadPage>(std::move(page)), last});
        if (!bodies_) {
            Finish();
            return;
        }
        if (!expected_) {
            // The first page starts where the document stands, every page
            // before it done; drawn there in turn it would lay out its fonts
            // afresh, which costs more than several pages.
            Send(entry, run_.Vs.CurrentLook(), run_.Vs.PageLandscape());
            Finish();
            return;
        }
        Send(entry, *expected_, landscape_);
        while (queue_.size() > bodies_->Ahead()) CompleteFirst();
    }
    void Finish()
    {
        while (!queue_.empty()) CompleteFirst();
    }

private:
    struct Entry {
        std::shared_ptr<const LoadPage> page;
        bool last = false;
        bool sent = false;  // its body is being drawn elsewhere
        PrintRecorder::Look look{};  // the one it is drawn from
        bool landscape = false;
    };

    void Send(Entry& entry, const PrintRecorder::Look& look, bool landscape)
    {
        entry.look = look;
        entry.landscape = landscape;
        bodies_->Add(look, landscape, [page = entry.page](PrintRecorder& vs) { ComposeLoadPage(vs, *page); });
        entry.sent = true;
    }

    void CompleteFirst()
    {
        const Entry entry = std::move(queue_.front());
        queue_.pop_front();
        std::optional<PrintRecorder::Body> body;
        if (entry.sent) body = bodies_->Take();
        if (body && run_.Vs.CurrentLook() == entry.look && run_.Vs.PageLandscape() == entry.landscape)
            run_.Vs.JoinBody(std::move(*body));
        else
            ComposeLoadPage(run_.Vs, *entry.page);
        if (entry.last) return;
        SetPageHeaderFooter(kLoadTableTitle, run_.Project, run_.Settings, 1080, true);
        run_.Vs.NewPage();
        if (!expected_) {
            expected_ = run_.Vs.CurrentLook();
            landscape_ = run_.Vs.PageLandscape();
        }
    }

    const LoadRun& run_;
    std::deque<Entry> queue_;
    std::optional<PrintRecorder::Look> expected_;
    bool landscape_ = false;
    std::unique_ptr<PrintBodies> bodies_;  // last: waits for the bodies before the pages go
};

bool Listed(const clsWELKORData& store, GirderRecord& beam, const PrintSettings& settings,
            const HoleEngine& evaluate)
{
    if (settings.SelOutput == 0) return true;
    try {
        modMain::ResolveGirderSection(beam);
    } catch (const std::exception&) {
    }
    return HasNGHole(store, beam, evaluate);
}

}  // namespace

void PrintSelectionLoadTable(const clsWELKORData& store, const FloorRecord& project, const PrintSettings& settings,
                             int32_t count, const List1<int32_t>& ids, const HoleEngine& evaluate, int32_t threads)
{
    VSPrinter* vs = Target();
    if (vs == nullptr) return;
    vs->FontName(kMincho);
    vs->FontItalic(false);
    vs->FontBold(false);
    vs->FontSize(8);
    const LoadRun run{*vs, project, settings};
    LoadPages pages(run, threads);
    LoadPage page;
    try {
        const BeamOrdinals ordinals(store);
        const int32_t n = std::min(count, ids.Count());
        for (int32_t k = 1; k <= n; ++k) {
            GirderRecord beam;
            const bool found = store.GetGirder(ids[k], beam, 0) == 1;
            if (!found || !Listed(store, beam, settings, evaluate)) {
                if (k == n) {
                    page.Close = LoadPage::End::Short;
                    pages.Add(std::exchange(page, {}), true);
                }
                continue;
            }
            if (page.Rows == 0) page.Rows = 1;
            WriteLoadRow(store, page.Cells, beam, page.Rows + 1, page.TwoLineRows, ordinals);
            // A beam of two lines takes the room of two rows.
            const int32_t used = page.Rows + static_cast<int32_t>(page.TwoLineRows.size());
            if (k == n || used >= kLoadRowsPerPage) {
                page.Close = LoadPage::End::Full;
                page.LastRow = page.Rows + 1;
                pages.Add(std::exchange(page, {}), k == n);
            } else {
                page.Rows += 1;
            }
        }
    } catch (...) {
        // The pages so far stand, the one in hand as far as it got.
        pages.Finish();
        ComposeLoadPage(*vs, page);
        throw;
    }
    pages.Finish();
    SetPageHeaderFooter(kLoadTableTitle, project, settings, 1080, true);
}

}  // namespace modPrint
