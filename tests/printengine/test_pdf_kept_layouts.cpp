// A text whose ink a page measured while a PDF is being written hands that
// layout to the PDF: what the PDF shows of it is Qt's layout of that very
// text in that font, whichever texts were measured around it.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QTextLayout>
#include <vector>

#include "PrintTestSupport.h"
#include "platform/print/PdfFonts.h"
#include "platform/print/PrintFont.h"

namespace {

struct Glyphs {
    std::vector<uint16_t> ids;
    std::vector<double> x;
};

Glyphs QtLayoutOf(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Glyphs g;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < ids.size(); ++i) {
            g.ids.push_back(uint16_t(ids[i]));
            g.x.push_back(at[i].x());
        }
    }
    return g;
}

// The glyphs of every run, in place order (runs of one text may be cut by
// script or font resource).
Glyphs ShownBy(const PdfShaped& shaped)
{
    std::vector<std::pair<double, uint16_t>> all;
    for (const PdfRun& run : shaped.runs)
        for (size_t i = 0; i < run.glyphs.size(); ++i) all.emplace_back(run.x[i], run.glyphs[i]);
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Glyphs g;
    for (const auto& [x, id] : all) {
        g.ids.push_back(id);
        g.x.push_back(x);
    }
    return g;
}

TEST(PdfKeptLayouts, ATextMeasuredForItsInkShowsQtsLayoutOfIt)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    struct Case {
        PrintFont font;
        const char* text;
    };
    // Texts no other test measures, so none is laid out before its ink is.
    const Case cases[] = {
        {{"ＭＳ 明朝", 10, false, false}, "梁せい H-400×200 検討用"},
        {{"ＭＳ ゴシック", 12, true, false}, "Ｌｈ 1.75 判定ＯＫ"},
        {{"Times New Roman", 11, false, true}, "Mpa 0.125 kN"},
        {{"ＭＳ 明朝", 10, false, false}, "孔径 137.5 ﾘﾝｸﾞ"},
    };
    const PdfFontSet writing([] { return 1; });
    ASSERT_TRUE(PdfFontSet::Writing());
    PrintFontCache cache;
    for (const Case& c : cases) cache.Get(c.font).Ink(QString::fromUtf8(c.text));
    for (const Case& c : cases) {
        const QFont& font = cache.Get(c.font).Font();
        const QString text = QString::fromUtf8(c.text);
        const Glyphs shown = ShownBy(*PdfFontSet::Shape(PdfFontSet::FontId(font), font, text));
        const Glyphs qt = QtLayoutOf(font, text);
        EXPECT_EQ(shown.ids, qt.ids) << c.text;
        EXPECT_EQ(shown.x, qt.x) << c.text;
    }
}

} // namespace
