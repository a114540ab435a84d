// Every picture of the selection guide alone on a page of a PDF, rendered
// at 144 dpi (10 twips a pixel) by pdftoppm: it has ink, and all of it lies
// in its box.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "app/ProgramContext.h"
#include "GuidePictureSupport.h"
#include "common/NumText.h"
#include "platform/print/VSPrinter.h"
#include "print/figures/modPrint_formulapicture.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace GuidePictureTest;

constexpr int kAt = 1000;  // twips, the picture's corner on its page

TEST(GuidePictureInk, EveryPictureAloneHasInkOnlyInsideItsBox)
{
    ASSERT_TRUE(PrintTest::FontsInstalled());
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/alone.pdf";
    {
        VSPrinter vs;
        ProgramContext program;
        program.kit.TargetPrinter = &vs;
        vs.StartDoc();
        for (size_t i = 0; i < kKeys.size(); ++i) {
            if (i > 0) vs.NewPage();
            modPrint::DrawFormulaPicture(kKeys[i].key, kAt, kAt);
        }
        vs.EndDoc();
        ASSERT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
    }
    RunTool("pdftoppm", {"-r", "144", "-gray", "-png", pdf, dir.path() + "/page"});
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const Key& k = kKeys[i];
        const QString number = QString::fromStdString(NumText::FromDouble(double(i + 1)));
        const QImage page(dir.path() + "/page-" + number.rightJustified(2, '0') + ".png");
        ASSERT_FALSE(page.isNull()) << k.key;
        const QRect box(kAt / 10, kAt / 10, k.w / 2, k.h / 2);  // 5 twips a pixel, 10 twips a dot
        int inside = 0, outside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) > 160) continue;
                if (box.adjusted(-1, -1, 1, 1).contains(x, y))
                    ++inside;
                else
                    ++outside;
            }
        EXPECT_GT(inside, k.figure ? 2000 : 100) << k.key;
        EXPECT_EQ(outside, 0) << k.key;
    }
}

}  // namespace
