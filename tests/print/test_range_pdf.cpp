// The range table of the report project written to PDF and read back with
// poppler-utils: the texts of every page and the colours of the bands.
// WELKOR_KEEP_SAMPLES names a folder where range-table.pdf and its pages
// are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "RangeTableSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace RangeTest;

using PdfPages::RunTool;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RangeTablePdf : public RangeTableTest {
protected:
    void Write(const QString& name, const List1<int32_t>& ids)
    {
        Print(ids);
        ASSERT_TRUE(vs.DocFinished());
        const QString keep = KeptFolder();
        folder_ = keep.isEmpty() ? tmp_.path() : keep;
        ASSERT_TRUE(QDir().mkpath(folder_));
        pdf_ = folder_ + "/" + name;
        ASSERT_TRUE(vs.ExportPdf(pdf_.toStdString()));
        EXPECT_STRICT_PDF(pdf_);
    }
    void Write(const QString& name) { Write(name, Ids()); }
    std::string PageText(int page) const
    {
        return RunTool("pdftotext", {"-enc", "UTF-8", "-f", QString::number(page), "-l", QString::number(page), pdf_,
                                     "-"});
    }
    QImage Picture(int page, int dpi) const
    {
        const QString base = QFileInfo(pdf_).completeBaseName();
        const QString out = folder_ + QStringLiteral("/%1-p%2-%3dpi").arg(base).arg(page).arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                             "-png", "-singlefile", pdf_, out});
        return QImage(out + ".png");
    }
    // The colour at a page position in twips, at 144 dpi (10 twips a pixel).
    static QColor ColourAt(const QImage& img, double x, double y)
    {
        return img.pixelColor(static_cast<int>(x / 10), static_cast<int>(y / 10));
    }

    QTemporaryDir tmp_;
    QString folder_, pdf_;
};

TEST_F(RangeTablePdf, ReportProjectTexts)
{
    Write("range-table.pdf");
    EXPECT_TRUE(Contains(RunTool("pdfinfo", {pdf_}), "Pages:           3"));
    const std::string p1 = PageText(1);
    for (const char* t : {"梁仕様", "S造/大梁", "2FL ｜ X1 ｜ G1", "H-400x200x8x13 (400N/m㎡)", "6000", "24.3",
                          "無孔梁の長期耐力の 100% となる荷重", "貫通孔径比 d/D≦1/2 での各孔径の設置範囲", "Ｊタイプ",
                          "Ｍタイプ", "φ100", "φ200", "1.5d", "-1-", "ウェルコルⅡ工法 設置可否範囲表",
                          "設計者にて使用可否をご確認下さい", "※塑性化領域への貫通孔は２箇所のみです。"})
        EXPECT_TRUE(Contains(p1, t)) << t << "\n" << p1;
    EXPECT_FALSE(Contains(p1, "φ250"));
    const std::string p2 = PageText(2);
    for (const char* t : {"S造/小梁", "注)孔位置設計応力が直接入力されているので、設置可能範囲が表示できません。", "-2-"})
        EXPECT_TRUE(Contains(p2, t)) << t << "\n" << p2;
    EXPECT_FALSE(Contains(p2, "等分布荷重"));
    const std::string p3 = PageText(3);
    for (const char* t : {"SRC造/片持梁", "RC梁成(mm)", "800", "継手位置を考慮する", "各孔径の設置範囲", "継手内",
                          "継手外", "Ａタイプ設置可能範囲", "※塑性化領域への貫通孔は１箇所のみです。", "3d", "-3-"})
        EXPECT_TRUE(Contains(p3, t)) << t << "\n" << p3;
    for (int p = 2; p <= 3; ++p) Picture(p, 60);
}

TEST_F(RangeTablePdf, BandColoursOnThePage)
{
    const struct {
        bool colour;
        const char* name;
        QColor c, m;
    } cases[] = {
        {true, "range-table-colour.pdf", QColor(255, 153, 204), QColor(255, 249, 189)},
        {false, "range-table-black.pdf", QColor(180, 180, 180), QColor(180, 180, 180)},
    };
    for (const auto& c : cases) {
        settings.ColorPrint = c.colour;
        Write(c.name);
        const QImage page = Picture(1, 144);
        ASSERT_FALSE(page.isNull());
        // Inside the first row's C and M bands, clear of their texts and rules.
        EXPECT_EQ(ColourAt(page, 4125, 6320), c.c) << c.colour;
        EXPECT_EQ(ColourAt(page, 8125, 6320), c.m) << c.colour;
        // The J band is white either way.
        EXPECT_EQ(ColourAt(page, 2125, 6320), QColor(255, 255, 255)) << c.colour;
    }
}

TEST_F(RangeTablePdf, RingFamiliesOnPagesOfTheirOwn)
{
    const int32_t big = AddBuiltUpBeam("G9", "1200*400*16*32", 1, 850);
    Write("range-table-families.pdf", {big});
    EXPECT_TRUE(Contains(RunTool("pdfinfo", {pdf_}), "Pages:           3"));
    EXPECT_TRUE(Contains(PageText(1), "φ350"));
    EXPECT_TRUE(Contains(PageText(2), "φ400"));
    const std::string p3 = PageText(3);
    for (const char* t : {"Ａタイプ", "Ｂタイプ", "φ450", "φ600", "継手内", "継手外", "-3-"})
        EXPECT_TRUE(Contains(p3, t)) << t << "\n" << p3;
    EXPECT_FALSE(Contains(p3, "Ｊタイプ"));
    for (int p = 1; p <= 3; ++p) Picture(p, 60);
}

// The report project (a failing opening, an SRC cantilever with its joint)
// and a built-up girder with its end member and joint distance, every
// optional line of the beam block and the end member's rank: no word within
// 5 mm of the paper's edge, no two words over each other (the end member's
// rank used to lie on the sketch's labels), no cut table cell.
TEST_F(RangeTablePdf, PrintedProjectKeepsThePageRules)
{
    const int32_t big = AddBuiltUpBeam("G9", "1200*400*16*32", 1, 850);
    SetBeam(big, [](GirderRecord& g) {
        g.MemberLF = 1;
        g.JointUse = 1;
    });
    List1<int32_t> ids = Ids();
    ids.Add(big);
    Write("range-table-project.pdf", ids);
    const auto pages = PdfPages::ReadPages(pdf_);
    ASSERT_EQ(static_cast<int>(pages.size()), vs.PageCount());
    for (const auto& w : PdfPages::WordsNearEdge(pages)) ADD_FAILURE() << "near the edge: " << PdfPages::Describe(w);
    for (const auto& [a, b] : PdfPages::OverlappingWords(pages))
        ADD_FAILURE() << "over each other: " << PdfPages::Describe(a) << " / " << PdfPages::Describe(b);
    for (const auto& c : PdfPages::CutTexts(vs)) ADD_FAILURE() << "p" << c.page << " cut: " << c.text;
    for (int p = 1; p <= vs.PageCount(); ++p) Picture(p, 60);
}

}  // namespace
