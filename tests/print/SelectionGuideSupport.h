#pragma once
// The selection guide on the report project: a hand-made result R (ring
// 150J on beam G1, opening 1-1), the guide composed on a recording engine,
// the pictures it placed (key and corner) and readers of its pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "calc/CalcResult.h"
#include "data/modMain_catalogue.h"
#include "platform/print/VSPrinter.h"
#include "print/figures/modPrint_formulapicture.h"
#include "print/guide/SelectionGuide.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"
#include "tests/support/StrictPdf.h"

namespace GuideTest {

struct Placed {
    std::string key;
    int32_t x = 0, y = 0;
};

using PdfPages::RunTool;

// R: the values of a girder's guide, set by hand.
inline CalcResult ResultR()
{
    CalcResult r;
    r.Ring.Mark = "150J";
    r.Ring.RingType = 1;
    r.SupportKind = 0;
    r.PinMode = 0;
    r.IsSRC = 0;
    r.E = -200;
    r.Lo = 6000;
    r.Lh_Real2 = 1000;
    r.Lh_Real = 1000;
    r.Lh0 = 175;
    r.tw = 9;
    r.bs = 30;
    r.bsf = 20;
    r.D = 400;
    r.HtwRatio = 40;
    return r;
}

class SelectionGuideTest : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
        girder = Beam(G1);
        ASSERT_TRUE(modMain::ResolveGirderSection(girder));
        sleeve = Opening(G1, 1);
        floor = Project();
        floor.FloorName = "2FL";
    }

    // The guide of r, its pictures recorded (and drawn) unless refused.
    bool Print(const CalcResult& r, const std::string& refused = "")
    {
        placed.clear();
        return modPrint::PrintSelectionGuide(store(), vs, floor, girder, sleeve, r,
                                             [&](std::string_view key, int32_t x, int32_t y) {
                                                 if (key == refused) throw modPrint::ReportFault("no picture");
                                                 placed.push_back({std::string(key), x, y});
                                                 modPrint::DrawFormulaPicture(key, x, y);
                                             });
    }

    std::vector<PrintTest::PlacedText> Texts(int page) const { return PrintTest::Texts(vs, page); }
    bool Has(int page, const std::string& text) const { return PrintTest::Find(Texts(page), text) != nullptr; }
    // Every page's texts in one list: where a text stands is not asked.
    bool HasAnywhere(const std::string& text) const
    {
        for (int p = 1; p <= vs.PageCount(); ++p)
            if (Has(p, text)) return true;
        return false;
    }
    const PrintTest::PlacedText* Find(const std::vector<PrintTest::PlacedText>& texts, const std::string& text) const
    {
        return PrintTest::Find(texts, text);
    }
    int CountOf(int page, const std::string& text) const
    {
        const auto texts = Texts(page);
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; }));
    }
    const Placed* Picture(const std::string& key) const
    {
        for (const auto& p : placed)
            if (p.key == key) return &p;
        return nullptr;
    }
    bool Drew(const std::string& key) const { return Picture(key) != nullptr; }
    // Writes the document to a PDF (kept in WELKOR_KEEP_SAMPLES when set).
    QString WritePdf(const QString& name)
    {
        const QString keep = KeptFolder();
        const QString folder = keep.isEmpty() ? tmp_.path() : keep;
        QDir().mkpath(folder);
        const QString pdf = folder + "/" + name;
        EXPECT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }
    static std::string PdfPage(const QString& pdf, int page)
    {
        return RunTool("pdftotext", {"-enc", "UTF-8", "-layout", "-f", QString::number(page), "-l",
                                     QString::number(page), pdf, "-"});
    }

    // The page as PNG at 60 dpi beside the PDF.
    static QImage PageImage(const QString& pdf, int page)
    {
        const QString out = pdf.left(pdf.size() - 4) + QStringLiteral("-p%1").arg(page);
        RunTool("pdftoppm", {"-r", "60", "-f", QString::number(page), "-l", QString::number(page), "-png",
                             "-singlefile", pdf, out});
        return QImage(out + ".png");
    }

    VSPrinter vs;
    modPrint::State& kit = program.kit;
    GirderRecord girder;
    SleeveRecord sleeve;
    FloorRecord floor;
    std::vector<Placed> placed;

private:
    QTemporaryDir tmp_;
};

}  // namespace GuideTest
