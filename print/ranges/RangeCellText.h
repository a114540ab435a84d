#pragma once
// Texts of the range table's cells, without a printer: the column padding
// of a number, the fitting of an admissible-range text into its cell and
// the depth limit behind "はり成NG". The report font gives every half-width
// character the same width, so blanks put in front align a text.
#include <cstdint>
#include <string>

struct SectionData;

namespace modPrint {

// Blanks in front until the decimal point is the 6th character, or a whole
// number ends in the 5th: "6000" → " 6000", "12.5" → "   12.5".
std::string PadDecimalColumn(const std::string& text);

// Fit a range text into a 1000-twip cell (four ring types a page) or into
// the wide cell of the A and B page. The text is rewritten in place; the
// answer is the font size the cell needs (0: the caller's size).
double FitRangeCell(std::string& text);
double FitRangeCellWide(std::string& text);

// A built-up section (series 3) deeper than 2400 in an S beam (kouzou 1),
// 1200 in any other; rolled sections never.
bool IsBeamDepthOverLimit(int32_t kouzou, int32_t series, const SectionData& section);

}  // namespace modPrint
