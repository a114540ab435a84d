// The wheel in any window of the program: every control whose value the
// wheel can change keeps it while another control has the focus, the notch
// scrolls the page under it instead, and the wheel gives no control the
// focus; the control that has the focus takes the wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "controls/FormBase.h"
#include "tests/support/Wheel.h"

namespace {

// Builds a scrolling page in a FormBase window and turns the wheel over four kinds of control,
// first with the focus elsewhere, then on the control itself. A table gives for each kind how to
// fetch its widget and read its value as a number, so both tests run the same loop, with a new
// page for each control. The control's value and the scroll bar together tell which of the two
// took the notch.
struct Page {
    Page()
    {
        form.resize(300, 200);
        auto* area = new QScrollArea(&form);
        area->setGeometry(0, 0, 300, 200);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        box = new QLineEdit;
        column->addWidget(box);
        combo = new QComboBox;
        combo->addItems({QStringLiteral("1 - 大梁"), QStringLiteral("2 - 小梁"), QStringLiteral("3 - 片持梁")});
        column->addWidget(combo);
        spin = new QSpinBox;
        // 5 here and 50 for the slider lie well inside Qt's default range of 0 to 99. At a limit,
        // a notch could leave the value unchanged even with the focus.
        spin->setValue(5);
        column->addWidget(spin);
        slider = new QSlider(Qt::Horizontal);
        slider->setValue(50);
        column->addWidget(slider);
        tabs = new QTabBar;
        for (const char* t : {"1F", "2F", "3F"}) tabs->addTab(QString::fromUtf8(t));
        column->addWidget(tabs);
        column->addSpacing(600);  // the page is longer than the window
        // The content is handed over once it is filled, because the scroll area sizes it from its
        // layout at this point. The area also takes ownership of it.
        area->setWidget(content);
        scroll = area->verticalScrollBar();
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        (void)QTest::qWaitForWindowActive(&form, 2000);
    }
    FormBase form{"frmWheel"};
    QLineEdit* box;
    QComboBox* combo;
    QSpinBox* spin;
    QSlider* slider;
    QTabBar* tabs;
    QScrollBar* scroll;
};

struct Control {
    const char* name;
    std::function<QWidget*(Page&)> widget;
    std::function<int(Page&)> value;
};

const Control kControls[] = {
    {"drop-down", [](Page& p) { return p.combo; }, [](Page& p) { return p.combo->currentIndex(); }},
    {"spin box", [](Page& p) { return p.spin; }, [](Page& p) { return p.spin->value(); }},
    {"slider", [](Page& p) { return p.slider; }, [](Page& p) { return p.slider->value(); }},
    {"tab bar", [](Page& p) { return p.tabs; }, [](Page& p) { return p.tabs->currentIndex(); }},
};

TEST(WheelGuard, AnUnfocusedControlPassesTheNotchToThePage)
{
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        Page p;
        p.box->setFocus();
        // Without room to scroll, the bar would stay at 0 whoever took the notch.
        ASSERT_GT(p.scroll->maximum(), 0);
        QWidget* control = c.widget(p);
        const int value = c.value(p);
        TurnWheelOver(*control, -1);
        EXPECT_EQ(c.value(p), value);
        EXPECT_GT(p.scroll->value(), 0) << "the page scrolls";
        EXPECT_EQ(QApplication::focusWidget(), p.box) << "the wheel gives no focus";
    }
}

TEST(WheelGuard, TheFocusedControlTakesTheWheel)
{
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        Page p;
        QWidget* control = c.widget(p);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        const int value = c.value(p);
        TurnWheelOver(*control, -1);
        // How far one notch goes differs between the kinds of control, so only a change is asked
        // for.
        EXPECT_NE(c.value(p), value);
        // The control used up the notch, so the page must not move as well.
        EXPECT_EQ(p.scroll->value(), 0);
    }
}

} // namespace
