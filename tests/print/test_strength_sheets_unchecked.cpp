// An opening never checked (no diameter, or a beam without a span: the empty
// opening a new floor starts with) is given no verdict on its strength
// sheet: no "なし" after its diameter, no load in the design conditions, no
// judgement in the stress table. It keeps its sheet in a document of its
// own, so that every opening stays on paper, and never stands for its group
// in the study report. Read back from the PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "StrengthSheetSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SheetsTest;
using PdfPages::RunTool;

class UncheckedSheets : public StrengthSheets {
protected:
    void SetUp() override
    {
        StrengthSheets::SetUp();
        settings.SekkeiPrint = true;
        // The load the check of the first opening left on the beam.
        EditBeam([](GirderRecord& g) {
            g.WCode2 = 1;
            g.W2 = 12.34;
        });
        // G2: span 6000, its opening without a diameter.
        noDiameter = AddBeam([](GirderRecord& g) {
            g.Name = "G2";
            g.WCode2 = 0;
            g.W2 = 0;
        });
        AddOpening(noDiameter, 3000, [](SleeveRecord& s) {
            s.Dia = 0;
            s.WelkorKind = 0;
            s.WelkorDia = 0;
        });
        // G8 as a new floor's beam stands: no span, an opening without a diameter.
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, Beam(firstBeam).FloorID);
        noSpan = g.GirID;
        EditBeam([](GirderRecord& b) { b.Name = "G8"; }, noSpan);
    }

    QString Pdf(const std::string& name)
    {
        const QString keep = KeptFolder();
        const QString folder = keep.isEmpty() ? tmp_.path() : keep;
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString pdf = folder + "/" + QString::fromStdString(name);
        EXPECT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }
    static std::string PageText(const QString& pdf, int page)
    {
        return RunTool("pdftotext", {"-enc", "UTF-8", "-layout", "-f", QString::number(page), "-l",
                                     QString::number(page), pdf, "-"});
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }

    int32_t noDiameter = 0, noSpan = 0;
    QTemporaryDir tmp_;
};

TEST_F(UncheckedSheets, SheetWithoutAVerdict)
{
    Print({firstBeam, noDiameter, noSpan});
    ASSERT_EQ(vs.PageCount(), 3);
    const QString pdf = Pdf("strength-sheets-unchecked.pdf");

    // The checked opening as before: its ring, its load, its judgements.
    const std::string checked = PageText(pdf, 1);
    for (const char* t : {"150φ ｜ 150J", "12.3", "床荷重 10000 N/㎡、", "OK"})
        EXPECT_TRUE(Contains(checked, t)) << t << "\n" << checked;

    for (int page = 2; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PageText(pdf, page);
        EXPECT_TRUE(Contains(text, page == 2 ? "2-1 ｜ 2FL ｜ X1Y1 ｜ G2" : "3-1 ｜ 2FL ｜ X1Y1 ｜ G8")) << text;
        EXPECT_TRUE(Contains(text, "0φ ｜")) << text;
        EXPECT_TRUE(Contains(text, "等分布荷重(kN/ｍ)")) << text;
        for (const char* t : {"なし", "OK", "NG", "床荷重"}) EXPECT_FALSE(Contains(text, t)) << t << "\n" << text;
        // The load box's value column (x 9850) stays empty: no "0" load.
        for (const PlacedText& t : Texts(page)) EXPECT_NE(t.x, 9850) << t.text;
    }
}

// In the study report the first opening that was checked and passed stands
// for the group, however many unchecked ones come before it.
TEST_F(UncheckedSheets, UncheckedOpeningNeverStandsForItsGroup)
{
    PrintInBatch({noSpan, noDiameter, firstBeam}, HoleEngine::Real());
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has("1-1 ｜ 2FL ｜ X1Y1 ｜ G1"));
    EXPECT_TRUE(modPrint::BatchDrawsSheet(store(), settings, 3, List1<int32_t>{noSpan, noDiameter, firstBeam}));
    EXPECT_FALSE(modPrint::BatchDrawsSheet(store(), settings, 2, List1<int32_t>{noSpan, noDiameter}));
}

}  // namespace
