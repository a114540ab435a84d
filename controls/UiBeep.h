#pragma once
// The one beep of the input controls: the installed Services' Beep (the
// program's sounds QApplication::beep, the tests' counts). Without an
// installed state nothing sounds.
namespace UiBeep {

void Beep() noexcept;

} // namespace UiBeep
