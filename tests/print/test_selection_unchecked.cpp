// An opening never checked (no diameter, or a beam without a span: the empty
// opening a new floor starts with) has no judgement in the selection table:
// its 判定 stays empty, as on the check panel. Read back from the PDF.
#include <gtest/gtest.h>

#include "SelectionTableSupport.h"
#include "UncheckedBeams.h"
#include "support/PdfPages.h"

namespace {

using namespace SelTest;

class SelectionTableUnchecked : public UncheckedBeams<SelectionTableTest> {
protected:
    // The words on the line of the row of the beam named name, left to right
    // (a beam of one opening: its name stands on that opening's line).
    static std::vector<std::string> RowOf(const std::vector<PdfPages::Page>& pages, const std::string& name)
    {
        for (const PdfPages::Page& p : pages)
            for (const PdfPages::Word& w : p.words) {
                if (w.text != name) continue;
                std::vector<std::string> row;
                for (const PdfPages::Word& o : p.words) {
                    const double mid = (o.yMin + o.yMax) / 2;
                    if (mid > w.yMin && mid < w.yMax) row.push_back(o.text);
                }
                return row;
            }
        return {};
    }
    static int Count(const std::vector<PdfPages::Page>& pages, const std::string& word)
    {
        int n = 0;
        for (const PdfPages::Page& p : pages)
            for (const PdfPages::Word& w : p.words) n += w.text == word;
        return n;
    }
    static bool Holds(const std::vector<std::string>& row, const std::string& word)
    {
        return std::find(row.begin(), row.end(), word) != row.end();
    }

};

TEST_F(SelectionTableUnchecked, NeverCheckedOpeningsHaveNoJudgement)
{
    const auto pages = Paper({G1, G2, G8}, "selection-unchecked.pdf");
    ASSERT_FALSE(pages.empty());
    for (const char* beam : {"G2", "G8"}) {
        const std::vector<std::string> row = RowOf(pages, beam);
        ASSERT_FALSE(row.empty()) << beam;
        EXPECT_FALSE(Holds(row, "OK")) << beam;
        EXPECT_FALSE(Holds(row, "NG")) << beam;
    }
    // The checked openings keep theirs: G1's 1-1 passes, 1-2 fails (Lh_NG).
    EXPECT_EQ(Count(pages, "OK"), 1);
    EXPECT_EQ(Count(pages, "NG"), 1);

    // The row as made: the judgement empty, the result cells empty.
    for (const int32_t id : {G2, G8}) {
        const SleeveRecord s = Opening(id, 1);
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), Beam(id), s, false, 0, ev);
        const modPrint::SelectionRow row =
            modPrint::MakeSelectionRow(store(), Beam(id), s, {n, ev, false}, settings, 1);
        EXPECT_EQ(row.Judge(), "") << id;
        for (int32_t c = 12; c <= 16; ++c) EXPECT_EQ(row[c].Text, "") << id << " column " << c;
    }
}

// The listing of failures leaves out what passed, not what nobody judged.
TEST_F(SelectionTableUnchecked, ListingOfFailuresKeepsTheUncheckedOpenings)
{
    settings.SelOutput = 1;
    const auto pages = Paper({G1, G2, G8}, "selection-unchecked-ng.pdf");
    ASSERT_FALSE(pages.empty());
    EXPECT_FALSE(RowOf(pages, "G2").empty());
    EXPECT_FALSE(RowOf(pages, "G8").empty());
    EXPECT_EQ(Labels(1), (std::vector<std::string>{"1-2", "3-1", "1-1"}));
}

}  // namespace
