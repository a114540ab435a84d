// A made row goes into the open table of the page.
#include "SelectionRow.h"
#include "platform/print/VSPrinter.h"

namespace modPrint {

void WriteSelectionRow(VSPrinter& vs, const SelectionRow& row, int32_t r)
{
    vs.TableCell(VSPrinter::CellRows) = r;
    vs.TableCell(VSPrinter::CellRowHeight, r) = row.Height;
    for (int32_t c = 1; c <= kSelColumns; ++c) {
        const SelCell& cell = row[c];
        vs.TableCell(VSPrinter::CellAlign, r, c) = cell.Align;
        if (cell.ForeColor) vs.TableCell(VSPrinter::CellForeColor, r, c) = *cell.ForeColor;
        if (cell.FontSize) vs.TableCell(VSPrinter::CellFontSize, r, c) = *cell.FontSize;
        if (!cell.Text.empty()) vs.TableCell(VSPrinter::CellText, r, c) = cell.Text;
    }
}

}  // namespace modPrint
