// The keyboard focus shows on buttons, check boxes and combo boxes, also
// when the program moved it (Enter, code) rather than a Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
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
    // A picture button whose picture fills it, as the terms window's.
    auto* picture = new QToolButton(&window);
    QPixmap green(96, 32);
    green.fill(QColor(0x2e, 0x9d, 0x4b));
    picture->setAutoRaise(true);
    picture->setIcon(QIcon(green));
    picture->setIconSize(green.size());
    for (QWidget* w : {static_cast<QWidget*>(spare), static_cast<QWidget*>(button), static_cast<QWidget*>(check),
                       static_cast<QWidget*>(option), static_cast<QWidget*>(combo),
                       static_cast<QWidget*>(picture)}) {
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
    } cases[] = {{"button", button}, {"check box", check}, {"option button", option}, {"combo box", combo},
                 {"picture button", picture}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        spare->setFocus(Qt::OtherFocusReason);
        const QImage without = c.control->grab().toImage();
        c.control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(c.control->hasFocus());
        ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange)) << "not a Tab";
        EXPECT_NE(c.control->grab().toImage(), without);
    }

    // The picture button's frame runs along its edge, over the picture.
    spare->setFocus(Qt::OtherFocusReason);
    const QImage without = picture->grab().toImage();
    picture->setFocus(Qt::OtherFocusReason);
    const QImage with = picture->grab().toImage();
    ASSERT_EQ(with.size(), without.size());
    const int right = with.width() - 2, bottom = with.height() - 2;
    int ring = 0, changed = 0;
    for (int x = 1; x <= right; ++x)
        for (const int y : {1, bottom}) {
            ++ring;
            changed += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
        }
    EXPECT_GT(changed * 2, ring) << changed << " of " << ring;
}
