#pragma once
// Places a window in the middle of its owner, or of the screen without one.
// A request only: some window systems place windows themselves.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void CentreOver(QWidget& window, const QWidget* owner)
{
    QRect area;
    if (owner && owner->isVisible()) area = owner->frameGeometry();
    else if (const QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    if (area.isEmpty()) return;
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}
