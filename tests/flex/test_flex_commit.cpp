// The commit of an edited value through RaiseValidate: what reaches the cell
// and the owner, and what puts the cell's text back.
#include "FlexFixture.h"

namespace {

using K = zQJFlex7Ans::Kind;

class FlexCommit : public FlexFixture {
protected:
    void SetUp() override
    {
        FlexFixture::SetUp();
        Wire();
        grid->Select(2, 2);
    }
    // Starts a text edit of the cell holding cell, enters entry, commits.
    void EnterText(const char* cell, const char* entry)
    {
        grid->SetTextMatrix(2, 2, cell);
        flex.Input_Text(&rules, false);
        text->setText(QString::fromUtf8(entry));
        flex.RaiseValidate();
    }
    std::string Cell() const { return grid->TextMatrix(2, 2); }

    zQJEditBox rules;
};

TEST_F(FlexCommit, NumericEntriesEqualToTheCellCommitNothing)
{
    rules.Numeric(true);
    rules.MinorityOK(true);
    EnterText("1.50", "1.5");
    EXPECT_TRUE(validates.empty());
    EXPECT_EQ(Cell(), "1.50");

    rules.CommaFlag(true);
    EnterText("1,500", "1500");
    EXPECT_TRUE(validates.empty());

    rules.CommaFlag(false);  // "1,500" now reads as 1
    EnterText("1,500", "1500");
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(Cell(), "1500");
    EXPECT_EQ(validates[0].ans.kind, K::Double);
    EXPECT_DOUBLE_EQ(validates[0].ans.value, 1500);
    EXPECT_EQ(validates[0].row, 2);
    EXPECT_EQ(validates[0].col, 2);

    flex.RaiseValidate();  // the same entry again: nothing to do
    EXPECT_EQ(validates.size(), 1u);
}

TEST_F(FlexCommit, CopyMarksAndEmptyEntries)
{
    rules.Numeric(true);
    rules.CopyFlag(true);
    EnterText(".", ".");
    flex.RaiseValidate();
    ASSERT_EQ(validates.size(), 2u);  // committed on every run
    EXPECT_EQ(validates[1].ans.kind, K::String);
    EXPECT_EQ(validates[1].ans.text, ".");

    validates.clear();
    rules.NullStringOK(true);
    EnterText("12", "");
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(validates[0].ans.kind, K::String);
    EXPECT_EQ(validates[0].ans.text, "");
    EXPECT_EQ(Cell(), "");
}

TEST_F(FlexCommit, RefusedEntriesPutTheCellBack)
{
    rules.Numeric(true);
    rules.Min(1);
    rules.Max(10);
    EnterText("5", "20");
    EXPECT_TRUE(validates.empty());
    EXPECT_EQ(text->text().toStdString(), "5");

    rules.DefValue("3");
    EnterText("5", "20");
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(Cell(), "3");
}

TEST_F(FlexCommit, TextRulesCommitTheText)
{
    EnterText("abc", "abc");
    EXPECT_TRUE(validates.empty());
    EnterText("abc", "梁");
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(validates[0].ans.kind, K::String);
    EXPECT_EQ(Cell(), "梁");
}

TEST_F(FlexCommit, ColourEntries)
{
    grid->SetTextMatrix(2, 2, "FFFFFF");
    flex.Input_Color(&rules);
    text->setText(QStringLiteral("ff"));
    flex.RaiseValidate();
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(Cell(), "0000FF");
    EXPECT_EQ(validates[0].ans.kind, K::Long);
    EXPECT_EQ(validates[0].ans.number, 255);
    const QImage picture = grid->CellPicture(2, 2);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(255, 0, 0));

    text->setText(QStringLiteral("zz"));
    flex.RaiseValidate();
    EXPECT_EQ(validates.size(), 1u);
    EXPECT_EQ(text->text().toStdString(), "0000FF");

    rules.NullStringOK(true);
    text->setText(QString());
    flex.RaiseValidate();
    ASSERT_EQ(validates.size(), 2u);
    EXPECT_EQ(validates[1].ans.kind, K::Integer);
    EXPECT_EQ(validates[1].ans.number, -1);
    EXPECT_EQ(Cell(), "");
}

TEST_F(FlexCommit, DateEntries)
{
    rules.NullStringOK(true);
    grid->SetTextMatrix(2, 2, "");
    flex.Input_Date(&rules);
    text->setText(QStringLiteral("2024/1/5"));
    flex.RaiseValidate();
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(Cell(), "2024/01/05");
    EXPECT_EQ(validates[0].ans.kind, K::Date);
    EXPECT_EQ(validates[0].ans.date, QDate(2024, 1, 5));

    text->setText(QStringLiteral("2024/13/1"));
    flex.RaiseValidate();
    EXPECT_EQ(validates.size(), 1u);
    EXPECT_EQ(text->text().toStdString(), "2024/01/05");

    text->setText(QString());
    flex.RaiseValidate();
    ASSERT_EQ(validates.size(), 2u);
    EXPECT_EQ(validates[1].ans.kind, K::Integer);
    EXPECT_EQ(Cell(), "");
}

TEST_F(FlexCommit, ComboExChoosesItemsByTextOrBeginning)
{
    List1<std::string> names;
    List1<int32_t> data;
    for (auto [n, d] : {std::pair{"A1", 10}, std::pair{"A2", 20}, std::pair{"B", 30}}) {
        names.Add(n);
        data.Add(d);
    }
    struct Case {
        const char* entry;
        const char* cell;
        K kind;
        int32_t number;
    };
    const Case cases[] = {
        {"A2", "A2", K::Long, 20},
        {"A", "A1", K::Long, 10},
        {"C", "C", K::String, 0},  // no item: the rule check
    };
    for (const Case& c : cases) {
        validates.clear();
        grid->SetTextMatrix(2, 2, "B");
        flex.Input_ComboEx(&rules, names, data, 3, 0, false);
        combo->setEditText(QString::fromUtf8(c.entry));
        flex.RaiseValidate();
        ASSERT_EQ(validates.size(), 1u) << c.entry;
        EXPECT_EQ(Cell(), c.cell);
        EXPECT_EQ(validates[0].ans.kind, c.kind);
        if (c.kind == K::Long) EXPECT_EQ(validates[0].ans.number, c.number);
        else EXPECT_EQ(validates[0].ans.text, c.cell);
    }
}

TEST_F(FlexCommit, ListChoicesAndEditorsWithoutRules)
{
    List1<std::string> names;
    List1<int32_t> data;
    names.Add("S");
    data.Add(7);
    names.Add("SRC");
    data.Add(8);
    grid->SetTextMatrix(2, 2, "S");
    flex.Input_List(names, data, 2, 0, false);
    flex.RaiseValidate();  // the cell's own item
    EXPECT_TRUE(validates.empty());
    list->setCurrentIndex(1);  // a choice in the closed list commits at once
    ASSERT_EQ(validates.size(), 1u);
    EXPECT_EQ(validates[0].ans.number, 8);
    EXPECT_EQ(Cell(), "SRC");
    flex.EditList(99);  // no such item: no selection, empty cell
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(Cell(), "");
    flex.RaiseValidate();
    EXPECT_EQ(validates.size(), 1u);

    flex.Input_TextLocked();
    text->setText(QStringLiteral("zzz"));
    flex.RaiseValidate();
    flex.Input_Button();
    flex.RaiseValidate();
    EXPECT_EQ(validates.size(), 1u);
}

} // namespace
