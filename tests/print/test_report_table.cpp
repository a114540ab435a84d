// The table of reports: one entry per kind, the strength sheets as kind 1,
// nothing for a kind without an entry, and no failure let through.
#include <gtest/gtest.h>

#include <stdexcept>

#include "StrengthSheetSupport.h"
#include "print/kit/ReportTable.h"

namespace {

using modPrint::ReportTable;

// The kinds whose reports this program holds so far.
constexpr int kBuilt[] = {modPrint::kStrengthSheets, modPrint::kQuantityTable, modPrint::kSelectionTable,
                          modPrint::kBatchDocument, modPrint::kRangeTable, modPrint::kSectionCalcList,
                          modPrint::kSelectionGuide};
// Has must answer false for these in the standard table, and the next test runs them to get a
// refusal. A kind that gains an entry has to move to kBuilt, or both tests fail.
constexpr int kNotBuilt[] = {0, 8};

TEST(ReportTable, StandardTableHoldsTheStrengthSheets)
{
    const ReportTable table = ReportTable::Standard();
    for (int kind : kBuilt) EXPECT_TRUE(table.Has(static_cast<uint8_t>(kind))) << kind;
    for (int kind : kNotBuilt) EXPECT_FALSE(table.Has(static_cast<uint8_t>(kind))) << kind;
    // The kit the program installs carries it.
    const modPrint::State kit;
    EXPECT_TRUE(kit.Reports.Has(modPrint::kStrengthSheets));
}

TEST(ReportTable, KindWithoutEntryComposesNothing)
{
    const ReportTable table = ReportTable::Standard();
    const clsWELKORData store;
    VSPrinter vs;
    PrintSettings settings;
    // One id and a count of 1 make the request itself complete, so a refusal can only come from
    // the kind.
    const List1<int32_t> ids{1};
    for (int kind : kNotBuilt)
        EXPECT_FALSE(table.Run(static_cast<uint8_t>(kind),
                               {.store = store, .printer = vs, .settings = settings, .count = 1, .ids = ids}))
            << kind;
    // Both refused runs shared this printer, so a page from either would show here.
    EXPECT_EQ(vs.PageCount(), 0);
    // A table built empty has no guide either: RunGuide answers false and, as the count below
    // shows, adds no page.
    EXPECT_FALSE(ReportTable{}.RunGuide(store, vs, FloorRecord{}, GirderRecord{}, SleeveRecord{}, CalcResult{}));
    EXPECT_EQ(vs.PageCount(), 0);
}

TEST(ReportTable, EntriesAreSetPerKind)
{
    ReportTable table;
    // Adds up count and the number of ids, so one run with 2 and two ids gives 2 + 2 = 4; a second
    // call would give 8.
    int called = 0;
    // Starts at the other value, so InBatch can only have come from the request.
    modPrint::Document seen = modPrint::Document::Own;
    const auto proc = [&](const modPrint::ReportRequest& r) {
        called += r.count + r.ids.Count();
        seen = r.document;
    };
    // Set leaves these kinds without an entry: Has stays false even after a procedure was handed
    // over.
    for (int kind : {0, 6, 8}) {
        table.Set(static_cast<uint8_t>(kind), proc);
        EXPECT_FALSE(table.Has(static_cast<uint8_t>(kind))) << kind;
    }
    table.Set(modPrint::kRangeTable, proc);
    EXPECT_TRUE(table.Has(modPrint::kRangeTable));
    const clsWELKORData store;
    VSPrinter vs;
    PrintSettings settings;
    const List1<int32_t> ids{4, 5};
    EXPECT_TRUE(table.Run(modPrint::kRangeTable, {.store = store,
                                                  .printer = vs,
                                                  .settings = settings,
                                                  .count = 2,
                                                  .ids = ids,
                                                  .document = modPrint::Document::InBatch}));
    EXPECT_EQ(called, 4);
    EXPECT_EQ(seen, modPrint::Document::InBatch);
    // An empty procedure takes the entry away again.
    table.Set(modPrint::kRangeTable, {});
    EXPECT_FALSE(table.Has(modPrint::kRangeTable));

    bool guided = false;
    // The guide is set apart from the other reports because it takes the project, beam, opening
    // and result records instead of a request; Has still answers for it under its own kind.
    table.SetGuide([&](const clsWELKORData&, VSPrinter&, const FloorRecord& project, const GirderRecord&,
                       const SleeveRecord&, const CalcResult&) { guided = project.Bukken == "P"; });
    EXPECT_TRUE(table.Has(modPrint::kSelectionGuide));
    FloorRecord project;
    project.Bukken = "P";
    EXPECT_TRUE(table.RunGuide(store, vs, project, GirderRecord{}, SleeveRecord{}, CalcResult{}));
    EXPECT_TRUE(guided);
}

// A report that fails half-way: its own document (or the batch document,
// kind 4) is ended; the batch's open page is left to the batch document.
// A failed guide is answered as such.
TEST(ReportTable, AFailureNeverLeavesTheTable)
{
    struct {
        uint8_t kind;
        modPrint::Document document;
        bool ended;
    } cases[] = {{modPrint::kQuantityTable, modPrint::Document::Own, true},
                 {modPrint::kQuantityTable, modPrint::Document::InBatch, false},
                 {modPrint::kBatchDocument, modPrint::Document::Own, true}};
    for (const auto& c : cases) {
        ReportTable table;
        // Adds a page before throwing, so the failure strikes a document that is already under
        // way.
        table.Set(c.kind, [](const modPrint::ReportRequest& r) {
            r.printer.NewPage();
            throw std::runtime_error("half-way");
        });
        // Throws another exception type than the report does and opens its document itself, since
        // RunGuide gets a printer with none started.
        table.SetGuide([](const clsWELKORData&, VSPrinter& vs, const FloorRecord&, const GirderRecord&,
                          const SleeveRecord&, const CalcResult&) {
            vs.StartDoc();
            throw std::logic_error("guide");
        });
        const clsWELKORData store;
        VSPrinter vs;
        vs.StartDoc();
        PrintSettings settings;
        const List1<int32_t> ids;
        const modPrint::ReportRequest request{
            .store = store, .printer = vs, .settings = settings, .count = 0, .ids = ids, .document = c.document};
        // True means that an entry was found and run, not that the report succeeded; a caller
        // can't tell the failure from this result. RunGuide differs: false stands for a missing
        // guide as well as a failed one.
        EXPECT_NO_THROW(EXPECT_TRUE(table.Run(c.kind, request)));
        EXPECT_EQ(vs.DocFinished(), c.ended) << int(c.kind) << "/" << request.InBatch();
        // One page from StartDoc and one from NewPage: the pages made before the failure stay, and
        // ending the document adds none.
        EXPECT_EQ(vs.PageCount(), 2);
        // A printer of its own, so that the ended document seen below is the guide's and not the
        // one Run closed.
        VSPrinter guide;
        EXPECT_NO_THROW(EXPECT_FALSE(table.RunGuide(store, guide, FloorRecord{}, GirderRecord{}, SleeveRecord{},
                                                    CalcResult{})));
        EXPECT_TRUE(guide.DocFinished());
    }
}

using SheetsTest::StrengthSheets;

// The dialogs reach the strength sheets through the kit's table.
TEST_F(StrengthSheets, TableComposesTheStrengthSheets)
{
    const List1<int32_t> ids{firstBeam};
    // Numbering starts here, so the only page of the document carries "-3-".
    settings.StartPageNo = 3;
    EXPECT_TRUE(kit.Reports.Run(modPrint::kStrengthSheets,
                                {.store = store(), .printer = vs, .settings = settings, .count = 1, .ids = ids}));
    // The text checks below mean something only on a finished document, so the test stops here if
    // it isn't one.
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has("ウェルコルⅡ工法 耐力図"));
    EXPECT_TRUE(Has("-3-"));
    EXPECT_TRUE(Has("150φ ｜ 150J"));
}

}  // namespace
