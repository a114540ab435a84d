// Every page of every report written the quick way (pages streamed as they
// close into the program's own PDF writer, built on every core) against the
// plain way (the whole document kept, then each step painted through Qt's
// PDF engine in a state of its own): rendered at 150 dpi the pages must agree
// pixel for pixel, each font is embedded once in a document, and the text
// read back gives the same words at the same places.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "platform/print/PdfOut.h"
#include "platform/print/PrintPage.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/ReportTable.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"
#include "support/StrictPdf.h"

namespace {

class ReportIdentity : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
        ids = {G1, B1, C1};
        const QString keep = KeptFolder();
        kept_ = !keep.isEmpty();
        folder_ = kept_ ? keep : tmp_.path();
        ASSERT_TRUE(QDir().mkpath(folder_));
    }

    modPrint::ReportRequest Request(VSPrinter& printer)
    {
        return {.store = store(), .printer = printer, .settings = settings, .count = ids.Count(), .ids = ids};
    }

    // The report kept whole and painted step by step, as the landed engine wrote it.
    QString WritePlain(uint8_t kind, const QString& name)
    {
        VSPrinter kept;
        EXPECT_TRUE(kit.Reports.Run(kind, Request(kept)));
        const QString pdf = folder_ + "/" + name + "-plain.pdf";
        EXPECT_TRUE(PrintPageOut::WritePdf(kept.Pages(), pdf, PrintPageOut::PdfWriterKind::Qt));
        EXPECT_STRICT_PDF(pdf);
        plainPages_ = kept.PageCount();
        return pdf;
    }

    QString WriteStreamed(uint8_t kind, const QString& name)
    {
        VSPrinter streamed;
        const QString pdf = folder_ + "/" + name + "-streamed.pdf";
        streamed.StreamPdf(pdf.toStdString());
        EXPECT_TRUE(kit.Reports.Run(kind, Request(streamed)));
        EXPECT_TRUE(streamed.Streamed());
        // Only the open page was ever held.
        for (const PrintPage& page : streamed.Pages()) EXPECT_TRUE(page.Ops.empty());
        EXPECT_TRUE(streamed.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }

    // Every page at 150 dpi, in order. As uncompressed pictures: packing
    // them as PNG cost several times what rendering and comparing do. Kept
    // only in a folder kept for a look by eye.
    std::vector<QImage> Render(const QString& pdf, const QString& base) const
    {
        PdfPages::RunTool("pdftoppm", {"-r", "150", pdf, base});
        QDir dir(QFileInfo(base).path());
        std::vector<QImage> out;
        const QStringList files =
            dir.entryList({QFileInfo(base).fileName() + "-*.ppm"}, QDir::Files, QDir::Name);
        for (const QString& f : files) {
            out.push_back(QImage(dir.filePath(f)).convertToFormat(QImage::Format_RGB32));
            if (!kept_) dir.remove(f);
        }
        return out;
    }

    // Font names (without the subset's tag) and how often each is embedded.
    static std::map<std::string, int> EmbeddedFonts(const QString& pdf)
    {
        const QString list = QString::fromStdString(PdfPages::RunTool("pdffonts", {pdf}));
        std::map<std::string, int> out;
        const QStringList lines = list.split('\n', Qt::SkipEmptyParts);
        static const QRegularExpression tag(QStringLiteral("^[A-Z]{6}\\+"));
        for (qsizetype i = 2; i < lines.size(); ++i) {
            const QStringList cols = lines[i].split(' ', Qt::SkipEmptyParts);
            if (cols.size() < 5) continue;
            QString name = cols[0];
            name.remove(tag);
            // "emb" is the third of the columns counted from the object number's end.
            if (cols[cols.size() - 5] == QLatin1String("yes")) ++out[name.toStdString()];
        }
        return out;
    }

    void ExpectSamePages(uint8_t kind, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        const QString plain = WritePlain(kind, name);
        const QString streamed = WriteStreamed(kind, name);
        const std::vector<QImage> before = Render(plain, folder_ + "/" + name + "-plain");
        const std::vector<QImage> after = Render(streamed, folder_ + "/" + name + "-streamed");
        ASSERT_EQ(static_cast<int>(before.size()), plainPages_);
        ASSERT_EQ(after.size(), before.size());
        for (size_t p = 0; p < before.size(); ++p) {
            ASSERT_FALSE(before[p].isNull());
            EXPECT_TRUE(before[p] == after[p]) << "page " << p + 1 << " differs";
        }
        const auto fonts = EmbeddedFonts(streamed);
        EXPECT_FALSE(fonts.empty());
        for (const auto& [font, times] : fonts) EXPECT_EQ(times, 1) << font;
        EXPECT_EQ(fonts, EmbeddedFonts(plain));
        ExpectSameWords(plain, streamed);
    }

    // Qt's writer names a glyph two characters share by the first of them;
    // the program's writer gives the one printed.
    static std::string AsQtReadsIt(const std::string& text)
    {
        QString s = QString::fromStdString(text);
        s.replace(QChar(0xFF5E), QChar(0x301C));  // ～ as 〜
        s.replace(QChar(0xFF65), QChar(0x00B7));  // ･ as ·
        s.replace(QChar(0x2015), QChar(0x2014));  // ― as —
        s.replace(QChar(0xFFE5), QChar(0x00A5));  // ￥ as ¥
        return s.toStdString();
    }

    static void ExpectSameWords(const QString& plain, const QString& streamed)
    {
        const std::vector<PdfPages::Page> before = PdfPages::ReadPages(plain);
        const std::vector<PdfPages::Page> after = PdfPages::ReadPages(streamed);
        ASSERT_EQ(after.size(), before.size());
        for (size_t p = 0; p < before.size(); ++p) {
            ASSERT_FALSE(before[p].words.empty());
            ASSERT_EQ(after[p].words.size(), before[p].words.size()) << "page " << p + 1;
            for (size_t w = 0; w < before[p].words.size(); ++w) {
                const PdfPages::Word& a = before[p].words[w];
                const PdfPages::Word& b = after[p].words[w];
                EXPECT_EQ(AsQtReadsIt(b.text), a.text) << PdfPages::Describe(a);
                EXPECT_NEAR(b.xMin, a.xMin, 0.05) << PdfPages::Describe(a);
                EXPECT_NEAR(b.xMax, a.xMax, 0.05) << PdfPages::Describe(a);
            }
        }
    }

    modPrint::State& kit = program.kit;
    // The texts of each page that the page's text read back lacks, blanks
    // and line ends aside (search finds a text across them).
    std::vector<std::string> TextsNotFound(uint8_t kind, const QString& name)
    {
        VSPrinter kept;
        EXPECT_TRUE(kit.Reports.Run(kind, Request(kept)));
        const QString pdf = folder_ + "/" + name + "-search.pdf";
        EXPECT_TRUE(PrintPageOut::WritePdf(kept.Pages(), pdf));
        EXPECT_STRICT_PDF(pdf);
        // Blanks of either width.
        static const QRegularExpression blank(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
        const auto squeeze = [](QString s) { return s.remove(blank); };
        std::vector<std::string> missing;
        for (int p = 0; p < kept.PageCount(); ++p) {
            const QString page = squeeze(QString::fromStdString(PdfPages::RunTool(
                "pdftotext", {"-enc", "UTF-8", "-raw", "-f", QString::number(p + 1), "-l", QString::number(p + 1), pdf, "-"})));
            for (const PrintOps::Op& op : kept.Pages()[size_t(p)].Ops) {
                const auto* text = std::get_if<PrintOps::Text>(&op);
                if (text == nullptr || squeeze(text->text).isEmpty()) continue;
                ++texts_;
                if (!page.contains(squeeze(text->text)))
                    missing.push_back("page " + std::to_string(p + 1) + ": " + text->text.toStdString());
            }
        }
        return missing;
    }

    PrintSettings settings;
    List1<int32_t> ids;
    int texts_ = 0;
    QTemporaryDir tmp_;
    QString folder_;
    bool kept_ = false;
    int plainPages_ = 0;
};

TEST_F(ReportIdentity, EveryReportsPagesAreTheSameStreamed)
{
    const struct {
        uint8_t kind;
        const char* name;
    } reports[] = {
        {modPrint::kStrengthSheets, "strength-sheets"}, {modPrint::kQuantityTable, "quantity-table"},
        {modPrint::kSelectionTable, "selection-table"}, {modPrint::kRangeTable, "range-table"},
        {modPrint::kSectionCalcList, "section-list"},   {modPrint::kBatchDocument, "study-report"},
    };
    for (const auto& r : reports) ExpectSamePages(r.kind, r.name);
}

TEST_F(ReportIdentity, EveryTextIsFoundAsPrinted)
{
    const struct {
        uint8_t kind;
        const char* name;
    } reports[] = {
        {modPrint::kRangeTable, "range-table"},
        {modPrint::kSelectionTable, "selection-table"},
        {modPrint::kStrengthSheets, "strength-sheets"},
    };
    for (const auto& r : reports) {
        texts_ = 0;
        const std::vector<std::string> missing = TextsNotFound(r.kind, r.name);
        EXPECT_GT(texts_, 0) << r.name;
        std::string some;
        for (size_t i = 0; i < missing.size() && i < 20; ++i) some += missing[i] + "\n";
        EXPECT_TRUE(missing.empty()) << r.name << ": " << missing.size() << " of " << texts_ << " texts not found, e.g.\n"
                                     << some;
    }
}

} // namespace
