// A made row goes into the open table of the page.
#include "SelectionRow.h"
#include "platform/print/PrintRecorder.h"

namespace modPrint {

void WriteSelectionRow(PrintRecorder& vs, const SelectionRow& row, int32_t r)
{
    vs.TableCell(PrintRecorder::CellRows) = r;
    vs.TableCell(PrintRecorder::CellRowHeight, r) = row.Height;
    for (int32_t c = 1; c <= kSelColumns; ++c) {
        const SelCell& cell = row[c];
        vs.TableCell(PrintRecorder::CellAlign, r, c) = cell.Align;
        if (cell.ForeColor) vs.TableCell(PrintRecorder::CellForeColor, r, c) = *cell.ForeColor;
        if (cell.FontSize) vs.TableCell(PrintRecorder::CellFontSize, r, c) = *cell.FontSize;
        if (!cell.Text.empty()) vs.TableCell(PrintRecorder::CellText, r, c) = cell.Text;
    }
}

}  // namespace modPrint
