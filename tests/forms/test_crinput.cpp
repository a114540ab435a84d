// Enter and Shift+Enter through registered inputs, on a shown form.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

#include "FormsFixture.h"
#include "controls/FormBase.h"
#include "controls/zQJCRInput.h"
#include "platform/ui/ControlEvents.h"

namespace {

// A form that hands every key-down to its navigation, as the windows do.
class NavForm : public FormBase {
public:
    NavForm() : FormBase("frmNav")
    {
        SetKeyPreview(true);
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"A", "C", "E"}) Add(name, new QLineEdit(this));
        for (const char* name : {"B1", "B2", "B3"}) Add(name, new QRadioButton(QString::fromLatin1(name), this));
        for (const char* name : {"D1", "D2"}) Add(name, new QCheckBox(QString::fromLatin1(name), this));
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        Add("K", combo);
        Add("cmd", new QPushButton(QStringLiteral("cmdNext"), this));
        for (auto& [name, w] : controls) layout->addWidget(w);
    }

    QWidget* operator[](const std::string& name) { return controls.at(name); }
    void Register(std::initializer_list<std::pair<const char*, int32_t>> order)
    {
        nav.Reset();
        for (auto [name, group] : order) nav.SetControlBox(controls.at(name), group);
    }
    void SelectOption(const char* name)
    {
        for (const char* b : {"B1", "B2", "B3"}) {
            auto* r = static_cast<QRadioButton*>(controls.at(b));
            r->setAutoExclusive(false);
            r->setChecked(name && std::string(b) == name);
            r->setAutoExclusive(true);
        }
    }

    zQJCRInput nav;
    int handled = 0;

protected:
    void Form_KeyDown(int& keyCode, int shift) override
    {
        if (nav.KeyDown(keyCode, shift)) {
            ++handled;
            keyCode = 0;
        }
    }

private:
    void Add(const std::string& name, QWidget* w) { controls[name] = w; }
    std::map<std::string, QWidget*> controls;
};

class CRInput : public FormsFixture {
protected:
    CRInput()
    {
        form.Load();
        ShowActive(&form);
    }

    std::string FocusName()
    {
        QWidget* f = QApplication::focusWidget();
        for (const char* n : {"A", "B1", "B2", "B3", "C", "D1", "D2", "E", "K", "cmd"}) {
            QWidget* w = form[n];
            if (w == f || (w->focusProxy() && w->focusProxy() == f)) return n;
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit() == f) return n;
        }
        return "?";
    }

    void Press(const std::string& from, Qt::KeyboardModifiers mods)
    {
        form[from]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, mods);
    }

    NavForm form;
};

struct Walk {
    const char* from;
    bool backward;
    const char* selectedOption;  // nullptr: none of B1..B3
    const char* disabled;        // nullptr: all enabled
    const char* expected;
};

TEST_F(CRInput, OptionGroupIsEnteredAtItsSelectedButton)
{
    const Walk cases[] = {
        {"A", false, "B2", nullptr, "B2"},
        {"B2", false, "B2", nullptr, "C"},
        {"C", true, "B2", nullptr, "B2"},
        {"A", false, nullptr, nullptr, "C"},
        {"C", false, "B2", nullptr, "A"},   // the walk wraps forward
        {"A", true, "B2", nullptr, "C"},    // and backward
        {"B2", false, "B2", "C", "A"},      // a disabled entry is skipped
        {"A", false, "B2", "B2", "C"},      // so is the group's disabled selection
    };
    for (const Walk& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.backward ? " back" : " fwd"));
        form.Register({{"A", 0}, {"B1", 2}, {"B2", 2}, {"B3", 2}, {"C", 0}});
        form.SelectOption(c.selectedOption);
        for (const char* n : {"A", "B1", "B2", "B3", "C"}) form[n]->setEnabled(!c.disabled || std::string(n) != c.disabled);
        Press(c.from, c.backward ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(FocusName(), c.expected);
    }
}

TEST_F(CRInput, CheckBoxGroupIsEnteredAtItsFirstBox)
{
    form.Register({{"A", 0}, {"D1", 3}, {"D2", 3}, {"E", 0}});
    const Walk cases[] = {
        {"A", false, nullptr, nullptr, "D1"},
        {"E", true, nullptr, nullptr, "D1"},
        {"D1", false, nullptr, nullptr, "E"},
        {"D1", true, nullptr, nullptr, "A"},
        {"D2", false, nullptr, nullptr, "E"},
    };
    for (const Walk& c : cases) {
        SCOPED_TRACE(c.from);
        Press(c.from, c.backward ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(FocusName(), c.expected);
    }
}

TEST_F(CRInput, FromAnOptionTheNextCheckBoxIsTakenDirectly)
{
    form.Register({{"B1", 2}, {"D1", 3}, {"D2", 3}, {"A", 0}});
    form.SelectOption("B1");
    form["D1"]->setEnabled(false);
    Press("B1", Qt::NoModifier);
    EXPECT_EQ(FocusName(), "D2");
    // From a text box the group's first usable box is looked for, and D2 is it.
    Press("A", Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "D2");
}

TEST_F(CRInput, HiddenEntriesAreSkippedAndALoneEntryKeepsTheFocus)
{
    form.Register({{"A", 0}, {"C", 0}, {"E", 0}});
    form["C"]->hide();
    Press("A", Qt::NoModifier);
    EXPECT_EQ(FocusName(), "E");
    form["E"]->setEnabled(false);
    Press("A", Qt::NoModifier);
    EXPECT_EQ(FocusName(), "A");
    EXPECT_EQ(form.handled, 2);
}

TEST_F(CRInput, AnswersOnlyForEnterAndShiftEnterInNavigableInputs)
{
    form.Register({{"A", 0}, {"C", 0}, {"cmd", 0}});
    struct Case {
        const char* focus;
        int key, shift;
        bool answer;
    } cases[] = {
        {"A", 13, 0, true},    {"A", 13, 1, true},  {"A", 13, 2, false},  // Ctrl+Enter
        {"A", 13, 3, false},   {"A", 9, 0, false},  {"cmd", 13, 0, false},  // buttons keep Enter
        {"E", 13, 0, false},                                                // not registered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        form[c.focus]->setFocus();
        EXPECT_EQ(form.nav.KeyDown(c.key, c.shift), c.answer);
    }
}

TEST_F(CRInput, RefusedValidationKeepsTheFocusAndStillAnswersTrue)
{
    form.Register({{"A", 0}, {"C", 0}});
    bool refuse = true;
    int validations = 0;
    QObject::connect(UiEvents::ControlEvents::For(form["A"]), &UiEvents::ControlEvents::Validate,
                     [&](bool& cancel) {
                         ++validations;
                         cancel = refuse;
                     });
    form["A"]->setFocus();
    EXPECT_TRUE(form.nav.KeyDown(13, 0));
    EXPECT_EQ(FocusName(), "A");
    refuse = false;
    EXPECT_TRUE(form.nav.KeyDown(13, 0));
    EXPECT_EQ(FocusName(), "C");
    EXPECT_EQ(validations, 2);  // once per walk, not again on the focus change
}

TEST_F(CRInput, EditableComboBoxIsFoundThroughItsLineEdit)
{
    form.Register({{"A", 0}, {"K", 0}, {"C", 0}});
    Press("A", Qt::NoModifier);
    EXPECT_EQ(FocusName(), "K");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(FocusName(), "C");
}

TEST_F(CRInput, EnterPressesAFocusedButtonAndNoOtherButton)
{
    form.Register({{"A", 0}, {"C", 0}, {"cmd", 0}});
    int clicks = 0;
    QObject::connect(static_cast<QPushButton*>(form["cmd"]), &QPushButton::clicked, [&] { ++clicks; });
    Press("cmd", Qt::NoModifier);
    EXPECT_EQ(clicks, 1);
    Press("A", Qt::NoModifier);  // navigation, not a default button
    Press("E", Qt::NoModifier);  // unregistered box: nothing at all
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FocusName(), "E");
}

TEST(CRInputTypes, QtClassesMapToTheControlTypeNames)
{
    QLineEdit edit;
    QComboBox combo;
    QRadioButton option;
    QCheckBox check;
    QPushButton button;
    QWidget plain;
    EXPECT_EQ(zQJCRInput::TypeNameOf(&edit), "TextBox");
    EXPECT_EQ(zQJCRInput::TypeNameOf(&combo), "ComboBox");
    EXPECT_EQ(zQJCRInput::TypeNameOf(&option), "OptionButton");
    EXPECT_EQ(zQJCRInput::TypeNameOf(&check), "CheckBox");
    EXPECT_EQ(zQJCRInput::TypeNameOf(&button), "CommandButton");
    EXPECT_EQ(zQJCRInput::TypeNameOf(&plain), "QWidget");
}

} // namespace
