// The selection table of the report project written to PDF and read back
// with poppler-utils: the texts of every page, red NG texts with colour
// printing and none without. WELKOR_KEEP_SAMPLES names a folder where
// selection-table.pdf and its pages are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "SelectionTableSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SelTest;

class SelectionTablePdf : public SelectionTableTest {
protected:
    void Write(const QString& name)
    {
        Print(Ids());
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
    std::string PageInfo() const { return RunTool("pdfinfo", {"-f", "1", "-l", "9", pdf_}); }
    QImage Picture(int page, int dpi) const
    {
        const QString base = QFileInfo(pdf_).completeBaseName();
        const QString out = folder_ + QStringLiteral("/%1-p%2-%3dpi").arg(base).arg(page).arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                             "-png", "-singlefile", pdf_, out});
        return QImage(out + ".png");
    }
    // Red pixels inside a recorded text's box (twips), at dpi.
    static int RedIn(const QImage& img, const PrintOps::Text& t, int dpi)
    {
        const double k = dpi / 1440.0;
        const QRectF box = t.clip ? *t.clip : QRectF(t.topLeft, QSizeF(600, 200));
        int red = 0;
        for (int y = int(box.top() * k); y < int(box.bottom() * k); ++y)
            for (int x = int(box.left() * k); x < int(box.right() * k); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++red;
            }
        return red;
    }
    static int RedPixels(const QImage& img)
    {
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++red;
            }
        return red;
    }
    // The recorded cell text on page 1 that starts with prefix.
    const PrintOps::Text* Starting(int page, const std::string& prefix) const
    {
        for (const auto& t : Texts(page))
            if (t.text.rfind(prefix, 0) == 0) return t.op;
        return nullptr;
    }
    static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    QTemporaryDir tmp_;
    QString folder_, pdf_;
};

TEST_F(SelectionTablePdf, ReportProjectInColour)
{
    Write("selection-table.pdf");
    const std::string info = PageInfo();
    EXPECT_TRUE(Contains(info, "Pages:           4")) << info;
    EXPECT_TRUE(Contains(info, "842 x 595 pts")) << info;

    const std::string p1 = PageText(1);
    for (const char* t : {"S造【大梁】検討", "記号の説明", "(P=1.5d)", "1-1", "1-2", "H-400x200x8x13", "235",
                          "5900(100)", "Lh_NG", "NG", "OK", "ウェルコルⅡ工法 選定表", "テスト物件", "-1-",
                          "設計者にて使用可否をご確認下さい", "24/04/01"})
        EXPECT_TRUE(Contains(p1, t)) << t << "\n" << p1;
    const std::string p2 = PageText(2);
    EXPECT_TRUE(Contains(p2, "S造【小梁】検討")) << p2;
    EXPECT_TRUE(Contains(p2, "2-1")) << p2;
    EXPECT_TRUE(Contains(p2, "-2-")) << p2;
    const std::string p3 = PageText(3);
    for (const char* t : {"SRC造【大梁】検討", "本検討は、S造部分の耐力検討のみです。", "(P=3d)", "325", "800", "片持梁",
                          "Lt=850", "-3-"})
        EXPECT_TRUE(Contains(p3, t)) << t << "\n" << p3;
    const std::string p4 = PageText(4);
    for (const char* t : {"等分布荷重（長期荷重）の設計条件", "2FL-1", "S造/大梁", "24.3", "10000", "100※", "300",
                          "○", "自動", "2FL-2", "S造/小梁", "指定", "3FL-1", "SRC造/片持梁", "-4-"})
        EXPECT_TRUE(Contains(p4, t)) << t << "\n" << p4;
    for (int p = 1; p <= 4; ++p) EXPECT_FALSE(Contains(PageText(p), "SRC造【小梁】検討"));

    // Red judgement texts, black passes; the legend letters are the head's.
    const int dpi = 200;
    const QImage page1 = Picture(1, dpi);
    ASSERT_FALSE(page1.isNull());
    const PrintOps::Text* ng12 = Starting(1, "Lh_NG");
    const PrintOps::Text* ng17 = Op(1, "NG");
    const PrintOps::Text* ok17 = Op(1, "OK");
    ASSERT_TRUE(ng12 && ng17 && ok17);
    EXPECT_GT(RedIn(page1, *ng12, dpi), 3);
    EXPECT_GT(RedIn(page1, *ng17, dpi), 3);
    EXPECT_EQ(RedIn(page1, *ok17, dpi), 0);
    for (int p = 2; p <= 4; ++p) Picture(p, 100);
}

// On each group's first page, read back from the paper: the explanation of
// symbols ends short of the notes, the notes beside the legend picture end
// short of it, and every line of the head stays inside its frame.
TEST_F(SelectionTablePdf, ExplanationBlocksStandApartInsideTheFrame)
{
    Write("selection-table-head.pdf");
    const auto pages = PdfPages::ReadPages(pdf_);
    ASSERT_EQ(pages.size(), 4u);
    constexpr double pt = 1.0 / 20;  // twips to points
    constexpr double gap = 100 * pt;
    // The frame (1100, 1300)-(16000, 3220), the notes from 5500, the legend
    // picture from 11900 across and down to 2900.
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        double symbolsEnd = 0, notesStart = 1e9;
        int symbols = 0, notes = 0;
        for (const auto& w : pages[static_cast<size_t>(p - 1)].words) {
            if (w.yMin < 1300 * pt || w.yMin > 3220 * pt || w.xMin < 1100 * pt) continue;
            EXPECT_LE(w.yMax, 3220 * pt) << PdfPages::Describe(w);
            EXPECT_LE(w.xMax, 16000 * pt - gap) << PdfPages::Describe(w);
            if (w.xMin < 5500 * pt) {
                symbolsEnd = std::max(symbolsEnd, w.xMax);
                ++symbols;
            } else if (w.xMin < 11900 * pt) {
                notesStart = std::min(notesStart, w.xMin);
                ++notes;
                if (w.yMin < 2900 * pt) {
                    EXPECT_LE(w.xMax, 11900 * pt - gap) << PdfPages::Describe(w);
                }
            }
        }
        EXPECT_GE(symbols, 8);
        EXPECT_GE(notes, 5);
        EXPECT_LE(symbolsEnd, notesStart - gap);
    }
}

TEST_F(SelectionTablePdf, WithoutColourTheSameTextsInBlack)
{
    settings.ColorPrint = false;
    Write("selection-table-black.pdf");
    const std::string p1 = PageText(1);
    for (const char* t : {"S造【大梁】検討", "1-1", "1-2", "5900(100)", "Lh_NG", "NG", "OK"})
        EXPECT_TRUE(Contains(p1, t)) << t;
    EXPECT_TRUE(Contains(PageText(3), "Lt=850"));
    for (int p = 1; p <= 4; ++p) {
        const QImage img = Picture(p, 50);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(RedPixels(img), 0) << "page " << p;
    }
}

}  // namespace
