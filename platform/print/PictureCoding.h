#pragma once
// How a picture goes into a PDF file, decided alike for the program's own
// writer and for Qt's: line art and pictures of few colours lossless
// (deflated), photographs as JPEG.
#include <QImage>

namespace PictureCoding {

// At most this many colours (alpha included) counts as few.
inline constexpr int kFewColours = 256;

bool Lossless(const QImage& image);

} // namespace PictureCoding
