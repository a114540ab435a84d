// The frame of the range table: the document, the beams, what is worked
// out once per beam, and the sequence of its pages.
#include "RangeTable.h"

#include <exception>
#include <utility>

#include "RangeTablePage.h"
#include "calc/modDummy.h"
#include "common/NumText.h"
#include "data/HoleExclude.h"
#include "data/clsWELKORData.h"
#include "data/modMain_catalogue.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_state.h"
#include "print/kit/modPrint_textat.h"

namespace modPrint {

void RangeTextAt(VSPrinter& vs, int32_t x, int32_t y, const std::string& text)
{
    vs.CurrentX(x);
    vs.CurrentY(y);
    vs.Text(text);
}

namespace {

// A step that fails is left out; the page and the document go on.
template <class F>
void Step(F&& step)
{
    try {
        std::forward<F>(step)();
    } catch (const std::exception&) {
    }
}

// Diameters, rows and web ranks of the beam; nothing when its section does
// not resolve or the engine gives up on it.
void EvaluateBeam(RangePage& p)
{
    p.bytWebRank = p.bytWebRankEnd = 0;
    p.dblDiams.Clear();
    p.udtRows.Clear();
    p.lngDiamCount = 0;
    Step([&] {
        if (!modMain::ResolveGirderSection(p.udtGirder)) return;
        uint8_t rankOut = 0;
        double w = 0;
        int16_t lhNo = 0;
        p.lngDiamCount = modDummy::EvaluateGirderHoles(p.Store, p.udtGirder, p.dblDiams, p.udtRows, p.bytWebRank,
                                                       rankOut, p.bytWebRankEnd, true, w, lhNo);
    });
    if (p.lngDiamCount > p.dblDiams.Count()) p.lngDiamCount = p.dblDiams.Count();
}

void ScanFamilies(RangePage& p)
{
    p.blnFamily0 = p.blnFamily1 = false;
    for (int32_t i = 1; i <= p.lngDiamCount; ++i) {
        const double d = p.dblDiams[i];
        if (p.Excluded(d)) continue;
        if (p.FamilyOf(d) == 1) p.blnFamily1 = true;
        else p.blnFamily0 = true;
    }
    p.bytFamilyPage = p.blnFamily1 && !p.blnFamily0 ? 1 : 0;
}

void PrintPage(RangePage& p)
{
    VSPrinter& vs = p.Vs;
    p.blnOverflow = false;
    p.blnNotApplicable = false;
    p.lngTblRow = 18;
    SetPageHeaderFooter(kRangeTitle, p.udtProject, p.Settings, 800, true);
    vs.MarginBottom(-1);
    vs.MarginTop(-1);
    Step([&] { PrintRangeBeamData(p); });
    Step([&] { PrintRangeConditions(p); });
    Step([&] { PrintRangeHead(p); });
    Step([&] { PrintRangeWebLine(p); });
    Step([&] { PrintRangeRows(p); });
    Step([&] { PrintRangeNotes(p); });
    vs.TextColor(0);
    vs.BrushStyle(1);
    vs.MarginTop(800);
    vs.MarginBottom(1080);
    vs.FontSize(10);
}

// The beam's pages: its J, C, S, M table on as many pages as it needs, then
// its A, B table. One page break stands before every page but the first of
// the report.
void PrintBeamPages(RangePage& p, bool& started)
{
    p.lngStartIdx = 1;
    for (;;) {
        if (started) p.Vs.NewPage();
        started = true;
        const int32_t from = p.lngStartIdx;
        PrintPage(p);
        // A page that printed no row cannot make room for the next one.
        if (p.blnOverflow && p.lngStartIdx > from) continue;
        if (p.bytFamilyPage == 0 && p.blnFamily1) {
            p.bytFamilyPage = 1;
            p.lngStartIdx = 1;
            continue;
        }
        return;
    }
}

void PrintBeam(RangePage& p, int32_t id, bool& started)
{
    p.udtGirder = GirderRecord{};
    if (p.Store.GetGirder(id, p.udtGirder, 0) == 0) return;
    EvaluateBeam(p);
    ScanFamilies(p);
    p.udtFloor = FloorRecord{};
    p.Store.GetFloor(p.udtGirder.FloorID, p.udtFloor, 0);
    PrintBeamPages(p, started);
}

}  // namespace

bool RangePage::Excluded(double dia) const
{
    return HoleExclude::Contains(udtGirder.HoleExclude, NumText::FromDouble(dia));
}

uint8_t RangePage::FamilyOf(double dia) const { return Store.GetUseTypeBySize(dia) == 0 ? 0 : 1; }

void PrintRangeTable(const ReportRequest& request)
{
    const clsWELKORData& store = request.store;
    const int32_t count = request.count;
    const List1<int32_t>& ids = request.ids;
    if (!HasKit()) return;
    State& kit = Kit();
    StartOwnDocument(request);
    VSPrinter* vs = kit.TargetPrinter;
    if (vs == nullptr) return;
    SetFont(kMincho, 10, false);
    kit.BaseFontSize = 10;
    kit.LinePitch = MeasureLinePitch(*vs);
    RangePage page(store, *vs, request.settings);
    store.GetFloor(1, page.udtProject, 1);
    bool started = false;
    const int32_t last = count < ids.Count() ? count : ids.Count();
    for (int32_t i = 1; i <= last; ++i) {
        page.lngBeam = i;
        Step([&] { PrintBeam(page, ids[i], started); });
    }
    EndOwnDocument(request);
}

}  // namespace modPrint
