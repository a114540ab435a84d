#pragma once
// The wheel changes a value only in the control that has the focus, as the
// original's drop-downs did. Over a drop-down, spin box or slider without
// the focus a notch goes on to the page under it (a scrolled page scrolls),
// and the wheel never gives a control the focus: a focus change by the wheel
// would skip the leaving box's validation.
class QWidget;

namespace UiEvents {

// Installs the guard for the whole program; later calls do nothing.
void GuardWheel();

// True when the wheel over the widget would change a value it shows.
bool WheelChangesValue(const QWidget* widget);

} // namespace UiEvents
