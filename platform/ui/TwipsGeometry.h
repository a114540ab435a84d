#pragma once
// Placing widgets in twips, the unit layouts are given in; every window and
// control places and measures its widgets through these.
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "platform/ui/Twips.h"

namespace TwipsGeometry {

// A widget's place in whole twips.
struct Rect {
    int32_t left = 0, top = 0, width = 0, height = 0;
};

// The widget's place in its container, each side rounded to whole twips.
inline Rect Of(const QWidget* w)
{
    const QRect g = w->geometry();
    return {Twips::WholeX(g.x(), w), Twips::WholeY(g.y(), w), Twips::WholeX(g.width(), w),
            Twips::WholeY(g.height(), w)};
}

// Gives the widget the place; nothing for no widget.
inline void SetGeometry(QWidget* w, double left, double top, double width, double height)
{
    if (!w) return;
    w->setGeometry(Twips::ToPixelsX(left, w), Twips::ToPixelsY(top, w), Twips::ToPixelsX(width, w),
                   Twips::ToPixelsY(height, w));
}

// The same, the widget keeping its own height (a combo box's).
inline void SetGeometryKeepingHeight(QWidget* w, double left, double top, double width)
{
    if (!w) return;
    w->setGeometry(Twips::ToPixelsX(left, w), Twips::ToPixelsY(top, w), Twips::ToPixelsX(width, w), w->height());
}

// One step of a layout: a negative size (a window made too small) changes
// nothing, and neither does any other failure of the step.
inline void Place(QWidget* w, double left, double top, double width, double height) noexcept
{
    try {
        if (width < 0 || height < 0) return;
        SetGeometry(w, left, top, width, height);
    } catch (...) {
    }
}

inline void Move(QWidget* w, double left, double top) noexcept
{
    try {
        if (w) w->move(Twips::ToPixelsX(left, w), Twips::ToPixelsY(top, w));
    } catch (...) {
    }
}

} // namespace TwipsGeometry
