#pragma once
// Back and text colours of the input pages' boxes as the original's colour
// values: &HBBGGRR, or a system colour &H800000nn that takes the palette's
// colour of that role. Each control keeps the last codes set on it, so that
// what a box shows can be read back as the code.
#include <cstdint>

class QWidget;

namespace PanelColor {

inline constexpr int32_t kWindow = static_cast<int32_t>(0x80000005u);      // window background
inline constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);  // button face
inline constexpr int32_t kGrayText = static_cast<int32_t>(0x80000011u);    // grey text
inline constexpr int32_t kNone = -1;                                        // never set

// Text boxes and lists take the colour as their field, other controls as
// their face.
void SetBack(QWidget* control, int32_t code);
void SetFore(QWidget* control, int32_t code);
int32_t Back(const QWidget* control);
int32_t Fore(const QWidget* control);

} // namespace PanelColor
