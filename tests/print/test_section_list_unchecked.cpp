// An opening never checked (no diameter, or a beam without a span: the empty
// opening a new floor starts with) has no overall judgement in the section
// list: rows 58 and 59 of its column stay empty, as on the check panel,
// while the checked openings keep theirs. Read back from the PDF.
#include <gtest/gtest.h>

#include <QRectF>
#include <string>
#include <vector>

#include "SectionListSupport.h"
#include "UncheckedBeams.h"

namespace {

using namespace SecTest;

class SectionListUnchecked : public UncheckedBeams<SectionListTest> {
protected:
    // The columns of the beam on page 2 (twips): the cell of its name in
    // row 4, which spans them.
    QRectF BeamColumns(const std::string& name) const
    {
        for (int32_t j = 2; j <= 13; ++j)
            if (Cell(2, 4, j) == name) return CellRect(2, 4, j);
        return {};
    }
    // The words printed over those columns in the table row, left to right
    // (the frame's twips are twentieths of the paper's points).
    static std::vector<std::string> Words(const PdfPages::Page& page, const QRectF& columns, int32_t row)
    {
        std::vector<std::string> words;
        for (const PdfPages::Word& w : page.words) {
            const double x = (w.xMin + w.xMax) / 2 * 20, y = (w.yMin + w.yMax) / 2 * 20;
            if (x > columns.left() && x < columns.right() && y > RowTop(row) && y < RowTop(row + 1))
                words.push_back(w.text);
        }
        return words;
    }

};

TEST_F(SectionListUnchecked, NeverCheckedOpeningsHaveNoOverallJudgement)
{
    const auto pages = Paper({G1, G2, G8}, "section-list-unchecked.pdf");
    ASSERT_EQ(pages.size(), 2u);
    using Texts = std::vector<std::string>;
    // G1's 1-1 passes, its 1-2 fails by its stored position code 11
    // ("Lh_NG", or "Lhとe_NG" with an eccentric candidate); G2's and G8's
    // openings were never checked.
    const QRectF g1 = BeamColumns("G1");
    ASSERT_FALSE(g1.isEmpty());
    EXPECT_EQ(Words(pages[1], g1, 59), (Texts{"OK", "NG"}));
    const Texts reasons = Words(pages[1], g1, 58);
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[0], "OK");
    EXPECT_NE(reasons[1].find("_NG"), std::string::npos) << reasons[1];
    for (const char* beam : {"G2", "G8"}) {
        SCOPED_TRACE(beam);
        const QRectF columns = BeamColumns(beam);
        ASSERT_FALSE(columns.isEmpty());
        EXPECT_EQ(Words(pages[1], columns, 58), Texts{});
        EXPECT_EQ(Words(pages[1], columns, 59), Texts{});
        // Nothing over its columns says the opening passed.
        for (int32_t row = 1; row <= 60; ++row)
            for (const std::string& text : Words(pages[1], columns, row)) EXPECT_NE(text, "OK") << "row " << row;
        EXPECT_FALSE(Words(pages[1], columns, 13).empty()) << "its opening is listed";
    }
}

}  // namespace
