#pragma once
// The font program embedded for one face: its glyph outlines as Qt's PDF
// engine re-encodes them (read through Qt, curves brought back to
// quadratic ones in its way, no hinting), so glyphs render exactly as in a
// PDF Qt writes. Glyph ids stay as in the face; unused ones are empty.
#include <QByteArray>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace PdfGlyphs {

// The face's tables by tag; empty when the face cannot be read.
std::string TrueType(const std::map<uint32_t, QByteArray>& tables, const std::set<uint16_t>& glyphs);

} // namespace PdfGlyphs
