// The public box: which focus moves raise Validate, and what it carries.
#include <functional>
#include <vector>

#include "Form.h"
#include "controls/cls_vemEditBox.h"
#include "platform/ui/ControlEvents.h"

namespace {

// Takes cls_vemEditBox through real focus changes and records the text each Validate carries. The
// fixture connects one box object and a click counter for the button; a test then binds a control,
// sets number, range or format rules, shows the window and types, tabs or clicks away. The
// recorded texts tell what was committed, and the focus widget tells whether leaving was allowed.
class Vem : public Form {
protected:
    Vem()
    {
        QObject::connect(&vem, &cls_vemEditBox::Validate, [this](const std::string& s) { events.push_back(s); });
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    cls_vemEditBox vem;
    std::vector<std::string> events;
    int clicks = 0;
};

TEST_F(Vem, EventsPerLeavingKind)
{
    // A commit raises one event and happens only on the way to a validating target. A combo raises
    // one more whenever it is left, so it gives 1 + 1 = 2 or 0 + 1 = 1, where a text box gives 1
    // or 0.
    const struct {
        const char* name;
        bool onCombo;
        bool targetValidates;
        size_t events;
    } cases[] = {
        {"text box to a validating control", false, true, 1},
        {"combo box to a validating control", true, true, 2},
        {"text box to a non-validating control", false, false, 0},
        {"combo box to a non-validating control", true, false, 1},
    };
    Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case keeps one case's settings and connections out of the next.
        cls_vemEditBox local;
        std::vector<std::string> got;
        QObject::connect(&local, &cls_vemEditBox::Validate, [&got](const std::string& s) { got.push_back(s); });
        QWidget* source = c.onCombo ? static_cast<QWidget*>(combo) : box;
        if (c.onCombo) local.prpComboBox(combo);
        else local.prpTextBox(box);
        local.prpNumeric(true);
        local.prpFormatFlag(true);
        local.prpRightNum(1);
        UiEvents::SetCausesValidation(other, c.targetValidates);
        source->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), source);
        Type(source, "7");
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), other);
        // Only the combo leaving for a non-validating target reports the bare "7". With a commit
        // first, the text is already "7.0" when the leave event comes.
        ASSERT_EQ(got.size(), c.events);
        // The commit's event carries the formatted text; a combo's leave
        // event comes before the leave formatting.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.targetValidates || i > 0 ? "7.0" : "7");
        // Formatting on leaving happens either way.
        EXPECT_EQ(c.onCombo ? combo->currentText().toStdString() : Text(box), "7.0");
        // The controls outlive the case, and a leftover "7.0" would mix with the next typed 7.
        box->clear();
        combo->clearEditText();
    }
}

TEST_F(Vem, RefusedCommitKeepsFocusAndStopsTheClick)
{
    vem.prpTextBox(box);
    vem.prpNumeric(true);
    vem.prpMin(0);
    vem.prpMax(100000);
    Show();
    box->setFocus();
    box->insert(QStringLiteral("100001"));  // pasted past the typing checks
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The refusal also holds back the button's click, so its handler never runs on a value outside
    // 0 to 100000. The entry stays in the box to be corrected.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Text(box), "100001");

    // Tab is refused alike; with a default value the entry goes through.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The same 100001 now gives way to the default, so the event carries "0" and the click gets
    // through.
    vem.prpDefValue("0");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "0");
}

TEST_F(Vem, EmptyEntryCommitsFormatted)
{
    vem.prpTextBox(box);
    vem.prpNumeric(true);
    vem.prpFormatFlag(true);
    vem.prpRightNum(2);
    Show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box);
    ASSERT_EQ(events.size(), 1u);
    // An empty numeric entry counts as zero, and two decimals make it "0.00", in the event as well
    // as in the box.
    EXPECT_EQ(events[0], "0.00");
    EXPECT_EQ(Text(box), "0.00");
}

TEST_F(Vem, EnteringSelectsTheWholeText)
{
    vem.prpTextBox(box);
    Show();
    const struct {
        const char* way;
        std::function<void(QLineEdit*)> enter;
        const char* selected;
    } cases[] = {
        {"Shift+Tab", [](QLineEdit*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); }, "1500"},
        {"a focus move of the program (Enter)",
         [](QLineEdit* b) { ASSERT_TRUE(UiEvents::MoveFocus(b)); }, "1500"},
        {"a click in the middle",
         [](QLineEdit* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }, "1500"},
        {"a click at the end",
         [](QLineEdit* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() - 3, b->height() / 2)); },
         "1500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        Put(box, "1500");
        // Any selection found later must come from entering the box, not from filling it.
        box->deselect();
        other->setFocus();
        c.enter(box);
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->selectedText().toStdString(), c.selected);
        QTest::keyClicks(box, "18");
        EXPECT_EQ(Text(box), "18") << "typing replaces the text";
    }
    // A second click inside the box, already entered, places the caret.
    Put(box, "1500");
    // The last case left the focus in the box, so this click does not enter it and selects
    // nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(Vem, ByteLimitWrittenBeforeAttachingReachesTheControl)
{
    // No control is bound yet, so the limit has to be kept and applied when the box is attached.
    vem.prpMaxLengthANSI(8);
    vem.prpTextBox(box);
    EXPECT_EQ(box->maxLength(), 8);
}

} // namespace
