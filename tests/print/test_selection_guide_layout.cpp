// The selection guide of the engine's results for the openings of a
// project as an official receives it, written to PDF and read back: a
// passing and a failing opening of an S girder, an SRC cantilever with a
// joint, and a girder with an end member. No word nearer than 5 mm to the
// paper's edge, no two words over each other, no cell text cut, and the
// web-thickness fit check whole with its result.
#include <gtest/gtest.h>

#include "SelectionGuideSupport.h"
#include "calc/modDummy.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "support/PdfPages.h"

namespace {

using GuideTest::SelectionGuideTest;
using SelectionGuideLayout = SelectionGuideTest;

constexpr double kStacked = 1.5;  // points

// The text a PDF line reads with its blanks taken out.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

TEST_F(SelectionGuideLayout, OpeningsOfAProjectKeepToThePage)
{
    const int32_t joint = AddBeam(floor2, "G2", "X3", 1, 0, "400", 6000, 1);
    GirderRecord j = Beam(joint);
    j.JointLF = j.MemberLF = 1;
    j.JointDisLF = 900;
    j.JointUse = 1;
    j.SizeLF = "450*200*9*14";
    store().SetGirder(j, false);
    AddOpeningOfKind(joint, 150, 1500, 1, 0);
    struct Case {
        const char* what;
        int32_t beam;
        int32_t ordinal;
    };
    const Case cases[] = {
        {"S girder, 150J", G1, 1},
        {"S girder, failing opening", G1, 2},
        {"SRC cantilever with a joint", C1, 1},
        {"girder with an end member", joint, 1},
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        girder = Beam(c.beam);
        ASSERT_TRUE(modMain::ResolveGirderSection(girder));
        sleeve = Opening(c.beam, c.ordinal);
        modDummy::HoleEvaluation ev;
        const int32_t n = modDummy::EvaluateHole(store(), girder, sleeve, false, 0, ev);
        ASSERT_GT(n, 0);
        int32_t pick = 0;
        for (int32_t i = 1; i <= n && pick == 0; ++i)
            if (sleeve.WelkorKind != 0 && ev.Types[i] == sleeve.WelkorKind) pick = i;
        if (pick == 0) pick = ev.Index >= 1 ? ev.Index : 1;
        const CalcResult& r = ev.Results[pick];
        ASSERT_TRUE(Print(r));
        const QString pdf = WritePdf(QStringLiteral("selection-guide-layout-%1.pdf").arg(++file));
        const auto pages = PdfPages::ReadPages(pdf);
        ASSERT_EQ(static_cast<int>(pages.size()), vs.PageCount());

        for (const auto& w : PdfPages::WordsNearEdge(pages)) ADD_FAILURE() << "near the edge: " << PdfPages::Describe(w);
        // The formula pictures stack numerators over denominators and set
        // indices beside their letters: those boxes touch by up to 0.4 mm.
        for (const auto& [a, b] : PdfPages::OverlappingWords(pages, kStacked))
            ADD_FAILURE() << "over each other: " << PdfPages::Describe(a) << " / " << PdfPages::Describe(b);
        for (const auto& cut : PdfPages::CutTexts(vs))
            ADD_FAILURE() << "cut on page " << cut.page << ": " << cut.text << " (" << cut.width << " in " << cut.room
                          << ")";

        // Family 1 (J rings): tw ≦ bs − bsf with every number and the result.
        if (ev.Types[pick] <= 4) {
            const std::string page1 = Squeezed(PdfPages::PageText(pdf, 1));
            const std::string check = "tw=" + NumText::FromDouble(r.tw) + "≦bs-bsf=" + NumText::FromDouble(r.bs) + "-" +
                                      NumText::FromDouble(r.bsf) + "=" + NumText::FromDouble(r.bs - r.bsf);
            EXPECT_NE(page1.find(check), std::string::npos) << check << "\n" << page1;
        }
    }
}

// Fit checks of rings met in the field: the rule, both numbers and the
// result stand whole on one line.
TEST_F(SelectionGuideLayout, WebThicknessCheckKeepsItsResult)
{
    struct Case {
        double tw, bs, bsf;
        const char* rule;
        const char* values;
    };
    const Case cases[] = {
        {11, 52, 30, "tw=11≦bs-bsf", "=52-30=22"},
        {8, 44, 28, "tw=8≦bs-bsf", "=44-28=16"},
        {9, 30, 20, "tw=9≦bs-bsf", "=30-20=10"},
    };
    for (const Case& c : cases) {
        CalcResult r = GuideTest::ResultR();
        r.tw = c.tw;
        r.bs = c.bs;
        r.bsf = c.bsf;
        ASSERT_TRUE(Print(r));
        EXPECT_TRUE(PdfPages::CutTexts(vs).empty()) << c.rule;
        const QString pdf = WritePdf(QStringLiteral("selection-guide-web-%1.pdf").arg(c.tw));
        const std::string page1 = Squeezed(PdfPages::PageText(pdf, 1));
        EXPECT_NE(page1.find(std::string(c.rule) + c.values), std::string::npos) << page1;
        // One word on one line, inside the table's first column (2700
        // twips from the left margin).
        const auto pages = PdfPages::ReadPages(pdf);
        ASSERT_FALSE(pages.empty());
        const std::string whole = std::string(c.rule) + c.values;
        const PdfPages::Word* values = nullptr;
        for (const auto& w : pages[0].words)
            if (w.text == whole) values = &w;
        ASSERT_NE(values, nullptr) << whole;
        EXPECT_LT(values->xMax, (vs.MarginLeft() + 2700) / 20.0) << PdfPages::Describe(*values);
    }
}

}  // namespace
