// Showing the current beam and opening: both pages filled from the stored
// records, the edit tools, the page buttons, the floor summary, the check
// or the zone view, the neighbouring ring of the pitch box and the stored
// ring, on the main window offscreen; the project is never left modified.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include "CheckFixture.h"
#include "calc/HoleEngine.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "app/check/CheckPanel.h"
#include "app/pages/OpeningPage.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/KeptFolder.h"
#include "tests/support/SampleProject.h"
#include "tests/support/EditorAccess.h"

namespace {

// Drives the main window offscreen by moving the list's current row or clicking a cell, then
// compares the widgets, the stored records and the modified flag with expected values. A test
// typically changes the store, calls Relist so that the list agrees with it, puts wrong values
// into the widgets and only then shows a row, so a show that skips a widget is noticed. The check
// normally answers from a script, with calls and zoneCalls recording what was asked of it; a few
// tests put the real engine in its place. Relist has to come before the counting and the flag
// checks, because it also resets both.
class ShowCurrentItem : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so the test has to
        // stop here itself before it touches the window.
        if (HasFatalFailure()) return;
        EditorAccess::Floor(w->Editor).FloorID = StoredBeam().FloorID;
    }

    // The list as the window shows it after the store was changed.
    void Relist()
    {
        // The list is rebuilt first and the records are cleared after it. Checks or edits counted
        // later then belong to the show under test and not to the preparation.
        w->RefreshGirList("");
        calls.clear();
        store().SetModified(false);
    }

    // The list's row change onto row, as code moves the row (no entry
    // checks); the row changes even when it was current.
    void ShowRow(int32_t row)
    {
        w->RowSelecting = true;
        grid().SetRow(-1);
        grid().SetRow(row);
        w->RowSelecting = false;
    }
    // The row is looked up at the moment of the call, since rows shift when beams or openings are
    // added. The opening must be in the list, which in the zone study holds beams only.
    void ShowOpening(int32_t slvId) { ShowRow(w->FindSleeveRow(slvId)); }
    void ShowBeam(int32_t girId) { ShowRow(w->FindGirderRow(girId)); }

    // A further beam on the first beam's floor with openings at the
    // positions given.
    GirderRecord AddBeam(const std::string& name, std::initializer_list<double> positions)
    {
        SampleProject::BeamOptions options;
        options.name = name;
        GirderRecord g = SampleProject::Beam(StoredBeam().FloorID, options);
        SampleProject::Add(store(), g);
        for (double lh : positions) {
            SleeveRecord s = SampleProject::Opening(g, 150, lh);
            SampleProject::Add(store(), s);
        }
        // The local copy dates from before the openings were added. Reading the beam again gives
        // the caller its SlvIDs, which the tests index from 1: SlvIDs[1] is the opening at the
        // first position given.
        store().GetGirder(g.GirID, g, 0);
        return g;
    }

    // Writes the ring straight into the store for an opening given by its id, so it works for
    // openings that are not shown and no list on the page takes part. Callers follow it with
    // Relist, which lowers the modified flag again.
    void StoreRing(int32_t slvId, int32_t kind, const std::string& mark)
    {
        SleeveRecord s = StoredOpening(slvId);
        store().SetSleeve(SampleProject::WithRing(s, kind, mark), nullptr, false);
    }

    bool Enabled(const char* tool) { return w->tbrMain->Tools(tool).Enabled(); }
    // Asks for the widget's own hidden state. isVisible() would also be false for a button that is
    // switched on but lies on a page that is not in front, and the two page buttons sit on
    // different pages.
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }
    // The text is no number and no expected result, so a box that still holds it was not written,
    // and an empty box was really cleared.
    static void Preset(QLineEdit* box) { box->setText(QStringLiteral("x")); }
    static void SetQuietly(QComboBox* list, int index)
    {
        // Without the blocker the index change would reach the list's handlers as if a user had
        // picked the entry, and the preset could be stored as an edit before the show under test
        // begins.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
};

TEST_F(ShowCurrentItem, StatusBarSumsUpTheFloor)
{
    FloorRecord f;
    store().GetFloor(StoredBeam().FloorID, f, 0);
    f.FloorName = "2FL";
    store().SetFloor(f, false);
    AddOpening(2500);
    AddBeam("G2", {1000, 2000});
    AddBeam("G3", {3000});
    Relist();
    // Two rows stand above the first beam, then come 3 beams and 5 openings (2 on the first beam,
    // 2 on G2, 1 on G3): 2 + 3 + 5 = 10. The summary below must give the same 3 and 5.
    ASSERT_EQ(grid().Rows(), 10);
    ShowBeam(StoredBeam().GirID);
    EXPECT_EQ(w->StatusBar1->PanelText(1), "階名：2FL　梁：3本　ウェルコル：5個");
}

// The summary counts the floor's openings in either study, though the
// zone study lists none of them.
TEST_F(ShowCurrentItem, StatusBarCountsTheOpeningsInEitherStudy)
{
    AddOpening(2500);
    AddBeam("G2", {1000, 2000, 3000});
    Activate();
    for (const int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // The mode is set before the list is rebuilt, because the rebuilt list depends on it: 2 +
        // 2 beams + 5 openings = 9 rows in mode 1, and 2 + 2 beams = 4 rows in mode 2.
        w->CalcMode = mode;
        Relist();
        ASSERT_EQ(grid().Rows(), mode == 1 ? 9 : 4);
        // The panel is emptied because both modes expect the same text; otherwise the second pass
        // could succeed on what the first one left there.
        w->StatusBar1->SetPanelText(1, "");
        // The zone study lists beams only.
        ClickCell(mode == 1 ? w->FindSleeveRow(OpeningId()) : w->FindGirderRow(StoredBeam().GirID), 6);
        EXPECT_EQ(w->StatusBar1->PanelText(1), "階名：" + w->Editor.Floor().FloorName + "　梁：2本　ウェルコル：5個");
    }
}

// The greyed design load W is the shown beam's own: a beam whose forces are
// typed (its check finds no load) shows what it stored, or nothing, never
// the load of the beam shown before it.
TEST_F(ShowCurrentItem, TheDesignLoadIsTheShownBeamsOwn)
{
    script = Eval({{1, 0, "150J"}});  // candidate 1: W 21
    StoreRing(OpeningId(), 1, "150J");
    const GirderRecord typed = AddBeam("G2", {2000});
    StoreRing(typed.SlvIDs[1], 1, "150J");
    Activate();
    // Nothing stored must give an empty box and not 0.0, while 16.94 is shown with one decimal as
    // 16.9. Neither text equals the 21.0 of the computed beam, so a load carried over from that
    // beam cannot go unnoticed.
    const struct {
        const char* name;
        double stored;
        const char* shown;
    } cases[] = {{"none stored", 0, ""}, {"stored", 16.94, "16.9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GirderRecord g;
        store().GetGirder(typed.GirID, g, 0);
        // Sekkei 0 makes the beam one with typed forces, so no load is computed for it and the box
        // depends on the stored W1 alone.
        g.Sekkei = 0;
        g.W1 = c.stored;
        g.WCode1 = c.stored > 0 ? 2 : 0;
        store().SetGirder(g, false);
        Relist();
        // The computed beam is shown first on purpose: it leaves 21.0 in the box, which the show
        // of the typed beam then has to replace.
        ClickCell(w->FindSleeveRow(OpeningId()), 6);
        ASSERT_EQ(Text(w->Beam().txtToubunDummy), "21.0") << "the computed beam's load";
        // The load must be right whether the beam is reached by its own row or by the row of its
        // opening, since both fill the beam page.
        for (const int32_t row : {w->FindGirderRow(typed.GirID), w->FindSleeveRow(typed.SlvIDs[1])}) {
            ClickCell(row, 6);
            ASSERT_EQ(w->Editor.Girder().GirID, typed.GirID);
            EXPECT_EQ(Text(w->Beam().txtToubunDummy), c.shown) << "row " << row;
        }
    }
}

// The floor-name tool shows the item again: the summary takes the new
// name, and the renaming stays an edit.
TEST_F(ShowCurrentItem, RenamedFloorInTheSummary)
{
    Relist();
    ShowOpening(OpeningId());
    w->tbrMain->Tools("txtFloor").SetText("RFL");
    w->tbrMain_ToolTextChanged("txtFloor");
    EXPECT_EQ(w->StatusBar1->PanelText(1), "階名：RFL　梁：1本　ウェルコル：1個");
    // Relist lowered the flag, so it is the renaming that raised it, and the show that follows the
    // renaming must not lower it again.
    EXPECT_TRUE(store().GetModified());
}

// Stored codes no list knows leave their lists as they were; a diameter
// the list lacks leaves it without a selection.
TEST_F(ShowCurrentItem, UnknownCodesLeaveTheListsAlone)
{
    EditBeam([](GirderRecord& g) {
        // With a span of 0 no check runs, so the made-up codes below only meet the code that fills
        // the page.
        g.Span = 0;
        g.GirType = 7;
        g.Kouzou = 0;
        g.Series = 4;
        g.SeriesLF = 0;
        g.Kata = 3;
    });
    EditOpening([](SleeveRecord& s) { s.Dia = 123; });
    Relist();
    QComboBox* const lists[] = {w->Beam().cboGirType, w->Beam().cboKouzou, w->Beam().cboSeries, w->Beam().cboSeriesLF, w->Beam().cboKata};
    // Entry 1 serves as a marker. A show that falls back to the first entry or clears the
    // selection would move a list away from it.
    for (QComboBox* list : lists) SetQuietly(list, 1);
    ShowOpening(OpeningId());
    for (QComboBox* list : lists) EXPECT_EQ(list->currentIndex(), 1) << list->objectName().toStdString();
    EXPECT_EQ(w->Opening().cboWelkorHole->currentIndex(), -1);
    // Clearing the selection of the diameter list must not write back to the record: 123 stays
    // stored although the list cannot show it.
    EXPECT_EQ(StoredOpening(OpeningId()).Dia, 123) << "nothing stored";
}

// Rows: 2 the first beam, 3 and 4 its openings, 5 the second beam, 6 its
// only opening (the last row).
TEST_F(ShowCurrentItem, EditToolsAndPageButtons)
{
    const int32_t second = AddOpening(2500);
    const GirderRecord g2 = AddBeam("G2", {3000});
    StoreRing(OpeningId(), 1, "150J");
    StoreRing(second, 1, "150J");
    StoreRing(g2.SlvIDs[1], 1, "150J");
    script = Eval({{1, 0, "150J"}});  // the openings keep their rings
    ZoneRow("150J", 0);
    Relist();
    ASSERT_EQ(grid().Rows(), 7);

    // Deleting an opening needs an opening row and a beam with more than one opening, so it is on
    // for rows 3 and 4 but off for row 6, the only opening of G2. The button to the opening page
    // goes with beam rows and the one back with opening rows; in mode 2 both are hidden.
    const struct {
        int32_t mode, row;
        bool left, right, deleteWK, opening, next, back;
    } cases[] = {
        // The moves follow the beam, first (G1) or last (G2) of its floor,
        // whichever of its rows is current.
        {1, 2, false, true, false, true, true, false},  {1, 3, false, true, true, true, false, true},
        {1, 4, false, true, true, true, false, true},   {1, 5, true, false, false, true, true, false},
        {1, 6, true, false, false, true, false, true},  {2, 3, false, true, false, false, false, false},
        {2, 2, false, true, false, false, false, false},
    };
    const char* const openingTools[] = {"mnuEditAddWK", "mnuEditCopyWK", "mnuEditNGList"};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " row " + std::to_string(c.row));
        // Only the mode changes here; the list is not rebuilt. In mode 2 row 3 is therefore still
        // an opening of G1, which is why the move to the right stays enabled there while the
        // opening tools go off.
        w->CalcMode = c.mode;
        // Every tool and button the opposite way first, so that each is set.
        for (const char* id : {"mnuEditMoveLeft", "mnuEditMoveRight", "mnuEditDeleteGir", "mnuEditDeleteWK",
                               "mnuEditAddWK", "mnuEditCopyWK", "mnuEditNGList"})
            w->tbrMain->Tools(id).SetEnabled(!Enabled(id));
        // These lines set the exact opposite of what the case expects and so override the flip
        // above. mnuEditDeleteGir has the flip alone: a pass ends with it enabled, so the next one
        // starts with it disabled.
        w->tbrMain->Tools("mnuEditMoveLeft").SetEnabled(!c.left);
        w->tbrMain->Tools("mnuEditMoveRight").SetEnabled(!c.right);
        w->tbrMain->Tools("mnuEditDeleteWK").SetEnabled(!c.deleteWK);
        for (const char* id : openingTools) w->tbrMain->Tools(id).SetEnabled(!c.opening);
        w->Beam().cmdNext->setVisible(!c.next);
        w->Opening().cmdBack->setVisible(!c.back);
        calls.clear();
        zoneCalls = 0;

        ShowRow(c.row);
        ASSERT_EQ(grid().Row(), c.row);
        EXPECT_EQ(Enabled("mnuEditMoveLeft"), c.left);
        EXPECT_EQ(Enabled("mnuEditMoveRight"), c.right);
        EXPECT_TRUE(Enabled("mnuEditDeleteGir")) << "two beams";
        EXPECT_EQ(Enabled("mnuEditDeleteWK"), c.deleteWK);
        for (const char* id : openingTools) EXPECT_EQ(Enabled(id), c.opening) << id;
        EXPECT_EQ(Shown(w->Beam().cmdNext), c.next);
        EXPECT_EQ(Shown(w->Opening().cmdBack), c.back);
        if (c.mode == 2) {
            EXPECT_TRUE(calls.empty()) << "no check in the zone study";
            EXPECT_GE(zoneCalls, 1);
            // One entry, because ZoneRow was called once, for 150J.
            EXPECT_EQ(w->Editor.Check().Zone().Count(), 1) << "the zone view is filled";
        } else {
            // This holds for beam rows too: on rows 2 and 5 the editor still has an opening in
            // hand, and that one is checked.
            EXPECT_GE(CallsFor(w->Editor.Sleeve().SlvID), 1) << "the opening is checked";
        }
    }
}

TEST_F(ShowCurrentItem, OneBeamCannotBeDeleted)
{
    Relist();
    // The tool is switched on beforehand, so the show itself has to switch it off for the only
    // beam of the floor.
    w->tbrMain->Tools("mnuEditDeleteGir").SetEnabled(true);
    ShowOpening(OpeningId());
    EXPECT_FALSE(Enabled("mnuEditDeleteGir"));
    EXPECT_FALSE(Enabled("mnuEditDeleteWK")) << "one opening";
}

TEST_F(ShowCurrentItem, NumberTexts)
{
    Relist();
    const auto beam = [](auto f) { return std::function<void(GirderRecord&)>(f); };
    const std::function<void(GirderRecord&)> none = [](GirderRecord&) {};
    const std::function<void(SleeveRecord&)> same = [](SleeveRecord&) {};
    // Most lengths and loads are rounded to three decimals without trailing zeros: 1234.5678 gives
    // 1234.568, 2999.9996 gives 3000 and 7800.0004 gives 7800. The boxes marked plain show the
    // number as it is, so 33.3333 keeps its four decimals. A zero empties the span, Lh and W
    // boxes, but the eccentricity shows 0, as that is a meaningful value.
    const struct {
        const char* name;
        std::function<void(GirderRecord&)> editBeam;
        std::function<void(SleeveRecord&)> editOpening;
        QLineEdit* box;
        const char* shown;
    } cases[] = {
        {"span", beam([](GirderRecord& g) { g.Span = 6000.25; }), same, w->Beam().txtSpan, "6000.25"},
        {"span mirror", beam([](GirderRecord& g) { g.Span = 6000.25; }), same, w->Beam().txtSpanLabel, "6000.25"},
        {"span 0", beam([](GirderRecord& g) { g.Span = 0; }), same, w->Beam().txtSpan, ""},
        {"span 0 mirror", beam([](GirderRecord& g) { g.Span = 0; }), same, w->Beam().txtSpanLabel, ""},
        {"Lh 0", none, [](SleeveRecord& s) { s.HolePos = 0; }, w->Opening().txtHolePos, ""},
        {"Lh 0 mirror", none, [](SleeveRecord& s) { s.HolePos = 0; }, w->Opening().txtHolePosLabel, ""},
        {"Lh", none, [](SleeveRecord& s) { s.HolePos = 1234.5678; }, w->Opening().txtHolePos, "1234.568"},
        {"E 0", none, [](SleeveRecord& s) { s.Henshin = 0; }, w->Opening().txtHenshin, "0"},
        {"E 0 mirror", none, [](SleeveRecord& s) { s.Henshin = 0; }, w->Opening().txtHenshinLabel, "0"},
        {"W 0", beam([](GirderRecord& g) { g.Toubun = 0; }), same, w->Beam().txtToubun, ""},
        {"W", beam([](GirderRecord& g) { g.Toubun = 12.5; }), same, w->Beam().txtToubun, "12.5"},
        {"Lw plain", beam([](GirderRecord& g) { g.Lw = 3000.5; }), same, w->Beam().txtLw, "3000.5"},
        {"Drc", beam([](GirderRecord& g) { g.RCHarisei = 612.3456; }), same, w->Beam().txtRCHarisei, "612.346"},
        {"Drc end", beam([](GirderRecord& g) { g.RCHariseiLF = 0.0005; }), same, w->Beam().txtRCHariseiLF, "0.001"},
        {"Lt", beam([](GirderRecord& g) { g.JointDisLF = 1234.5; }), same, w->Beam().txtJointDisLF, "1234.5"},
        {"Lt mirror", beam([](GirderRecord& g) { g.JointDisLF = 1234.5; }), same, w->Beam().txtLtLabel, "1234.5"},
        {"Lt right", beam([](GirderRecord& g) { g.JointDisRG = 800; }), same, w->Beam().txtJointDisRG, "800"},
        {"lambda plain", beam([](GirderRecord& g) { g.DirectLambda = 33.3333; }), same, w->Beam().txtDirectLambda,
         "33.3333"},
        {"delta plain", beam([](GirderRecord& g) { g.DirectDelta = 250; }), same, w->Beam().txtDirectDelta, "250"},
        {"floor load", beam([](GirderRecord& g) { g.YukaKajyu = 7800.0004; }), same, w->Beam().txtYukaKajyu, "7800"},
        {"load width", beam([](GirderRecord& g) { g.FutanHaba = 2999.9996; }), same, w->Beam().txtFutanHaba, "3000"},
        {"mark", beam([](GirderRecord& g) { g.Name = "2G12"; }), same, w->Beam().txtName, "2G12"},
        {"grid line", beam([](GirderRecord& g) { g.Tori = "Y3"; }), same, w->Beam().txtTori, "Y3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditBeam([&](GirderRecord& g) {
            // Edits stay in the store from one case to the next, so the base values are put back
            // first and the case's own edit comes last. Without this the span of 0 from an earlier
            // case would still hold for the later ones.
            g.Span = 6000;
            c.editBeam(g);
        });
        EditOpening([&](SleeveRecord& s) {
            s.HolePos = 1500;
            s.Henshin = 200;
            c.editOpening(s);
        });
        Preset(c.box);
        ShowOpening(OpeningId());
        EXPECT_EQ(Text(c.box), c.shown);
    }
}

// With no length the check does nothing, and the rest is still filled.
TEST_F(ShowCurrentItem, SpanZeroFillsEverythingButChecksNothing)
{
    EditBeam([](GirderRecord& g) {
        g.Span = 0;
        g.Name = "G9";
    });
    Relist();
    // After this the empty txtMDL below means that the box was cleared, not that it was passed
    // over, and the other texts must have been written by this show.
    for (QLineEdit* box : {w->Beam().txtName, w->Opening().txtHolePos, w->Opening().txtHenshin, w->Opening().txtHenshinLabel, w->Opening().txtMDL}) Preset(box);
    ShowOpening(OpeningId());
    EXPECT_EQ(CallsFor(OpeningId()), 0);
    EXPECT_EQ(Text(w->Beam().txtName), "G9");
    EXPECT_EQ(Text(w->Opening().txtHolePos), "1500");
    EXPECT_EQ(Text(w->Opening().txtHenshin), "200");
    EXPECT_EQ(Text(w->Opening().txtHenshinLabel), "200");
    EXPECT_EQ(Text(w->Opening().txtMDL), "") << "computed forces of an opening that was not checked";
    EXPECT_EQ(w->Opening().cboWelkorHole->currentText().toStdString(), "150");
}

TEST_F(ShowCurrentItem, GradesAndTheirStrength)
{
    Relist();
    const QString kept = QStringLiteral("kept");
    // Entry 0 is grade 400 with 235 and entry 1 is grade 490 with 325. An empty end grade is a
    // known state: no selection and a strength of 0. An unknown grade such as 999 is different:
    // selection and label both stay as they were, here with entries 1 and 0.
    const struct {
        const char* zai;
        const char* zaiLF;
        int index, indexLF;
        const char* label;
        const char* labelLF;
    } cases[] = {
        {"400", "", 0, -1, "F値=235N/ｍ㎡", "F値= 0 N/ｍ㎡"},
        {"490", "490", 1, 1, "F値=325N/ｍ㎡", "F値=325N/ｍ㎡"},
        {"400", "490", 0, 1, "F値=235N/ｍ㎡", "F値=325N/ｍ㎡"},
        {"999", "999", 1, 0, "kept", "kept"},  // found in no entry: as they were
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zai) + "/" + c.zaiLF);
        EditBeam([&](GirderRecord& g) {
            g.Zai = c.zai;
            g.ZaiLF = c.zaiLF;
            g.MemberLF = 1;
            g.SeriesLF = 3;
            g.SizeLF = "500*200*9*16";
        });
        // The entry wanted already shown: no click relabels it.
        SetQuietly(w->Beam().cboZai, c.index);
        SetQuietly(w->Beam().cboZaiLF, c.indexLF);
        // The same marker goes into both labels. Where the grade is known the show must replace it
        // even though the selected entry does not change; where it is unknown the marker must
        // survive.
        w->Beam().lblZaiF->setText(kept);
        w->Beam().lblZaiLFF->setText(kept);
        ShowOpening(OpeningId());
        EXPECT_EQ(w->Beam().cboZai->currentIndex(), c.index);
        EXPECT_EQ(w->Beam().cboZaiLF->currentIndex(), c.indexLF);
        EXPECT_EQ(w->Beam().lblZaiF->text().toStdString(), c.label);
        EXPECT_EQ(w->Beam().lblZaiLFF->text().toStdString(), c.labelLF);
        EXPECT_EQ(StoredBeam().Zai, c.zai) << "the stored grade stays";
    }
}

// The series lists are set with the size kept: a built-up size stays.
TEST_F(ShowCurrentItem, SeriesKeepTheStoredSizes)
{
    EditBeam([](GirderRecord& g) {
        g.Series = 3;
        g.Size = "400*200*8*13";
        g.MemberLF = 1;
        g.SeriesLF = 3;
        g.SizeLF = "500*200*9*16";
    });
    Relist();
    // Both lists start away from the wanted entry, so the show really has to move them. Series 3
    // is entry 2, the code less one.
    SetQuietly(w->Beam().cboSeries, 0);
    SetQuietly(w->Beam().cboSeriesLF, 1);
    ShowBeam(StoredBeam().GirID);
    EXPECT_EQ(w->Beam().cboSeries->currentIndex(), 2);
    EXPECT_EQ(w->Beam().cboSeriesLF->currentIndex(), 2);
    EXPECT_EQ(w->Beam().cboSize->currentText().toStdString(), "400*200*8*13");
    EXPECT_EQ(w->Beam().cboSizeLF->currentText().toStdString(), "500*200*9*16");
    // The size has to survive in three places: the list on the page, the record the editor holds
    // and the stored record. A change in the editor's record alone would reach the store with the
    // next commit.
    EXPECT_EQ(w->Editor.Girder().Size, "400*200*8*13");
    EXPECT_EQ(StoredBeam().Size, "400*200*8*13");
    EXPECT_EQ(StoredBeam().SizeLF, "500*200*9*16");
    EXPECT_FALSE(w->Beam().SeriesSetting);
    EXPECT_FALSE(w->Beam().SeriesLFSetting);
}

// Centre depth 400, end member 500, E 200, end zone up to Lt 1000: the end
// member governs with the joint on, for a 大梁 or a 片持梁 as in the engine;
// a member left behind without the joint counts for nothing.
TEST_F(ShowCurrentItem, EccentricityFromTheDepthAtTheOpening)
{
    Relist();
    // The value is half the governing depth less E. At Lh 500, inside the 1000 of the end zone,
    // the end member gives 500 / 2 - 200 = 50; at Lh 3000 the centre gives 400 / 2 - 200 = 0. Type
    // 1 stays at 0 even with joint and member set, and so does a case that lacks either of the
    // two.
    const struct {
        uint8_t girType, jointLF, memberLF;
        double lh;
        const char* shown;
    } cases[] = {
        {0, 1, 1, 500, "偏心量e=50mm"}, {0, 1, 1, 3000, "偏心量e=0mm"}, {1, 1, 1, 500, "偏心量e=0mm"},
        {0, 1, 0, 500, "偏心量e=0mm"},  {2, 1, 1, 500, "偏心量e=50mm"}, {0, 0, 1, 500, "偏心量e=0mm"},
        {2, 0, 1, 500, "偏心量e=0mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.girType) + " " + std::to_string(c.jointLF) + " " + std::to_string(c.memberLF) +
                     " " + std::to_string(c.lh));
        EditBeam([&](GirderRecord& g) {
            g.GirType = c.girType;
            g.Kata = 0;
            g.JointLF = c.jointLF;
            g.MemberLF = c.memberLF;
            g.SeriesLF = 3;
            g.SizeLF = "500*200*9*16";
            g.ZaiLF = "400";
            g.JointDisLF = 1000;
        });
        EditOpening([&](SleeveRecord& s) { s.HolePos = c.lh; });
        // Several neighbouring cases expect the same text, so the label is emptied to make each
        // show write it again.
        w->Opening().lbl偏心量->clear();
        ShowOpening(OpeningId());
        EXPECT_EQ(w->Opening().lbl偏心量->text().toStdString(), c.shown);
    }
}

// No check runs at span 0: typed forces stay in their boxes as showing put
// them, computed ones were not computed for this opening and show nothing.
TEST_F(ShowCurrentItem, ForceBoxesFromTheSetInUse)
{
    EditBeam([](GirderRecord& g) { g.Span = 0; });
    EditOpening([](SleeveRecord& s) {
        // Both tables of member pointers follow the order of the boxes further down, so index i
        // means the same force in all three. A new force has to be added at the same place in
        // each.
        double SleeveRecord::* inUse[] = {&SleeveRecord::MDL,  &SleeveRecord::QDL,  &SleeveRecord::MDS,
                                          &SleeveRecord::QDS,  &SleeveRecord::MDS2, &SleeveRecord::QDS2,
                                          &SleeveRecord::MDU,  &SleeveRecord::QDU,  &SleeveRecord::MDU2,
                                          &SleeveRecord::QDU2};
        double SleeveRecord::* typed[] = {
            &SleeveRecord::MDLManual,  &SleeveRecord::QDLManual,  &SleeveRecord::MDSManual,
            &SleeveRecord::QDSManual,  &SleeveRecord::MDS2Manual, &SleeveRecord::QDS2Manual,
            &SleeveRecord::MDUManual,  &SleeveRecord::QDUManual,  &SleeveRecord::MDU2Manual,
            &SleeveRecord::QDU2Manual};
        for (int i = 0; i < 10; ++i) {
            // The two sets share no value: the first force is 1.5001 in one and 10.25 in the
            // other, the last 15.0001 and 100.25. The computed set is deliberately not zero, so
            // empty boxes show that stored results of an earlier check are held back.
            s.*inUse[i] = 1.5 * (i + 1) + 0.0001;
            s.*typed[i] = 10.0 * (i + 1) + 0.25;
        }
    });
    Relist();
    QLineEdit* const boxes[] = {w->Opening().txtMDL, w->Opening().txtQDL, w->Opening().txtMDS,  w->Opening().txtQDS, w->Opening().txtMDS2,
                                w->Opening().txtQDS2, w->Opening().txtMDU, w->Opening().txtQDU, w->Opening().txtMDU2, w->Opening().txtQDU2};
    const struct {
        uint8_t sekkei;
        std::vector<std::string> shown;
    } cases[] = {
        {1, {"", "", "", "", "", "", "", "", "", ""}},
        {0, {"10.25", "20.25", "30.25", "40.25", "50.25", "60.25", "70.25", "80.25", "90.25", "100.25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sekkei));
        EditBeam([&](GirderRecord& g) { g.Sekkei = c.sekkei; });
        for (QLineEdit* box : boxes) Preset(box);
        ShowOpening(OpeningId());
        ASSERT_EQ(CallsFor(OpeningId()), 0);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Text(boxes[i]), c.shown[i]) << boxes[i]->objectName().toStdString();
    }
}

// Openings at 1000 (previous), 1500 (shown) and 2000 (next); each
// neighbour's ring comes from its scripted evaluation.
TEST_F(ShowCurrentItem, RingOfTheNeighbourForThePitch)
{
    for (const char* mark : {"150J", "150C", "250J", "300J", "300C"}) ZoneRow(mark, 0);
    // This answer serves openings without an entry of their own in scripts, here the shown one;
    // the two neighbours get theirs by id in each case.
    script = Eval({{1, 0, "150J"}});
    const auto ringed = [](uint8_t kind, const char* mark, double dia) { return Eval({{kind, 0, mark}}, 0, 0, dia); };
    const auto tentative = [](uint8_t kind, const char* mark, double dia) {
        return Eval({{kind, 5, mark}}, 5, 1, dia);
    };
    const modDummy::HoleEvaluation nothing = Eval({}, 3, 0, 300);
    const int32_t shown = OpeningId();
    // The neighbour with the larger hole gives the ring, and at equal size the previous one does:
    // 250 before and 300 after choose 300C, 300 on both sides choose 300J. A neighbour without a
    // candidate drops out whatever its size, so an empty 300 loses to a ringed 250. A tentative
    // ring counts like any other.
    const struct {
        const char* name;
        double prevDia;
        modDummy::HoleEvaluation prev;
        double nextDia;
        modDummy::HoleEvaluation next;
        const char* chosen;
    } cases[] = {
        {"equal holes: the previous", 300, ringed(1, "300J", 300), 300, ringed(2, "300C", 300), "300J"},
        {"larger hole: the next", 250, ringed(1, "250J", 250), 300, ringed(2, "300C", 300), "300C"},
        {"larger hole: the previous", 300, ringed(1, "300J", 300), 250, ringed(1, "250J", 250), "300J"},
        {"tentative ring", 300, tentative(2, "300C", 300), 300, nothing, "300C"},
        {"only the next", 300, nothing, 250, ringed(1, "250J", 250), "250J"},
        {"none", 300, nothing, 300, nothing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GirderRecord g = StoredBeam();
        // Clears away the neighbours of the case before, so that the shown opening has exactly one
        // on each side. The loop runs over a copy of the beam, so deleting from the store does not
        // shift the ids it reads.
        for (int32_t i = g.SlvCount(); i >= 1; --i)
            if (g.SlvIDs[i] != shown) store().DeleteSleeve(g.SlvIDs[i], nullptr);
        const int32_t prev = AddOpening(1000, c.prevDia);
        const int32_t next = AddOpening(2000, c.nextDia);
        // The answers are keyed by opening id, so they can only be set once both neighbours exist,
        // and must be in place before the list is rebuilt and the opening shown.
        scripts = {{prev, c.prev}, {next, c.next}};
        Relist();
        w->Guide().cboPMinWelkor->setCurrentIndex(0);
        // Together with the selected entry above, this makes the case without a ring prove that
        // both the selection and the pitch are taken back.
        w->Guide().txtPMin->setText(QStringLiteral("x"));
        ShowOpening(shown);
        ASSERT_EQ(w->Editor.Sleeve().SlvID, shown);
        EXPECT_EQ(w->Guide().cboPMinWelkor->currentText().toStdString(), c.chosen);
        if (*c.chosen == 0) {
            EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1);
            EXPECT_EQ(Text(w->Guide().txtPMin), "") << "the pitch is worked out for no ring";
        }
        EXPECT_FALSE(w->Editor.CheckLocked());
        EXPECT_FALSE(store().GetModified());
    }
}

TEST_F(ShowCurrentItem, SingleOpeningHasNoNeighbourRing)
{
    ZoneRow("150J", 0);
    ZoneRow("150C", 0);
    script = Eval({{1, 0, "150J"}});
    Relist();
    // A ring is selected first, so the empty selection expected below has to come from the show
    // and not from the list's initial state.
    w->Guide().cboPMinWelkor->setCurrentIndex(w->Guide().cboPMinWelkor->findText(QStringLiteral("150C")));
    ShowOpening(OpeningId());
    EXPECT_EQ(w->Guide().cboPMinWelkor->count(), 2) << "the rings a neighbour could have";
    EXPECT_EQ(w->Guide().cboPMinWelkor->currentIndex(), -1) << "but there is no neighbour";
    EXPECT_EQ(Text(w->Guide().txtPMin), "");
}

TEST_F(ShowCurrentItem, StoredRingIsSelected)
{
    // The stored ring is the second of three candidates, so a show that simply takes the first
    // entry would give 150J and fail.
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}, {3, 0, "150S"}});
    Ring(2, "150C");
    Relist();
    ShowOpening(OpeningId());
    EXPECT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150C");

    // Without a length nothing is checked: the candidates of the check
    // before are gone, so no entry is selected, whatever the stored ring.
    EditBeam([](GirderRecord& g) { g.Span = 0; });
    // Two marks the earlier check did offer and one it did not. They must all end without a
    // selection, since a match with 150S or 150J would mean that old candidates were still in use.
    const struct {
        const char* mark;
        int index;
    } cases[] = {{"150S", -1}, {"150X", -1}, {"150J", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        Ring(1, c.mark);
        calls.clear();
        ShowOpening(OpeningId());
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(w->Opening().cboWelkorType->currentIndex(), c.index);
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, c.mark) << "nothing stored";
        // The candidates are another showing's: the opening in hand keeps
        // its own ring and code, so a later commit stores them unchanged.
        EXPECT_EQ(w->Editor.Sleeve(), StoredOpening(OpeningId()));
        // A commit writes the opening in hand back to the store, so a ring or kind altered
        // silently during the show would become permanent here.
        w->Session.CommitOpening();
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, c.mark);
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorKind, 1);
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorDia, 150);
    }
}

TEST_F(ShowCurrentItem, ShowingIsNoEdit)
{
    w->Editor.SetEngine(HoleEngine::Real());
    AddOpening(3000);
    Relist();
    // Both states matter: raising the flag would bring a needless question on closing, and
    // lowering it would hide the user's unsaved edits.
    for (const bool modified : {false, true}) {
        for (const int32_t row : {2, 3, 4}) {
            SCOPED_TRACE(std::to_string(modified) + " row " + std::to_string(row));
            store().SetModified(modified);
            ShowRow(row);
            EXPECT_EQ(store().GetModified(), modified);
        }
    }
    // The show does write to the store, since the check records its ring. The flag therefore stays
    // put although a record was stored, not because nothing happened.
    EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, "150J") << "the check stored the opening";
    store().SetModified(false);
    ShowOpening(OpeningId());
    w->Unload();
    EXPECT_FALSE(w->IsLoaded());
    EXPECT_TRUE(Texts().empty()) << "closing asks nothing";
}

// With typed forces a stored ring that is no longer offered gives way to the
// entry shown before, and the check stores the opening as a user's choice
// would; the project still stays as it was.
TEST_F(ShowCurrentItem, TypedForcesTakeTheEntryShownBefore)
{
    script = Eval({{1, 0, "150J"}, {2, 0, "150C"}});
    Typed();
    Ring(2, "150C");
    Relist();
    // This first show puts 150C into the box; the passes below rely on it as the entry shown
    // before.
    ShowOpening(OpeningId());
    ASSERT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150C");
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        // 150S is stored anew in each pass, because the check of the pass before replaced it with
        // 150C. The script does not offer 150S, and 150C is its second candidate, so a fallback to
        // the first one would give 150J and fail.
        Ring(3, "150S");
        store().SetModified(modified);
        ShowOpening(OpeningId());
        EXPECT_EQ(StoredOpening(OpeningId()).WelkorName, "150C") << "stored by the check";
        EXPECT_EQ(w->Opening().cboWelkorType->currentText().toStdString(), "150C");
        EXPECT_EQ(store().GetModified(), modified);
    }
}

TEST_F(ShowCurrentItem, FailingEngineLeavesTheFlagsDown)
{
    Relist();
    // A successful show first makes the opening's row current; only then is the engine made to
    // fail, so the throw comes from a repeated show.
    ShowOpening(OpeningId());
    engineFails = true;
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified);
        store().SetModified(modified);
        // The show is called directly and not through a row change, so the exception arrives here
        // straight from it. The flags must be down on this path as well, and the modified flag
        // must keep the value it had before the failed show.
        EXPECT_ANY_THROW(w->ShowCurrentItem(grid().Row()));
        EXPECT_FALSE(w->Editor.Filling());
        EXPECT_FALSE(w->Editor.CheckLocked());
        EXPECT_FALSE(w->Beam().SeriesSetting);
        EXPECT_FALSE(w->Beam().SeriesLFSetting);
        EXPECT_EQ(store().GetModified(), modified);
    }
}

// Ten rows of a floor clicked one after another with the mouse, the real
// engine checking each opening; pictures of both pages for a look by eye.
TEST_F(ShowCurrentItem, ClickingThroughTheList)
{
    w->Editor.SetEngine(HoleEngine::Real());
    EditBeam([](GirderRecord& g) {
        g.Name = "G1";
        g.GirType = 0;
    });
    AddOpening(3000);
    AddOpening(4500);
    AddBeam("G2", {1200, 4000});
    AddBeam("G3", {2000, 3500});
    Relist();
    // Two rows on top, 3 beams and 7 openings (3 + 2 + 2) make 12, so the loop below visits rows 2
    // to 11.
    ASSERT_EQ(grid().Rows(), 12);
    w->resize(1100, 820);
    QApplication::processEvents();

    QTemporaryDir tmp;
    const QString keep = KeptFolder();
    std::string beam;
    for (int32_t row = 2; row < grid().Rows(); ++row) {
        SCOPED_TRACE(row);
        const bool beamRow = grid().RowOutlineLevel(row) == 0;
        // The openings follow their beam in the list, so the mark read from a beam row is the one
        // the beam page must go on showing until the next beam row.
        if (beamRow) beam = grid().TextMatrix(row, 6);
        ClickCell(row, 6);
        ASSERT_EQ(grid().Row(), row);
        EXPECT_EQ(w->ActiveTabsInput->SelectedTab(), beamRow ? 1 : 2);
        EXPECT_EQ(Text(w->Beam().txtName), beam);
        if (!beamRow) {
            // Column 19 holds the opening's id as text. Reading the record through it ties the
            // page to the row that was clicked, independently of what the editor believes is
            // current.
            const SleeveRecord s = StoredOpening(zQJComProc::SafeCLng(Variant(grid().TextMatrix(row, 19))));
            EXPECT_EQ(Text(w->Opening().txtHolePos), modMain::FormatNum3(s.HolePos));
            EXPECT_EQ(w->Editor.Sleeve().SlvID, s.SlvID);
            EXPECT_FALSE(Text(w->Panel().txt判定).empty()) << "the opening was checked";
        }
        EXPECT_EQ(w->StatusBar1->PanelText(1), "階名：" + w->Editor.Floor().FloorName + "　梁：3本　ウェルコル：7個");
        EXPECT_FALSE(store().GetModified());
        // Row 6 is the beam G2, after G1 and its three openings, and row 7 is its first opening,
        // so one picture of each page is taken. A change to the openings added above would shift
        // these rows.
        if (row == 6 || row == 7) {
            // Pending layout and paint events are handled first, so that the picture shows the
            // finished page.
            QApplication::processEvents();
            const QImage picture = w->grab().toImage();
            const QString name = beamRow ? "show-item-beam.png" : "show-item-opening.png";
            EXPECT_TRUE(picture.save(tmp.path() + "/" + name, "PNG"));
            if (!keep.isEmpty()) {
                QDir().mkpath(keep);
                picture.save(keep + "/" + name, "PNG");
            }
        }
    }
    EXPECT_TRUE(Texts().empty());
}

} // namespace
