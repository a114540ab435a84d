#pragma once
// The font program embedded for one face: its glyph outlines as Qt's PDF
// engine re-encodes them (read through Qt, curves brought back to
// quadratic ones in its way, no hinting), so glyphs render exactly as in a
// PDF Qt writes, whether the face has TrueType or CFF outlines.
#include <QByteArray>
#include <QPainterPath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class QRawFont;

namespace PdfGlyphs {

// The face's tables bound back into one font file, whose outlines Qt reads
// as it reads the face's own; empty when the tables give no outlines.
QByteArray Whole(const std::map<uint32_t, QByteArray>& tables);

// Each glyph's record for a TrueType glyph table, at 2048 units to the em
// (empty for a glyph without ink), read from a font made of the face's
// whole file at one pixel a unit without hinting; empty when that font is
// not valid.
std::map<uint16_t, std::string> Records(const QRawFont& units, int upem, const std::vector<uint16_t>& glyphs);

// One glyph's record from its outline in font units.
std::string Record(const QPainterPath& outline, int upem);

struct Glyph {
    std::string record;
    int advance = 0;  // in the face's units
    int bearing = 0;  // left side bearing, in the face's units
};

struct Metrics {
    int upem = 1000;
    int ascent = 0;
    int descent = 0;
    QByteArray hhea, os2, name;  // the face's tables, where it has them
};

// A TrueType program of these glyphs, renumbered in the order of their
// glyph ids from 0 (the face's glyph 0 first).
std::string Compact(const std::map<uint16_t, Glyph>& glyphs, const Metrics& metrics);

} // namespace PdfGlyphs
