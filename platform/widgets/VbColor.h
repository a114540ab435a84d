#pragma once
// The original's colour values on Qt: 0x00BBGGRR (red in the low byte), or a
// system colour 0x800000nn that follows the application palette.
#include <cstdint>

#include <QColor>

namespace VbColor {

QColor ToQColor(int32_t value);
int32_t FromQColor(const QColor& c);

} // namespace VbColor
