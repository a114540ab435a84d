// The formulas of the selection guide, set by the typesetter: their terms
// in reading order, the faces, scripts, fractions and the fit into a box.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ProgramContext.h"
#include "GuidePictureSupport.h"
#include "platform/print/VSPrinter.h"
#include "print/figures/FormulaSetter.h"
#include "print/figures/modPrint_formulapicture.h"
#include "print/kit/modPrint_state.h"
#include "printengine/PrintTestSupport.h"

namespace {

using namespace GuidePictureTest;

class GuidePictureFormula : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrintTest::FontsInstalled());
        kit.TargetPrinter = &vs;
        vs.StartDoc();
    }

    // The texts of one picture drawn alone on a fresh page.
    std::vector<const PrintOps::Text*> Draw(const char* key)
    {
        vs.NewPage();
        modPrint::DrawFormulaPicture(key, 1000, 1000);
        return PrintTest::OpsOf<PrintOps::Text>(vs, vs.PageCount());
    }

    static const PrintOps::Text* First(const std::vector<const PrintOps::Text*>& texts, const char* text)
    {
        for (const auto* t : texts)
            if (t->text == QString::fromUtf8(text)) return t;
        return nullptr;
    }

    static double Baseline(const PrintOps::Text* t) { return t->topLeft.y() + t->offset.y() + t->ascent; }
    static double Left(const PrintOps::Text* t) { return t->topLeft.x() + t->offset.x(); }
    static double Right(const PrintOps::Text* t) { return Left(t) + PrintFontMap::Width(t->font, t->text); }

    VSPrinter vs;
    ProgramContext program;
    modPrint::State& kit = program.kit;
};

// Each formula term for term as the image list's table has it: texts in
// reading order (numerator before denominator, a symbol, then its
// superscript, then its subscript), without the delimiters, which may be
// drawn as lines when they must be taller than the type.
TEST_F(GuidePictureFormula, EveryFormulaReadsTermForTerm)
{
    struct {
        const char* key;
        const char* terms;
    } cases[] = {
        {"Com_e1", "D 2 − t f + r + d 3 2 + 5"},
        {"Com_e2", "1 2 · 2 3 · D − d"},
        {"Com_e3", "D rc 2 − d 2 − e d"},
        {"Com_I", "B · D 3 12 − B − t w · h 3 12"},
        {"Com_LhVer1", "0.7 D − 1 2 · 2 3 · D − d"},
        {"Com_Lh", "max D 12 , 100 + 1 2 · d"},
        {"Com_Mdl", "w 2 · L 0 · L h − L 2 h − w · L 2 0 12"},
        {"Com_Mdl_Judge", "M dl ≦ M alhf + M alh − M alhf 1 − Q dl Q alh かつ、 Q dl ≦ Q alh"},
        {"Com_Mds", "− Q k · L 0 2 − L h + w 2 · L 0 · L h − L 2 h − w · L 2 0 12"},
        {"Com_Mds_Judge", "M ds ≦ M ashf + M ash − M ashf 1 − Q ds Q ash かつ、 Q ds ≦ Q ash"},
        {"Com_Mdu", "− M ue − Q m − w · L h 2 · L 0 − L h"},
        {"Com_Mdu_Judge_AB", "M du ≦ M uhf + M uh − M uhf 1 − Q du Q uh n 1 / n かつ、 Q du ≦ Q uh"},
        {"Com_Mdu_Judge_JCSM", "M du ≦ M uhf + M uh − M uhf 1 − Q du Q uh かつ、 Q du ≦ Q uh"},
        {"Com_Mue", "B · t f · D − t f · b F + t w · h 2 4 · b F"},
        {"Com_Qale", "t w · h · b F 1.5 · 3"},
        {"Com_Qdl", "w · L 0 2 − L h"},
        {"Com_Qds", "Q k + w · L 0 2 − L h"},
        {"Com_Qdu", "Q m + w · L 0 2 − L h"},
        {"Com_Qk'", "− 2 · M ase L 0 + w · L 0 6"},
        {"Com_Qk''", "− Q ase − w · L 0 2"},
        {"Com_Qm'", "− 2 · M ue L 0 − X 1 − w · X 1 2"},
        {"Com_Qm''", "− Q ue − w · L 0 2"},
        {"Com_Que", "t w · h · b F 3"},
        {"Com_X1", "L 0 − 2 · M ue / w"},
        {"Com_Ze", "B · D 2 6 − B − t w · h 3 6 · D"},
        {"K_Mdl", "w 2 · L 0 − L h 2"},
        {"K_Qdl", "w · L 0 − L h"},
        {"K_w", "min 2 · M ale · λ L 2 0 , Q ale · λ L 0 , 8 · E · I δ c · L 3 0 , P · L w 10 6"},
        {"O_w", "min 12 · M ale · λ L 2 0 , 2 · Q ale · λ L 0 , 384 · E · I δ o · L 3 0 , P · L w 10 6 , 4 · M ue L 0 "
                "− L p 2"},
        {"S_Mdl", "w 2 · L h · L 0 − L h"},
        {"S_Qdl", "w · L 0 2 − L h"},
        {"S_w", "min 8 · M ale · λ L 2 0 , 2 · Q ale · λ L 0 , 384 · E · I 5 · δ k · L 3 0 , P · L w 10 6"},
    };
    size_t formulas = 0;
    for (const Key& k : kKeys) formulas += k.figure ? 0 : 1;
    EXPECT_EQ(std::size(cases), formulas);
    for (const auto& c : cases) {
        std::string read;
        for (const auto* t : Draw(c.key)) {
            const std::string s = t->text.toStdString();
            if (s == "(" || s == ")" || s == "{" || s == "}" || s == "|") continue;
            read += (read.empty() ? "" : " ") + s;
        }
        EXPECT_EQ(read, c.terms) << c.key;
    }
}

// Variables italic, numbers and function names upright, in the serif face;
// Japanese words and ≦ in ＭＳ 明朝.
TEST_F(GuidePictureFormula, FacesOfSymbolsNumbersAndWords)
{
    const auto judge = Draw("Com_Mdl_Judge");
    const QString serif = PrintFontMap::Family("Times New Roman"), mincho = PrintFontMap::Family("ＭＳ 明朝");
    struct {
        const char* text;
        const QString& family;
        bool italic;
    } cases[] = {{"M", serif, true}, {"alhf", serif, true}, {"1", serif, false},
                 {"−", serif, false}, {"≦", mincho, false}, {"かつ、", mincho, false}};
    for (const auto& c : cases) {
        const auto* t = First(judge, c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->font.family(), c.family) << c.text;
        EXPECT_EQ(t->font.italic(), c.italic) << c.text;
    }
    const auto* min = First(Draw("K_w"), "min");
    ASSERT_NE(min, nullptr);
    EXPECT_FALSE(min->font.italic());
    const auto* lambda = First(Draw("S_w"), "λ");
    ASSERT_NE(lambda, nullptr);
    EXPECT_TRUE(lambda->font.italic());
}

TEST_F(GuidePictureFormula, ScriptsAreSmallerAndSitBelowOrAboveTheirSymbol)
{
    const auto e3 = Draw("Com_e3");
    const auto* d = First(e3, "D");
    const auto* rc = First(e3, "rc");
    ASSERT_TRUE(d && rc);
    EXPECT_NEAR(double(rc->font.pixelSize()) / d->font.pixelSize(), 0.7, 0.02);
    EXPECT_GT(Baseline(rc), Baseline(d) + 0.1 * d->font.pixelSize());
    EXPECT_GE(Left(rc), Right(d) - 1);

    const auto ze = Draw("Com_Ze");
    const auto* base = First(ze, "D");
    const auto* square = First(ze, "2");
    ASSERT_TRUE(base && square);
    EXPECT_LT(square->font.pixelSize(), base->font.pixelSize());
    EXPECT_LT(Baseline(square), Baseline(base) - 0.3 * base->font.pixelSize());

    // bF: the b small and low, in front of the F.
    const auto que = Draw("Com_Que");
    const auto* b = First(que, "b");
    const auto* f = First(que, "F");
    ASSERT_TRUE(b && f);
    EXPECT_LT(b->font.pixelSize(), f->font.pixelSize());
    EXPECT_GT(Baseline(b), Baseline(f));
    EXPECT_LE(Right(b), Left(f) + 1);
}

// 1/2 of Com_e2: the 1 over a rule over the 2, both centred on the rule.
TEST_F(GuidePictureFormula, AFractionIsStackedOverItsRule)
{
    const auto texts = Draw("Com_e2");
    ASSERT_GE(texts.size(), 2u);
    const auto* one = texts[0];
    const auto* two = texts[1];
    ASSERT_EQ(one->text, "1");
    ASSERT_EQ(two->text, "2");
    const auto lines = PrintTest::OpsOf<PrintOps::Line>(vs, vs.PageCount());
    const auto rule = std::find_if(lines.begin(), lines.end(), [&](const PrintOps::Line* l) {
        const double y = l->line.y1();
        return l->line.y1() == l->line.y2() && y > Baseline(one) && y < Baseline(two) - 0.5 * two->font.pixelSize();
    });
    ASSERT_NE(rule, lines.end());
    const double middle = ((*rule)->line.x1() + (*rule)->line.x2()) / 2;
    EXPECT_NEAR((Left(one) + Right(one)) / 2, middle, 2);
    EXPECT_NEAR((Left(two) + Right(two)) / 2, middle, 2);
    EXPECT_EQ(one->font.pixelSize(), two->font.pixelSize());
}

// The setter shrinks a formula that does not fit, in proportion, and never
// enlarges one.
TEST_F(GuidePictureFormula, AFormulaIsScaledDownToFitNeverUp)
{
    const char* markup = R"m(\frac{D}{2} - (t_f + r + \frac{d_3}{2} + 5))m";
    const FormulaSetter::Extent natural = FormulaSetter::Measure(markup, 11);
    ASSERT_GT(natural.Width, 0);
    const double height = natural.Ascent + natural.Descent;

    const dlg印刷用画像::Box roomy{0, 0, natural.Width * 3, height * 3};
    EXPECT_EQ(FormulaSetter::SizeInBox(markup, 11, roomy), 11);

    for (const double k : {0.8, 0.5}) {
        // Too narrow: the width decides; too low: the height does.
        const dlg印刷用画像::Box narrow{0, 0, natural.Width * k, height * 3};
        const dlg印刷用画像::Box low{0, 0, natural.Width * 3, height * k};
        for (const auto& box : {narrow, low}) {
            const double size = FormulaSetter::SizeInBox(markup, 11, box);
            EXPECT_LT(size, 11 * k * 1.001) << k;
            EXPECT_GT(size, 11 * k * 0.8) << k;
            const FormulaSetter::Extent e = FormulaSetter::Measure(markup, size);
            EXPECT_LE(e.Width, box.Width) << k;
            EXPECT_LE(e.Ascent + e.Descent, box.Height) << k;
            // In proportion: width to height as at full size, within rounding.
            EXPECT_NEAR(e.Width / (e.Ascent + e.Descent), natural.Width / height, 0.08 * natural.Width / height);
        }
    }
}

// A picture drawn into another box than its own follows the box.
TEST_F(GuidePictureFormula, InAHalfSizeBoxTheTypeIsHalfTheSize)
{
    vs.NewPage();
    ASSERT_TRUE(dlg印刷用画像::DrawPicture(vs, "Com_e2", 1000, 1000));
    const auto full = PrintTest::OpsOf<PrintOps::Text>(vs, vs.PageCount());
    vs.NewPage();
    ASSERT_TRUE(dlg印刷用画像::DrawPicture(vs, "Com_e2", 1000, 1000, 217 * 2.5, 111 * 2.5));
    const auto half = PrintTest::OpsOf<PrintOps::Text>(vs, vs.PageCount());
    ASSERT_EQ(full.size(), half.size());
    EXPECT_NEAR(double(half[0]->font.pixelSize()) / full[0]->font.pixelSize(), 0.5, 0.02);
}

}  // namespace
