// The range table of the report project on a recording engine: the pages
// per beam and ring family, what each block prints and where, the row
// limit, the excluded diameters, the colours and the batch document.
#include <gtest/gtest.h>

#include <functional>

#include <QFontMetricsF>

#include <QTemporaryDir>

#include "RangeTableSupport.h"
#include "support/KeptFolder.h"
#include "calc/modDummy.h"
#include "data/clsWELKORData.h"
#include "tests/support/StrictPdf.h"

namespace {

using namespace RangeTest;
using Names = std::vector<std::string>;

// The opening diameters that fit G1: its section is 400 deep and d/D may be at most 1/2, so the
// list ends at 400 / 2 = 200.
const Names kGirderDiameters{"100", "125", "150", "175", "200"};

class RangeTablePages : public RangeTableTest {};

TEST_F(RangeTablePages, OnePagePerBeamOfTheReportProject)
{
    Print(Ids());
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 3);
    // Has counts pages from 1 while Pages() is indexed from 0, hence the p - 1 for the
    // orientation.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(Has(p, "-" + std::to_string(p) + "-")) << p;
        EXPECT_TRUE(Has(p, "ウェルコルⅡ工法 設置可否範囲表")) << p;
        EXPECT_FALSE(vs.Pages()[static_cast<size_t>(p - 1)].Landscape) << p;
    }
    // The print leaves its pitch in kit. The positions checked further down rest on it: the first
    // two lines of the beam block stand at 1246 and 1546.
    EXPECT_EQ(kit.LinePitch, 300);
}

TEST_F(RangeTablePages, TheTableOfReportsHoldsItAsKind5)
{
    // Run finds the report by its kind instead of calling PrintRangeTable directly. B1 is left out
    // of the ids, so C1 moves up from page 3 to page 2 and the pages are seen to follow the id
    // list.
    ASSERT_TRUE(kit.Reports.Run(modPrint::kRangeTable,
                                {.store = store(), .printer = vs, .settings = settings, .count = 2, .ids = {G1, C1}}));
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has(1, "2FL ｜ X1 ｜ G1"));
    EXPECT_TRUE(Has(2, "3FL ｜ X2 ｜ C1"));
}

TEST_F(RangeTablePages, GirderPageTexts)
{
    Print({G1});
    ASSERT_EQ(vs.PageCount(), 1);
    // The blanks in front belong to the expected texts, so lost padding fails here just as changed
    // wording does.
    for (const char* t : {"梁仕様", "S造/大梁", "階名｜通り｜梁符号", "2FL ｜ X1 ｜ G1", "梁サイズ (材質)",
                          "H-400x200x8x13 (400N/m㎡)", "梁内法寸法Lo(mm)", " 6000", "設計条件", "等分布荷重(kN/ｍ)",
                          "   24.3", "無孔梁の長期耐力の 100% となる荷重", "貫通孔径比 d/D≦1/2 での各孔径の設置範囲",
                          " Ｊタイプ", " Ｃタイプ", " Ｓタイプ", " Ｍタイプ", " ウェルコル", " 貫通孔径", "1.5d",
                          "※塑性化領域への貫通孔は２箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。",
                          "Ａタイプ設置可能範囲", "Ｂタイプ設置可能範囲", "ウェブの幅厚比"})
        EXPECT_TRUE(Has(1, t)) << t;
    EXPECT_EQ(Diameters(1), kGirderDiameters);
    // Lines that depend on data G1 lacks: type A belongs to the larger diameters, the RC depth to
    // the SRC beam C1, the joint lines to a beam with a joint, and the last note to typed forces.
    for (const char* t : {" Ａタイプ", "RC梁成(mm)", "端部継手距離Lt(mm)", "　 継手内", "Lt", "はり成NG",
                          "注)孔位置設計応力が直接入力されているので、設置可能範囲が表示できません。"})
        EXPECT_FALSE(Has(1, t)) << t;
}

// Positions at a pitch of 300 twips: a text stands 40 below its line.
TEST_F(RangeTablePages, BlocksStandOnTheirLines)
{
    Print({G1});
    // Captions start at 1250 and their values at 4550, one line every 300 twips. The table follows
    // the same step: φ100 stands at 6346 and φ125 at 6346 + 300 = 6646.
    const struct {
        const char* text;
        double x, y;
    } cases[] = {
        {"梁仕様", 1100, 1246},
        {"2FL ｜ X1 ｜ G1", 4550, 1546},
        {"階名｜通り｜梁符号", 1250, 1546},
        {"H-400x200x8x13 (400N/m㎡)", 4550, 1846},
        {" 6000", 4550, 2146},
        {"ウェブの幅厚比", 1250, 2446},
        {"設計条件", 1100, 3646},
        {"等分布荷重(kN/ｍ)", 1250, 3946},
        {"   24.3", 3150, 3946},
        {"無孔梁の長期耐力の 100% となる荷重", 1250, 4246},
        {"貫通孔径比 d/D≦1/2 での各孔径の設置範囲", 1100, 5246},
        {" Ｊタイプ", 2600, 5746},
        {" Ｍタイプ", 8600, 5746},
        {"　 φ100", 1100, 6346},
        {"　 φ125", 1100, 6646},
        {"1.5d", 6420, 11850},
        {"※梁端部からの距離検討および梁天端からの高さの基準は、貫通孔の中心位置です。", 1100, 15000},
        {"※その他の適用範囲はカタログにて必ず確認して下さい。", 1100, 15720},
    };
    for (const auto& c : cases) {
        const PrintTest::PlacedText t = At(1, c.text);
        // At gives an empty text when nothing matches, so this stops the test before the
        // coordinates of a text that was not found are compared.
        ASSERT_EQ(t.text, c.text);
        EXPECT_DOUBLE_EQ(t.x, c.x) << c.text;
        EXPECT_DOUBLE_EQ(t.y, c.y) << c.text;
    }
    // Without the joint column the table runs from 1100 to 10100; its
    // closing line lies under the fifth diameter (row 24).
    bool top = false, closing = false;
    // The first row begins at 6296, so five diameters of one line each end at 6296 + 5 * 300 =
    // 7796. The loop also holds each line of the page to the right limit of 10900.
    for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, 1)) {
        const QLineF& q = l->line;
        if (q.x1() == 1100 && q.x2() == 10100 && q.y1() == 5696 && q.y2() == 5696) top = true;
        if (q.x1() == 1100 && q.x2() == 10100 && q.y1() == 7796 && q.y2() == 7796) closing = true;
        EXPECT_LE(std::max(q.x1(), q.x2()), 10900) << q.x1() << "," << q.y1();
    }
    EXPECT_TRUE(top);
    EXPECT_TRUE(closing);
}

TEST_F(RangeTablePages, TypedForcesGiveNoLoadLinesAndTheirNote)
{
    Print({B1});
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has(1, "S造/小梁"));
    EXPECT_TRUE(Has(1, "設計条件"));
    EXPECT_FALSE(Has(1, "等分布荷重(kN/ｍ)"));
    EXPECT_FALSE(HasPart(1, "となる荷重"));
    // The note stands right under the closing line of five diameters.
    const PrintTest::PlacedText note = At(1, "注)孔位置設計応力が直接入力されているので、設置可能範囲が表示できません。");
    ASSERT_FALSE(note.text.empty());
    // The closing line lies at 7796 and the note 50 below it, the same gap as between the top of
    // the first row (6296) and its text (6346).
    EXPECT_DOUBLE_EQ(note.y, 7846);
    // With typed forces the rows must not raise the not-applicable flag, so neither the message
    // nor a cell with that wording may appear.
    EXPECT_FALSE(HasPart(1, "適用不可："));
    EXPECT_FALSE(HasPart(1, "適用不可"));
}

TEST_F(RangeTablePages, CantileverWithJointPrintsPairsOfLines)
{
    Print({C1});
    ASSERT_EQ(vs.PageCount(), 1);
    // This beam's heading carries no d/D limit, so it is the short form that is expected here and
    // the ratio part that is ruled out below.
    for (const char* t : {"SRC造/片持梁", "RC梁成(mm)", "800", "端部継手距離Lt(mm)", "850      継手位置を考慮する",
                          "各孔径の設置範囲", "Ａタイプ設置可能範囲", "Ａタイプ", "Ｂタイプ", "Lt", "柱", "3d",
                          "※塑性化領域への貫通孔は１箇所のみです。　※別途、連続孔の適用範囲(P,P')を確認して下さい。"})
        EXPECT_TRUE(Has(1, t)) << t;
    EXPECT_FALSE(HasPart(1, "貫通孔径比"));
    EXPECT_FALSE(Has(1, "ウェブの幅厚比"));
    EXPECT_TRUE(HasPart(1, "注)表中の継手内の各Lh寸法最大値は端部継手距離Ltの寸法"));
    EXPECT_TRUE(HasPart(1, "　 確保して下さい(下図参照)。"));
    EXPECT_EQ(At(1, "3d").x, 6720);
    EXPECT_EQ(At(1, "3d").y, 11830);
    EXPECT_EQ(At(1, "Lt").x, 6800);
    EXPECT_EQ(At(1, "Lt").y, 4750);
    // Each diameter once, half a line above its 継手外 line, between 継手内 and 継手外.
    const auto texts = Texts(1);
    // The three kinds of label are gathered separately in print order, so that entry i of each
    // list belongs to the same diameter.
    std::vector<double> inside, outside, dias;
    for (const auto& t : texts) {
        if (t.text == "　 継手内") inside.push_back(t.y);
        if (t.text == "　 継手外") outside.push_back(t.y);
        if (t.text.rfind("　 φ", 0) == 0) dias.push_back(t.y);
    }
    // The size checks come before any indexing: with a missing label, inside[0] or outside[i]
    // would read past the end of its list.
    ASSERT_FALSE(dias.empty());
    ASSERT_EQ(inside.size(), dias.size());
    ASSERT_EQ(outside.size(), dias.size());
    EXPECT_DOUBLE_EQ(inside[0], 6346);
    EXPECT_DOUBLE_EQ(outside[0], 6646);
    // A diameter is centred over its pair of lines: for the first one (6346 + 6646) / 2 = 6496.
    for (size_t i = 0; i < dias.size(); ++i) EXPECT_DOUBLE_EQ(dias[i], (inside[i] + outside[i]) / 2) << i;
    EXPECT_EQ(At(1, "　 継手内").x, 2100);
    // The joint column takes 1000 twips between the diameters and the types, which moves the J
    // heading from 2600, as on the page of G1, to 3600.
    EXPECT_EQ(At(1, " Ｊタイプ").x, 3600);
}

TEST_F(RangeTablePages, RowLimitAndRingFamilies)
{
    // A depth of 1200 at d/D up to 1/2 admits diameters up to 600, enough to fill both ring
    // families. The joint distance of 850 makes each diameter take two lines.
    const int32_t big = AddBuiltUpBeam("G9", "1200*400*16*32", 1, 850);
    Print({big});
    ASSERT_EQ(vs.PageCount(), 3);
    // A page holds 16 table lines, so 16 / 2 = 8 diameters fit. The ninth, 400, goes to a page of
    // its own, and 450 starts the A and B family on a new page although page 2 still has room.
    EXPECT_EQ(Diameters(1), (Names{"100", "125", "150", "175", "200", "250", "300", "350"}));
    EXPECT_EQ(Diameters(2), (Names{"400"}));
    EXPECT_TRUE(Has(2, " Ｊタイプ"));
    EXPECT_TRUE(Has(3, " Ａタイプ"));
    EXPECT_TRUE(Has(3, " Ｂタイプ"));
    EXPECT_FALSE(Has(3, " Ｊタイプ"));
    ASSERT_FALSE(Diameters(3).empty());
    EXPECT_EQ(Diameters(3).front(), "450");
    // A continuation page repeats the beam block and the closing notes, so each sheet can be read
    // by itself.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(Has(p, "梁仕様")) << p;
        EXPECT_TRUE(Has(p, "※その他の適用範囲はカタログにて必ず確認して下さい。")) << p;
        EXPECT_TRUE(Has(p, "BH-1200x400x16x32 (400N/m㎡)")) << p;
    }
}

TEST_F(RangeTablePages, ExcludedDiametersTakeNoLine)
{
    // Without 150 the first family has eight diameters, which just fill one page, and the total
    // drops from 3 pages to 2. The entry "50," must match a whole diameter: it may not strike out
    // 150, 250 or 350, so its result equals that of the empty list.
    const struct {
        const char* exclude;
        int pages;
        Names first;
    } cases[] = {
        {"150,", 2, {"100", "125", "175", "200", "250", "300", "350", "400"}},
        {"50,", 3, {"100", "125", "150", "175", "200", "250", "300", "350"}},
        {"", 3, {"100", "125", "150", "175", "200", "250", "300", "350"}},
    };
    for (const auto& c : cases) {
        // Each case adds a beam of its own and prints by the returned id, so an exclusion list
        // from an earlier case cannot carry over.
        const int32_t big = AddBuiltUpBeam("G9", "1200*400*16*32", 1, 850);
        SetBeam(big, [&](GirderRecord& g) { g.HoleExclude = c.exclude; });
        Print({big});
        ASSERT_EQ(vs.PageCount(), c.pages) << c.exclude;
        EXPECT_EQ(Diameters(1), c.first) << c.exclude;
        EXPECT_TRUE(Has(c.pages, " Ａタイプ")) << c.exclude;
    }
}

TEST_F(RangeTablePages, BeamWithoutPrintedDiametersGetsOnePageWithoutRows)
{
    // Two ways to end up without rows: every diameter that fits is excluded, or the size is not
    // found, in both the member and its end member. The head and the notes must still be printed.
    const std::vector<std::function<void(GirderRecord&)>> changes{
        [](GirderRecord& g) { g.HoleExclude = "100,125,150,175,200,"; },
        [](GirderRecord& g) { g.Size = g.SizeLF = "999*999*9*9"; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        // SetBeam changes the stored beam, so the second round keeps the exclusions of the first.
        // The check after the loop reads the page of that last round.
        SetBeam(G1, changes[i]);
        Print({G1});
        ASSERT_EQ(vs.PageCount(), 1) << i;
        EXPECT_TRUE(Has(1, " Ｊタイプ")) << i;
        EXPECT_TRUE(Diameters(1).empty()) << i;
        EXPECT_TRUE(Has(1, "※その他の適用範囲はカタログにて必ず確認して下さい。")) << i;
    }
    // A size that does not resolve admits nothing, so no web rank either.
    EXPECT_FALSE(Has(1, "ウェブの幅厚比"));
}

TEST_F(RangeTablePages, UnknownIdsAreSkippedAndNoneGivesOneBlankPage)
{
    // Ids without a beam use up neither a page nor a page number: G1 is second in the list and
    // still gets -1-.
    Print({999, G1, 998});
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has(1, "2FL ｜ X1 ｜ G1"));
    EXPECT_TRUE(Has(1, "-1-"));
    // An empty id list still has to finish a document with one page, because the caller expects
    // something to show. A second printer keeps the page of G1 out of the count.
    VSPrinter fresh;
    modPrint::PrintRangeTable({.store = store(), .printer = fresh, .settings = settings, .count = 0, .ids = {}});
    EXPECT_TRUE(fresh.DocFinished());
    EXPECT_EQ(fresh.PageCount(), 1);
    EXPECT_TRUE(PrintTest::Texts(fresh, 1).empty());
}

TEST_F(RangeTablePages, OwnDocumentNumbersFromTheStartPage)
{
    // Two pages from number 7 are marked 7 and 8, and kit is left at 9, the number the next page
    // would take.
    settings.StartPageNo = 7;
    Print({G1, B1});
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has(1, "-7-"));
    EXPECT_TRUE(Has(2, "-8-"));
    EXPECT_EQ(kit.PageNo, 9);
}

TEST_F(RangeTablePages, BatchContinuesTheOpenDocument)
{
    // The batch has already put text on its first page. The range table must go on there, and it
    // takes the printer from kit.TargetPrinter and the number from kit.PageNo.
    vs.StartDoc();
    vs.CurrentX(1000);
    vs.CurrentY(1000);
    vs.Text("batch");
    kit.TargetPrinter = &vs;
    kit.PageNo = 4;
    // In batch mode the printer handed over in the request stays untouched; it is passed only to
    // show that no page lands on it.
    VSPrinter other;
    modPrint::PrintRangeTable({.store = store(),
                               .printer = other,
                               .settings = settings,
                               .count = 2,
                               .ids = {G1, B1},
                               .document = modPrint::Document::InBatch});
    EXPECT_EQ(other.PageCount(), 0);
    // The document stays open for the next report of the batch. Numbers 4 and 5 are used up, so
    // the counter stands at 6.
    EXPECT_FALSE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has(1, "batch"));
    EXPECT_TRUE(Has(1, "-4-"));
    EXPECT_TRUE(Has(1, "2FL ｜ X1 ｜ G1"));
    EXPECT_EQ(kit.PageNo, 6);
    // Ending the document is the caller's task in batch mode, and it must not add a page.
    vs.EndDoc();
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has(2, "-5-"));
    EXPECT_TRUE(Has(2, "2FL ｜ Y1 ｜ B1"));
}

// The band of the C type on the first row, and the label band.
TEST_F(RangeTablePages, BandColoursFollowColourPrinting)
{
    const struct {
        bool colour;
        QColor c, label;
    } cases[] = {
        {true, QColor(255, 153, 204), QColor(255, 204, 153)},
        {false, QColor(180, 180, 180), QColor(180, 180, 180)},
    };
    for (const auto& c : cases) {
        settings.ColorPrint = c.colour;
        Print({G1});
        bool band = false, label = false;
        for (const auto* r : PrintTest::OpsOf<PrintOps::Rect>(vs, 1)) {
            // The C column runs from 4100 to 6100 and the first row from 6296 to 6596. The
            // rectangle is compared exactly, so the flags below also catch a band that is missing
            // or shifted.
            if (r->rect == QRectF(QPointF(4100, 6296), QPointF(6100, 6596))) {
                band = true;
                EXPECT_EQ(r->brush.color(), c.c) << c.colour;
            }
            if (r->rect == QRectF(QPointF(1100, 6296), QPointF(2100, 6596))) {
                label = true;
                EXPECT_EQ(r->brush.color(), c.label) << c.colour;
            }
        }
        EXPECT_TRUE(band) << c.colour;
        EXPECT_TRUE(label) << c.colour;
    }
}

TEST_F(RangeTablePages, DepthMarkOnlyForDeepBuiltUpSections)
{
    const int32_t deep = AddBuiltUpBeam("G8", "2450*400*22*40", 0, 0);
    // The mark needs both a deep section and the option of the project: the 2450 deep beam loses
    // it with option 0, and the 400 deep G1 never gets it. Without colour printing it turns from
    // red to black.
    const struct {
        int32_t beam;
        bool colour;
        uint8_t option;
        bool shown;
        QColor colourOfMark;
    } cases[] = {
        {deep, true, 1, true, QColor(255, 0, 0)},
        {deep, false, 1, true, QColor(0, 0, 0)},
        {deep, true, 0, false, {}},
        {G1, true, 1, false, {}},
    };
    for (const auto& c : cases) {
        FloorRecord project;
        store().GetFloor(1, project, 1);
        // The option lives in the project's floor record, not in the beam, so it is read, changed
        // and stored again before each print.
        project.HariseiChk = c.option;
        store().SetFloor(project, false);
        settings.ColorPrint = c.colour;
        Print({c.beam});
        const PrintTest::PlacedText mark = At(1, "はり成NG");
        EXPECT_EQ(!mark.text.empty(), c.shown) << c.beam << c.colour << int(c.option);
        if (!c.shown) continue;
        // The mark shares the line of the beam size at 1846, left of the value that starts at
        // 4550.
        EXPECT_EQ(mark.x, 3400);
        EXPECT_EQ(mark.y, 1846);
        EXPECT_EQ(mark.op->color, c.colourOfMark);
    }
}

TEST_F(RangeTablePages, SlenderWebOutsideTheRangeOfApplication)
{
    const int32_t slender = AddBuiltUpBeam("G7", "1200*200*6*16", 0, 0);
    GirderRecord g = Beam(slender);
    // The evaluation works on the resolved section, so this has to come before
    // EvaluateGirderHoles.
    modMain::ResolveGirderSection(g);
    List1<double> dias;
    ZoneTable rows;
    uint8_t rank = 0, rankOut = 0, rankIn = 0;
    double w = 0;
    int16_t lhNo = 0;
    modDummy::EvaluateGirderHoles(store(), g, dias, rows, rank, rankOut, rankIn, true, w, lhNo);
    // These conditions are checked on the calculation itself: rank 4 and a first row that is not
    // valid. Only then does the red text on the page prove what the printer makes of them.
    ASSERT_EQ(rank, 4);
    ASSERT_GT(rows.Count(), 0);
    ASSERT_FALSE(modDummy::ChkResultValid(store(), rows.Result[1], rows.NGCode[1]));
    Print({slender});
    const PrintTest::PlacedText fd = At(1, "FD(適用範囲外)");
    ASSERT_FALSE(fd.text.empty());
    EXPECT_EQ(fd.op->color, QColor(255, 0, 0));
}

TEST_F(RangeTablePages, HoleRatioAndPitchTexts)
{
    const struct {
        double ratio, pitch;
        const char* heading;
        const char* factor;
    } cases[] = {
        {0.5, 1.5, "貫通孔径比 d/D≦1/2 での各孔径の設置範囲", "1.5d"},
        {0.5004, 2, "貫通孔径比 d/D≦1/2 での各孔径の設置範囲", "2d"},
        {2.0 / 3.0, 1.75, "貫通孔径比 d/D≦2/3 での各孔径の設置範囲", "1.75d"},
        {0.6, 3, "貫通孔径比 d/D? での各孔径の設置範囲", "3d"},
    };
    for (const auto& c : cases) {
        SetBeam(G1, [&](GirderRecord& g) { g.HoleRatio = c.ratio; });
        FloorRecord project;
        store().GetFloor(1, project, 1);
        project.Pitch = c.pitch;
        store().SetFloor(project, false);
        Print({G1});
        EXPECT_TRUE(Has(1, c.heading)) << c.ratio;
        EXPECT_EQ(At(1, c.factor).x, 6420) << c.factor;
    }
}

// Every optional line of the beam data block: end member, joint distance,
// the web line on line 8; the end member's rank stands beside the end
// member's size on line 5 (on line 8 its box would lie on the sketch).
TEST_F(RangeTablePages, EndMemberLinesAndWebLine)
{
    const int32_t big = AddBuiltUpBeam("G9", "1200*400*16*32", 1, 850);
    SetBeam(big, [](GirderRecord& g) {
        g.MemberLF = 1;
        g.JointUse = 1;
    });
    Print({big});
    const struct {
        const char* text;
        double x, y;
    } cases[] = {
        {"梁サイズ (材質)", 1250, 1846},
        {"端部梁サイズ (材質)", 1250, 2146},
        {"BH-1200x400x16x32 (400N/m㎡)", 4550, 2146},
        {"梁内法寸法Lo(mm)", 1250, 2446},
        {"端部継手距離Lt(mm)", 1250, 2746},
        {"850      継手位置を考慮する", 4550, 2746},
        {"ウェブの幅厚比", 1250, 3046},
        {"FC", 4550, 3046},
        {"端部ウェブの幅厚比", 7875, 2146},
        {"FC", 9850, 2146},
    };
    for (const auto& c : cases) {
        bool found = false;
        // FC stands on the page twice, at 4550 and at 9850, so text and position have to match
        // together; a search by text alone could find the wrong one.
        for (const auto& t : Texts(1))
            if (t.text == c.text && t.x == c.x && t.y == c.y) found = true;
        EXPECT_TRUE(found) << c.text << " at " << c.x << "," << c.y;
    }
    // Rank FC with the web option on carries the plastic-zone note after it.
    EXPECT_TRUE(Has(1, "　塑性化領域=max(0.1Lo,2D)には設置できません"));
    FloorRecord project;
    store().GetFloor(1, project, 1);
    // Switching the option off removes only the plastic-zone note; the rank itself stays.
    project.WebRatioChk = 0;
    store().SetFloor(project, false);
    Print({big});
    EXPECT_FALSE(Has(1, "　塑性化領域=max(0.1Lo,2D)には設置できません"));
    EXPECT_TRUE(Has(1, "FC"));
}

// The elevation sketch keeps its place (5700, 3150) to (11200, 5350); the
// right-hand cells of the beam block end above it, also with every
// optional line and the end member's rank.
TEST_F(RangeTablePages, RightHandCellsStayAboveTheSketch)
{
    const QRectF sketch(5700, 3150, 5500, 2200);
    const int32_t beam = AddBuiltUpBeam("G9", "1200*400*16*32", 1, 850);
    SetBeam(beam, [](GirderRecord& g) {
        g.MemberLF = 1;
        g.JointUse = 1;
    });
    Print({beam});
    const auto label = At(1, "端部ウェブの幅厚比");
    ASSERT_FALSE(label.text.empty());
    const double bottom = label.y + QFontMetricsF(label.op->font).height();
    EXPECT_LT(bottom, sketch.top()) << "the label reaches " << bottom;
    for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, 1)) {
        const QLineF& line = l->line;
        // A right-hand cell's rules: across from 7800 to 10900, upright at
        // 9700 and 10900 over one line.
        const bool across = std::min(line.x1(), line.x2()) == 7800 && std::max(line.x1(), line.x2()) == 10900;
        const bool upright = line.x1() == line.x2() && (line.x1() == 9700 || line.x1() == 10900) &&
                             std::abs(line.y2() - line.y1()) == 300;
        // Rules below 6000 belong to the table further down and are passed over. The ends are
        // compared through min and max because a line may be drawn in either direction.
        if (!(across || upright) || std::max(line.y1(), line.y2()) > 6000) continue;
        EXPECT_LT(std::max(line.y1(), line.y2()), sketch.top())
            << "rule " << line.x1() << "," << line.y1() << " - " << line.x2() << "," << line.y2();
    }
}

}  // namespace

namespace {

using RangeTest::RangeTableTest;

// A segment meets a box when it has a point inside it or crosses an edge.
bool Meets(const QLineF& line, const QRectF& box)
{
    // A line wholly inside the box crosses no edge, so its ends are tested first. A line running
    // right through has both ends outside and is found by the edges.
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// Every line of the page, the edges of its frames among them.
std::vector<QLineF> PageLines(const VSPrinter& vs, int page)
{
    std::vector<QLineF> out;
    for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, page)) out.push_back(l->line);
    for (const auto* r : PrintTest::OpsOf<PrintOps::Rect>(vs, page)) {
        // A rectangle may be stored with negative width or height; normalizing makes its named
        // corners the real ones before the edges are built.
        const QRectF b = r->rect.normalized();
        out.insert(out.end(), {QLineF(b.topLeft(), b.topRight()), QLineF(b.topRight(), b.bottomRight()),
                               QLineF(b.bottomRight(), b.bottomLeft()), QLineF(b.bottomLeft(), b.topLeft())});
    }
    return out;
}

class RangeTableSketchLabels : public RangeTableTest {};

// The labels of the zone sketch stand clear of every line of the page: the
// sketch's own dimension and extension lines and the rules of the beam
// block beside it, also when the block holds every optional line.
TEST_F(RangeTableSketchLabels, NoLineCrossesALabel)
{
    struct Case {
        const char* name;
        uint8_t jointLF, memberLF;
        double jointDis;
    };
    const Case cases[] = {
        {"joint and end member", 1, 1, 850},
        {"joint", 1, 0, 850},
        {"end member without joint distance", 1, 1, 0},
        {"neither", 0, 0, 0},
    };
    const QRectF sketch(5700, 3150, 5500, 2200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t beam = AddBuiltUpBeam("G9", "1200*400*16*32", c.jointLF, c.jointDis);
        SetBeam(beam, [&](GirderRecord& g) {
            g.MemberLF = c.memberLF;
            g.JointUse = 1;
        });
        Print({beam});
        ASSERT_TRUE(HasPart(1, "ウェブの幅厚比"));
        const std::vector<QLineF> lines = PageLines(vs, 1);
        int labels = 0;
        for (const auto& t : Texts(1)) {
            // A text counts as a sketch label when its starting point lies in the sketch area.
            // Blank texts are skipped, since a line through them hides nothing.
            if (!sketch.contains(QPointF(t.x, t.y)) || QString::fromStdString(t.text).trimmed().isEmpty()) continue;
            ++labels;
            const QFontMetricsF m(t.op->font);
            const QRectF box(t.x, t.y, m.horizontalAdvance(t.op->text), m.ascent() + m.descent());
            for (const QLineF& l : lines)
                EXPECT_FALSE(Meets(l, box)) << "\"" << t.text << "\" at " << t.x << "," << t.y << " (to "
                                            << box.right() << "," << box.bottom() << ") by " << l.x1() << ","
                                            << l.y1() << " - " << l.x2() << "," << l.y2();
        }
        // Guards against a test that passes because the filter above let no labels through.
        EXPECT_GT(labels, 10);
        // Written for a look by eye.
        QTemporaryDir scratch;
        // Without a folder to keep samples in, the file goes to the scratch folder, which is
        // deleted at the end of each round, so the PDF has to be checked before that.
        const QString keep = KeptFolder();
        const QString pdf = (keep.isEmpty() ? scratch.path() : keep) + "/" + QString::fromUtf8(c.name) + ".pdf";
        EXPECT_TRUE(vs.ExportPdf(pdf.toStdString()));
        EXPECT_STRICT_PDF(pdf);
    }
}

}  // namespace
