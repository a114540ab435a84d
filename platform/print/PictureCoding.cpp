/*
 * Chooses a picture's coding by counting its distinct 32-bit pixel values, giving up as soon as
 * there are too many; a null picture counts as not lossless.
 */
#include "PictureCoding.h"

#include <unordered_set>

namespace PictureCoding {

bool Lossless(const QImage& source)
{
    if (source.isNull()) return false;
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32);
    std::unordered_set<QRgb> colours;
    QRgb last = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Line art runs in long stretches of one colour.
            if (!colours.empty() && row[x] == last) continue;
            last = row[x];
            colours.insert(last);
            // The 257th colour ends the scan, so a picture of exactly 256 still passes.
            if (colours.size() > size_t(kFewColours)) return false;
        }
    }
    return true;
}

} // namespace PictureCoding
