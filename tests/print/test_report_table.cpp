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
    const List1<int32_t> ids{1};
    for (int kind : kNotBuilt)
        EXPECT_FALSE(table.Run(static_cast<uint8_t>(kind), store, vs, settings, 1, ids, modPrint::kOwnDocument))
            << kind;
    EXPECT_EQ(vs.PageCount(), 0);
    EXPECT_FALSE(ReportTable{}.RunGuide(store, vs, FloorRecord{}, GirderRecord{}, SleeveRecord{}, CalcResult{}));
    EXPECT_EQ(vs.PageCount(), 0);
}

TEST(ReportTable, EntriesAreSetPerKind)
{
    ReportTable table;
    int called = 0;
    modPrint::ReportFlag seen = 99;
    const auto proc = [&](const clsWELKORData&, VSPrinter&, PrintSettings&, int32_t count, const List1<int32_t>& ids,
                          modPrint::ReportFlag flag) {
        called += count + ids.Count();
        seen = flag;
    };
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
    EXPECT_TRUE(table.Run(modPrint::kRangeTable, store, vs, settings, 2, ids, modPrint::kInBatch));
    EXPECT_EQ(called, 4);
    EXPECT_EQ(seen, modPrint::kInBatch);
    table.Set(modPrint::kRangeTable, {});
    EXPECT_FALSE(table.Has(modPrint::kRangeTable));

    bool guided = false;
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
        modPrint::ReportFlag flag;
        bool ended;
    } cases[] = {{modPrint::kQuantityTable, modPrint::kOwnDocument, true},
                 {modPrint::kQuantityTable, modPrint::kInBatch, false},
                 {modPrint::kBatchDocument, 1, true}};
    for (const auto& c : cases) {
        ReportTable table;
        table.Set(c.kind, [](const clsWELKORData&, VSPrinter& vs, PrintSettings&, int32_t, const List1<int32_t>&,
                             modPrint::ReportFlag) {
            vs.NewPage();
            throw std::runtime_error("half-way");
        });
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
        EXPECT_NO_THROW(EXPECT_TRUE(table.Run(c.kind, store, vs, settings, 0, ids, c.flag)));
        EXPECT_EQ(vs.DocFinished(), c.ended) << int(c.kind) << "/" << c.flag;
        EXPECT_EQ(vs.PageCount(), 2);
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
    settings.StartPageNo = 3;
    EXPECT_TRUE(kit.Reports.Run(modPrint::kStrengthSheets, store(), vs, settings, 1, ids, modPrint::kOwnDocument));
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has("ウェルコルⅡ工法 耐力図"));
    EXPECT_TRUE(Has("-3-"));
    EXPECT_TRUE(Has("150φ ｜ 150J"));
}

}  // namespace
