// Texts of one face at two sizes in the program's own PDF writer: texts that
// share their corner (a table row's cells) are written under one
// translation, and the font is set again whenever its size changes, not
// only when the face does.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "PrintTestSupport.h"
#include "platform/print/PdfWriter.h"
#include "platform/print/PrintFont.h"
#include "platform/print/PrintPage.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

PrintOps::Text Text(const QString& text, double size, QPointF corner, QPointF offset)
{
    PrintOps::Text t;
    t.font = PrintFontMap::MakeFont({"Times New Roman", size, false, false});
    t.topLeft = corner;
    t.offset = offset;
    t.text = text;
    t.color = Qt::black;
    t.ascent = PrintFontMap::Ascent(t.font);
    return t;
}

// The height of the first word that reads text, in points; 0 when none does.
double HeightOf(const PdfPages::Page& page, const std::string& text)
{
    for (const PdfPages::Word& w : page.words)
        if (w.text == text) return w.yMax - w.yMin;
    return 0;
}

TEST(PdfTextSizes, EachSizeOfOneFaceIsSet)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 10, 20 and again 10 point from one corner, one line below the other
    // (twips: 20 to a point).
    const QPointF corner(1440, 1440);
    PrintPage page;
    page.Ops.push_back(Text("small", 10, corner, {0, 0}));
    page.Ops.push_back(Text("large", 20, corner, {0, 400}));
    page.Ops.push_back(Text("little", 10, corner, {0, 1000}));
    const QString pdf = dir.filePath("sizes.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect({page}, pdf));
    EXPECT_STRICT_PDF(pdf);

    const std::vector<PdfPages::Page> pages = PdfPages::ReadPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const double small = HeightOf(pages[0], "small");
    const double large = HeightOf(pages[0], "large");
    const double little = HeightOf(pages[0], "little");
    ASSERT_GT(small, 0);
    ASSERT_GT(little, 0);
    // A word's box is as high as its font is large.
    EXPECT_NEAR(large / small, 2.0, 0.1) << small << " pt against " << large << " pt";
    EXPECT_NEAR(little / small, 1.0, 0.05);
}

} // namespace
