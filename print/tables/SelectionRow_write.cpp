// Made rows go into the open table of the page.
#include "SelectionRow.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "platform/print/PrintRecorder.h"

namespace modPrint {

void WriteSelectionRow(PrintRecorder& vs, const SelectionRow& row, int32_t r)
{
    vs.TableCell(PrintRecorder::CellRows) = r;
    vs.TableCell(PrintRecorder::CellRowHeight, r) = row.Height;
    for (int32_t c = 1; c <= kSelColumns; ++c)
        if (!row[c].Text.empty()) vs.TableCell(PrintRecorder::CellText, r, c) = row[c].Text;
}

namespace {

// One setting of a column: where every row has it alike, one for the rows
// (none where none has it), else one a cell that has it.
template <class Of>
void SetColumn(PrintRecorder& vs, int32_t setting, const std::vector<SelectionRow>& rows, int32_t first, int32_t c,
               Of of)
{
    const auto value = of(rows.front()[c]);
    if (std::all_of(rows.begin(), rows.end(), [&](const SelectionRow& row) { return of(row[c]) == value; })) {
        if (value) vs.TableCell(setting, first, c, first + static_cast<int32_t>(rows.size()) - 1, c) = *value;
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const auto v = of(rows[i][c])) vs.TableCell(setting, first + static_cast<int32_t>(i), c) = *v;
}

}  // namespace

// Rows mostly format a column alike: one setting a column, not one a cell.
void FormatSelectionRows(PrintRecorder& vs, const std::vector<SelectionRow>& rows, int32_t first)
{
    if (rows.empty()) return;
    for (int32_t c = 1; c <= kSelColumns; ++c) {
        SetColumn(vs, PrintRecorder::CellAlign, rows, first, c,
                  [](const SelCell& cell) { return std::optional<int32_t>(cell.Align); });
        SetColumn(vs, PrintRecorder::CellForeColor, rows, first, c, [](const SelCell& cell) { return cell.ForeColor; });
        SetColumn(vs, PrintRecorder::CellFontSize, rows, first, c, [](const SelCell& cell) { return cell.FontSize; });
    }
}

}  // namespace modPrint
