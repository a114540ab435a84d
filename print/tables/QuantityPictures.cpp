/*
 * Ties each picture key to its nominal size and drawing function, and hands a request by key on to
 * DrawPicture.
 */
#include "QuantityPictures.h"

#include <array>

namespace dlg印刷用画像 {

namespace {

constexpr std::array<Picture, 3> kPictures{{
    {"picS造別紙2", 1850, 640, DrawArrangementS},
    {"picS造別紙", 1850, 640, DrawArrangementS},
    {"picSRC造別紙", 1850, 640, DrawArrangementSRC},
}};

}  // namespace

// The span views an array of static storage, so callers may keep it.
std::span<const Picture> QuantityTablePictures() { return kPictures; }

}  // namespace dlg印刷用画像

namespace modPrint {

bool DrawQuantityPicture(VSPrinter& vs, std::string_view key, double x, double y, double width, double height)
{
    return dlg印刷用画像::DrawPicture(vs, key, x, y, width, height);
}

}  // namespace modPrint
