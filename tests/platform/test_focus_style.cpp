// The keyboard focus shows on buttons, check boxes and combo boxes, also
// when the program moved it (Enter, code) rather than a Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/FocusStyle.h"

TEST(FocusStyle, FocusMovedByTheProgramIsShown)
{
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_NE(fusion, nullptr);
    FocusStyle style(fusion);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spare = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("キャンセル"), &window);
    auto* check = new QCheckBox(QStringLiteral("塑性化領域"), &window);
    auto* option = new QRadioButton(QStringLiteral("選定表"), &window);
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("150"), QStringLiteral("200")});
    for (QWidget* w : {static_cast<QWidget*>(spare), static_cast<QWidget*>(button), static_cast<QWidget*>(check),
                       static_cast<QWidget*>(option), static_cast<QWidget*>(combo)}) {
        w->setStyle(&style);
        layout->addWidget(w);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);

    const struct {
        const char* kind;
        QWidget* control;
    } cases[] = {{"button", button}, {"check box", check}, {"option button", option}, {"combo box", combo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        spare->setFocus(Qt::OtherFocusReason);
        const QImage without = c.control->grab().toImage();
        c.control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << "not a Tab";
        EXPECT_NE(c.control->grab().toImage(), without);
    }
}
