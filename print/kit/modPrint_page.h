#pragma once
// Page furniture and row positions shared by every report.

#include <cstdint>
#include <string>

#include "texts/modPrint_rows.h"

class PrintRecorder;
class VSPrinter;
struct FloorRecord;
struct PrintSettings;

namespace modPrint {

inline constexpr const char* kCheckNote = "設計者にて使用可否をご確認下さい";

// Header, footer and margins of the open page, then the page number moves
// on. Header: title at the left, the project name in the centre (a blank
// when the header is off). Footer: "-n-" in the centre and the project date
// at the right (blanks when off), the note on a second line when asked.
// Margins: left as given (800 or 1080), top 800, right 1080, bottom 1080.
// The parts go to the engine as parts, so a bar in a name stays in it.
void SetPageHeaderFooter(const std::string& title, const FloorRecord& project, const PrintSettings& settings,
                         int32_t marginLeft, bool note);
// The margins alone, as SetPageHeaderFooter leaves them.
void SetPageMargins(PrintRecorder& vs, int32_t marginLeft);

// An empty line of a 20-point font, then the body size again.
void PrintBlankLine();
// The same on any recorder, back to the given body size.
void PrintBlankLine(PrintRecorder& vs, double baseFontSize);

// LineY at the installed LinePitch.
int32_t LineY(int32_t row, bool line);

// The text at (x, y) in the font in effect, without a line break.
void PrintTextAtXY(double x, double y, const std::string& text);
void PrintTextAtXY(PrintRecorder& vs, double x, double y, const std::string& text);

// The row pitch of the engine's current font: the height of "A" in whole
// twips, times 1.5, rounded down.
int32_t MeasureLinePitch(const VSPrinter& printer);

}  // namespace modPrint
