// The page-layout rules the report tests read from a written PDF: a word
// nearer than 5 mm to the paper's edge and two words over each other are
// found, words set apart are not.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "PrintTestSupport.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

// Twips from the paper's top-left corner of a word drawn with no margins.
struct Placed {
    double x, y;
    const char* text;
};

QString WriteWords(const QTemporaryDir& dir, const std::vector<Placed>& words)
{
    VSPrinter vs;
    vs.Orientation(0);
    vs.MarginLeft(0);
    vs.MarginTop(0);
    vs.MarginRight(0);
    vs.MarginBottom(0);
    vs.StartDoc();
    vs.FontName("ＭＳ 明朝");
    vs.FontSize(10);
    for (const Placed& w : words) {
        vs.CurrentX(w.x);
        vs.CurrentY(w.y);
        vs.Text(w.text);
    }
    vs.EndDoc();
    const QString pdf = dir.path() + "/words.pdf";
    if (!vs.ExportPdf(pdf.toStdString())) return QString();
    EXPECT_STRICT_PDF(pdf);
    return pdf;
}

TEST(PdfLayoutRules, EdgesAndOverlapsAreFound)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    QTemporaryDir dir;
    // 5 mm is 283.5 twips; A4 is 11906 × 16838 twips.
    const QString pdf = WriteWords(dir, {
                                            {2000, 2000, "中央"},
                                            {150, 4000, "左端"},
                                            {2000, 16838 - 250, "下端"},
                                            {6000, 6000, "重なり"},
                                            {6100, 6050, "上書き"},
                                            {2000, 8000, "離れた"},
                                            {2000, 8200, "次の行"},
                                        });
    ASSERT_FALSE(pdf.isEmpty());
    const auto pages = PdfPages::ReadPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, 595.3, 0.5);
    EXPECT_NEAR(pages[0].height, 841.9, 0.5);
    ASSERT_EQ(pages[0].words.size(), 7u);

    std::vector<std::string> near;
    for (const auto& w : PdfPages::WordsNearEdge(pages)) near.push_back(w.text);
    EXPECT_EQ(near, (std::vector<std::string>{"左端", "下端"}));

    const auto overlaps = PdfPages::OverlappingWords(pages);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].first.text, "重なり");
    EXPECT_EQ(overlaps[0].second.text, "上書き");
}

} // namespace
