// Every page of the quantity table, the selection table and the study
// report of a project with failing openings, SRC beams, start-end joints
// and end members, written to PDF and read back as an official holds it: no
// word and no line nearer than 5 mm to the paper's edge, no two words over
// each other, no table cell that cuts its text. WELKOR_KEEP_SAMPLES names a
// folder where the documents are kept for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "platform/print/PrintSettings.h"
#include "platform/print/VSPrinter.h"
#include "print/kit/ReportTable.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"
#include "support/KeptFolder.h"
#include "support/PdfPages.h"
#include "support/ReportFixture.h"
#include "tests/support/StrictPdf.h"

namespace {

class ReportLayout : public ReportFixtureOn<ProgramContext> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        ReportFixtureOn::SetUp();
        AddEndMemberBeams();
        const QString keep = KeptFolder();
        folder_ = keep.isEmpty() ? tmp_.path() : keep;
        ASSERT_TRUE(QDir().mkpath(folder_));
    }

    // Beside the report project: an S girder and an SRC girder whose ends
    // are built-up members of another grade behind a start-end joint, each
    // with an opening in the joint zone, one in the middle and one that
    // fails without a ring; an SRC small beam.
    void AddEndMemberBeams()
    {
        G2 = WithEndMember(AddBeam(floor2, "G2", "X3", 1, 0, "400", 7200, 1), 0);
        AddOpening(G2, 150, 700, 150, 0);
        AddOpening(G2, 150, 3600, 150, 0);
        AddOpening(G2, 200, 6500, 0, 11);
        SG1 = WithEndMember(AddBeam(floor3, "SG1", "Y2", 2, 0, "400", 8000, 1), 1000);
        AddOpening(SG1, 150, 800, 150, 0);
        AddOpening(SG1, 150, 4000, 150, 0);
        AddOpening(SG1, 200, 7200, 0, 11);
        SB1 = AddBeam(floor3, "SB1", "Y3", 2, 1, "400", 6000, 1);
        GirderRecord g = Beam(SB1);
        g.RCHarisei = g.RCHariseiLF = 800;
        store().SetGirder(g, false);
        AddOpening(SB1, 100, 3000, 100, 0);
    }
    int32_t WithEndMember(int32_t id, double rcDepth)
    {
        GirderRecord g = Beam(id);
        g.JointLF = 1;
        g.JointUse = 1;
        g.JointDisLF = 900;
        g.MemberLF = 1;
        g.SeriesLF = 3;
        g.SizeLF = "400*200*12*22";
        g.ZaiLF = "490";
        if (rcDepth > 0) g.RCHarisei = g.RCHariseiLF = rcDepth;
        store().SetGirder(g, false);
        return id;
    }
    List1<int32_t> AllIds() const { return {G1, G2, B1, C1, SG1, SB1}; }

    // Each report as a document of its own; the study report of study mode 1.
    QString Write(uint8_t kind, const QString& name) { return Write(kind, name, AllIds()); }
    QString Write(uint8_t kind, const QString& name, const List1<int32_t>& ids)
    {
        EXPECT_TRUE(kit.Reports.Run(kind, {.store = store(), .printer = vs, .settings = settings, .count = ids.Count(), .ids = ids}));
        EXPECT_TRUE(vs.DocFinished());
        const QString pdf = folder_ + "/" + name;
        EXPECT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
        return pdf;
    }

    // Words and drawings that break the page layout, one line each. Words
    // over each other on the pages listed are left out of the count.
    std::vector<std::string> LayoutFaults(const QString& pdf, const std::set<int>& overlapsExcused = {}) const
    {
        const auto pages = PdfPages::ReadPages(pdf);
        std::vector<std::string> out;
        if (pages.empty() || static_cast<int>(pages.size()) != vs.PageCount()) {
            out.push_back("pages read back: " + std::to_string(pages.size()));
            return out;
        }
        for (const auto& w : PdfPages::WordsNearEdge(pages)) out.push_back("near the edge: " + PdfPages::Describe(w));
        for (const auto& [a, b] : PdfPages::OverlappingWords(pages))
            if (!overlapsExcused.contains(a.page))
                out.push_back("over each other: " + PdfPages::Describe(a) + " / " + PdfPages::Describe(b));
        for (const auto& c : PdfPages::CutTexts(vs))
            out.push_back("cut: p" + std::to_string(c.page) + " \"" + c.text + "\"");
        for (const auto& d : PdfPages::DrawingsNearEdge(vs)) out.push_back("near the edge: " + PdfPages::Describe(d));
        return out;
    }

    // The pages whose header names them strength sheets.
    std::set<int> SheetPages(const QString& pdf) const
    {
        std::set<int> out;
        for (const auto& p : PdfPages::ReadPages(pdf))
            for (const auto& w : p.words)
                if (w.text == "耐力図" && w.yMax < 20 * PdfPages::kPointsPerMm) out.insert(w.page);
        return out;
    }

    static std::string Lines(const std::vector<std::string>& lines)
    {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }

    modPrint::State& kit = program.kit;
    VSPrinter vs;
    PrintSettings settings;
    int32_t G2 = 0, SG1 = 0, SB1 = 0;
    QTemporaryDir tmp_;
    QString folder_;
};

TEST_F(ReportLayout, QuantityTablePagesKeepInsideThePaper)
{
    const QString pdf = Write(modPrint::kQuantityTable, "layout-quantity-table.pdf");
    const auto faults = LayoutFaults(pdf);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// With S beams only, whatever the height at which the count table ends
// (more floors make more tables), the heading of section 3, the caption and
// the picture with the pitch written into it stand on one page.
TEST_F(ReportLayout, QuantityTableOfSBeamsKeepsTheScopeWithItsHeading)
{
    List1<int32_t> ids = {G1, G2, B1};
    for (int floors = 0; floors <= 14; ++floors) {
        SCOPED_TRACE(testing::Message() << floors << " more floors");
        if (floors > 0) {
            const int32_t floor = AddFloor("F" + std::to_string(floors));
            const int32_t beam = AddBeam(floor, "G1", "X1", 1, 0, "400", 6000, 1);
            AddOpening(beam, 150, 1500, 150, 0);
            ids.Add(beam);
        }
        const QString pdf = Write(modPrint::kQuantityTable, "layout-quantity-table-s.pdf", ids);
        const auto faults = LayoutFaults(pdf);
        EXPECT_TRUE(faults.empty()) << Lines(faults);
        const auto pages = PdfPages::ReadPages(pdf);
        const auto pageOf = [&](const std::string& text) {
            for (const auto& p : pages)
                for (const auto& w : p.words)
                    if (w.text == text) return w.page;
            return 0;
        };
        const int heading = pageOf("3.適応範囲");
        ASSERT_GT(heading, 0);
        EXPECT_EQ(pageOf("S造用"), heading);
        EXPECT_EQ(pageOf("P≧"), heading);  // a word of the picture
        EXPECT_EQ(pageOf("1.5d"), heading);
        EXPECT_EQ(pageOf("SRC造用"), 0);
    }
}

TEST_F(ReportLayout, SelectionTablePagesKeepInsideThePaper)
{
    const QString pdf = Write(modPrint::kSelectionTable, "layout-selection-table.pdf");
    const auto faults = LayoutFaults(pdf);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// Full pages: thirty single-line rows under the full head, forty under the
// short one, and two-line rows of beams with a start-end joint.
TEST_F(ReportLayout, FullSelectionTablePagesKeepInsideThePaper)
{
    List1<int32_t> ids;
    for (int b = 1; b <= 8; ++b) {
        const int32_t id = AddBeam(floor2, "G1" + std::to_string(b), "X" + std::to_string(b), 1, 0, "400", 12000, 1);
        for (int k = 1; k <= 10; ++k) AddOpening(id, 150, 1000.0 * k, 150, k == 10 ? 11 : 0);
        ids.Add(id);
    }
    for (int b = 1; b <= 3; ++b) {
        const int32_t id = WithEndMember(AddBeam(floor3, "SG1" + std::to_string(b), "Y9", 2, 0, "400", 12000, 1), 1000);
        for (int k = 1; k <= 10; ++k) AddOpening(id, 150, 1000.0 * k, 150, 0);
        ids.Add(id);
    }
    const QString pdf = Write(modPrint::kSelectionTable, "layout-selection-table-full.pdf", ids);
    EXPECT_GE(vs.PageCount(), 6);
    const auto faults = LayoutFaults(pdf);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(ReportLayout, StudyReportPagesKeepInsideThePaper)
{
    const QString pdf = Write(modPrint::kBatchDocument, "layout-study-report.pdf");
    const std::set<int> sheets = SheetPages(pdf);
    // One sheet a kind of beam of each group: S girder, S small beam, SRC
    // cantilever and SRC girder (both of the SRC大梁 group), SRC small beam.
    EXPECT_EQ(sheets.size(), 5u);
    const auto faults = LayoutFaults(pdf);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
