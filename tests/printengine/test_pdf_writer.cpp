// The program's own PDF writer: numbers written as Qt's PDF engine writes
// them, and pages of every kind of drawing step rendering to the very
// pixels of the same pages painted through Qt's writer, in order, each
// font embedded once.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <future>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PrintTestSupport.h"
#include "platform/print/PdfBuilders.h"
#include "platform/print/PdfContent.h"
#include "platform/print/PdfSyntax.h"
#include "platform/print/PdfOut.h"
#include "platform/print/PdfWriter.h"
#include "platform/print/PrintFont.h"
#include "platform/print/PrintPage.h"
#include "support/PdfPages.h"
#include "tests/support/PictureInk.h"
#include "tests/support/StrictPdf.h"

namespace {

TEST(PdfSyntax, NumbersAreWrittenAsQtWritesThem)
{
    // Nine digits in all, cut rather than rounded, trailing zeros kept.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {842, "842 "},
        {0, "0 "},
        {0.05, "0.050000000 "},
        {1000.5, "1000.50000 "},
        {-171.890625, "-171.890625 "},
        {1003.296875, "1003.29687 "},
        {2188.828125, "2188.82812 "},
        {0.5, "0.500000000 "},
        {-0.25, "-0.250000000 "},
        {99.9999999999, "99.9999999 "},
        {123456789.75, "123456789 "},
        {1234567890, "1234567890 "},
        {-16000.125, "-16000.1250 "},
        // Whole numbers, the most of a page, on either side of the short way.
        {-0.0, "0 "},
        {-842, "-842 "},
        {999999999, "999999999 "},
        {-999999999, "-999999999 "},
        {-1234567890, "-1234567890 "},
    };
    for (const auto& c : cases) {
        std::string out;
        PdfSyntax::Real(out, c.value);
        EXPECT_EQ(out, c.text) << c.value;
    }
    std::string hex;
    PdfSyntax::Hex4(hex, 0x1C76);
    EXPECT_EQ(hex, "1C76");
}

// A rule across or down takes on the later rules of its direction that
// start where it ends (the first of them, then the first from its new
// end); earlier rules and rules of other directions stay as they are.
TEST(PdfRules, RulesJoinOnlyWithLaterOnesThatContinueThem)
{
    using Lines = std::vector<QLineF>;
    const struct {
        const char* name;
        Lines in, out;
    } cases[] = {
        {"across", {{0, 0, 10, 0}, {10, 0, 20, 0}, {20, 0, 30, 0}}, {{0, 0, 30, 0}}},
        {"down", {{5, 0, 5, 10}, {5, 10, 5, 25}}, {{5, 0, 5, 25}}},
        {"an earlier rule is not taken on", {{10, 0, 20, 0}, {0, 0, 10, 0}}, {{10, 0, 20, 0}, {0, 0, 10, 0}}},
        {"the first of two", {{0, 0, 10, 0}, {10, 0, 15, 0}, {10, 0, 20, 0}}, {{0, 0, 15, 0}, {10, 0, 20, 0}}},
        {"drawn backwards", {{0, 0, 10, 0}, {20, 0, 10, 0}}, {{0, 0, 10, 0}, {20, 0, 10, 0}}},
        {"across meets down", {{0, 0, 10, 0}, {10, 0, 10, 10}}, {{0, 0, 10, 0}, {10, 0, 10, 10}}},
        {"aslant", {{0, 0, 10, 10}, {10, 10, 20, 20}}, {{0, 0, 10, 10}, {10, 10, 20, 20}}},
        {"minus zero meets zero", {{-10, 0, 0, 0}, {-0.0, 0, 5, 0}}, {{-10, 0, 5, 0}}},
        {"rows of a table",
         {{0, 0, 10, 0}, {0, 5, 10, 5}, {10, 0, 20, 0}, {10, 5, 20, 5}, {0, 0, 0, 5}, {0, 5, 0, 9}},
         {{0, 0, 20, 0}, {0, 5, 20, 5}, {0, 0, 0, 9}}},
    };
    for (const auto& c : cases) EXPECT_EQ(PdfContent::JoinedRules(c.in), c.out) << c.name;
}

// Each thread keeps one compressor for all its streams: whatever went
// before, a stream comes out as zlib's own one-shot call at the fastest
// level writes it, and inflates back to itself.
TEST(PdfSyntax, EveryStreamDeflatesAsOnItsOwn)
{
    std::string varied;
    for (int i = 0; i < 300000; ++i) varied += static_cast<char>((i % 251) * 7919 % 251);
    const std::vector<std::string> inputs{
        "", "BT /F1 10 Tf ET\n", std::string(200000, 'q'), varied, "BT /F1 10 Tf ET\n", std::string(200000, 'q'),
    };
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::string& in = inputs[i];
        const std::string out = PdfSyntax::Deflate(in);
        const QByteArray raw(in.data(), qsizetype(in.size()));
        uLongf size = compressBound(static_cast<uLong>(in.size()));
        std::string whole(size, '\0');
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(whole.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
                            static_cast<uLong>(in.size()), Z_BEST_SPEED),
                  Z_OK);
        whole.resize(size);
        EXPECT_EQ(out, whole) << "input " << i;
        const auto n = static_cast<uint32_t>(in.size());
        QByteArray sized;
        for (int shift = 24; shift >= 0; shift -= 8) sized += static_cast<char>((n >> shift) & 0xff);
        sized += QByteArray(out.data(), qsizetype(out.size()));
        EXPECT_EQ(qUncompress(sized), raw) << "input " << i;
    }
}

class PdfWriterPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ASSERT_TRUE(dir_.isValid());
    }

    static PrintOps::Text Text(const QString& text, const PrintFont& font, QPointF at)
    {
        return TextIn(text, PrintFontMap::MakeFont(font), at);
    }
    static PrintOps::Text TextIn(const QString& text, const QFont& font, QPointF at)
    {
        PrintOps::Text t;
        t.font = font;
        t.topLeft = at;
        t.text = text;
        t.color = Qt::black;
        t.ascent = PrintFontMap::Ascent(t.font);
        return t;
    }

    // A page with a step of every kind: texts in each substituted font, made
    // bold and slanted, turned, clipped and cut, across scripts; rules thin
    // and thick, dashed, filled shapes, a picture with and without alpha.
    static PrintPage EveryKind(bool landscape)
    {
        PrintPage page;
        page.Landscape = landscape;
        auto& ops = page.Ops;
        double y = 700;
        for (const char* name : {"ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "Times New Roman"}) {
            for (const bool bold : {false, true}) {
                PrintFont f{name, 10.5, bold, false};
                ops.push_back(Text(QStringLiteral("ウェルコルⅡ工法 Mdl 12.5kN·m φ100 Wij"), f, {1000.5, y}));
                y += 300;
            }
        }
        PrintOps::Text slanted = Text(QStringLiteral("Q dl"), {"Times New Roman", 9, false, true}, {1200, y});
        ops.push_back(slanted);
        PrintOps::Text turned = Text(QStringLiteral("縦の見出し 90"), {"ＭＳ 明朝", 10, false, false}, {600, 9000});
        turned.angle = 90;
        ops.push_back(turned);
        PrintOps::Text cut = Text(QStringLiteral("セルからはみ出す長い文字列 0123456789"), {"ＭＳ 明朝", 10, false, false},
                                  {1500, 5000});
        cut.clip = QRectF(1500, 5000, 1200, 260);
        ops.push_back(cut);
        PrintOps::Text inside = Text(QStringLiteral("123.4"), {"ＭＳ 明朝", 10, false, false}, {3000, 5000});
        inside.clip = QRectF(2900, 4950, 2000, 400);
        inside.ink = QRectF(3000, 5010, 500, 180);
        inside.offset = QPointF(37.5, 0);
        ops.push_back(inside);
        QPen hair(Qt::black);
        hair.setWidth(0);
        hair.setCosmetic(true);
        ops.push_back(PrintOps::Line{QLineF(600, 6000, 9000, 6000), hair});
        QPen thin(QColor(0, 0, 200), 0.5);
        ops.push_back(PrintOps::Line{QLineF(600, 6100, 9000, 6150), thin});
        QPen dashed(Qt::black, 15);
        dashed.setStyle(Qt::DashDotLine);
        dashed.setCapStyle(Qt::FlatCap);
        ops.push_back(PrintOps::Line{QLineF(600, 6300, 9000, 6300), dashed});
        QPen rule(Qt::black, 6);
        rule.setCapStyle(Qt::FlatCap);
        rule.setJoinStyle(Qt::MiterJoin);
        ops.push_back(PrintOps::Rect{QRectF(600, 6500, 2000, 500), rule, QBrush(QColor(0xCC, 0xFF, 0xFF))});
        ops.push_back(PrintOps::Rect{QRectF(2800, 6500, 2000, 500), QPen(Qt::NoPen), QBrush(QColor(200, 200, 0))});
        ops.push_back(PrintOps::Ellipse{QRectF(5000, 6500, 700, 500), rule, QBrush(Qt::white)});
        ops.push_back(PrintOps::Ellipse{QRectF(6000, 6500, 500, 500), QPen(Qt::NoPen), QBrush(Qt::red)});
        ops.push_back(PrintOps::Polygon{QPolygonF({QPointF(600, 7200), QPointF(1400, 7300), QPointF(900, 7900)}), rule,
                                        QBrush(Qt::NoBrush)});
        ops.push_back(PrintOps::Polygon{QPolygonF({QPointF(1600, 7200), QPointF(2400, 7300), QPointF(1900, 7900)}),
                                        hair, QBrush(QColor(0, 160, 0))});
        QImage opaque(24, 16, QImage::Format_RGB32);
        opaque.fill(QColor(30, 90, 200));
        QImage clear(16, 16, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        {
            QPainter p(&clear);
            p.fillRect(4, 4, 8, 8, QColor(200, 0, 0, 128));
        }
        ops.push_back(PrintOps::Picture{QRectF(3000, 7200, 1440, 960), opaque});
        ops.push_back(PrintOps::Picture{QRectF(5000, 7200, 960, 960), clear});
        return page;
    }

    std::vector<QImage> Render(const QString& pdf, const QString& base) const
    {
        PdfPages::RunTool("pdftoppm", {"-r", "150", "-png", pdf, base});
        std::vector<QImage> out;
        const QStringList files = QDir(dir_.path()).entryList({QFileInfo(base).fileName() + "-*.png"}, QDir::Files,
                                                              QDir::Name);
        for (const QString& f : files)
            out.push_back(QImage(QDir(dir_.path()).filePath(f)).convertToFormat(QImage::Format_RGB32));
        return out;
    }

    QTemporaryDir dir_;
};

TEST_F(PdfWriterPages, EveryKindOfStepRendersAsThroughQt)
{
    const std::vector<PrintPage> pages{EveryKind(false), EveryKind(true)};
    const QString ours = dir_.filePath("ours.pdf");
    const QString qt = dir_.filePath("qt.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect(pages, ours));
    ASSERT_TRUE(PrintPageOut::WritePdf(pages, qt, PrintPageOut::PdfWriterKind::Qt));
    EXPECT_STRICT_PDF(ours);
    EXPECT_STRICT_PDF(qt);
    const std::vector<QImage> after = Render(ours, dir_.filePath("ours"));
    const std::vector<QImage> before = Render(qt, dir_.filePath("qt"));
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), before.size());
    for (size_t p = 0; p < before.size(); ++p) {
        EXPECT_EQ(after[p].size(), before[p].size());
        EXPECT_TRUE(after[p] == before[p]) << "page " << p + 1 << " differs";
    }
    const std::vector<PdfPages::Page> words = PdfPages::ReadPages(ours);
    const std::vector<PdfPages::Page> qtWords = PdfPages::ReadPages(qt);
    ASSERT_EQ(words.size(), qtWords.size());
    for (size_t p = 0; p < words.size(); ++p) {
        ASSERT_EQ(words[p].words.size(), qtWords[p].words.size());
        for (size_t w = 0; w < words[p].words.size(); ++w)
            EXPECT_EQ(words[p].words[w].text, qtWords[p].words[w].text);
    }
}

// A polygon is filled by the odd-even rule, as Qt fills it: the pentagon a
// star's lines go round twice stays empty, filled alone or outlined too.
TEST_F(PdfWriterPages, OddEvenShapesRenderAsThroughQt)
{
    const struct {
        const char* name;
        QPen pen;
    } cases[] = {{"filled", QPen(Qt::NoPen)}, {"filled and outlined", QPen(Qt::black, 15)}};
    // Stars of radius 1440 twips (150 pixels at 150 dpi) side by side; the
    // inner pentagon's sides stand 0.31 of the radius from the centre.
    const double radius = 1440;
    PrintPage page;
    std::vector<QPointF> centres;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QPointF centre(2400 + 3600 * double(i), 3000);
        QPolygonF star;
        for (int k = 0; k < 5; ++k) {
            const double a = qDegreesToRadians(-90.0 + 144.0 * k);
            star << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
        }
        page.Ops.push_back(PrintOps::Polygon{star, cases[i].pen, QBrush(QColor(0, 0, 160))});
        centres.push_back(centre);
    }
    const QString ours = dir_.filePath("stars.pdf");
    const QString qt = dir_.filePath("stars-qt.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect({page}, ours));
    ASSERT_TRUE(PrintPageOut::WritePdf({page}, qt, PrintPageOut::PdfWriterKind::Qt));
    EXPECT_STRICT_PDF(ours);
    const std::vector<QImage> after = Render(ours, dir_.filePath("stars"));
    const std::vector<QImage> before = Render(qt, dir_.filePath("stars-qt"));
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(after[0] == before[0]) << "the stars differ from Qt's";
    const auto pixel = [](QPointF twips) { return (twips / 9.6).toPoint(); };  // 150 dpi
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QPoint centre = pixel(centres[i]);
        // The middle of the inner pentagon, and the upper point's arm.
        EXPECT_EQ(PictureInk::Dark(after[0], QRect(centre - QPoint(10, 10), QSize(21, 21))), 0) << cases[i].name;
        const QPoint arm = pixel(centres[i] + QPointF(0, -0.65 * radius));
        EXPECT_EQ(PictureInk::Dark(after[0], QRect(arm - QPoint(2, 2), QSize(5, 5))), 25) << cases[i].name;
    }
}

// One text laid out with kerning and without, hinted and not, in one
// document: each is placed as its own font places it, as Qt's writer
// places it, never in the layout of another.
TEST_F(PdfWriterPages, KerningAndHintingEachKeepTheirLayout)
{
    const QString text = QStringLiteral("AVAVAVAV WAVE To Ty 7.5");
    const struct {
        const char* name;
        bool kerning;
        QFont::HintingPreference hinting;
    } cases[] = {
        {"kerned", true, QFont::PreferNoHinting},
        {"plain", false, QFont::PreferNoHinting},
        {"hinted", false, QFont::PreferFullHinting},
        {"kerned and hinted", true, QFont::PreferFullHinting},
    };
    PrintPage page;
    double y = 1440;
    for (const auto& c : cases) {
        QFont font = PrintFontMap::MakeFont({"Times New Roman", 10.5, false, false});
        font.setKerning(c.kerning);
        font.setHintingPreference(c.hinting);
        page.Ops.push_back(TextIn(text, font, {1440, y}));
        y += 500;
    }
    const QString ours = dir_.filePath("kerning.pdf");
    const QString qt = dir_.filePath("kerning-qt.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect({page}, ours));
    ASSERT_TRUE(PrintPageOut::WritePdf({page}, qt, PrintPageOut::PdfWriterKind::Qt));
    const std::vector<QImage> after = Render(ours, dir_.filePath("kerning"));
    const std::vector<QImage> before = Render(qt, dir_.filePath("kerning-qt"));
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(after[0] == before[0]) << "the lines differ from Qt's";
    // Kerning draws A and V together: the kerned word is the narrower.
    const std::vector<PdfPages::Page> read = PdfPages::ReadPages(ours);
    ASSERT_EQ(read.size(), 1u);
    std::vector<double> widths;
    for (const auto& w : read[0].words)
        if (w.text == "AVAVAVAV") widths.push_back(w.xMax - w.xMin);
    ASSERT_EQ(widths.size(), std::size(cases));
    EXPECT_LT(widths[0], widths[1] - 1.0) << "kerned against plain, in points";
}

// A face's outlines are converted as pages first use its glyphs, on
// whichever thread builds the page, and kept for the program: a document
// whose glyphs earlier documents met piece by piece, each on many pages at
// once, embeds them all and draws them as Qt draws them.
TEST_F(PdfWriterPages, GlyphsMetPieceByPieceRenderAsThroughQt)
{
    const QStringList pieces{QStringLiteral("鰐鱗鶯鷺"), QStringLiteral("欅樫楓椿"), QStringLiteral("蕨薇蒟蒻"),
                             QStringLiteral("Zephyr §¶")};
    const std::vector<PrintFont> fonts{{"ＭＳ 明朝", 10, false, false}, {"ＭＳ ゴシック", 10, true, false},
                                       {"Times New Roman", 10, false, false}};
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        std::vector<PrintPage> pages(24);
        for (size_t i = 0; i < pages.size(); ++i)
            pages[i].Ops.push_back(Text(pieces[k].mid(qsizetype(i) % pieces[k].size()), fonts[i % fonts.size()],
                                        {1440, 1440}));
        ASSERT_TRUE(PrintPageOut::WritePdfDirect(pages, dir_.filePath(QStringLiteral("piece%1.pdf").arg(k))));
    }
    std::vector<PrintPage> whole(1);
    double y = 1440;
    for (const PrintFont& f : fonts) {
        whole[0].Ops.push_back(Text(pieces.join(QLatin1Char(' ')), f, {1440, y}));
        y += 400;
    }
    const QString ours = dir_.filePath("whole.pdf");
    const QString qt = dir_.filePath("whole-qt.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect(whole, ours));
    ASSERT_TRUE(PrintPageOut::WritePdf(whole, qt, PrintPageOut::PdfWriterKind::Qt));
    const std::vector<QImage> after = Render(ours, dir_.filePath("whole"));
    const std::vector<QImage> before = Render(qt, dir_.filePath("whole-qt"));
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_TRUE(after[0] == before[0]);
    const std::vector<PdfPages::Page> words = PdfPages::ReadPages(ours);
    const std::vector<PdfPages::Page> qtWords = PdfPages::ReadPages(qt);
    ASSERT_EQ(words.size(), 1u);
    ASSERT_EQ(qtWords.size(), 1u);
    ASSERT_EQ(words[0].words.size(), qtWords[0].words.size());
    for (size_t w = 0; w < words[0].words.size(); ++w) EXPECT_EQ(words[0].words[w].text, qtWords[0].words[w].text);
}

TEST_F(PdfWriterPages, ManyPagesKeepTheirOrderAndShareTheirFonts)
{
    // More pages than the writer builds at once.
    std::vector<PrintPage> pages(60);
    for (size_t i = 0; i < pages.size(); ++i) {
        const QString number = QStringLiteral("頁%1").arg(i + 1);
        pages[i].Ops.push_back(Text(number, {"ＭＳ 明朝", 10, false, false}, {1440, 1440}));
        pages[i].Ops.push_back(Text(QStringLiteral("Page"), {"Times New Roman", 10, false, false}, {1440, 2000}));
    }
    const QString pdf = dir_.filePath("many.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect(pages, pdf));
    EXPECT_STRICT_PDF(pdf);
    const std::vector<PdfPages::Page> read = PdfPages::ReadPages(pdf);
    ASSERT_EQ(read.size(), pages.size());
    for (size_t i = 0; i < read.size(); ++i) {
        ASSERT_FALSE(read[i].words.empty());
        EXPECT_EQ(read[i].words.front().text, QStringLiteral("頁%1").arg(i + 1).toStdString());
    }
    const std::string fonts = PdfPages::RunTool("pdffonts", {pdf});
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), '\n'), 4) << fonts;  // two heading lines, two fonts
}

// The threads that build pages serve every document of the program: two
// documents written at once and one written after them are the same bytes.
TEST_F(PdfWriterPages, DocumentsAtOnceAndInTurnAreTheSame)
{
    std::vector<PrintPage> pages(40);
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i].Ops.push_back(Text(QStringLiteral("検討%1").arg(i + 1), {"ＭＳ 明朝", 10, false, false}, {1440, 1440}));
        pages[i].Ops.push_back(Text(QStringLiteral("Q=%1kN").arg(i * 3), {"ＭＳ ゴシック", 9, true, false}, {1440, 2000}));
    }
    const PdfInfo info{QStringLiteral("同じ文書"), 1700000000};
    const auto write = [&](const QString& name) { return PrintPageOut::WritePdfDirect(pages, dir_.filePath(name), info); };
    bool first = false;
    bool second = false;
    {
        std::jthread a([&] { first = write("a.pdf"); });
        std::jthread b([&] { second = write("b.pdf"); });
    }
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    ASSERT_TRUE(write("c.pdf"));
    EXPECT_STRICT_PDF(dir_.filePath("c.pdf"));
    const auto bytes = [&](const QString& name) {
        QFile f(dir_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray c = bytes("c.pdf");
    ASSERT_FALSE(c.isEmpty());
    EXPECT_TRUE(bytes("a.pdf") == c);
    EXPECT_TRUE(bytes("b.pdf") == c);
    const std::vector<PdfPages::Page> read = PdfPages::ReadPages(dir_.filePath("c.pdf"));
    ASSERT_EQ(read.size(), pages.size());
    EXPECT_EQ(read.back().words.front().text, "検討40");
}

// A writer given up with pages still being built waits for them: the
// threads outlive it, the pages and fonts they read do not.
TEST_F(PdfWriterPages, AWriterGivenUpWaitsForItsPages)
{
    for (int round = 0; round < 3; ++round) {
        auto pages = std::make_unique<std::vector<PrintPage>>(30);
        for (size_t i = 0; i < pages->size(); ++i)
            (*pages)[i].Ops.push_back(
                Text(QStringLiteral("途中%1-%2").arg(round).arg(i), {"ＭＳ 明朝", 10, false, false}, {1440, 1440}));
        {
            PdfWriter writer(dir_.filePath("given-up.pdf"));
            for (const PrintPage& page : *pages) ASSERT_TRUE(writer.AddKept(page));
        }
        pages.reset();
    }
    const std::vector<PrintPage> one{EveryKind(false)};
    ASSERT_TRUE(PrintPageOut::WritePdfDirect(one, dir_.filePath("after.pdf")));
    EXPECT_STRICT_PDF(dir_.filePath("after.pdf"));
}

// The texts laid out for the program are let go once there are very many
// and laid out again when met again; a text laid out after that, wherever
// it is kept, still brings its glyphs into the document's fonts.
TEST_F(PdfWriterPages, TextsLaidOutAfterManyOthersKeepTheirGlyphs)
{
    // More texts than the program keeps laid out, then one new glyph a text.
    std::vector<PrintPage> pages(120);
    int n = 0;
    for (PrintPage& page : pages)
        for (int row = 0; row < 500; ++row, ++n)
            page.Ops.push_back(Text(QString::number(n), {"ＭＳ 明朝", 8, false, false},
                                    {720.0 + (row % 10) * 1000, 720.0 + (row / 10) * 300}));
    PrintPage last;
    QStringList kanji;
    for (int i = 0; i < 400; ++i) {
        const QString one(QChar(char16_t(0x5000 + i * 7)));
        kanji << one;
        last.Ops.push_back(Text(one, {"ＭＳ 明朝", 10, false, false}, {720.0 + (i % 20) * 500, 720.0 + (i / 20) * 400}));
    }
    pages.push_back(last);
    const QString pdf = dir_.filePath("many-texts.pdf");
    ASSERT_TRUE(PrintPageOut::WritePdfDirect(pages, pdf));
    EXPECT_STRICT_PDF(pdf);
    const std::vector<PdfPages::Page> read = PdfPages::ReadPages(pdf);
    ASSERT_EQ(read.size(), pages.size());
    QStringList words;
    for (const auto& w : read.back().words) words << QString::fromStdString(w.text);
    EXPECT_EQ(words.join(QString()), kanji.join(QString()));
    ASSERT_FALSE(read.front().words.empty());
    EXPECT_EQ(read.front().words.front().text, "0");
}

// A page's recorded steps go once its content is built, though the built
// page still waits to be written: a long report holds only the pages being
// built. Every building thread held at once in a later task of the same
// queue means the page before them is built.
TEST_F(PdfWriterPages, APageBuiltLetsGoOfItsSteps)
{
    const std::shared_ptr<PdfBuilders> pool = PdfBuilders::Shared();
    if (pool->Size() == 0) GTEST_SKIP() << "no building threads";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    PdfWriter writer(dir_.filePath("let-go.pdf"));
    PrintPage page;
    page.Ops.push_back(PrintOps::Picture{QRectF(1440, 1440, 480, 480), image});
    ASSERT_FALSE(image.isDetached());
    ASSERT_TRUE(writer.Add(std::move(page)));

    // The pool may take on a thread while they are queued: then held again
    // until every thread it has is held at once.
    bool letGo = false;
    for (bool all = false; !all;) {
        const std::size_t threads = pool->Size();
        std::latch held(static_cast<std::ptrdiff_t>(threads));
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        for (std::size_t i = 0; i < threads; ++i)
            pool->Run([&held, released] {
                held.count_down();
                released.wait();
            });
        held.wait();
        letGo = image.isDetached();
        all = pool->Size() == threads;
        release.set_value();
    }
    EXPECT_TRUE(letGo);
    EXPECT_TRUE(writer.End());
    EXPECT_STRICT_PDF(dir_.filePath("let-go.pdf"));
}

TEST_F(PdfWriterPages, NoPagesNoFile)
{
    EXPECT_FALSE(PrintPageOut::WritePdfDirect({}, dir_.filePath("none.pdf")));
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("none.pdf")));
}

} // namespace
