#pragma once
// Remembered window placement: where a form stood, how large it was and
// whether it was maximised, in the form's section of an INI file (the
// program's "Welkor3.ini"). Keys: "ScreenHeight", "ScreenWidth" (twips of the
// screen at saving), "Top", "Left", "Height", "Width" (twips, written only
// in the normal state) and "WindowState" (0 normal, 2 maximised; minimised
// is saved as 0).
//
// Both work through the shared INI object (App().gobjIni) and leave it on
// the form's section, so the caller may read or write further keys there.
// Positions are honoured where the window system allows (X11); Wayland
// ignores them, and only the size and state come back.
#include <cstdint>
#include <string>

class FormBase;

namespace zKTForm {

// Call from the form's load handler. An empty file name is the program's name
// with ".ini"; an empty section the form's name; a default height or width of
// 0 the form's current size; a default top or left of -1 centred on the
// screen. A layout saved on a screen of another size keeps only the size; a
// top or left outside the screen becomes 0; a minimised state becomes
// normal. Never fails: anything wrong centres the form in the normal state.
void RestoreFormPos(FormBase& form, const std::string& file, const std::string& section, int32_t defaultHeight = 0,
                    int32_t defaultWidth = 0, int32_t defaultTop = -1, int32_t defaultLeft = -1);

// Call from the form's unload handler.
void SaveFormPos(const FormBase& form, const std::string& file, const std::string& section);

// The primary screen in twips (what the keys compare against).
int32_t ScreenWidth();
int32_t ScreenHeight();

} // namespace zKTForm
