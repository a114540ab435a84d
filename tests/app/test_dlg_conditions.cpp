// The design-conditions dialog: what it shows of the project floor, what OK
// stores in the floor and in every beam, the refused pitches, the service
// layout, and the command that opens it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Dialogs.h"
#include "Keys.h"
#include "app/dlgDesignConditions.h"
#include "calc/modMain_project.h"
#include "common/NumText.h"
#include "common/zQJIni.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/Samples.h"

namespace {

// Checks the path of the design conditions from the stored project floor into the dialog's
// controls and, on OK, back into the floor and the beams. Most tests set the floor with
// ChangeProject, open the dialog through Run with a body that works its controls, then read the
// store again. ChangeProject clears the modified flag, so a later GetModified tells what the
// dialog did. Result 1 means OK and 2 means Cancel, closing or Escape. The later tests go through
// the main window's command, or give the dialog a host of their own.
constexpr const char* kSMessage = "S造の連続孔ピッチPは 1.5d 以上の数値を入力して下さい。";
constexpr const char* kSRCMessage = "SRC造の連続孔ピッチPは 3.0d 以上の数値を入力して下さい。";

class Conditions : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Open();
    }

    // Reads the floor from the store on each call, so comparisons after a run see what was really
    // stored.
    FloorRecord Project()
    {
        FloorRecord f;
        store().GetFloor(1, f, 1);
        return f;
    }

    // Changes a copy of the whole record and writes it back, which keeps the fields the test does
    // not mention.
    void ChangeProject(const std::function<void(FloorRecord&)>& change)
    {
        FloorRecord f = Project();
        change(f);
        store().SetFloor(f, true);
        // Has to come after SetFloor, so that the write made here does not count as a change by
        // the dialog.
        store().SetModified(false);
    }

    // A second floor with one beam, and every beam given copies that differ
    // from the project's, so that OK's copying shows.
    int32_t AddSecondFloor()
    {
        FloorRecord f;
        f.FloorName = "3FL";
        const int32_t id = store().AddFloor(f);
        GirderRecord g;
        SleeveRecord s;
        // The id from AddFloor places the new beam on the second floor; the loop below then covers
        // this beam and those already there.
        modDummy::AddDefaultGirder(g, s, id);
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord b;
            store().GetGirder(i, b, 1);
            // These three values match no stored result expected in the test that uses them, so a
            // beam that OK passed over would be noticed.
            b.Pitch = 9.0;
            b.HoleRatio = 0.1;
            b.FutanMenseki = 7;
            store().SetGirder(b, true);
        }
        store().SetModified(false);
        return id;
    }

    int32_t Run(std::function<void(dlg設計条件&)> body)
    {
        Answer<dlg設計条件>("dlg設計条件", std::move(body));
        // The main window supplies the host, so the service mode and the batch re-selection are
        // those of the running window.
        dlg設計条件 d(w.get(), w->ProjectDialogs->ConditionsHost());
        return d.pmtd_CallMain();
    }
};

// A pitch close enough to a fixed item is shown as that item and stored with its exact value:
// 1.5004 and 1.4995 both come back as 1.5. A pitch of 2.002 is too far from 2.0, so it selects
// "任意" and keeps its own number in the free box.
TEST_F(Conditions, StoredPitchesShowAsTheirItemsAndOKStoresTheItemsValue)
{
    // Items are counted from 0: for the S pitch 0 is 1.5d, 1 is 2.0d and 2 is "任意"; for the SRC
    // pitch 0 is 3.0d and 1 is "任意".
    const struct {
        double pitch, pitchSRC;
        int item, itemSRC;
        const char *freeText, *freeTextSRC;
        double storedPitch, storedSRC;
    } cases[] = {
        {1.5004, 3.0, 0, 0, "", "", 1.5, 3.0},
        {1.4995, 2.9995, 0, 0, "", "", 1.5, 3.0},
        {2.0, 3.0, 1, 0, "", "", 2.0, 3.0},
        {1.8, 3.5, 2, 1, "1.8", "3.5", 1.8, 3.5},
        {2.002, 3.002, 2, 1, "2.002", "3.002", 2.002, 3.002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        ChangeProject([&](FloorRecord& f) {
            f.Pitch = c.pitch;
            f.PitchSRC = c.pitchSRC;
        });
        const int32_t result = Run([&](dlg設計条件& d) {
            EXPECT_EQ(d.cboPitch->currentIndex(), c.item);
            EXPECT_EQ(d.cboPitchSRC->currentIndex(), c.itemSRC);
            EXPECT_EQ(d.txtWK_Pitch->text().toStdString(), c.freeText);
            EXPECT_EQ(d.txtWK_PitchSRC->text().toStdString(), c.freeTextSRC);
            // The free box is enabled exactly with "任意".
            EXPECT_EQ(d.txtWK_Pitch->isEnabled(), c.item == 2);
            EXPECT_EQ(d.lblWK_Pitch->isEnabled(), c.item == 2);
            EXPECT_EQ(d.txtWK_PitchSRC->isEnabled(), c.itemSRC == 1);
            EXPECT_EQ(d.lblWK_PitchSRC->isEnabled(), c.itemSRC == 1);
            d.cmdOK->click();
        });
        EXPECT_EQ(result, 1);
        // The comparison is exact, so a stored 1.5004 would fail where the item's 1.5 is expected.
        EXPECT_EQ(Project().Pitch, c.storedPitch);
        EXPECT_EQ(Project().PitchSRC, c.storedSRC);
        // OK marks the data as modified even in the 2.0 / 3.0 case, where both pitches come back
        // as they were.
        EXPECT_TRUE(store().GetModified());
    }
}

TEST_F(Conditions, ListsHoldTheirItemsAndChoosingEnablesTheFreeBox)
{
    // 1.8 is no fixed item, so the dialog opens on "任意" with the free box filled and enabled.
    ChangeProject([](FloorRecord& f) { f.Pitch = 1.8; });
    Run([this](dlg設計条件& d) {
        EXPECT_FALSE(w->isEnabled());  // the owner waits
        const auto items = [](const QComboBox* c) {
            std::vector<std::string> t;
            for (int i = 0; i < c->count(); ++i) t.push_back(c->itemText(i).toStdString());
            return t;
        };
        EXPECT_EQ(items(d.cboPitch), (std::vector<std::string>{"1.5d", "2.0d", "任意"}));
        EXPECT_EQ(items(d.cboPitchSRC), (std::vector<std::string>{"3.0d", "任意"}));
        EXPECT_EQ(items(d.cboHole), (std::vector<std::string>{"1/2", "2/3"}));
        d.cboPitch->setCurrentIndex(0);
        EXPECT_FALSE(d.txtWK_Pitch->isEnabled());
        EXPECT_EQ(d.txtWK_Pitch->text().toStdString(), "1.8");  // the box keeps its text
        d.cboPitchSRC->setCurrentIndex(1);
        EXPECT_TRUE(d.txtWK_PitchSRC->isEnabled());
        d.cmdCancel->click();
    });
    EXPECT_TRUE(w->isEnabled());
    // The list was moved to 1.5d before Cancel, so an unchanged 1.8 shows that the choice was
    // dropped.
    EXPECT_EQ(Project().Pitch, 1.8);
}

// The minimum itself is accepted: 1.5 and 3 pass, while 1.49 and 2.99 are refused. An empty box
// and "0" are refused in the same way as a number that is too small.
TEST_F(Conditions, FreePitchesBelowTheirMinimumAreRefusedAndNothingIsStored)
{
    const struct {
        const char *pitch, *pitchSRC;  // nullptr: the fixed item
        const char* message;           // nullptr: accepted
        bool focusSRC;
        // The zeros in the refused rows are not compared; those rows check the whole data against
        // its bytes from before.
        double stored, storedSRC;
    } cases[] = {
        {"1.5", nullptr, nullptr, false, 1.5, 3.0},
        {"1.49", nullptr, kSMessage, false, 0, 0},
        {"", nullptr, kSMessage, false, 0, 0},
        {"0", nullptr, kSMessage, false, 0, 0},
        {nullptr, "3", nullptr, false, 1.5, 3.0},
        {nullptr, "2.99", kSRCMessage, true, 0, 0},
        {nullptr, "", kSRCMessage, true, 0, 0},
        {"1.2", "2.9", kSMessage, false, 0, 0},  // the S pitch is tested first
        {"25", "40.5", nullptr, false, 25, 40.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pitch ? c.pitch : "-") + " / " + (c.pitchSRC ? c.pitchSRC : "-"));
        // Both pitches start on fixed items, so a column left at nullptr keeps a valid pitch and
        // cannot cause the refusal.
        ChangeProject([](FloorRecord& f) {
            f.Pitch = 1.5;
            f.PitchSRC = 3.0;
        });
        const std::string before = store().MakeDataBytes(0);
        // The fake collects messages across the cases, so it is emptied for the count below to
        // concern this case alone.
        fake.messages.clear();
        const int32_t result = Run([&](dlg設計条件& d) {
            if (c.pitch) {
                // "任意" is chosen before the text is set, since the free box takes part only with
                // that item.
                d.cboPitch->setCurrentIndex(2);
                d.txtWK_Pitch->setText(QString::fromUtf8(c.pitch));
            }
            if (c.pitchSRC) {
                d.cboPitchSRC->setCurrentIndex(1);
                d.txtWK_PitchSRC->setText(QString::fromUtf8(c.pitchSRC));
            }
            d.cmdOK->click();
            // An accepted pitch has already closed the dialog at this point, so the checks for an
            // open dialog are skipped.
            if (!c.message) return;
            EXPECT_TRUE(d.IsLoaded());  // the dialog stays open
            // The focus goes to the box that was refused; when both are too small it is the S box,
            // as that one is tested first.
            EXPECT_EQ(QApplication::focusWidget(), c.focusSRC ? d.txtWK_PitchSRC : d.txtWK_Pitch);
            // The refusal left the dialog open, so Cancel ends the run, which is why the result
            // below is 2.
            d.cmdCancel->click();
        });
        if (c.message) {
            EXPECT_EQ(result, 2);
            // Exactly one message is expected, even for 1.2 / 2.9 where both pitches are too
            // small.
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(fake.messages[0].text, c.message);
            EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
            EXPECT_EQ(store().MakeDataBytes(0), before);
            EXPECT_FALSE(store().GetModified());
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(fake.messages.empty());
            EXPECT_EQ(Project().Pitch, c.stored);
            EXPECT_EQ(Project().PitchSRC, c.storedSRC);
        }
    }
}

// A hole ratio near 2/3 selects the second item and other ratios the first: 0.6667 is stored as
// 2/3, but 0.668 already becomes 0.5. For FutanMenseki the box is ticked at 0 and stored as 0; 1
// and 2 leave it unticked and are stored as 1.
TEST_F(Conditions, OKStoresTheOptionsInTheFloorAndThreeCopiesInEveryBeamOfEveryFloor)
{
    // Done once before the loop, so from the second case on the beams start with the copies that
    // the previous case stored.
    AddSecondFloor();
    const struct {
        double holeRatio;
        uint8_t futan;
        int holeItem;
        bool futanTicked;
        double storedRatio;
        uint8_t storedFutan;
    } cases[] = {
        {0.6, 2, 0, false, 0.5, 1},
        {0.5, 0, 0, true, 0.5, 0},
        {2.0 / 3.0, 1, 1, false, 2.0 / 3.0, 1},
        {0.6667, 0, 1, true, 2.0 / 3.0, 0},
        {0.668, 1, 0, false, 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holeRatio);
        ChangeProject([&](FloorRecord& f) {
            f.Pitch = 2.0;
            f.PitchSRC = 3.5;
            f.HoleRatio = c.holeRatio;
            f.FutanMenseki = c.futan;
        });
        Run([&](dlg設計条件& d) {
            EXPECT_EQ(d.cboHole->currentIndex(), c.holeItem);
            EXPECT_EQ(d.chk負担面積->isChecked(), c.futanTicked);
            // The check box stays out of sight, yet OK stores its state, so what it was loaded
            // with decides the stored value.
            EXPECT_FALSE(d.chk負担面積->isVisible());
            d.cmdOK->click();
        });
        const FloorRecord p = Project();
        EXPECT_EQ(p.HoleRatio, c.storedRatio);
        EXPECT_EQ(p.FutanMenseki, c.storedFutan);
        // One beam from the opened project and one from the second floor; with fewer, the loop
        // would not prove that OK reaches other floors.
        ASSERT_EQ(store().GetGirderCount(), 2);
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord g;
            store().GetGirder(i, g, 1);
            EXPECT_EQ(g.HoleRatio, c.storedRatio);
            EXPECT_EQ(g.FutanMenseki, c.storedFutan);
            EXPECT_EQ(g.Pitch, 2.0);
        }
        EXPECT_EQ(p.PitchSRC, 3.5);  // it has no copy in the beams
    }
}

TEST_F(Conditions, TheServiceLayoutShowsTheOptionsAndTheirValuesGoBack)
{
    // The flags alternate so that two check boxes wired to the wrong fields would show up.
    ChangeProject([](FloorRecord& f) {
        f.WebRatioChk = 1;
        f.HariseiChk = 0;
        f.SoseikaChk = 1;
    });
    Samples samples;
    const int32_t result = Run([&](dlg設計条件& d) {
        // The design layout.
        EXPECT_EQ(d.Caption(), "設計条件");
        EXPECT_EQ(d.ScaleWidth(), 4680);
        EXPECT_EQ(d.ScaleHeight(), 3555);
        for (QWidget* c : std::initializer_list<QWidget*>{d.chkウェブ幅厚比考慮, d.chkはり成を考慮, d.chk塑性化領域,
                                                          d.cmdWelkorRun, d.chk負担面積})
            EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_NEAR(TopTw(d.cmdOK), 2880, 15);
        EXPECT_NEAR(LeftTw(d.cmdOK), 1560, 15);
        EXPECT_NEAR(LeftTw(d.cmdCancel), 3120, 15);
        EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlg設計条件.png")));

        PressIn(d, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);  // not the service key
        EXPECT_FALSE(d.cmdWelkorRun->isVisible());
        PressIn(d, Qt::Key_F7, Qt::ControlModifier);
        EXPECT_EQ(d.Height(), 5175);
        for (QWidget* c : std::initializer_list<QWidget*>{d.chkウェブ幅厚比考慮, d.chkはり成を考慮, d.chk塑性化領域,
                                                          d.cmdWelkorRun})
            EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
        EXPECT_FALSE(d.chk負担面積->isVisible());
        // The enlarged layout moves OK and Cancel down from 2880 to 4000, and cmdWelkorRun takes
        // the row they leave.
        EXPECT_NEAR(TopTw(d.cmdOK), 4000, 15);
        EXPECT_NEAR(TopTw(d.cmdCancel), 4000, 15);
        EXPECT_NEAR(TopTw(d.cmdWelkorRun), 2880, 15);
        EXPECT_TRUE(d.chkウェブ幅厚比考慮->isChecked());
        EXPECT_FALSE(d.chkはり成を考慮->isChecked());
        EXPECT_TRUE(d.chk塑性化領域->isChecked());
        EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlg設計条件_service.png")));
        PressIn(d, Qt::Key_F7, Qt::ControlModifier);  // again: nothing changes
        EXPECT_EQ(d.Height(), 5175);
        // Two options are flipped and the third is left alone, so the flags 1, 0, 1 must come back
        // as 0, 1, 1.
        d.chkウェブ幅厚比考慮->setChecked(false);
        d.chkはり成を考慮->setChecked(true);
        d.cmdOK->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Project().WebRatioChk, 0);
    EXPECT_EQ(Project().HariseiChk, 1);
    EXPECT_EQ(Project().SoseikaChk, 1);
}

TEST_F(Conditions, InServiceModeTheDialogOpensEnlarged)
{
    // Showing this tool is what puts the window in service mode; the dialog then opens enlarged
    // without any key being pressed.
    w->tbrMain->Tools("mnuServiceMode").SetVisible(true);
    Run([](dlg設計条件& d) {
        EXPECT_EQ(d.Height(), 5175);
        EXPECT_TRUE(d.cmdWelkorRun->isVisible());
        EXPECT_TRUE(d.chk塑性化領域->isVisible());
        EXPECT_NEAR(TopTw(d.cmdOK), 4000, 15);
        d.cmdCancel->click();
    });
    // A new call starts from the design layout again.
    w->tbrMain->Tools("mnuServiceMode").SetVisible(false);
    // Run builds another dialog here, and with the tool hidden it must show no trace of the
    // enlarged layout.
    Run([](dlg設計条件& d) {
        EXPECT_EQ(d.ScaleHeight(), 3555);
        EXPECT_FALSE(d.cmdWelkorRun->isVisible());
        d.cmdCancel->click();
    });
}

TEST_F(Conditions, BatchReselectionAsksAndCancelStillChangesNoCondition)
{
    // The batch button is visible on opening only in service mode.
    w->tbrMain->Tools("mnuServiceMode").SetVisible(true);
    ChangeProject([](FloorRecord& f) { f.Pitch = 2.0; });
    const FloorRecord before = Project();
    // The answers are used in order: the first click is declined and the second accepted, and both
    // must ask.
    fake.answers = {Services::Answer::No, Services::Answer::Yes};
    const int32_t result = Run([](dlg設計条件& d) {
        // Leaves a pitch of 1.5 pending in the dialog while 2.0 is stored, so that a batch run
        // which also stored the controls would be caught.
        d.cboPitch->setCurrentIndex(0);
        d.cmdWelkorRun->click();
        d.cmdWelkorRun->click();
        EXPECT_TRUE(d.IsLoaded());  // the dialog stays open
        d.cmdCancel->click();
    });
    EXPECT_EQ(result, 2);
    ASSERT_EQ(fake.messages.size(), 2u);
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.text, "この階のすべてのウェルコルを再引き当てしますか？");
        EXPECT_EQ(m.buttons, Services::Buttons::YesNo);
    }
    // The whole record is compared, so no other field of the floor may change either.
    EXPECT_EQ(Project(), before);
}

// The pitches open on their fixed items, so the walk is cboPitch, cboPitchSRC, cboHole, cmdOK.
TEST_F(Conditions, EnterWalksToOKPassingTheHiddenAndDisabledInputs)
{
    Run([](dlg設計条件& d) {
        ASSERT_TRUE(UiEvents::MoveFocus(d.cboPitch));
        Enter();
        EXPECT_EQ(QApplication::focusWidget(), d.cboPitchSRC);
        Enter();  // both free boxes disabled
        EXPECT_EQ(QApplication::focusWidget(), d.cboHole);
        Enter();  // the options hidden
        EXPECT_EQ(QApplication::focusWidget(), d.cmdOK);
        d.cmdCancel->click();
    });
}

TEST_F(Conditions, InTheServiceLayoutEnterVisitsTheFirstOptionThenOK)
{
    Run([](dlg設計条件& d) {
        // The layout is switched directly, without the key, as the test concerns only the order of
        // the focus.
        d.ShowServiceLayout();
        ASSERT_TRUE(UiEvents::MoveFocus(d.cboHole));
        Enter();
        EXPECT_EQ(QApplication::focusWidget(), d.chkウェブ幅厚比考慮);
        Enter();  // the other options of the group are passed over
        EXPECT_EQ(QApplication::focusWidget(), d.cmdOK);
        d.cmdCancel->click();
    });
}

// The placement is kept in [dlg設計条件] of "Welkor3.ini" and comes back.
TEST_F(Conditions, ThePlacementIsSavedAndRestored)
{
    int32_t left = 0, top = 0;
    Run([&](dlg設計条件& d) {
        d.Move(1200, 900);
        // The position is read back from the dialog instead of reusing 1200 and 900, so the test
        // compares what the dialog itself reports.
        left = d.Left();
        top = d.Top();
        d.cmdCancel->click();
    });
    // Reads the file by itself, so the saved values are checked apart from the dialog's own way of
    // restoring them.
    zQJIni ini(Writable());
    ini.prpFileName("Welkor3.ini");
    ini.prpSecName("dlg設計条件");
    EXPECT_EQ(ini.Read_Int("Left", -1), left);
    EXPECT_EQ(ini.Read_Int("Top", -1), top);
    Run([&](dlg設計条件& d) {
        EXPECT_EQ(d.Left(), left);
        EXPECT_EQ(d.Top(), top);
        EXPECT_EQ(d.ScaleHeight(), 3555);  // the size is the design's
        d.cmdCancel->click();
    });
}

// Closing the window, or Escape wherever the focus stands, leaves as
// Cancel does: nothing stored.
TEST_F(Conditions, ClosingTheWindowOrEscapeIsCancel)
{
    const struct {
        const char* way;
        std::function<void(dlg設計条件&)> leave;
    } cases[] = {
        {"the close box", [](dlg設計条件& d) { d.close(); }},
        {"Escape", [](dlg設計条件& d) {
             ASSERT_TRUE(UiEvents::MoveFocus(d.cboHole));
             PressIn(d, Qt::Key_Escape);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // 2/3 opens on the second item and the body selects the first, so storing on the way out
        // would change the bytes.
        ChangeProject([](FloorRecord& f) { f.HoleRatio = 2.0 / 3.0; });
        const std::string before = store().MakeDataBytes(0);
        bool unloaded = false;
        EXPECT_EQ(Run([&](dlg設計条件& d) {
                      d.cboHole->setCurrentIndex(0);
                      c.leave(d);
                      unloaded = !d.IsLoaded();
                      // If the way under test did not close the dialog, Cancel ends the run. That
                      // also gives 2, so the result alone could not tell, and the unloaded flag
                      // taken before decides.
                      if (!unloaded) d.cmdCancel->click();
                  }),
                  2);
        EXPECT_TRUE(unloaded);
        EXPECT_EQ(store().MakeDataBytes(0), before);
        EXPECT_FALSE(store().GetModified());
    }
}

// The command re-selects the rings of the whole project and keeps the
// list's first visible row.
TEST_F(Conditions, TheCommandReselectsTheRingsAndKeepsTheFirstVisibleRow)
{
    // The extra beams make the list long enough to be scrolled.
    for (int i = 0; i < 30; ++i) {
        GirderRecord g;
        SleeveRecord s;
        modDummy::AddDefaultGirder(g, s, w->Editor.Floor().FloorID);
    }
    // A stale code on every opening; the re-selection replaces it.
    for (int32_t i = 1; i <= store().GetSleeveCount(); ++i) {
        SleeveRecord s;
        store().GetSleeve(i, s, 1);
        s.Dia = 150;
        s.HolePos = 1500;
        s.NGCode = 99;
        store().SetSleeve(s, nullptr, false);
    }
    // Automatic stresses: the re-selection stores its choice.
    for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
        GirderRecord g;
        store().GetGirder(i, g, 1);
        g.Sekkei = 1;
        store().SetGirder(g, false);
    }
    // The store was changed behind the window's back, so the list is rebuilt and the current item
    // shown again before the command runs.
    w->RefreshGirList("");
    SelectRowByCode(2);
    w->ShowCurrentItem(2);
    // Makes sure the editor holds the changed beam before the command starts, not a copy from
    // earlier.
    ASSERT_EQ(w->Editor.Girder().Sekkei, 1);
    grid().SetTopRow(9);
    // If the list could not scroll this far, the comparison after the command would prove nothing.
    ASSERT_EQ(grid().TopRow(), 9);
    // Registered before the command, which opens the dialog itself and returns after it has
    // closed.
    Answer<dlg設計条件>("dlg設計条件", [](dlg設計条件& d) { d.cmdOK->click(); });
    w->ExecToolCommand("mnuFilePara");
    EXPECT_EQ(grid().TopRow(), 9);
    for (int32_t i = 1; i <= store().GetSleeveCount(); ++i) {
        SleeveRecord s;
        store().GetSleeve(i, s, 1);
        EXPECT_NE(s.NGCode, 99) << i;
    }

    // Cancel: nothing is re-selected.
    SleeveRecord s;
    store().GetSleeve(1, s, 1);
    // The stale code is put back on one sleeve; its survival after Cancel shows that no
    // re-selection ran.
    s.NGCode = 99;
    store().SetSleeve(s, nullptr, false);
    Answer<dlg設計条件>("dlg設計条件", [](dlg設計条件& d) { d.cmdCancel->click(); });
    w->ExecToolCommand("mnuFilePara");
    store().GetSleeve(1, s, 1);
    EXPECT_EQ(s.NGCode, 99);
}

// The dialog disables the main window, whose control with the focus loses
// it; once the dialog closes, the focus goes back to the control the
// command found it on (the list, where every command leaves it), never to
// the window's first control, the tool bar's project name, where the next
// keys would rename the project.
TEST_F(Conditions, TheFocusGoesBackWhereTheCommandFoundIt)
{
    Activate();
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        // The focus starts outside the list, so finding it there at the end is the command's
        // doing.
        w->Opening().txtHenshin->setFocus();
        Answer<dlg設計条件>("dlg設計条件", [ok](dlg設計条件& d) { (ok ? d.cmdOK : d.cmdCancel)->click(); });
        w->ExecToolCommand("mnuFilePara");
        // The window remembers its focus child even while inactive, whereas
        // QApplication::focusWidget names a widget only in the active window, hence the wait that
        // follows.
        EXPECT_EQ(w->focusWidget(), &grid()) << "the window's own choice, before it is active again";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &grid(); }, 2000));
    }
}

// Given no main window (none is loaded), the dialog asks its host whether
// the service layout opens at once and hands it the batch re-selection,
// once the user says yes; with an empty host it opens plain and the
// re-selection does nothing.
class ConditionsAlone : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Open is not called, so no main window is loaded, and the project data the dialog works
        // on is set up here.
        modMain::InitProjectData();
    }
};

TEST_F(ConditionsAlone, AsksOnlyItsHost)
{
    int asked = 0;
    std::vector<QWidget*> runs;
    DesignConditionsHost host;
    host.serviceMode = [&] {
        ++asked;
        return true;
    };
    host.welkorRun = [&](QWidget* form) { runs.push_back(form); };
    dlg設計条件 d(nullptr, host);
    Answer<dlg設計条件>("dlg設計条件", [&](dlg設計条件& shown) {
        // The host has been asked exactly once by the time the dialog is shown.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(shown.Height(), 5175);
        EXPECT_TRUE(shown.cmdWelkorRun->isVisible());
        // Each answer is queued just before its click, so the declined and the accepted click can
        // be checked separately.
        fake.answers.push_back(Services::Answer::No);
        shown.cmdWelkorRun->click();
        EXPECT_TRUE(runs.empty()) << "declined";
        fake.answers.push_back(Services::Answer::Yes);
        shown.cmdWelkorRun->click();
        // The host receives the dialog itself as the form, and one run only, since the declined
        // click added none.
        EXPECT_EQ(runs, std::vector<QWidget*>{&shown});
        shown.cmdCancel->click();
    });
    EXPECT_EQ(d.pmtd_CallMain(), 2);

    // Nothing is set in this host, so the dialog has to open and close with OK without calling
    // into it.
    dlg設計条件 plain(nullptr, DesignConditionsHost{});
    Answer<dlg設計条件>("dlg設計条件", [&](dlg設計条件& shown) {
        EXPECT_FALSE(shown.cmdWelkorRun->isVisible());
        // The button is hidden in the plain layout, so its handler is called directly.
        shown.cmdWelkorRun_Click();  // nothing to run it
        shown.cmdOK->click();
    });
    EXPECT_EQ(plain.pmtd_CallMain(), 1);
}

} // namespace
