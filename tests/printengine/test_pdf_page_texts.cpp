// The texts a page-building thread has laid out, found again by the string
// a page draws: by where its characters lie, in its own font and size,
// never as another string's text, each listed once a page for the
// document's fonts.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "platform/print/PdfFonts.h"
#include "platform/print/PdfPageTexts.h"

namespace {

using Held = PdfPageTexts::Held;

Held NewShape()
{
    return std::make_shared<PdfShaped>();
}

// A string of its own characters, as the recorder makes them.
QString Own(const QString& text)
{
    QString s = text;
    s.detach();
    return s;
}

TEST(PdfPageTexts, AStringIsFoundByItsOwnCharactersInItsOwnFont)
{
    const QString text = Own(QStringLiteral("12.5 測定"));
    const Held shaped = NewShape();
    PdfPageTexts texts;
    EXPECT_EQ(texts.Show(text, 1), nullptr);
    EXPECT_EQ(&texts.Add(text, 1, shaped), shaped.get());
    struct Case {
        const char* what;
        QString string;
        int font;
        const PdfShaped* found;
    };
    const Case cases[] = {
        {"the string itself", text, 1, shaped.get()},
        {"a copy sharing its characters", QString(text), 1, shaped.get()},
        {"another font", text, 2, nullptr},
        {"the same text elsewhere", Own(text), 1, nullptr},
        {"its first characters, not its own", QString::fromRawData(text.constData(), 4), 1, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(texts.Show(c.string, c.font), c.found) << c.what;
}

TEST(PdfPageTexts, EachPageListsTheTextsItShowedInTheOrderFirstShown)
{
    const QString a = Own(QStringLiteral("a")), b = Own(QStringLiteral("b")), c = Own(QStringLiteral("c"));
    const Held sa = NewShape(), sb = NewShape(), sc = NewShape();
    PdfPageTexts texts;
    texts.Add(b, 1, sb);
    texts.Add(a, 1, sa);
    texts.Show(b, 1);
    ASSERT_EQ(texts.Shown().size(), 2u);
    EXPECT_EQ(*texts.Shown()[0], sb);
    EXPECT_EQ(*texts.Shown()[1], sa);
    texts.EndPage();
    EXPECT_TRUE(texts.Shown().empty());
    // The next page: known texts are listed again, a new one after them.
    texts.Show(a, 1);
    texts.Add(c, 1, sc);
    texts.Show(a, 1);
    ASSERT_EQ(texts.Shown().size(), 2u);
    EXPECT_EQ(*texts.Shown()[0], sa);
    EXPECT_EQ(*texts.Shown()[1], sc);
}

TEST(PdfPageTexts, AStringOverCharactersItDoesNotOwnIsHeldForItsPageAlone)
{
    const QString backing = Own(QStringLiteral("xyz"));
    const QString raw = QString::fromRawData(backing.constData(), 3);
    Held shaped = NewShape();
    const std::weak_ptr<const PdfShaped> watch = shaped;
    PdfPageTexts texts;
    EXPECT_EQ(&texts.Add(raw, 1, std::move(shaped)), watch.lock().get());
    ASSERT_EQ(texts.Shown().size(), 1u);
    EXPECT_EQ(texts.Show(raw, 1), nullptr);
    texts.EndPage();
    EXPECT_TRUE(watch.expired());
}

// A page's string let go after its page: the characters stay held, so no
// string made later lies where they lie and takes its text.
TEST(PdfPageTexts, NoLaterStringIsTakenForAStringLetGo)
{
    PdfPageTexts texts;
    const Held first = NewShape();
    const QChar* at = nullptr;
    {
        const QString gone = Own(QStringLiteral("1234"));
        at = gone.constData();
        texts.Add(gone, 1, first);
        texts.EndPage();
    }
    for (int i = 0; i < 200; ++i) {
        const QString later = Own(QString::number(5000 + i));
        EXPECT_NE(later.constData(), at) << i;
        EXPECT_EQ(texts.Show(later, 1), nullptr) << i;
    }
}

// Pages of labels met on every page and numbers met once, far more than
// the table keeps: a string is never given another's text, and a label
// met on every page is found on every page after its first.
TEST(PdfPageTexts, ThinningKeepsTheTextsMetAgainAndNeverMixesThemUp)
{
    std::vector<QString> labels, numbers;
    std::vector<Held> labelShapes;
    for (int i = 0; i < 40; ++i) {
        labels.push_back(Own(QStringLiteral("label %1").arg(i)));
        labelShapes.push_back(NewShape());
    }
    PdfPageTexts texts;
    std::vector<std::pair<QString, Held>> once;
    for (int page = 0; page < 60; ++page) {
        for (size_t i = 0; i < labels.size(); ++i) {
            const PdfShaped* found = texts.Show(labels[i], 1);
            if (page > 0) {
                EXPECT_EQ(found, labelShapes[i].get()) << page << " " << i;
            }
            if (found == nullptr) texts.Add(labels[i], 1, labelShapes[i]);
        }
        for (int k = 0; k < 300; ++k) {
            once.emplace_back(Own(QString::number(page * 1000 + k)), NewShape());
            ASSERT_EQ(texts.Show(once.back().first, 1), nullptr);
            texts.Add(once.back().first, 1, once.back().second);
        }
        texts.EndPage();
    }
    // Numbers of earlier pages: found as themselves or not at all.
    for (const auto& [string, shaped] : once) {
        const PdfShaped* found = texts.Show(string, 1);
        EXPECT_TRUE(found == nullptr || found == shaped.get()) << string.toStdString();
    }
}

} // namespace
