// The selection guide's strength section: capacities, the deciding load,
// stresses at the hole and the judgement, for a girder (pages 2 to 4) and
// for a small beam or a cantilever (page 2). Values set by hand; printed
// as their plain text after rounding to the decimals the report keeps.
#include <gtest/gtest.h>

#include "SelectionGuideSupport.h"

namespace {

using GuideTest::ResultR;
using SelectionGuideStrength = GuideTest::SelectionGuideTest;

// Builds on ResultR() by giving each strength field a value of its own where a mix-up would
// matter, so a number found on a page points to the field it came from. The values are set by hand
// and not derived from each other; a test changes only the fields it is about before printing.
CalcResult Loaded()
{
    CalcResult r = ResultR();
    r.Malh = 120;
    // 57.35 and 80.25 carry one decimal more than the full guide prints, so they must come out as
    // 57.4 and 80.3. Changing them to round numbers would leave the rounding untested.
    r.Malhf = 57.35;
    r.Qalh = 80.25;
    r.Mash = 180;
    r.Mashf = 90;
    r.Qash = 120;
    r.Muh = 200;
    r.Muhf = 100;
    r.Quh = 150;
    r.Male = 110;
    r.Qale = 70;
    r.Mase = 165;
    r.Qase = 105;
    r.Ze = 345678;
    r.Mue = 250;
    r.Que = 77.7;
    // Kept different from Que, so that the test can tell which of the two the "Que=" line takes.
    r.Que_Edge = 88.8;
    r.W = 24.3;
    r.I = 200000000;
    r.LhCase = 4;
    // Element 0 has no line of its own; elements 1 to 4 belong to the criteria printed as 1) to
    // 4). A false element adds "→未考慮" to its line.
    r.LhWork = {false, true, true, true, true};
    r.FloorLoad = 10000;
    r.Lw = 6000;
    r.Lambda = 100;
    r.DeflN = 300;
    r.Mdl = 12.5;
    r.Qdl = 20;
    r.Mdsh1 = 40;
    r.Qdsh1 = 30;
    r.Mdsh2 = -30.5;
    r.Qdsh2 = 25;
    // Qk and Qm are the larger of their two candidates, max(15, 10) = 15 here and max(22, 18) = 22
    // below. Keep that relation when changing the numbers, since the page prints them as such a
    // maximum.
    r.Qk = 15;
    r.Qk1 = 15;
    r.Qk2 = 10;
    r.Mduh1 = 60;
    r.Qduh1 = 45;
    r.Mduh2 = -50;
    r.Qduh2 = 35;
    r.Qm = 22;
    r.Qm1 = 22;
    r.Qm2 = 18;
    r.X1 = 750;
    r.MQRatioL = 1;
    r.QRatioL = 0;
    // The verdict is set apart from the ratios: a ratio of 1 would print as 1.00 and the cell must
    // still read NG, so the table has to follow this flag and not judge the ratios again.
    r.JudgeL = false;
    // The arrays for short-term and ultimate use elements 1 and 2 for the two load directions;
    // element 0 is only a filler. 0.456 is there to be printed as 0.46.
    r.MQRatioS = {0, 0.456, 0.5};
    r.QRatioS = {0, 0.25, 0.2};
    r.JudgeS = {false, true, true};
    r.MQRatioU = {0, 0.7, 1.2};
    r.QRatioU = {0, 0.3, 0.35};
    r.JudgeU = {false, true, false};
    return r;
}

TEST_F(SelectionGuideStrength, GirderPagesInTheirOrder)
{
    ASSERT_TRUE(Print(Loaded()));
    // Fatal on purpose: the checks below read pages 2 to 4 by number, so they mean nothing if the
    // page breaks fall elsewhere.
    ASSERT_EQ(vs.PageCount(), 4);
    for (const char* t : {"(1)ウェルコル補強による貫通孔断面の耐力【ウェルコル評定評価式より】", "【長期許容耐力】",
                          "Malh=", "120", "57.4", "80.3", "kN･m", "・・・a ", "【短期許容耐力】", "【終局耐力】", "Muhf=",
                          "(2)無孔梁の断面耐力", "=110 kN･m", "=70 kN", "Ze･bF", "=345678 mm", "=250 kN･m",
                          "=88.8 kN", "(3)孔位置応力", "  【長期許容時の孔位置応力】", "=24.3 kN/m",
                          "=200000000 mm4", "E = 205000 N/mm2", "12.5 kN・m", "20 kN",
                          "  D,B,h,tw,tfは図２参照　　　　bF：はり材の材料強度[N/mm2]"})
        EXPECT_TRUE(Has(2, t)) << t;
    EXPECT_FALSE(Has(2, "=77.7 kN"));  // Que= shows the end's ultimate shear
    for (const char* t : {"  【短期許容時の孔位置応力】", "  【終局時の孔位置応力】", "40 kN・m", "-30.5", " kN・m",
                          "max(Qk',Qk'')", "max(Qm',Qm'')", "かつ0≦X1≦Lo/2", "750 mm", "-50",
                          "上記Mds、Qds式のLhをLh'=Lo-Lhと置換えて検討", "上記Mdu、Qdu式のLhをLh'=Lo-Lhと置換えて検討"})
        EXPECT_TRUE(Has(3, t)) << t;
    for (const char* t : {"(4)判定", "長期時:", "短期時:", "終局時:", "判定(応力/耐力)", "孔位置応力",
                          "ウェルコル補強耐力", "MQ検定", "Q検定", "判定", "長期", "短期", "終局", "正加力", "負加力",
                          "1.00", "0.00", "0.46", "0.25", "1.20", "0.35", "-"})
        EXPECT_TRUE(Has(4, t)) << t;
    EXPECT_TRUE(Has(4, std::string(73, ' ') + "(単位M：kNm、Q：kN)"));
    // Verdicts: long-term NG, short-term OK OK, ultimate OK NG.
    EXPECT_EQ(CountOf(4, "NG"), 2);
    // Short-term gives two OK and ultimate one; the two NG are long-term and the second ultimate
    // direction.
    EXPECT_EQ(CountOf(4, "OK"), 3);
    // A failing verdict stays black, unlike the red warnings under the design data on page 1.
    EXPECT_EQ(Find(Texts(4), "NG")->op->color, QColor(0, 0, 0));
    // The short-term capacities span both directions' rows.
    const auto texts = Texts(4);
    const auto* mash = Find(texts, "180");
    ASSERT_TRUE(mash && mash->op->clip);
    // Two rows of 300 twips merged into one cell, because one capacity serves both load directions
    // while each direction has its own stress.
    EXPECT_EQ(mash->op->clip->height(), 600);
    EXPECT_EQ(mash->op->clip->left(), 4000);
}

// Block (2)'s formula pictures stand in the rows left for them.
TEST_F(SelectionGuideStrength, GirderPicturesInTheirRows)
{
    ASSERT_TRUE(Print(Loaded()));
    const auto page2 = Texts(2);
    const auto* head = Find(page2, "【長期許容耐力】");
    const auto* ze = Find(page2, "Ze=");
    const auto* que = Find(page2, "Que=");
    ASSERT_TRUE(head && ze && que);
    // The second 【長期許容耐力】 is block (2)'s first row.
    double top = 0;
    // No break here: the loop runs on so that the last match wins, which is the heading in block
    // (2). The check on head above ensures there is at least one match; otherwise top would stay
    // 0.
    for (const auto& t : page2)
        if (t.text == "【長期許容耐力】") top = t.op->clip->top();
    EXPECT_EQ(Picture("Com_Ze")->y, top + 1500);
    // The same place reached from the label, so the picture must fit both the fixed offset of five
    // 300 rows and the row that holds "Ze=".
    EXPECT_EQ(Picture("Com_Ze")->y, ze->op->clip->top());
    EXPECT_EQ(Picture("Com_Que")->y, que->op->clip->top());
    EXPECT_EQ(Picture("Com_Ze")->x, 1800);
    const auto* w = Find(page2, "w=");
    ASSERT_TRUE(w);
    EXPECT_EQ(Picture("O_w")->y, w->op->clip->top());
    EXPECT_EQ(Picture("Com_I")->y, w->op->clip->top() + 600);
    const auto* mdl = Find(page2, "Mdl=");
    ASSERT_TRUE(mdl);
    EXPECT_EQ(Picture("Com_Mdl")->y, mdl->op->clip->top());
    // Takes 302 * 5 = 1510 twips below the picture's top as its lower end. The added 1 lets the
    // diagram touch the table but not run into it.
    EXPECT_LT(Picture("O_Long")->y + 302 * 5, mdl->op->clip->top() + 1);  // the diagram ends above the table
    const auto page3 = Texts(3);
    const auto* qk = Find(page3, "Qk'=");
    const auto* x1 = Find(page3, "X1=");
    ASSERT_TRUE(qk && x1);
    EXPECT_EQ(Picture("Com_Qk'")->y, qk->op->clip->top());
    EXPECT_EQ(Picture("Com_X1")->y, x1->op->clip->top());
    for (const char* key : {"O_Short", "O_Ult", "Com_Mds", "Com_Qds", "Com_Qk''", "Com_Mdu", "Com_Qdu", "Com_Qm'",
                            "Com_Qm''", "Com_Mdl_Judge", "Com_Mds_Judge", "Com_Mdu_Judge_JCSM"})
        EXPECT_TRUE(Drew(key)) << key;
}

// How w was decided, and which criteria were considered.
TEST_F(SelectionGuideStrength, LoadDecisionAndCriteria)
{
    // LhCase does not use the numbers printed on the page: 4 stands for criterion 1), 5 for
    // criterion 4), and both 1 and 2 for criterion 2). An unknown value such as 9 also reads as
    // 2). Only 0 means a load given directly, which also adds a remark after the value of w.
    struct Case {
        int16_t lhCase;
        const char* decision;
        const char* load;
    } cases[] = {
        {0, "　　本検討では、等分布荷重を直接指定して検討を行う", "=24.3 kN/m(直接指定による)"},
        {1, "　　本検討では、2)長期許容耐力で決定", "=24.3 kN/m"},
        {2, "　　本検討では、2)長期許容耐力で決定", "=24.3 kN/m"},
        {3, "　　本検討では、3)たわみで決定", "=24.3 kN/m"},
        {4, "　　本検討では、1)床荷重で決定", "=24.3 kN/m"},
        {5, "　　本検討では、4)塑性化領域で決定", "=24.3 kN/m"},
        {9, "　　本検討では、2)長期許容耐力で決定", "=24.3 kN/m"},
    };
    for (const Case& c : cases) {
        CalcResult r = Loaded();
        r.LhCase = c.lhCase;
        ASSERT_TRUE(Print(r));
        EXPECT_TRUE(Has(2, c.decision)) << c.lhCase;
        EXPECT_TRUE(Has(2, c.load)) << c.lhCase;
    }

    CalcResult r = Loaded();
    // With no criterion considered, all four lines must still be printed, each with its mark.
    r.LhWork = {};
    ASSERT_TRUE(Print(r));
    for (const char* t : {"   1)床荷重P=10000N/m2、負担幅Lw=6000とした時のw   →未考慮",
                          "   2)無孔梁の長期許容耐力(M,Q)×λ(100%)となるw   →未考慮",
                          "   3)梁のたわみδが1/300となるw   →未考慮",
                          "   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2D)   →未考慮"})
        EXPECT_TRUE(Has(2, t)) << t;
    r.LhWork = {false, true, false, true, false};
    r.IsSRC = 1;
    ASSERT_TRUE(Print(r));
    for (const char* t : {"   1)床荷重P=10000N/m2、負担幅Lw=6000とした時のw", "   2)無孔梁の長期許容耐力(M,Q)×λ(100%)となるw   →未考慮",
                          "   3)梁のたわみδが1/300となるw",
                          "   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2Drc)   →未考慮"})
        EXPECT_TRUE(Has(2, t)) << t;
}

// The line on pinned ends or joints under the heading of block (3).
TEST_F(SelectionGuideStrength, PinnedEndOrJointLine)
{
    const std::string pin = "                           ※片ピン扱いとしてLo→Lo×2で検討";
    const std::string joint =
        "             ※継手位置を考慮して検討するため、以下Lo→Lo－2×Lt、Lh→Lh-Ltとして検討する";
    // Either pin mode brings the pin line, and it takes the place of the joint line when both
    // apply, as in the first case. JointUse counts only when it is 1; 2 prints nothing.
    struct Case {
        uint8_t pinMode, jointUse;
        bool pinLine, jointLine;
    } cases[] = {{1, 1, true, false}, {0, 1, false, true}, {0, 2, false, false}, {2, 0, true, false}};
    for (const Case& c : cases) {
        CalcResult r = Loaded();
        r.PinMode = c.pinMode;
        r.JointUse = c.jointUse;
        r.Lt = 850;
        ASSERT_TRUE(Print(r));
        EXPECT_EQ(Has(2, pin), c.pinLine) << int(c.pinMode) << int(c.jointUse);
        EXPECT_EQ(Has(2, joint), c.jointLine) << int(c.pinMode) << int(c.jointUse);
        const std::string legend =
            "Lo：スパン内法寸法 Lh：梁端部から貫通孔中心間距離  Lt:梁端部から継手までの寸法(mm)=850";
        // The legend on page 1 looks at JointUse alone, so the first case shows Lt there although
        // page 2 prints only the pin line.
        EXPECT_EQ(Has(1, legend), c.jointUse == 1) << int(c.jointUse);
    }
}

// The ultimate formula follows the ring family.
TEST_F(SelectionGuideStrength, UltimateFormulaByRingFamily)
{
    struct Case {
        uint8_t type;
        const char* key;
        bool nLine;
        double row3;
    } cases[] = {{5, "Com_Mdu_Judge_AB", true, 900}, {7, "Com_Mdu_Judge_AB", true, 900}, {1, "Com_Mdu_Judge_JCSM", false, 600}};
    for (const Case& c : cases) {
        CalcResult r = Loaded();
        r.Ring.RingType = c.type;
        // Set for every type, so that the missing n line of type 1 comes from its ring family and
        // not from an empty n.
        r.n = 1.523;
        ASSERT_TRUE(Print(r));
        const auto texts = Texts(4);
        const auto* longTerm = Find(texts, "長期時:");
        const auto* ultimate = Find(texts, "終局時:");
        ASSERT_TRUE(longTerm && ultimate);
        const auto* formula = Picture(c.key);
        ASSERT_TRUE(formula) << c.key;
        // The formula starts at the same offset in both families; only the height of the ultimate
        // row differs, 900 with the n line and 600 without.
        EXPECT_EQ(formula->y, longTerm->op->clip->top() + 1200) << int(c.type);
        EXPECT_EQ(formula->x, 2000);
        EXPECT_EQ(ultimate->op->clip->height(), c.row3) << int(c.type);
        EXPECT_EQ(Has(4, "n ：孔径と梁せいによる係数 n=1.523"), c.nLine) << int(c.type);
        EXPECT_EQ(Drew("Com_Mdu_Judge_AB") && Drew("Com_Mdu_Judge_JCSM"), false);
    }
}

// Small beams and cantilevers: long-term only, on one page after page 1.
TEST_F(SelectionGuideStrength, LongOnlyForSmallBeamsAndCantilevers)
{
    // Kind 3 shares the K_ pictures with the cantilever, although page 1 draws no Draft3 figure
    // for it.
    struct Case {
        uint8_t support;
        const char* prefix;
    } cases[] = {{1, "S_"}, {2, "K_"}, {3, "K_"}};
    for (const Case& c : cases) {
        CalcResult r = Loaded();
        r.SupportKind = c.support;
        // In a girder 5 names criterion 4), which these guides do not list, so the decision text
        // must fall back to 2).
        r.LhCase = 5;
        ASSERT_TRUE(Print(r));
        ASSERT_EQ(vs.PageCount(), 2) << int(c.support);
        for (const char* t : {"【長期許容耐力】", "Malh=", "57.4", "Ze･bF/1.5", "=345678 mm", "=70 kN",
                              "  等分布荷重(w)が作用するときの曲げ、せん断応力を算定する。wは次の1)～3)のうち、最も小さい値を",
                              "　本検討では、2)長期許容耐力で決定", "(4)判定", "長期時:", "長期", "1.00", "0.00", "NG"})
            EXPECT_TRUE(Has(2, t)) << int(c.support) << t;
        for (const char* t : {"【短期許容耐力】", "短期", "終局", "短期時:", "正加力", "Mds",
                              "   4)終局時に塑性化領域Lpの範囲外が塑性化しない上限のw　　Lp=max(0.1Lo,2D)"})
            EXPECT_FALSE(Has(2, t)) << int(c.support) << t;
        EXPECT_TRUE(Has(2, std::string(73, ' ') + "(単位M：kNm、Q：kN)"));
        const std::string p = c.prefix;
        for (const std::string& key : {p + "w", p + "Mdl", p + "Qdl", p + "Long", std::string("Com_I"),
                                       std::string("Com_Ze"), std::string("Com_Qale"), std::string("Com_Mdl_Judge")})
            EXPECT_TRUE(Drew(key)) << int(c.support) << key;
        EXPECT_FALSE(Drew("O_w"));
        EXPECT_FALSE(Drew("Com_Mds_Judge"));
        const auto texts = Texts(2);
        const auto* w = Find(texts, "w=");
        const auto* mdl = Find(texts, "Mdl=");
        const auto* qdl = Find(texts, "Qdl=");
        ASSERT_TRUE(w && mdl && qdl);
        EXPECT_EQ(Picture(p + "w")->y, w->op->clip->top());
        EXPECT_EQ(Picture("Com_I")->y, w->op->clip->top() + 750);
        EXPECT_EQ(Picture(p + "Qdl")->y, mdl->op->clip->top() + 750);
        EXPECT_EQ(qdl->op->clip->height(), 450);
        // The order is the reverse of the girder's page 2, where the diagram stands above the
        // stress table.
        EXPECT_GT(Picture(p + "Long")->y, qdl->op->clip->bottom());  // the diagram after the stresses
        EXPECT_EQ(CountOf(2, "12.5"), 1);  // the long-term row of the judgement table
    }
}

}  // namespace

namespace {

// Section 3 alone on the kit's printer in the guide's margins, with the
// kit's ring family: the girder's takes two more pages, the long-only one
// none.
TEST_F(SelectionGuideStrength, SectionThreeAloneOnTheKitsPrinter)
{
    struct Case {
        uint8_t support, family;
        int pages;
    } cases[] = {{0, 2, 3}, {0, 0, 3}, {1, 1, 1}};
    for (const Case& c : cases) {
        CalcResult r = Loaded();
        r.SupportKind = c.support;
        kit.TargetPrinter = &vs;
        // The section functions receive only the result and take printer and ring family from the
        // kit, so both must be set before the call. Family 2 is used here with a ring of family 1,
        // which shows that the kit's value decides.
        kit.RingFamily = c.family;
        vs.StartDoc();
        vs.MarginLeft(1000);
        vs.MarginRight(1440);
        vs.MarginTop(700);
        vs.MarginBottom(1440);
        vs.FontName("ＭＳ 明朝");
        if (c.support == 0) modPrint::PrintGuideStrengthGirder(r);
        else modPrint::PrintGuideStrengthLongOnly(r);
        vs.EndDoc();
        EXPECT_EQ(vs.PageCount(), c.pages) << int(c.support);
        EXPECT_TRUE(HasAnywhere("(4)判定")) << int(c.support);
        // Values as handed over: no rounding here.
        EXPECT_TRUE(HasAnywhere("57.35")) << int(c.support);
        // The judgement closes the section, so its texts are looked up on the last page, whichever
        // number that is.
        const auto texts = Texts(vs.PageCount());
        // Loaded() leaves n alone, hence n=0; the line depends on the family and not on the value.
        EXPECT_EQ(Find(texts, "n ：孔径と梁せいによる係数 n=0") != nullptr, c.family == 2) << int(c.support);
        EXPECT_EQ(Find(texts, "終局時:") != nullptr, c.support == 0) << int(c.support);
    }
}

}  // namespace
