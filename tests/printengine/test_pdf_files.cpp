// The program's PDF files as a user meets them: every text found by search
// as it was printed, whatever font the desktop falls back to (TrueType or
// CFF outlines), the file's own information (the program it names the one
// handed in), the same file for the same document, subsets no larger than
// Qt's, and line art kept lossless.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "PrintTestSupport.h"
#include "platform/print/PdfOut.h"
#include "platform/print/PdfWriter.h"
#include "platform/print/PrintFont.h"
#include "platform/print/PrintPage.h"
#include "support/PdfPages.h"
#include "support/StrictPdf.h"

namespace {

class PdfFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ASSERT_TRUE(dir_.isValid());
    }

    static PrintOps::Text Text(const QString& text, const QFont& font, QPointF at)
    {
        PrintOps::Text t;
        t.font = font;
        t.topLeft = at;
        t.text = text;
        t.color = Qt::black;
        t.ascent = PrintFontMap::Ascent(t.font);
        return t;
    }
    static PrintOps::Text Text(const QString& text, const PrintFont& font, QPointF at)
    {
        return Text(text, PrintFontMap::MakeFont(font), at);
    }

    // A page of two lines, one under the other.
    static PrintPage TwoLines(const QString& first, const PrintFont& firstFont, const QString& second,
                              const PrintFont& secondFont)
    {
        PrintPage page;
        page.Ops.push_back(Text(first, firstFont, {1440, 1440}));
        page.Ops.push_back(Text(second, secondFont, {1440, 2000}));
        return page;
    }

    QString Write(const std::vector<PrintPage>& pages, const QString& name, const PdfInfo& info = {}) const
    {
        const QString pdf = dir_.filePath(name);
        EXPECT_TRUE(PrintPageOut::WritePdfDirect(pages, pdf, info)) << name.toStdString();
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }
    QString WriteThroughQt(const std::vector<PrintPage>& pages, const QString& name) const
    {
        const QString pdf = dir_.filePath(name);
        EXPECT_TRUE(PrintPageOut::WritePdf(pages, pdf, PrintPageOut::PdfWriterKind::Qt));
        return pdf;
    }

    // The text as search finds it: one line of the page a line of text.
    static std::vector<std::string> Lines(const QString& pdf)
    {
        const QString text = QString::fromStdString(PdfPages::RunTool("pdftotext", {"-enc", "UTF-8", "-raw", pdf, "-"}));
        std::vector<std::string> out;
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f")) out.push_back(line.trimmed().toStdString());
        return out;
    }

    // The same as MuPDF reads it, which knows nothing of the marked texts
    // that tell a glyph's text in place of the font's map.
    static std::vector<std::string> MuLines(const QString& pdf)
    {
        EXPECT_STRICT_PDF(pdf);
        const QString text = QString::fromStdString(PdfPages::RunTool("mutool", {"draw", "-q", "-F", "txt", "-o", "-", pdf}));
        std::vector<std::string> out;
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f")) out.push_back(line.trimmed().toStdString());
        return out;
    }

    std::vector<QImage> Render(const QString& pdf) const
    {
        const QString base = pdf + "-page";
        PdfPages::RunTool("pdftoppm", {"-r", "150", "-png", pdf, base});
        std::vector<QImage> out;
        const QStringList files = QDir(dir_.path()).entryList({QFileInfo(base).fileName() + "-*.png"}, QDir::Files,
                                                              QDir::Name);
        for (const QString& f : files)
            out.push_back(QImage(QDir(dir_.path()).filePath(f)).convertToFormat(QImage::Format_RGB32));
        return out;
    }

    void ExpectSamePictures(const QString& ours, const QString& qt) const
    {
        const std::vector<QImage> a = Render(ours);
        const std::vector<QImage> b = Render(qt);
        ASSERT_FALSE(b.empty());
        ASSERT_EQ(a.size(), b.size());
        for (size_t p = 0; p < a.size(); ++p) EXPECT_TRUE(a[p] == b[p]) << "page " << p + 1 << " differs from Qt's";
    }

    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// A family whose glyphs are CFF outlines (Qt names a family that two
// foundries give "Family [foundry]"); empty when none is installed.
QString CffFamily()
{
    for (const char* name : {"Nimbus Sans", "Nimbus Roman", "Noto Sans CJK JP", "Noto Serif CJK JP"}) {
        for (const QString& family : QFontDatabase::families()) {
            if (!family.startsWith(QString::fromLatin1(name))) continue;
            QFont font(family);
            font.setPixelSize(100);
            const QRawFont raw = QRawFont::fromFont(font);
            if (raw.isValid() && !raw.fontTable("CFF ").isEmpty() && raw.fontTable("glyf").isEmpty()) return family;
        }
    }
    return {};
}

// The face of 65,535 glyphs the desktop falls back to where the report
// fonts are missing; scripts/setup.sh installs it.
const char* const kFullFace = "Noto Sans CJK JP";

testing::AssertionResult FullFaceInstalled()
{
    if (!QFontDatabase::families().contains(QString::fromLatin1(kFullFace)))
        return testing::AssertionFailure() << kFullFace
                                           << " missing: scripts/setup.sh installs the Debian package fonts-noto-cjk";
    QFont probe(QString::fromLatin1(kFullFace));
    probe.setPixelSize(100);
    const QByteArray maxp = QRawFont::fromFont(probe).fontTable("maxp");
    const int glyphs = maxp.size() < 6 ? 0 : (uint8_t(maxp[4]) << 8) | uint8_t(maxp[5]);
    if (glyphs != 0xFFFF) return testing::AssertionFailure() << kFullFace << " has " << glyphs << " glyphs, not 65,535";
    return testing::AssertionSuccess();
}

TEST_F(PdfFiles, EveryTextReadsBackAsPrinted)
{
    // Pairs of characters a font draws with one glyph, each pair both ways,
    // plain and made bold, and symbols the substituted fonts lack.
    const struct {
        const char* text;
        const char* font;
        bool bold;
    } cases[] = {
        {"131～269", "ＭＳ 明朝", false},       {"131〜269", "ＭＳ 明朝", false},
        {"131～269", "ＭＳ 明朝", true},        {"(kN･m)", "ＭＳ ゴシック", false},
        {"(kN·m)", "ＭＳ ゴシック", false},     {"(kN･m)", "ＭＳ Ｐゴシック", true},
        {"―", "ＭＳ 明朝", false},              {"—", "ＭＳ 明朝", false},
        {"￥1,200", "ＭＳ Ｐゴシック", false},  {"¥1,200", "ＭＳ Ｐゴシック", false},
        {"◇◆ 記号", "Times New Roman", false}, {"Mdl 12.5kN･m ～", "Times New Roman", false},
        {"φ100 ＝ 131～269", "ＭＳ 明朝", false},
    };
    PrintPage page;
    double y = 1000;
    for (const auto& c : cases) {
        page.Ops.push_back(Text(QString::fromUtf8(c.text), PrintFont{c.font, 10.5, c.bold, false}, {1440, y}));
        y += 500;
    }
    const QString pdf = Write({page}, "texts.pdf");
    const std::vector<std::string> lines = Lines(pdf);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].text) << cases[i].font;
    // MuPDF reads a text made bold by drawing it twice as two lines, each
    // as printed (a reader that knows marked texts drops the second).
    std::vector<std::string> mu;
    std::string all;
    for (const std::string& line : MuLines(pdf)) {
        all += line + "\n";
        if (mu.empty() || line != mu.back() || !cases[mu.size() - 1].bold) mu.push_back(line);
    }
    ASSERT_EQ(mu.size(), std::size(cases)) << all;
    for (size_t i = 0; i < mu.size(); ++i) EXPECT_EQ(mu[i], cases[i].text) << cases[i].font << " (MuPDF)";
    // Drawn as Qt draws them all the same.
    ExpectSamePictures(pdf, WriteThroughQt({page}, "texts-qt.pdf"));
}

// A face of 65,535 glyphs, which the desktop falls back to where the
// report fonts are missing, has no code free above its glyph ids: the
// further characters of its shared glyphs (力 drawn as the radical ⼒, ／ as
// ∕, ～ as 〜) still read back as printed, in poppler and MuPDF alike.
TEST_F(PdfFiles, AFaceWithEveryGlyphIdTakenReadsBackAsPrinted)
{
    ASSERT_TRUE(FullFaceInstalled());
    const struct {
        const char* text;
        bool bold;
    } cases[] = {
        {"耐力図", false},
        {"耐力図 ⼒", true},
        {"Ｈ－400×200／2", false},
        {"131～269 131〜269", false},
        {"ウェルコルⅡ工法 寸法 ⼯⼨", false},
        {"梁端部から孔中心までの最小距離 175～269", true},
        {"(kN･m) (kN·m) ― —", false},
    };
    PrintPage page;
    double y = 1000;
    for (const auto& c : cases) {
        page.Ops.push_back(Text(QString::fromUtf8(c.text), PrintFont{kFullFace, 10.5, c.bold, false}, {1440, y}));
        y += 500;
    }
    const QString pdf = Write({page}, "full-face.pdf");
    const std::vector<std::string> lines = Lines(pdf);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].text);
    const std::vector<std::string> mu = MuLines(pdf);
    ASSERT_EQ(mu.size(), std::size(cases));
    for (size_t i = 0; i < mu.size(); ++i) EXPECT_EQ(mu[i], cases[i].text) << "(MuPDF)";
    const std::string fonts = PdfPages::RunTool("pdffonts", {pdf});
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
    ExpectSamePictures(pdf, WriteThroughQt({page}, "full-face-qt.pdf"));
}

// A glyph that the font's own map reads as another character than the one
// printed (the glyph a character beyond the first plane shares with its
// twin there, a ligature Qt chose by shaping) says what was printed: poppler
// reads it so; MuPDF, which reads the font's map alone, gives the twin, the
// same text canonically, and splits the ligature itself.
TEST_F(PdfFiles, AGlyphReadingAsAnotherCharacterSaysWhatWasPrinted)
{
    ASSERT_TRUE(FullFaceInstalled());
    const char* const cases[] = {
        "\U0002F800\U0002F801 丽丸",  // compatibility ideographs, then their twins
        "丸\U0002F801 \U0002F800",
        "fi office",
        "耐力 office \U0002F801",
    };
    PrintPage page;
    double y = 1000;
    for (const char* text : cases) {
        page.Ops.push_back(Text(QString::fromUtf8(text), PrintFont{kFullFace, 10.5, false, false}, {1440, y}));
        y += 500;
    }
    const QString pdf = Write({page}, "another.pdf");
    const std::vector<std::string> lines = Lines(pdf);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i]);
    const std::vector<std::string> mu = MuLines(pdf);
    ASSERT_EQ(mu.size(), std::size(cases));
    for (size_t i = 0; i < mu.size(); ++i)
        EXPECT_EQ(mu[i], QString::fromUtf8(cases[i]).normalized(QString::NormalizationForm_C).toStdString()) << "(MuPDF)";
    ExpectSamePictures(pdf, WriteThroughQt({page}, "another-qt.pdf"));
}

TEST_F(PdfFiles, CffOutlinesAreEmbedded)
{
    const QString family = CffFamily();
    if (family.isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "no CFF-outline font installed (scripts/setup.sh installs fonts-urw-base35)";
        GTEST_SKIP() << "no CFF-outline font installed (Debian fonts-urw-base35 gives one)";
    }
    PrintPage page;
    page.Ops.push_back(Text(QStringLiteral("Outlines 0123 ◇◆"), PrintFont{family.toStdString(), 10.5, false, false},
                            {1440, 1440}));
    page.Ops.push_back(Text(QStringLiteral("Bold 45.6"), PrintFont{family.toStdString(), 10.5, true, false}, {1440, 2000}));
    page.Ops.push_back(Text(QStringLiteral("◇◆ 寸法"), PrintFont{"Times New Roman", 10.5, false, false}, {1440, 2600}));
    const QString pdf = Write({page}, "cff.pdf");
    EXPECT_EQ(Lines(pdf), (std::vector<std::string>{"Outlines 0123 ◇◆", "Bold 45.6", "◇◆ 寸法"}));
    const std::string fonts = PdfPages::RunTool("pdffonts", {pdf});
    EXPECT_NE(fonts.find(family.left(6).remove(' ').toStdString()), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
    ExpectSamePictures(pdf, WriteThroughQt({page}, "cff-qt.pdf"));
}

TEST_F(PdfFiles, FileTellsItsTitleMakerAndDate)
{
    PrintPage page;
    page.Ops.push_back(Text(QStringLiteral("選定表"), PrintFont{"ＭＳ 明朝", 10.5, false, false}, {1440, 1440}));
    // 1700000000 s after 1970 is 2023-11-14 22:13:20 UTC.
    const QString pdf = Write({page}, "info.pdf",
                              {QStringLiteral("選定表 - 物件Ａ"), 1700000000, QStringLiteral("ウェルコルⅡ工法検討システム4")});
    std::map<std::string, std::string> entries = PdfPages::Info(pdf);
    EXPECT_EQ(entries["Title"], "選定表 - 物件Ａ");
    EXPECT_EQ(entries["Creator"], "ウェルコルⅡ工法検討システム4");
    EXPECT_EQ(entries["Producer"], "ウェルコルⅡ工法検討システム4");
    EXPECT_EQ(entries["CreationDate"].substr(0, 19), "2023-11-14T22:13:20");
    const std::string trailer = PdfPages::RunTool("qpdf", {"--show-object=trailer", pdf});
    EXPECT_NE(trailer.find("/ID [ <"), std::string::npos) << trailer;
}

// The program a file names as its creator and producer is the one handed
// in, to the writer or to the recorder (its document written kept or
// streamed); the engine names none of its own.
TEST_F(PdfFiles, TheProgramNamedIsTheOneHandedIn)
{
    PrintPage page;
    page.Ops.push_back(Text(QStringLiteral("数量表"), PrintFont{"ＭＳ 明朝", 10.5, false, false}, {1440, 1440}));
    const QString program = QStringLiteral("梁貫通孔の検討 Ver.2");
    std::map<std::string, std::string> named = PdfPages::Info(Write({page}, "named.pdf", {{}, 1700000000, program}));
    EXPECT_EQ(named["Creator"], program.toStdString());
    EXPECT_EQ(named["Producer"], program.toStdString());
    const std::map<std::string, std::string> none = PdfPages::Info(Write({page}, "none.pdf", {{}, 1700000000}));
    EXPECT_EQ(none.count("CreationDate"), 1u);
    EXPECT_EQ(none.count("Creator"), 0u);
    EXPECT_EQ(none.count("Producer"), 0u);

    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "kept");
        const QString pdf = dir_.filePath(streamed ? "streamed.pdf" : "kept.pdf");
        VSPrinter vs;
        vs.DocProgram(program.toStdString());
        if (streamed) vs.StreamPdf(pdf.toStdString());
        vs.StartDoc();
        vs.Text("選定表");
        vs.EndDoc();
        ASSERT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        std::map<std::string, std::string> recorded = PdfPages::Info(pdf);
        EXPECT_EQ(recorded["Creator"], program.toStdString());
        EXPECT_EQ(recorded["Producer"], program.toStdString());
    }
}

TEST_F(PdfFiles, SameDocumentSameBytes)
{
    std::vector<PrintPage> pages(12);
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i] = TwoLines(QStringLiteral("頁%1 131～269").arg(i + 1), PrintFont{"ＭＳ 明朝", 10, false, false},
                            QStringLiteral("Page %1 ◇").arg(i + 1), PrintFont{"Times New Roman", 10, true, false});
    const PdfInfo info{QStringLiteral("同じ文書"), 1700000000};
    const QString first = Write(pages, "first.pdf", info);
    // Two more at once, in two threads: the fonts they share are read once.
    std::thread other([&] { PrintPageOut::WritePdfDirect(pages, dir_.filePath("second.pdf"), info); });
    const QString third = Write(pages, "third.pdf", info);
    other.join();
    const QByteArray bytes = Bytes(first);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(Bytes(dir_.filePath("second.pdf")) == bytes);
    EXPECT_TRUE(Bytes(third) == bytes);
    // Another document, another identifier.
    pages.pop_back();
    const QString fewer = Write(pages, "fewer.pdf", info);
    const auto id = [](const QString& pdf) {
        const std::string t = PdfPages::RunTool("qpdf", {"--show-object=trailer", pdf});
        const size_t at = t.find("/ID [");
        return at == std::string::npos ? std::string() : t.substr(at, 40);
    };
    EXPECT_FALSE(id(first).empty());
    EXPECT_NE(id(first), id(fewer));
}

TEST_F(PdfFiles, FontsAreNumberedInTheOrderThePagesUseThem)
{
    // The first page is slow to build (a large picture before its text),
    // the others quick: their fonts are met first, but named after it.
    QImage photo(1200, 1200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    std::vector<PrintPage> pages(8);
    pages[0].Ops.push_back(PrintOps::Picture{QRectF(1440, 1440, 7200, 7200), photo});
    pages[0].Ops.push_back(Text(QStringLiteral("明朝 131～269"), PrintFont{"ＭＳ 明朝", 10, false, false}, {1440, 9000}));
    for (size_t i = 1; i < pages.size(); ++i)
        pages[i] = TwoLines(QStringLiteral("Page %1").arg(i + 1), PrintFont{"Times New Roman", 10, false, false},
                            QStringLiteral("ゴシック %1").arg(i + 1), PrintFont{"ＭＳ ゴシック", 10, false, false});
    const PdfInfo info{QStringLiteral("順序"), 1700000000};
    const QString pdf = Write(pages, "order.pdf", info);
    // pdffonts lists the fonts page by page, as first used: name, type,
    // encoding, embedded, subset, unicode, object number, generation.
    QStringList rows = QString::fromStdString(PdfPages::RunTool("pdffonts", {pdf})).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 5) << rows.join('\n').toStdString();
    std::vector<int> objects;
    std::vector<QString> tags;
    for (qsizetype i = 2; i < rows.size(); ++i) {
        const QStringList cells = rows[i].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(cells.size(), 3);
        objects.push_back(cells[cells.size() - 2].toInt());
        tags.push_back(cells[0].left(7));
    }
    EXPECT_TRUE(rows[2].contains("IPAMincho")) << rows.join('\n').toStdString();
    EXPECT_LT(objects[0], objects[1]);
    EXPECT_LT(objects[1], objects[2]);
    EXPECT_EQ(tags, (std::vector<QString>{"WKAAAA+", "WKAAAB+", "WKAAAC+"}));
    // And so the same file each time.
    const QByteArray bytes = Bytes(pdf);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(Bytes(Write(pages, QStringLiteral("order-%1.pdf").arg(k), info)) == bytes) << "write " << k + 2;
}

TEST_F(PdfFiles, RulesThatContinueOneAnotherAreStrokedAsOne)
{
    // A table of 4 rows and 5 columns as the engine draws it: each cell its
    // left and top rule, the last row and column their bottom and right.
    const QPen pen(Qt::black, 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const int rows = 4, cols = 5;
    const double x0 = 800, y0 = 1440, w = 750, h = 180;
    PrintPage page;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double x = x0 + c * w, y = y0 + r * h;
            page.Ops.push_back(PrintOps::Line{QLineF(x, y, x, y + h), pen});
            page.Ops.push_back(PrintOps::Line{QLineF(x, y, x + w, y), pen});
            if (c == cols - 1) page.Ops.push_back(PrintOps::Line{QLineF(x + w, y, x + w, y + h), pen});
            if (r == rows - 1) page.Ops.push_back(PrintOps::Line{QLineF(x, y + h, x + w, y + h), pen});
        }
    // A dashed rule continuing a solid one is a rule of its own.
    page.Ops.push_back(PrintOps::Line{QLineF(x0, 3000, x0 + w, 3000), pen});
    page.Ops.push_back(PrintOps::Line{QLineF(x0 + w, 3000, x0 + 2 * w, 3000), QPen(Qt::black, 6, Qt::DashLine)});
    const QString pdf = Write({page}, "rules.pdf");
    const QString plain = dir_.filePath("rules-plain.pdf");
    PdfPages::RunTool("qpdf", {"--qdf", "--object-streams=disable", pdf, plain});
    int strokes = 0;
    for (const QByteArray& line : Bytes(plain).split('\n')) strokes += line.trimmed() == "S";
    // Five rules across and six down, each one stroke; the two last apart.
    EXPECT_EQ(strokes, (rows + 1) + (cols + 1) + 2);
    ExpectSamePictures(pdf, WriteThroughQt({page}, "rules-qt.pdf"));
}

TEST_F(PdfFiles, SmallDocumentIsNoLargerThanQts)
{
    // A few glyphs of large faces: a subset carries those glyphs only.
    PrintPage page;
    page.Ops.push_back(Text(QStringLiteral("強度検討書 1/1"), PrintFont{"ＭＳ 明朝", 10.5, false, false}, {1440, 1440}));
    page.Ops.push_back(Text(QStringLiteral("ウェルコルⅡ"), PrintFont{"ＭＳ ゴシック", 12, true, false}, {1440, 2000}));
    page.Ops.push_back(Text(QStringLiteral("H-400x200x8x13"), PrintFont{"Times New Roman", 9, false, false}, {1440, 2600}));
    const QString ours = Write({page}, "small.pdf");
    const QString qt = WriteThroughQt({page}, "small-qt.pdf");
    EXPECT_LE(QFileInfo(ours).size(), QFileInfo(qt).size());
    ExpectSamePictures(ours, qt);
}

TEST_F(PdfFiles, FewColourPicturesStayLossless)
{
    QImage lines(240, 120, QImage::Format_RGB32);
    lines.fill(Qt::white);
    {
        QPainter p(&lines);
        p.setPen(QPen(Qt::black, 1));
        for (int x = 10; x < 240; x += 20) p.drawLine(x, 5, 240 - x, 115);
        p.setPen(QPen(Qt::red, 3));
        p.drawRect(20, 20, 60, 40);
    }
    // A smooth shading: far more than a few colours.
    QImage photo(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    PrintPage page;
    page.Ops.push_back(PrintOps::Picture{QRectF(1440, 1440, 3600, 1800), lines});
    page.Ops.push_back(PrintOps::Picture{QRectF(1440, 4000, 2880, 2880), photo});
    const QString pdf = Write({page}, "pictures.pdf");
    // pdfimages: page, number, type, width, height, colour, components, bits, encoding…
    const QStringList rows = QString::fromStdString(PdfPages::RunTool("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4) << rows.join('\n').toStdString();
    EXPECT_EQ(rows[2].split(' ', Qt::SkipEmptyParts).value(8), QStringLiteral("image"));
    EXPECT_EQ(rows[3].split(' ', Qt::SkipEmptyParts).value(8), QStringLiteral("jpeg"));
    ExpectSamePictures(pdf, WriteThroughQt({page}, "pictures-qt.pdf"));
}

} // namespace
