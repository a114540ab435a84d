// The section list of the report project on the real engine, written to
// PDF and read back with poppler-utils: every label, note and legend line,
// the overview's title, heavy rules darker than thin ones, red only in
// colour. WELKOR_KEEP_SAMPLES names a folder where section-list.pdf and its
// pages are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/KeptFolder.h"
#include "tests/support/Golden.h"
#include "tests/support/GoldenWords.h"
#include "SectionListSupport.h"
#include "print/tables/SectionListFrame.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SecTest;

std::string WithoutBlanks(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    // The PDF's fonts map the half-width middle dot to the Latin one.
    s.replace(QChar(0xFF65), QChar(0x00B7));
    return s.toStdString();
}

class SectionListPdf : public SectionListTest {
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
        return RunTool("pdftotext", {"-enc", "UTF-8", "-f", QString::number(page), "-l", QString::number(page), pdf_, "-"});
    }
    QImage Picture(int page, int dpi) const
    {
        const QString base = QFileInfo(pdf_).completeBaseName();
        const QString out = folder_ + QStringLiteral("/%1-p%2-%3dpi").arg(base).arg(page).arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                             "-png", "-singlefile", pdf_, out});
        return QImage(out + ".png");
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
    // The ink of a horizontal rule at y (twips) across the empty columns 9
    // to 12, at dpi: the darkness summed over the pixel rows around it.
    static double RuleInk(const QImage& img, double yTwips, int dpi)
    {
        const double k = dpi / 1440.0;
        const int y0 = static_cast<int>(yTwips * k);
        double ink = 0;
        for (int y = y0 - 2; y <= y0 + 2; ++y)
            for (int x = static_cast<int>((ColumnLeft(9) + 60) * k); x < static_cast<int>((ColumnLeft(13) - 60) * k); ++x)
                ink += 255 - qGray(img.pixel(x, y));
        return ink;
    }

    QTemporaryDir tmp_;
    QString folder_, pdf_;
};

TEST_F(SectionListPdf, ReportProjectInColour)
{
    Print(Ids());
    Write("section-list.pdf");
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_NE(PageText(1).find("検討概要"), std::string::npos);
    const std::string page = WithoutBlanks(PageText(2));
    for (int32_t item = 1; item <= modPrint::kSecItems; ++item) {
        const std::string label = WithoutBlanks(modPrint::SecListLabel(item));
        EXPECT_NE(page.find(label), std::string::npos) << label;
    }
    for (const char* line :
         {"※1：ウェルコル欄の（）内は仮型式", "※2：納まりやピッチ等の規定や適用範囲は「カタログ」及び「選定表」にてご確認下さい。",
          "※3：S造部分の耐力検討のみです。RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認下さい。", "記号の説明",
          "Lt ：梁端部から継手までの寸法【mm】", "w    ：等分布荷重【kN/m】", "Lo ：梁内法寸法【mm】",
          "w決定：等分布荷重の決定要因、以下および「検討概要」参照", "Lh ：梁端部から貫通孔中心までの寸法【mm】",
          "     ：長期○○%→梁端部(小梁は中央部)が無孔梁長期許容耐力の○○%による", "d  ：貫通孔径【mm】",
          "     ：たわみ1/△△△→梁のたわみが1/△△△による", "E  ：鉄骨梁天端から貫通孔中心までの高さ【mm】",
          "     ：P=床荷重【N/m2】、Lw=荷重負担幅【mm】による",
          "     ：Mp領域上限→塑性化領域の範囲外が塑性化しない上限による(大梁のみ)",
          "Mdl,Mds,Mdu     ：有孔部の長期,短期,終局曲げ応力【kN･m】", "     ：指定→ｗを直接入力している",
          "Qdl,Qds,Qdu     ：有孔部の長期,短期,終局せん断応力【kN】", "     ：応力指定→検討用設計応力を直接入力している",
          "Malh,Mash,Muh   ：純曲げ時の有孔部長期許容,短期許容,終局曲げ耐力【kN･m】",
          "Malhf,Mashf,Muhf：せん断耐力を考慮した有孔部長期許容,短期許容,終局曲げ耐力【kN･m】",
          "Qalh,Qash,Quh ：純せん断時の有孔部長期許容,短期許容,終局せん断耐力【kN】"})
        EXPECT_NE(page.find(WithoutBlanks(line)), std::string::npos) << line;
    // G1: two openings in columns 2 and 3; B1 and C1's first opening follow.
    EXPECT_EQ(Cell(2, 13, 2), "1-1");
    EXPECT_EQ(Cell(2, 13, 3), "1-2");
    EXPECT_EQ(Cell(2, 13, 4), "2-1");
    EXPECT_EQ(Cell(2, 1, 6), "3FL-1");
    EXPECT_EQ(Cell(2, 60, 6), "※3");
    EXPECT_EQ(Cell(2, 60, 2), "-");
    EXPECT_EQ(Cell(2, 59, 3), "NG");  // the stored position fault of 1-2

    // At 72 dpi the renderer widens every rule to a whole pixel; at 150 the
    // heavy rules (15 twips, 1.6 pixels) show their weight beside the thin
    // ones (6 twips). Below rows 12 and 17 heavy rules, below rows 2 and 19
    // thin ones.
    const QImage img = Picture(2, 150);
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(RuleInk(img, RowTop(13), 150), 1.3 * RuleInk(img, RowTop(3), 150));
    EXPECT_GT(RuleInk(img, RowTop(18), 150), 1.3 * RuleInk(img, RowTop(20), 150));
    // Small red type needs the finer raster too to show its colour.
    EXPECT_GT(RedPixels(img), 0);
    EXPECT_FALSE(Picture(2, 72).isNull());
    Picture(1, 60);
}

TEST_F(SectionListPdf, NothingRedWithoutColour)
{
    settings.ColorPrint = false;
    Print(Ids());
    Write("section-list-mono.pdf");
    EXPECT_EQ(Cell(2, 59, 3), "NG");
    EXPECT_EQ(RedPixels(Picture(2, 150)), 0);
}

// The girder's 150J opening on the landed engine: a ring without an
// exponent is judged along the straight line, so a passing result reads
// "OK" in the ultimate rows.
TEST_F(SectionListPdf, LandedEngineJudgesTypeOneRingsUltimate)
{
    GirderRecord g = Beam(G1);
    ASSERT_TRUE(modMain::ResolveGirderSection(g));
    modDummy::HoleEvaluation ev;
    const int32_t n = modDummy::EvaluateHole(store(), g, Opening(G1, 1), false, 0, ev);
    int32_t first = 0;
    for (int32_t i = 1; i <= n && first == 0; ++i)
        if (ev.Types[i] == 1) first = i;
    ASSERT_GT(first, 0);
    const CalcResult& r = ev.Results[first];
    ASSERT_EQ(r.n, 0);
    ASSERT_TRUE(r.JudgeU[1]);
    Print({G1});
    EXPECT_EQ(Cell(2, 49, 2), "OK");
    EXPECT_EQ(Cell(2, 57, 2), r.JudgeU[2] ? "OK" : "NG");
}

// One picture of a full page of twelve columns at 50 dpi against the kept
// one catches a rule, span or text that moves; its kept words catch a
// figure that changes, which moves too few pixels for the picture. The
// openings are evaluated by a script so that the page does not follow the
// engine's figures. To make them anew (after a deliberate change of the
// layout): run this test with WELKOR_KEEP_SAMPLES=<folder>, look in the
// folder SectionListPdf.FullPageMatchesItsGoldenPicture there at
// section-list-golden-p2-50dpi.png against the frame's twip
// positions (column 1 from x 800 to 2200, columns of 750, rows of 180 from
// y 1440, notes from y 12300, legend from y 13000) and at the figures of
// section-list-golden-p2-words.txt, and copy them to
// tests/print/golden/section-list-full-50dpi.png and
// section-list-full-words.txt.
TEST_F(SectionListPdf, FullPageMatchesItsGoldenPicture)
{
    // Five openings, one lone opening (two columns), three, and G1's two:
    // twelve columns.
    const int32_t five = GirderWith(5, "G5");
    const int32_t lone = GirderWith(1, "G6");
    const int32_t three = GirderWith(3, "G7");
    Script script;
    script.Cands = {{1, "150J", 0, PassingResult()}};
    script.Index = 1;
    Print({five, lone, three, G1}, script.Engine());
    Write("section-list-golden.pdf");
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_EQ(Cell(2, 13, 13), "1-2");
    EXPECT_TRUE(MatchesGolden(Picture(2, 50), "section-list-full-50dpi.png"));
    const auto pages = PdfPages::ReadPages(pdf_);
    ASSERT_EQ(pages.size(), 2u);
    GoldenWords::Write(pages[1], folder_ + "/section-list-golden-p2-words.txt");
    EXPECT_TRUE(MatchesGoldenWords(pages[1], "section-list-full-words.txt"));
}

}  // namespace
