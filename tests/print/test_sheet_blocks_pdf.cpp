// One sheet's chart, stress table and formula picture written to PDF and
// read back with poppler-utils. WELKOR_KEEP_SAMPLES names a folder where
// sheet-blocks.pdf and its pictures are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "SheetTestSupport.h"
#include "common/NumText.h"
#include "print/kit/modPrint_page.h"
#include "print/kit/modPrint_sheetchart.h"
#include "print/kit/modPrint_stresstable.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SheetTest;

using PdfPages::RunTool;

class SheetBlocksPdf : public SheetPage {
protected:
    void SetUp() override
    {
        const QString keep = KeptFolder();
        folder_ = keep.isEmpty() ? tmp_.path() : keep;
        QDir().mkpath(folder_);
        pdf_ = folder_ + "/sheet-blocks.pdf";

        // A girder with a type-5 ring: every case drawn, the ultimate curve
        // in the power form; the ultimate 2 point lies outside, below the legend.
        CalcResult r = GirderResult();
        r.n = 1.6;
        r.MQRatioL = 0.69;
        r.QRatioL = 0.5;
        r.JudgeL = true;
        r.MQRatioS = {0, 0.38, 0.05};
        r.QRatioS = {0, 0.42, 0.83};
        r.JudgeS = {false, true, true};
        r.MQRatioU = {0, 0.64, 1.31};
        r.QRatioU = {0, 0.62, 0.92};
        r.JudgeU = {false, true, false};
        modPrint::SheetData s = Sheet(r, {120, 50, 100, 50, 10, 100, 200, 80, 300, 125}, 0, 5);
        Publish(s);
        modPrint::PrintSheetChart(s, settings);
        modPrint::PrintStressTable(s, settings);
        modPrint::PrintFormulaPicture(s, *app.gobjWelkorData);
        FloorRecord project;
        project.Bukken = "テスト物件";
        project.Date = "24/04/01";
        modPrint::SetPageHeaderFooter("ウェルコルⅡ工法 耐力図", project, settings, 800, true);
        vs.EndDoc();
        ASSERT_TRUE(vs.ExportPdf(pdf_.toStdString()));
        EXPECT_STRICT_PDF(pdf_);
    }
    QImage Page(int dpi) const
    {
        const QString base = folder_ + QStringLiteral("/sheet-blocks-%1dpi").arg(dpi);
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", pdf_, base});
        return QImage(base + "-1.png");
    }

    QTemporaryDir tmp_;
    QString folder_, pdf_;
};

TEST_F(SheetBlocksPdf, BlockTitlesStandAtTheirTwipPositions)
{
    const std::string box = RunTool("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf_, "-"});
    struct {
        const char* word;
        double x, y;  // twips
    } titles[] = {{"耐力図", 1100, 8546}, {"応力算定表", 1100, 4546}, {"判定式", 7150, 8546}};
    for (const auto& t : titles) {
        // The page title carries "耐力図" too: take the word nearest its place.
        double best = 1e9, bestX = 0, bestY = 0;
        const std::string word = std::string(">") + t.word + "<";
        for (size_t at = box.find(word); at != std::string::npos; at = box.find(word, at + 1)) {
            const size_t tag = box.rfind("<word", at);
            const auto attr = [&](const char* name) {
                const size_t p = box.find(std::string(name) + "=\"", tag);
                return NumText::ParseLeading(box.substr(p + std::string(name).size() + 2));
            };
            const double x = attr("xMin"), y = attr("yMin");
            const double d = std::abs(x - t.x / 20) + std::abs(y - t.y / 20);
            if (d < best) {
                best = d;
                bestX = x;
                bestY = y;
            }
        }
        ASSERT_LT(best, 1e9) << t.word << "\n" << box;
        EXPECT_NEAR(bestX, t.x / 20, 2.0) << t.word;
        EXPECT_NEAR(bestY, t.y / 20, 2.0) << t.word;
    }
}

TEST_F(SheetBlocksPdf, FrameIsBlackAndTheLongTermLineGreen)
{
    const QImage page = Page(72);
    ASSERT_FALSE(page.isNull());
    if (!KeptFolder().isEmpty()) Page(150);
    // The frame's top from (1100, 8846) to (6952, 8846): y 442.3 pixels.
    for (int x = 60; x <= 340; x += 20) {
        int darkest = 255;
        for (int y = 441; y <= 443; ++y) darkest = std::min(darkest, qGray(page.pixel(x, y)));
        EXPECT_LT(darkest, 110) << "x " << x;
    }
    // The long-term line's vertical part at Q = Qalh = 100: x (1752 + 3200) / 20,
    // from M = Malhf (y (14351 - 1800) / 20) down to the Q axis.
    int green = 0;
    for (int y = 632; y <= 712; y += 8)
        for (int x = 246; x <= 249; ++x) {
            const QColor c = page.pixelColor(x, y);
            green += c.green() > 150 && c.red() < 120 && c.blue() < 120;
        }
    EXPECT_GE(green, 8);
}

}  // namespace
