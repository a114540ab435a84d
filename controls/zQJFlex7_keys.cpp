// Enter and the arrow keys as moves to the next usable cell, as in a
// spreadsheet; at the edge of the grid the edit is committed and the owner
// told through MoveExit.
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/KeyCodes.h"
#include "platform/widgets/VSFlexGrid.h"
#include "zQJCtlProc.h"
#include "zQJFlex7.h"

// The move a key asks for: the arrows without Shift while the editor does
// not take them, Enter (with Shift, backwards) by the move mode.
zQJFlex7::MoveDir zQJFlex7::KeyDirection(int keyCode, int shift) const
{
    MoveDir dir = MoveDir::None;
    if (!mblnKeyToEditor && shift == 0) {
        switch (keyCode) {
        case UiKeys::vbKeyUp: dir = MoveDir::Up; break;
        case UiKeys::vbKeyDown: dir = MoveDir::Down; break;
        case UiKeys::vbKeyLeft: dir = MoveDir::Left; break;
        case UiKeys::vbKeyRight: dir = MoveDir::Right; break;
        default: break;
        }
    }
    if (keyCode == UiKeys::vbKeyReturn) {
        const bool vertical = mintMoveMode == 1 || mintMoveMode == 3;
        const bool horizontal = mintMoveMode == 2 || mintMoveMode == 4;
        if (shift == 0) dir = vertical ? MoveDir::Down : horizontal ? MoveDir::Right : MoveDir::None;
        else if (shift == UiKeys::vbShiftMask) dir = vertical ? MoveDir::Up : horizontal ? MoveDir::Left : MoveDir::None;
    }
    return dir;
}

// The next usable (shown) cell from (row, col) in that direction; at the
// end of a column or row the move modes 3 and 4 go on in the next one.
// False at the edge of the grid.
bool zQJFlex7::NextCell(MoveDir dir, int32_t& row, int32_t& col) const
{
    const VSFlexGrid* g = mobjFlexGrid;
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
    int32_t tr = -1, tc = -1;
    switch (dir) {
    case MoveDir::Up: tr = rowFrom(row - 1, -1); tc = col; break;
    case MoveDir::Down: tr = rowFrom(row + 1, 1); tc = col; break;
    case MoveDir::Left: tc = colFrom(col - 1, -1); tr = row; break;
    case MoveDir::Right: tc = colFrom(col + 1, 1); tr = row; break;
    default: break;
    }
    const bool found = dir == MoveDir::Up || dir == MoveDir::Down ? tr != -1 : tc != -1;
    if (!found) {
        tr = tc = -1;
        if (mintMoveMode == 3 || mintMoveMode == 4) {
            switch (dir) {
            case MoveDir::Up:
                if ((tc = colFrom(col - 1, -1)) != -1) tr = rowFrom(rows - 1, -1);
                break;
            case MoveDir::Down:
                if ((tc = colFrom(col + 1, 1)) != -1) tr = rowFrom(fixedRows, 1);
                break;
            case MoveDir::Left:
                if ((tr = rowFrom(row - 1, -1)) != -1) tc = colFrom(cols - 1, -1);
                break;
            case MoveDir::Right:
                if ((tr = rowFrom(row + 1, 1)) != -1) tc = colFrom(fixedCols, 1);
                break;
            default: break;
            }
        }
        if (tr == -1 || tc == -1) return false;
    }
    row = tr;
    col = tc;
    return true;
}

// The edge: nothing further to enter. The edit is committed, its text
// selected, and the owner told.
void zQJFlex7::LeaveAtEdge(int keyCode, int shift)
{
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
    Raise([&] { emit MoveExit(mlngInputRow, mlngInputCol, keyCode, shift); });
}

void zQJFlex7::MoveByKey(int& rintKeyCode, int& rintShift)
{
    if (!mobjFlexGrid) return;
    const MoveDir dir = KeyDirection(rintKeyCode, rintShift);
    if (mblnMultiSelect && (dir == MoveDir::Left || dir == MoveDir::Right)) ApplySelectMode(1);
    if (dir == MoveDir::None) return;

    const int keyIn = rintKeyCode, shiftIn = rintShift;
    try {
        int32_t row = mlngInputRow, col = mlngInputCol;
        // Every pass moves the candidate on, so refusals end at the edge.
        while (NextCell(dir, row, col)) {
            bool allow = true;
            Raise([&] { emit BeforeReturnMove(row, col, allow); });
            if (!allow) continue;
            ValidateAndFocus(mobjFlexGrid);
            mobjFlexGrid->Select(row, col);
            rintKeyCode = 0;
            rintShift = 0;
            return;
        }
    } catch (...) {
    }
    LeaveAtEdge(keyIn, shiftIn);
    rintKeyCode = 0;
    rintShift = 0;
}
