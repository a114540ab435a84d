// The texts a page has looked up while its content is built: each string
// found again by where it lies, in its own font and size, each laid-out
// text listed once in the order first shown, and nothing left over for the
// next page.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "platform/print/PdfFonts.h"
#include "platform/print/PdfPageTexts.h"

namespace {

using Key = PdfPageTexts::Key;

std::vector<std::shared_ptr<const PdfShaped>> Shapes(size_t n)
{
    std::vector<std::shared_ptr<const PdfShaped>> out;
    for (size_t i = 0; i < n; ++i) out.push_back(std::make_shared<PdfShaped>());
    return out;
}

TEST(PdfPageTexts, AStringIsFoundByItsPlaceItsSizeAndItsFont)
{
    const QString text = QStringLiteral("12.5 測定");
    const QChar* at = text.constData();
    const auto shaped = Shapes(4);
    PdfPageTexts texts;
    EXPECT_EQ(texts.Find({at, 7, 1}), nullptr);
    texts.Add({at, 7, 1}, shaped[0]);
    texts.Add({at, 7, 2}, shaped[1]);  // another font
    texts.Add({at, 4, 1}, shaped[2]);  // the first four characters
    texts.Add({at + 1, 6, 1}, shaped[3]);
    EXPECT_EQ(texts.Find({at, 7, 1}), shaped[0].get());
    EXPECT_EQ(texts.Find({at, 7, 2}), shaped[1].get());
    EXPECT_EQ(texts.Find({at, 4, 1}), shaped[2].get());
    EXPECT_EQ(texts.Find({at + 1, 6, 1}), shaped[3].get());
    EXPECT_EQ(texts.Find({at, 7, 3}), nullptr);
    EXPECT_EQ(texts.Find({at, 6, 1}), nullptr);
}

TEST(PdfPageTexts, ATextShownByTwoStringsIsListedOnceWhereFirstShown)
{
    const QString a = QStringLiteral("one"), b = QStringLiteral("one"), c = QStringLiteral("two");
    const auto shaped = Shapes(2);
    PdfPageTexts texts;
    texts.Add({c.constData(), 3, 1}, shaped[1]);
    texts.Add({a.constData(), 3, 1}, shaped[0]);
    texts.Add({b.constData(), 3, 1}, shaped[0]);
    ASSERT_EQ(texts.Shown().size(), 2u);
    EXPECT_EQ(texts.Shown()[0], shaped[1]);
    EXPECT_EQ(texts.Shown()[1], shaped[0]);
    EXPECT_EQ(texts.Find({b.constData(), 3, 1}), shaped[0].get());
}

// Pages of a few texts and pages of thousands (the table grows several
// times over), each followed by the next page in the same table.
TEST(PdfPageTexts, EveryTextOfAPageIsFoundAndNoneOnTheNextPage)
{
    const std::vector<QChar> chars(40000, QLatin1Char('x'));
    for (const size_t count : {size_t{3}, size_t{600}, size_t{5000}, size_t{40000}}) {
        const auto shaped = Shapes(count);
        PdfPageTexts texts;
        for (int page = 0; page < 2; ++page) {
            // Places one character apart, as strings of one page can lie.
            for (size_t i = 0; i < count; ++i) texts.Add({&chars[i], 2, page + 1}, shaped[i]);
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(texts.Find({&chars[i], 2, page + 1}), shaped[i].get()) << count << " " << i;
            ASSERT_EQ(texts.Shown().size(), count);
            EXPECT_EQ(texts.Shown().back(), shaped.back());
            texts.Clear();
            EXPECT_TRUE(texts.Shown().empty());
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(texts.Find({&chars[i], 2, page + 1}), nullptr) << count;
        }
    }
}

TEST(PdfPageTexts, APageLetsGoOfItsTextsWhenEmptied)
{
    auto shaped = std::make_shared<const PdfShaped>();
    const std::weak_ptr<const PdfShaped> watch = shaped;
    const QString text = QStringLiteral("x");
    PdfPageTexts texts;
    texts.Add({text.constData(), 1, 1}, std::move(shaped));
    EXPECT_FALSE(watch.expired());
    texts.Clear();
    EXPECT_TRUE(watch.expired());
}

} // namespace
