// The floor commands: adding, copying, deleting and moving floors, with the
// tabs, the arrows and the list following; the project header kept when the
// floor that carries it goes.
#include <QGroupBox>
#include <QLineEdit>
#include <QTabBar>

#include "EditFixture.h"
#include "common/NumText.h"
#include "tests/support/PictureInk.h"
#include "tests/support/Samples.h"
#include "tests/support/EditorAccess.h"

namespace {

using A = Services::Answer;

class Floors : public EditFixture {
protected:
    // Floors named as given, the first the new project's; each added floor
    // has its default beam "G1" with one opening.
    void MakeFloors(std::initializer_list<const char*> names)
    {
        bool first = true;
        for (const char* name : names) {
            FloorRecord f;
            if (first) {
                store().GetFloor(1, f, 1);
            } else {
                store().GetFloor(modDummy::MakeNewProject(), f, 0);
            }
            first = false;
            f.FloorName = name;
            store().SetFloor(f, true);
        }
        w->Floors->BuildFloorTabs();
        ChooseTab(1);
    }
};

TEST_F(Floors, AOneFloorProjectHasNoArrowsAndItsFloorCannotBeDeleted)
{
    Open();
    EXPECT_FALSE(Enabled("cmdFloorLeft"));
    EXPECT_FALSE(Enabled("cmdFloorRight"));
    store().SetModified(false);
    Click("mnuEditDeleteFloor");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "1番目の階は削除できません");
    EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
    EXPECT_EQ(store().GetFloorCount(), 1);
    EXPECT_FALSE(store().GetModified());
}

// In both studies the new floor's own beam becomes current; in the zone
// study the list has no opening rows, so "the row before the last" would
// be a caption row without the care taken.
TEST_F(Floors, AddedFloorsAreTwoFLEachWithG1AndOneOpening)
{
    for (const int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Close();
        app.gobjWelkorData = std::make_unique<clsWELKORData>();
        Open();
        tools().Tools("cboMode").SetListIndex(mode - 1);
        ASSERT_EQ(w->CalcMode, mode);
        Click("mnuEditAddFloor");
        Click("mnuEditAddFloor");
        ASSERT_EQ(store().GetFloorCount(), 3);
        EXPECT_EQ(tabs().Count(), 3);
        EXPECT_EQ(tabs().Caption(2), "2FL");
        EXPECT_EQ(tabs().Caption(3), "2FL");
        for (int32_t i = 2; i <= 3; ++i) {
            FloorRecord f;
            store().GetFloor(i, f, 1);
            EXPECT_EQ(f.FloorName, "2FL");
            EXPECT_EQ(f.DispOrder, i);
            ASSERT_EQ(f.GirCount(), 1);
            const GirderRecord g = Beam(f.GirIDs[1]);
            EXPECT_EQ(g.Name, "G1");
            EXPECT_EQ(g.SlvCount(), 1);
        }
        FloorRecord last;
        store().GetFloor(3, last, 1);
        EXPECT_EQ(tabs().SelectedTab(), 3);
        EXPECT_EQ(tabs().Key(3), "ID=" + std::to_string(last.FloorID));
        EXPECT_EQ(w->Editor.Floor().FloorID, last.FloorID);
        EXPECT_EQ(w->Editor.Girder().GirID, last.GirIDs[1]);
        EXPECT_EQ(grid().Row(), w->FindGirderRow(last.GirIDs[1]));
        EXPECT_TRUE(Enabled("cmdFloorLeft"));
        EXPECT_FALSE(Enabled("cmdFloorRight"));
        EXPECT_TRUE(store().GetModified());
        EXPECT_TRUE(fake.messages.empty());
    }
}

TEST_F(Floors, MovedFloorsKeepTheTabsInDisplayOrder)
{
    Open();
    MakeFloors({"1F", "2F", "3F"});
    const int32_t id1 = w->Editor.Floor().FloorID;
    const struct {
        const char* tool;
        std::vector<std::string> order;
        int32_t tab;  // of the moved floor
        bool left, right;
    } cases[] = {
        {"cmdFloorRight", {"2F", "1F", "3F"}, 2, true, true},
        {"cmdFloorRight", {"2F", "3F", "1F"}, 3, true, false},
        {"cmdFloorRight", {"2F", "3F", "1F"}, 3, true, false},  // the last stays
        {"cmdFloorLeft", {"2F", "1F", "3F"}, 2, true, true},
        {"cmdFloorLeft", {"1F", "2F", "3F"}, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " to tab " + std::to_string(c.tab));
        w->ExecToolCommand(c.tool);  // the arrow's state is checked below
        EXPECT_EQ(FloorsInDisplayOrder(), c.order);
        EXPECT_EQ(TabCaptions(), c.order);
        EXPECT_EQ(tabs().SelectedTab(), c.tab);
        EXPECT_EQ(tabs().Key(c.tab), "ID=" + std::to_string(id1));
        EXPECT_EQ(w->Editor.Floor().FloorID, id1);
        EXPECT_EQ(w->Editor.Floor().DispOrder, c.tab);
        EXPECT_EQ(Enabled("cmdFloorLeft"), c.left);
        EXPECT_EQ(Enabled("cmdFloorRight"), c.right);
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(Floors, CopyingAsksForTheNameAndCopiesBeamsAndOpeningsUnderNewIds)
{
    Open();
    // The source floor: G1 with a chosen ring, a check code and typed
    // forces, G2 with two openings.
    GirderRecord g1 = Beam(w->Editor.Girder().GirID);
    SleeveRecord s1 = Opening(g1.SlvIDs[1]);
    s1.HolePos = 1500;
    s1.Dia = 150;
    s1.WelkorKind = 1;
    s1.WelkorDia = 150;
    s1.WelkorName = "150J";
    s1.NGCode = 11;
    s1.MDLManual = 12.5;
    store().SetSleeve(s1, nullptr, true);
    const GirderRecord g2 = AddBeam(1, "G2", 6000);
    SetPosition(g2.SlvIDs[1], 2000);
    AddOpening(g2.GirID, 1000);
    w->RefreshGirList("");
    EditorAccess::Floor(w->Editor).FloorName = "1F";
    store().SetFloor(w->Editor.Floor(), true);
    store().SetModified(false);
    const std::string before = store().MakeDataBytes(0);

    // Cancel and an empty answer copy nothing.
    fake.inputs = {std::nullopt, std::string()};
    Click("mnuEditCopyFloor");
    Click("mnuEditCopyFloor");
    ASSERT_EQ(fake.inputBoxes.size(), 2u);
    EXPECT_EQ(fake.inputBoxes[0].prompt, "新しい階名を入力して下さい。");
    EXPECT_EQ(fake.inputBoxes[0].title, "階コピー");
    EXPECT_EQ(fake.inputBoxes[0].text, "1F");
    EXPECT_EQ(store().MakeDataBytes(0), before);
    EXPECT_FALSE(store().GetModified());
    EXPECT_EQ(tabs().Count(), 1);

    fake.inputs = {std::string(" 1F ")};  // taken as typed
    Click("mnuEditCopyFloor");
    ASSERT_EQ(store().GetFloorCount(), 2);
    FloorRecord copy;
    store().GetFloor(2, copy, 1);
    EXPECT_EQ(copy.FloorName, " 1F ");
    EXPECT_EQ(tabs().Count(), 2);
    EXPECT_EQ(tabs().Caption(2), " 1F ");
    EXPECT_EQ(tabs().SelectedTab(), 2);
    EXPECT_EQ(w->Editor.Floor().FloorID, copy.FloorID);
    EXPECT_EQ(w->Editor.Girder().FloorID, copy.FloorID);

    ASSERT_EQ(copy.GirCount(), 2);
    const GirderRecord c1 = Beam(copy.GirIDs[1]), c2 = Beam(copy.GirIDs[2]);
    EXPECT_EQ(c1.Name, "G1");
    EXPECT_EQ(c2.Name, "G2");
    EXPECT_EQ(c2.Span, 6000);
    EXPECT_GT(c1.GirID, g2.GirID);
    ASSERT_EQ(c1.SlvCount(), 1);
    const SleeveRecord cs = Opening(c1.SlvIDs[1]);
    EXPECT_NE(cs.SlvID, s1.SlvID);
    EXPECT_EQ(cs.FloorID, copy.FloorID);
    EXPECT_EQ(cs.GirID, c1.GirID);
    EXPECT_EQ(cs.HolePos, 1500);
    EXPECT_EQ(cs.WelkorKind, 1);
    EXPECT_EQ(cs.WelkorName, "150J");
    EXPECT_EQ(cs.NGCode, 11);
    EXPECT_EQ(cs.MDLManual, 12.5);
    EXPECT_EQ(Positions(c2.GirID), (std::vector<double>{1000, 2000}));
    // The source is untouched.
    EXPECT_EQ(Positions(g2.GirID), (std::vector<double>{1000, 2000}));
    EXPECT_EQ(Floor(1).GirCount(), 2);
    EXPECT_EQ(store().GetSleeveCount(), 6);
    EXPECT_TRUE(store().GetModified());
}

// A copied floor takes seven values of the project floor (store record 1),
// whichever floor is copied, and leaves the other project values 0: each
// set to a value of its own, so one dropped or taken from elsewhere shows.
TEST_F(Floors, ACopyTakesSevenValuesOfTheProjectFloorAndLeavesTheOthersZero)
{
    Open();
    MakeFloors({"1F", "2F"});
    FloorRecord project;
    store().GetFloor(1, project, 1);
    project.Date = "24/05/06";
    project.Person = "担当　一郎";
    project.Bukken = "物件Ａ\r\n第二期";
    project.PitchSRC = 3.5;
    project.FutanMenseki = 1;
    project.HoleRatio = 0.45;
    project.PrintFlag = 1;
    project.Pitch = 2.5;
    project.WebRatioChk = 1;
    project.HariseiChk = 1;
    project.SoseikaChk = 1;
    project.UseType.fill(2);
    store().SetFloor(project, true);
    // The floor copied differs from the project floor where it may.
    FloorRecord second;
    store().GetFloor(2, second, 1);
    second.PitchSRC = 4.5;
    second.PrintFlag = 0;
    store().SetFloor(second, true);
    ChooseTab(2);
    ASSERT_EQ(w->Editor.Floor().FloorID, second.FloorID);

    fake.inputs = {std::string("3F")};
    Click("mnuEditCopyFloor");
    ASSERT_EQ(store().GetFloorCount(), 3);
    FloorRecord copy;
    store().GetFloor(3, copy, 1);
    const auto n = [](double v) { return NumText::FromDouble(v); };
    int32_t useTypes = 0;
    for (const uint8_t u : copy.UseType) useTypes += u;
    const struct {
        const char* field;
        std::string got, expected;
    } fields[] = {
        {"FloorName", copy.FloorName, "3F"},
        {"Date", copy.Date, "24/05/06"},
        {"Person", copy.Person, "担当　一郎"},
        {"Bukken", copy.Bukken, "物件Ａ\r\n第二期"},
        {"PitchSRC", n(copy.PitchSRC), "3.5"},
        {"FutanMenseki", n(copy.FutanMenseki), "1"},
        {"HoleRatio", n(copy.HoleRatio), "0.45"},
        {"PrintFlag", n(copy.PrintFlag), "1"},
        // Not taken over: the values in force are those of record 1.
        {"Pitch", n(copy.Pitch), "0"},
        {"WebRatioChk", n(copy.WebRatioChk), "0"},
        {"HariseiChk", n(copy.HariseiChk), "0"},
        {"SoseikaChk", n(copy.SoseikaChk), "0"},
        {"UseType", n(useTypes), "0"},
    };
    for (const auto& f : fields) EXPECT_EQ(f.got, f.expected) << f.field;
}

TEST_F(Floors, DeletingTheFloorOnTabThreeOfFourAsksFirst)
{
    Open();
    MakeFloors({"1F", "2F", "3F", "4F"});
    ChooseTab(3);
    ASSERT_EQ(w->Editor.Floor().FloorName, "3F");
    const int32_t gone = w->Editor.Floor().FloorID;
    const int32_t beams = store().GetGirderCount();

    Answer({A::No});
    Click("mnuEditDeleteFloor");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "階名「3F」 を削除してもよろしいですか？");
    EXPECT_EQ(fake.messages[0].buttons, Services::Buttons::YesNo);
    EXPECT_EQ(store().GetFloorCount(), 4);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"1F", "2F", "3F", "4F"}));

    Answer({A::Yes});
    Click("mnuEditDeleteFloor");
    EXPECT_EQ(store().GetFloorCount(), 3);
    EXPECT_EQ(store().GetGirderCount(), beams - 1);
    EXPECT_EQ(Floor(gone).FloorID, 0);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"1F", "2F", "4F"}));
    EXPECT_EQ(FloorsInDisplayOrder(), (std::vector<std::string>{"1F", "2F", "4F"}));
    // The floor now selected is the one shown and current.
    const int32_t selected = tabs().SelectedTab();
    ASSERT_GT(selected, 0);
    EXPECT_EQ(tabs().Key(selected), "ID=" + std::to_string(w->Editor.Floor().FloorID));
    EXPECT_EQ(w->Editor.Girder().FloorID, w->Editor.Floor().FloorID);
    EXPECT_EQ(grid().Row(), grid().Rows() - 1);
}

// The floor that carries the project header can stand on any tab after
// moves, and deleting it must not change the project's settings.
TEST_F(Floors, DeletingTheHeaderFloorAfterMovesKeepsTheProjectSettings)
{
    Open();
    FloorRecord project;
    store().GetFloor(1, project, 1);
    project.FloorName = "1F";
    project.Bukken = "本社ビル";
    project.Date = "26/12/01";
    project.Person = "山田";
    project.Pitch = 2.0;
    project.PitchSRC = 4.0;
    project.FutanMenseki = 1;
    project.WebRatioChk = 1;
    project.HariseiChk = 1;
    project.SoseikaChk = 1;
    project.Mode = 1;
    project.CalcMode = 1;
    project.UseType.fill(2);
    store().SetFloor(project, true);
    w->Floors->BuildFloorTabs();
    ChooseTab(1);
    fake.inputs = {std::string("2F")};
    Click("mnuEditCopyFloor");  // a copy: zeros for the options
    Click("mnuEditAddFloor");   // an added floor: no project name, defaults
    ChooseTab(1);
    Click("cmdFloorRight");
    Click("cmdFloorRight");
    ASSERT_EQ(TabCaptions(), (std::vector<std::string>{"2F", "2FL", "1F"}));

    Answer({A::Yes});
    Click("mnuEditDeleteFloor");
    ASSERT_EQ(store().GetFloorCount(), 2);
    const FloorRecord head = store().GetProjectFloor();
    EXPECT_EQ(head.FloorName, "2F");
    EXPECT_EQ(head.Bukken, "本社ビル");
    EXPECT_EQ(head.Date, "26/12/01");
    EXPECT_EQ(head.Person, "山田");
    EXPECT_EQ(head.Pitch, 2.0);
    EXPECT_EQ(head.PitchSRC, 4.0);
    EXPECT_EQ(head.FutanMenseki, 1);
    EXPECT_EQ(head.WebRatioChk, 1);
    EXPECT_EQ(head.HariseiChk, 1);
    EXPECT_EQ(head.SoseikaChk, 1);
    EXPECT_EQ(head.Mode, 1);
    EXPECT_EQ(head.CalcMode, 1);
    EXPECT_EQ(head.UseType, project.UseType);
    EXPECT_EQ(tools().Tools("txtKouji").Text(), "本社ビル");
}

// Pictures of the window with three floors in both studies: each floor's
// tab shows its caption, the pitch box its neutral colour, and the zone
// study its list of diameters.
TEST_F(Floors, ScreenshotsWithThreeFloors)
{
    Open();
    w->resize(1100, 820);
    MakeFloors({"1F", "2F", "RF"});
    ChooseTab(2);
    Samples samples;
    const QImage strength = w->grab().toImage();
    EXPECT_TRUE(samples.Save(strength, "floors_strength.png"));
    QTabBar* bar = tabs().Bar();
    ASSERT_EQ(bar->count(), 3);
    const QPoint barAt = bar->mapTo(w.get(), QPoint());
    for (int i = 0; i < 3; ++i) {
        const QRect caption = bar->tabRect(i).translated(barAt).adjusted(4, 4, -4, -4);
        EXPECT_GT(PictureInk::Dark(strength, caption), 10) << "tab " << i;
    }
    // The pitch box beside the list, in its neutral light green.
    ASSERT_TRUE(w->Guide().txtPMin->isVisible());
    const QRect pitch(w->Guide().txtPMin->mapTo(w.get(), QPoint()), w->Guide().txtPMin->size());
    EXPECT_EQ(QColor(strength.pixel(pitch.center())), QColor(192, 255, 192));
    tools().Tools("cboMode").SetListIndex(1);
    const QImage zone = w->grab().toImage();
    EXPECT_TRUE(samples.Save(zone, "floors_zone.png"));
    ASSERT_EQ(zone.size(), strength.size());
    // The zone study's list of diameters, where the strength study shows
    // no such list.
    ASSERT_TRUE(w->Zone().fra適用孔径->isVisible());
    const QRect diameters(w->Zone().fra適用孔径->mapTo(w.get(), QPoint()), w->Zone().fra適用孔径->size());
    EXPECT_GT(PictureInk::Changed(strength, zone, diameters), diameters.width() * diameters.height() / 4);
    EXPECT_GT(PictureInk::Dark(zone, diameters), 200);
    for (int i = 0; i < 3; ++i) {
        const QRect caption = bar->tabRect(i).translated(barAt).adjusted(4, 4, -4, -4);
        EXPECT_GT(PictureInk::Dark(zone, caption), 10) << "tab " << i;
    }
}

} // namespace
