// Enter and the arrow keys as moves to the next usable cell, as in a
// spreadsheet; at the edge of the grid the edit is committed and the owner
// told through MoveExit.
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/KeyCodes.h"
#include "platform/widgets/VSFlexGrid.h"
#include "zQJCtlProc.h"
#include "zQJFlex7.h"

namespace {

enum class Dir { None, Up, Down, Left, Right };

} // namespace

void zQJFlex7::MoveByKey(int& rintKeyCode, int& rintShift)
{
    if (!mobjFlexGrid) return;
    Dir dir = Dir::None;
    if (!mblnKeyToEditor && rintShift == 0) {
        switch (rintKeyCode) {
        case UiKeys::vbKeyUp: dir = Dir::Up; break;
        case UiKeys::vbKeyDown: dir = Dir::Down; break;
        case UiKeys::vbKeyLeft: dir = Dir::Left; break;
        case UiKeys::vbKeyRight: dir = Dir::Right; break;
        default: break;
        }
    }
    if (rintKeyCode == UiKeys::vbKeyReturn) {
        const bool vertical = mintMoveMode == 1 || mintMoveMode == 3;
        const bool horizontal = mintMoveMode == 2 || mintMoveMode == 4;
        if (rintShift == 0) dir = vertical ? Dir::Down : horizontal ? Dir::Right : Dir::None;
        else if (rintShift == UiKeys::vbShiftMask) dir = vertical ? Dir::Up : horizontal ? Dir::Left : Dir::None;
    }
    if (mblnMultiSelect && (dir == Dir::Left || dir == Dir::Right)) ApplySelectMode(1);
    if (dir == Dir::None) return;

    const int keyIn = rintKeyCode, shiftIn = rintShift;
    VSFlexGrid* g = mobjFlexGrid;
    const bool wrap = mintMoveMode == 3 || mintMoveMode == 4;
    try {
        const int32_t rows = g->Rows(), cols = g->Cols(), fixedRows = g->FixedRows(), fixedCols = g->FixedCols();
        auto rowFrom = [&](int32_t from, int step) {
            for (int32_t r = from; r >= fixedRows && r <= rows - 1; r += step)
                if (!IsRowHidden(r)) return r;
            return -1;
        };
        auto colFrom = [&](int32_t from, int step) {
            for (int32_t c = from; c >= fixedCols && c <= cols - 1; c += step)
                if (!IsColHidden(c)) return c;
            return -1;
        };
        int32_t row = mlngInputRow, col = mlngInputCol;
        // Every pass moves the candidate on, so refusals end at the edge.
        for (;;) {
            int32_t tr = -1, tc = -1;
            switch (dir) {
            case Dir::Up: tr = rowFrom(row - 1, -1); tc = col; break;
            case Dir::Down: tr = rowFrom(row + 1, 1); tc = col; break;
            case Dir::Left: tc = colFrom(col - 1, -1); tr = row; break;
            case Dir::Right: tc = colFrom(col + 1, 1); tr = row; break;
            default: break;
            }
            const bool found = dir == Dir::Up || dir == Dir::Down ? tr != -1 : tc != -1;
            if (!found) {
                tr = tc = -1;
                if (wrap) {
                    switch (dir) {
                    case Dir::Up:
                        if ((tc = colFrom(col - 1, -1)) != -1) tr = rowFrom(rows - 1, -1);
                        break;
                    case Dir::Down:
                        if ((tc = colFrom(col + 1, 1)) != -1) tr = rowFrom(fixedRows, 1);
                        break;
                    case Dir::Left:
                        if ((tr = rowFrom(row - 1, -1)) != -1) tc = colFrom(cols - 1, -1);
                        break;
                    case Dir::Right:
                        if ((tr = rowFrom(row + 1, 1)) != -1) tc = colFrom(fixedCols, 1);
                        break;
                    default: break;
                    }
                }
                if (tr == -1 || tc == -1) break;
            }
            row = tr;
            col = tc;
            bool allow = true;
            Raise([&] { emit BeforeReturnMove(row, col, allow); });
            if (!allow) continue;
            ValidateAndFocus(g);
            g->Select(row, col);
            rintKeyCode = 0;
            rintShift = 0;
            return;
        }
    } catch (...) {
    }

    // The edge: nothing further to enter.
    CommitInput();
    switch (mintInputMode) {
    case 3:
    case 6:
    case 11: zQJCtlProc::SelectAllText(mobjInputTextBox); break;
    case 4:
    case 7:
    case 9:
    case 10: zQJCtlProc::SelectAllText(mobjInputComboCbo); break;
    default: break;
    }
    Raise([&] { emit MoveExit(mlngInputRow, mlngInputCol, keyIn, shiftIn); });
    rintKeyCode = 0;
    rintShift = 0;
}
