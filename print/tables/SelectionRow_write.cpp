// Made rows go into the open table of the page.
#include "SelectionRow.h"

#include <algorithm>

#include "platform/print/PrintRecorder.h"

namespace modPrint {

void WriteSelectionRow(PrintRecorder& vs, const SelectionRow& row, int32_t r)
{
    vs.TableCell(PrintRecorder::CellRows) = r;
    vs.TableCell(PrintRecorder::CellRowHeight, r) = row.Height;
    for (int32_t c = 1; c <= kSelColumns; ++c) {
        const SelCell& cell = row[c];
        if (cell.ForeColor) vs.TableCell(PrintRecorder::CellForeColor, r, c) = *cell.ForeColor;
        if (cell.FontSize) vs.TableCell(PrintRecorder::CellFontSize, r, c) = *cell.FontSize;
        if (!cell.Text.empty()) vs.TableCell(PrintRecorder::CellText, r, c) = cell.Text;
    }
}

// A column aligned alike in every row is one setting, not one a cell.
void AlignSelectionRows(PrintRecorder& vs, const std::vector<SelectionRow>& rows, int32_t first)
{
    if (rows.empty()) return;
    const int32_t last = first + static_cast<int32_t>(rows.size()) - 1;
    for (int32_t c = 1; c <= kSelColumns; ++c) {
        const int32_t align = rows.front()[c].Align;
        if (std::all_of(rows.begin(), rows.end(), [&](const SelectionRow& row) { return row[c].Align == align; })) {
            vs.TableCell(PrintRecorder::CellAlign, first, c, last, c) = align;
            continue;
        }
        for (int32_t r = first; r <= last; ++r)
            vs.TableCell(PrintRecorder::CellAlign, r, c) = rows[static_cast<size_t>(r - first)][c].Align;
    }
}

}  // namespace modPrint
