// The section list of a project as an official receives it, on the landed
// engine, written to PDF and read back: failing openings, an SRC beam, a
// joint with an end member and a beam running over a page break. No word
// nearer than 5 mm to the paper's edge, no two words over each other, no
// cell text cut, the whole beam data on the continuation, and an NG
// opening without a usable ring printed with the forces its check used.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "SectionListSupport.h"
#include "calc/modDummy.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "print/tables/SectionListFrame.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace SecTest;

class SectionListLayout : public SectionListTest {
protected:
    QString Write(const QString& name)
    {
        EXPECT_TRUE(vs.DocFinished());
        const QString keep = KeptFolder();
        const QString folder = keep.isEmpty() ? tmp_.path() : keep;
        QDir().mkpath(folder);
        const QString pdf = folder + "/" + name;
        EXPECT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }

    // An S girder on 2FL with its start-end joint at 900 and a heavier end
    // member.
    int32_t JointBeam()
    {
        const int32_t id = AddBeam(floor2, "G2", "X3", 1, 0, "400", 6000, 1);
        GirderRecord g = Beam(id);
        g.JointLF = 1;
        g.MemberLF = 1;
        g.JointDisLF = 900;
        g.JointUse = 1;
        g.SizeLF = "450*200*9*14";
        store().SetGirder(g, false);
        AddOpeningOfKind(id, 150, 1500, 1, 0);
        return id;
    }

    // The engine's evaluation of a stored opening on its beam.
    int32_t Evaluate(int32_t girId, int32_t ordinal, modDummy::HoleEvaluation& ev)
    {
        GirderRecord g = Beam(girId);
        EXPECT_TRUE(modMain::ResolveGirderSection(g));
        return modDummy::EvaluateHole(store(), g, Opening(girId, ordinal), false, 0, ev);
    }

    QTemporaryDir tmp_;
};

TEST_F(SectionListLayout, ProjectWithFailingOpeningsSrcJointsAndALongBeam)
{
    const int32_t joint = JointBeam();
    // A deep girder with thirteen openings: twelve fill page 2, the last
    // stands alone on page 3 and carries the beam data again.
    const int32_t longBeam = AddBeam(floor3, "G13", "Y5", 1, 0, "400", 6000, 1);
    GirderRecord deep = Beam(longBeam);
    deep.Size = deep.SizeLF = "600*200*11*17";
    deep.WCode1 = 1;
    deep.YukaKajyu = 10000;
    deep.Lw = 6000;
    store().SetGirder(deep, false);
    for (int32_t k = 1; k <= 13; ++k) AddOpeningOfKind(longBeam, 100, 1000.0 + 300.0 * k, 1, 0);
    // An opening without a ring for which the evaluation lists candidates
    // but proposes none; an earlier check left zero forces stored with it.
    const int32_t ngBeam = AddBeam(floor3, "G4", "Y6", 1, 0, "400", 6000, 1);
    const int32_t ngHole = AddOpeningOfKind(ngBeam, 150, 3000, 0, 6);
    modDummy::HoleEvaluation ev;
    const int32_t n = Evaluate(ngBeam, 1, ev);
    ASSERT_GT(n, 0);
    ASSERT_LT(ev.Index, 1);
    SleeveRecord stored;
    store().GetSleeve(ngHole, stored, 0);
    ASSERT_EQ(stored.MDL, 0.0);

    Print({longBeam, G1, B1, C1, joint, ngBeam});
    const QString pdf = Write("section-list-layout.pdf");
    const auto pages = PdfPages::ReadPages(pdf);
    ASSERT_EQ(vs.PageCount(), 3);
    ASSERT_EQ(static_cast<int>(pages.size()), vs.PageCount());

    for (const auto& w : PdfPages::WordsNearEdge(pages)) ADD_FAILURE() << "near the edge: " << PdfPages::Describe(w);
    for (const auto& [a, b] : PdfPages::OverlappingWords(pages))
        ADD_FAILURE() << "over each other: " << PdfPages::Describe(a) << " / " << PdfPages::Describe(b);
    for (const auto& c : PdfPages::CutTexts(vs))
        ADD_FAILURE() << "cut on page " << c.page << ": " << c.text << " (" << c.width << " in " << c.room << ")";

    // Page 3: the long beam's last opening over columns 2 and 3, then G1,
    // B1, C1, G2 and G4 with two columns each.
    EXPECT_EQ(Cell(2, modPrint::kSecMark, 2), "G13");
    EXPECT_EQ(Cell(3, modPrint::kSecMark, 2), "G13");
    EXPECT_EQ(CellRect(3, modPrint::kSecSize, 2).width(), 1500);
    for (const int page : {2, 3}) {
        EXPECT_EQ(Cell(page, modPrint::kSecSize, 2), "H-600x200x11x17") << page;
        EXPECT_EQ(Cell(page, modPrint::kSecKind, 2), "S造/大梁") << page;
        EXPECT_EQ(Cell(page, modPrint::kSecWDecision, 2), "P=10000,Lw=6000") << page;
    }
    const std::string page3 = PdfPages::PageText(pdf, 3);
    for (const char* whole : {"H-600x200x11x17", "P=10000,Lw=6000", "H-450x200x9x14", "SRC造/片持梁"})
        EXPECT_NE(page3.find(whole), std::string::npos) << whole;
    EXPECT_EQ(Cell(3, modPrint::kSecEndSize, 10), "H-450x200x9x14");
    EXPECT_EQ(Cell(3, modPrint::kSecLt, 10), "900");
    EXPECT_EQ(Cell(3, modPrint::kSecKind, 8), "SRC造/片持梁");
    EXPECT_EQ(Cell(3, 60, 8), "※3");
    EXPECT_EQ(Cell(3, 59, 5), "NG");  // G1's opening 1-2

    // The NG opening sits at mid-span of G4 (6000 mm, both ends fixed): its
    // forces are the beam's there, whichever ring, by hand from the uniform
    // load w the engine found: long-term M = w L²/24 and no shear; the
    // short-term moment of direction 1 the same, its seismic term vanishing
    // at mid-span. "-" for every capacity.
    const double w = ev.Results[1].W;  // N/mm
    ASSERT_GT(w, 0);
    const double m = w * 6000.0 * 6000.0 / 24.0 / 1e6;  // kN·m
    const auto number = [&](int32_t row) { return NumText::Parse(Cell(3, row, 12)).value_or(-1.0); };
    EXPECT_NEAR(number(18), m, 0.05 + 1e-9);
    EXPECT_EQ(Cell(3, 19, 12), "0.0");
    EXPECT_NEAR(number(26), m, 0.05 + 1e-9);
    EXPECT_NE(Cell(3, 18, 12), "0.0");
    EXPECT_EQ(Cell(3, 20, 12), "-");
    EXPECT_EQ(Cell(3, 59, 12), "NG");
    EXPECT_NE(page3.find(Cell(3, 18, 12)), std::string::npos);
}

}  // namespace
