#pragma once
// One recorded page as a PDF content stream, built on its own so that pages
// can be built side by side. Everything is placed at the values Qt's PDF
// engine would write for the same page, but each text is one run of glyphs
// and the graphics state is set only when it changes.
#include <QImage>
#include <QLineF>
#include <string>
#include <vector>

#include "PrintPage.h"

class PdfFace;
class PdfFontSet;

namespace PdfContent {

struct Image {
    int width = 0;
    int height = 0;
    bool lossless = false;
    std::string data;   // deflated RGB samples where lossless, else JPEG
    std::string alpha;  // deflated 8-bit soft mask, empty when opaque
};

struct Page {
    bool landscape = false;
    std::string stream;  // deflated
    std::vector<const PdfFace*> fonts;  // the faces the page names /F0, /F1…
    std::vector<Image> images;  // named /Im0, /Im1… in the stream
};

Page Build(const PrintPage& page, PdfFontSet& fonts);

// As Qt's engine encodes a picture: JPEG at its quality, or deflated
// samples where the picture goes lossless (PictureCoding).
Image Encode(const QImage& source);

// Across (left to right) or down (top to bottom) rules, each followed by
// the later rules that start where it ends in its direction; a rule of any
// other direction stays as it is.
std::vector<QLineF> JoinedRules(const std::vector<QLineF>& lines);

} // namespace PdfContent
