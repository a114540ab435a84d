// The section list's pages: the overview, page breaks by columns, the beam
// data merged across each beam's run, the heavy rule after each run, and
// beams or openings that are gone.
#include <gtest/gtest.h>

#include "SectionListSupport.h"
#include "support/PdfPages.h"
#include "print/tables/SectionListFrame.h"

namespace {

using namespace SecTest;

// Openings evaluated by a script: no candidate, so every page test is quick.
const Script kNoCandidates{};

class SectionListPages : public SectionListTest {
protected:
    // The beam numbers ("2FL-n") of row 1 along a page, one per run.
    std::vector<std::string> RunsOf(int page) const
    {
        std::vector<std::string> runs;
        for (int32_t j = 2; j <= 13; ++j) {
            const std::string text = Cell(page, 1, j);
            if (!text.empty() && (runs.empty() || CellRect(page, 1, j) != CellRect(page, 1, j - 1)))
                runs.push_back(text);
        }
        return runs;
    }
};

TEST_F(SectionListPages, NoBeamsGiveOverviewAndOneFramePage)
{
    settings.StartPageNo = 5;
    Print({});
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(kit.PageNo, 7);
    EXPECT_FALSE(vs.Pages()[0].Landscape);
    EXPECT_FALSE(vs.Pages()[1].Landscape);
    // The pages keep what their furniture printed: the overview's title is
    // empty and its footer has no note.
    const auto overview = PrintTest::Texts(vs, 1);
    EXPECT_NE(PrintTest::Find(overview, "-5-"), nullptr);
    EXPECT_NE(PrintTest::Find(overview, "検討概要"), nullptr);
    EXPECT_EQ(PrintTest::Find(overview, modPrint::kSectionListTitle), nullptr);
    EXPECT_EQ(PrintTest::Find(overview, "設計者にて使用可否をご確認下さい"), nullptr);
    const auto table = PrintTest::Texts(vs, 2);
    EXPECT_NE(PrintTest::Find(table, modPrint::kSectionListTitle), nullptr);
    EXPECT_NE(PrintTest::Find(table, "-6-"), nullptr);
    EXPECT_NE(PrintTest::Find(table, "設計者にて使用可否をご確認下さい"), nullptr);
    EXPECT_NE(PrintTest::Find(table, "     総合判定"), nullptr);
    EXPECT_EQ(Cell(2, 1, 2), "");
}

TEST_F(SectionListPages, ThirteenLoneOpeningsTakeThreeTablePages)
{
    List1<int32_t> ids;
    for (int32_t i = 1; i <= 13; ++i) ids.Add(GirderWith(1, "G" + std::to_string(10 + i)));
    Print(ids, kNoCandidates.Engine());
    ASSERT_EQ(vs.PageCount(), 4);
    // Beams 3 to 15 of floor 2FL (G1 and B1 come first), six a page, each
    // opening across two columns with a heavy rule after it.
    EXPECT_EQ(RunsOf(2), (std::vector<std::string>{"2FL-3", "2FL-4", "2FL-5", "2FL-6", "2FL-7", "2FL-8"}));
    EXPECT_EQ(RunsOf(3), (std::vector<std::string>{"2FL-9", "2FL-10", "2FL-11", "2FL-12", "2FL-13", "2FL-14"}));
    EXPECT_EQ(RunsOf(4), (std::vector<std::string>{"2FL-15"}));
    EXPECT_EQ(CellRect(2, 40, 2), QRectF(QPointF(2200, RowTop(40)), QPointF(3700, RowTop(41))));
    for (int32_t j : {3, 5, 7, 9, 11, 13}) EXPECT_TRUE(HasHeavyRuleAt(2, ColumnLeft(j) + 750)) << j;
    EXPECT_FALSE(HasHeavyRuleAt(2, ColumnLeft(2) + 750));
}

TEST_F(SectionListPages, BeamNeverBeginsInTheLastColumn)
{
    const int32_t eleven = GirderWith(11, "G11");
    const int32_t two = GirderWith(2, "G12");
    Print({eleven, two}, kNoCandidates.Engine());
    ASSERT_EQ(vs.PageCount(), 3);
    EXPECT_EQ(Cell(2, 13, 12), "3-11");
    EXPECT_EQ(Cell(2, 13, 13), "");
    EXPECT_EQ(Cell(3, 13, 2), "4-1");
    EXPECT_EQ(Cell(3, 13, 3), "4-2");
    // The first beam's data spans its eleven columns.
    EXPECT_EQ(CellRect(2, 4, 2).width(), 11 * 750);
    EXPECT_EQ(Cell(2, 4, 12), "G11");
    EXPECT_TRUE(HasHeavyRuleAt(2, ColumnLeft(12) + 750));
}

// The opening left over for the next page stands there as a lone opening
// does, over two columns, so that the beam data it carries again is whole.
TEST_F(SectionListPages, LongBeamGoesOnOverTheNextPage)
{
    const int32_t id = GirderWith(13, "G13");
    GirderRecord g = Beam(id);
    g.Size = "600*200*11*17";
    g.WCode1 = 1;
    g.YukaKajyu = 10000;
    g.Lw = 6000;
    store().SetGirder(g, false);
    const int32_t next = GirderWith(2, "G14");
    Print({id, next}, kNoCandidates.Engine());
    ASSERT_EQ(vs.PageCount(), 3);
    for (int32_t row = 1; row <= 12; ++row) {
        EXPECT_EQ(CellRect(2, row, 2).width(), 12 * 750) << row;
        EXPECT_EQ(CellRect(3, row, 2).width(), 2 * 750) << row;
    }
    EXPECT_EQ(CellRect(2, 13, 2).width(), 750);  // the opening rows are not merged
    EXPECT_EQ(CellRect(3, 13, 2).width(), 2 * 750);
    EXPECT_EQ(Cell(2, 13, 13), "3-12");
    EXPECT_EQ(Cell(3, 13, 2), "3-13");
    EXPECT_EQ(Cell(3, 4, 2), "G13");
    EXPECT_EQ(Cell(3, modPrint::kSecSize, 2), "H-600x200x11x17");
    EXPECT_EQ(Cell(3, modPrint::kSecWDecision, 2), "P=10000,Lw=6000");
    EXPECT_TRUE(HasHeavyRuleAt(2, ColumnLeft(13) + 750));
    EXPECT_FALSE(HasHeavyRuleAt(3, ColumnLeft(2) + 750));
    EXPECT_TRUE(HasHeavyRuleAt(3, ColumnLeft(3) + 750));
    // The next beam follows in column 4.
    EXPECT_EQ(Cell(3, 13, 4), "4-1");
    EXPECT_EQ(Cell(3, 4, 4), "G14");
    EXPECT_TRUE(PdfPages::CutTexts(vs).empty());
}

TEST_F(SectionListPages, MissingBeamsAndOpeningsAreSkipped)
{
    // A beam id the store never had, then a beam with an opening removed
    // from the store behind the beam's list.
    const int32_t id = GirderWith(2, "G20");
    GirderRecord g = Beam(id);  // lists both openings
    store().DeleteSleeve(g.SlvIDs[1], nullptr);
    g.SlvIDs.Add(99999);
    store().SetGirder(g, false);
    Print({424242, id, 434343}, kNoCandidates.Engine());
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Cell(2, 4, 2), "G20");
    EXPECT_EQ(Cell(2, 13, 2), "3-2");
    EXPECT_EQ(CellRect(2, 13, 2).width(), 1500);  // the one opening found fills two columns
}

TEST_F(SectionListPages, FailingEvaluationKeepsTheBeamColumns)
{
    Script failing;
    failing.Throws = true;
    Print({G1}, failing.Engine());
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Cell(2, 1, 2), "2FL-1");
    EXPECT_EQ(Cell(2, 4, 2), "G1");
    EXPECT_EQ(Cell(2, 13, 2), "");
    EXPECT_EQ(Cell(2, 59, 3), "");
}

TEST_F(SectionListPages, SrcNoteOnEveryTablePage)
{
    // Eleven S openings fill the first page; the SRC cantilever C1 follows
    // on the second. Both pages carry note ※3; only C1's columns read ※3.
    const std::string note3 = "※3：S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。";
    Print({GirderWith(11, "G11"), C1}, kNoCandidates.Engine());
    ASSERT_EQ(vs.PageCount(), 3);
    for (int page : {2, 3}) EXPECT_NE(PrintTest::Find(PrintTest::Texts(vs, page), note3), nullptr) << page;
    EXPECT_EQ(Cell(2, 60, 2), "-");
    EXPECT_EQ(Cell(3, 60, 2), "※3");
    // Without an SRC beam no page has it.
    vs.StartDoc();
    Print({G1}, kNoCandidates.Engine());
    EXPECT_EQ(PrintTest::Find(PrintTest::Texts(vs, 2), note3), nullptr);
}

// G1's two openings give its beam data two columns, 1500 twips, of which
// a left-aligned text may take all but the 40-twip inset. In 明朝 at 8
// points a half-width letter is 80 twips: 17 of them take 1360 and keep
// the rows' size, 20 take 1600 and are set at 6 points.
TEST_F(SectionListPages, SectionSizeShrinksOnlyWhenWiderThanItsCells)
{
    const struct Case {
        const char* size;
        const char* text;
        double points;
    } cases[] = {
        {"1000*400*19*36", "BH-1000x400x19x36", 8},
        {"1000*1000*100*100", "BH-1000x1000x100x100", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GirderRecord g = Beam(G1);
        g.Series = 3;
        g.Size = c.size;
        store().SetGirder(g, false);
        vs.StartDoc();
        Print({G1}, kNoCandidates.Engine());
        const PrintOps::Text* size = CellOp(2, modPrint::kSecSize, 2);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->text.toStdString(), c.text);
        EXPECT_EQ(Points(*size), c.points);
        EXPECT_EQ(Points(*CellOp(2, modPrint::kSecMark, 2)), 8);
    }
}

TEST_F(SectionListPages, CellFontsAndColoursReachThePage)
{
    Script script;
    CalcResult r = PassingResult();
    r.JudgeL = false;
    script.Cands = {{1, "150J", 0, r}};
    script.Index = 1;
    Print({G1}, script.Engine());
    const PrintOps::Text* judge = CellOp(2, 25, 2);
    ASSERT_NE(judge, nullptr);
    EXPECT_EQ(judge->text.toStdString(), "NG");
    EXPECT_EQ(judge->color, QColor(255, 0, 0));
    EXPECT_EQ(CellOp(2, 33, 2)->color, QColor(0, 0, 0));
    // Opening 1-2 (code 11) fails: its reason and judgement are red.
    EXPECT_EQ(Cell(2, 58, 3), "Lh_NG");
    EXPECT_EQ(CellOp(2, 58, 3)->color, QColor(255, 0, 0));
    EXPECT_EQ(CellOp(2, 59, 3)->color, QColor(255, 0, 0));
}

TEST_F(SectionListPages, BatchAddsItsPagesToTheOpenDocument)
{
    kit.TargetPrinter = &vs;
    kit.PageNo = 4;
    vs.StartDoc();
    PrintSettings batch = settings;
    batch.StartPageNo = 99;  // only an own document starts at it
    const HoleEngine scripted = kNoCandidates.Engine();
    modPrint::PrintSectionCalcList({.store = store(),
                                    .printer = vs,
                                    .settings = batch,
                                    .count = 1,
                                    .ids = {G1},
                                    .document = modPrint::Document::InBatch,
                                    .engine = &scripted});
    EXPECT_FALSE(vs.DocFinished());
    EXPECT_EQ(kit.PageNo, 6);
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_NE(PrintTest::Find(PrintTest::Texts(vs, 1), "-4-"), nullptr);
    EXPECT_NE(PrintTest::Find(PrintTest::Texts(vs, 2), "-5-"), nullptr);
}

TEST_F(SectionListPages, CurveStrengthsAreThoseOfTheLastOpeningWithACandidate)
{
    // G1's second opening has no ring and, with nothing chosen, no
    // candidate: the strengths stay those of the first.
    Script script;
    script.Cands = {{1, "150J", 0, PassingResult(3.0)}};
    Print({G1}, script.Engine());
    EXPECT_EQ(engine.gdblCurveStrength[0], 300);  // Malh
    EXPECT_EQ(engine.gdblCurveStrength[8], 360);  // Quh
}

}  // namespace
