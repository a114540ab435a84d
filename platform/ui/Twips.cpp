#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {
namespace {

double DpiX(const QWidget* w)
{
    if (w) return w->logicalDpiX();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double DpiY(const QWidget* w)
{
    if (w) return w->logicalDpiY();
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

} // namespace

double PerPixel(double logicalDpi) { return kPerInch / (logicalDpi > 0 ? logicalDpi : 96.0); }

int ToPixels(double twips, double logicalDpi)
{
    return static_cast<int>(std::lround(twips / PerPixel(logicalDpi)));
}

double FromPixels(int pixels, double logicalDpi) { return pixels * PerPixel(logicalDpi); }

double PerPixelX(const QWidget* w) { return PerPixel(DpiX(w)); }
double PerPixelY(const QWidget* w) { return PerPixel(DpiY(w)); }
int ToPixelsX(double twips, const QWidget* w) { return ToPixels(twips, DpiX(w)); }
int ToPixelsY(double twips, const QWidget* w) { return ToPixels(twips, DpiY(w)); }
int32_t WholeX(int pixels, const QWidget* w) { return static_cast<int32_t>(std::lround(pixels * PerPixelX(w))); }
int32_t WholeY(int pixels, const QWidget* w) { return static_cast<int32_t>(std::lround(pixels * PerPixelY(w))); }

} // namespace Twips
