#include "KeyCodes.h"

#include <QKeyEvent>

namespace UiKeys {

int KeyCodeOf(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return vbKey0 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Pause: return vbKeyPause;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return 0;
    }
}

int KeyCodeOf(const QKeyEvent& e) { return KeyCodeOf(e.key()); }

int ShiftOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int KeyAsciiOf(const QKeyEvent& e)
{
    const int k = e.key();
    const Qt::KeyboardModifiers m = e.modifiers();
    const bool ctrl = (m & Qt::ControlModifier) != 0;
    const bool alt = (m & Qt::AltModifier) != 0;
    if (alt && !ctrl) return 0;  // menu accelerators
    // Ctrl+letter from the key: the text Qt gives for it varies by platform.
    if (ctrl && k >= Qt::Key_A && k <= Qt::Key_Z) return 1 + (k - Qt::Key_A);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (ctrl) return 0;
    const QList<uint> cps = e.text().toUcs4();
    if (cps.size() != 1) return 0;
    const uint c = cps.front();
    if (c < 0x20 || c == 0x7F) return 0;
    return static_cast<int>(c);
}

} // namespace UiKeys
