#pragma once
// Keys as the user presses them: into the focused control of the window,
// which is made the active window first, so that the window's key preview
// sees them.
#include <QApplication>
#include <QTest>
#include <QWidget>

inline void PressIn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window, 2000);
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &window) {
        window.setFocus();
        target = &window;
    }
    QTest::keyClick(target, key, modifiers);
}
