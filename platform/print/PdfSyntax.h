#pragma once
// The few pieces of PDF syntax the writer needs. Numbers are written as
// Qt's PDF engine writes them (nine digits, cut rather than rounded), so a
// page written here places everything at the very values a page written
// through QPainter does, and both render alike to the last pixel.
#include <cstdint>
#include <string>
#include <string_view>

namespace PdfSyntax {

// The number and one blank after it.
void Real(std::string& out, double value);
void Int(std::string& out, int64_t value);
// Four hex digits, as a two-byte glyph code is written.
void Hex4(std::string& out, uint16_t value);
// zlib stream at a quick level.
std::string Deflate(std::string_view data);

} // namespace PdfSyntax
