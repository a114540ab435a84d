// What the opening page, the check panel and the list show is what was
// checked: a typed diameter is matched or refused, a beam without a length
// shows no result of another opening, the list's cells obey the page's
// input rules, the panel shows nothing that does not belong to the current
// opening, a judgement box says "OK" only for a check that ran, an opening
// lies inside its beam, and the beam moves pass over other floors' beams.
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "CheckFixture.h"
#include "app/UndoCommands.h"
#include "check/WholeNumberBox.h"
#include "common/NumText.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/SampleProject.h"
#include "tests/support/EditorAccess.h"

namespace {

class ShownIsChecked : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        if (HasFatalFailure()) return;
        script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
        Ring(2, "150C");
        ZoneRow("150J", 0);
        ZoneRow("150C", 0);
        ShowList();
    }

    // The list of the first floor refilled, the current opening's row made
    // current again as the window does after a change.
    void ShowList()
    {
        EditorAccess::Floor(w->Editor).FloorID = StoredBeam().FloorID;
        w->RefreshGirList("");
        grid().SetRow(-1);
        SelectRowByCode(w->FindSleeveRow(w->Editor.Sleeve().SlvID));
        calls.clear();
        store().SetModified(false);
    }
    // The user's click onto row, in a column other than the current one, so
    // that the list shows the row's item again even when the row is current.
    void ShowRow(int32_t row)
    {
        Activate();
        const int32_t col = grid().Col() == 7 ? 6 : 7;
        grid().ShowCell(row, col);
        ClickCell(row, col);
        ASSERT_EQ(grid().Row(), row) << (Texts().empty() ? "" : Texts().back());
        calls.clear();
        store().SetModified(false);
    }
    int32_t OpeningRow() { return w->FindSleeveRow(OpeningId()); }

    // A further beam on the first floor with one opening at lh.
    GirderRecord AddBeam(const std::string& name, double span, double lh)
    {
        SampleProject::BeamOptions options;
        options.name = name;
        options.span = span;
        GirderRecord g = SampleProject::Beam(StoredBeam().FloorID, options);
        SampleProject::Add(store(), g);
        SleeveRecord s = SampleProject::Opening(g, 150, lh);
        SampleProject::Add(store(), s);
        store().GetGirder(g.GirID, g, 0);
        return g;
    }

    std::string Cell(int32_t row, int32_t col) { return grid().TextMatrix(row, col); }
    std::string Hole() const { return w->Opening().cboWelkorHole->currentText().toStdString(); }
    bool Enabled(const char* tool) { return w->tbrMain->Tools(tool).Enabled(); }
};

// ---- the diameter box ----------------------------------------------------------

// A typed diameter becomes the same or the next larger diameter of the list
// and is checked; one that is no diameter of the list's range is refused
// with a beep and the checked one shown again. The list's cell the same.
TEST_F(ShownIsChecked, TheDiameterBoxShowsTheCheckedDiameter)
{
    const struct {
        const char* typed;
        bool cell;
        const char* shown;
        double dia;
        int beeps;
    } cases[] = {
        {"130", false, "150", 150, 0}, {"180", false, "200", 200, 0}, {"175", false, "175", 175, 0},
        {"700", false, "150", 150, 1}, {"abc", false, "150", 150, 1}, {"0", false, "150", 150, 1},
        {"-150", false, "150", 150, 1}, {"180", true, "200", 200, 0},  {"700", true, "150", 150, 1},
        {"abc", true, "150", 150, 1},   {"0", true, "150", 150, 1},    {"-150", true, "150", 150, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.cell ? " in the cell" : " in the box"));
        EditOpening([](SleeveRecord& s) { s.Dia = 150; });
        ShowList();
        ASSERT_EQ(Hole(), "150");
        const int beeps = fake.beeps;
        if (c.cell) {
            TypeIntoCell(OpeningRow(), 6, c.typed);
            EXPECT_EQ(Cell(OpeningRow(), 6), c.shown);
        } else {
            TypeIntoHoleBox(c.typed);  // typing keeps the entry chosen
        }
        EXPECT_EQ(Hole(), c.shown);
        EXPECT_EQ(w->Opening().cboWelkorHole->currentIndex(), w->Opening().cboWelkorHole->findText(QString::fromUtf8(c.shown)));
        EXPECT_EQ(w->Editor.Sleeve().Dia, c.dia);
        EXPECT_EQ(StoredOpening(OpeningId()).Dia, c.dia);
        EXPECT_EQ(fake.beeps - beeps, c.beeps);
        if (c.dia != 150) {
            const auto checked = std::count_if(calls.begin(), calls.end(), [&](const Call& call) {
                return call.sleeve.SlvID == OpeningId() && call.sleeve.Dia == c.dia;
            });
            EXPECT_GE(checked, 1) << "the diameter shown is the one checked";
        }
    }
}

// ---- a beam without a length ---------------------------------------------------------

// The list refuses to leave a beam whose length is empty or 0 for an
// opening row, as it refuses an empty length.
TEST_F(ShownIsChecked, ALengthOfZeroIsNoLength)
{
    const struct {
        const char* span;
        bool refused;
    } cases[] = {{"", true}, {"0", true}, {"6000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Lo \"") + c.span + "\"");
        ShowRow(w->FindGirderRow(StoredBeam().GirID));
        fake.messages.clear();
        w->Beam().txtSpan->setText(QString::fromUtf8(c.span));
        grid().SetRow(OpeningRow());
        if (c.refused) {
            EXPECT_EQ(Texts(), std::vector<std::string>{"長さLoを入力して下さい。"});
            EXPECT_EQ(grid().Row(), w->FindGirderRow(StoredBeam().GirID));
        } else {
            EXPECT_TRUE(Texts().empty());
            EXPECT_EQ(grid().Row(), OpeningRow());
        }
    }
}

// The opening of a beam without a length is not checked: every result box
// is empty and neutral, with no ring to choose and no load, whatever the
// opening shown before had: a failing check, or a passing one on an RC
// beam with a neighbour, which showed a fit, d/Drc and a pitch as well.
TEST_F(ShownIsChecked, AnUncheckedOpeningShowsNoOtherResult)
{
    const GirderRecord other = AddBeam("G2", 0, 1500);
    modDummy::HoleEvaluation failing = Eval({{1, 5, "300J", 5}}, 5, 1);
    failing.Results[1].Mdl = -134.123;
    const struct {
        const char* name;
        modDummy::HoleEvaluation eval;
        bool rcWithNeighbour;
        const char* judged;  // the opening shown before
    } cases[] = {
        {"after a failing opening", failing, false, "e_NG"},
        {"after a passing opening with a neighbour", Eval({{1, 0, "150J"}, {2, 0, "150C"}}), true, "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = c.eval;
        Load(OpeningId());
        if (c.rcWithNeighbour) {
            Ring(2, "150C");  // a ring to pass with
            EditBeam([](GirderRecord& g) {
                g.Kouzou = 2;
                g.RCHarisei = 500;
            });
            AddOpening(3000);
        }
        ShowList();
        // The refilled list kept the other opening's row, which a click
        // cannot leave for an opening: the row is moved as code moves it.
        SelectRowByCode(OpeningRow());
        ASSERT_EQ(Text(w->Panel().txt判定), c.judged);
        ASSERT_FALSE(Text(w->Beam().txtToubunDummy).empty());
        if (c.rcWithNeighbour) {
            w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->findText(QStringLiteral("150J")));
            for (QLineEdit* box : {w->Panel().txt収まり, w->Panel().txtdDrc, w->Guide().txtPMin}) ASSERT_FALSE(Text(box).empty());
        }
        ShowRow(w->FindSleeveRow(other.SlvIDs[1]));
        ASSERT_EQ(w->Editor.Sleeve().SlvID, other.SlvIDs[1]);
        EXPECT_EQ(CallsFor(other.SlvIDs[1]), 0);
        const struct {
            const char* name;
            QLineEdit* box;
        } boxes[] = {
            {"txt判定", w->Panel().txt判定},   {"txt収まり", w->Panel().txt収まり},   {"txt仮型式", w->Panel().txt仮型式},
            {"txtdD", w->Panel().txtdD},       {"txtdDrc", w->Panel().txtdDrc},       {"txteMax", w->Panel().txteMax},
            {"txtPMin", w->Guide().txtPMin},   {"txtMDL", w->Opening().txtMDL},         {"txtQDU2", w->Opening().txtQDU2},
            {"txtMalh", w->Panel().txtMalh},   {"txtQuh", w->Panel().txtQuh},         {"txtJudgeLong", w->Panel().txtJudgeLong},
            {"txtJudgeULT2", w->Panel().txtJudgeULT2}, {"txtToubunDummy", w->Beam().txtToubunDummy},
        };
        for (const auto& b : boxes) EXPECT_EQ(Text(b.box), "") << b.name;
        for (QLineEdit* box : {w->Panel().txt判定, w->Panel().txt収まり, w->Panel().txtdD, w->Panel().txtdDrc, w->Panel().txtJudgeLong})
            EXPECT_EQ(Back(box), 0xC0FFC0);
        EXPECT_EQ(w->Panel().txtLhMin->toPlainText().toStdString(), "");
        EXPECT_EQ(w->Opening().cboWelkorType->count(), 0);
        EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
        EXPECT_EQ(ShownMarks(), 0);
        EXPECT_FALSE(w->Panel().cmd再引当->isEnabled());
        EXPECT_EQ(StoredOpening(other.SlvIDs[1]).WelkorName, "") << "nothing of the other opening is stored";
    }
}

// An edit of E on a beam whose length is not entered yet checks nothing:
// the panel is emptied and no neighbour's ring is chosen for a pitch,
// though the rings a neighbour could have stay listed.
TEST_F(ShownIsChecked, AnEditOnABeamWithoutALengthChoosesNoNeighbour)
{
    AddOpening(3000);
    const GirderRecord other = AddBeam("G2", 0, 1500);
    ShowList();
    ASSERT_GE(w->Guide().cboPMinWelkor->count(), 1);
    ShowRow(w->FindSleeveRow(other.SlvIDs[1]));
    ASSERT_EQ(w->Editor.Sleeve().SlvID, other.SlvIDs[1]);
    ASSERT_GE(w->Guide().cboPMinWelkor->count(), 1);
    ASSERT_TRUE(UiEvents::MoveFocus(w->Opening().txtHenshin, Qt::TabFocusReason));
    w->Opening().txtHenshin->selectAll();
    QTest::keyClicks(w->Opening().txtHenshin, "250");
    QTest::keyClick(w->Opening().txtHenshin, Qt::Key_Tab);
    ASSERT_EQ(StoredOpening(other.SlvIDs[1]).Henshin, 250);
    EXPECT_EQ(CallsFor(other.SlvIDs[1]), 0);
    EXPECT_GE(w->Guide().cboPMinWelkor->count(), 1);
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
    EXPECT_EQ(Text(w->Guide().txtPMin), "");
    EXPECT_EQ(Text(w->Panel().txt判定), "");
    EXPECT_TRUE(fake.messages.empty());
}

// ---- the list's cells ------------------------------------------------------------------

// A cell takes what the page's box of its field takes: no sign, no
// letters, at most one decimal, never empty. A refused text beeps, the cell
// shows the stored value again and nothing changes; an accepted Lh or E is
// an edit that can be undone.
TEST_F(ShownIsChecked, CellEditsObeyTheBoxesRules)
{
    enum Field { Lh, E, Lo };
    const struct {
        Field field;
        const char* typed;
        bool refused;
        const char* stored;  // the value afterwards, as the cell shows it
        bool undoable;
    } cases[] = {
        {Lo, "-500", true, "6000", false},     {Lo, "abc", true, "6000", false},   {Lo, "12.34", true, "6000", false},
        {E, "abc", true, "200", false},        {E, "-50", true, "200", false},     {E, "", true, "200", false},
        {Lh, "-500", true, "1500", false},     {Lh, "1500.25", true, "1500", false}, {Lh, "1x", true, "1500", false},
        {Lh, "2000.5", false, "2000.5", true}, {E, "250", false, "250", true},     {Lo, "7000", false, "7000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        EditBeam([](GirderRecord& g) { g.Span = 6000; });
        EditOpening([](SleeveRecord& s) {
            s.HolePos = 1500;
            s.Henshin = 200;
            s.WelkorKind = 2;
            s.WelkorName = "150C";
            s.WelkorDia = 150;
        });
        ShowList();
        w->Undos->ClearUndo();
        const bool refused = c.refused;
        const int beeps = fake.beeps;
        const int32_t row = c.field == Lo ? w->FindGirderRow(StoredBeam().GirID) : OpeningRow();
        const int32_t col = c.field == Lh ? 8 : (c.field == E ? 9 : 14);
        if (c.field == Lo) ShowRow(row);
        TypeIntoCell(row, col, c.typed);
        const SleeveRecord s = StoredOpening(OpeningId());
        const double value = c.field == Lh ? s.HolePos : (c.field == E ? s.Henshin : StoredBeam().Span);
        EXPECT_EQ(NumText::FromDouble(value), c.stored);
        const int32_t rowAfter = c.field == Lo ? w->FindGirderRow(StoredBeam().GirID) : OpeningRow();
        EXPECT_EQ(Cell(rowAfter, col), c.stored);
        EXPECT_EQ(fake.beeps - beeps, refused ? 1 : 0);
        EXPECT_TRUE(fake.messages.empty());
        if (refused) {
            EXPECT_EQ(s.WelkorName, "150C") << "a refused text leaves the ring";
            EXPECT_FALSE(store().GetModified());
        }
        EXPECT_EQ(w->Editor.History().Count(), c.undoable ? 1 : 0);
        if (c.undoable) {
            w->Undos->Undo();
            const SleeveRecord back = StoredOpening(OpeningId());
            EXPECT_EQ(c.field == Lh ? back.HolePos : back.Henshin, c.field == Lh ? 1500 : 200);
        }
    }
}

// Only the cells of the fields the pages' boxes edit open an editor: the
// diameter, Lh and E of an opening, Lo of a beam. Typed into any other
// shown cell, the keys change nothing.
TEST_F(ShownIsChecked, OtherCellsAreNotEditedInPlace)
{
    const int32_t beamRow = w->FindGirderRow(StoredBeam().GirID);
    const struct {
        bool opening;
        int32_t col;
    } cases[] = {{true, 7}, {true, 14}, {false, 6}, {false, 7}, {false, 8}, {false, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opening ? "opening" : "beam") + " column " + std::to_string(c.col));
        ShowList();
        const int32_t row = c.opening ? OpeningRow() : beamRow;
        const std::string before = Cell(row, c.col);
        TypeIntoCell(row, c.col, "123");
        EXPECT_FALSE(grid().IsEditing());
        EXPECT_EQ(Cell(row, c.col), before);
        EXPECT_FALSE(store().GetModified());
    }
}

// ---- stale and phantom values ------------------------------------------------------------

// A single opening has no neighbour: neither a neighbour's ring nor a pitch
// stays from the opening shown before.
TEST_F(ShownIsChecked, ASingleOpeningShowsNoNeighbour)
{
    AddOpening(3000);
    ShowList();
    w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->findText(QStringLiteral("150J")));
    ASSERT_FALSE(Text(w->Guide().txtPMin).empty());
    const GirderRecord single = AddBeam("G2", 6000, 2000);
    ShowList();
    ShowRow(w->FindSleeveRow(single.SlvIDs[1]));
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
    EXPECT_EQ(Text(w->Guide().txtPMin), "");
}

// d/Drc belongs to an opening with a diameter: without one both ratio boxes
// are empty and neutral.
TEST_F(ShownIsChecked, NoDiameterNoRatios)
{
    EditBeam([](GirderRecord& g) {
        g.Kouzou = 2;
        g.RCHarisei = 500;
    });
    ShowList();
    ASSERT_EQ(Text(w->Panel().txtdDrc), "0.3");
    EditOpening([](SleeveRecord& s) { s.Dia = 0; });
    ShowList();
    for (QLineEdit* box : {w->Panel().txtdD, w->Panel().txtdDrc}) {
        EXPECT_EQ(Text(box), "");
        EXPECT_EQ(Back(box), 0xC0FFC0);
    }
}

// A new project's beam has no length: the load, the neighbour's ring and
// the pitch of the project before are gone.
TEST_F(ShownIsChecked, ANewProjectShowsNothingOfTheOldOne)
{
    AddOpening(3000);
    ShowList();
    w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->findText(QStringLiteral("150J")));
    ASSERT_FALSE(Text(w->Beam().txtToubunDummy).empty());
    ASSERT_FALSE(Text(w->Guide().txtPMin).empty());
    store().SetModified(false);
    w->tbrMain->Tools("mnuFileNew").Action()->trigger();
    ASSERT_EQ(w->Editor.Girder().Span, 0);
    EXPECT_EQ(Text(w->Beam().txtToubunDummy), "");
    EXPECT_EQ(Text(w->Guide().txtPMin), "");
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
    EXPECT_EQ(Text(w->Panel().txt判定), "");
    EXPECT_EQ(ShownMarks(), 0);
}

// Every force and capacity shows whole, sign included, in its box.
TEST_F(ShownIsChecked, ForcesShowWholeWithTheirSign)
{
    const double values[] = {-134997.2, 134997.2, -99999.9, -0.1, 12.3};
    for (double v : values) {
        const std::string text = CheckPanel::FormatOneDecimal(v);
        SCOPED_TRACE(text);
        script.Results[2].Mdl = v;
        script.Results[2].Malh = v;
        script.Results[2].QduDir[2] = v;
        ShowList();
        for (QLineEdit* box : {w->Opening().txtMDL, w->Panel().txtMalh, w->Opening().txtQDU2}) {
            EXPECT_EQ(Text(box), text);
            EXPECT_TRUE(box->alignment() & Qt::AlignRight);
            EXPECT_LE(QFontMetricsF(box->font()).horizontalAdvance(box->text()), WholeNumberBox::Room(box))
                << box->objectName().toStdString();
        }
    }
}

// ---- judgements -----------------------------------------------------------------------------

// A judgement box says "OK" only for a check that ran with a ring and
// passed; without a ring the five boxes stay empty and neutral. Typed
// forces show capacities only for a ring that was checked: none for a
// stored ring the evaluation no longer offers.
TEST_F(ShownIsChecked, NoRingNoOK)
{
    const struct {
        const char* name;
        modDummy::HoleEvaluation eval;
        int32_t kind;  // the stored ring
        const char* ring;
        bool typed;
        const char* shown;
    } cases[] = {
        {"no usable ring", Eval({{1, 3, "150J"}}, 3, 1), 0, "", false, ""},
        {"no candidate", Eval({}, 3, 0), 0, "", false, ""},
        {"a ring that passes", Eval({{1, 0, "150J"}}), 1, "150J", false, "OK"},
        // Last: the beam stays typed.
        {"typed forces, no ring", Eval({{3, 3, "150S"}}, 3, 1), 0, "", true, ""},
        {"typed forces, a stored ring not offered", Eval({{1, 0, "150J"}}), 2, "150C", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = c.eval;
        Ring(c.kind, c.ring);
        if (c.typed) Typed();
        ShowList();
        for (QLineEdit* box : {w->Panel().txtJudgeLong, w->Panel().txtJudgeShort1, w->Panel().txtJudgeShort2, w->Panel().txtJudgeULT1,
                               w->Panel().txtJudgeULT2}) {
            EXPECT_EQ(Text(box), c.shown) << box->objectName().toStdString();
            EXPECT_EQ(Back(box), *c.shown ? 0xFFFFC0 : 0xC0FFC0);
        }
        EXPECT_NE(Text(w->Panel().txt判定), c.kind ? "NG" : "OK");
        if (c.typed) {
            for (QLineEdit* box : {w->Panel().txtMalh, w->Panel().txtMalhf, w->Panel().txtQalh, w->Panel().txtMash, w->Panel().txtMashf, w->Panel().txtQash,
                                   w->Panel().txtMuh, w->Panel().txtMuhf, w->Panel().txtQuh})
                EXPECT_EQ(Text(box), "") << box->objectName().toStdString();
        }
    }
}

// ---- an opening inside its beam -------------------------------------------------------------

// Lh must lie below Lo: the box and the cell refuse it with a message that
// names the length, as they refuse an empty Lh; nothing changes.
TEST_F(ShownIsChecked, LhBeyondTheBeamIsRefused)
{
    const struct {
        const char* typed;
        bool cell;
        bool refused;
    } cases[] = {
        {"3000", false, true}, {"9900", false, true}, {"2999.9", false, false},
        {"3000", true, true},  {"9900", true, true},  {"2999.9", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.cell ? " in the cell" : " in the box"));
        EditBeam([](GirderRecord& g) {
            g.Span = 3000;
            g.GirType = 2;
        });
        EditOpening([](SleeveRecord& s) { s.HolePos = 1500; });
        ShowList();
        w->Undos->ClearUndo();
        fake.messages.clear();
        if (c.cell) {
            TypeIntoCell(OpeningRow(), 8, c.typed);
        } else {
            w->Opening().txtHolePos->setText(QString::fromUtf8(c.typed));
            w->Opening().mobjEditBox_txtHolePos_Validate(c.typed);
        }
        const double lh = StoredOpening(OpeningId()).HolePos;
        if (c.refused) {
            EXPECT_EQ(Texts(),
                      std::vector<std::string>{"孔位置寸法Lhは、梁の長さLo（3000mm）より小さい値を入力して下さい。"});
            EXPECT_EQ(lh, 1500);
            EXPECT_EQ(Text(w->Opening().txtHolePos), "1500");
            EXPECT_EQ(Cell(OpeningRow(), 8), "1500");
            EXPECT_EQ(w->Editor.History().Count(), 0);
        } else {
            EXPECT_TRUE(Texts().empty());
            EXPECT_EQ(NumText::FromDouble(lh), c.typed);
        }
    }
}

// An opening already beyond its beam (read from a file) fails on its
// position with every ring: "Lh_NG", never "OK", on the panel and the list.
TEST_F(ShownIsChecked, AnOpeningBeyondTheBeamIsLhNG)
{
    const struct {
        const char* name;
        double lh;
        bool typed;
        int32_t kind;
        const char* judged;
    } cases[] = {
        {"computed, ring kept", 9900, false, 2, "Lh_NG"},
        {"computed, no ring", 9900, false, 0, "Lh_NG"},
        {"typed, ring kept", 9900, true, 2, "Lh_NG"},
        {"at the end", 3000, false, 2, "Lh_NG"},
        {"inside", 2999, false, 2, "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditBeam([&](GirderRecord& g) {
            g.Span = 3000;
            g.GirType = 2;
            g.Sekkei = c.typed ? 0 : 1;
        });
        EditOpening([&](SleeveRecord& s) {
            s.HolePos = c.lh;
            s.WelkorKind = c.kind;
            s.WelkorName = c.kind ? "150C" : "";
            s.WelkorDia = c.kind ? 150 : 0;
        });
        ShowList();
        EXPECT_EQ(Text(w->Panel().txt判定), c.judged);
        EXPECT_EQ(Back(w->Panel().txt判定), std::string(c.judged) == "OK" ? 0xFFFFC0 : 0xFF);
        if (std::string(c.judged) != "OK") {
            EXPECT_EQ(modWelkorCalc::GetNGText(StoredOpening(OpeningId()).NGCode), "Lh_NG");
        }
    }
}

// ---- moving beams ---------------------------------------------------------------------------

// A beam moves past the beams of other floors to the next beam of its own
// floor; the tools are off where the beam is first or last of its floor.
TEST_F(ShownIsChecked, BeamsMovePastOtherFloors)
{
    const int32_t floor1 = StoredBeam().FloorID;
    FloorRecord second;
    second.FloorName = "2FL";
    second.FloorID = SampleProject::Add(store(), second);
    SampleProject::BeamOptions upstairs;
    upstairs.name = "U1";
    GirderRecord u = SampleProject::Beam(second.FloorID, upstairs);
    SampleProject::Add(store(), u);
    const GirderRecord g2 = AddBeam("G2", 6000, 2000);  // after the second floor's beam in the store
    const auto marks = [&](int32_t floorId) {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord g;
            store().GetGirderByIndex(i, g);
            if (g.FloorID == floorId) out.push_back(g.Name);
        }
        return out;
    };
    using Marks = std::vector<std::string>;
    const struct {
        const char* mark;  // the beam shown
        bool up, down;     // the tools' states
        const char* tool;
        Marks after;
    } cases[] = {
        {"G2", true, false, "mnuEditMoveLeft", {"G2", "G1"}},
        {"G2", false, true, "mnuEditMoveRight", {"G1", "G2"}},
        {"G1", false, true, "mnuEditMoveRight", {"G2", "G1"}},
        {"G1", true, false, "mnuEditMoveLeft", {"G1", "G2"}},
    };
    const int32_t g2Opening = g2.SlvIDs[1];
    const int32_t g1Opening = OpeningId();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " " + c.tool);
        EditorAccess::Floor(w->Editor).FloorID = floor1;
        w->RefreshGirList("");
        const int32_t slv = std::string(c.mark) == "G2" ? g2Opening : g1Opening;
        ShowRow(w->FindSleeveRow(slv));
        ASSERT_EQ(w->Editor.Girder().Name, c.mark);
        EXPECT_EQ(Enabled("mnuEditMoveLeft"), c.up);
        EXPECT_EQ(Enabled("mnuEditMoveRight"), c.down);
        w->tbrMain->Tools(c.tool).Action()->trigger();
        EXPECT_EQ(marks(floor1), c.after);
        EXPECT_EQ(marks(second.FloorID), Marks{"U1"});
        EXPECT_EQ(w->Editor.Sleeve().SlvID, slv);
        EXPECT_EQ(grid().Row(), w->FindSleeveRow(slv));
        EXPECT_TRUE(store().GetModified());
        EXPECT_TRUE(fake.messages.empty());
    }
}

} // namespace
