// The rows of the range table drawn from hand-made zone rows: the cell
// rules per page family and line, the not-applicable flag and the row
// limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RangeTableSupport.h"
#include "print/kit/modPrint_page.h"
#include "print/ranges/RangeTablePage.h"

namespace {

using namespace RangeTest;

// One zone row as the calculation would deliver it. The fields for inside the joint have defaults
// because only tables with a joint column print them.
struct Row {
    double dia;
    uint8_t type;
    std::string rangeOut, eOut;
    uint8_t codeOut;
    std::string rangeIn = "850～900", eIn = "1～2";
    uint8_t codeIn = 0;
};

class RangeTableRows : public RangeTableTest {
protected:
    void SetUp() override
    {
        RangeTableTest::SetUp();
        // The rows are drawn without PrintRangeTable, so the open document, the target printer,
        // the pitch and the beam have to be supplied here.
        vs.StartDoc();
        vs.MarginLeft(800);  // as every page of the report sets it
        kit.TargetPrinter = &vs;
        kit.LinePitch = 300;
        page.udtGirder = Beam(G1);
    }
    void Fill(const std::vector<double>& dias, const std::vector<Row>& rows)
    {
        page.dblDiams.Clear();
        for (const double d : dias) page.dblDiams.Add(d);
        // The count is held beside the list and has to agree with it.
        page.lngDiamCount = page.dblDiams.Count();
        page.udtRows.Clear();
        for (const Row& r : rows) {
            const int32_t i = page.udtRows.AddRow();
            page.udtRows.HoleDia[i] = r.dia;
            page.udtRows.RingType[i] = r.type;
            page.udtRows.RangeOut[i] = r.rangeOut;
            page.udtRows.ERangeOut[i] = r.eOut;
            page.udtRows.NGOut[i] = r.codeOut;
            page.udtRows.RangeIn[i] = r.rangeIn;
            page.udtRows.ERangeIn[i] = r.eIn;
            page.udtRows.NGIn[i] = r.codeIn;
        }
    }
    // Column edges as the head sets them, then the rows.
    void Draw(uint8_t family, bool joint)
    {
        // Family 0 draws the four types J, C, S and M, family 1 the types A and B. The joint flag
        // decides whether a diameter takes one line or two.
        page.bytFamilyPage = family;
        page.udtGirder.JointLF = joint ? 1 : 0;
        modPrint::PrintRangeHead(page);
        modPrint::PrintRangeRows(page);
    }
    // The text standing at (x, y) on the open page ("(none)" when none).
    std::string TextAt(double x, double y) const
    {
        for (const auto& t : Texts(1))
            if (t.x == x && t.y == y) return t.text;
        return "(none)";
    }
    double SizeAt(double x, double y) const
    {
        // Fonts are sized in twips, 20 to the point: a pixel size of 180 is 9 points.
        for (const auto& t : Texts(1))
            if (t.x == x && t.y == y) return t.op->font.pixelSize() / 20.0;
        return 0;
    }

    modPrint::RangePage page{store(), vs, settings};
};

TEST_F(RangeTableRows, FourTypeCellsWithoutJointColumn)
{
    // Type 4 is missing for 100, and types 3 and 4 for 125, to bring out the cell for a type that
    // does not exist.
    Fill({100, 125}, {
                         {100, 1, "100～500", "0～100", 0},
                         {100, 2, "-", "10～90", 0},
                         {100, 3, "250～1200 or 3500～4450", "20～80", 0},
                         {125, 1, "100～500", "0～100", 3},
                         {125, 2, "", "10～90", 0},
                     });
    Draw(0, false);
    const double y1 = 6346, y2 = 6646;
    // Type k has its range at 2100 + 2000 * (k - 1) and its second value 1000 further right, so
    // type 3 prints at 6100 and 7100. A cell that is not applicable shows a dash in place of the
    // second value.
    const struct {
        double x, y;
        std::string text;
    } cases[] = {
        {1100, y1, "　 φ100"},
        {2100, y1, " 100～500"},
        {3100, y1, " 0～100"},
        {4100, y1, "  適用不可"},   // "-" with code 0 is printed as a range
        {5100, y1, " 10～90"},
        {6100, y1, " 250～1200or3500～4450"},
        {7100, y1, " 20～80"},
        {8100, y1, "　型式なし"},
        {9100, y1, " 　　－"},
        {1100, y2, "　 φ125"},
        {2100, y2, "　適用不可"},    // NG code
        {3100, y2, " 　　－"},
        {4100, y2, "　適用不可"},    // empty range
        {5100, y2, " 　　－"},
        {6100, y2, "　型式なし"},
        {7100, y2, " 　　－"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextAt(c.x, c.y), c.text) << c.x << "," << c.y;
    // The double range would not fit at the normal 9 points: it loses the blanks around "or" and
    // drops to 5 points.
    EXPECT_EQ(SizeAt(6100, y1), 5);
    EXPECT_EQ(SizeAt(2100, y1), 9);
    EXPECT_TRUE(page.blnNotApplicable);
    EXPECT_FALSE(page.blnOverflow);
    // The row counter stands at 19 before the first row, and two diameters of one line each bring
    // it to 21.
    EXPECT_EQ(page.lngTblRow, 21);
}

TEST_F(RangeTableRows, TypedForcesPrintDashesAndKeepTheFlag)
{
    page.udtGirder.Sekkei = 0;
    // With Sekkei 0 an NG code prints a dash instead of the not-applicable text, and the second
    // value stays. Code 0 prints the blank range as it is.
    Fill({100}, {{100, 1, "　", "0～100", 3}, {100, 2, "　", "10～90", 0}});
    Draw(0, false);
    EXPECT_EQ(TextAt(2100, 6346), " 　　－");
    EXPECT_EQ(TextAt(3100, 6346), " 0～100");
    EXPECT_EQ(TextAt(4100, 6346), "    　");
    EXPECT_EQ(TextAt(5100, 6346), " 10～90");
    EXPECT_FALSE(page.blnNotApplicable);
}

TEST_F(RangeTableRows, TwoTypeCellsWithJointColumn)
{
    // The inside values go on the first line and the outside values on the second. Shorter ranges
    // get more blanks in front: the seven characters of "100～200" take 8 and the five of "2401～"
    // take 9.
    Fill({450}, {{450, 5, "-", "5～6", 0, "-", "1～2", 0}, {450, 6, "2401～", "425～775", 0, "100～200", "3～4", 0}});
    Draw(1, true);
    const double in = 6346, out = 6646;
    const struct {
        double x, y;
        std::string text;
    } cases[] = {
        {2100, in, "　 継手内"},
        {2100, out, "　 継手外"},
        {1100, (in + out) / 2, "　 φ450"},
        {3200, in, "         適用不可"},
        {5950, in, " 　 －"},            // type A, first line
        {7200, in, " " + std::string(8, ' ') + "100～200"},
        {9950, in, " 3～4"},
        {3200, out, "         適用不可"},
        {5950, out, " 　　－"},          // type A, 継手外 line
        {7200, out, " " + std::string(9, ' ') + "2401～"},
        {9950, out, " 425～775"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextAt(c.x, c.y), c.text) << c.x << "," << c.y;
    EXPECT_TRUE(page.blnNotApplicable);
    EXPECT_EQ(page.lngTblRow, 21);
}

TEST_F(RangeTableRows, RowLimitCountsPrintedLinesOnly)
{
    // Diameters outside the catalogue's list are of ring family 1.
    std::vector<double> dias;
    for (int i = 1; i <= 18; ++i) dias.push_back(1000 + i);
    // With 1003 excluded, the 16 lines hold 1001, 1002 and 1004 to 1017, so the next index is 18.
    // With a joint and the first two excluded, 1003 to 1010 fill the page and index 11 follows.
    const struct {
        bool joint;
        const char* exclude;
        int32_t next;
        size_t printed;
    } cases[] = {
        {false, "", 17, 16},
        {false, "1003,", 18, 16},
        {true, "", 9, 8},
        {true, "1001,1002,", 11, 8},
    };
    for (const auto& c : cases) {
        page.udtGirder.HoleExclude = c.exclude;
        page.lngStartIdx = 1;
        page.blnOverflow = false;
        Fill(dias, {});
        // The cases all draw on the same open page, so only texts added after this count belong to
        // the current one.
        const int before = static_cast<int>(Texts(1).size());
        Draw(1, c.joint);
        size_t labels = 0;
        const auto texts = Texts(1);
        for (size_t k = static_cast<size_t>(before); k < texts.size(); ++k)
            if (texts[k].text.rfind("　 φ", 0) == 0) ++labels;
        EXPECT_TRUE(page.blnOverflow) << c.exclude;
        EXPECT_EQ(page.lngStartIdx, c.next) << c.exclude;
        EXPECT_EQ(labels, c.printed) << c.exclude;
        // The counter ends at 19 + 16 = 35 in each case, since excluded diameters take no line and
        // a joint pair takes two.
        EXPECT_EQ(page.lngTblRow, 35) << c.exclude;
    }
}

}  // namespace
