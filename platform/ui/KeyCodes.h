#pragma once
// The original's key numbering. Key-down events carry a key code (the key,
// not the character) and a shift mask; key-press events carry the character
// code, with Backspace 8, Enter 13, Esc 27 and Ctrl+letter 1-26.
#include <Qt>

class QKeyEvent;

namespace UiKeys {

enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,   // to vbKey9 = 57
    vbKeyA = 65,   // to vbKeyZ = 90
    vbKeyF1 = 112, // to vbKeyF12 = 123
    vbKeyF4 = 115,
    vbKeyF7 = 118,
};

enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Key code of a Qt key; 0 for a key the original had no code for.
int KeyCodeOf(int qtKey);
int KeyCodeOf(const QKeyEvent& e);
// Shift 1 + Ctrl 2 + Alt 4.
int ShiftOf(Qt::KeyboardModifiers m);
// The character code a key press hands to the key-press handler (a Unicode
// code point); 0 when the key raises no key press (arrows, Delete, F-keys,
// Tab, Alt combinations).
int KeyAsciiOf(const QKeyEvent& e);

} // namespace UiKeys
