/*
 * Decodes the built-in PNG to a 32-bit image, drawing the picture instead when decoding fails or
 * the size is not 473 x 368.
 */
#include "SplashPicture.h"

#include "Pictures.h"

namespace SplashPicture {

QImage Decoded()
{
    const std::string_view png = Png();
    QImage picture;
    if (picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG") &&
        picture.size() == QSize(473, 368))
        return picture.convertToFormat(QImage::Format_RGB32);
    return Pictures::SplashImage();
}

} // namespace SplashPicture
