#pragma once
// Placing a dialog's controls in twips, the unit its layout is given in.
#include <QWidget>

#include "platform/ui/Twips.h"

namespace TwipsGeometry {

// One step of a layout: a negative size (a window made too small) changes
// nothing, and neither does any other failure of the step.
inline void Place(QWidget* w, double left, double top, double width, double height) noexcept
{
    try {
        if (!w || width < 0 || height < 0) return;
        w->setGeometry(Twips::ToPixelsX(left, w), Twips::ToPixelsY(top, w), Twips::ToPixelsX(width, w),
                       Twips::ToPixelsY(height, w));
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
