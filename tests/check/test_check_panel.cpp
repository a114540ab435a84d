// The check panel after a check: the write-back into the opening and the
// beam, the governing load, the colour routines, the ratio, fit, range and
// capacity boxes and the checks of the design forces.
#include <QCheckBox>
#include <algorithm>

#include "CheckFixture.h"
#include "app/check/PanelTones.h"
#include "calc/modWelkorCalc_state.h"
#include "check/MQChartBox.h"
#include "common/NumText.h"
#include "data/modWelkor.h"
#include "platform/widgets/VbColor.h"
#include "tests/support/EditorAccess.h"

namespace {

// The opening already holds a ring that is among the candidates, so every value written back must
// come from that candidate and not from the first one.
TEST_F(CheckPanelTest, CaseBWritesTheSelectedCandidateBack)
{
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    Ring(2, "150C");
    w->Session.Check(false, false, true);
    // List entries count from 0 and candidates from 1, so index 1 is candidate 2. The test stops
    // here on another entry, because everything below compares with Result(2).
    ASSERT_EQ(w->Opening().cboWelkorType->currentIndex(), 1);
    const SleeveRecord& s = w->Editor.Sleeve();
    // In the directional arrays, index 1 goes to the plain fields such as MDS, and index 2 to
    // those ending in 2, such as MDS2.
    const CalcResult r = Result(2);
    // The ten forces in use, by the table.
    const struct {
        const char* name;
        double got, want;
    } forces[] = {
        {"MDL", s.MDL, r.Mdl},           {"QDL", s.QDL, r.Qdl},           {"MDS", s.MDS, r.MdsDir[1]},
        {"QDS", s.QDS, r.QdsDir[1]},     {"MDS2", s.MDS2, r.MdsDir[2]},   {"QDS2", s.QDS2, r.QdsDir[2]},
        {"MDU", s.MDU, r.MduDir[1]},     {"QDU", s.QDU, r.QduDir[1]},     {"MDU2", s.MDU2, r.MduDir[2]},
        {"QDU2", s.QDU2, r.QduDir[2]},
    };
    // The comparison is exact, so a force that was rounded on its way into the opening fails too.
    for (const auto& f : forces) EXPECT_EQ(f.got, f.want) << f.name;
    // The plastic zone of candidate n is 1000 + n: 1002 here, and 1001 for candidate 1 in case A.
    // The number itself tells whose result was taken.
    EXPECT_EQ(s.Lp, 1002);
    EXPECT_EQ(w->Editor.Girder().Lp, 1002);
    // The beam is read back from the store, since a change made only to the editor's copy would be
    // lost.
    const GirderRecord g = StoredBeam();
    EXPECT_EQ(g.Lp, 1002);
    // The three governing-load pairs from the three result lists.
    EXPECT_EQ(g.WCode1, Result(2).LhNo);
    // Result(n) carries the load 20 + n. The three lists hold results 2, 12 and 22 for this
    // candidate, hence 22, 32 and 42, and a pair taken from the wrong list shows at once.
    EXPECT_EQ(g.W1, 22);
    EXPECT_EQ(g.WCode2, Result(12).LhNo);
    EXPECT_EQ(g.W2, 32);
    EXPECT_EQ(g.WCode3, Result(22).LhNo);
    EXPECT_EQ(g.W3, 42);
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "22.0");
    EXPECT_EQ(StoredOpening(s.SlvID), s) << "the opening is stored as shown";
    // The opening and the beam have both just been stored, yet the modified flag must stay down.
    EXPECT_FALSE(store().GetModified()) << "a check is no edit";
}

TEST_F(CheckPanelTest, TheGoverningCriterionIsMarked)
{
    // The codes 5 and 0 come last on purpose: they have no mark, so the one shown for code 4 must
    // be hidden again on the same panel.
    for (int16_t code : std::initializer_list<int16_t>{1, 2, 3, 4, 5, 0}) {
        CalcResult r = Result(1);
        r.LhNo = code;
        script = Eval({{1, 0, "150J"}});
        // Eval builds a fresh script in each round, so the changed result has to be put in after
        // it and before the check.
        script.Results[1] = r;
        Ring(1, "150J");
        w->Session.Check(false, false, true);
        const auto marks = Marks();
        // The count and the test of the single mark work together: code n shows mark n - 1, and no
        // other beside it.
        EXPECT_EQ(ShownMarks(), code >= 1 && code <= 4 ? 1 : 0) << code;
        if (code >= 1 && code <= 4) {
            EXPECT_FALSE(marks[static_cast<std::size_t>(code - 1)]->isHidden()) << code;
        }
        // The tip and the sign are tested in each round, so they must stay on the first mark even
        // while it is hidden.
        EXPECT_EQ(Tip(marks[0]), "等分布荷重の決定要因");
        EXPECT_EQ(marks[0]->text().toStdString(), "※");
    }
}

TEST_F(CheckPanelTest, CaseAWithoutCandidatesZeroesForcesAndLoads)
{
    // There is no candidate at all, only the overall code 2, which alone gives the judgement text
    // はり成NG below.
    script = Eval({}, 2);
    // Old non-zero values are put in first, so the zeros found later can only have been written by
    // the check.
    EditOpening([](SleeveRecord& s) {
        s.MDL = 5, s.QDU2 = 7, s.Lp = 9;
    });
    EditBeam([](GirderRecord& g) {
        g.WCode1 = 1, g.W1 = 30, g.WCode2 = 2, g.W2 = 31, g.WCode3 = 3, g.W3 = 32;
    });
    w->Beam().txtToubunDummy->setText(QStringLiteral("30.0"));
    w->Session.Check(false, false, true);
    const SleeveRecord s = StoredOpening(w->Editor.Sleeve().SlvID);
    for (double f : {s.MDL, s.QDL, s.MDS, s.QDS, s.MDS2, s.QDS2, s.MDU, s.QDU, s.MDU2, s.QDU2}) EXPECT_EQ(f, 0);
    EXPECT_EQ(s.Lp, 0);
    const GirderRecord g = StoredBeam();
    // The combined codes are 0 only if all three are 0. The sum of the loads below says the same
    // as long as no load is negative.
    EXPECT_EQ(g.WCode1 | g.WCode2 | g.WCode3, 0);
    EXPECT_EQ(g.W1 + g.W2 + g.W3, 0);
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "");
    EXPECT_EQ(ShownMarks(), 0);
    EXPECT_EQ(Text(w->Panel().txt判定), "はり成NG");
    EXPECT_EQ(Back(w->Panel().txt判定), kFailBack);
    EXPECT_EQ(Text(w->Panel().txteMax), "-");
}

TEST_F(CheckPanelTest, CaseAWithATentativeRingTakesItsForces)
{
    // No acceptable ring: the engine proposes candidate 2.
    script = Eval({{1, 1, "150J"}, {2, 1, "150C"}, {3, 1, "150S"}}, 1, 2);
    w->Session.Check(false, false, true);
    const SleeveRecord& s = w->Editor.Sleeve();
    // The proposal stays a proposal: the forces and the plastic zone come from candidate 2, but
    // the opening itself still has no ring.
    EXPECT_EQ(s.WelkorKind, 0);
    EXPECT_EQ(s.MDU2, Result(2).MduDir[2]);
    EXPECT_EQ(s.Lp, 1002);
    EXPECT_EQ(Text(w->Panel().txt仮型式), "150C");
    EXPECT_EQ(Back(w->Panel().txt仮型式), kPassBack);
    EXPECT_TRUE(w->Panel().lbl仮型式->isEnabled());
    EXPECT_EQ(Text(w->Panel().txteMax), "E2out");
    EXPECT_EQ(w->Panel().txtLhMin->toPlainText().toStdString(), "R2");

    // The last argument is the proposed candidate, and 0 means none. The box for the tentative
    // ring must then lose the text and colour it got from the check before.
    script = Eval({{1, 1, "150J"}}, 1, 0);
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txt仮型式), "");
    EXPECT_EQ(Back(w->Panel().txt仮型式), PanelColor::kButtonFace);
    EXPECT_FALSE(w->Panel().lbl仮型式->isEnabled());
    // With a single candidate the first and the last are the same result, so both the plastic zone
    // and the forces are those of Result(1).
    EXPECT_EQ(w->Editor.Sleeve().Lp, 1001) << "the last candidate's plastic zone";
    EXPECT_EQ(w->Editor.Sleeve().MDL, Result(1).Mdl) << "the first candidate's forces";
}

// With typed forces the governing load comes from a second evaluation of the same opening, moved
// to position 0 and given the diameter 100.
TEST_F(CheckPanelTest, CaseCProbesTheBeamEndForTheLoadAndStoresNothing)
{
    // Typed forces, a ring that is no candidate and no entry shown before:
    // no entry is selected and the ring stays.
    EditBeam([](GirderRecord& g) { g.Sekkei = 0; });
    Ring(2, "150C");
    // The list is emptied so that no entry shown earlier can be selected again.
    w->Opening().cboWelkorType->clear();
    script = Eval({{1, 0, "150J"}});
    // The probe proposes its candidate 2, whose load is 20 + 2 = 22, the value expected in the
    // beam at the end.
    probe = Eval({{1, 11, "100J"}, {2, 11, "100C"}}, 11, 2, 100);
    EditorAccess::Sleeve(w->Editor).Henshin = 321;  // not stored: case C stores nothing
    w->Session.Check(false, false, true);
    ASSERT_EQ(w->Opening().cboWelkorType->currentIndex(), -1);
    // The probe is known by its diameter and position. The eccentricity 321 shows that it was
    // built from the editor's record, since the store still holds 200.
    const auto probes = std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
        return c.sleeve.SlvID == w->Editor.Sleeve().SlvID && c.sleeve.Dia == 100 && c.sleeve.HolePos == 0
               && c.sleeve.Henshin == 321;
    });
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).Henshin, 200);
    // No ring is selected, so there is nothing to judge: the boxes are empty and neutral, neither
    // passed nor failed.
    EXPECT_EQ(Text(w->Panel().txt判定), "");
    EXPECT_EQ(Back(w->Panel().txt判定), kNeutralBack);
    EXPECT_EQ(Text(w->Panel().txteMax), "");
    EXPECT_EQ(StoredBeam().W1, 22) << "the probe's candidate 2 gives the load";
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "22.0");
}

// Its other opening has no ring yet: the update after the check gives it
// the one that passed, which is stored, but is no edit either.
TEST_F(CheckPanelTest, ChecksLeaveTheProjectUnmodified)
{
    script = Eval({{1, 0, "150J"}});
    const int32_t other = AddOpening(3000);
    // The first opening is the one in the editor, so the other can get its ring only through the
    // update that follows the check.
    Load(OpeningId());
    w->Session.Check(true, true, true);
    EXPECT_EQ(StoredOpening(other).WelkorName, "150J");
    EXPECT_FALSE(store().GetModified());
    // This is the counter-proof: committing the opening does raise the flag, so the false above is
    // not just a flag that never changes.
    w->Session.CommitOpening();
    EXPECT_TRUE(store().GetModified());
}

TEST_F(CheckPanelTest, JudgeColours)
{
    // States 1 and 2 have colours of their own, and 0, 3 and 255 share a third. The numbers hold
    // red in the lowest byte, so 0xFF is pure red, here with white text.
    const struct {
        uint8_t state;
        int32_t back, fore;
    } cases[] = {{1, 0xFFFFC0, 0}, {2, 0xFF, 0xFFFFFF}, {0, 0xC0FFC0, 0}, {3, 0xC0FFC0, 0}, {255, 0xC0FFC0, 0}};
    for (const auto& c : cases) {
        PanelTones::SetJudgeColor(w->Panel().txtdD, c.state);
        EXPECT_EQ(Back(w->Panel().txtdD), c.back) << int(c.state);
        EXPECT_EQ(Fore(w->Panel().txtdD), c.fore) << int(c.state);
        // The remembered colour and the palette that paints the box are separate, and both must
        // follow the state.
        EXPECT_EQ(w->Panel().txtdD->palette().color(QPalette::Base), VbColor::ToQColor(c.back)) << int(c.state);
    }
    PanelTones::SetInputEnabled(w->Opening().chkJoint, false);
    EXPECT_FALSE(w->Opening().chkJoint->isEnabled());
    EXPECT_EQ(Back(w->Opening().chkJoint), PanelColor::kButtonFace);
    PanelTones::SetInputEnabled(w->Opening().chkJoint, true);
    EXPECT_EQ(Back(w->Opening().chkJoint), PanelColor::kWindow);
    // The flag says whether typing is allowed: false makes the box read-only and true opens it,
    // the reverse of what the method's name suggests.
    PanelTones::SetInputLocked(w->Opening().txtMDL, false);
    EXPECT_TRUE(w->Opening().txtMDL->isReadOnly());
    EXPECT_EQ(Back(w->Opening().txtMDL), PanelColor::kButtonFace);
    // The button face is a system colour, so it is compared with the application's palette and not
    // with a fixed number.
    EXPECT_EQ(w->Opening().txtMDL->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    PanelTones::SetInputLocked(w->Opening().txtMDL, true);
    EXPECT_FALSE(w->Opening().txtMDL->isReadOnly());
    EXPECT_EQ(Back(w->Opening().txtMDL), PanelColor::kWindow);
}

TEST_F(CheckPanelTest, HoleRatiosOfAnSBeam)
{
    script = Eval({{1, 0, "150J"}});
    const struct {
        double d;
        const char* text;
        int32_t back;
    } cases[] = {{200, "0.5", kPassBack}, {250, "0.625", kFailBack}};
    // The beam is 400 deep: 200 / 400 = 0.5 passes and 250 / 400 = 0.625 fails.
    for (const auto& c : cases) {
        // The leftover text proves that the check clears the RC ratio, which has no meaning for an
        // S beam.
        w->Panel().txtdDrc->setText(QStringLiteral("x"));
        EditorAccess::Sleeve(w->Editor).Dia = c.d;
        w->Session.Check(false, false, true);
        EXPECT_EQ(Text(w->Panel().txtdD), c.text);
        EXPECT_EQ(Back(w->Panel().txtdD), c.back);
        EXPECT_EQ(Tip(w->Panel().txtdD), "");
        EXPECT_EQ(Text(w->Panel().txtdDrc), "");
    }
}

TEST_F(CheckPanelTest, HoleRatiosOfAnSrcBeam)
{
    // D 400, Drc 600, Lo 6000; the candidate's plastic zone Lp is 1000.
    EditBeam([](GirderRecord& g) {
        g.Kouzou = 2;
        g.RCHarisei = 600;
    });
    script = Eval({{1, 0, "150J"}});
    // A plastic zone of exactly 1000 puts the borders of the end zones at 1000 and at 6000 - 1000
    // = 5000.
    script.Results[1].Lp = 1000;
    // The steel limit is 0.7 × 400 = 280. The RC limit is 0.4 × 600 = 240 between the end zones
    // and 0.28 × 600 = 168 within them. Each pair of cases lies on a limit and 1 above it, and the
    // borders 1000 and 5000 still belong to the end zones, while 1001 does not. The ratio has at
    // most three decimals: 281 / 600 reads 0.468.
    const struct {
        double lh, d;
        int32_t steel, rc;
        const char* rcText;
    } cases[] = {
        {3000, 280, kPassBack, kFailBack, "0.467"}, {3000, 281, kFailBack, kFailBack, "0.468"},
        {3000, 240, kPassBack, kPassBack, "0.4"},   {3000, 241, kPassBack, kFailBack, "0.402"},
        {1000, 168, kPassBack, kPassBack, "0.28"},  {1000, 169, kPassBack, kFailBack, "0.282"},
        {5000, 168, kPassBack, kPassBack, "0.28"},  {5000, 169, kPassBack, kFailBack, "0.282"},
        {1001, 240, kPassBack, kPassBack, "0.4"},
    };
    for (const auto& c : cases) {
        EditorAccess::Sleeve(w->Editor).HolePos = c.lh;
        EditorAccess::Sleeve(w->Editor).Dia = c.d;
        w->Session.Check(false, false, true);
        EXPECT_EQ(Back(w->Panel().txtdD), c.steel) << c.lh << " " << c.d;
        EXPECT_EQ(Back(w->Panel().txtdDrc), c.rc) << c.lh << " " << c.d;
        EXPECT_EQ(Text(w->Panel().txtdDrc), c.rcText) << c.lh << " " << c.d;
        EXPECT_EQ(Tip(w->Panel().txtdDrc), c.rcText);
    }
    // No check runs between these lines: the limits are worked out at each call from the opening's
    // present position and the plastic zone of the last check.
    EditorAccess::Sleeve(w->Editor).HolePos = 1000;
    EXPECT_DOUBLE_EQ(w->Panel().GetHoleLimitRC(), 168);
    EditorAccess::Sleeve(w->Editor).HolePos = 5000;
    EXPECT_DOUBLE_EQ(w->Panel().GetHoleLimitRC(), 168);
    EditorAccess::Sleeve(w->Editor).HolePos = 3000;
    EXPECT_DOUBLE_EQ(w->Panel().GetHoleLimitRC(), 240);
    EXPECT_DOUBLE_EQ(w->Panel().GetHoleLimitSteel(), 280);

    // No RC depth: the ratio reads 0.
    EditBeam([](GirderRecord& g) { g.RCHarisei = 0; });
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txtdDrc), "0");
}

TEST_F(CheckPanelTest, UnsetSizeOrDiameterAndRingLeaveNeutralBoxes)
{
    script = Eval({{1, 0, "150J"}});
    EditorAccess::Sleeve(w->Editor).Dia = 0;
    // An old ratio must not stay beside a diameter that is no longer set.
    w->Panel().txtdDrc->setText(QStringLiteral("kept"));
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txtdD), "");
    EXPECT_EQ(Back(w->Panel().txtdD), kNeutralBack);
    EXPECT_EQ(Tip(w->Panel().txtdD), "部材サイズ、または孔径が未設定のため、判定できません。。");
    EXPECT_EQ(Text(w->Panel().txtdDrc), "") << "no ratio without a diameter";
    EXPECT_EQ(Back(w->Panel().txtdDrc), kNeutralBack);

    // No ring, or one missing from the catalogue.
    for (const char* name : {"", "NO-SUCH-RING"}) {
        script = Eval({}, 0);
        EditOpening([&](SleeveRecord& s) {
            // The unknown mark comes with a non-zero kind, so the box must depend on finding the
            // ring in the catalogue, not on the kind alone.
            s.WelkorKind = *name ? 7 : 0;
            s.WelkorName = name;
        });
        EditBeam([](GirderRecord& g) { g.Sekkei = 0; });
        w->Session.Check(false, false, true);
        EXPECT_EQ(Text(w->Panel().txt収まり), "") << name;
        EXPECT_EQ(Back(w->Panel().txt収まり), kNeutralBack) << name;
        EXPECT_EQ(Tip(w->Panel().txt収まり), "ウェルコルの型式が未設定のため、判定できません。") << name;
    }
    EXPECT_TRUE(fake.messages.empty()) << "the panel asks nobody";
}

TEST_F(CheckPanelTest, FitOfTheRingOnTheWeb)
{
    // Rings of kinds 1 to 4 fit while Bs - Bsf is at least the web thickness.
    RingRecord ring;
    // The limit is taken from the catalogue's own record, so the test still holds if the ring's
    // dimensions change there.
    ASSERT_GT(app.gobjWelkor.GetDataByMark("150J", ring), 0);
    const double limit = ring.Bs - ring.Bsf;
    ASSERT_GT(limit, 1);
    script = Eval({{1, 0, "150J"}});
    // A web exactly as thick as the limit still fits, and one unit more does not.
    const struct {
        double tw;
        const char* text;
        int32_t back;
    } cases[] = {{limit, "OK", kPassBack}, {limit + 1, "NG", kFailBack}};
    for (const auto& c : cases) {
        // The web thickness has no field of its own here: it is the third number in the size text.
        EditBeam([&](GirderRecord& g) { g.Size = "400*200*" + NumText::FromDouble(c.tw) + "*13"; });
        Ring(1, "150J");
        w->Session.Check(false, false, true);
        EXPECT_EQ(Text(w->Panel().txt収まり), c.text) << c.tw;
        EXPECT_EQ(Tip(w->Panel().txt収まり), c.text);
        EXPECT_EQ(Back(w->Panel().txt収まり), c.back);
    }
}

TEST_F(CheckPanelTest, JudgementTextsAndRanges)
{
    // Case A "Lh_NG" with the proposed candidate out of its eccentricity.
    script = Eval({{1, 1, "150J", 0}, {2, 1, "150C", 5}}, 1, 2);
    // Two codes meet here: the overall code 1 reads Lh_NG in the judgement, and the last value of
    // candidate 2, which is 5, reads e_NG in the fit box. Candidate 1 has 0 there, so the fit is
    // seen to follow the proposal.
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txt判定), "Lh_NG");
    EXPECT_EQ(Text(w->Panel().txt収まり), "e_NG");
    EXPECT_EQ(Back(w->Panel().txt収まり), kFailBack);

    // "Q_NG" with computed forces: no admissible place; the tip keeps the range.
    script = Eval({{1, 12, "150J"}}, 12, 1);
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txt判定), "Q_NG");
    EXPECT_EQ(Text(w->Panel().txteMax), "-");
    EXPECT_EQ(w->Panel().txtLhMin->toPlainText().toStdString(), "-");
    // The range is hidden from the box but not lost: the tip still gives the one of candidate 1.
    EXPECT_EQ(Tip(w->Panel().txtLhMin), "R1");

    // A passing ring with the start-end joint: the joint's range first.
    EditBeam([](GirderRecord& g) { g.JointLF = 1; });
    script = Eval({{1, 0, "150J"}});
    script.OutsideFlag = false;
    Ring(1, "150J");
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txt判定), "OK");
    EXPECT_EQ(Back(w->Panel().txt判定), kPassBack);
    EXPECT_EQ(Text(w->Panel().txteMax), "E1in");
    // The tip keeps the line break as CR LF, while the text box gives back a plain LF, hence the
    // two spellings of the same two ranges.
    EXPECT_EQ(Tip(w->Panel().txtLhMin), "R21\r\nR11");
    EXPECT_EQ(w->Panel().txtLhMin->toPlainText().toStdString(), "R21\nR11");

    // A chosen ring with its own code.
    script = Eval({{1, 5, "150J"}});
    // The ring's own code decides the judgement of a chosen ring: 5 reads e_NG.
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txt判定), "e_NG");
    EXPECT_EQ(Back(w->Panel().txt判定), kFailBack);
}

TEST_F(CheckPanelTest, TheWebRankOfAnSBeam)
{
    const struct {
        uint8_t rank;
        uint8_t code;
        const char* text;
        int32_t back;
    } cases[] = {{0, 0, "", kNeutralBack}, {2, 0, "FB", kPassBack}, {4, 14, "FD", kFailBack}};
    // Rank 0 means no rank, so the box is empty and neutral. Rank 4 comes with the failing code
    // 14, as a candidate's code and as the overall one.
    for (const auto& c : cases) {
        script = Eval({{1, c.code, "150J"}}, c.code);
        script.WebRank = c.rank;
        Ring(1, "150J");
        w->Session.Check(false, false, true);
        EXPECT_EQ(Text(w->Panel().txt幅厚比), c.text);
        EXPECT_EQ(Back(w->Panel().txt幅厚比), c.back);
    }
    // An SRC beam's box keeps what it shows.
    EditBeam([](GirderRecord& g) { g.Kouzou = 2; });
    // The text is put in by hand to show that the check leaves this box alone and does not clear
    // it.
    w->Panel().txt幅厚比->setText(QStringLiteral("kept"));
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Panel().txt幅厚比), "kept");
}

TEST_F(CheckPanelTest, TypedForcesFailingTheirCheck)
{
    // Capacities 80, 60, 100; M 100, Q 10 fail the long-term check, M 50 passes.
    Typed();
    script = Eval({{1, 0, "150J"}});
    // A moment of 100 is above both moment capacities, 80 and 60, and 50 is below both. The shear
    // of 10 is far below 100 in both cases.
    script.Results[1].Malh = 80, script.Results[1].Malhf = 60, script.Results[1].Qalh = 100;
    const struct {
        double m;
        const char* judged;
        uint8_t code;
        int32_t forceBack, forceFore;
    } cases[] = {{100, "NG", 13, 0xFF, 0xFFFFFF}, {50, "OK", 0, PanelColor::kWindow, 0}};
    // The failing case comes first, so the second also proves that the red boxes return to their
    // normal colours.
    for (const auto& c : cases) {
        EditOpening([&](SleeveRecord& s) {
            // The stored code starts at 0, so the 13 found after the failing case was written by
            // this check.
            s.WelkorKind = 1, s.WelkorDia = 150, s.WelkorName = "150J", s.NGCode = 0;
            s.MDLManual = c.m, s.QDLManual = 10;
        });
        w->Session.Check(false, false, true);
        EXPECT_EQ(Text(w->Opening().txtMDL), NumText::FromDouble(c.m) + ".0");
        EXPECT_EQ(Back(w->Opening().txtMDL), c.forceBack) << c.m;
        EXPECT_EQ(Fore(w->Opening().txtMDL), c.forceFore) << c.m;
        // The shear box turns red together with the moment box although 10 is below the capacity
        // of 100: the two forces are judged as a pair.
        EXPECT_EQ(Back(w->Opening().txtQDL), c.forceBack) << c.m;
        EXPECT_EQ(Text(w->Panel().txtJudgeLong), c.judged);
        EXPECT_EQ(Text(w->Panel().txt判定), c.judged);
        EXPECT_EQ(StoredOpening(w->Editor.Sleeve().SlvID).NGCode, c.code);
        EXPECT_EQ(screen.gblnCaseJudge[0], c.code == 0);
        EXPECT_FALSE(store().GetModified());
        EXPECT_EQ(!w->Opening().chkFigView->isHidden(), c.code != 0) << "the option shows beside a red judgement";
    }
}

TEST_F(CheckPanelTest, ASmallBeamShowsTheLongTermOnly)
{
    EditBeam([](GirderRecord& g) { g.GirType = 1; });
    // The mixed start values make untouched entries visible: only the first, the long-term one,
    // may change, and the other four must come out as they went in.
    screen.gblnCaseJudge = {false, true, false, true, false};
    script = Eval({{1, 0, "150J"}});
    Ring(1, "150J");
    w->Session.Check(false, false, true);
    EXPECT_EQ(Text(w->Opening().txtMDL), "1.0");
    EXPECT_EQ(Text(w->Panel().txtMalh), "101.0");
    EXPECT_EQ(Text(w->Panel().txtJudgeLong), "OK");
    for (QLineEdit* box : {w->Opening().txtMDS, w->Opening().txtQDS, w->Opening().txtMDS2, w->Opening().txtQDS2, w->Opening().txtMDU, w->Opening().txtQDU, w->Opening().txtMDU2, w->Opening().txtQDU2,
                           w->Panel().txtMash, w->Panel().txtMashf, w->Panel().txtQash, w->Panel().txtMuh, w->Panel().txtMuhf, w->Panel().txtQuh})
        EXPECT_EQ(Text(box), "") << box->objectName().toStdString();
    // An empty judgement must also be neutral, or a colour left from a girder would read as a
    // result.
    for (QLineEdit* box : {w->Panel().txtJudgeShort1, w->Panel().txtJudgeShort2, w->Panel().txtJudgeULT1, w->Panel().txtJudgeULT2}) {
        EXPECT_EQ(Text(box), "");
        EXPECT_EQ(Back(box), kNeutralBack);
    }
    EXPECT_EQ(screen.gblnCaseJudge, (std::array<bool, 5>{true, true, false, true, false}));
}

TEST_F(CheckPanelTest, ForcesAndCapacitiesOfAGirder)
{
    script = Eval({{1, 0, "150J"}});
    Ring(1, "150J");
    w->Session.Check(false, false, true);
    // The capacities of candidate 1 run from 101 to 109 in the order of the boxes, so two boxes
    // that were swapped would show.
    const std::vector<std::pair<QLineEdit*, const char*>> boxes = {
        {w->Opening().txtMDL, "1.0"},   {w->Opening().txtQDL, "1.0"},   {w->Opening().txtMDS, "1.1"},   {w->Opening().txtQDS, "1.2"},
        {w->Opening().txtMDS2, "1.1"},  {w->Opening().txtQDS2, "1.2"},  {w->Opening().txtMDU, "1.3"},   {w->Opening().txtQDU, "1.4"},
        {w->Opening().txtMDU2, "1.3"},  {w->Opening().txtQDU2, "1.4"},  {w->Panel().txtMalh, "101.0"}, {w->Panel().txtMalhf, "102.0"},
        {w->Panel().txtQalh, "103.0"}, {w->Panel().txtMash, "104.0"}, {w->Panel().txtMashf, "105.0"}, {w->Panel().txtQash, "106.0"},
        {w->Panel().txtMuh, "107.0"}, {w->Panel().txtMuhf, "108.0"}, {w->Panel().txtQuh, "109.0"},
    };
    for (const auto& [box, text] : boxes) {
        EXPECT_EQ(Text(box), text) << box->objectName().toStdString();
        EXPECT_EQ(Tip(box), text);
    }
    for (QLineEdit* box : {w->Panel().txtJudgeLong, w->Panel().txtJudgeShort1, w->Panel().txtJudgeShort2, w->Panel().txtJudgeULT1, w->Panel().txtJudgeULT2}) {
        EXPECT_EQ(Text(box), "OK");
        EXPECT_EQ(Back(box), kPassBack);
    }
    // The chart's curves take the same nine capacities in the same order, from index 0 for Malh,
    // 101, to index 8 for Quh, 109.
    EXPECT_EQ(engine.gdblCurveStrength[0], 101);
    EXPECT_EQ(engine.gdblCurveStrength[8], 109);
    EXPECT_TRUE(w->Opening().chkFigView->isHidden()) << "hidden with computed forces";
    EXPECT_FALSE(w->Opening().pic耐力図->Strokes().empty()) << "the chart is drawn";
}

TEST_F(CheckPanelTest, OneDecimal)
{
    // Halves are rounded away from zero: -2.25 gives -2.3 and 1234567.25 gives 1234567.3, where
    // rounding to the even digit would end in 2. Whole numbers keep their ".0", and large ones get
    // no separators.
    const struct {
        double v;
        const char* text;
    } cases[] = {{12.34, "12.3"}, {0, "0.0"}, {-3, "-3.0"}, {0.05, "0.1"}, {-2.25, "-2.3"}, {1234567.25, "1234567.3"}};
    for (const auto& c : cases) EXPECT_EQ(CheckPanel::FormatOneDecimal(c.v), c.text) << c.v;
}

} // namespace
