// The picture review: every picture of the selection guide at its nominal
// size, its key above it and its box outlined, written to
// guide-pictures.pdf (kept in WELKOR_KEEP_SAMPLES when that is set, with a
// 150-dpi PNG of every page) and read back with poppler-utils.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "app/ProgramContext.h"
#include "GuidePictureSupport.h"
#include "common/NumText.h"
#include "platform/print/VSPrinter.h"
#include "print/figures/modPrint_formulapicture.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace GuidePictureTest;

// Composes one PDF for the whole suite and searches its extracted text. SetUpTestSuite draws two
// layouts into a local engine, first the wrapped rows of Compose, then on a new page the fixed
// placement of AsTheGuidePlacesThem. It ends the document, exports it and checks the file. The
// static pointers carry the folder and the path to the test, which needs the file on disk until
// TearDownTestSuite.
constexpr double kMargin = 700;
constexpr double kKeyBand = 300;  // the key's line above each box
constexpr double kGap = 250;

class GuidePictureGallery : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        tmp_ = new QTemporaryDir;
        const QString keep = KeptFolder();
        folder_ = new QString(keep.isEmpty() ? tmp_->path() : keep);
        QDir().mkpath(*folder_);
        pdf_ = new QString(*folder_ + "/guide-pictures.pdf");

        VSPrinter vs;
        ProgramContext program;
        // DrawFormulaPicture finds its engine through this pointer and not through an argument, so
        // it must be set before Compose runs.
        program.kit.TargetPrinter = &vs;
        vs.StartDoc();
        vs.MarginLeft(kMargin);
        vs.MarginTop(kMargin);
        Compose(vs);
        vs.NewPage();
        AsTheGuidePlacesThem(vs);
        vs.EndDoc();
        ASSERT_TRUE(vs.ExportPdf(pdf_->toStdString()));
        EXPECT_STRICT_PDF(*pdf_);
        if (!keep.isEmpty())
            RunTool("pdftoppm", {"-r", "150", "-png", *pdf_, *folder_ + "/guide-pictures"});
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        delete pdf_;
        // Destroying the QTemporaryDir removes its folder with the PDF in it, so nothing may read
        // the file after this. A kept folder lies outside it and stays.
        delete tmp_;
    }

    // Row by row, page by page, in the image list's order.
    static void Compose(VSPrinter& vs)
    {
        double x = kMargin, y = kMargin, rowHeight = 0;
        for (const Key& k : kKeys) {
            const double w = k.w * 5.0, h = k.h * 5.0;
            // The gap to the right of a picture is not counted, so one that ends exactly at the
            // margin still fits the row.
            if (x + w > vs.PageWidth() - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            // Tested after the row wrap, when y is already that of the new row. A tall picture in
            // the middle of a row can also trigger it, which is why x goes back to the margin too.
            if (y + kKeyBand + h > vs.PageHeight() - kMargin) {
                vs.NewPage();
                x = kMargin;
                y = kMargin;
                rowHeight = 0;
            }
            vs.FontName("Arial");
            vs.FontSize(8);
            vs.TextColor(0x996633);
            vs.CurrentX(x);
            vs.CurrentY(y);
            vs.Text(std::string(k.key) + "  " + NumText::FromDouble(k.w) + " x " + NumText::FromDouble(k.h));
            vs.TextColor(0);
            vs.PenColor(0xFFA040);
            vs.PenWidth(0);
            vs.BrushStyle(1);
            // The outline comes first, so that the picture's ink lies over it and ink beyond the
            // box can be seen.
            vs.DrawRectangle(x, y + kKeyBand, x + w, y + kKeyBand + h);
            vs.PenColor(0);
            modPrint::DrawFormulaPicture(k.key, static_cast<int32_t>(x), static_cast<int32_t>(y + kKeyBand));
            x += w + kGap;
            rowHeight = std::max(rowHeight, kKeyBand + h);
        }
    }

    static void Caption(VSPrinter& vs, double x, double y, const std::string& text)
    {
        // Set on every call, since Compose leaves the engine at 8-point Arial.
        vs.FontName("ＭＳ 明朝");
        vs.FontSize(10);
        vs.CurrentX(x);
        vs.CurrentY(y);
        vs.Text(text);
    }

    // The fit checks' rows and figures where the guide puts them (left
    // margin 1000), to see the pictures beside the guide's own texts.
    static void AsTheGuidePlacesThem(VSPrinter& vs)
    {
        constexpr int32_t L = 1000;
        vs.PenColor(0xC0C0C0);
        // Four rules at 1000, 1600, 2200 and 2800 enclose three rows of 600 twips, one for each
        // picture below.
        for (int row = 0; row <= 3; ++row) vs.DrawLine(L, 1000 + row * 600, L + 10000, 1000 + row * 600);
        vs.PenColor(0);
        Caption(vs, L, 1000 + 150, "   e1=");
        Caption(vs, L, 1600 + 150, "   e2=");
        Caption(vs, L, 2200 + 150, "   e3=");
        modPrint::DrawFormulaPicture("Com_e1", L + 800, 1000);
        modPrint::DrawFormulaPicture("Com_e2", L + 800, 1600);
        modPrint::DrawFormulaPicture("Com_e3", L + 800, 2200);
        constexpr int32_t yF = 3200;
        modPrint::DrawFormulaPicture("Draft1_JCSM", L + 200, yF);
        Caption(vs, L + 1200, yF + 3200, "図１．ウェルコル寸法");
        modPrint::DrawFormulaPicture("Draft2", L + 6000, yF);
        Caption(vs, L + 6800, yF + 3900, "図２．梁断面寸法");
        constexpr int32_t y3 = yF + 4600;
        Caption(vs, 0, y3 - 250, "３．耐力検討");
        modPrint::DrawFormulaPicture("Draft3_O", L + 100, y3);
        Caption(vs, L, y3 + 2700,
                "Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離  Lt:梁端部から継手までの寸法(mm)=300");
        Caption(vs, L + 3100, y3 + 3100, "図３．貫通孔位置等の寸法");
        modPrint::DrawFormulaPicture("O_Long", L + 500, y3 + 3600);
        // Eight lines of 200 twips, the height of a 10-point line, end 1600 below the picture's
        // top.
        Caption(vs, L, y3 + 3600 + 8 * 200, "(8 empty lines end here)");
    }

    static QTemporaryDir* tmp_;
    static QString* folder_;
    static QString* pdf_;
};

QTemporaryDir* GuidePictureGallery::tmp_ = nullptr;
QString* GuidePictureGallery::folder_ = nullptr;
QString* GuidePictureGallery::pdf_ = nullptr;

TEST_F(GuidePictureGallery, TextsInsidePicturesStayText)
{
    const std::string text = RunTool("pdftotext", {"-enc", "UTF-8", *pdf_, "-"});
    size_t judgements = 0;
    for (size_t at = text.find("かつ、"); at != std::string::npos; at = text.find("かつ、", at + 1)) ++judgements;
    // The count covers both layouts, so a picture with this phrase added to either one changes it.
    EXPECT_EQ(judgements, 4u) << text;
    for (const char* word : {"①H形鋼梁", "②ウェルコル", "柱", "貫通孔", "孔位置", "M図", "Q図", "曲げ応力", "せん断応力"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
