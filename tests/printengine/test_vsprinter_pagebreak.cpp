// The page-break hook: the engine's own page breaks let the composer close
// the page as its own breaks do; NewPage and EndDoc never call it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PrintTestSupport.h"

namespace {

using PrintTest::Find;
using PrintTest::Texts;

class PrintPageBreak : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
        vs.HeaderFont().Name = "ＭＳ 明朝";
        vs.HeaderFont().Size = 10;
        vs.StartDoc();
        Body();
        // The composer's furniture: the page number it is at, its own margins.
        vs.OnPageBreak([this] {
            ++calls;
            Furniture();
        });
    }
    void Body()
    {
        vs.MarginLeft(1440);
        vs.MarginRight(1440);
        vs.MarginTop(800);
        vs.MarginBottom(1080);
    }
    void Furniture()
    {
        vs.MarginLeft(800);
        vs.MarginRight(1080);
        vs.FooterParts("", "-" + std::to_string(++page) + "-", "");
    }
    // A table of rows of 1000 twips from y 12000: rows 1 to 3 fit above 15758.
    void TallTable(int rows)
    {
        vs.CurrentY(12000);
        vs.StartTable();
        vs.AddTable("2000", "", "");
        vs.TableCell(VSPrinter::CellRows) = rows;
        vs.TableCell(VSPrinter::CellRowHeight) = 1000;
        for (int r = 1; r <= rows; ++r) vs.TableCell(VSPrinter::CellText, r, 1) = "行" + std::to_string(r);
        vs.EndTable();
    }

    VSPrinter vs;
    int calls = 0;
    int page = 0;
};

TEST_F(PrintPageBreak, AParagraphPastTheBottomRunsTheHookBeforeThePageCloses)
{
    vs.CurrentY(15700);
    vs.Paragraph("溢れ");
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(vs.PageCount(), 2);
    const auto p1 = Texts(vs, 1);
    ASSERT_NE(Find(p1, "-1-"), nullptr);
    // The closed page carries the hook's band: centred between 800 and 1080.
    const double right = PrintPage::A4Short - 1080;
    EXPECT_EQ(Find(p1, "-1-")->x, (800 + right - 300) / 2);
    // The flow goes on in its own margins.
    const auto p2 = Texts(vs, 2);
    ASSERT_NE(Find(p2, "溢れ"), nullptr);
    EXPECT_EQ(Find(p2, "溢れ")->x, 1440);
    EXPECT_EQ(Find(p2, "溢れ")->y, 800);
    EXPECT_EQ(vs.MarginLeft(), 1440);
    EXPECT_EQ(vs.MarginRight(), 1440);
    vs.Paragraph("次");
    EXPECT_EQ(Find(Texts(vs, 2), "次")->x, 1440);
}

TEST_F(PrintPageBreak, EveryPageATableBreaksGetsItsOwnFurniture)
{
    TallTable(20);  // 3 rows on page 1, 14 on page 2, 3 on page 3
    EXPECT_EQ(calls, 2);
    Furniture();
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        const auto texts = Texts(vs, n);
        const std::string number = "-" + std::to_string(n) + "-";
        EXPECT_NE(Find(texts, number), nullptr) << n;
        int numbers = 0;
        for (const auto& t : texts) numbers += t.text.size() > 2 && t.text.front() == '-' && t.text.back() == '-';
        EXPECT_EQ(numbers, 1) << n;
    }
    EXPECT_NE(Find(Texts(vs, 2), "行4"), nullptr);
    EXPECT_EQ(Find(Texts(vs, 2), "行4")->y, 800 + (1000 - 200) / 2);
    EXPECT_EQ(Find(Texts(vs, 3), "行18")->x, 1440 + 40);
}

TEST_F(PrintPageBreak, TheComposersOwnBreaksAndTheEndDoNotRunIt)
{
    vs.Paragraph("一");
    vs.NewPage();
    vs.EndDoc();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(vs.PageCount(), 2);
}

TEST_F(PrintPageBreak, WithoutAHookThePageBreaksAsBefore)
{
    vs.OnPageBreak({});
    vs.CurrentY(15700);
    vs.Paragraph("溢れ");
    EXPECT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Find(Texts(vs, 2), "溢れ")->y, 800);
}

TEST_F(PrintPageBreak, AHookThatFailsStillLetsThePageBreak)
{
    vs.OnPageBreak([this] {
        ++calls;
        throw std::runtime_error("furniture failed");
    });
    TallTable(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(vs.PageCount(), 2);
    EXPECT_NE(Find(Texts(vs, 2), "行5"), nullptr);
}

}  // namespace
