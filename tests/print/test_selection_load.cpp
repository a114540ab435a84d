// The selection table's second table: the uniform-load conditions of the
// beams, 36 a page, with the governing criterion marked.
#include <gtest/gtest.h>

#include "calc/HoleEngine.h"
#include "support/PdfPages.h"
#include "SelectionTableSupport.h"

namespace {

using namespace SelTest;

// The tests change beams in the store, print a list of beam ids with Print and read the recorded
// last page. Most checks go through RowOf, which rebuilds one table row as a list of strings; a
// beam is found by its first cell, the floor name and the beam's number on that floor, such as
// 2FL-1.
class SelectionTableLoad : public SelectionTableTest {
protected:
    // The load table stands on the last page.
    int LoadPage() const { return vs.PageCount(); }
    // The texts of the table row whose first cell is label, left to right.
    std::vector<std::string> RowOf(int page, const std::string& label) const
    {
        const PrintOps::Text* first = Op(page, label);
        std::vector<std::pair<double, std::string>> cells;
        // A label that is missing, or stands outside a table cell, gives an empty list, so callers
        // that index the result check its size first.
        if (first == nullptr || !first->clip) return {};
        // Cells of one row share the top of their clip, and that is how the row is gathered. A
        // cell with two lines contributes two entries.
        for (const auto& t : Texts(page))
            if (t.op->clip && t.op->clip->top() == first->clip->top()) cells.push_back({t.op->clip->left(), t.text});
        // Two lines in one cell have the same left edge. The stable sort compares only that edge
        // and so keeps them in the order in which they were drawn.
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> out;
        for (const auto& c : cells) out.push_back(c.second);
        return out;
    }
};

TEST_F(SelectionTableLoad, RowsOfTheReportProject)
{
    Print(Ids());
    const int p = LoadPage();
    // The load 24.3 is marked at 100※, the column of the long-term strength criterion. Both
    // columns of the floor load criterion, 10000 and 6000, stay unmarked.
    EXPECT_EQ(RowOf(p, "2FL-1"), (std::vector<std::string>{"2FL-1", "X1", "S造/大梁", "G1", "H-400x200x8x13", "235",
                                                           "6000", "24.3", "10000", "6000", "100※", "300", "○", "-",
                                                           "自動"}));
    EXPECT_EQ(RowOf(p, "2FL-2"), (std::vector<std::string>{"2FL-2", "Y1", "S造/小梁", "B1", "H-400x200x8x13", "235",
                                                           "6000", "-", "-", "-", "-", "-", "-", "-", "指定"}));
    // The size cell has two lines here, so entries 4 and 5 both belong to the size column and the
    // later columns move one place to the right.
    const auto c1 = RowOf(p, "3FL-1");
    ASSERT_GE(c1.size(), 7u);
    EXPECT_EQ(c1[2], "SRC造/片持梁");
    // The joint shows the end member's line first.
    EXPECT_EQ(c1[4], "H-400x200x8x13(端部)");
    EXPECT_EQ(c1[5], "H-400x200x8x13");
    // A row is 230 twips for each line, so the two lines of this one make 460.
    EXPECT_DOUBLE_EQ(Op(p, "3FL-1")->clip->height(), 460);
    EXPECT_DOUBLE_EQ(Op(p, "2FL-1")->clip->height(), 230);
}

TEST_F(SelectionTableLoad, TallRowsLeaveTheNotesClear)
{
    Print(Ids());  // C1's row has two lines
    double bottom = 0;
    // Takes the lowest end of any line on the page, looking at both ends because a line may be
    // drawn in either direction.
    for (const auto* l : PrintTest::OpsOf<PrintOps::Line>(vs, LoadPage()))
        bottom = std::max({bottom, l->line.y1(), l->line.y2()});
    // Header top, header height, 35 single rows and the double one: 1280 + 400 + 8050 + 460 =
    // 10190, which leaves 60 twips above the notes at 10250.
    EXPECT_DOUBLE_EQ(bottom, 1280 + 400 + 35 * 230 + 460);
    EXPECT_LT(bottom, 10250);
}

TEST_F(SelectionTableLoad, HeadBracketAndHeaderRow)
{
    Print(Ids());
    const int p = LoadPage();
    const PrintOps::Text* head = Op(p, "等分布荷重の決定要因（※印にて決定）");
    ASSERT_NE(head, nullptr);
    // Given at y 0, kept inside the top margin of 800.
    EXPECT_DOUBLE_EQ(head->topLeft.x(), 9750);
    EXPECT_DOUBLE_EQ(head->topLeft.y(), 800);
    const auto lines = PrintTest::OpsOf<PrintOps::Line>(vs, p);
    // The ends are compared in order, so a line drawn from the other end would not match.
    const auto has = [&](double x1, double y1, double x2, double y2) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto* l) { return l->line == QLineF(x1, y1, x2, y2); });
    };
    // The bracket runs along y 1050 under the heading, and its two legs go down to 1300, 20 twips
    // past the top of the header row at 1280.
    EXPECT_TRUE(has(9680, 1050, 9680, 1300));
    EXPECT_TRUE(has(14600, 1050, 14600, 1300));
    EXPECT_TRUE(has(9680, 1050, 14600, 1050));
    const PrintOps::Text* first = Op(p, "階名-No");
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->clip->top(), 1280);
    EXPECT_DOUBLE_EQ(first->clip->left(), 1080);
    EXPECT_DOUBLE_EQ(first->clip->height(), 400);
    EXPECT_FALSE(first->font.bold());
    const PrintOps::Text* lo = Op(p, "Lo(mm)");
    ASSERT_NE(lo, nullptr);
    EXPECT_DOUBLE_EQ(Points(*lo), 7);
    EXPECT_TRUE(Has(p, "w(kN/m)"));
    EXPECT_TRUE(Has(p, "応力算出"));
}

// Beams without openings show two loads on two lines each: a page holds
// 18 of them in the room of 36 rows.
TEST_F(SelectionTableLoad, ThirtySevenBeamsRunOverWithHeadAndNotesOnEveryPage)
{
    // G1 and B1 already stand on this floor, so the new beams get the numbers 3 to 39. With two
    // lines each, 18 fill the 36 rows of a page, and 37 beams need three pages: 18, 18 and 1.
    List1<int32_t> ids;
    for (int i = 1; i <= 37; ++i) ids.Add(AddBeam(FloorOf(G1), "G" + std::to_string(100 + i), "X1", 1, 0, "400",
                                                  6000, 1));
    Print(ids);
    ASSERT_EQ(vs.PageCount(), 4);  // the empty first page, then three load pages
    for (int p = 2; p <= 4; ++p) {
        EXPECT_TRUE(Has(p, "等分布荷重の決定要因（※印にて決定）")) << p;
        EXPECT_TRUE(Has(p, "階名-No")) << p;
        const struct {
            double x, y;
            const char* text;
        } notes[] = {{1100, 10250, "※等分布荷重の決定要因（以下および「検討概要」参照、①～④のうち最も小さい荷重を採用）"},
                     {11000, 10250, "直接指定→wを直接入力"},
                     {1100, 10450, "①床荷重・負担幅→床荷重と荷重負担幅による"},
                     {5000, 10450, "②長期耐力→梁端部（小梁は中央部）が無孔梁長期許容耐力の○○%による"},
                     {11000, 10450, "応力算出→検討用設計応力の算出が自動/指定による"},
                     {1100, 10650, "③たわみ→梁のたわみが1/△△△による"},
                     {5000, 10650, "④Mp上限→塑性化領域の範囲外が塑性化しない上限による（大梁のみ）"},
                     {11000, 10650, "注）梁が片ピンの時の荷重負担幅は、実負担幅×1/2を仮定"}};
        // The notes have fixed places, whether the page above them is full or holds a single beam.
        for (const auto& n : notes) {
            const PrintOps::Text* t = Op(p, n.text);
            ASSERT_NE(t, nullptr) << n.text;
            EXPECT_DOUBLE_EQ(t->topLeft.x(), n.x) << n.text;
            EXPECT_DOUBLE_EQ(t->topLeft.y(), n.y) << n.text;
        }
    }
    // 18 beams a page: the floor's beams 3 to 20, 21 to 38, then 39.
    EXPECT_TRUE(Has(2, "2FL-20"));
    // The number on either side of each page break is checked, so a beam repeated or lost there
    // would be noticed.
    EXPECT_FALSE(Has(2, "2FL-21"));
    EXPECT_TRUE(Has(3, "2FL-21"));
    EXPECT_TRUE(Has(3, "2FL-38"));
    EXPECT_TRUE(Has(4, "2FL-39"));
    // The printed page number counts the load pages only: the second page of the document bears
    // -1-.
    EXPECT_EQ(PrintTest::Find(Texts(2), "-1-") != nullptr, true);
    EXPECT_EQ(PrintTest::Find(Texts(3), "-2-") != nullptr, true);
    EXPECT_EQ(PrintTest::Find(Texts(4), "-3-") != nullptr, true);
    EXPECT_TRUE(PdfPages::CutTexts(vs).empty());
}

TEST_F(SelectionTableLoad, DirectLoadIsMarkedInItsColumnAndShownToThreeDecimals)
{
    // Beam gives a copy, so a change reaches the printed table only after SetGirder.
    GirderRecord g = Beam(G1);
    g.ToubunOn = 1;
    // Code 5 marks the column of the direct input. The load was not derived from a criterion, so
    // the five criterion columns show a dash. 12.34567 is rounded to 12.346.
    g.WCode1 = 5;
    g.W2 = 12.34567;
    store().SetGirder(g, false);
    Print(List1<int32_t>{G1});
    const auto row = RowOf(LoadPage(), "2FL-1");
    EXPECT_EQ(row, (std::vector<std::string>{"2FL-1", "X1", "S造/大梁", "G1", "H-400x200x8x13", "235", "6000",
                                             "12.346", "-", "-", "-", "-", "-", "○※", "自動"}));
}

TEST_F(SelectionTableLoad, GoverningCriterionIsMarked)
{
    // Code 1 stands for floor load and load width together and therefore marks two columns; each
    // of the other codes marks one. The values themselves stay the same in all four cases.
    struct Case {
        int16_t code;
        std::vector<std::string> cells;  // columns 9 to 13
    } cases[] = {
        {1, {"10000※", "6000※", "100", "300", "○"}},
        {2, {"10000", "6000", "100※", "300", "○"}},
        {3, {"10000", "6000", "100", "300※", "○"}},
        {4, {"10000", "6000", "100", "300", "○※"}},
    };
    for (const Case& c : cases) {
        GirderRecord g = Beam(G1);
        g.WCode2 = c.code;
        // Printed as 123, without the decimal that 24.3 keeps in the other tests.
        g.W2 = 123.45;
        store().SetGirder(g, false);
        Print(List1<int32_t>{G1});
        const auto row = RowOf(LoadPage(), "2FL-1");
        // The iterators below reach up to the thirteenth cell, so a shorter row has to stop the
        // test here.
        ASSERT_EQ(row.size(), 15u);
        EXPECT_EQ(row[7], "123");
        EXPECT_EQ(std::vector<std::string>(row.begin() + 8, row.begin() + 13), c.cells) << c.code;
    }
}

TEST_F(SelectionTableLoad, OpeningsOnBothSidesOfTheJointZoneShowTwoLines)
{
    // W3 is the load of the end zones and W2 that of the rest. The opening at 5900 is 100 from the
    // far end of the 6000 beam and falls into the zone; the one at 1500 does not, so both loads
    // are in use.
    GirderRecord g = Beam(G1);
    g.JointLF = 1;
    g.JointDisLF = 1000;
    g.W3 = 30.5;
    g.WCode3 = 3;
    store().SetGirder(g, false);  // openings at 1500 and 5900: 5900 lies within 1000 of the far end
    Print(List1<int32_t>{G1});
    const int p = LoadPage();
    EXPECT_TRUE(Has(p, "30.5"));
    EXPECT_TRUE(Has(p, "24.3"));
    const PrintOps::Text* w3 = Op(p, "30.5");
    const PrintOps::Text* w2 = Op(p, "24.3");
    ASSERT_TRUE(w3 && w2);
    // Both loads share one cell, so their clips are equal and only the text positions tell which
    // stands above.
    EXPECT_LT(w3->topLeft.y(), w2->topLeft.y());
    EXPECT_DOUBLE_EQ(w3->clip->height(), 460);
    // Each line is marked with its own criterion.
    EXPECT_TRUE(Has(p, "300※"));
    EXPECT_TRUE(Has(p, "100※"));

    // All inside the zone: one line of W3.
    g.JointDisLF = 5000;
    store().SetGirder(g, false);
    Print(List1<int32_t>{G1});
    // With a zone of 5000 from each end, 1500 lies in the near one and 5900 in the far one, so W2
    // applies to no opening.
    EXPECT_TRUE(Has(LoadPage(), "30.5"));
    EXPECT_FALSE(Has(LoadPage(), "24.3"));
}

// A joint distance left behind when the joint was switched off (a 小梁 drops
// it) makes no end zone: the check used one load, and one line shows it.
TEST_F(SelectionTableLoad, AJointDistanceWithoutTheJointGivesOneLoad)
{
    GirderRecord g = Beam(G1);
    g.JointLF = 0;
    // The distance would still put the opening at 5900 into an end zone, and W3 has a value of its
    // own, so a print that looked at the distance alone would show 30.5.
    g.JointDisLF = 1000;
    g.W3 = 30.5;
    g.WCode3 = 3;
    store().SetGirder(g, false);  // openings at 1500 and 5900
    Print(List1<int32_t>{G1});
    const int p = LoadPage();
    EXPECT_TRUE(Has(p, "24.3"));
    EXPECT_FALSE(Has(p, "30.5"));
}

TEST_F(SelectionTableLoad, ABeamWithoutOpeningsShowsBothLoads)
{
    // Without openings there is nothing to tell which of the two loads applies, so both are shown
    // even though no joint is set here.
    const int32_t bare = AddBeam(FloorOf(G1), "G8", "X8", 1, 0, "400", 6000, 1);
    GirderRecord g = Beam(bare);
    g.W2 = 24.3;
    g.W3 = 30.5;
    store().SetGirder(g, false);
    Print(List1<int32_t>{bare});
    // Two loads on two lines: the row is as tall as a row with two sizes.
    const PrintOps::Text* label = Op(LoadPage(), "2FL-3");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->clip->height(), 460);
    EXPECT_TRUE(Has(LoadPage(), "30.5"));
    EXPECT_TRUE(Has(LoadPage(), "24.3"));
}

TEST_F(SelectionTableLoad, KindTexts)
{
    // Kata values 1 and 2 both add 片ピン, but only to a 大梁: 小梁 and 片持梁 keep their plain text with
    // Kata 1 as well.
    struct Case {
        int32_t kouzou;
        uint8_t girType, kata;
        const char* text;
    } cases[] = {
        {1, 0, 0, "S造/大梁"},     {2, 0, 0, "SRC造/大梁"},   {1, 0, 1, "S造/大梁/片ピン"},
        {2, 0, 2, "SRC造/大梁/片ピン"}, {1, 1, 1, "S造/小梁"}, {2, 1, 0, "SRC造/小梁"},
        {1, 2, 0, "S造/片持梁"},   {2, 2, 1, "SRC造/片持梁"},
    };
    for (const Case& c : cases) {
        GirderRecord g;
        g.Kouzou = c.kouzou;
        g.GirType = c.girType;
        g.Kata = c.kata;
        EXPECT_EQ(modPrint::LoadKindText(g), c.text);
    }
}

// The kind column is 1200 twips wide and its text centred, so a text of
// up to 1200 twips keeps the rows' 8 points. In 明朝 at 8 points a
// full-width letter is 160 twips and a half-width one 80: "S造/大梁/片ピン"
// takes 3 × 80 + 6 × 160 = 1200, "SRC造/大梁/片ピン" 5 × 80 + 6 × 160 = 1360.
TEST_F(SelectionTableLoad, KindTextShrinksOnlyWhenWiderThanItsColumn)
{
    // The second case fits its column exactly and must not shrink, which pins the limit as "wider
    // than", not "as wide as". The third is expected at 5 points, where it takes 1360 × 5/8 = 850
    // twips.
    const struct Case {
        int32_t kouzou;
        uint8_t kata;
        const char* text;
        double points;
    } cases[] = {
        {1, 0, "S造/大梁", 8},
        {1, 1, "S造/大梁/片ピン", 8},
        {2, 1, "SRC造/大梁/片ピン", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GirderRecord g = Beam(G1);
        g.Kouzou = c.kouzou;
        g.Kata = c.kata;
        store().SetGirder(g, false);
        Print(List1<int32_t>{G1});
        const PrintOps::Text* kind = Op(LoadPage(), c.text);
        ASSERT_NE(kind, nullptr);
        EXPECT_DOUBLE_EQ(Points(*kind), c.points);
        // Shrinking is a matter of the one cell; the beam's mark in the same row keeps its 8
        // points.
        const PrintOps::Text* mark = Op(LoadPage(), "G1");
        ASSERT_NE(mark, nullptr);
        EXPECT_DOUBLE_EQ(Points(*mark), 8);
    }
}

TEST_F(SelectionTableLoad, BeamOrdinalCountsTheBeamsOfItsFloor)
{
    // The third beam of its floor, after G1 and B1. Its eleven openings must not enter the count.
    const int32_t id = AddBeamWithOpenings(FloorOf(G1), "G9", 10000, {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000,
                                                                      4500, 5000, 5500});
    EXPECT_EQ(modPrint::BeamOrdinalOnFloor(store(), Beam(id)), 3);
    // The count starts again at 1 on the other floor.
    EXPECT_EQ(modPrint::BeamOrdinalOnFloor(store(), Beam(C1)), 1);
    Print(List1<int32_t>{id});
    EXPECT_TRUE(Has(LoadPage(), "2FL-3"));
}

TEST_F(SelectionTableLoad, FloorNamesOfBeamsAndOfFloorsWithoutBeams)
{
    // A floor without beams still has to give its name, so the names cannot be gathered from the
    // beams alone. An unknown floor id gives an empty name.
    const int32_t empty = AddFloor("9FL");
    const modPrint::BeamOrdinals ordinals(store());
    const struct {
        int32_t floorId;
        std::string name;
    } cases[] = {{FloorOf(G1), "2FL"}, {FloorOf(C1), "3FL"}, {empty, "9FL"}, {99999, ""}};
    for (const auto& c : cases) EXPECT_EQ(ordinals.FloorName(c.floorId), c.name) << c.floorId;
}

TEST_F(SelectionTableLoad, BeamOrdinalsOfInterleavedFloors)
{
    // Floors met in turn: each floor counts only its own beams, in the
    // store's order.
    const int32_t c2 = AddBeam(FloorOf(C1), "C2", "X2", 1, 0, "400", 6000, 1);
    const int32_t g3 = AddBeam(FloorOf(G1), "G3", "X3", 1, 0, "400", 6000, 1);
    const int32_t c4 = AddBeam(FloorOf(C1), "C4", "X4", 1, 0, "400", 6000, 1);
    const modPrint::BeamOrdinals ordinals(store());
    const struct {
        int32_t id;
        int32_t ordinal;
    } cases[] = {{G1, 1}, {B1, 2}, {C1, 1}, {c2, 2}, {g3, 3}, {c4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Beam(c.id).Name);
        // BeamOrdinals and BeamOrdinalOnFloor must agree for each beam, as both stand for the
        // number printed in the table.
        EXPECT_EQ(ordinals.Of(Beam(c.id)), c.ordinal);
        EXPECT_EQ(modPrint::BeamOrdinalOnFloor(store(), Beam(c.id)), c.ordinal);
    }
    // A beam whose id is not in the store has no place in the order and gets 0, although its floor
    // exists.
    GirderRecord stranger;
    stranger.GirID = 9999;
    stranger.FloorID = FloorOf(G1);
    EXPECT_EQ(ordinals.Of(stranger), 0);
    // A copy moved to the other floor counts there up to the stored beam.
    GirderRecord moved = Beam(g3);
    // In the store's order C1 and c2 come before g3 on that floor and c4 after it, so the result
    // is 2. The copy itself is not counted, since the stored g3 belongs to the other floor.
    moved.FloorID = FloorOf(C1);
    EXPECT_EQ(ordinals.Of(moved), 2);
    // The list names c4 before g3, yet the labels keep the numbers from the floor and do not
    // follow the place in the list.
    Print(List1<int32_t>{c4, g3});
    EXPECT_TRUE(Has(LoadPage(), "3FL-3"));
    EXPECT_TRUE(Has(LoadPage(), "2FL-3"));
}

TEST_F(SelectionTableLoad, ListingOfFailuresTakesTheBeamsWithAnNgOpening)
{
    // With this setting the table takes only beams with a failed opening; the codes noted below
    // are those stored with the openings.
    settings.SelOutput = 1;
    Print(Ids());
    const int p = LoadPage();
    EXPECT_TRUE(Has(p, "2FL-1"));   // code 11
    EXPECT_FALSE(Has(p, "2FL-2"));  // passes
    EXPECT_TRUE(Has(p, "3FL-1"));   // code 5
    EXPECT_TRUE(Has(p, "※等分布荷重の決定要因（以下および「検討概要」参照、①～④のうち最も小さい荷重を採用）"));

    // The last beam left out: the table ends without its notes.
    Print(List1<int32_t>{G1, B1});
    // B1 passes and drops out, while G1 keeps its row and the table its title.
    EXPECT_TRUE(Has(LoadPage(), "2FL-1"));
    EXPECT_FALSE(Has(LoadPage(), "直接指定→wを直接入力"));
    EXPECT_TRUE(Has(LoadPage(), modPrint::kLoadTableTitle));
}

TEST_F(SelectionTableLoad, HoleJudgementForTheListing)
{
    // Code 7 alone does not make an opening fail, while code 11 does. A web rank of 4 fails an S
    // beam whatever the stored code, but an SRC beam is not judged by it: there neither rank 4 nor
    // the stored code 14 counts.
    struct Case {
        const char* what;
        uint8_t code;
        int32_t kouzou;
        uint8_t webRank;
        bool ng;
    } cases[] = {
        {"stored fault", 11, 1, 1, true},
        {"stored P_NG alone", 7, 1, 1, false},
        {"stored P_NG on a slender S web", 7, 1, 4, true},
        {"stored 幅厚比NG on SRC", 14, 2, 4, false},
        {"pass on a slender S web", 0, 1, 4, true},
        {"pass on a slender SRC web", 0, 2, 4, false},
        {"pass", 0, 1, 3, false},
    };
    for (const Case& c : cases) {
        GirderRecord g = Beam(G1);
        g.Kouzou = c.kouzou;
        SleeveRecord s = Opening(G1, 1);
        s.NGCode = c.code;
        const uint8_t rank = c.webRank;
        // The engine's evaluation is replaced by one that only reports the rank of the case, so
        // the test covers the judgement rule and not the calculation behind the rank.
        HoleEngine given;
        given.EvaluateHole = [rank](const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                                    modDummy::HoleEvaluation& ev) {
            ev.WebRank = rank;
            return 0;
        };
        // Beam and opening are passed as changed copies and never stored, so the cases do not
        // affect each other.
        EXPECT_EQ(modPrint::IsHoleNG(store(), g, s, given), c.ng) << c.what;
    }
}

}  // namespace
