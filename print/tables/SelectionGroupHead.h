#pragma once
// The top of every page of a selection-table group and the page's table:
// on a group's first page the title, the legend picture with its letters,
// the explanation of symbols and notes in a frame; on its further pages the
// table only. Leaves the table open with its column header in row 1, the
// font at 8 pt, the text angle 0 and the left margin 900.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FloorRecord;
class PrintRecorder;

namespace modPrint {

inline constexpr int32_t kSelHeaderRow = 1;

// The legend picture of the group (a key of the picture registry).
std::string_view SelLegendKey(int32_t group);

// The group's column widths in twips for a table from the left margin left
// on a page pageWidth wide: as the layout gives them, or narrower in
// proportion where their sum would bring the table nearer than 5 mm to the
// paper's right edge.
std::vector<double> SelColumnWidths(int32_t group, double pageWidth, double left);

// Draws on the kit's engine; reads the kit's SelRowsPerPage.
void PrintSelectionGroupHead(int32_t group, const FloorRecord& project, bool withLegend);

// The head of a group's first page, legend and all, on any recorder,
// without the kit: the pitch as SelPitchText gives it, the table sized for
// budget rows, the font left at baseFontSize under the frame as the kit's
// blank line leaves it.
void PrintSelectionFirstHead(PrintRecorder& vs, int32_t group, const std::string& pitch, int32_t budget,
                             double baseFontSize);
// The head of a group's further page on any recorder, without the kit: the
// pitch as SelPitchText gives it, the table sized for budget rows.
void PrintSelectionFurtherHead(PrintRecorder& vs, int32_t group, const std::string& pitch, int32_t budget);
// The pitch of the group's continuous openings, as the table's header shows it.
std::string SelPitchText(int32_t group, const FloorRecord& project);

}  // namespace modPrint
