#include "VbColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace VbColor {

QColor ToQColor(int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    if ((v & 0xFF000000u) == 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (v & 0xFFu) {
        case 0x02: return pal.color(QPalette::Active, QPalette::Highlight);  // active title bar
        case 0x03: return pal.color(QPalette::Mid);              // inactive title bar
        case 0x05: return pal.color(QPalette::Base);             // window
        case 0x08: return pal.color(QPalette::Text);             // window text
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);           // button face
        case 0x10: return pal.color(QPalette::Dark);             // button shadow
        case 0x11: return pal.color(QPalette::PlaceholderText);  // grey text
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x14: return pal.color(QPalette::Light);            // button highlight
        case 0x18: return pal.color(QPalette::ToolTipBase);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x0C: return pal.color(QPalette::Dark);             // application workspace
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

int32_t FromQColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace VbColor
