// The study report of the report project with the program's own reports,
// written to PDF and read back with poppler-utils: the texts of the cover,
// the overview and the sheets, the page sizes, the running numbers, and
// the cover against its golden picture. WELKOR_KEEP_SAMPLES names a folder
// where batch-document.pdf and its pages are kept for a person to look at.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

#include "tests/support/KeptFolder.h"
#include "tests/support/Golden.h"
#include "tests/support/GoldenWords.h"
#include "BatchSupport.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace BatchTest;

class BatchDocumentPdf : public BatchDocumentTest {
protected:
    void Write(const QString& name)
    {
        ASSERT_TRUE(vs.DocFinished());
        const QString keep = KeptFolder();
        folder_ = keep.isEmpty() ? tmp_.path() : keep;
        ASSERT_TRUE(QDir().mkpath(folder_));
        pdf_ = folder_ + "/" + name;
        ASSERT_TRUE(vs.ExportPdf(pdf_.toStdString()));
        EXPECT_STRICT_PDF(pdf_);
    }
    std::string PageText(int page) const
    {
        return RunTool("pdftotext",
                       {"-enc", "UTF-8", "-layout", "-f", QString::number(page), "-l", QString::number(page), pdf_, "-"});
    }
    // "Page    n size: w x h pts" of every page.
    std::string PageInfo() const
    {
        return RunTool("pdfinfo", {"-f", "1", "-l", QString::number(vs.PageCount()), pdf_});
    }
    QImage Picture(int page, int dpi) const
    {
        const QString base = QFileInfo(pdf_).completeBaseName();
        const QString out = folder_ + QStringLiteral("/%1-p%2-%3dpi").arg(base).arg(page).arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                             "-png", "-singlefile", pdf_, out});
        return QImage(out + ".png");
    }
    static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    QTemporaryDir tmp_;
    QString folder_, pdf_;
};

TEST_F(BatchDocumentPdf, StrengthStudyWithTheProgramsReports)
{
    Batch(Ids(), 1);
    Write("batch-document.pdf");
    const int pages = vs.PageCount();
    ASSERT_GE(pages, 6);

    const std::string cover = PageText(1);
    for (const char* t : {"ウェルコルⅡ工法", "テスト物件", "24/04/01"}) EXPECT_TRUE(Contains(cover, t)) << t << "\n" << cover;
    EXPECT_FALSE(Contains(cover, "-1-"));

    // Where the parts stand, from the recorded pages.
    int overview = 0, firstSelection = 0, sheets = 0;
    for (int p = 1; p <= pages; ++p) {
        if (Kind(p) == "overview") overview = p;
        if (Kind(p) == "sheet") ++sheets;
        if (firstSelection == 0 && vs.Pages()[static_cast<size_t>(p - 1)].Landscape) firstSelection = p;
    }
    ASSERT_GT(overview, 2) << "the quantity table comes first";
    EXPECT_EQ(firstSelection, overview + 1);
    EXPECT_EQ(sheets, 3);  // S大梁, S小梁, SRC大梁
    EXPECT_TRUE(Contains(PageText(overview), "検討概要"));
    // The quantity table: its page title and its first section.
    for (const char* t : {"ウェルコルⅡ工法 数量表", "1.数量表"}) EXPECT_TRUE(Contains(PageText(2), t)) << t << "\n" << PageText(2);
    EXPECT_TRUE(Contains(PageText(firstSelection), "ウェルコルⅡ工法 選定表"));
    for (int p = pages - 2; p <= pages; ++p) EXPECT_TRUE(Contains(PageText(p), "ウェルコルⅡ工法 耐力図")) << p;

    // Landscape pages are the selection table's; numbers run from page 2.
    const std::string info = PageInfo();
    for (int p = 1; p <= pages; ++p) {
        const bool landscape = vs.Pages()[static_cast<size_t>(p - 1)].Landscape;
        EXPECT_EQ(landscape, p >= firstSelection && p < pages - 2) << p;
        const QString size = landscape ? QStringLiteral("842 x 595 pts") : QStringLiteral("595 x 842 pts");
        const QRegularExpression line(QStringLiteral("Page\\s+%1 size:\\s+%2").arg(p).arg(size));
        EXPECT_TRUE(line.match(QString::fromStdString(info)).hasMatch()) << p << " " << size.toStdString();
        if (p >= 2) {
            EXPECT_TRUE(Contains(PageText(p), "-" + std::to_string(p - 1) + "-")) << p;
        }
    }
    // Looked at by eye: the first page of each part.
    for (const int p : {2, overview, firstSelection, pages - 2}) ASSERT_FALSE(Picture(p, 60).isNull()) << p;
}

// The cover at 50 dpi against the kept one catches a banner, row or text
// that moves; its kept words catch a text that changes. To make them anew
// (after a deliberate change of the cover): run this test with
// WELKOR_KEEP_SAMPLES=<folder>, look in its folder
// BatchDocumentPdf.CoverMatchesItsGoldenPicture at batch-cover-p1-50dpi.png
// against the layout (banner at (1000, 2600) in 9760 × 1150 twips, the
// title row centred 1000 twips below the table's top at 1440 plus twenty
// lines, the project name 5000 below, the date 9000 below, all centred on
// x 5940) and at batch-cover-p1-words.txt, and copy them to
// tests/print/golden/batch-cover-50dpi.png and batch-cover-words.txt.
TEST_F(BatchDocumentPdf, CoverMatchesItsGoldenPicture)
{
    Batch({}, 3);
    Write("batch-cover.pdf");
    EXPECT_TRUE(MatchesGolden(Picture(1, 50), "batch-cover-50dpi.png"));
    const auto pages = PdfPages::ReadPages(pdf_);
    ASSERT_FALSE(pages.empty());
    GoldenWords::Write(pages[0], folder_ + "/batch-cover-p1-words.txt");
    EXPECT_TRUE(MatchesGoldenWords(pages[0], "batch-cover-words.txt"));
}

}  // namespace
