// The widths and ink boxes an engine keeps for the texts it draws: a text is
// found again by the string that holds it, and never by a place another
// string held before.
#include <gtest/gtest.h>

#include <QString>

#include "PrintTestSupport.h"
#include "platform/print/PrintFont.h"

namespace {

class PrintFontCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PrintTest::FontsInstalled()); }

    // A proportional face: "iii" is far narrower than "WWW".
    PrintFontCache::Made& Font() { return cache_.Get({"ＭＳ Ｐゴシック", 10, false, false}); }

    PrintFontCache cache_;
};

TEST_F(PrintFontCacheTest, StringsMadeInTurnAtOnePlaceKeepTheirOwnWidths)
{
    // Each text in a string of its own, shared while it is measured (as the
    // pages share one), then let go: the next is often made where it lay.
    double narrow = 0, wide = 0;
    for (int i = 0; i < 200; ++i) {
        const QString text = QString::fromLatin1(i % 2 ? "iii" : "WWW");
        const QString shared = text;
        const double w = Font().Width(shared);
        const QRectF ink = Font().Ink(shared);
        if (i == 0) wide = w;
        if (i == 1) narrow = w;
        EXPECT_EQ(w, i % 2 ? narrow : wide) << "text " << i;
        EXPECT_LT(ink.width(), w + 40) << "text " << i;
    }
    EXPECT_GT(wide, 2 * narrow);
}

TEST_F(PrintFontCacheTest, AStringChangedAfterItWasMeasuredIsMeasuredAgain)
{
    QString one = QStringLiteral("1");
    QString shared = one;
    const double w1 = Font().Width(shared);
    shared.append(QLatin1Char('1'));  // a string of its own now
    // Two of one glyph, no kerning: twice the width (whole twips).
    EXPECT_NEAR(Font().Width(shared), 2 * w1, 1.0);
    EXPECT_EQ(Font().Width(one), w1);
}

} // namespace
