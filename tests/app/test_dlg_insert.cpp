// The insertion dialog: the source's floors in tab order, the two ways of
// inserting, new identifiers, ids that name nothing, the resize table, and
// the command that reads a file and opens the dialog.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "Dialogs.h"
#include "ProjectFiles.h"
#include "app/dlgInsert.h"
#include "platform/widgets/TabStrip.h"
#include "tests/support/Samples.h"

namespace {

// A source project of three floors whose tabs read B, A, C: A holds two
// beams (two openings, one opening), B one beam with two openings, C none.
struct Source {
    clsWELKORData store;
    // The floor IDs as the store handed them out; the tests compare the dialog's row data and
    // TickedFloors with them.
    int32_t a = 0, b = 0, c = 0;

    // Creation order A, B, C differs on purpose from the display orders 2, 1, 3, so a list filled
    // in creation order would fail the tests that expect B, A, C.
    Source()
    {
        store.prpExamineSys(true);
        a = AddFloor("A", 2);
        b = AddFloor("B", 1);
        c = AddFloor("C", 3);
        const int32_t a1 = AddBeam(a, "GA1", 1.8);
        AddOpening(a, a1, 1000, 150);
        AddOpening(a, a1, 3000, 200);
        AddOpening(a, AddBeam(a, "GA2", 1.8), 1500, 125);
        const int32_t b1 = AddBeam(b, "GB1", 1.8);
        AddOpening(b, b1, 800, 100);
        AddOpening(b, b1, 2400, 175);
        FloorRecord project;
        store.GetFloor(1, project, 1);
        // This text and the pitch differ from the ones Insert::SetUp gives the open project ("本物件"
        // and 2.0), so a check on an inserted floor shows which project its conditions came from.
        project.Bukken = "他の物件";
        project.Pitch = 1.8;
        store.SetFloor(project, true);
    }

    int32_t AddFloor(const char* name, int32_t order)
    {
        FloorRecord f;
        f.FloorName = name;
        const int32_t id = store.AddFloor(f);
        // The stored record is read back by its new ID before it is changed, so SetFloor writes to
        // that same floor. The last argument 0 looks a floor up by ID, and 1 by its position
        // counted from 1.
        store.GetFloor(id, f, 0);
        f.DispOrder = order;
        // Gives each source floor an auxiliary line ID, so that the count of 0 expected on the
        // inserted floors proves that the list is not carried over.
        f.AuxLineIDs.Add(5);
        store.SetFloor(f, true);
        return id;
    }

    // Returns the new beam's ID, which AddOpening needs. The store enters the beam in its floor's
    // GirIDs itself: IdsThatNameNothingAreSkipped later finds GB1 there as the first entry.
    int32_t AddBeam(int32_t floorId, const char* name, double pitch)
    {
        GirderRecord g;
        g.FloorID = floorId;
        g.Name = name;
        g.Size = "400*200*8*13";
        g.Pitch = pitch;
        g.Span = 6000;
        return store.AddGirder(g, nullptr, false);
    }

    void AddOpening(int32_t floorId, int32_t girId, double pos, double dia)
    {
        SleeveRecord s;
        s.FloorID = floorId;
        s.GirID = girId;
        s.HolePos = pos;
        s.Dia = dia;
        // A value other than zero, so that the test for new floors can see it arrive with the
        // copied opening.
        s.NGCode = 3;
        store.AddSleeve(s, nullptr);
    }
};

// Opens a project whose conditions differ from the source's and runs the dialog against it. In
// these tests the result is 1 after an accepted OK and 2 after Cancel or closing the window.
class Insert : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Open();
        FloorRecord project;
        store().GetFloor(1, project, 1);
        project.Bukken = "本物件";
        project.Date = "12/11/01";
        project.Person = "設計係員";
        project.Pitch = 2.0;
        project.PitchSRC = 3.5;
        project.HoleRatio = 2.0 / 3.0;
        project.WebRatioChk = 1;
        store().SetFloor(project, true);
        // Cleared last, after the setup's own writes, so that a modified flag seen after a run
        // comes from the insertion.
        store().SetModified(false);
    }

    // Runs one whole dialog session. The body is handed to Answer before pmtd_CallMain because
    // that call returns only when the dialog has ended; the body therefore has to finish with a
    // step that closes it, such as OK, Cancel or close().
    int32_t Run(const clsWELKORData& source, std::function<void(dlg挿入&)> body)
    {
        Answer<dlg挿入>("dlg挿入", std::move(body));
        dlg挿入 d(w->Editor, w.get());
        // Starts at 0, which is neither the OK nor the Cancel result, so a call that leaves it
        // unset fails the tests.
        int32_t result = 0;
        d.pmtd_CallMain(source, w->Editor.Floor().FloorID, result);
        EXPECT_FALSE(d.IsLoaded());
        return result;
    }

    // Rows count from 1 because row 0 is the heading. With Source, row 1 is B, row 2 is A and row
    // 3 is C.
    static void Tick(dlg挿入& d, int32_t row, bool on)
    {
        d.grdList->SetCell(VSFlexGrid::flexcpChecked, row, 1, on ? VSFlexGrid::flexChecked : VSFlexGrid::flexUnchecked);
    }

    // The beams of a floor of the open project, in the floor's order.
    std::vector<GirderRecord> Beams(int32_t floorId)
    {
        FloorRecord f;
        store().GetFloor(floorId, f, 0);
        std::vector<GirderRecord> v;
        for (int32_t id : f.GirIDs) {
            GirderRecord g;
            // Reports a listed ID that names no beam, so every test that reads beams through this
            // helper also checks the floor's list.
            EXPECT_EQ(store().GetGirder(id, g, 0), 1);
            v.push_back(g);
        }
        return v;
    }

    static std::vector<std::string> Names(const std::vector<GirderRecord>& beams)
    {
        std::vector<std::string> v;
        for (const auto& g : beams) v.push_back(g.Name);
        return v;
    }
};

TEST_F(Insert, TheSourceFloorsAreListedInTabOrderAllTicked)
{
    Source src;
    // A byte image of the whole project; comparing it after Cancel catches a change in any stored
    // field, not just in the counts.
    const std::string before = store().MakeDataBytes(0);
    Samples samples;
    const int32_t result = Run(src.store, [&](dlg挿入& d) {
        EXPECT_EQ(d.Caption(), "ファイルの挿入");
        EXPECT_EQ(d.BorderStyle(), 2);
        EXPECT_EQ(d.windowIcon().cacheKey(), w->windowIcon().cacheKey());
        const VSFlexGrid& g = *d.grdList;
        ASSERT_EQ(g.Rows(), 4);
        // The rows in tab order. The count is the number of beams, not of openings: A has two
        // beams with three openings and shows 2.
        const struct {
            const char *name, *count;
            int32_t id;
        } rows[] = {{"B", "1", src.b}, {"A", "2", src.a}, {"C", "0", src.c}};
        for (int32_t r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(g.TextMatrix(r, 2), rows[r - 1].name);
            EXPECT_EQ(g.TextMatrix(r, 3), rows[r - 1].count);
            EXPECT_EQ(zQJComProc::SafeCLng(g.RowData(r)), rows[r - 1].id);
            EXPECT_EQ(zQJComProc::SafeCLng(g.Cell(VSFlexGrid::flexcpChecked, r, 1)), VSFlexGrid::flexChecked);
        }
        EXPECT_EQ(g.TextMatrix(0, 2), "階名称");
        EXPECT_EQ(g.TextMatrix(0, 3), "梁データ数");
        const int32_t widths[] = {300, 300, 1200, 1200};
        for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(g.ColWidth(c), widths[c]);
        EXPECT_TRUE(d.optMode[0]->isChecked());
        EXPECT_FALSE(d.optMode[1]->isChecked());
        EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlg挿入.png")));

        // Only the check column can be edited.
        for (int32_t col = 0; col < 4; ++col) {
            // Starts as false, so a true after the signal was set by the dialog's handler; for
            // column 1 it has to stay false.
            bool cancel = false;
            emit d.grdList->BeforeEdit(1, col, cancel);
            EXPECT_EQ(cancel, col != 1) << col;
        }
        // All rows are ticked at the start, so they are cleared first; otherwise the check after
        // cmdSelectAll would pass even if that button did nothing.
        d.cmdCancelAll->click();
        EXPECT_TRUE(d.TickedFloors().empty());
        d.cmdSelectAll->click();
        EXPECT_EQ(d.TickedFloors(), (std::vector<int32_t>{src.b, src.a, src.c}));
        d.cmdCancel->click();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(store().MakeDataBytes(0), before);
    EXPECT_FALSE(store().GetModified());
}

TEST_F(Insert, NoFloorTickedIsRefusedAndTheDialogStays)
{
    Source src;
    const std::string before = store().MakeDataBytes(0);
    const int32_t result = Run(src.store, [&](dlg挿入& d) {
        d.cmdCancelAll->click();
        d.cmdOK->click();
        EXPECT_TRUE(d.IsLoaded());
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text, "挿入する階が選択されていません。");
        EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
        EXPECT_EQ(store().MakeDataBytes(0), before);
        // Closing the window has to give the same result as the Cancel button, 2.
        d.close();
    });
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(store().GetModified());
}

TEST_F(Insert, EachTickedFloorBecomesANewFloorOfTheOpenProject)
{
    Source src;
    // Taken before the run: beams and openings that arrive must have IDs above these, so they
    // cannot collide with those already in the project.
    const int32_t lastGirder = store().LastGirderId();
    const int32_t lastSleeve = store().LastSleeveId();
    FloorRecord project;
    store().GetFloor(1, project, 1);
    // OK is pressed on the untouched dialog, where all three floors are ticked and optMode[0] is
    // on, so this is the way that makes new floors.
    const int32_t result = Run(src.store, [](dlg挿入& d) { d.cmdOK->click(); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(store().GetModified());
    ASSERT_EQ(store().GetFloorCount(), 4);

    // The openings are counted per beam, in the order of the beam names: for A, GA1 has 2 and GA2
    // has 1.
    const struct {
        const char* name;
        std::vector<std::string> beams;
        std::vector<int32_t> openings;
    } expected[] = {{"B", {"GB1"}, {2}}, {"A", {"GA1", "GA2"}, {2, 1}}, {"C", {}, {}}};
    // Position 1 is the project's own floor, so the inserted ones are at 2 to 4. B had display
    // order 1 in its own file and gets 2 here, A goes from 2 to 3, and C from 3 to 4.
    for (int32_t i = 2; i <= 4; ++i) {
        const auto& e = expected[i - 2];
        SCOPED_TRACE(e.name);
        FloorRecord f;
        store().GetFloor(i, f, 1);
        EXPECT_EQ(f.FloorName, e.name);
        EXPECT_EQ(f.DispOrder, i);  // after the last tab, in list order
        // The open project's texts and conditions.
        EXPECT_EQ(f.Bukken, "本物件");
        EXPECT_EQ(f.Date, project.Date);
        EXPECT_EQ(f.Person, project.Person);
        EXPECT_EQ(f.Pitch, 2.0);
        EXPECT_EQ(f.PitchSRC, 3.5);
        EXPECT_EQ(f.HoleRatio, 2.0 / 3.0);
        EXPECT_EQ(f.WebRatioChk, 1);
        EXPECT_EQ(f.AuxLineCount(), 0);
        const std::vector<GirderRecord> beams = Beams(f.FloorID);
        EXPECT_EQ(Names(beams), e.beams);
        for (std::size_t k = 0; k < beams.size(); ++k) {
            const GirderRecord& g = beams[k];
            EXPECT_GT(g.GirID, lastGirder);
            EXPECT_EQ(g.FloorID, f.FloorID);
            EXPECT_EQ(g.Pitch, 1.8);  // the source's copy, not the open project's
            EXPECT_EQ(g.Size, "400*200*8*13");
            ASSERT_EQ(g.SlvCount(), e.openings[k]);
            for (int32_t slvId : g.SlvIDs) {
                SleeveRecord s;
                ASSERT_EQ(store().GetSleeve(slvId, s, 0), 1);
                EXPECT_GT(s.SlvID, lastSleeve);
                // The copy gets a new beam ID, so its openings must be pointed at it; an ID kept
                // from the source could name a different beam in this project.
                EXPECT_EQ(s.GirID, g.GirID);
                EXPECT_EQ(s.FloorID, f.FloorID);
                EXPECT_EQ(s.NGCode, 3);
            }
        }
    }
    // The source is only read.
    EXPECT_EQ(src.store.GetFloorCount(), 3);
    // GA1, GA2 and GB1 are still in the source, so the beams were copied and not moved.
    EXPECT_EQ(src.store.GetGirderCount(), 3);
}

TEST_F(Insert, IntoTheCurrentFloorTheBeamsAreAppendedUpperRowFirst)
{
    Source src;
    const int32_t floorId = w->Editor.Floor().FloorID;
    // Read before the run, because the floor's own beams must stay in front of the inserted ones.
    const std::vector<std::string> own = Names(Beams(floorId));
    const int32_t result = Run(src.store, [](dlg挿入& d) {
        // Chooses the other way of inserting, which adds the beams to the floor whose ID Run
        // passed in and makes no new floor.
        d.optMode[1]->setChecked(true);
        Tick(d, 3, false);  // C
        d.cmdOK->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(store().GetFloorCount(), 1);
    std::vector<std::string> names = own;
    // Row 1 (B) gives GB1, then row 2 (A) gives GA1 and GA2 in their own order.
    for (const char* n : {"GB1", "GA1", "GA2"}) names.push_back(n);
    const std::vector<GirderRecord> beams = Beams(floorId);
    EXPECT_EQ(Names(beams), names);
    // Goes through the floor's earlier beams too, so an insertion that spoiled their openings
    // would also be found.
    for (const GirderRecord& g : beams) {
        for (int32_t slvId : g.SlvIDs) {
            SleeveRecord s;
            ASSERT_EQ(store().GetSleeve(slvId, s, 0), 1);
            EXPECT_EQ(s.FloorID, floorId);
            EXPECT_EQ(s.GirID, g.GirID);
        }
    }
}

TEST_F(Insert, AFloorWithoutBeamsGivesAnEmptyFloor)
{
    Source src;
    const int32_t girders = store().GetGirderCount();
    const int32_t result = Run(src.store, [](dlg挿入& d) {
        // Rows 1 and 2 are B and A, so only C, which has no beams, is inserted.
        Tick(d, 1, false);
        Tick(d, 2, false);
        d.cmdOK->click();
    });
    EXPECT_EQ(result, 1);
    ASSERT_EQ(store().GetFloorCount(), 2);
    FloorRecord f;
    store().GetFloor(2, f, 1);
    EXPECT_EQ(f.FloorName, "C");
    EXPECT_EQ(f.GirCount(), 0);
    EXPECT_EQ(store().GetGirderCount(), girders);
}

// Ids in the source's lists that name no record are passed over: no empty
// beam or opening arrives.
TEST_F(Insert, IdsThatNameNothingAreSkipped)
{
    Source src;
    FloorRecord b;
    src.store.GetFloor(src.b, b, 0);
    // Appended after GB1, so GirIDs[1] below still names the real beam; the list counts from 1.
    b.GirIDs.Add(999);
    src.store.SetFloor(b, true);
    GirderRecord gb1;
    src.store.GetGirder(b.GirIDs[1], gb1, 0);
    gb1.SlvIDs.Add(888);
    src.store.SetGirder(gb1, true);

    const int32_t girders = store().GetGirderCount();
    const int32_t sleeves = store().GetSleeveCount();
    const int32_t result = Run(src.store, [](dlg挿入& d) {
        // Only B stays ticked. Its lists hold two beam IDs and three opening IDs, but just one
        // beam and two openings exist, hence the + 1 and + 2 below.
        Tick(d, 2, false);
        Tick(d, 3, false);
        d.cmdOK->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(store().GetGirderCount(), girders + 1);
    EXPECT_EQ(store().GetSleeveCount(), sleeves + 2);
    FloorRecord added;
    store().GetFloor(2, added, 1);
    // The new floor's list must not take over 999 either: Beams would report an ID that finds no
    // beam.
    EXPECT_EQ(Names(Beams(added.FloorID)), (std::vector<std::string>{"GB1"}));
}

TEST_F(Insert, TheResizeTableHoldsAndImpossiblePlacesAreSkipped)
{
    Source src;
    Run(src.store, [](dlg挿入& d) {
        // For 9600 x 6000, fw is 5300 and fh is 5250: the frame is 5300 x 5250, the grid 4800 x
        // 4250, fraOpt starts at 5500, and Cancel stands at 7800, 4800.
        const auto check = [&d](double W, double H) {
            SCOPED_TRACE(testing::Message() << W << " x " << H);
            const double fw = W - 4300, fh = H - 750;
            const struct {
                QWidget* c;
                double l, t, w, h;  // -1: not checked
            } places[] = {
                {d.fraList, 120, 120, fw, fh},
                {d.grdList, 120, 300, fw - 500, fh - 1000},
                {d.fraOpt, W - 4100, 120, -1, -1},
                {d.cmdSelectAll, 120, fh - 500, -1, -1},
                {d.cmdCancelAll, 1820, fh - 500, -1, -1},
                {d.cmdCancel, W - 1800, H - 1200, -1, -1},
                {d.cmdOK, W - 3500, H - 1200, -1, -1},
            };
            for (const auto& p : places) {
                SCOPED_TRACE(p.c->objectName().toStdString());
                EXPECT_NEAR(LeftTw(p.c), p.l, 20);
                EXPECT_NEAR(TopTw(p.c), p.t, 20);
                if (p.w >= 0) {
                    EXPECT_NEAR(WidthTw(p.c), p.w, 20);
                }
                if (p.h >= 0) {
                    EXPECT_NEAR(HeightTw(p.c), p.h, 20);
                }
            }
        };
        for (const auto& [W, H] : {std::pair{9600, 6000}, std::pair{12000, 7500}}) {
            d.SetWidth(W);
            d.SetHeight(H);
            // Lets pending resize and layout events run before the places are measured.
            QApplication::processEvents();
            EXPECT_EQ(d.Width(), W);
            check(W, H);
        }
        // Too small for the list: its frame and grid keep their sizes, the
        // buttons still move.
        const double listW = WidthTw(d.fraList), gridW = WidthTw(d.grdList);
        d.SetWidth(4000);
        d.SetHeight(2400);
        QApplication::processEvents();
        EXPECT_NEAR(WidthTw(d.fraList), listW, 1);
        EXPECT_NEAR(WidthTw(d.grdList), gridW, 1);
        EXPECT_NEAR(LeftTw(d.cmdCancel), 4000 - 1800, 20);
        EXPECT_NEAR(TopTw(d.cmdCancel), 2400 - 1200, 20);
        // 4000 - 4100 is -100: a negative position is still applied, while a negative size is not.
        EXPECT_NEAR(LeftTw(d.fraOpt), -100, 20);
        d.cmdCancel->click();
    });
}

// The command reads the file, completes it, and rebuilds the tabs and the
// list with the first data row current.
TEST_F(Insert, TheCommandInsertsTheChosenFloorsOfAFile)
{
    const std::string path = Writable() + "source.WKR";
    // Builds a real file with two floors, 7F and 8F, because this test goes through the command
    // and so through reading the file as well.
    ASSERT_TRUE(ProjectFiles::Write(path, ProjectFiles::Data([](clsWELKORData& s) {
        FloorRecord f;
        s.GetFloor(1, f, 1);
        f.FloorName = "7F";
        s.SetFloor(f, true);
        FloorRecord second;
        second.FloorName = "8F";
        s.AddFloor(second);
    })));
    // Answers the command's request for a file name. Like the dialog's answer below, it has to be
    // in place before ExecToolCommand.
    fake.fileNames = {path};
    std::vector<std::string> listed;
    Answer<dlg挿入>("dlg挿入", [&listed](dlg挿入& d) {
        for (int32_t r = 1; r < d.grdList->Rows(); ++r) listed.push_back(d.grdList->TextMatrix(r, 2));
        // Row 2 is 8F, so only 7F is inserted and the project goes from one floor to two.
        Tick(d, 2, false);
        d.cmdOK->click();
    });
    w->ExecToolCommand("mnuFileInsert");
    EXPECT_EQ(listed, (std::vector<std::string>{"7F", "8F"}));
    ASSERT_EQ(store().GetFloorCount(), 2);
    EXPECT_EQ(w->ActiveTabsMain->Count(), 2);
    EXPECT_EQ(w->ActiveTabsMain->Caption(2), "7F");
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_TRUE(store().GetModified());
}

} // namespace
