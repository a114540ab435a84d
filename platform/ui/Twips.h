#pragma once
// Geometry stays in twips (1440 per inch) in the code; this is the one place
// where it becomes pixels: 1440 / logical DPI twips per pixel (15 at 96 DPI).
#include <cstdint>

class QWidget;

namespace Twips {

inline constexpr double kPerInch = 1440.0;

double PerPixel(double logicalDpi);
// Rounded half away from zero.
int ToPixels(double twips, double logicalDpi);
double FromPixels(int pixels, double logicalDpi);

// With the widget's (or the primary screen's) logical DPI.
double PerPixelX(const QWidget* w);
double PerPixelY(const QWidget* w);
int ToPixelsX(double twips, const QWidget* w);
int ToPixelsY(double twips, const QWidget* w);
// Pixels as whole twips, rounded half away from zero.
int32_t WholeX(int pixels, const QWidget* w);
int32_t WholeY(int pixels, const QWidget* w);

} // namespace Twips
