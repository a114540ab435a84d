// The widths and ink boxes an engine keeps for the texts it draws: a text is
// found again by the string that holds it, and never by a place another
// string held before; what the program measured serves every engine, in
// its own font only.
#include <gtest/gtest.h>

#include <QString>
#include <thread>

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

TEST_F(PrintFontCacheTest, AStringOfItsOwnMeasuresAsTheSharedStringOfItsText)
{
    // One text held by pages (shared) and again made afresh (its own
    // string): both kinds of string give the width and ink measured
    // directly, whichever is asked first.
    const QFont made = PrintFontMap::MakeFont({"ＭＳ Ｐゴシック", 10, false, false});
    for (const bool sharedFirst : {true, false}) {
        const QString text = sharedFirst ? QStringLiteral("W1.5 測") : QStringLiteral("i2.5 定");
        const QString held = text;
        QString own = text;
        own.detach();
        const double expected = PrintFontMap::Width(made, text);
        const double first = Font().Width(sharedFirst ? held : own);
        const double second = Font().Width(sharedFirst ? own : held);
        EXPECT_EQ(first, expected) << sharedFirst;
        EXPECT_EQ(second, expected) << sharedFirst;
        EXPECT_EQ(Font().Ink(held), Font().Ink(own)) << sharedFirst;
        EXPECT_GT(Font().Ink(own).width(), 0) << sharedFirst;
    }
}

} // namespace

namespace {

// What one engine measured another finds (a document's engine is new each
// time, a page-building thread's lives on): the same numbers as measuring
// afresh, and never the numbers of another font.
TEST(PrintFontMeasures, EveryEngineFindsTheNumbersOfItsOwnFont)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    const PrintFont small{"ＭＳ Ｐゴシック", 10, false, false};
    const PrintFont large{"ＭＳ Ｐゴシック", 20, false, false};
    const PrintFont serif{"Times New Roman", 10, false, true};
    const QString text = QStringLiteral("WWW 12.5 測定");
    // Measured first in one font, then found in the others.
    PrintFontCache first;
    const double w10 = first.Get(small).Width(text);
    const QRectF ink10 = first.Get(small).Ink(text);
    double w20 = 0, wSerif = 0;
    QRectF ink20;
    std::thread([&] {
        PrintFontCache other;
        w20 = other.Get(large).Width(text);
        ink20 = other.Get(large).Ink(text);
        wSerif = other.Get(serif).Width(text);
    }).join();
    EXPECT_NEAR(w20, 2 * w10, 2.0);
    EXPECT_NEAR(ink20.width(), 2 * ink10.width(), 4.0);
    EXPECT_NE(wSerif, w10);
    for (const PrintFont& font : {small, large, serif}) {
        const QFont made = PrintFontMap::MakeFont(font);
        PrintFontCache later;
        EXPECT_EQ(later.Get(font).Width(text), PrintFontMap::Width(made, text)) << font.Size;
        EXPECT_EQ(later.Get(font).LineHeight(), PrintFontMap::LineHeight(made)) << font.Size;
    }
    PrintFontCache later;
    EXPECT_EQ(later.Get(small).Ink(text), ink10);
    EXPECT_EQ(later.Get(large).Ink(text), ink20);
}

} // namespace

namespace {

// The program keeps a text's width and ink together, each measured when
// first asked: an engine that finds only one of them measures the other
// itself, and every later engine finds both, whichever it asks first.
TEST(PrintFontMeasures, OneOfAWidthAndAnInkKnownLeavesTheOtherToBeMeasured)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    const PrintFont font{"ＭＳ Ｐゴシック", 10, false, false};
    const QFont made = PrintFontMap::MakeFont(font);
    struct Case {
        const char* text;
        bool widthFirst;  // what the first engine asks for, the only thing it asks
    };
    for (const Case& c : {Case{"WW 7.25 幅が先", true}, Case{"ii 3.75 墨が先", false}}) {
        // Each text is new to the program: no other test writes it.
        const QString text = QString::fromUtf8(c.text);
        const double width = PrintFontMap::Width(made, text);
        QRectF ink;
        {
            PrintFontCache first;
            if (c.widthFirst) EXPECT_EQ(first.Get(font).Width(text), width) << c.text;
            else ink = first.Get(font).Ink(text);
        }
        // The second engine asks for both, the unknown one first.
        PrintFontCache second;
        if (c.widthFirst) {
            ink = second.Get(font).Ink(text);
            EXPECT_EQ(second.Get(font).Width(text), width) << c.text;
        } else {
            EXPECT_EQ(second.Get(font).Width(text), width) << c.text;
            EXPECT_EQ(second.Get(font).Ink(text), ink) << c.text;
        }
        // The glyphs' ink lies within the advance, give or take a bearing.
        EXPECT_GT(ink.width(), width / 2) << c.text;
        EXPECT_LT(ink.width(), width + 40) << c.text;
        for (const bool inkFirst : {false, true}) {
            PrintFontCache later;
            const QRectF laterInk = inkFirst ? later.Get(font).Ink(text) : QRectF();
            EXPECT_EQ(later.Get(font).Width(text), width) << c.text << inkFirst;
            EXPECT_EQ(later.Get(font).Ink(text), ink) << c.text << inkFirst;
            if (inkFirst) {
                EXPECT_EQ(laterInk, ink) << c.text;
            }
        }
    }
}

} // namespace
