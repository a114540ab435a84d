// The texts a PDF shows, laid out once and kept: a text asked for again,
// in the same font or another, on the same thread or another, after many
// other texts or few, has the layout of its own font.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <thread>

#include "PrintTestSupport.h"
#include "platform/print/PdfFonts.h"
#include "platform/print/PrintFont.h"

namespace {

struct Asked {
    QFont font;
    int id;
};

Asked FontOf(double points)
{
    const QFont font = PrintFontMap::MakeFont({"ＭＳ Ｐゴシック", points, false, false});
    return {font, PdfFontSet::FontId(font)};
}

void ExpectSameLayout(const PdfShaped& a, const PdfShaped& b, const char* when)
{
    ASSERT_EQ(a.runs.size(), b.runs.size()) << when;
    for (size_t r = 0; r < a.runs.size(); ++r) {
        EXPECT_EQ(a.runs[r].face, b.runs[r].face) << when;
        EXPECT_EQ(a.runs[r].size, b.runs[r].size) << when;
        EXPECT_EQ(a.runs[r].glyphs, b.runs[r].glyphs) << when;
        EXPECT_EQ(a.runs[r].x, b.runs[r].x) << when;
        EXPECT_EQ(a.runs[r].hex, b.runs[r].hex) << when;
    }
}

TEST(PdfTextShapes, ATextAskedForAgainHasTheLayoutOfItsOwnFont)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    const Asked small = FontOf(10), large = FontOf(20);
    ASSERT_NE(small.id, large.id);
    const QString text = QStringLiteral("W1.5 測");
    const auto first = PdfFontSet::Shape(small.id, small.font, text);
    const auto other = PdfFontSet::Shape(large.id, large.font, text);
    ASSERT_FALSE(first->runs.empty());
    ASSERT_FALSE(other->runs.empty());
    // 10 pt is an em of 200 twips, 20 pt of 400.
    EXPECT_EQ(first->runs[0].size, 200.0);
    EXPECT_EQ(other->runs[0].size, 400.0);
    // Many other texts in between, as a long document asks for them.
    for (int i = 0; i < 5000; ++i) PdfFontSet::Shape(small.id, small.font, QString::number(i) + QStringLiteral(".25"));
    const auto again = PdfFontSet::Shape(small.id, small.font, text);
    ExpectSameLayout(*first, *again, "again after many");
    EXPECT_EQ(PdfFontSet::Shape(large.id, large.font, text)->runs[0].size, 400.0);
    std::shared_ptr<const PdfShaped> elsewhere;
    std::thread([&] { elsewhere = PdfFontSet::Shape(small.id, small.font, text); }).join();
    ExpectSameLayout(*first, *elsewhere, "on another thread");
}

} // namespace
