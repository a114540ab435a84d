#pragma once
// The strength sheet's chart block 耐力図: the M–Q interaction lines of the
// opening's ring with their capacity points, the design points judged
// against them, the legend 凡例 and the frame.

struct PrintSettings;

namespace modPrint {

struct SheetData;

// Draws the block on the kit's engine and sets the print chart's scales
// and offset. A design point drawn inside its line sets its PointInside
// flag. Without a result, or for an NG opening whose typed forces are not
// to be shown (Sekkei 0, FigView 0), only title, legend and frame appear.
void PrintSheetChart(SheetData& sheet, const PrintSettings& settings);

}  // namespace modPrint
