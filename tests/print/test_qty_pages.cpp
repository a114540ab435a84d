// The quantity table over several pages: blocks of floors, the page break
// after a long table, pages the engine breaks by itself, the scope block
// kept above the footer, the orientation after a landscape document and
// the batch document.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <variant>

#include "QuantityTestSupport.h"
#include "common/NumText.h"
#include "data/UseType.h"
#include "print/tables/QuantitySections.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/StrictPdf.h"

namespace {

using Strings = std::vector<std::string>;

constexpr double kFooterTop = 16838 - 1080;

class QuantityTablePages : public QuantityTest::Report {
protected:
    // Floors "F1".."Fn" after the fixture's, each with one 150J opening.
    List1<int32_t> MoreFloors(int n)
    {
        List1<int32_t> ids = Ids();
        for (int i = 1; i <= n; ++i) {
            const int32_t id = AddFloorWithBeam("F" + std::to_string(i));
            AddOpeningOfKind(id, 150, 1500, 1, 0);
            ids.Add(id);
        }
        return ids;
    }
    // The lowest point of every drawing on the page but the footer's texts.
    double LowestBody(int page) const
    {
        double lowest = 0;
        for (const auto& op : vs.Pages()[static_cast<size_t>(page - 1)].Ops) {
            std::visit(
                [&](const auto& o) {
                    using T = std::decay_t<decltype(o)>;
                    if constexpr (std::is_same_v<T, PrintOps::Text>) {
                        const double y = o.topLeft.y() + o.offset.y();
                        if (y < kFooterTop) lowest = std::max(lowest, y + o.font.pixelSize());
                    } else if constexpr (std::is_same_v<T, PrintOps::Line>) {
                        lowest = std::max({lowest, o.line.y1(), o.line.y2()});
                    } else if constexpr (std::is_same_v<T, PrintOps::Polygon>) {
                        lowest = std::max(lowest, o.points.boundingRect().bottom());
                    } else if constexpr (std::is_same_v<T, PrintOps::Picture>) {
                        lowest = std::max(lowest, o.target.bottom());
                    } else {
                        lowest = std::max(lowest, o.rect.bottom());
                    }
                },
                op);
        }
        return lowest;
    }
};

TEST_F(QuantityTablePages, ElevenFloorsMakeTwoTablesTheTotalsOnTheSecond)
{
    Run(MoreFloors(9));
    // Table 1: 2FL, 3FL, F1..F8; table 2: F9 and the 計 column.
    EXPECT_EQ(Row("2FL"), (Strings{"孔径", "ウェルコル型式", "2FL", "3FL", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"}));
    EXPECT_EQ(Row("F9"), (Strings{"孔径", "ウェルコル型式", "F9", "計"}));
    EXPECT_EQ(Row("150J", 1), (Strings{"150J", "1", "1", "1", "1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(Row("150J", 2), (Strings{"150J", "1", "10"}));
    EXPECT_EQ(Row("計", 1), (Strings{"計", "3", "2", "1", "1", "1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(Row("計", 3), (Strings{"計", "1", "14"}));
    EXPECT_EQ(CountOf("計"), 3);
    EXPECT_EQ(CountOf("14"), 1);
    EXPECT_EQ(CountOf("　　　"), 0);  // 14 rows: no page break between the tables
}

TEST_F(QuantityTablePages, SevenFloorsSeparatedMakeSixAndOne)
{
    settings.QtySum = 1;
    Run(MoreFloors(5));
    EXPECT_EQ(Row("2FL"), (Strings{"2FL", "3FL", "F1", "F2", "F3", "F4"}));
    EXPECT_EQ(Row("大梁", 1), (Strings{"大梁", "小梁", "大梁", "小梁", "大梁", "小梁", "大梁", "小梁", "大梁", "小梁",
                                     "大梁", "小梁"}));
    EXPECT_EQ(Row("F5"), Strings{"F5"});
    EXPECT_EQ(Row("大梁", 7), (Strings{"大梁", "小梁"}));
    EXPECT_EQ(Row("計", 1), (Strings{"計", "2", "1", "2", "0", "1", "0", "1", "0", "1", "0", "1", "0"}));
    EXPECT_EQ(Row("計", 3), (Strings{"計", "1", "0", "10"}));
    EXPECT_EQ(Row("150J", 2), (Strings{"150J", "1", "6"}));
}

// A catalogue of one family-1 diameter with 450A and special rings: a
// table of exactly as many rows as wanted.
class QuantityTableLongBlock : public QuantityTablePages {
protected:
    List1<int32_t> RowsOfFirstTable(int specials, int floors)
    {
        List1<RingRecord> rings;
        RingRecord a;
        a.Mark = "450A";
        a.RingType = 5;
        a.HoleDia = 450;
        rings.Add(a);
        for (int i = 1; i <= specials; ++i) {
            RingRecord s = a;
            s.Mark = "SP" + std::to_string(100 + i);
            s.RingType = 7;
            rings.Add(s);
        }
        app.gobjWelkor.SetAllData(rings.Count(), rings);
        List1<int32_t> ids = Ids();
        for (int i = 1; i <= floors; ++i) {
            const int32_t id = AddFloorWithBeam("F" + std::to_string(i));
            if (i == 1) AddOpeningOfKind(id, 450, 3000, 5, 0);
            ids.Add(id);
        }
        return ids;
    }
    void Check(uint8_t sum, int floors, int specials, bool breaks);
};

// floors besides the fixture's two; rows: header(s), 450A, specials, 計.
void QuantityTableLongBlock::Check(uint8_t sum, int floors, int specials, bool breaks)
{
    settings.QtySum = sum;
    Run(RowsOfFirstTable(specials, floors));
    const std::string last = "SP" + std::to_string(100 + specials);
    ASSERT_EQ(CountOf(last), 2);
    EXPECT_EQ(Nth(last, 1).first, 1);
    if (breaks) {
        EXPECT_EQ(CountOf("　　　"), 1);
        const auto [blankPage, blank] = Nth("　　　");
        EXPECT_EQ(blankPage, 2);
        EXPECT_EQ(blank.y, 800);
        EXPECT_EQ(blank.x, 1440);
        EXPECT_EQ(Nth(last, 2).first, 2);
        EXPECT_NE(PrintTest::Find(Texts(1), "-1-"), nullptr);
        // The next table a blank line of 20 points below the paragraph.
        // (孔径 stands in the middle of its header rows.)
        EXPECT_EQ(Nth("孔径", 2).second.y, 800 + 200 + 400 + (sum == 1 ? 160 : 30));
    } else {
        EXPECT_EQ(CountOf("　　　"), 0);
        // The next table begins a blank line of 20 points below the 計 row.
        EXPECT_EQ(Nth("孔径", 2).second.y - Nth("計", 1).second.y, 260 + 400 + (sum == 1 ? 130 : 0));
    }
}

TEST_F(QuantityTableLongBlock, TwentyEightRowsInOneColumnPerFloorCloseThePage) { Check(0, 9, 25, true); }
TEST_F(QuantityTableLongBlock, TwentySevenRowsInOneColumnPerFloorDoNot) { Check(0, 9, 24, false); }
TEST_F(QuantityTableLongBlock, TwentyEightRowsInTwoColumnsPerFloorCloseThePage) { Check(1, 5, 24, true); }
TEST_F(QuantityTableLongBlock, TwentySevenRowsInTwoColumnsPerFloorDoNot) { Check(1, 5, 23, false); }

TEST_F(QuantityTablePages, PagesTheEngineBreaksGetTheirOwnFurniture)
{
    // Every diameter in use with NG openings on 10 floors: 57 data rows, more
    // than a page holds.
    List1<int32_t> ids = MoreFloors(8);
    for (int32_t id : ids) {
        if (id == G1 || id == B1 || id == C1) continue;
        for (double d : UseType::kDiameters) AddOpeningOfKind(id, d, 100 + 10 * d, 0, 3);
    }
    Run(ids);
    ASSERT_GE(vs.PageCount(), 2);
    const int pages = vs.PageCount();
    for (int n = 1; n <= pages; ++n) {
        SCOPED_TRACE(n);
        const auto texts = Texts(n);
        EXPECT_NE(PrintTest::Find(texts, "ウェルコルⅡ工法 数量表"), nullptr);
        EXPECT_NE(PrintTest::Find(texts, "テスト物件"), nullptr);
        EXPECT_NE(PrintTest::Find(texts, "設計者にて使用可否をご確認下さい"), nullptr);
        int numbers = 0;
        for (const auto& t : texts) {
            if (t.y < kFooterTop) continue;
            numbers += t.text.size() > 2 && t.text.front() == '-' && t.text.back() == '-';
        }
        EXPECT_EQ(numbers, 1);
        EXPECT_NE(PrintTest::Find(texts, "-" + std::to_string(n) + "-"), nullptr);
        EXPECT_LE(LowestBody(n), kFooterTop + 3);  // half a rule's width
        // The header band stays free too.
        for (const auto& t : texts)
            if (t.y > 400 && t.y < 800) {
                ADD_FAILURE() << t.text << " at " << t.y;
            }
    }
    EXPECT_EQ(kit.PageNo, pages + 1);
    // The table went on at the top of page 2 in its own columns.
    const auto [page, ng] = Nth("NG", 13);
    EXPECT_EQ(page, 2);
    EXPECT_GE(ng.y, 800);
    // For a look by eye.
    QTemporaryDir scratch;
    QStringList folders{scratch.path()};
    if (const QString keep = KeptFolder(); !keep.isEmpty()) folders << keep;
    for (const QString& folder : folders) {
        QDir().mkpath(folder);
        EXPECT_TRUE(vs.ExportPdf((folder + "/quantity-table-long.pdf").toStdString()));
        EXPECT_STRICT_PDF(folder + "/quantity-table-long.pdf");
    }
}

class QuantityScopeBlock : public QuantityTablePages {
protected:
    void SetUp() override
    {
        QuantityTablePages::SetUp();
        kit.TargetPrinter = &vs;
        kit.PageNo = 1;
        vs.StartDoc();
        modPrint::SetQtyBodyMargins(vs);
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
    }
    modPrint::QtyPage Page() { return {vs, Project(), settings}; }
    // The caption's top and the first picture's "P≧".
    std::pair<int, PrintTest::PlacedText> Mark(int nth = 1) const { return Nth("P≧", nth); }
};

TEST_F(QuantityScopeBlock, TheRuleByTheCursorHeight)
{
    struct Case {
        bool s, src;
        double y;
        const char* caption;
        Strings labels;
        std::vector<double> labelDy;  // below the caption's bottom
        double pictureWidth;          // of the first picture
    };
    const std::string both = "　S造用" + std::string(46, ' ') + "SRC造用";
    const Case cases[] = {
        {true, true, 5000, "　S造用", {"1.5d", "SRC造用", "3d"}, {560, 3860, 4610}, 10000},
        {true, true, 8999, "　S造用", {"1.5d", "SRC造用", "3d"}, {560, 3860, 4610}, 0},  // moves
        {true, true, 9000, both.c_str(), {"1.5d", "3d"}, {360, 360}, 5000},
        {true, false, 12999, "　S造用", {"1.5d"}, {560}, 0},  // moves
        {true, false, 12000, "　S造用", {"1.5d"}, {560}, 10000},
        {true, false, 13000, "　S造用", {"1.5d"}, {360}, 5000},
        {false, true, 12000, "　SRC造用", {"3d"}, {550}, 10000},
        {false, true, 13000, "　SRC造用", {"3d"}, {350}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caption << " at " << c.y);
        vs.StartDoc();
        modPrint::SetQtyBodyMargins(vs);
        vs.FontSize(10);
        vs.CurrentY(c.y);
        modPrint::PrintQtyScopeBlock(Page(), c.s, c.src);
        const bool moved = c.pictureWidth == 0;
        ASSERT_EQ(vs.PageCount(), moved ? 2 : 1);
        const auto [page, caption] = Nth(c.caption);
        ASSERT_EQ(page, vs.PageCount());
        EXPECT_EQ(caption.y, moved ? 800 : c.y);
        EXPECT_EQ(caption.x, 1440);
        const double y0 = caption.y + 200;
        for (size_t i = 0; i < c.labels.size(); ++i) {
            const auto [onPage, placed] = Nth(c.labels[i]);
            EXPECT_EQ(onPage, page) << c.labels[i];
            EXPECT_EQ(placed.y - y0, c.labelDy[i]) << c.labels[i];
        }
        // The label follows the picture's "P≧" on its line.
        const auto [mp, mark] = Mark();
        ASSERT_EQ(mp, page);
        const auto [lp, label] = Nth(c.labels[0]);
        ASSERT_EQ(lp, page);
        const double markEnd = mark.x + PrintFontMap::Width(mark.op->font, mark.op->text);
        EXPECT_NEAR(markEnd, label.x, 5);
        EXPECT_NEAR(mark.y, label.y, 40);
        const bool small = !moved && c.pictureWidth == 5000;
        EXPECT_EQ(label.op->font.pixelSize(), small ? 120 : 200);
        EXPECT_LE(LowestBody(page), kFooterTop);
    }
}

TEST_F(QuantityScopeBlock, ABlockThatWouldReachTheFooterMovesToTheNextPage)
{
    // Both structures at 8500: the large pair would end at 8500 + 200 + 7560.
    vs.CurrentY(8500);
    modPrint::PrintQtyScopeBlock(Page(), true, true);
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Nth("　S造用").first, 2);
    EXPECT_EQ(Nth("　S造用").second.y, 800);
    EXPECT_EQ(Nth("3d").second.y, 1000 + 4610);  // large: stacked
    EXPECT_LE(LowestBody(2), kFooterTop);
    // Page 1 was closed as the report closes its pages.
    const auto p1 = Texts(1);
    EXPECT_NE(PrintTest::Find(p1, "-1-"), nullptr);
    EXPECT_NE(PrintTest::Find(p1, "ウェルコルⅡ工法 数量表"), nullptr);
    EXPECT_EQ(vs.MarginLeft(), 1440);

    // Lower down a small block that would run off the sheet moves as well.
    vs.StartDoc();
    modPrint::SetQtyBodyMargins(vs);
    vs.CurrentY(14800);
    modPrint::PrintQtyScopeBlock(Page(), true, false);
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Nth("1.5d").second.y, 1000 + 560);
}

TEST_F(QuantityScopeBlock, AMissingPictureLeavesItsCaptionAndLabel)
{
    vs.CurrentY(5000);
    modPrint::PrintQtyScopeBlock(Page(), true, true, {"pic無し", "picSRC造別紙"});
    EXPECT_EQ(CountOf("　S造用"), 1);
    EXPECT_EQ(CountOf("1.5d"), 1);
    EXPECT_EQ(CountOf("3d"), 1);
    EXPECT_EQ(CountOf("P≧"), 1);  // the SRC picture's only
    EXPECT_GT(Nth("P≧").second.y, 5000 + 200 + 4260);
}

TEST_F(QuantityTablePages, PortraitAfterALandscapeDocument)
{
    vs.Orientation(1);
    vs.StartDoc();
    vs.Paragraph("選定表");
    vs.EndDoc();
    ASSERT_TRUE(vs.Pages()[0].Landscape);
    Run();
    ASSERT_GE(vs.PageCount(), 1);
    for (const PrintPage& p : vs.Pages()) EXPECT_FALSE(p.Landscape);
    EXPECT_EQ(PrintTest::Find(Texts(1), "選定表"), nullptr);
    EXPECT_EQ(vs.PageWidth(), PrintPage::A4Short);
}

TEST_F(QuantityTablePages, InTheBatchTheDocumentAndItsNumbersRunOn)
{
    kit.TargetPrinter = &vs;
    kit.PageNo = 7;
    vs.Orientation(1);
    vs.StartDoc();
    vs.Paragraph("表紙");
    vs.NewPage();
    VSPrinter unused;
    settings.StartPageNo = 1;
    modPrint::PrintQuantityTable({.store = store(),
                                  .printer = unused,
                                  .settings = settings,
                                  .count = Ids().Count(),
                                  .ids = Ids(),
                                  .document = modPrint::Document::InBatch});
    EXPECT_EQ(unused.PageCount(), 0);
    EXPECT_FALSE(vs.DocFinished());  // no EndDoc
    ASSERT_NE(PrintTest::Find(Texts(1), "表紙"), nullptr);  // no StartDoc
    EXPECT_FALSE(vs.Pages()[1].Landscape);
    // The last page is left open with the report's furniture set.
    EXPECT_EQ(vs.HeaderParts()[0], "ウェルコルⅡ工法 数量表");
    const int last = vs.PageCount();
    EXPECT_EQ(kit.PageNo, 7 + last - 1);
    EXPECT_EQ(vs.FooterParts()[1], "-" + std::to_string(7 + last - 2) + "-");
    vs.EndDoc();
    EXPECT_NE(PrintTest::Find(Texts(2), "-7-"), nullptr);
    EXPECT_NE(PrintTest::Find(Texts(2), "1.数量表"), nullptr);
    // The engine's own breaks are the report's only while it runs.
    EXPECT_FALSE(static_cast<bool>(vs.OnPageBreak()));
}

}  // namespace
