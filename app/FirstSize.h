#pragma once
// The main window's size on first start, before the placement memory has
// one to restore: large enough for the list's default columns, the input
// pages with the check panel and the chart, and every tool of the tool
// bars; within the free area of the screen, never smaller than designed.
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

class frmMain;
class QTabWidget;
class QWidget;

namespace FirstSize {

inline constexpr int32_t kDesignClientWidth = 12885;  // twips
inline constexpr int32_t kDesignClientHeight = 10380;

// The largest input page as its controls ask, with the tab bar, the frame
// and a vertical scroll bar, in pixels; the controls `leftOut` hidden while
// measured (those of another study).
QSize PagesHint(const QTabWidget& tabs, const std::vector<QWidget*>& leftOut = {});

struct Outer {
    int32_t width = 0, height = 0;  // twips, frame included
};

// For a screen whose free area is `free` (pixels).
Outer For(const frmMain& w, const QRect& free);
// For the primary screen, set on the window.
void Apply(frmMain& w);

} // namespace FirstSize
