// The selection table's frame on the recording engine: groups and their
// pages, the line budget, merged beam blocks, the listing of failures, the
// batch document and what it does with bad input.
#include <gtest/gtest.h>

#include <stdexcept>

#include "SelectionTableSupport.h"
#include "calc/HoleEngine.h"
#include "common/Fault.h"
#include "data/modMain.h"
#include "print/kit/modPrint_page.h"
#include "print/tables/SelectionGroups.h"

namespace {

using namespace SelTest;

// Reads back what the recording printer vs kept, page by page. Pages count from 1 here, so page 1
// is the first page of the document whatever number its footer shows.
class SelectionTablePages : public SelectionTableTest {
protected:
    // n openings of 100 mm, 300 apart from 500 on.
    static std::vector<double> Positions(int n)
    {
        // The last opening must stay inside the beam: Positions(31) ends at 500 + 300 * 30 = 9500
        // on a 10000 beam, Positions(36) at 11000 on a 12000 one.
        std::vector<double> out;
        for (int i = 0; i < n; ++i) out.push_back(500 + 300.0 * i);
        return out;
    }
    // The heading of the symbol explanation stands for the whole full head, because a continuation
    // page with the short head does not print it.
    bool HasFullHead(int page) const { return Has(page, "記号の説明"); }
    // Footer centre text of a closed page ("-3-").
    std::string PageNumber(int page) const
    {
        // Three characters are the least a number between two dashes can have. A page whose footer
        // has not been written yields an empty string, which the batch case relies on.
        for (const auto& t : Texts(page))
            if (t.text.size() >= 3 && t.text.front() == '-' && t.text.back() == '-') return t.text;
        return {};
    }
};

TEST_F(SelectionTablePages, EachGroupOnItsOwnLandscapePagesThenTheLoadTable)
{
    Print(Ids());
    ASSERT_TRUE(vs.DocFinished());
    // Three groups have openings and take a page each; the load table makes the fourth.
    ASSERT_EQ(vs.PageCount(), 4);
    for (const PrintPage& p : vs.Pages()) EXPECT_TRUE(p.Landscape);
    EXPECT_TRUE(Has(1, "S造【大梁】検討"));
    EXPECT_TRUE(Has(2, "S造【小梁】検討"));
    EXPECT_TRUE(Has(3, "SRC造【大梁】検討"));
    EXPECT_TRUE(Has(4, "等分布荷重の決定要因（※印にて決定）"));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(HasFullHead(p)) << p;
        EXPECT_TRUE(Has(p, modPrint::kSelectionTitle)) << p;
        EXPECT_EQ(PageNumber(p), "-" + std::to_string(p) + "-");
    }
    EXPECT_TRUE(Has(4, modPrint::kLoadTableTitle));
    EXPECT_EQ(PageNumber(4), "-4-");
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2"}));
    EXPECT_EQ(Labels(2), (std::vector<std::string>{"2-1"}));
    // The SRC girder stands on another floor, so its beam number starts at 1 again although page 1
    // already has a beam 1.
    EXPECT_EQ(Labels(3), (std::vector<std::string>{"1-1", "1-2"}));
    // The kit is left at the next free number, one past the last footer.
    EXPECT_EQ(kit.PageNo, 5);
}

TEST_F(SelectionTablePages, PageNumbersStartAtTheGivenNumber)
{
    // The start number shifts the footers only: page 4 of the document carries 11 + 3 = 14.
    settings.StartPageNo = 11;
    Print(Ids());
    EXPECT_EQ(PageNumber(1), "-11-");
    EXPECT_EQ(PageNumber(4), "-14-");
}

TEST_F(SelectionTablePages, ThirtyOneOpeningsRunOverToAShortHead)
{
    const int32_t floor = AddFloor("4FL");
    // One opening more than the full-head page holds: 30 one-line rows fill page 1, the 31st goes
    // to page 2, and the load table takes page 3.
    const int32_t id = AddBeamWithOpenings(floor, "G9", 10000, Positions(31));
    Print(List1<int32_t>{id});
    ASSERT_EQ(vs.PageCount(), 3);
    const auto first = Labels(1);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.front(), "1-1");
    EXPECT_EQ(first.back(), "1-30");
    EXPECT_TRUE(HasFullHead(1));
    EXPECT_FALSE(HasFullHead(2));
    // The group's title belongs to the full head, so the continuation page goes without it.
    EXPECT_FALSE(Has(2, "S造【大梁】検討"));
    EXPECT_EQ(Labels(2), (std::vector<std::string>{"1-31"}));
    // The beam's block starts again on the new page.
    EXPECT_EQ(CountOf(1, "4FL"), 1);
    // A merged cell cannot reach across the page break, so the floor's name has to be written once
    // more for the single row left over.
    EXPECT_EQ(CountOf(2, "4FL"), 1);
    // The table of the short head stands at y 1000.
    const PrintOps::Text* header = Op(2, "梁符号");
    ASSERT_NE(header, nullptr);
    ASSERT_TRUE(header->clip.has_value());
    EXPECT_DOUBLE_EQ(header->clip->top(), 1000);
    EXPECT_DOUBLE_EQ(header->clip->height(), 600);
    // The beam mark is the fourth column: the table's left edge at 900 plus the three columns
    // before it gives 3450.
    EXPECT_DOUBLE_EQ(header->clip->left(), 900 + 650 + 950 + 950);
}

TEST_F(SelectionTablePages, StartEndJointRowsCostTwoLines)
{
    const int32_t floor = AddFloor("4FL");
    const int32_t id = AddBeamWithOpenings(floor, "G9", 12000, Positions(36));
    GirderRecord g = Beam(id);
    // A joint at the start end makes the size and grade cells two lines high, so each row uses two
    // lines of the page's budget.
    g.JointLF = 1;
    g.JointDisLF = 300;
    store().SetGirder(g, false);
    Print(List1<int32_t>{id});
    ASSERT_EQ(vs.PageCount(), 4);
    // 15 rows of two lines use up the same 30 lines that 30 plain rows do. The short head leaves
    // more room: 20 rows, 40 lines. That places 35 of the 36 openings and leaves one for page 3.
    EXPECT_EQ(Labels(1).size(), 15u);
    EXPECT_EQ(Labels(2).size(), 20u);
    EXPECT_EQ(Labels(3), (std::vector<std::string>{"1-36"}));
    const PrintOps::Text* row = Op(1, "1-1");
    ASSERT_NE(row, nullptr);
    // Two lines of 230 twips.
    EXPECT_DOUBLE_EQ(row->clip->height(), 460);
}

TEST_F(SelectionTablePages, BeamColumnsAreMergedPerBeamBlock)
{
    // This becomes the third beam of G1's floor, after G1 and B1, and it has three openings
    // against G1's two.
    const int32_t id = AddBeamWithOpenings(FloorOf(G1), "G2", 6000, {1000, 3000, 5000});
    Print(List1<int32_t>{G1, id});
    // One "2FL" per beam, spanning its rows.
    std::vector<double> heights;
    for (const auto& t : Texts(1))
        if (t.text == "2FL") heights.push_back(t.op->clip->height());
    // Rows are 230 high, so the block of two spans 460 and the block of three 690. One merged
    // block over both beams would give a single height of 1150.
    EXPECT_EQ(heights, (std::vector<double>{460, 690}));
    // The note column spans the block too; the position column does not.
    const PrintOps::Text* size = Op(1, "H-400x200x8x13");
    ASSERT_NE(size, nullptr);
    EXPECT_DOUBLE_EQ(size->clip->height(), 460);
    // The grade and the span are equal in both beams and still appear once for each: merging stops
    // at the beam's edge, not where the text changes.
    EXPECT_EQ(CountOf(1, "235"), 2);
    EXPECT_EQ(CountOf(1, "6000"), 2);
    // B1 is not printed but keeps number 2 on its floor, so the labels go from 1 to 3.
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2", "3-1", "3-2", "3-3"}));
}

TEST_F(SelectionTablePages, GroupsWithoutOpeningsPrintNothing)
{
    // With only the secondary beam given, the girder group ahead of it uses up neither a page nor
    // a page number.
    Print(List1<int32_t>{B1});
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has(1, "S造【小梁】検討"));
    EXPECT_FALSE(Has(1, "S造【大梁】検討"));
    EXPECT_EQ(PageNumber(1), "-1-");
}

TEST_F(SelectionTablePages, NoOpeningsGiveAnEmptyPageAndTheLoadTable)
{
    // The table flag tells the cases apart on the last page: the load table's title comes either
    // way, but its column headings need at least one beam.
    struct Case {
        const char* what;
        List1<int32_t> ids;
        int32_t count;
        bool table;
    } cases[] = {{"count 0", {}, 0, false}, {"a beam without openings", {0}, 1, true}};
    // The id exists only once the beam is in the store, so it replaces the 0 put there as a
    // placeholder. The list counts from 1.
    cases[1].ids[1] = AddBeam(FloorOf(G1), "G8", "X8", 1, 0, "400", 6000, 1);
    for (Case& c : cases) {
        VSPrinter fresh;
        // Called directly rather than through Print so that the count of 0 and a new printer can
        // be handed in for each case.
        modPrint::PrintSelectionTable(
            {.store = store(), .printer = fresh, .settings = settings, .count = c.count, .ids = c.ids});
        ASSERT_TRUE(fresh.DocFinished()) << c.what;
        ASSERT_EQ(fresh.PageCount(), 2) << c.what;
        // The first page has no text at all, not even a footer, and takes no number: the load
        // table after it is still page 1.
        EXPECT_TRUE(PrintTest::Texts(fresh, 1).empty()) << c.what;
        const auto page2 = PrintTest::Texts(fresh, 2);
        EXPECT_NE(PrintTest::Find(page2, modPrint::kLoadTableTitle), nullptr) << c.what;
        EXPECT_NE(PrintTest::Find(page2, "-1-"), nullptr) << c.what;
        EXPECT_EQ(PrintTest::Find(page2, "等分布荷重の決定要因（※印にて決定）") != nullptr, c.table) << c.what;
    }
}

TEST_F(SelectionTablePages, CantileversPrintWithTheGirdersOfTheirConstruction)
{
    // The 2 makes this beam a cantilever. It has to join the S girders, while C1, a cantilever of
    // the other construction, goes to the SRC girders.
    const int32_t id = AddBeam(FloorOf(G1), "CG1", "X5", 1, 2, "400", 2000, 1);
    AddOpening(id, 100, 500, 100, 0);
    Print(List1<int32_t>{id, C1});
    ASSERT_EQ(vs.PageCount(), 3);
    EXPECT_TRUE(Has(1, "S造【大梁】検討"));
    EXPECT_TRUE(Has(1, "片持梁"));
    EXPECT_TRUE(Has(2, "SRC造【大梁】検討"));
}

TEST_F(SelectionTablePages, AnIdTheStoreLacksIsLeftOut)
{
    // The bad ids stand on both sides of a good one, so skipping the first must not end the run.
    Print(List1<int32_t>{9999, G1, -1});
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2"}));
    // The load table numbers its beams as well, and the id left out before G1 does not use up
    // number 1.
    EXPECT_TRUE(Has(2, "2FL-1"));
}

TEST_F(SelectionTablePages, AnUnknownSizePrintsWhatItHas)
{
    const int32_t id = AddBeamWithOpenings(FloorOf(G1), "G6", 6000, {1500});
    GirderRecord g = Beam(id);
    // No section is found under this size, so the printed name has to come from the text itself,
    // with the stars turned into x. Both the centre's and the end's size are replaced.
    g.Size = g.SizeLF = "999*999*9*9";
    store().SetGirder(g, false);
    Print(List1<int32_t>{id});
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"3-1"}));
    EXPECT_TRUE(Has(1, "H-999x999x9x9"));
    EXPECT_TRUE(Has(2, "H-999x999x9x9"));
}

TEST_F(SelectionTablePages, LabelsCountEachBeamOnItsOwnFloorAsGiven)
{
    // Floors met in turn; the beams given out of the store's order.
    const int32_t c2 = AddBeamWithOpenings(FloorOf(C1), "C2", 6000, {1500});
    const int32_t g3 = AddBeamWithOpenings(FloorOf(G1), "G3", 6000, {1500, 3000});
    const int32_t c4 = AddBeamWithOpenings(FloorOf(C1), "C4", 6000, {1500});
    // The rows follow the order given, but the numbers follow the store: C4 is the third beam of
    // its floor after C1 and C2, and G3 the third of its own after G1 and B1.
    Print(List1<int32_t>{c4, g3, c2});
    ASSERT_TRUE(vs.DocFinished());
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"3-1", "3-1", "3-2", "2-1"}));
    // A floor's name once a beam block: C4's and C2's, G3's.
    EXPECT_EQ(CountOf(1, "3FL"), 2);
    EXPECT_EQ(CountOf(1, "2FL"), 1);
}

TEST_F(SelectionTablePages, BeamsAlikeButForTheirGradeKeepTheirOwnSteel)
{
    const int32_t a = AddBeam(FloorOf(G1), "GA", "X9", 1, 0, "400", 6000, 1);
    const int32_t b = AddBeam(FloorOf(G1), "GB", "X9", 1, 0, "490", 6000, 1);
    const int32_t c = AddBeam(FloorOf(G1), "GC", "X9", 1, 0, "400", 6000, 1);
    for (const int32_t id : {a, b, c}) AddOpening(id, 100, 1500, 100, 0);
    // The groups are collected without printing, because the material numbers of a section do not
    // appear on paper.
    const auto groups = modPrint::CollectSelGroups(store(), 3, List1<int32_t>{a, b, c});
    const modPrint::SelGroup& girders = groups[1];
    ASSERT_EQ(girders.BeamCount, 3);
    const int32_t m400 = modMain::App().gobjMaterial.GetMaterialNo("400");
    const int32_t m490 = modMain::App().gobjMaterial.GetMaterialNo("490");
    ASSERT_NE(m400, m490);
    // The third beam returns to the first one's grade. A section reused by size alone would give
    // the second beam the 400 steel, and one carried over from the beam before would give the
    // third the 490.
    const int32_t expected[] = {m400, m490, m400};
    for (int32_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(girders.BeamRecords[i].Name);
        EXPECT_EQ(girders.BeamRecords[i].Sec.FlangeMat, expected[i - 1]);
        EXPECT_EQ(girders.BeamRecords[i].SecLF.WebMat, expected[i - 1]);
        // A depth above zero shows that the section was really found, not left at its defaults.
        EXPECT_GT(girders.BeamRecords[i].Sec.D, 0);
    }
}

TEST_F(SelectionTablePages, AnArithmeticFaultLeavesThatRowWithItsBeamColumns)
{
    // Read before printing so that the replaced engine can pick out this opening by its id.
    const SleeveRecord second = Opening(G1, 2);
    int calls = 0;
    HoleEngine faulty = HoleEngine::Real();
    faulty.EvaluateHole = [&](const clsWELKORData& s, const GirderRecord& g, const SleeveRecord& o,
                              modDummy::HoleEvaluation& ev) -> int32_t {
        // Counted before the throw, so the call that fails is included.
        ++calls;
        if (o.SlvID == second.SlvID) throw ArithmeticFault(ArithmeticFault::DivisionByZero);
        // All other openings go through the real evaluation, so the rows around the fault are
        // ordinary ones.
        return modDummy::EvaluateHole(s, g, o, false, 0, ev);
    };
    Print(List1<int32_t>{G1, B1}, faulty);
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 3);
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2"}));
    // The far-end position belongs to the faulty row: its beam and opening columns are filled
    // without an evaluation.
    EXPECT_TRUE(Has(1, "5900(100)"));
    EXPECT_EQ(CountOf(1, "OK") + CountOf(1, "NG"), 1);  // the judgement of 1-1 only
    EXPECT_EQ(Labels(2), (std::vector<std::string>{"2-1"}));
    // Two calls for G1 and one for B1 are the least possible if the run goes on after the fault.
    EXPECT_GE(calls, 3);
}

// A failure other than an arithmetic fault ends its group: the group's page
// closes with the rows before it, headed as any page, and the next group
// follows on a page of its own.
TEST_F(SelectionTablePages, AFailureOfTheEngineClosesItsGroupsPageAndTheNextGroupFollows)
{
    const SleeveRecord second = Opening(G1, 2);
    HoleEngine failing = HoleEngine::Real();
    failing.EvaluateHole = [&](const clsWELKORData& s, const GirderRecord& g, const SleeveRecord& o,
                               modDummy::HoleEvaluation& ev) -> int32_t {
        // A plain runtime_error, not an ArithmeticFault, so the row is not kept with blank
        // judgement columns as above; it is dropped.
        if (o.SlvID == second.SlvID) throw std::runtime_error("the engine failed");
        return modDummy::EvaluateHole(s, g, o, false, 0, ev);
    };
    Print(List1<int32_t>{G1, B1}, failing);
    ASSERT_TRUE(vs.DocFinished());
    // The group that broke off, the group after it and the load table, which is still printed.
    ASSERT_EQ(vs.PageCount(), 3);
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1"}));
    EXPECT_TRUE(Has(1, modPrint::kSelectionTitle));
    EXPECT_EQ(Labels(2), (std::vector<std::string>{"2-1"}));
    EXPECT_TRUE(Has(2, modPrint::kSelectionTitle));
}

TEST_F(SelectionTablePages, TheListingOfFailuresTakesEveryRowThatEndsNg)
{
    // Two openings too close: their stored P_NG alone passes the first
    // judgement, the arrangement check then fails both rows.
    const int32_t floor = AddFloor("4FL");
    // The centres are only 100 apart, which the arrangement check refuses.
    const int32_t id = AddBeamWithOpenings(floor, "G7", 6000, {1500, 1600}, 150);
    for (int32_t k = 1; k <= 2; ++k) {
        SleeveRecord s = Opening(id, k);
        s.NGCode = 7;
        store().SetSleeve(s, nullptr, false);
    }
    Print(List1<int32_t>{id});
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2"}));
    EXPECT_EQ(CountOf(1, "NG"), 2);

    // With this setting only failing rows are listed. The choice has to wait for the arrangement
    // check: made on the first judgement, which passes code 7, it would drop both rows.
    settings.SelOutput = 1;
    Print(List1<int32_t>{id});
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-1", "1-2"}));
    EXPECT_EQ(CountOf(1, "NG"), 2);
    EXPECT_EQ(CountOf(1, "OK"), 0);
}

TEST_F(SelectionTablePages, EachBeamsOpeningsAreJudgedAgainstTheirOwnNeighbours)
{
    // Two beams of one floor: the first's openings too close, the second's
    // apart; then the same two the other way round.
    const int32_t floor = AddFloor("4FL");
    const int32_t close = AddBeamWithOpenings(floor, "G7", 6000, {1500, 1600}, 150);
    const int32_t apart = AddBeamWithOpenings(floor, "G8", 6000, {1500, 3000}, 150);
    // Both orders are needed, since neighbours taken from the wrong beam might go unnoticed in one
    // of them.
    for (const auto& ids : {List1<int32_t>{close, apart}, List1<int32_t>{apart, close}}) {
        Print(ids);
        ASSERT_TRUE(vs.DocFinished());
        EXPECT_EQ(CountOf(1, "P_NG↓"), 1);
        EXPECT_EQ(CountOf(1, "P_NG↑"), 1);
        const auto texts = Strings(1);
        // Gives a text's place in the order of recording; a text that is not there gets the index
        // past the end.
        const auto at = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
        // The pair's texts stand with the close beam's rows: after G7's mark,
        // before or after G8's as the beams were given.
        EXPECT_GT(at("P_NG↓"), at("G7"));
        // Index 1 is the first beam given. With the close pair first, its later text must still
        // come before G8; with the pair second, its earlier text must come after G8.
        if (ids[1] == close) EXPECT_LT(at("P_NG↑"), at("G8"));
        else EXPECT_GT(at("P_NG↓"), at("G8"));
    }
}

TEST_F(SelectionTablePages, TheListingOfFailuresLeavesOkRowsOutAndKeepsEmptyGroups)
{
    settings.SelOutput = 1;
    Print(Ids());
    ASSERT_EQ(vs.PageCount(), 4);
    // The label keeps the opening's own ordinal; leaving out 1-1 does not renumber the rest.
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-2"}));
    // B1's opening passes: its group keeps its head and an empty table.
    EXPECT_TRUE(Has(2, "S造【小梁】検討"));
    EXPECT_TRUE(Has(2, "判定"));
    EXPECT_TRUE(Labels(2).empty());
    EXPECT_EQ(Labels(3), (std::vector<std::string>{"1-2"}));
    EXPECT_EQ(CountOf(1, "OK") + CountOf(3, "OK"), 0);
}

TEST_F(SelectionTablePages, InTheBatchTheReportContinuesTheOpenDocument)
{
    // The batch draws on the kit's target printer, so the printer handed in must stay without
    // pages.
    VSPrinter unused;
    vs.StartDoc();
    vs.Orientation(1);
    vs.CurrentX(2000);
    vs.CurrentY(2000);
    vs.Text("前の報告");
    // The report before has already opened the page on which the selection table is to start, so
    // the table begins on page 2 without a page break of its own.
    vs.NewPage();
    kit.TargetPrinter = &vs;
    kit.PageNo = 7;
    settings.SelOutput = 1;  // a batch lists every opening all the same
    modPrint::PrintSelectionTable({.store = store(),
                                   .printer = unused,
                                   .settings = settings,
                                   .count = 3,
                                   .ids = Ids(),
                                   .document = modPrint::Document::InBatch});
    EXPECT_EQ(unused.PageCount(), 0);
    EXPECT_FALSE(vs.DocFinished());
    EXPECT_TRUE(Has(1, "前の報告"));
    // One page of the earlier report and four of this one.
    ASSERT_EQ(vs.PageCount(), 5);
    EXPECT_EQ(PageNumber(2), "-7-");
    EXPECT_EQ(PageNumber(4), "-9-");
    EXPECT_EQ(Labels(2), (std::vector<std::string>{"1-1", "1-2"}));
    // The last page stays open, its footer set for the batch to close it.
    EXPECT_EQ(PageNumber(5), "");
    // Pages 2 to 5 take the numbers 7 to 10, so the next report starts at 11 even though page 5 is
    // still open.
    EXPECT_EQ(kit.PageNo, 11);
    vs.EndDoc();
    // The footer appears when the page closes, with the number set before the kit moved on to 11.
    EXPECT_EQ(PageNumber(5), "-10-");
}

}  // namespace
