// Control utilities and the input-rule presets.
#include "Form.h"
#include "controls/cls_vemEditBox.h"
#include "controls/modCtlInput.h"
#include "controls/zQJCtlProc.h"
#include "platform/ui/ControlEvents.h"

namespace {

std::vector<std::string> Items(const QComboBox* c)
{
    std::vector<std::string> out;
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
}

TEST(CtlProc, NumberedItem)
{
    EXPECT_EQ(zQJCtlProc::NumberedItem("大梁", 1), "1 - 大梁");
    EXPECT_EQ(zQJCtlProc::NumberedItem("小梁", 0), "0 - 小梁");
    EXPECT_EQ(zQJCtlProc::NumberedItem("x", -1), "-1 - x");
}

class Combo : public Form {};

TEST_F(Combo, FillComboModes)
{
    List1<std::string> names;
    names.Add("大梁");
    names.Add("小梁");
    List1<int32_t> values;
    values.Add(10);
    values.Add(20);
    const struct {
        int16_t mode;
        std::vector<std::string> items;
    } cases[] = {
        {0, {"大梁", "小梁"}},
        {1, {"0 - 大梁", "1 - 小梁"}},
        {2, {"1 - 大梁", "2 - 小梁"}},
        {3, {"10 - 大梁", "20 - 小梁"}},
        {4, {}},
    };
    int clicks = 0;
    QObject::connect(UiEvents::ControlEvents::For(combo), &UiEvents::ControlEvents::Click, [&] { ++clicks; });
    for (const auto& c : cases) {
        combo->addItem(QStringLiteral("old"));
        clicks = 0;
        zQJCtlProc::FillCombo(combo, names, values, 2, c.mode);
        EXPECT_EQ(Items(combo), c.items) << c.mode;
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(clicks, 0);
    }

    // A count beyond the lists stops at their end.
    zQJCtlProc::FillCombo(combo, names, values, 5, 0);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(zQJCtlProc::FindComboItemData(combo, 20), 1);
    EXPECT_EQ(zQJCtlProc::FindComboItemData(combo, 30), -1);
}

TEST_F(Combo, FindComboText)
{
    EXPECT_EQ(zQJCtlProc::FindComboText(combo, "a"), -1);
    EXPECT_EQ(zQJCtlProc::FindComboItemData(combo, 0), -1);
    combo->addItems({QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("ａ"), QStringLiteral("a")});
    EXPECT_EQ(zQJCtlProc::FindComboText(combo, "a"), 1);
    EXPECT_EQ(zQJCtlProc::FindComboText(combo, "ａ"), 2);
    EXPECT_EQ(zQJCtlProc::FindComboText(combo, "b"), -1);
}

TEST_F(Combo, SetEnabledColor)
{
    const QPalette system = QApplication::palette(box);
    zQJCtlProc::SetEnabledColor(box, false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->palette().color(QPalette::Disabled, QPalette::Base), system.color(QPalette::Button));
    zQJCtlProc::SetEnabledColor(box, true);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::Base), system.color(QPalette::Base));
}

TEST_F(Combo, SafeSetFocusIgnoresHiddenAndDisabled)
{
    Show();
    box->setFocus();
    other->setEnabled(false);
    zQJCtlProc::SafeSetFocus(other);
    zQJCtlProc::SafeSetFocus(nullptr);
    QLineEdit hidden(window.get());
    zQJCtlProc::SafeSetFocus(&hidden);
    EXPECT_EQ(QApplication::focusWidget(), box);
    other->setEnabled(true);
    zQJCtlProc::SafeSetFocus(other);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

class Presets : public Form {
protected:
    Presets()
    {
        modCtlInput::InitInputRules(rules);
        vem.prpTextBox(box);
        Show();
        box->setFocus();
    }
    void Use(int n) { rules.Preset(n)->CopyRulesTo(vem.Rules()); }
    modCtlInput::Rules rules;
    cls_vemEditBox vem;
};

TEST_F(Presets, TypingWithPresets)
{
    const struct {
        int preset;
        const char* keys;
        const char* expected;
        int beeps;
    } cases[] = {
        {7, "2147483647", "2147483647", 0},
        {7, "2147483648", "214748364", 1},
        {9, "12.", "12", 1},
        {4, "60", "6", 1},
        {1, "-10000000", "-10000000", 0},
        {5, "1.234567", "1.23456", 1},
        {32, "1.23", "1.2", 1},
        {22, "0aFg", "0aF", 1},
        {17, "a/b", "ab", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        Use(c.preset);
        box->clear();
        services.beeps = 0;
        Type(box, c.keys);
        EXPECT_EQ(Text(box), c.expected);
        EXPECT_EQ(services.beeps, c.beeps);
    }
}

TEST_F(Presets, FormatsAndRelease)
{
    EXPECT_EQ(rules.formats[1], "0");
    EXPECT_EQ(rules.formats[2], "0");
    EXPECT_EQ(rules.formats[3], "0.00000");
    EXPECT_EQ(rules.formats[4], "0.0");
    EXPECT_EQ(rules.Preset(9)->LeftNum(), 3);
    EXPECT_EQ(rules.Preset(9)->RightNum(), 1);
    EXPECT_FALSE(rules.Preset(9)->MinorityOK());
    EXPECT_EQ(rules.Preset(23)->InputChr(), "0123456789.,xX* ");
    EXPECT_TRUE(rules.Preset(29)->NullStringOK());
    modCtlInput::ReleaseInputRules(rules);
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(rules.Preset(n), nullptr);
    EXPECT_EQ(rules.formats[3], "0.00000");
    EXPECT_TRUE(modCtlInput::ToBool(-1));
    EXPECT_FALSE(modCtlInput::ToBool(0));
}

} // namespace
