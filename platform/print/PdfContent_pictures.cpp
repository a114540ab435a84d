// Pictures as the PDF pages carry them (PdfContent.h).
#include <QBuffer>
#include <QImageWriter>

#include "PdfContent.h"
#include "PdfSyntax.h"
#include "PictureCoding.h"

namespace PdfContent {

namespace {

// The soft mask, one byte a pixel, rows packed without padding. It comes back empty when no
// pixel's alpha is below 255, so an opaque picture carries no mask.
std::string Alpha(const QImage& image)
{
    std::string alpha(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()), '\0');
    bool masked = false;
    size_t k = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++k) {
            // k runs on across rows: in a picture 10 wide, x = 3 of row 2 lands at 23.
            alpha[k] = static_cast<char>(qAlpha(row[x]));
            masked |= qAlpha(row[x]) < 255;
        }
    }
    return masked ? PdfSyntax::Deflate(alpha) : std::string();
}

// Three bytes a pixel, so 10 by 4 pixels give 120 before deflating; alpha is dropped here and
// travels in the mask.
std::string Samples(const QImage& image)
{
    std::string rgb;
    rgb.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 3);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            rgb += static_cast<char>(qRed(row[x]));
            rgb += static_cast<char>(qGreen(row[x]));
            rgb += static_cast<char>(qBlue(row[x]));
        }
    }
    return PdfSyntax::Deflate(rgb);
}

} // namespace

// As Qt's engine encodes a picture: JPEG at its quality, or deflated
// samples where the picture goes lossless (PictureCoding).
Image Encode(const QImage& source)
{
    QImage image = source;
    // Samples and Alpha read rows as 32-bit QRgb with plain, not premultiplied, colours; both
    // formats kept here fit that.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    Image out;
    out.width = image.width();
    out.height = image.height();
    out.lossless = PictureCoding::Lossless(image);
    if (out.lossless) {
        out.data = Samples(image);
    } else {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        writer.write(image);
        out.data.assign(jpeg.constData(), static_cast<size_t>(jpeg.size()));
    }
    // JPEG holds no alpha, so the mask goes beside either coding. RGB32 is opaque by definition
    // and skips the scan.
    if (image.format() == QImage::Format_ARGB32) out.alpha = Alpha(image);
    return out;
}

} // namespace PdfContent
