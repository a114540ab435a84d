#pragma once
// What a picture shows, read from its pixels: the ink of a region (pixels
// darker than mid grey: text and lines on a light ground) and the pixels in
// which two pictures of the same scene differ. Regions are clipped to the
// picture.
#include <QColor>
#include <QImage>
#include <QRect>

namespace PictureInk {

inline int Dark(const QImage& picture, const QRect& region)
{
    const QRect r = region.intersected(picture.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (QColor(picture.pixel(x, y)).lightness() < 128) ++n;
    return n;
}

inline int Dark(const QImage& picture) { return Dark(picture, picture.rect()); }

inline int Changed(const QImage& a, const QImage& b, const QRect& region)
{
    const QRect r = region.intersected(a.rect()).intersected(b.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

} // namespace PictureInk
