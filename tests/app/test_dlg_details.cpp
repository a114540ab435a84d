// The project and floor detail dialogs, alone and through the commands that
// open them.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <ctime>

#include "Dialogs.h"
#include "app/dlgFloorDetail.h"
#include "app/dlgProjectDetail.h"
#include "platform/ui/ControlEvents.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "tests/support/Samples.h"

namespace {

// Noon of the day, local time.
std::time_t LocalNoon(int year, int month, int day)
{
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 1 November 2012 becomes 112, 10 and 1.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // A negative value lets mktime find out whether daylight saving time applies; from noon, a
    // shift of an hour cannot reach another date.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Each call builds an equal record, so a test can change one and compare it with a fresh one.
FloorRecord SampleFloor()
{
    FloorRecord f;
    f.FloorID = 4;
    f.FloorName = "5FL";
    // The stored line break is CR LF, while the text box shows and returns a plain line feed.
    f.Bukken = "本社ビル\r\n新築工事";
    f.Date = "24/05/10";
    f.Person = "山田";
    f.Pitch = 1.8;
    f.HoleRatio = 0.5;
    // Gives the record a beam id that the dialogs do not show, so losing the list would fail the
    // whole-record comparisons.
    f.GirIDs.Add(7);
    return f;
}

class Details : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Open();
    }

    int32_t RunProject(FloorRecord& f, std::function<void(dlg物件詳細設定&)> body, std::time_t now = 0)
    {
        Answer<dlg物件詳細設定>("dlg物件詳細設定", std::move(body));
        dlg物件詳細設定 d(w.get());
        // The fixed time must be in place before the dialog runs; with now at 0 the dialog keeps
        // its own clock.
        if (now != 0) d.Clock = [now] { return now; };
        int32_t result = 0;
        d.pmtd_CallMain(f, result);
        EXPECT_FALSE(d.IsLoaded());
        return result;
    }

    int32_t RunFloor(FloorRecord& f, std::function<void(dlg階詳細設定&)> body)
    {
        Answer<dlg階詳細設定>("dlg階詳細設定", std::move(body));
        dlg階詳細設定 d(w.get());
        int32_t result = 0;
        d.pmtd_CallMain(f, result);
        EXPECT_FALSE(d.IsLoaded());
        return result;
    }
};

// Line breaks are converted both ways: CR LF in the record appears as a line feed in the box, and
// OK writes each line feed back as CR LF. The date and the person are stored as typed, blanks
// included.
TEST_F(Details, ProjectTextsAreShownAndOKTakesThemAsTheyStand)
{
    const struct {
        const char *bukken, *date, *person;  // typed
        const char* storedBukken;
    } cases[] = {
        {"A社\n新築工事", "12/11/01", "設計係員", "A社\r\n新築工事"},
        {"", "", "", ""},
        {"一行", "2012年11月", "  ", "一行"},  // the date is not tested
        {"a\nb\nc", "x", "y", "a\r\nb\r\nc"},
    };
    Samples samples;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bukken);
        FloorRecord f = SampleFloor();
        const int32_t result = RunProject(f, [&](dlg物件詳細設定& d) {
            EXPECT_EQ(d.Caption(), "詳細情報の設定");
            EXPECT_EQ(d.txtBukken->toPlainText().toStdString(), "本社ビル\n新築工事");
            EXPECT_EQ(d.txtBukken->blockCount(), 2);
            EXPECT_EQ(d.txtDate->text().toStdString(), "24/05/10");
            EXPECT_EQ(d.txtPerson->text().toStdString(), "山田");
            // Just the first case begins with A, so the picture is saved once; for the empty text
            // this reads the terminating zero.
            if (c.bukken[0] == 'A') {
                EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlg物件詳細設定.png")));
            }
            d.txtBukken->setPlainText(QString::fromUtf8(c.bukken));
            d.txtDate->setText(QString::fromUtf8(c.date));
            d.txtPerson->setText(QString::fromUtf8(c.person));
            d.cmdOK->click();
        });
        EXPECT_EQ(result, 1);
        // The expected record is the sample with three fields replaced, which makes the comparison
        // cover the fields not on the dialog too.
        FloorRecord expected = SampleFloor();
        expected.Bukken = c.storedBukken;
        expected.Date = c.date;
        expected.Person = c.person;
        EXPECT_EQ(f, expected);  // every other field passes through
    }
}

TEST_F(Details, TodayWritesTheDateYearFirstAndSelectsIt)
{
    const struct {
        int y, m, d;
        // Year, month and day are padded to two digits each, so 2009 gives 09 and 2000 gives 00.
        const char* text;
    } cases[] = {{2012, 11, 1, "12/11/01"}, {2009, 1, 31, "09/01/31"}, {2000, 12, 9, "00/12/09"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FloorRecord f = SampleFloor();
        RunProject(
            f,
            [&](dlg物件詳細設定& d) {
                // The focus is put on another box first, so that its arrival in the date box is
                // the work of the button.
                ASSERT_TRUE(UiEvents::MoveFocus(d.txtPerson));
                d.cmdToday->click();
                EXPECT_EQ(d.txtDate->text().toStdString(), c.text);
                EXPECT_EQ(QApplication::focusWidget(), d.txtDate);
                // The whole date is selected, so the next typing would replace it.
                EXPECT_EQ(d.txtDate->selectedText().toStdString(), c.text);
                d.cmdOK->click();
            },
            LocalNoon(c.y, c.m, c.d));
        EXPECT_EQ(f.Date, c.text);
    }
}

TEST_F(Details, CancelAndClosingReturnTheRecordAsPassedIn)
{
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        FloorRecord f = SampleFloor();
        EXPECT_EQ(RunProject(f,
                             [close](dlg物件詳細設定& d) {
                                 // The fields are changed before leaving, so that a dialog writing
                                 // into the caller's record early would be caught.
                                 d.txtBukken->setPlainText(QStringLiteral("X"));
                                 d.txtDate->clear();
                                 if (close) d.close();
                                 else d.cmdCancel->click();
                             }),
                  2);
        EXPECT_EQ(f, SampleFloor());

        // The floor dialog gets its own fresh record, independent of what the project dialog did
        // to the first.
        FloorRecord g = SampleFloor();
        EXPECT_EQ(RunFloor(g,
                           [close](dlg階詳細設定& d) {
                               d.txtFloorName->setText(QStringLiteral("RFL"));
                               if (close) d.close();
                               else d.cmdCancel->click();
                           }),
                  2);
        EXPECT_EQ(g, SampleFloor());
    }
}

TEST_F(Details, FloorNameEnterWalksToOKAndOKTakesTheName)
{
    // An empty name is accepted and stored just like any other.
    for (const char* name : {"RFL", ""}) {
        SCOPED_TRACE(name);
        FloorRecord f = SampleFloor();
        Samples samples;
        const int32_t result = RunFloor(f, [&](dlg階詳細設定& d) {
            EXPECT_EQ(d.Caption(), "階詳細設定");
            EXPECT_EQ(d.txtFloorName->text().toStdString(), "5FL");
            EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlg階詳細設定.png")));
            ASSERT_TRUE(UiEvents::MoveFocus(d.txtFloorName));
            d.txtFloorName->setText(QString::fromUtf8(name));
            Enter();
            EXPECT_EQ(QApplication::focusWidget(), d.cmdOK);
            Enter();  // on OK: pressed
        });
        EXPECT_EQ(result, 1);
        FloorRecord expected = SampleFloor();
        expected.FloorName = name;
        EXPECT_EQ(f, expected);
    }
}

// The project name reaches every floor and the tool bar, a line break as a
// full-width space.
TEST_F(Details, TheProjectCommandStoresTheTextsAndShowsTheName)
{
    FloorRecord second;
    second.FloorName = "3FL";
    store().AddFloor(second);
    // Adding the floor is a change as well, so the flag is cleared to let GetModified speak for
    // the command alone.
    store().SetModified(false);
    Answer<dlg物件詳細設定>("dlg物件詳細設定", [](dlg物件詳細設定& d) {
        d.txtBukken->setPlainText(QStringLiteral("本社ビル\n新築工事"));
        d.txtPerson->setText(QStringLiteral("佐藤"));
        d.cmdOK->click();
    });
    w->ExecToolCommand("cmd物件");
    FloorRecord project;
    store().GetFloor(1, project, 1);
    EXPECT_EQ(project.Bukken, "本社ビル\r\n新築工事");
    EXPECT_EQ(project.Person, "佐藤");
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->tbrMain->Tools("txtKouji").Text(), "本社ビル　新築工事");
    // The editor holds its own copy of the floor, which has to follow the store or it would keep
    // the former name.
    EXPECT_EQ(w->Editor.Floor().Bukken, "本社ビル\r\n新築工事");

    // Cancel: nothing changes.
    store().SetModified(false);
    // Taken after the first half has stored its texts, so Cancel must keep exactly that state.
    const std::string before = store().MakeDataBytes(0);
    Answer<dlg物件詳細設定>("dlg物件詳細設定", [](dlg物件詳細設定& d) {
        d.txtBukken->setPlainText(QStringLiteral("別"));
        d.cmdCancel->click();
    });
    w->ExecToolCommand("cmd物件");
    EXPECT_EQ(store().MakeDataBytes(0), before);
    EXPECT_FALSE(store().GetModified());
    EXPECT_EQ(w->tbrMain->Tools("txtKouji").Text(), "本社ビル　新築工事");
}

// The name has to agree in four places after OK: the stored floor, the editor's copy, the tool bar
// and the selected tab.
TEST_F(Details, TheFloorCommandPutsTheNameOnTheSelectedTab)
{
    store().SetModified(false);
    Answer<dlg階詳細設定>("dlg階詳細設定", [](dlg階詳細設定& d) {
        d.txtFloorName->setText(QStringLiteral("屋上階"));
        d.cmdOK->click();
    });
    w->ExecToolCommand("cmd階");
    FloorRecord f;
    // The floor is looked up by the editor's FloorID, as the command works on the current floor.
    store().GetFloor(w->Editor.Floor().FloorID, f, 0);
    EXPECT_EQ(f.FloorName, "屋上階");
    EXPECT_EQ(w->Editor.Floor().FloorName, "屋上階");
    EXPECT_TRUE(store().GetModified());
    EXPECT_EQ(w->tbrMain->Tools("txtFloor").Text(), "屋上階");
    EXPECT_EQ(w->ActiveTabsMain->Caption(w->ActiveTabsMain->SelectedTab()), "屋上階");
}

} // namespace
