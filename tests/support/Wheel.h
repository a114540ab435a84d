#pragma once
// A notch of the mouse wheel as the window system delivers it: to the
// window under the pointer, which hands it to the widget there as a
// spontaneous event, so that Qt gives the focus by the wheel and passes an
// ignored notch on to the parents, as it does for a real wheel.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// notches > 0 turns the wheel away from the user (up), < 0 towards (down).
inline void TurnWheelOver(QWidget& over, int notches)
{
    QWidget* top = over.window();
    QWindow* window = top->windowHandle();
    if (!window) return;
    const QPoint local = over.mapTo(top, over.rect().center());
    QWheelEvent e(QPointF(local), QPointF(top->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    // notify keeps the event spontaneous where sendEvent would not.
    QApplication::instance()->notify(window, &e);
    QApplication::processEvents();
}
