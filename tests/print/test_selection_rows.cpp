// One selection-table row made from a beam, an opening and an evaluation
// handed in: the beam and opening columns, then the judgement columns.
#include <gtest/gtest.h>

#include "SelectionTableSupport.h"
#include "common/zQJComProc.h"
#include "data/FloorRecord.h"

namespace {

using namespace SelTest;
using modPrint::MakeSelectionRow;
using modPrint::SelectionRow;

// The evaluations are made by hand, so the engine does not run and each judgement can be traced to
// its inputs. G1 stands for beams with computed forces, B1 for beams with typed ones.
class SelectionTableRows : public SelectionTableTest {
protected:
    // Takes records changed in memory, without writing them to the store. The floor is still read
    // from the store, and the settings are read at the call, so a change to them counts from the
    // next row on.
    SelectionRow Row(const GirderRecord& beam, const SleeveRecord& opening, const modPrint::SelEvaluation& e,
                     int32_t group = 1)
    {
        return MakeSelectionRow(store(), beam, opening, e, settings, group);
    }
    // The ordinal counts the beam's openings from 1.
    SelectionRow Row(int32_t girId, int32_t ordinal, const modPrint::SelEvaluation& e, int32_t group = 1)
    {
        return Row(Beam(girId), Opening(girId, ordinal), e, group);
    }
    // The final 1 chooses the first candidate: the index counts from 1, and 0 means that none is
    // chosen.
    static modPrint::SelEvaluation OneJ(double dia = 150) { return Evaluation(dia, {Cand{}}, 1); }
};

// ---- beam and opening columns -----------------------------------------------

TEST_F(SelectionTableRows, PositionShowsTheFarEndDistancePastMidSpanWhereBothEndsHold)
{
    // The beam is 6000 long. At 3000 the opening is exactly at mid-span and shows one number; at
    // 3001 the far end is nearer and 6000 - 3001 = 2999 follows in brackets. A fixed end or a
    // cantilever suppresses the second number.
    struct Case {
        const char* what;
        double lh;
        uint8_t kata, girType;
        const char* text;
    } cases[] = {
        {"mid-span", 3000, 0, 0, "3000"},
        {"1 mm past mid-span", 3001, 0, 0, "3001(2999)"},
        {"start end fixed", 3001, 1, 0, "3001"},
        {"far end fixed", 4500, 2, 0, "4500"},
        {"cantilever", 3001, 0, 2, "3001"},
        {"before mid-span", 1500, 0, 0, "1500"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that no end condition carries over to the next.
        GirderRecord g = Beam(G1);
        g.Kata = c.kata;
        g.GirType = c.girType;
        SleeveRecord s = Opening(G1, 1);
        s.HolePos = c.lh;
        EXPECT_EQ(Row(g, s, OneJ())[10].Text, c.text) << c.what;
    }
}

TEST_F(SelectionTableRows, NamesAreMadeSmallFromNineBytesOn)
{
    // Bytes are counted with two for a full-width character: four of them make 8 and keep the
    // normal font, five make 10. Counted in UTF-8, the four would already be 12 and wrongly be
    // made small.
    struct Case {
        const char* floor;
        std::optional<double> size;
    } cases[] = {
        {"ABCDEFGHI", 5},   // 9 bytes
        {"２ＦＬＸ", {}},    // 8 bytes
        {"２ＦＬＸＹ", 5},  // 10 bytes
        {"ABCDEFGH", {}},
    };
    for (const Case& c : cases) {
        FloorRecord f;
        ASSERT_EQ(store().GetFloor(Beam(G1).FloorID, f, 0), 1);
        f.FloorName = c.floor;
        // The row takes the floor's name from the store, so the change must be saved before the
        // row is made.
        store().SetFloor(f, false);
        const SelectionRow row = Row(G1, 1, OneJ());
        EXPECT_EQ(row[2].Text, c.floor);
        // An empty size means that the cell keeps the table's font.
        EXPECT_EQ(row[2].FontSize, c.size) << c.floor;
    }
    GirderRecord g = Beam(G1);
    // Nine characters in this cell and two in the next: each name is measured by itself, so only
    // the first is made small.
    g.Tori = "X1-Y12345";
    g.Name = "G1";
    const SelectionRow row = Row(g, Opening(G1, 1), OneJ());
    EXPECT_EQ(row[3].FontSize, 5);
    EXPECT_EQ(row[4].FontSize, std::nullopt);
}

TEST_F(SelectionTableRows, BeamColumnsOfTheReferenceOpening)
{
    // The second opening is past mid-span at 5900, which leaves 100 to the far end of the 6000
    // beam.
    const SelectionRow row = Row(G1, 2, OneJ());
    EXPECT_EQ(row[1].Text, "1-2");
    EXPECT_EQ(row.SlvOrdinal, 2);
    EXPECT_EQ(row[2].Text, "2FL");
    EXPECT_EQ(row[3].Text, "X1");
    EXPECT_EQ(row[4].Text, "G1");
    EXPECT_EQ(row[5].Text, "H-400x200x8x13");
    EXPECT_EQ(row[6].Text, "235");
    EXPECT_EQ(row[7].Text, "150");
    EXPECT_EQ(row[8].Text, "200");
    EXPECT_EQ(row[9].Text, "6000");
    EXPECT_EQ(row[10].Text, "5900(100)");
    // An S beam has no concrete depth to show.
    EXPECT_EQ(row[11].Text, "");
    EXPECT_EQ(row.Height, 230);
    EXPECT_EQ(row.Lines, 1);
    // Columns count from 1, so the leading 0 only fills the unused place.
    const int32_t aligns[] = {0, 8, 7, 7, 7, 6, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 6, 7};
    for (int32_t c = 1; c <= 17; ++c) EXPECT_EQ(row[c].Align, aligns[c]) << "column " << c;
}

TEST_F(SelectionTableRows, WrittenRowsKeepTheirFormatsCellByCell)
{
    // 35 rows from table row 2, alike but for one row's alignment of column
    // 5, colour of column 12 and font size of column 13 (set in no other
    // row); column 16 black in every row.
    std::vector<SelectionRow> rows(35, Row(G1, 1, OneJ()));
    // Clears away what the row maker set, so that the three odd formats below are the only
    // differences between the rows.
    for (SelectionRow& row : rows) {
        row[12].ForeColor = 0;
        row[16].ForeColor = 0;
        row[13].FontSize.reset();
    }
    // Index 20 is table row 22, because the rows start at table row 2. With equal rows before and
    // after it, a format that spills over to a neighbour shows up.
    rows[20][5].Align = 8;
    rows[20][12].ForeColor = 255;
    rows[20][13].FontSize = 5;
    vs.StartDoc();
    vs.StartTable();
    vs.AddTable("400|400|400|400|400|400|400|400|400|400|400|400|400|400|400|400|400", "", "");
    for (size_t i = 0; i < rows.size(); ++i) modPrint::WriteSelectionRow(vs, rows[i], static_cast<int32_t>(i) + 2);
    // The texts are written row by row first; the formats then follow for all rows in one call,
    // with the same first table row.
    modPrint::FormatSelectionRows(vs, rows, 2);
    const auto value = [&](int32_t setting, int32_t r, int32_t c) { return vs.TableCell(setting, r, c).Value(); };
    for (int32_t r = 2; r <= 36; ++r) {
        for (int32_t c = 1; c <= 17; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(c));
            const modPrint::SelCell& cell = rows[static_cast<size_t>(r - 2)][c];
            EXPECT_EQ(zQJComProc::SafeCLng(value(PrintRecorder::CellAlign, r, c)), cell.Align);
            const Variant fore = value(PrintRecorder::CellForeColor, r, c);
            // A format that was not set must stay empty in the table as well. Writing a default in
            // its place would hide the table's own font or colour.
            EXPECT_EQ(fore.IsEmpty(), !cell.ForeColor);
            if (cell.ForeColor) {
                EXPECT_EQ(zQJComProc::SafeCLng(fore), *cell.ForeColor);
            }
            const Variant size = value(PrintRecorder::CellFontSize, r, c);
            EXPECT_EQ(size.IsEmpty(), !cell.FontSize);
            if (cell.FontSize) {
                EXPECT_EQ(zQJComProc::SafeCDbl(size), *cell.FontSize);
            }
        }
    }
    // Fixed numbers for the odd row and its neighbours, independent of the vector that the loop
    // compares with.
    EXPECT_EQ(zQJComProc::SafeCLng(value(PrintRecorder::CellAlign, 22, 5)), 8);
    EXPECT_EQ(zQJComProc::SafeCLng(value(PrintRecorder::CellAlign, 21, 5)), 6);
    EXPECT_EQ(zQJComProc::SafeCLng(value(PrintRecorder::CellForeColor, 22, 12)), 255);
    EXPECT_EQ(zQJComProc::SafeCLng(value(PrintRecorder::CellForeColor, 23, 12)), 0);
    EXPECT_TRUE(value(PrintRecorder::CellFontSize, 21, 13).IsEmpty());
    vs.EndTable();
    vs.EndDoc();
}

TEST_F(SelectionTableRows, StartEndJointGivesTwoLinesAndTheTallRow)
{
    GirderRecord g = Beam(G1);
    // The joint gives the start end a zone of its own. MemberLF says that this zone has its own
    // member, whose size, series and grade are the LF fields below.
    g.JointLF = 1;
    g.JointDisLF = 850;
    g.MemberLF = 1;
    g.SeriesLF = 3;
    g.SizeLF = "500*200*9*16";
    g.ZaiLF = "490";
    const SelectionRow row = Row(g, Opening(G1, 1), OneJ());
    // The end comes first, marked as such, and the centre below it; the grades in the next column
    // keep the same order, 490 giving 325 and 400 giving 235.
    EXPECT_EQ(row[5].Text, "BH-500x200x9x16(端部)\r\nH-400x200x8x13");
    EXPECT_EQ(row[5].FontSize, 7);  // the end text is longer than 11 characters
    EXPECT_EQ(row[6].Text, "325\r\n235");
    // Two lines of 230 each. The line count feeds the page's budget, so height and count have to
    // change together.
    EXPECT_EQ(row.Height, 460);
    EXPECT_EQ(row.Lines, 2);
    EXPECT_EQ(row[16].Text, "Lt=850");

    // Without an end member the centre's size and grade stand for it.
    g.MemberLF = 0;
    // The end's size and grade are still set in the record but must not be read once MemberLF is
    // 0.
    const SelectionRow same = Row(g, Opening(G1, 1), OneJ());
    EXPECT_EQ(same[5].Text, "H-400x200x8x13(端部)\r\nH-400x200x8x13");
    EXPECT_EQ(same[6].Text, "235\r\n235");
}

TEST_F(SelectionTableRows, SrcRowsShowTheRcDepthAndTheCantileverNote)
{
    // Group 3 is the SRC girders. C1 is a cantilever with a joint, so its grade cell has two lines
    // and its position shows no far-end distance.
    const SelectionRow row = Row(C1, 1, Evaluation(100, {Cand{}}, 1), 3);
    EXPECT_EQ(row[1].Text, "1-1");
    EXPECT_EQ(row[2].Text, "3FL");
    EXPECT_EQ(row[6].Text, "325\r\n325");
    EXPECT_EQ(row[10].Text, "500");
    EXPECT_EQ(row[11].Text, "800");
    // Two notes share the cell, one to a line, in a smaller font.
    EXPECT_EQ(row[16].Text, "片持梁\r\nLt=850");
    EXPECT_EQ(row[16].FontSize, 6);
}

TEST_F(SelectionTableRows, PinTextOnlyWithComputedForces)
{
    // The last case has the same fixed end as the first and differs only in Sekkei: with typed
    // forces the end condition is not mentioned.
    struct Case {
        uint8_t kata, sekkei;
        const char* note;
    } cases[] = {{1, 1, "片ピン/始端固定"}, {2, 1, "片ピン/終端固定"}, {3, 1, "片ピン"}, {1, 0, ""}};
    for (const Case& c : cases) {
        GirderRecord g = Beam(G1);
        g.Kata = c.kata;
        g.Sekkei = c.sekkei;
        // The casts make a failure print numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(Row(g, Opening(G1, 1), OneJ())[16].Text, c.note) << int(c.kata) << " " << int(c.sekkei);
    }
}

// ---- judgement and result columns -----------------------------------------------

TEST_F(SelectionTableRows, StoredPassWithItsRingIsOk)
{
    // The first opening of G1 is stored as passed with a 150 ring of type J, and the candidate
    // handed in is of that type.
    const SelectionRow row = Row(G1, 1, OneJ());
    EXPECT_EQ(row[12].Text, "150J");
    // Black is set as a colour of its own here, not left empty.
    EXPECT_EQ(row[12].ForeColor, 0);
    EXPECT_EQ(row[13].Text, "0～100");
    EXPECT_EQ(row[14].Text, "500～2500");
    EXPECT_EQ(row[15].Text, "");
    EXPECT_EQ(row[17].Text, "OK");
    EXPECT_EQ(row[17].ForeColor, 0);
    EXPECT_EQ(row.Judge(), "OK");
}

TEST_F(SelectionTableRows, StoredPassWithoutACandidateOfItsTypeLeavesTheResultCellsEmpty)
{
    Cand other;
    // The stored ring is of another type, so no candidate matches it and there are no ranges to
    // show. The judgement rests on the stored code and stays OK.
    other.Type = 2;
    const SelectionRow row = Row(G1, 1, Evaluation(150, {other}, 1));
    for (int32_t c = 12; c <= 15; ++c) EXPECT_EQ(row[c].Text, "") << c;
    EXPECT_EQ(row.Judge(), "OK");
}

TEST_F(SelectionTableRows, StoredFaultShowsItsTextAndTheTentativeRing)
{
    SleeveRecord s = Opening(G1, 2);  // code 11, no ring
    Cand first, second;
    // The second code sits on a candidate that is not the chosen one. It still adds e to the text,
    // because both candidates are of the same type.
    second.Code2 = 5;
    const SelectionRow withE = Row(Beam(G1), s, Evaluation(150, {first, second}, 1, 11));
    // The opening has no ring stored, so the chosen candidate's ring stands in brackets as a
    // proposal.
    EXPECT_EQ(withE[12].Text, "Lhとe_NG(150J)");
    // 255 is red: the lowest byte of the colour holds the red part.
    EXPECT_EQ(withE[12].ForeColor, 255);
    EXPECT_EQ(withE[12].FontSize, 6);
    EXPECT_EQ(withE[17].Text, "NG");
    EXPECT_EQ(withE[17].ForeColor, 255);

    // The second code counts only on a candidate of the chosen one's type.
    Cand otherType;
    otherType.Type = 2;
    otherType.Code2 = 5;
    const SelectionRow plain = Row(Beam(G1), s, Evaluation(150, {first, otherType}, 1, 11));
    EXPECT_EQ(plain[12].Text, "Lh_NG(150J)");
    EXPECT_EQ(plain[12].FontSize, 6);

    // Without colour printing only the colours change; the texts and the judgement stay the same.
    settings.ColorPrint = false;
    const SelectionRow black = Row(Beam(G1), s, Evaluation(150, {first, second}, 1, 11));
    EXPECT_EQ(black[12].ForeColor, 0);
    EXPECT_EQ(black[17].ForeColor, 0);
    EXPECT_EQ(black[17].Text, "NG");
}

TEST_F(SelectionTableRows, SoftStoredCodesAloneStayOkInBlack)
{
    // These three codes name a fault in column 12 but do not fail the row by themselves, unlike
    // code 11 above. A later check can still turn such a row to NG.
    struct Case {
        uint8_t code;
        const char* text;
    } cases[] = {{7, "P_NG"}, {8, "P'_NG"}, {14, "幅厚比NG"}};
    for (const Case& c : cases) {
        SleeveRecord s = Opening(G1, 2);
        s.NGCode = c.code;
        const SelectionRow row = Row(Beam(G1), s, Evaluation(150, {}, 0));
        EXPECT_EQ(row[12].Text, c.text);
        EXPECT_EQ(row[12].ForeColor, 0) << c.text;
        EXPECT_EQ(row[17].Text, "OK") << c.text;
        EXPECT_EQ(row[17].ForeColor, 0);
    }
}

TEST_F(SelectionTableRows, TypedForcesWithAnOverallFaultAreRedNg)
{
    // The last argument is the overall fault of the evaluation. For typed forces it decides the
    // row, where computed forces go by the code stored with the opening.
    const SelectionRow row = Row(B1, 1, Evaluation(100, {Cand{}}, 1, 1));
    // Guards the premise: should B1 ever get computed forces, the checks below would follow the
    // other branch.
    ASSERT_EQ(Beam(B1).Sekkei, 0);
    EXPECT_EQ(row[12].Text, "Lh_NG");
    EXPECT_EQ(row[12].ForeColor, 255);
    // The ranges stay visible beside the fault, since the candidate still matches the stored ring.
    EXPECT_EQ(row[13].Text, "0～100");
    EXPECT_EQ(row[17].Text, "NG");
    EXPECT_EQ(row[17].ForeColor, 255);

    const SelectionRow pass = Row(B1, 1, Evaluation(100, {Cand{}}, 1, 0));
    EXPECT_EQ(pass[12].Text, "100J");
    EXPECT_EQ(pass[12].ForeColor, 0);
    EXPECT_EQ(pass[17].Text, "OK");
}

TEST_F(SelectionTableRows, TypedForcesWithoutARingShowTheOverallFaultOnly)
{
    SleeveRecord s = Opening(B1, 1);
    // Diameter and kind both 0 mean that the opening has no ring.
    s.WelkorDia = 0;
    s.WelkorKind = 0;
    const SelectionRow fault = Row(Beam(B1), s, Evaluation(100, {}, 0, 2));
    EXPECT_EQ(fault[12].Text, "はり成NG");
    EXPECT_EQ(fault[17].Text, "NG");
    // With neither a ring nor a fault there is nothing to write in column 12, and the row still
    // counts as OK.
    const SelectionRow none = Row(Beam(B1), s, Evaluation(100, {}, 0, 0));
    EXPECT_EQ(none[12].Text, "");
    EXPECT_EQ(none[17].Text, "OK");
}

TEST_F(SelectionTableRows, SlenderWebOfAnSBeamIsOutOfScopeWithTheOptionOn)
{
    // The last argument, 4, is the web's rank, printed as FD. The overall fault is 0, so the NG
    // comes from the rank alone.
    const SelectionRow row = Row(B1, 1, Evaluation(100, {Cand{}}, 1, 0, 4));
    EXPECT_EQ(row[16].Text, "FD(適用範囲外)");
    EXPECT_EQ(row[16].ForeColor, 255);
    EXPECT_EQ(row[17].Text, "NG");

    FloorRecord f;
    store().GetFloor(1, f, 1);
    // The option belongs to the floor, so it has to be saved there before the row is made again;
    // the same evaluation then passes.
    f.WebRatioChk = 0;
    store().SetFloor(f, false);
    const SelectionRow off = Row(B1, 1, Evaluation(100, {Cand{}}, 1, 0, 4));
    EXPECT_EQ(off[16].Text, "");
    EXPECT_EQ(off[17].Text, "OK");
}

TEST_F(SelectionTableRows, ComputedForcesCheckTheCandidateResultOfAnSBeam)
{
    // h/tw over 95 with rank FD under the web option: the result is not valid.
    Cand slender;
    slender.HtwRatio = 120;
    slender.ResultWebRank = 4;
    // The opening is stored as passed, so the NG can only come from the chosen candidate's result.
    const SelectionRow row = Row(G1, 1, Evaluation(150, {slender}, 1, 0, 4));
    EXPECT_EQ(row[16].Text, "FD(適用範囲外)");
    EXPECT_EQ(row[17].Text, "NG");
    EXPECT_EQ(row[17].ForeColor, 255);
}

TEST_F(SelectionTableRows, TypeSevenCandidatesAllMarkColumnTwelveAndTheLastGivesTheRanges)
{
    // The stored fault gives the text in front, and the type 7 candidates each add their name
    // behind it.
    SleeveRecord s = Opening(G1, 2);  // code 11
    s.WelkorKind = 7;
    s.WelkorDia = 150;
    s.WelkorName = "SP-A";
    Cand a, b, j;
    a.Type = b.Type = 7;
    a.Name = "SP-A";
    b.Name = "SP-B";
    a.ERange = "100～200";
    a.LhRange = "1000～2000";
    b.ERange = "150～250";
    b.LhRange = "1500～2500";
    j.Type = 1;
    // Index 2 chooses a, yet the ranges come from b, the last candidate of type 7. The type 1
    // candidate at the front leaves no mark.
    const SelectionRow row = Row(Beam(G1), s, Evaluation(150, {j, a, b}, 2, 11));
    EXPECT_EQ(row[12].Text, "Lh_NG(SP-A)(SP-B)");
    EXPECT_EQ(row[13].Text, "150～250");
    EXPECT_EQ(row[14].Text, "1500～2500");
    EXPECT_EQ(row[17].Text, "NG");
}

TEST_F(SelectionTableRows, NoChosenCandidateKeepsTheJudgementAsItStood)
{
    // Stored fault, nothing chosen: the stored code decides, no tentative ring.
    const SelectionRow fault = Row(G1, 2, Evaluation(150, {Cand{}}, 0, 11));
    EXPECT_EQ(fault[12].Text, "Lh_NG");
    EXPECT_EQ(fault[17].Text, "NG");
    // An index past the candidates reads nothing either.
    const SelectionRow past = Row(G1, 2, Evaluation(150, {Cand{}}, 5, 11));
    EXPECT_EQ(past[12].Text, "Lh_NG");
    // Stored pass, nothing chosen: the validity test has no result to read.
    const SelectionRow pass = Row(G1, 1, Evaluation(150, {Cand{}}, 0));
    // The ring still shows, because its cell depends on a candidate of the stored type and not on
    // the chosen index. Without candidates, below, it is empty.
    EXPECT_EQ(pass[12].Text, "150J");
    EXPECT_EQ(pass[17].Text, "OK");
    // No candidates at all.
    const SelectionRow empty = Row(G1, 1, Evaluation(150, {}, 0));
    EXPECT_EQ(empty[12].Text, "");
    EXPECT_EQ(empty[17].Text, "OK");
}

TEST_F(SelectionTableRows, JointRangesStandInTwoLinesJointZoneFirst)
{
    GirderRecord g = Beam(G1);
    g.JointLF = 1;
    g.JointDisLF = 850;
    // The joint at 850 splits the beam: the first line of each range cell holds for the joint's
    // zone, the second for the rest.
    const SelectionRow row = Row(g, Opening(G1, 1), Evaluation(150, {Cand{}}, 1));
    EXPECT_EQ(row[13].Text, "10～90\r\n0～100");
    EXPECT_EQ(row[14].Text, "850～1000\r\n1000～2500");
    // Two lines keep the font they had: the column-14 rule's 6 pt, none in 13.
    EXPECT_EQ(row[13].FontSize, std::nullopt);
    EXPECT_EQ(row[14].FontSize, 6);

    // Past 26 characters an SRC group's column 14 gets 5 pt, an S group's 6.
    Cand longer;
    longer.LhRangeJoint = "850～1000 or 1200～1300";
    EXPECT_EQ(Row(g, Opening(G1, 1), Evaluation(150, {longer}, 1), 1)[14].FontSize, 6);
    EXPECT_EQ(Row(g, Opening(G1, 1), Evaluation(150, {longer}, 1), 3)[14].FontSize, 5);
}

TEST_F(SelectionTableRows, RangeCellFontRules)
{
    // Lengths are in characters, the wave dash counting as one: "0～100" has 5 and keeps its font,
    // with " or 1" it has 10 and gets 8 pt, with " or 12" it has 11 and gets 5 pt.
    struct Case {
        const char* eRange;
        const char* lhRange;
        int32_t group;
        std::optional<double> e, lh;
    } cases[] = {
        {"0～100", "500～2500", 1, {}, {}},
        {"0～100 or 1", "500～2500", 1, 8, {}},             // 10 characters: 8, not past 10
        {"0～100 or 12", "500～2500 or 1", 1, 5, 5},        // past 10 on one line
    };
    for (const Case& c : cases) {
        Cand cand;
        cand.ERange = c.eRange;
        cand.LhRange = c.lhRange;
        const SelectionRow row = Row(G1, 1, Evaluation(150, {cand}, 1), c.group);
        EXPECT_EQ(row[13].FontSize, c.e) << c.eRange;
        EXPECT_EQ(row[14].FontSize, c.lh) << c.lhRange;
    }
}

TEST_F(SelectionTableRows, FailedEvaluationLeavesTheBeamColumnsOnly)
{
    modPrint::SelEvaluation e;
    // The flag alone blanks the judgement columns. The row's judgement is then empty, neither OK
    // nor NG, as for a row whose evaluation ended in an arithmetic fault.
    e.Failed = true;
    const SelectionRow row = Row(G1, 2, e);
    EXPECT_EQ(row[1].Text, "1-2");
    EXPECT_EQ(row[10].Text, "5900(100)");
    for (int32_t c = 12; c <= 17; ++c) EXPECT_EQ(row[c].Text, "") << c;
    EXPECT_EQ(row.Judge(), "");
}

}  // namespace
