#pragma once
// The font of every window: the Gothic face and size the designed boxes
// were measured for (half-width Latin, full-width Japanese, 9 points), so
// that a caption placed in twips holds its text.
#include <QFont>

namespace InterfaceFont {

inline constexpr const char* kFamily = "IPAGothic";  // Debian fonts-ipafont-gothic
inline constexpr int kPointSize = 9;

QFont Font();
// Makes it the application's font; call before the first window is made.
void Apply();

} // namespace InterfaceFont
