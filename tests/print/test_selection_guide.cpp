// The selection guide's page 1: title block, design data (設計仕様) with its
// warnings, the fit checks with figures 1 to 3. Expected texts and places
// from the report's layout: margins left 1000, right 1440 on A4 (11906
// twips wide), every number as its plain text.
#include <gtest/gtest.h>

#include "SelectionGuideSupport.h"

namespace {

using GuideTest::ResultR;
using SelectionGuide = GuideTest::SelectionGuideTest;

TEST_F(SelectionGuide, GirderPageOneCarriesTheTitleDesignDataAndFitChecks)
{
    ASSERT_TRUE(Print(ResultR()));
    ASSERT_TRUE(vs.DocFinished());
    EXPECT_EQ(vs.PageCount(), 4);
    for (const char* t : {"24/04/01", "テスト物件", "ウェルコルⅡ工法 選定要領", "【S造/大梁用】",
                          "１．設計仕様 1-1｜2FL｜X1", "検討箇所", "断面位置", "梁断面", "bF", "ウェルコル型式", "E",
                          "L0", "Lh", "G1", "補強部", "H-400x200x8x13", "235", "150J", "200", "6000", "1000",
                          "２．梁断面の納まり検討", "(単位：mm)", "(1)ウェブ厚", "tw：梁ウェブ厚",
                          "   tw=9≦bs-bsf=30-20=10", "OK", "(2)偏芯量(e)の範囲", "175     ≦     1000     OK",
                          "図１．ウェルコル寸法", "図２．梁断面寸法", "３．耐力検討", "図３．貫通孔位置等の寸法",
                          "Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離"})
        EXPECT_TRUE(Has(1, t)) << t;
    EXPECT_FALSE(Has(1, "Drc"));
    EXPECT_FALSE(Has(1, "片持梁"));
    // No header, footer or page number on any page.
    for (int p = 1; p <= vs.PageCount(); ++p)
        for (const char* t : {"-1-", "-2-", "設計者にて使用可否をご確認下さい"}) EXPECT_FALSE(Has(p, t)) << p << t;

    const auto texts = Texts(1);
    const auto* date = Find(texts, "24/04/01");
    const auto* name = Find(texts, "テスト物件");
    const auto* title = Find(texts, "ウェルコルⅡ工法 選定要領");
    ASSERT_TRUE(date && name && title);
    EXPECT_NEAR(date->x + 8 * 100, 11906 - 1440, 1);  // ends at the right margin: 8 half-width characters
    EXPECT_EQ(name->x, 1000);
    EXPECT_EQ(title->x, 4500);
    EXPECT_EQ(title->op->font.pixelSize(), 14 * 20);
}

// The figures and formula pictures of page 1, where the rows hold them.
TEST_F(SelectionGuide, PageOnePicturesStandInTheirRows)
{
    ASSERT_TRUE(Print(ResultR()));
    const auto texts = Texts(1);
    const auto* web = Find(texts, "(1)ウェブ厚");
    const auto* lhHead = Find(texts, "(3)梁端から孔中心距離(Lh)の適用制限 ");
    ASSERT_TRUE(web && lhHead && web->op->clip && lhHead->op->clip);
    const double y0 = web->op->clip->top() + 600;  // two rows of 300
    const auto* e1 = Picture("Com_e1");
    const auto* e2 = Picture("Com_e2");
    const auto* lh = Picture("Com_Lh");
    ASSERT_TRUE(e1 && e2 && lh);
    EXPECT_EQ(e1->x, 1800);
    EXPECT_EQ(e1->y, y0 + 1200);
    EXPECT_EQ(e2->y, y0 + 1800);
    EXPECT_EQ(lh->x, 1900);
    EXPECT_EQ(lh->y, lhHead->op->clip->top() + 300);
    EXPECT_FALSE(Drew("Com_e3"));
    const auto* ring = Picture("Draft1_JCSM");
    const auto* section = Picture("Draft2");
    const auto* elevation = Picture("Draft3_O");
    ASSERT_TRUE(ring && section && elevation);
    EXPECT_EQ(ring->x, 1200);
    EXPECT_EQ(section->x, 7000);
    EXPECT_EQ(ring->y, section->y);
    EXPECT_EQ(ring->y, lhHead->op->clip->top() + 300 + 600 + 50);
    EXPECT_EQ(elevation->x, 1100);
    const auto* caption = Find(texts, "図２．梁断面寸法");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->x, 7800);
    // The legend of figure 3 just below it.
    const auto* legend = Find(texts, "Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離");
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->y, elevation->y + 2700);
    // Every line starts above the bottom margin (16838 − 1440).
    for (int p = 1; p <= vs.PageCount(); ++p)
        for (const auto& t : Texts(p)) EXPECT_LT(t.y, 15398) << p << " " << t.text;
}

// Warnings under the design data: red, and only past the limits.
TEST_F(SelectionGuide, WarningsOnlyPastTheLimits)
{
    const std::string web = "幅厚比(h/tw≦95)が適用範囲を超えています。ウェルコル採用の際は構造設計者へ確認して下さい。";
    const std::string s = "はり成が2400を超えるものはウェルコル評定外となります。ウェルコル採用の際は構造設計者へ確認して下さい。";
    const std::string src = "はり成が1200を超えるものはウェルコル評定外となります。ウェルコル採用の際は構造設計者へ確認して下さい。";
    struct Case {
        double htw, d;
        uint8_t isSrc;
        bool webLine, sLine, srcLine;
    } cases[] = {
        {95, 400, 0, false, false, false},   {95.1, 400, 0, true, false, false}, {40, 2400, 0, false, false, false},
        {40, 2401, 0, false, true, false},   {40, 1200, 1, false, false, false}, {40, 1201, 1, false, false, true},
    };
    for (const Case& c : cases) {
        CalcResult r = ResultR();
        r.HtwRatio = c.htw;
        r.D = c.d;
        r.IsSRC = c.isSrc;
        ASSERT_TRUE(Print(r));
        const auto texts = Texts(1);
        const std::string what = std::to_string(c.htw) + "/" + std::to_string(c.d);
        EXPECT_EQ(Find(texts, web) != nullptr, c.webLine) << what;
        EXPECT_EQ(Find(texts, s) != nullptr, c.sLine) << what;
        EXPECT_EQ(Find(texts, src) != nullptr, c.srcLine) << what;
        for (const std::string& line : {web, s, src})
            if (const auto* t = Find(texts, line)) {
                EXPECT_EQ(t->op->color, QColor(255, 0, 0)) << what;
            }
        // The text after a warning is black again.
        EXPECT_EQ(Find(texts, "２．梁断面の納まり検討")->op->color, QColor(0, 0, 0)) << what;
    }
}

// An SRC beam: the Drc column, the e3 row and formula, the 0.4・Drc rule
// and no end-distance formula.
TEST_F(SelectionGuide, SrcBeamAddsDrc)
{
    CalcResult r = ResultR();
    r.IsSRC = 1;
    r.Drc = 800;
    r.d = 150;
    r.e3 = 145;
    ASSERT_TRUE(Print(r));
    for (const char* t : {"【SRC造/大梁用】", "Drc", "800", "   e3=", "800/2-150/2-180=", "145", "   e ≦ min{e1, e2, e3}  ",
                          "   Drc：RCはり成    ed：RC面から貫通孔までの縁あき=180", "0.4・Drc", "=0.4・800="})
        EXPECT_TRUE(Has(1, t)) << t;
    EXPECT_TRUE(Drew("Com_e3"));
    EXPECT_FALSE(Drew("Com_Lh"));
    const auto texts = Texts(1);
    const auto* drc = Find(texts, "Drc");
    ASSERT_TRUE(drc && drc->op->clip);
    EXPECT_EQ(drc->op->clip->left(), 1000 + 1000 + 1000 + 1800 + 600 + 1700 + 600 + 800 + 800);
}

// The lines beside the title and the end member under the design data.
TEST_F(SelectionGuide, UseSupportAndEndMemberLines)
{
    struct Case {
        uint8_t support, pin;
        const char* use;
        const char* line;  // "" none
        const char* figure;
    } cases[] = {
        {0, 0, "【S造/大梁用】", "", "Draft3_O"},
        {1, 0, "【S造/小梁用】", "", "Draft3_S"},
        {2, 1, "【S造/大梁用】", "片持梁", "Draft3_K"},
        {0, 1, "【S造/大梁用】", "片ピン検討/始端固定", "Draft3_O"},
        {0, 2, "【S造/大梁用】", "片ピン検討/終端固定", "Draft3_O"},
        {3, 0, "【S造/大梁用】", "", nullptr},
    };
    for (const Case& c : cases) {
        CalcResult r = ResultR();
        r.SupportKind = c.support;
        r.PinMode = c.pin;
        ASSERT_TRUE(Print(r)) << int(c.support);
        EXPECT_TRUE(Has(1, c.use)) << int(c.support);
        for (const char* line : {"片持梁", "片ピン検討/始端固定", "片ピン検討/終端固定"})
            EXPECT_EQ(Has(1, line), std::string(line) == c.line) << int(c.support) << line;
        for (const char* key : {"Draft3_O", "Draft3_S", "Draft3_K"})
            EXPECT_EQ(Drew(key), c.figure && std::string(key) == c.figure) << int(c.support) << key;
    }

    girder.JointLF = 1;
    girder.MemberLF = 1;
    girder.ZaiLF = "490";
    ASSERT_TRUE(modMain::ResolveGirderSection(girder));
    ASSERT_TRUE(Print(ResultR()));
    const auto texts = Texts(1);
    const auto* end = Find(texts, "端部");
    ASSERT_TRUE(end && end->op->clip);
    EXPECT_EQ(end->op->clip->left(), 2000);  // under 断面位置
    EXPECT_EQ(Find(texts, "断面位置")->op->clip->left(), 2000);
    EXPECT_EQ(CountOf(1, "H-400x200x8x13"), 2);
    EXPECT_TRUE(Has(1, "325"));

    girder.MemberLF = 0;
    ASSERT_TRUE(Print(ResultR()));
    EXPECT_FALSE(Has(1, "端部"));
    EXPECT_FALSE(Has(1, "325"));
}

// The rules of section 2 with the numbers put in, and their verdicts.
TEST_F(SelectionGuide, FitChecksJudgeTheirRules)
{
    struct Case {
        const char* what;
        uint8_t type;
        double a, bs, e, ecc, lh, lp, lh0;
        std::vector<std::string> texts;
        int ng;  // "NG" cells on page 1
    } cases[] = {
        {"A ring, a 6", 5, 6, 30, -200, 0, 1000, 500, 175, {"a≦tw≦min(25,3a)", "6≦9≦18", "a：ｳｪﾙｺﾙ溶接のど厚(図1参照)"}, 0},
        {"A ring, a 8.5", 5, 8.5, 30, -200, 0, 1000, 500, 175, {"8.5≦9≦25"}, 0},
        {"A ring, a = tw", 6, 9, 30, -200, 0, 1000, 500, 175, {"9≦9≦25"}, 0},
        {"A ring, a 10", 5, 10, 30, -200, 0, 1000, 500, 175, {"10≦9≦25"}, 1},
        {"J ring, bs-bsf = tw", 1, 0, 29, -200, 0, 1000, 500, 175, {"   tw=9≦bs-bsf=29-20=9"}, 0},
        {"J ring, bs-bsf < tw", 1, 0, 28, -200, 0, 1000, 500, 175, {"   tw=9≦bs-bsf=28-20=8"}, 1},
        {"E at c - eAllow", 1, 0, 30, 150, 0, 1000, 500, 175, {"150～250", "   e ≦ e1  "}, 0},
        {"E at c + eAllow", 1, 0, 30, -250, 50, 1000, 500, 175, {"150～250", "50"}, 0},
        {"E past c + eAllow", 1, 0, 30, 251, 0, 1000, 500, 175, {"150～250"}, 1},
        {"e past eAllow", 1, 0, 30, -200, 50.1, 1000, 500, 175, {"50"}, 1},
        {"Lh = Lp", 1, 0, 30, -200, 0, 500, 500, 175, {"   e ≦ min{e1, e2}  "}, 0},
        {"Lh0 = Lh", 1, 0, 30, -200, 0, 1000, 500, 1000, {"1000     ≦     1000     OK"}, 0},
        {"Lh0 past Lh", 1, 0, 30, -200, 0, 1000, 500, 1200, {"1200     >     1000     NG"}, 0},
    };
    for (const Case& c : cases) {
        CalcResult r = ResultR();
        r.Ring.RingType = c.type;
        r.a = c.a;
        r.bs = c.bs;
        r.E = c.e;
        r.Ecc = c.ecc;
        r.eAllow = 50;
        r.Lh = c.lh;
        r.Lp = c.lp;
        r.Lh0 = c.lh0;
        ASSERT_TRUE(Print(r)) << c.what;
        for (const std::string& t : c.texts) EXPECT_TRUE(Has(1, t)) << c.what << ": " << t;
        EXPECT_EQ(CountOf(1, "NG"), c.ng) << c.what;
    }
}

// The end distance Lh compared with Lh0: past mid-span it is measured from
// the far end, and where only the far end is fixed that end is not the one
// the beam's positions count from, so the value is bracketed and named.
TEST_F(SelectionGuide, EndDistanceFromTheFarEndIsMarked)
{
    const std::string note = "()内は反対側の梁端からの寸法";
    struct Case {
        const char* what;
        uint8_t pinMode;
        double lhReal, lhReal2;
        const char* line;
        bool noted;
    } cases[] = {
        {"both ends fixed, past mid-span", 0, 500, 5500, "175     ≦     500     OK", false},
        {"start end fixed, past mid-span", 1, 5500, 5500, "175     ≦     5500     OK", false},
        {"far end fixed, past mid-span", 2, 500, 5500, "175     ≦     (500)     OK", true},
        {"far end fixed, before mid-span", 2, 1000, 1000, "175     ≦     1000     OK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalcResult r = ResultR();
        r.SupportKind = 0;
        r.PinMode = c.pinMode;
        r.Lo = 6000;
        r.Lh_Real = c.lhReal;
        r.Lh_Real2 = c.lhReal2;
        r.Lh0 = 175;
        ASSERT_TRUE(Print(r));
        EXPECT_TRUE(Has(1, c.line));
        EXPECT_EQ(Has(1, note), c.noted);
    }
}

// Input the report does not expect still gives a document.
TEST_F(SelectionGuide, OddInputStillPrints)
{
    sleeve.SlvID = 9999;  // not on the beam
    CalcResult r = ResultR();
    r.Ring.RingType = 0;  // no family
    ASSERT_TRUE(Print(r));
    EXPECT_TRUE(Has(1, "１．設計仕様 ｜2FL｜X1"));
    EXPECT_FALSE(Has(1, "(1)ウェブ厚"));
    EXPECT_FALSE(Has(1, "tw：梁ウェブ厚"));
    EXPECT_FALSE(Drew("Draft1_JCSM"));
    EXPECT_FALSE(Drew("Draft1_AB"));
    EXPECT_TRUE(Drew("Draft2"));
    EXPECT_TRUE(Drew("Com_Mds_Judge"));
    EXPECT_FALSE(Drew("Com_Mdu_Judge_JCSM"));
    EXPECT_FALSE(Drew("Com_Mdu_Judge_AB"));
    EXPECT_EQ(vs.PageCount(), 4);
    // Zero capacities and ratios.
    EXPECT_TRUE(Has(2, "0"));
    EXPECT_TRUE(Has(4, "0.00"));
}

}  // namespace
