// The strength sheets on the recording engine: the document and its pages,
// the batch's choice of sheets, the beam block row by row, the ring and
// fault texts, the design conditions, the SRC disclaimer, the sheet result
// of a type-7 ring and the shared curve values after the report.
#include <gtest/gtest.h>

#include <stdexcept>

#include "StrengthSheetSupport.h"
#include "calc/HoleEngine.h"
#include "calc/modWelkorCalc_state.h"
#include "print/tables/SectionListColumn.h"

namespace {

using namespace SheetsTest;

const QColor kRed(255, 0, 0), kBlack(0, 0, 0);

// One passing type-1 candidate with the given capacities.
HoleEngine Passing(double capacity = 200)
{
    return Scripted(Evaluation({{1, 0, "150J", Capacities(capacity)}}));
}

// ---- the document ----------------------------------------------------------

// Beams A (two openings), B (none) and C (one), in either order: one
// sheet per opening, numbered on from the start page, and no blank page
// when the last beam has no opening.
TEST_F(StrengthSheets, OwnDocumentHasOneNumberedPagePerOpening)
{
    const int32_t a = firstBeam;
    AddOpening(a, 3000);
    const int32_t b = AddBeam();
    const int32_t c = AddBeam();
    AddOpening(c, 2000);
    settings.StartPageNo = 5;
    for (const auto& order : {std::vector<int32_t>{a, b, c}, std::vector<int32_t>{a, c, b}}) {
        const List1<int32_t> ids{order[0], order[1], order[2]};
        modPrint::PrintStrengthSheets({.store = store(), .printer = vs, .settings = settings, .count = 3, .ids = ids});
        ASSERT_TRUE(vs.DocFinished());
        ASSERT_EQ(vs.PageCount(), 3);
        for (int page = 1; page <= 3; ++page) {
            EXPECT_FALSE(vs.Pages()[static_cast<size_t>(page - 1)].Landscape);
            EXPECT_TRUE(Has("ウェルコルⅡ工法 耐力図", page)) << page;
            EXPECT_TRUE(Has("設計者にて使用可否をご確認下さい", page)) << page;
            EXPECT_TRUE(Has("-" + std::to_string(4 + page) + "-", page)) << page;
            EXPECT_TRUE(Has("梁仕様", page)) << page;
        }
        EXPECT_EQ(kit.PageNo, 8);
        EXPECT_EQ(kit.TargetPrinter, &vs);
    }
}

TEST_F(StrengthSheets, OpeningsFollowTheirPositionOnTheBeam)
{
    AddOpening(firstBeam, 500);  // before the first opening at 1500
    Print({firstBeam}, Passing());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has("500", 1));
    EXPECT_TRUE(Has("1-1 ｜ 2FL ｜ X1Y1 ｜ G1", 1));
    EXPECT_TRUE(Has("1500", 2));
    EXPECT_TRUE(Has("1-2 ｜ 2FL ｜ X1Y1 ｜ G1", 2));
}

TEST_F(StrengthSheets, NoBeamsGiveAStartedAndEndedBlankDocument)
{
    const int32_t empty = AddBeam();
    for (const auto& ids : {std::vector<int32_t>{}, std::vector<int32_t>{empty}}) {
        List1<int32_t> list;
        for (int32_t id : ids) list.Add(id);
        modPrint::PrintStrengthSheets({.store = store(), .printer = vs, .settings = settings, .count = list.Count(), .ids = list});
        ASSERT_TRUE(vs.DocFinished());
        ASSERT_EQ(vs.PageCount(), 1);
        EXPECT_TRUE(vs.Pages()[0].Ops.empty());
    }
}

// Ids no longer in the store, a beam whose floor is gone and a count
// beyond the list are passed over; the rest is printed.
TEST_F(StrengthSheets, ItemsNotFoundAreLeftOut)
{
    const int32_t orphan = AddBeam([](GirderRecord& g) { g.FloorID = 99; });
    AddOpening(orphan, 1000);
    const List1<int32_t> ids{999, orphan, firstBeam};
    modPrint::PrintStrengthSheets({.store = store(), .printer = vs, .settings = settings, .count = 5, .ids = ids});
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has("1-1 ｜ 2FL ｜ X1Y1 ｜ G1"));
}

// An evaluation that fails for one opening leaves out that opening only;
// a beam whose rolled size is not in the table leaves out that beam.
TEST_F(StrengthSheets, AFailureSkipsTheItemOnly)
{
    const int32_t second = AddOpening(firstBeam, 3000);
    const int32_t unknown = AddBeam([](GirderRecord& g) { g.Size = "999*999*9*9"; });
    AddOpening(unknown, 1000);
    const int32_t last = AddBeam();
    AddOpening(last, 1000);
    HoleEngine engine = Passing();
    const auto evaluate = engine.EvaluateHole;
    engine.EvaluateHole = [&](const clsWELKORData& st, const GirderRecord& g, const SleeveRecord& s,
                          modDummy::HoleEvaluation& ev) {
        if (s.SlvID == second) throw std::runtime_error("no value");
        return evaluate(st, g, s, ev);
    };
    EXPECT_NO_THROW(Print({firstBeam, unknown, last}, engine));
    ASSERT_TRUE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 2);
    EXPECT_TRUE(Has("1-1 ｜ 2FL ｜ X1Y1 ｜ G1", 1));
    EXPECT_TRUE(Has("3-1 ｜ 2FL ｜ X1Y1 ｜ G1", 2));
}

// The report reads the store it is given and writes nothing into it.
TEST_F(StrengthSheets, ReadsTheGivenStoreAndChangesNothing)
{
    clsWELKORData other = store();
    GirderRecord g;
    ASSERT_EQ(other.GetGirder(firstBeam, g, 0), 1);
    g.Name = "OTHER";
    ASSERT_EQ(other.SetGirder(g, false), 1);
    other.SetModified(false);
    const auto before = other.GetGirderSnapshot();
    const List1<int32_t> ids{firstBeam};
    modPrint::PrintStrengthSheets({.store = other, .printer = vs, .settings = settings, .count = 1, .ids = ids});
    EXPECT_TRUE(Has("1-1 ｜ 2FL ｜ X1Y1 ｜ OTHER"));
    EXPECT_FALSE(other.GetModified());
    const auto after = other.GetGirderSnapshot();
    EXPECT_TRUE(before.girders == after.girders);
    EXPECT_TRUE(before.sleeves == after.sleeves);
}

// The judgement formulas follow the ring family of the store printed, not
// of the open project.
TEST_F(StrengthSheets, FormulaPictureFollowsTheGivenStore)
{
    clsWELKORData other = store();
    FloorRecord f;
    ASSERT_EQ(other.GetFloor(1, f, 1), 1);
    f.UseType[static_cast<size_t>(UseType::IndexOf(150))] = 1;
    ASSERT_EQ(other.SetFloor(f, false), 1);
    ASSERT_EQ(store().GetUseTypeBySize(150), 0);
    const List1<int32_t> ids{firstBeam};
    const HoleEngine passing = Passing();
    modPrint::PrintStrengthSheets(
        {.store = other, .printer = vs, .settings = settings, .count = 1, .ids = ids, .engine = &passing});
    EXPECT_TRUE(Has("判定式"));
    modPrint::PrintStrengthSheets(
        {.store = store(), .printer = vs, .settings = settings, .count = 1, .ids = ids, .engine = &passing});
    EXPECT_FALSE(Has("判定式"));
}

// ---- the batch ---------------------------------------------------------

// Four S 大梁 openings: the first stored NG, the second in order, the
// others in order too but after it: only the second gets a sheet, drawn on
// the page the batch opened, which stays open.
TEST_F(StrengthSheets, BatchDrawsTheFirstRepresentativeOpeningOnTheOpenPage)
{
    EditOpening([](SleeveRecord& s) { s.NGCode = 7; });
    AddOpening(firstBeam, 2000);
    AddOpening(firstBeam, 3000);
    AddOpening(firstBeam, 4000);
    kit.PageNo = 12;
    PrintInBatch({firstBeam}, Passing());
    EXPECT_FALSE(vs.DocFinished());
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has("batch page"));
    EXPECT_TRUE(Has("1-2 ｜ 2FL ｜ X1Y1 ｜ G1"));
    EXPECT_EQ(kit.PageNo, 13);
    vs.EndDoc();
    EXPECT_TRUE(Has("-12-"));
}

// A stored code or an arrangement text keeps an opening from standing for
// its group; so does an arrangement on an opening with stored code 0.
TEST_F(StrengthSheets, BatchGroupWithoutARepresentativeDrawsNothing)
{
    EditOpening([](SleeveRecord& s) { s.NGCode = 7; });
    const int32_t p = AddOpening(firstBeam, 2000);
    AddOpening(firstBeam, 3000, [](SleeveRecord& s) { s.NGCode = 1; });
    const int32_t q = AddOpening(firstBeam, 4000);
    PrintInBatch({firstBeam}, Scripted(Evaluation({{1, 0, "150J", Capacities(200)}}), {{p, "P_NG↓"}, {q, "P_NG↑"}}));
    ASSERT_EQ(vs.PageCount(), 1);
    EXPECT_TRUE(Has("batch page"));
    EXPECT_FALSE(Has("梁仕様"));
}

// One sheet for each kind of beam in one call: S 大梁, S 小梁 (and
// cantilevers), SRC 大梁, SRC others; a new page before each further one.
TEST_F(StrengthSheets, BatchShowsOneSheetPerKindOfBeam)
{
    AddOpening(firstBeam, 3000);
    const int32_t cantilever = AddBeam([](GirderRecord& g) { g.GirType = 2; });
    AddOpening(cantilever, 1000);
    const int32_t small = AddBeam([](GirderRecord& g) { g.GirType = 1; });
    AddOpening(small, 1000);
    const int32_t src = AddBeam([](GirderRecord& g) { g.Kouzou = 2; g.RCHarisei = 1000; });
    AddOpening(src, 1000);
    const int32_t srcSmall = AddBeam([](GirderRecord& g) { g.Kouzou = 2; g.GirType = 1; g.RCHarisei = 1000; });
    AddOpening(srcSmall, 1000);
    PrintInBatch({firstBeam, cantilever, small, src, srcSmall}, Passing());
    ASSERT_EQ(vs.PageCount(), 4);
    const char* const structures[] = {"S造/大梁", "S造/片持梁", "SRC造/大梁", "SRC造/小梁"};
    for (int page = 1; page <= 4; ++page) EXPECT_TRUE(Has(structures[page - 1], page)) << page;
    EXPECT_TRUE(Has("batch page", 1));
    EXPECT_TRUE(Has("1-1 ｜ 2FL ｜ X1Y1 ｜ G1", 1));
}

// The choice the batch document can ask too.
TEST_F(StrengthSheets, BatchChoiceByGroupAndRepresentative)
{
    struct {
        int32_t kouzou;
        uint8_t girType;
        int32_t group;
    } groups[] = {{1, 0, 0}, {1, 1, 1}, {1, 2, 1}, {2, 0, 2}, {2, 1, 3}, {2, 2, 3}, {0, 0, -1}};
    for (const auto& c : groups) {
        modPrint::SheetData s;
        s.Kouzou = c.kouzou;
        s.GirType = c.girType;
        EXPECT_EQ(modPrint::SheetGroup(s), c.group) << c.kouzou << "/" << int(c.girType);
    }
    modPrint::SheetData ok, ng, arranged;
    ok.Kouzou = ng.Kouzou = arranged.Kouzou = 1;
    ng.NGCode = 7;
    arranged.Arrangement = "塑性化_NG";
    EXPECT_TRUE(modPrint::IsRepresentative(ok));
    EXPECT_FALSE(modPrint::IsRepresentative(ng));
    EXPECT_FALSE(modPrint::IsRepresentative(arranged));
    modPrint::BatchSheetChoice choice;
    EXPECT_FALSE(choice.Take(ng));
    EXPECT_FALSE(choice.Take(arranged));
    EXPECT_TRUE(choice.Take(ok));
    EXPECT_FALSE(choice.Take(ok));
    modPrint::SheetData src = ok;
    src.Kouzou = 2;
    EXPECT_TRUE(choice.Take(src));
}

// ---- the beam block ------------------------------------------------------

// The new project's beam on the landed engine: texts at their rows.
TEST_F(StrengthSheets, BeamBlockOfTheNewProjectBeam)
{
    Print({firstBeam});
    ASSERT_EQ(vs.PageCount(), 1);
    struct {
        const char* text;
        double x;
        int32_t row;
    } cells[] = {
        {"梁仕様", 1100, 2},
        {"S造/大梁", 2400, 2},
        {"No｜階名｜通り｜梁符号", 1250, 3},
        {"1-1 ｜ 2FL ｜ X1Y1 ｜ G1", 4550, 3},
        {"梁サイズ (材質)", 1250, 4},
        {"H-400x200x8x13 (400N/m㎡)", 4550, 4},
        {"貫通孔径｜ウェルコル型式", 1250, 5},
        {"150φ ｜ 150J", 4550, 5},
        {"梁内法寸法Lo(mm)", 1250, 6},
        {"6000", 4550, 6},
        {"梁端から孔中心までの寸法Lh(mm)", 1250, 7},
        {"1500", 4550, 7},
        {"梁天端から孔中心までの高さE(mm)", 1250, 8},
        {"200", 4550, 8},
        // h/tw = (400 - 2 × 13) / 8 = 46.75 with F 235: rank FA.
        {"ウェブの幅厚比", 1250, 9},
        {"FA", 4550, 9},
    };
    for (const auto& c : cells) {
        const auto t = Find(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->x, c.x) << c.text;
        EXPECT_EQ(t->y, TextRow(c.row)) << c.text;
        EXPECT_EQ(t->op->color, kBlack) << c.text;
    }
    // Frame: the label and value columns from row 3 to the first free row.
    const int32_t last = 10;
    EXPECT_TRUE(HasLine(1100, RuleRow(3), 1100, RuleRow(last)));
    EXPECT_TRUE(HasLine(4400, RuleRow(3), 4400, RuleRow(last)));
    EXPECT_TRUE(HasLine(7800, RuleRow(3), 7800, RuleRow(last)));
    for (int32_t row = 3; row <= last; ++row) EXPECT_TRUE(HasLine(1100, RuleRow(row), 7800, RuleRow(row))) << row;
}

TEST_F(StrengthSheets, StructureTextFromKindAndPin)
{
    struct {
        int32_t kouzou;
        uint8_t girType, kata;
        const char* text;
    } cases[] = {
        {1, 0, 1, "S造/大梁/片ピン/始端固定"}, {1, 0, 2, "S造/大梁/片ピン/終端固定"},
        {1, 1, 0, "S造/小梁"},                 {2, 2, 0, "SRC造/片持梁"},
    };
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) {
            g.Kouzou = c.kouzou;
            g.GirType = c.girType;
            g.Kata = c.kata;
            g.RCHarisei = 1000;
        });
        Print({firstBeam}, Passing());
        const auto t = Find(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->x, 2400);
        EXPECT_EQ(t->y, TextRow(2));
    }
}

// Joint and end member decide the rows between the size and the opening.
TEST_F(StrengthSheets, JointAndEndMemberRows)
{
    struct {
        uint8_t jointLF, memberLF;
        int32_t endSizeRow, jointRow, openingRow;  // 0: not printed
    } cases[] = {{1, 0, 0, 5, 6}, {0, 0, 0, 0, 5}, {0, 1, 0, 0, 5}, {1, 1, 5, 6, 7}};
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) {
            g.JointLF = c.jointLF;
            g.MemberLF = c.memberLF;
            g.JointDisLF = 800;
            g.SeriesLF = 3;
            g.SizeLF = "500*200*9*16";
            g.ZaiLF = "490";
        });
        Print({firstBeam}, Passing());
        const std::string name = std::to_string(c.jointLF) + "/" + std::to_string(c.memberLF);
        const auto endSize = Find("端部梁サイズ (材質)");
        const auto joint = Find("端部継手距離Lt(mm)");
        EXPECT_EQ(endSize.has_value(), c.endSizeRow != 0) << name;
        EXPECT_EQ(joint.has_value(), c.jointRow != 0) << name;
        if (endSize) {
            EXPECT_EQ(endSize->y, TextRow(c.endSizeRow)) << name;
            const auto value = Find("BH-500x200x9x16 (490N/m㎡)");
            ASSERT_TRUE(value.has_value()) << name;
            EXPECT_EQ(value->y, TextRow(c.endSizeRow));
        }
        if (joint) {
            EXPECT_EQ(joint->y, TextRow(c.jointRow)) << name;
            EXPECT_TRUE(Has("800")) << name;
        }
        const auto opening = Find("貫通孔径｜ウェルコル型式");
        ASSERT_TRUE(opening.has_value());
        EXPECT_EQ(opening->y, TextRow(c.openingRow)) << name;
    }
}

// Label "1-1 ｜ 2FL ｜ X1Y1 ｜ " is 19 characters; the beam mark makes up the rest.
TEST_F(StrengthSheets, LongRow3TextWidensItsCell)
{
    for (const auto& [name, wide] : {std::pair{"ABCDEFG", false}, std::pair{"ABCDEFGH", true}}) {
        EditBeam([&](GirderRecord& g) { g.Name = name; });
        Print({firstBeam}, Passing());
        ASSERT_TRUE(Has(std::string("1-1 ｜ 2FL ｜ X1Y1 ｜ ") + name));
        EXPECT_EQ(HasLine(10900, RuleRow(3), 10900, RuleRow(4)), wide) << name;
        EXPECT_EQ(HasLine(7800, RuleRow(3), 10900, RuleRow(3)), wide) << name;
        EXPECT_EQ(HasLine(7800, RuleRow(3), 7800, RuleRow(9)), !wide) << name;
        EXPECT_EQ(HasLine(7800, RuleRow(4), 7800, RuleRow(9)), wide) << name;
    }
}

// The web row: S beams with a rank only; out of range in red when the
// project asks for the web check and the result is not valid.
TEST_F(StrengthSheets, WebRatioRow)
{
    struct {
        const char* name;
        int32_t kouzou;
        uint8_t rank, code, option;
        const char* text;  // nullptr: no row
        bool red;
    } cases[] = {
        {"S, rank 0", 1, 0, 0, 1, nullptr, false},
        {"S, FB", 1, 2, 0, 1, "FB", false},
        {"SRC, FB", 2, 2, 0, 1, nullptr, false},
        {"S, FD, code 14", 1, 4, 14, 1, "FD(適用範囲外)", true},
        {"S, FD, code 14, option off", 1, 4, 14, 0, "FD", false},
    };
    for (const auto& c : cases) {
        SetWebOption(c.option);
        EditBeam([&](GirderRecord& g) {
            g.Kouzou = c.kouzou;
            g.RCHarisei = 1000;
        });
        Print({firstBeam}, Scripted(Evaluation({{1, 0, "150J", Capacities(200)}}, c.code, c.rank)));
        const auto label = Find("ウェブの幅厚比");
        EXPECT_EQ(label.has_value(), c.text != nullptr) << c.name;
        if (c.text == nullptr) continue;
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(label->y, TextRow(9)) << c.name;
        const auto value = Find(c.text);
        ASSERT_TRUE(value.has_value()) << c.name;
        EXPECT_EQ(value->x, 4550);
        EXPECT_EQ(value->y, TextRow(9));
        EXPECT_EQ(value->op->color, c.red ? kRed : kBlack) << c.name;
    }
}

// ---- ring and fault texts ------------------------------------------------


TEST_F(StrengthSheets, OpeningWithoutRing)
{
    struct {
        const char* name;
        uint8_t sekkei, stored;
        modDummy::HoleEvaluation ev;
        std::vector<std::string> texts;
        bool red;
    } cases[] = {
        {"typed forces", 0, 0, Evaluation({{1, 1, "150J", Capacities(200)}}, 1), {"φ150"}, false},
        {"computed forces", 1, 0, Evaluation({{1, 1, "150J", Capacities(200)}}, 1), {"150φ ｜ ", "Lh_NG"}, true},
        // The reported candidate's type counts its eccentric candidates.
        {"stored Lh_NG", 1, 1,
         Evaluation({{1, 5, "150J", Capacities(200)}, {2, 5, "150C", Capacities(200)}, {2, 5, "150C"}}, 1, 0, 2),
         {"150φ ｜ ", "Lh_NG , e_NG , e_NG"}, true},
    };
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) { g.Sekkei = c.sekkei; });
        EditOpening([&](SleeveRecord& s) {
            s.WelkorKind = 0;
            s.WelkorDia = 0;
            s.NGCode = c.stored;
        });
        Print({firstBeam}, Scripted(c.ev));
        const auto line = RingLine();
        ASSERT_EQ(line.size(), c.texts.size()) << c.name;
        for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line[i].first, c.texts[i]) << c.name;
        EXPECT_EQ(line.back().second, c.red ? kRed : kBlack) << c.name;
        EXPECT_EQ(line.front().second, kBlack) << c.name;
        // The sheet has no result: an empty chart and the table's labels.
        EXPECT_TRUE(Has("耐力図")) << c.name;
        EXPECT_TRUE(Has("長期")) << c.name;
        EXPECT_FALSE(HasTrimmed("200.0")) << c.name;
    }
}

TEST_F(StrengthSheets, FaultsStayBlackWithoutColourPrinting)
{
    settings.ColorPrint = false;
    EditOpening([](SleeveRecord& s) { s.NGCode = 1; });
    Print({firstBeam}, Scripted(Evaluation({{1, 1, "150J"}}, 1), {{firstOpening, "P_NG↑"}}));
    for (const auto& [text, colour] : RingLine()) EXPECT_EQ(colour, kBlack) << text;
    const auto note = Find("注）連続孔の適用範囲（P、P')を確認して下さい。");
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(note->op->color, kBlack);
}

TEST_F(StrengthSheets, RingNotFittingTheWeb)
{
    // 150J leaves 40 - 24 = 16 mm of web: a web of 19 is too thick.
    EditBeam([](GirderRecord& g) {
        g.Series = 3;
        g.Size = "400*200*19*13";
    });
    EditOpening([](SleeveRecord& s) { s.NGCode = 1; });
    Print({firstBeam}, Passing());
    const auto line = RingLine();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].first, "150φ ｜ 150J");
    EXPECT_EQ(line[1].first, " (納まりNG)");
    EXPECT_EQ(line[1].second, kRed);
}

// In the end zone of a separate start-end member the fit is that member's;
// outside it, or with the joint switched off (a 小梁 drops it and leaves the
// member), the centre's.
TEST_F(StrengthSheets, RingFitIsTestedOnTheEndMemberInItsZone)
{
    const struct {
        uint8_t jointLF;
        double lh;
        bool endZone;
    } cases[] = {{1, 1500, true}, {1, 3000, false}, {0, 1500, false}};
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) {
            g.JointLF = c.jointLF;
            g.MemberLF = 1;
            g.JointDisLF = 2000;
            g.SeriesLF = 3;
            g.SizeLF = "400*200*19*13";
        });
        EditOpening([&](SleeveRecord& s) {
            s.NGCode = 1;
            s.HolePos = c.lh;
        });
        modDummy::HoleEvaluation ev = Evaluation({{1, 0, "150J", Capacities(200)}});
        ev.EndZone = c.endZone;
        Print({firstBeam}, Scripted(ev));
        const auto line = RingLine(c.jointLF == 1 ? 7 : 5);
        ASSERT_EQ(line.size(), 2u) << c.jointLF << " " << c.lh;
        EXPECT_EQ(line[1].first, c.endZone ? " (納まりNG)" : " (Lh_NG)") << c.jointLF << " " << c.lh;
    }
}

TEST_F(StrengthSheets, RingOfAModelStoredLhNgCountsItsEccentricCandidates)
{
    AddModelRing("X2");
    EditOpening([](SleeveRecord& s) {
        s.WelkorKind = 7;
        s.WelkorName = "X2";
        s.NGCode = 1;
    });
    Print({firstBeam}, Scripted(Evaluation({{5, 5, "150A"}, {7, 5, "X1"}, {7, 5, "X2"}}, 1)));
    const auto line = RingLine();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].first, "150φ ｜ X2");
    EXPECT_EQ(line[1].first, " (Lh_NG)(e_NG)(e_NG)");
    EXPECT_EQ(line[1].second, kRed);
}

TEST_F(StrengthSheets, ArrangementSuffixAndNote)
{
    struct {
        const char* arrangement;
        const char* suffix;
        bool note;
    } cases[] = {
        {"P_NG↑", " (P_NG)", true},       {"P_NG↓", " (P_NG)", true},
        {"P'_NG↑", " (P'_NG)", true},     {"P'_NG↓", " (P'_NG)", true},
        {"塑性化_NG", " (塑性化_NG)", false},
    };
    for (const auto& c : cases) {
        Print({firstBeam}, Scripted(Evaluation({{1, 0, "150J", Capacities(200)}}), {{firstOpening, c.arrangement}}));
        const auto line = RingLine();
        ASSERT_EQ(line.size(), 2u) << c.arrangement;
        EXPECT_EQ(line[0].first, "150φ ｜ 150J");
        EXPECT_EQ(line[1].first, c.suffix) << c.arrangement;
        EXPECT_EQ(line[1].second, kRed);
        const auto note = Find("注）連続孔の適用範囲（P、P')を確認して下さい。");
        EXPECT_EQ(note.has_value(), c.note) << c.arrangement;
        if (!note) continue;
        // The first free row below the block, in red; the frame ends there.
        EXPECT_EQ(note->x, 1250);
        EXPECT_EQ(note->y, TextRow(9));
        EXPECT_EQ(note->op->color, kRed);
        EXPECT_TRUE(HasLine(1100, RuleRow(3), 1100, RuleRow(9)));
    }
}

// Without a candidate of its ring type an opening has no result and so no
// arrangement text: it is not judged against its neighbours.
TEST_F(StrengthSheets, NoCandidateOfTheRingType)
{
    Print({firstBeam}, Scripted(Evaluation({{2, 0, "150C", Capacities(200)}}), {{firstOpening, "P_NG↑"}}));
    const auto line = RingLine();
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].first, "150φ ｜ 150J");
    EXPECT_FALSE(Has("注）連続孔の適用範囲（P、P')を確認して下さい。"));
    EXPECT_FALSE(HasTrimmed("200.0"));
}

// A failing opening without a usable ring has no capacities to show, but
// its stress columns hold the forces it was checked for, from the candidate
// its section-list column takes: the proposed one, else the first listed,
// or the typed forces. 131.25 rounds half away from zero.
TEST_F(StrengthSheets, FailingOpeningWithoutRingShowsItsForces)
{
    CalcResult reported;
    reported.Mdl = 131.25;
    reported.Qdl = 15;
    reported.MdsDir[1] = 152.46;
    reported.QdsDir[1] = 0;
    CalcResult passing;
    passing.Mdl = 50;
    passing.Qdl = 12.5;
    passing.MdsDir[1] = 60;
    const std::vector<Candidate> failing = {{1, 11, "150J", reported}};
    const std::vector<Candidate> oneAPass = {{1, 11, "150J", reported}, {2, 0, "150C", passing}};
    const struct {
        const char* name;
        uint8_t sekkei, girType;
        std::vector<Candidate> candidates;
        int16_t index;
        const char *m17, *q17, *m19;  // nullptr: the cell stays empty
    } cases[] = {
        {"computed forces", 1, 0, failing, 1, "131.3", "15.0", "152.5"},
        {"the proposed candidate", 1, 0, oneAPass, 2, "50.0", "12.5", "60.0"},
        {"proposed before passing", 1, 0, oneAPass, 1, "131.3", "15.0", "152.5"},
        {"typed forces", 0, 0, failing, 1, "20.0", "30.0", "40.0"},
        {"small beam", 1, 1, failing, 1, "131.3", "15.0", "-"},
        {"none proposed: the first", 1, 0, failing, 0, "131.3", "15.0", "152.5"},
        {"none proposed, small beam", 1, 1, failing, 0, "131.3", "15.0", "-"},
        {"none listed", 1, 0, {}, 0, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EditBeam([&](GirderRecord& g) {
            g.Sekkei = c.sekkei;
            g.GirType = c.girType;
        });
        EditOpening([](SleeveRecord& s) {
            s.WelkorKind = 0;
            s.WelkorDia = 0;
            s.NGCode = 11;
            s.MDLManual = 20;
            s.QDLManual = 30;
            s.MDSManual = 40;
        });
        Print({firstBeam}, Scripted(Evaluation(c.candidates, 11, 0, c.index)));
        const auto cell = [&](double x, int32_t row) -> std::string {
            for (const auto& t : Texts())
                if (t.x == x && t.y == TextRow(row)) {
                    const size_t a = t.text.find_first_not_of(' ');
                    return a == std::string::npos ? "" : t.text.substr(a);
                }
            return "(none)";
        };
        const auto want = [](const char* v) { return v ? std::string(v) : std::string("(none)"); };
        EXPECT_EQ(cell(2190, 17), want(c.m17)) << c.name;
        EXPECT_EQ(cell(3170, 17), want(c.q17)) << c.name;
        EXPECT_EQ(cell(2190, 19), want(c.m19)) << c.name;
        // No capacity and no judgement without a ring.
        for (const double x : {4070 + 150, 8900 + 150})
            for (const auto& t : Texts()) EXPECT_NE(t.x, x) << c.name << ": " << t.text;
    }
}

// Failing openings without a usable ring, evaluated by the engine itself:
// the sheet prints the forces that the opening's column of the section
// list prints, case by case ("-" where a small beam has no such case).
TEST_F(StrengthSheets, ForcesOfAFailingOpeningEqualTheSectionList)
{
    struct Case {
        const char* name;
        uint8_t girType;
        double dia;
        int32_t ring;  // ring type of the opening, 0 none
    };
    const Case cases[] = {
        {"small beam, d 250", 1, 250, 0},
        {"girder, d 250", 0, 250, 0},
        {"girder, d 300", 0, 300, 0},
        {"girder, a model ring not listed", 0, 250, 7},
    };
    // Sheet cells (x, text row) and section-list items of M and Q per case.
    const struct {
        double xm, xq;
        int32_t row, itemM, itemQ;
    } places[] = {{2190, 3170, 17, 18, 19}, {2190, 3170, 19, 26, 27}, {2190, 3170, 20, 34, 35},
                  {2190, 3170, 22, 42, 43}, {2190, 3170, 23, 50, 51}};
    const HoleEngine engine = HoleEngine::Real();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBeam([&](GirderRecord& g) {
            g.Sekkei = 1;
            g.GirType = c.girType;
        });
        EditOpening([&](SleeveRecord& s) {
            s.Dia = c.dia;
            s.HolePos = 2000;
            s.WelkorKind = c.ring;
            s.WelkorDia = c.ring == 0 ? 0 : c.dia;
            s.NGCode = 11;
        });
        GirderRecord g = Beam(firstBeam);
        ASSERT_TRUE(modMain::ResolveGirderSection(g));
        FloorRecord floor;
        ASSERT_EQ(store().GetFloor(g.FloorID, floor, 0), 1);
        modPrint::SecColumn column;
        modPrint::FormSecColumn(store(), g, floor, Opening(firstOpening), false, engine, column);
        ASSERT_EQ(column.Text[20], "-");  // no capacity: the opening has no candidate of its own
        Print({firstBeam}, engine);
        const auto cell = [&](double x, int32_t row) -> std::string {
            for (const auto& t : Texts())
                if (t.x == x && t.y == TextRow(row)) {
                    const size_t a = t.text.find_first_not_of(' ');
                    return a == std::string::npos ? "" : t.text.substr(a);
                }
            return "-";
        };
        EXPECT_NE(column.Text[18], "0.0");
        for (const auto& p : places) {
            EXPECT_EQ(cell(p.xm, p.row), column.Text[static_cast<size_t>(p.itemM)]) << p.row;
            EXPECT_EQ(cell(p.xq, p.row), column.Text[static_cast<size_t>(p.itemQ)]) << p.row;
        }
    }
}

// ---- design conditions -----------------------------------------------------

TEST_F(StrengthSheets, DesignConditions)
{
    struct {
        const char* name;
        uint8_t sekkei;
        bool print;
        double lh;
        const char *load, *decision, *suffix;  // nullptr: none printed
        uint8_t jointLF;
    } cases[] = {
        {"not printed", 1, false, 3000, nullptr, nullptr, nullptr, 1},
        {"typed forces", 0, true, 3000, nullptr, nullptr, nullptr, 1},
        {"outside the end zone", 1, true, 3000, "12.3", "床荷重 10000 N/㎡、", "負担幅 3000㎜ による", 1},
        {"in the end zone", 1, true, 500, "45.7", "梁のたわみが 1/300 ", "となる荷重", 1},
        // A joint distance left behind without the joint makes no end zone.
        {"joint switched off", 1, true, 500, "12.3", "床荷重 10000 N/㎡、", "負担幅 3000㎜ による", 0},
    };
    for (const auto& c : cases) {
        settings.SekkeiPrint = c.print;
        EditBeam([&](GirderRecord& g) {
            g.Sekkei = c.sekkei;
            g.JointLF = c.jointLF;
            g.JointDisLF = 1000;
            g.WCode2 = 1;
            g.W2 = 12.34;
            g.WCode3 = 3;
            g.W3 = 45.66;
        });
        EditOpening([&](SleeveRecord& s) { s.HolePos = c.lh; });
        Print({firstBeam}, Passing());
        const int32_t r = c.jointLF == 1 ? 6 : 5;  // below the joint distance's row
        const auto title = Find("設計条件");
        const auto label = Find("等分布荷重(kN/ｍ)");
        EXPECT_EQ(title.has_value(), c.load != nullptr) << c.name;
        EXPECT_EQ(label.has_value(), c.load != nullptr) << c.name;
        if (c.load == nullptr) {
            EXPECT_FALSE(HasLine(7800, RuleRow(r + 2), 10900, RuleRow(r + 2))) << c.name;
            continue;
        }
        ASSERT_TRUE(title && label);
        EXPECT_EQ(title->x, 7950);
        EXPECT_EQ(title->y, TextRow(r));
        EXPECT_EQ(label->x, 7950);
        EXPECT_EQ(label->y, TextRow(r + 1));
        const auto load = Find(c.load);
        ASSERT_TRUE(load.has_value()) << c.name;
        EXPECT_EQ(load->x, 9850);
        EXPECT_EQ(load->y, TextRow(r + 1));
        const auto decision = Find(c.decision);
        const auto suffix = Find(c.suffix);
        ASSERT_TRUE(decision && suffix) << c.name;
        EXPECT_EQ(decision->x, 7950);
        EXPECT_EQ(decision->y, TextRow(r + 2));
        EXPECT_EQ(suffix->x, 7950);
        EXPECT_EQ(suffix->y, TextRow(r + 3));
        // The load's box and the decision's box.
        for (const QLineF& l : {QLineF(9700, RuleRow(r + 1), 9700, RuleRow(r + 2)),
                                QLineF(10900, RuleRow(r + 1), 10900, RuleRow(r + 2)),
                                QLineF(7800, RuleRow(r + 1), 10900, RuleRow(r + 1)),
                                QLineF(7800, RuleRow(r + 2), 10900, RuleRow(r + 2)),
                                QLineF(10900, RuleRow(r + 2), 10900, RuleRow(r + 4)),
                                QLineF(7800, RuleRow(r + 4), 10900, RuleRow(r + 4))})
            EXPECT_TRUE(HasLine(l.x1(), l.y1(), l.x2(), l.y2())) << c.name << " " << l.x1() << "," << l.y1();
    }
}

// ---- SRC ---------------------------------------------------------------

TEST_F(StrengthSheets, SrcDisclaimerAndRcDepth)
{
    for (const int32_t kouzou : {2, 1}) {
        EditBeam([&](GirderRecord& g) {
            g.Kouzou = kouzou;
            g.RCHarisei = 1000;
        });
        Print({firstBeam}, Passing());
        const auto first = Find("本検討は、S造部分の耐力検討のみです。");
        const auto second = Find("RC部の耐力やSRC梁における貫通孔補強耐力の検討は別途ご確認ください。");
        const auto depth = Find("RC梁成(mm)");
        EXPECT_EQ(first.has_value(), kouzou == 2);
        EXPECT_EQ(second.has_value(), kouzou == 2);
        EXPECT_EQ(depth.has_value(), kouzou == 2);
        if (kouzou != 2) continue;
        ASSERT_TRUE(first && second && depth);
        EXPECT_EQ(first->x, 2000);
        EXPECT_EQ(first->y, TextRow(49));
        EXPECT_EQ(second->x, 2000);
        EXPECT_EQ(second->y, TextRow(50));
        EXPECT_EQ(depth->x, 7950);
        EXPECT_EQ(depth->y, TextRow(4));
        const auto value = Find("1000");
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->x, 9850);
        EXPECT_TRUE(HasLine(9700, RuleRow(4), 9700, RuleRow(5)));
        EXPECT_TRUE(HasLine(7800, RuleRow(5), 10900, RuleRow(5)));
    }
}

// ---- the sheet result ------------------------------------------------------

// Every model of type 7 is a candidate of its own: the sheet takes the one
// of the opening's model, not the first of the type.
TEST_F(StrengthSheets, ModelRingTakesTheCandidateOfItsModel)
{
    const modDummy::HoleEvaluation ev =
        Evaluation({{5, 0, "150A", Capacities(100)}, {7, 0, "X1", Capacities(111)}, {7, 0, "X2", Capacities(222)}});
    struct {
        const char* model;
        const char* shown;  // nullptr: no result
    } cases[] = {{"X2", "222.0"}, {"X1", "111.0"}, {"X3", nullptr}};
    for (const auto& c : cases) {
        EditOpening([&](SleeveRecord& s) {
            s.WelkorKind = 7;
            s.WelkorName = c.model;
        });
        Print({firstBeam}, Scripted(ev));
        for (const char* value : {"100.0", "111.0", "222.0"})
            EXPECT_EQ(HasTrimmed(value), c.shown != nullptr && std::string(value) == c.shown) << c.model << " " << value;
    }
}

// Types 1 to 6 keep the first candidate of their type.
TEST_F(StrengthSheets, OtherRingTypesTakeTheFirstCandidateOfTheirType)
{
    Print({firstBeam}, Scripted(Evaluation({{2, 0, "150C", Capacities(100)}, {1, 0, "150J", Capacities(111)},
                                            {1, 0, "150J", Capacities(222)}})));
    EXPECT_TRUE(HasTrimmed("111.0"));
    EXPECT_FALSE(HasTrimmed("222.0"));
    EXPECT_FALSE(HasTrimmed("100.0"));
}

// The shared curve values hold the result of the last sheet printed; an
// opening evaluated in the batch but given no sheet does not change them.
TEST_F(StrengthSheets, CurveStrengthsHoldTheLastPrintedSheet)
{
    const int32_t second = AddOpening(firstBeam, 3000);
    const int32_t third = AddOpening(firstBeam, 4500, [](SleeveRecord& s) { s.NGCode = 7; });
    HoleEngine engine = Passing();
    engine.EvaluateHole = [&](const clsWELKORData&, const GirderRecord&, const SleeveRecord& s,
                          modDummy::HoleEvaluation& ev) {
        ev = Evaluation({{1, 0, "150J", Capacities(s.SlvID == firstOpening ? 100 : s.SlvID == second ? 200 : 300)}});
        return 1;
    };
    Print({firstBeam}, engine);
    ASSERT_EQ(vs.PageCount(), 3);
    EXPECT_EQ(calc.gdblCurveStrength[0], 300);
    (void)third;
    EditOpening([](SleeveRecord& s) { s.NGCode = 7; });
    PrintInBatch({firstBeam}, engine);
    EXPECT_EQ(calc.gdblCurveStrength[0], 200);
}

}  // namespace
