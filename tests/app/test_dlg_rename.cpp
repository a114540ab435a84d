// The bulk renaming dialog: new names for the selected rows, the preview,
// the start number's limit, Enter, and the command that writes the marks.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "Dialogs.h"
#include "app/dlgNameAllEdit.h"
#include "platform/ui/ControlEvents.h"
#include "tests/support/Samples.h"

namespace {

// Builds the list type the dialog takes. Run passes it by reference, and OK writes the new names
// into it.
List1<std::string> ListOf(const std::vector<std::string>& v)
{
    List1<std::string> l;
    for (const auto& s : v) l.Add(s);
    return l;
}

// List1 counts from 1, so the loop runs up to and including Count().
std::vector<std::string> VectorOf(const List1<std::string>& l)
{
    std::vector<std::string> v;
    for (int32_t i = 1; i <= l.Count(); ++i) v.push_back(l[i]);
    return v;
}

// Builds expected names. The number is filled with zeros up to the width and then cut to its last
// digits: from 1 with width 2 it gives "01", and from 100 with width 2 it gives "00", "01" and so
// on. Width 0 leaves the number as it is.
std::vector<std::string> Numbered(const std::string& prefix, int first, int count, int width)
{
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) {
        std::string n = QString::number(first + i).toStdString();
        while (static_cast<int>(n.size()) < width) n.insert(0, "0");
        // Does nothing to a number that fits the width; it only shortens longer ones, such as
        // "100" to "00".
        if (width > 0) n = n.substr(n.size() - static_cast<std::size_t>(width));
        v.push_back(prefix + n);
    }
    return v;
}

std::vector<std::string> Marks(int count)
{
    std::vector<std::string> v;
    for (int i = 1; i <= count; ++i) v.push_back("B" + QString::number(i).toStdString());
    return v;
}

// Each test runs the dialog on a list of names, or through the main window's command. The result
// is 1 after an accepted OK and 2 after Cancel, closing the window or an empty list.
class Rename : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Open();
    }

    // The body works on the open dialog and must end it, since pmtd_CallMain returns only after
    // that. Names keeps its old content unless OK is accepted.
    int16_t Run(List1<std::string>& names, int32_t count, std::function<void(dlgNameAllEdit&)> body)
    {
        Answer<dlgNameAllEdit>("dlgNameAllEdit", std::move(body));
        dlgNameAllEdit d;
        const int16_t result = d.pmtd_CallMain(w.get(), names, count);
        EXPECT_FALSE(d.IsLoaded());
        return result;
    }

    // Adds to the selection and does not clear what was selected before. Row 0 is the heading, so
    // row 1 is the first name.
    static void Select(dlgNameAllEdit& d, const std::vector<int32_t>& rows)
    {
        for (int32_t r : rows) d.vsFlexGrid1->SetIsSelected(r, true);
    }
};

TEST_F(Rename, SelectedRowsGetThePrefixAndTheNextNumber)
{
    const std::vector<std::string> five = {"A", "B", "C", "D", "E"};
    // Numbers go only to selected rows and unselected ones use none up: with rows 1, 3 and 4 the
    // third name becomes G2. With zeros on, the width comes from the length of the whole list:
    // nine names give one digit, and ten give two even if just two rows are selected, hence C05
    // and C06. The blank in " G" is dropped.
    const struct {
        const char* name;
        std::vector<std::string> names;
        const char *prefix, *start;
        bool zeros;
        std::vector<int32_t> rows;  // empty: "すべて選択 "
        std::vector<std::string> expected;
    } cases[] = {
        {"rows 1, 3, 4", five, " G", "1", false, {1, 3, 4}, {"G1", "B", "G2", "G3", "E"}},
        {"twelve with zeros", Marks(12), "G", "1", true, {}, Numbered("G", 1, 12, 2)},
        {"nine with zeros", Marks(9), "G", "1", true, {}, Numbered("G", 1, 9, 1)},
        {"twelve from 100", Marks(12), "G", "100", true, {}, Numbered("G", 100, 12, 2)},
        {"no prefix", Marks(3), "", "7", false, {}, {"7", "8", "9"}},
        {"from 0", Marks(2), "X-", "0", false, {}, {"X-0", "X-1"}},
        {"ten with zeros from 5", Marks(10), "C", "5", true, {2, 10}, {"B1", "C05", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "C06"}},
    };
    Samples samples;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List1<std::string> names = ListOf(c.names);
        const int16_t result = Run(names, names.Count(), [&](dlgNameAllEdit& d) {
            d.txtData[0]->setText(QString::fromUtf8(c.prefix));
            d.txtData[1]->setText(QString::fromUtf8(c.start));
            d.chkZero->setChecked(c.zeros);
            if (c.rows.empty()) d.cmdSelectAll->click();
            else Select(d, c.rows);
            // Only the first case has three rows. Its preview comes before OK, which also shows
            // that the preview uses up no numbers: OK starts at G1 again.
            if (c.rows.size() == 3) {
                d.cmdCheck->click();
                EXPECT_TRUE(samples.Save(d.grab().toImage(), QStringLiteral("dlgNameAllEdit.png")));
            }
            d.cmdOK->click();
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(VectorOf(names), c.expected);
    }
}

TEST_F(Rename, TheGridListsTheNamesAndThePreviewLeavesThemAlone)
{
    List1<std::string> names = ListOf({"G1", "G2", "B1"});
    const int16_t result = Run(names, 3, [](dlgNameAllEdit& d) {
        EXPECT_EQ(d.Caption(), "梁符号の一括変更");
        const VSFlexGrid& g = *d.vsFlexGrid1;
        ASSERT_EQ(g.Rows(), 4);
        ASSERT_EQ(g.Cols(), 4);
        // The heading and one row per name; the last column stays empty until the preview is asked
        // for.
        const std::vector<std::vector<std::string>> rows = {
            {"No.", " [変更前] ", "", " [変更後] "}, {"1", "G1", "→", ""}, {"2", "G2", "→", ""}, {"3", "B1", "→", ""}};
        for (int32_t r = 0; r < 4; ++r)
            for (int32_t c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(r, c), rows[r][c]) << r << "," << c;
        // The inputs start from their design values.
        EXPECT_EQ(d.txtData[0]->text().toStdString(), "");
        EXPECT_EQ(d.txtData[1]->text().toStdString(), "1");
        EXPECT_FALSE(d.chkZero->isChecked());

        d.txtData[0]->setText(QStringLiteral("S"));
        Select(d, {2, 3});
        d.cmdCheck->click();
        // An unselected row shows its old name in the preview, so the column reads as the complete
        // result.
        EXPECT_EQ(g.TextMatrix(1, 3), "G1");
        EXPECT_EQ(g.TextMatrix(2, 3), "S1");
        EXPECT_EQ(g.TextMatrix(3, 3), "S2");
        // The preview fills only the grid; the dialog's own list still has the old names.
        EXPECT_EQ(VectorOf(d.Names()), (std::vector<std::string>{"G1", "G2", "B1"}));
        d.cmdCancelAll->click();
        EXPECT_FALSE(g.IsSelected(2));
        d.cmdSelectAll->click();
        EXPECT_TRUE(g.IsSelected(1));
        d.cmdCancel->click();
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(VectorOf(names), (std::vector<std::string>{"G1", "G2", "B1"}));
}

// OK with no row chosen would change nothing: it asks for rows and the
// dialog stays; chosen then, OK renames them.
TEST_F(Rename, NoRowSelectedAsksForRowsAndNoNamesShowNothing)
{
    List1<std::string> names = ListOf({"G1", "G2"});
    EXPECT_EQ(Run(names, 2,
                  [this](dlgNameAllEdit& d) {
                      d.txtData[0]->setText(QStringLiteral("X"));
                      d.cmdOK->click();
                      EXPECT_TRUE(d.IsLoaded());
                      EXPECT_EQ(Texts(), std::vector<std::string>{"変更する行を選択して下さい。"});
                      if (!fake.messages.empty()) {
                          EXPECT_EQ(fake.messages[0].icon, Services::Icon::Critical);
                      }
                      // The dialog must still work after the refusal. Only row 2 is selected, so
                      // it takes the start number 1 and G1 stays.
                      Select(d, {2});
                      d.cmdOK->click();
                  }),
              1);
    EXPECT_EQ(VectorOf(names), (std::vector<std::string>{"G1", "X1"}));
    EXPECT_EQ(fake.messages.size(), 1u);
    names = ListOf({"G1", "G2"});
    // Emptied so that the count of 1 after the second run belongs to that run alone.
    fake.messages.clear();
    EXPECT_EQ(Run(names, 2,
                  [](dlgNameAllEdit& d) {
                      d.cmdOK->click();
                      d.cmdCancel->click();
                  }),
              2);
    EXPECT_EQ(VectorOf(names), (std::vector<std::string>{"G1", "G2"}));
    EXPECT_EQ(fake.messages.size(), 1u);

    // Count 0: 2 at once, no dialog.
    dlgNameAllEdit unseen;
    List1<std::string> none;
    EXPECT_EQ(unseen.pmtd_CallMain(w.get(), none, 0), 2);
    EXPECT_FALSE(unseen.IsLoaded());
    EXPECT_FALSE(unseen.isVisible());

    // Closing the window is Cancel.
    EXPECT_EQ(Run(names, 2,
                  [](dlgNameAllEdit& d) {
                      // All rows are selected, so nothing but the way of closing keeps the names
                      // unchanged.
                      d.cmdSelectAll->click();
                      d.close();
                  }),
              2);
    EXPECT_EQ(VectorOf(names), (std::vector<std::string>{"G1", "G2"}));
}

TEST_F(Rename, TheStartNumberIsADigitsOnlyNumberUpTo100000)
{
    List1<std::string> names = ListOf({"A", "B"});
    const int16_t result = Run(names, 2, [this](dlgNameAllEdit& d) {
        QLineEdit* start = d.txtData[1];
        // Moves the focus for real, so the field's entering and leaving checks run; the return
        // value tells whether the move was allowed.
        ASSERT_TRUE(UiEvents::MoveFocus(start));
        EXPECT_EQ(start->selectedText().toStdString(), "1");  // the whole text selected
        // Kept as a starting value, so that exactly one beep for each of the two refused keys is
        // counted.
        const int beeps = fake.beeps;
        QTest::keyClicks(start, "-.");
        EXPECT_EQ(start->text().toStdString(), "1");  // both refused
        EXPECT_EQ(fake.beeps, beeps + 2);

        // setText does not pass through the key filter, so the value gets in and is stopped only
        // by the check on leaving the field. The limit itself, 100000, is accepted.
        start->setText(QStringLiteral("100001"));
        EXPECT_FALSE(UiEvents::MoveFocus(d.txtData[0]));  // refused on leaving
        EXPECT_EQ(QApplication::focusWidget(), start);
        start->setText(QStringLiteral("100000"));
        EXPECT_TRUE(UiEvents::MoveFocus(d.txtData[0]));
        ASSERT_TRUE(UiEvents::MoveFocus(start));
        start->clear();
        EXPECT_TRUE(UiEvents::MoveFocus(d.txtData[0]));
        EXPECT_EQ(start->text().toStdString(), "0");  // empty is not kept
        // The limit holds for the start number only. From 99999 the second row gets 100000, and a
        // longer list would go on above it.
        start->setText(QStringLiteral("99999"));
        d.txtData[0]->setText(QStringLiteral("N"));
        d.cmdSelectAll->click();
        d.cmdOK->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(VectorOf(names), (std::vector<std::string>{"N99999", "N100000"}));
    // The refusals above show no message box; the user notices them by the beep or by the focus
    // staying in the field.
    EXPECT_TRUE(fake.messages.empty());
}

// A refused start number holds up OK but not Cancel.
TEST_F(Rename, ARefusedStartNumberKeepsOKButNotCancel)
{
    List1<std::string> names = ListOf({"A", "B"});
    const int16_t result = Run(names, 2, [](dlgNameAllEdit& d) {
        d.cmdSelectAll->click();
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtData[1]));
        d.txtData[1]->setText(QStringLiteral("100001"));
        // A real mouse click moves the focus to the button first, and that starts the check on the
        // field. The click() used elsewhere does not move the focus and would miss it.
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d.IsLoaded());
        EXPECT_EQ(QApplication::focusWidget(), d.txtData[1]);
        // The field still holds 100001 here, so Cancel must get through without the check holding
        // it back.
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(d.IsLoaded());
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(VectorOf(names), (std::vector<std::string>{"A", "B"}));
}

// Enter goes from the prefix to the start number and on to cmdCheck. On the button it is
// swallowed, so the preview column stays empty.
TEST_F(Rename, EnterWalksTheInputsAndIsThenDiscarded)
{
    List1<std::string> names = ListOf({"A", "B"});
    const int16_t result = Run(names, 2, [](dlgNameAllEdit& d) {
        ASSERT_TRUE(UiEvents::MoveFocus(d.txtData[0]));
        Enter();
        EXPECT_EQ(QApplication::focusWidget(), d.txtData[1]);
        Enter();
        EXPECT_EQ(QApplication::focusWidget(), d.cmdCheck);
        Enter();  // not pressed: nothing is shown in column 3
        EXPECT_EQ(d.vsFlexGrid1->TextMatrix(1, 3), "");
        ASSERT_TRUE(UiEvents::MoveFocus(d.cmdOK));
        Enter();
        EXPECT_TRUE(d.IsLoaded());
        d.cmdCancel->click();
    });
    EXPECT_EQ(result, 2);
}

// The command renames the current floor's beams and writes back only the
// marks that changed.
TEST_F(Rename, TheCommandWritesBackTheChangedMarks)
{
    const int32_t floorId = w->Editor.Floor().FloorID;
    for (const char* mark : {"X", "Y"}) {
        GirderRecord g;
        SleeveRecord s;
        // Stores a default beam and fills g with its record; only then can the mark be changed and
        // written back to the same beam.
        modDummy::AddDefaultGirder(g, s, floorId);
        g.Name = mark;
        store().SetGirder(g, true);
    }
    // A beam on another floor keeps its mark.
    FloorRecord other;
    other.FloorName = "3FL";
    const int32_t otherId = store().AddFloor(other);
    GirderRecord elsewhere;
    SleeveRecord s;
    modDummy::AddDefaultGirder(elsewhere, s, otherId);
    elsewhere.Name = "Z";
    store().SetGirder(elsewhere, true);
    // The beams were written straight to the store, so the window's list has to be rebuilt before
    // the command and the row checks use it.
    w->RefreshGirList("");
    // Reads the marks from the store and not from the grid, so it shows what was really written.
    // It goes through the beams of all floors and keeps those of the given one.
    const auto marks = [&](int32_t floor) {
        std::vector<std::string> v;
        for (int32_t i = 1; i <= store().GetGirderCount(); ++i) {
            GirderRecord g;
            store().GetGirderByIndex(i, g);
            if (g.FloorID == floor) v.push_back(g.Name);
        }
        return v;
    };
    ASSERT_EQ(marks(floorId), (std::vector<std::string>{"G1", "X", "Y"}));

    // Nothing selected: OK asks for rows, and after Cancel nothing is
    // written, the project stays unmodified and the current row stays.
    store().SetModified(false);
    // Makes the last row current and checks that it lies below row 2. That way the first command
    // must leave it there, and the second must visibly move to row 2.
    SelectRowByCode(grid().Rows() - 1);
    const int32_t current = grid().Row();
    ASSERT_GT(current, 2);
    Answer<dlgNameAllEdit>("dlgNameAllEdit", [](dlgNameAllEdit& d) {
        // The heading and the three beams G1, X and Y; Z on the other floor is not offered.
        EXPECT_EQ(d.vsFlexGrid1->Rows(), 4);
        d.cmdOK->click();
        d.cmdCancel->click();
    });
    w->ExecToolCommand("mnuEditNameAll");
    EXPECT_EQ(Texts(), std::vector<std::string>{"変更する行を選択して下さい。"});
    EXPECT_FALSE(store().GetModified());
    EXPECT_EQ(grid().Row(), current);

    Answer<dlgNameAllEdit>("dlgNameAllEdit", [](dlgNameAllEdit& d) {
        d.txtData[0]->setText(QStringLiteral("G"));
        d.cmdSelectAll->click();
        d.cmdOK->click();
    });
    w->ExecToolCommand("mnuEditNameAll");
    // The three rows are numbered from 1, so X becomes G2 and Y becomes G3, while the first beam
    // gets the mark it already had.
    EXPECT_EQ(marks(floorId), (std::vector<std::string>{"G1", "G2", "G3"}));
    EXPECT_EQ(marks(otherId), (std::vector<std::string>{"Z"}));
    EXPECT_TRUE(store().GetModified());
    // After a real change the list is rebuilt with its first data row current, and that row shows
    // the first beam's mark in column 6.
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().TextMatrix(2, 6), "G1");
}

} // namespace
