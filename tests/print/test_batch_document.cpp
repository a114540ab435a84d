// The study report on a recording engine: the order of its pages by study
// mode, the cover, the overview page, running numbers, the selection
// table's option, the groups of the strength sheets, and no empty page
// for a group that gets no sheet.
#include <algorithm>
#include <limits>

#include "BatchSupport.h"
#include "print/dialogs/PrintOutput.h"
#include "print/kit/PrintPictures.h"
#include "print/sheets/modPrint_sheets.h"

namespace {

using namespace BatchTest;
using Pages = std::vector<std::string>;

class BatchDocument : public BatchDocumentTest {};

TEST_F(BatchDocument, PagesComeInTheOrderOfTheStudyMode)
{
    struct Case {
        int32_t mode;
        bool beams;
        Pages pages;
    } cases[] = {
        // G1 is S大梁, B1 S小梁, C1 (a cantilever) SRC大梁; no SRC小梁.
        {1, true,
         {"cover", "QUANTITY 1", "overview", "SELECTION 1", "SELECTION 2", "SHEETS 1", "SHEETS 1", "SHEETS 1"}},
        {1, false, {"cover", "QUANTITY 1", "overview", "SELECTION 1", "SELECTION 2"}},
        {2, true, {"cover", "overview", "RANGE 1"}},
        {2, false, {"cover", "overview", "RANGE 1"}},
        {3, true, {"cover", "overview"}},
        {0, true, {"cover", "overview"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.beams ? " with beams" : " without beams"));
        calls.clear();
        UseTestReports(1, 2, 1);
        UseTestReport(modPrint::kStrengthSheets);
        Batch(c.beams ? Ids() : List1<int32_t>{}, c.mode);
        ASSERT_TRUE(vs.DocFinished());
        EXPECT_EQ(Kinds(), c.pages);
        // Only the selection table is landscape.
        for (int p = 1; p <= vs.PageCount(); ++p)
            EXPECT_EQ(vs.Pages()[static_cast<size_t>(p - 1)].Landscape, Kind(p).rfind("SELECTION", 0) == 0)
                << "page " << p << " " << Kind(p);
        // Every part joins the batch on the page opened for it.
        for (const Call& call : calls) {
            EXPECT_EQ(call.Document, modPrint::Document::InBatch);
            EXPECT_EQ(Kind(call.FirstPage), std::string(PartName(call.Kind)) + " 1") << PartName(call.Kind);
        }
    }
}

// The print and preview dialogs hand the study mode of the window.
TEST_F(BatchDocument, DialogsComposeTheStudyReportOfTheirStudyMode)
{
    const struct {
        int32_t mode;
        Pages pages;
    } cases[] = {{1, {"cover", "QUANTITY 1", "overview", "SELECTION 1", "SHEETS 1", "SHEETS 1", "SHEETS 1"}},
                 {2, {"cover", "overview", "RANGE 1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        UseTestReports();
        UseTestReport(modPrint::kStrengthSheets);
        EXPECT_TRUE(PrintOutput::Compose(modPrint::kBatchDocument, vs, settings, 3, Ids(), c.mode));
        EXPECT_TRUE(vs.DocFinished());
        EXPECT_EQ(Kinds(), c.pages);
    }
}

// The lines of the cover's table: where twenty empty lines of the font in
// effect leave it, centred in 9000 twips from the left margin of 1440.
TEST_F(BatchDocument, CoverIsOneBorderlessPageWithoutFurniture)
{
    UseTestReports();
    Batch(Ids(), 2);
    ASSERT_GE(vs.PageCount(), 2);
    const PrintPage& cover = vs.Pages()[0];
    EXPECT_FALSE(cover.Landscape);

    VSPrinter fresh;
    fresh.FontName("ＭＳ 明朝");
    const double top = 1440 + 20 * fresh.TextHeight("");
    ASSERT_LE(top + 10000, PrintPage::A4Long) << "the table cannot stand on the page";
    struct Row {
        std::string text;
        double points;
        bool bold;
        double centreY;
    } rows[] = {{" ウェルコルⅡ工法 ", 28, false, top + 1000},
                {"テスト物件", 20, true, top + 2000 + 3000},
                {"24/04/01", 20, false, top + 8000 + 1000}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const auto texts = Texts(1);
        const PrintTest::PlacedText* t = PrintTest::Find(texts, r.text);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(CountOf(1, r.text), 1) << "no header or footer repeats it";
        EXPECT_DOUBLE_EQ(Points(*t->op), r.points);
        EXPECT_EQ(t->op->font.bold(), r.bold);
        const double width = PrintFontMap::Width(t->op->font, QString::fromStdString(r.text));
        EXPECT_NEAR(t->x + width / 2, 1440 + 4500, 1.0);
        EXPECT_NEAR(t->y + PrintFontMap::LineHeight(t->op->font) / 2, r.centreY, 1.0);
    }
    // No rules (the table has no border) but the banner's, no number.
    for (const auto* line : PrintTest::OpsOf<PrintOps::Line>(vs, 1))
        EXPECT_TRUE(line->line.y1() >= 2600 && line->line.y1() <= 3750) << line->line.y1();
    EXPECT_EQ(Number(1), "");
    for (const auto& t : Texts(1)) EXPECT_GE(t.y, 2600) << t.text;
    // The banner: its outer frame 20 twips inside (1000, 2600) 9760 × 1150.
    const auto rects = PrintTest::OpsOf<PrintOps::Rect>(vs, 1);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.front()->rect, QRectF(1020, 2620, 9720, 1110));
    EXPECT_TRUE(Has(1, "ウェルコルⅡ工法検討システム4"));
    EXPECT_EQ(Kind(2), "overview");
}

// An engine that still holds a large font from an earlier document would
// push the table past the page's end: the empty lines stop where the table
// still fits, and the cover stays one page.
TEST_F(BatchDocument, CoverStaysOnePageWhateverFontTheEngineHolds)
{
    for (const double points : {10.0, 20.0, 36.0}) {
        SCOPED_TRACE(points);
        VSPrinter other;
        other.FontSize(points);
        modPrint::PrintBatch({.store = store(), .printer = other, .settings = settings, .count = 0, .ids = {}, .studyMode = 3});
        ASSERT_EQ(other.PageCount(), 2);
        const auto texts = PrintTest::Texts(other, 1);
        for (const char* text : {" ウェルコルⅡ工法 ", "テスト物件", "24/04/01"})
            EXPECT_NE(PrintTest::Find(texts, text), nullptr) << text;
        const PrintTest::PlacedText* date = PrintTest::Find(texts, "24/04/01");
        ASSERT_NE(date, nullptr);
        EXPECT_LT(date->y, PrintPage::A4Long - 1000);
    }
}

TEST_F(BatchDocument, OverviewPageShowsThePictureUnderTheProjectName)
{
    UseTestReports();
    Batch(Ids(), 2);
    ASSERT_EQ(Kind(2), "overview");
    // The overview's grid of 2480 × 3509 fills 11160 × 15790.5 at 4.5
    // twips a cell: its title stands at (1040, 110) of the grid.
    const auto texts = Texts(2);
    const PrintTest::PlacedText* title = PrintTest::Find(texts, "検討概要");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 500 + 1040 * 4.5, 1.0);
    EXPECT_NEAR(title->y, 500 + 110 * 4.5, 1.0);
    double left = std::numeric_limits<double>::max(), right = 0, bottom = 0;
    for (const auto* line : PrintTest::OpsOf<PrintOps::Line>(vs, 2)) {
        left = std::min({left, line->line.x1(), line->line.x2()});
        right = std::max({right, line->line.x1(), line->line.x2()});
        bottom = std::max({bottom, line->line.y1(), line->line.y2()});
    }
    EXPECT_GE(left, 500);
    EXPECT_LE(right, 500 + 11160);
    EXPECT_LE(bottom, 500 + 15790.5);
    EXPECT_GT(bottom, 500 + 15790.5 * 0.6) << "the picture reaches down the page";
    // Header: no title, the project name alone; footer: number and date, no note.
    EXPECT_EQ(Title(2), "");
    EXPECT_EQ(CountOf(2, "テスト物件"), 1);
    EXPECT_EQ(Number(2), "-1-");
    EXPECT_TRUE(Has(2, "24/04/01"));
    EXPECT_FALSE(Has(2, modPrint::kCheckNote));
}

TEST_F(BatchDocument, NumbersRunFromTheStartThroughEveryPart)
{
    struct Case {
        int32_t mode;
        int32_t start;
        std::vector<std::pair<std::string, std::string>> numbered;  // page kind, number
    } cases[] = {
        {2, 1, {{"overview", "-1-"}, {"RANGE 1", "-2-"}, {"RANGE 2", "-3-"}}},
        {1,
         5,
         {{"QUANTITY 1", "-5-"},
          {"QUANTITY 2", "-6-"},
          {"overview", "-7-"},
          {"SELECTION 1", "-8-"},
          {"SELECTION 2", "-9-"},
          {"SHEETS 1", "-10-"},
          {"SHEETS 1", "-11-"},
          {"SHEETS 1", "-12-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        UseTestReports(2, 2, 2);
        UseTestReport(modPrint::kStrengthSheets);
        settings.StartPageNo = c.start;
        Batch(Ids(), c.mode);
        ASSERT_EQ(vs.PageCount(), static_cast<int>(c.numbered.size()) + 1);
        EXPECT_EQ(Number(1), "") << "the cover has no number";
        for (size_t i = 0; i < c.numbered.size(); ++i) {
            const int page = static_cast<int>(i) + 2;
            EXPECT_EQ(Kind(page), c.numbered[i].first) << page;
            EXPECT_EQ(Number(page), c.numbered[i].second) << page;
        }
    }
}

TEST_F(BatchDocument, SelectionTableListsEveryOpeningAndTheChoiceComesBack)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "selection table fails" : "selection table completes");
        calls.clear();
        UseTestReports();
        UseTestReport(modPrint::kSelectionTable, 1, fails);
        UseTestReport(modPrint::kStrengthSheets);
        settings.SelOutput = 1;  // "NGのみ"
        Batch(Ids(), 1);
        EXPECT_EQ(settings.SelOutput, 1);
        const auto sel = std::find_if(calls.begin(), calls.end(),
                                      [](const Call& c) { return c.Kind == modPrint::kSelectionTable; });
        ASSERT_NE(sel, calls.end());
        EXPECT_EQ(sel->SelOutput, 0);
        EXPECT_EQ(sel->Ids, Ids());
        // A part that fails is left as it stands; the rest follows and the
        // document is ended.
        EXPECT_TRUE(vs.DocFinished());
        EXPECT_EQ(Kind(vs.PageCount()), "SHEETS 1");
    }
}

// Every combination of structure and kind, given in an order the groups
// must keep.
TEST_F(BatchDocument, BeamsFallIntoTheFourGroupsInSelectionOrder)
{
    struct Beam {
        const char* name;
        int32_t kouzou;
        uint8_t girType;
        int32_t group;
    } beams[] = {
        {"SRC-small", 2, 1, modPrint::kBatchSRC小梁}, {"S-cant", 1, 2, modPrint::kBatchS大梁},
        {"SRC-girder", 2, 0, modPrint::kBatchSRC大梁}, {"S-small", 1, 1, modPrint::kBatchS小梁},
        {"S-girder", 1, 0, modPrint::kBatchS大梁},     {"SRC-cant", 2, 2, modPrint::kBatchSRC大梁},
        {"other", 3, 1, modPrint::kBatchS小梁},
    };
    List1<int32_t> ids;
    modPrint::BatchGroups expected;
    for (const Beam& b : beams) {
        GirderRecord g = NewBeam(floor2, b.name, "X9", b.girType, b.kouzou, "400", 6000);
        const int32_t id = SampleProject::Add(store(), g);
        ids.Add(id);
        expected[static_cast<size_t>(b.group)].Add(id);
    }
    ids.Add(99999);  // no such beam
    EXPECT_EQ(modPrint::SortIntoBatchGroups(store(), ids.Count(), ids), expected);
    // Fewer than listed: only the first count.
    const modPrint::BatchGroups first = modPrint::SortIntoBatchGroups(store(), 1, ids);
    EXPECT_EQ(first[modPrint::kBatchSRC小梁].Count(), 1);
    EXPECT_EQ(first[modPrint::kBatchS大梁].Count(), 0);
}

// The strength sheets are called once a group, with that group's beams in
// the order of the selection.
TEST_F(BatchDocument, StrengthSheetsAreCalledOncePerGroupWithItsBeams)
{
    GirderRecord cant = NewBeam(floor3, "CG1", "Y3", 2, 1, "400", 2000);
    const int32_t sCant = SampleProject::Add(store(), cant);
    AddOpening(sCant, 100, 500, 100, 0);
    GirderRecord small = NewBeam(floor3, "CB1", "Y4", 1, 2, "490", 6000);
    small.RCHarisei = small.RCHariseiLF = 800;
    const int32_t srcSmall = SampleProject::Add(store(), small);
    AddOpening(srcSmall, 100, 3000, 100, 0);

    UseTestReports();
    UseTestReport(modPrint::kStrengthSheets);
    const List1<int32_t> ids{srcSmall, C1, sCant, B1, G1};
    Batch(ids, 1);
    std::vector<List1<int32_t>> sheets;
    for (const Call& c : calls) {
        if (c.Kind != modPrint::kStrengthSheets) continue;
        EXPECT_EQ(c.Count, c.Ids.Count());
        sheets.push_back(c.Ids);
    }
    const std::vector<List1<int32_t>> expected{{sCant, G1}, {B1}, {C1}, {srcSmall}};
    EXPECT_EQ(sheets, expected);
    // The other parts get every beam, in the order given.
    for (const Call& c : calls) {
        if (c.Kind != modPrint::kStrengthSheets) {
            EXPECT_EQ(c.Ids, ids) << PartName(c.Kind);
        }
    }
}

// A group whose every opening carries a code gets no sheet: no page is
// opened for it, so no page is blank and no number repeats.
TEST_F(BatchDocument, GroupWithoutSheetGetsNoPage)
{
    SleeveRecord first = Opening(G1, 1);
    first.NGCode = 7;
    store().SetSleeve(first, nullptr, false);  // 1-2 already carries 11
    UseTestReports();
    Batch(Ids(), 1);  // the landed strength sheets
    EXPECT_EQ(Kinds(), (Pages{"cover", "QUANTITY 1", "overview", "SELECTION 1", "sheet", "sheet"}));
    for (int p = 2; p <= vs.PageCount(); ++p) {
        EXPECT_EQ(Number(p), "-" + std::to_string(p - 1) + "-") << p;
        EXPECT_GT(BodyOps(p), 0) << "page " << p << " is blank";
    }
    EXPECT_TRUE(Has(5, "2-1 ｜ 2FL ｜ Y1 ｜ B1"));
    EXPECT_TRUE(Has(6, "1-1 ｜ 3FL ｜ X2 ｜ C1"));
}

// Whether the batch opens a page and whether the sheets then draw on it
// are the same answer.
TEST_F(BatchDocument, SheetQueryAgreesWithTheSheets)
{
    struct Case {
        const char* what;
        uint8_t firstCode;
        bool sheet;
    } cases[] = {{"first opening in order", 0, true}, {"both openings with a code", 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SleeveRecord first = Opening(G1, 1);
        first.NGCode = c.firstCode;
        store().SetSleeve(first, nullptr, false);
        const List1<int32_t> ids{G1};
        EXPECT_EQ(modPrint::BatchDrawsSheet(store(), settings, 1, ids), c.sheet);
        VSPrinter other;
        kit.TargetPrinter = &other;
        other.StartDoc();
        modPrint::PrintStrengthSheets({.store = store(),
                                       .printer = other,
                                       .settings = settings,
                                       .count = 1,
                                       .ids = ids,
                                       .document = modPrint::Document::InBatch});
        ASSERT_EQ(other.PageCount(), 1);
        EXPECT_EQ(other.Pages()[0].Ops.empty(), !c.sheet);
        kit.TargetPrinter = nullptr;
    }
}

}  // namespace
