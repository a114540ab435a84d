// Placement of the editor frame over the edited cell, and keeping it there
// while the grid scrolls or changes size. All positions are twips relative
// to the grid's client area (the viewport), where the grid reports its cells.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common/Fp.h"
#include "common/zQJComProc.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/widgets/VSFlexGrid.h"
#include "zQJCtlProc.h"
#include "zQJFlex7.h"

namespace {

using TwipsGeometry::SetGeometry;
using TwipsGeometry::SetGeometryKeepingHeight;

// Each placement step may fail on its own without undoing the others.
template <class F>
void Step(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
    }
}

} // namespace

int32_t zQJFlex7::GridWidthTw() const { return Twips::WholeX(mobjFlexGrid->width(), mobjFlexGrid); }

int32_t zQJFlex7::GridHeightTw() const { return Twips::WholeY(mobjFlexGrid->height(), mobjFlexGrid); }

// The top-left corner of the merged block, the size of the cell itself, each
// less the grid line; the button is 1.25 times as wide as the cell is high.
zQJFlex7::CellBox zQJFlex7::MeasureCell() const
{
    VSFlexGrid* g = mobjFlexGrid;
    const int32_t r = mlngInputRow, c = mlngInputCol, l = mlngGridLineWidth;
    int32_t r1 = r, c1 = c, r2 = r, c2 = c;
    g->GetMergedRange(r, c, r1, c1, r2, c2);
    CellBox box;
    box.x = zQJComProc::SafeCLng(g->Cell(VSFlexGrid::flexcpLeft, r1, c1));
    box.y = zQJComProc::SafeCLng(g->Cell(VSFlexGrid::flexcpTop, r1, c1));
    box.w = zQJComProc::SafeCLng(g->Cell(VSFlexGrid::flexcpWidth, r, c)) - l;
    box.h = zQJComProc::SafeCLng(g->Cell(VSFlexGrid::flexcpHeight, r, c)) - l;
    box.b = static_cast<int32_t>(Fp::RoundHalfEven(box.h * 1.25));
    return box;
}

bool zQJFlex7::FocusIsInside() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    if (mobjFlexGrid && mobjFlexGrid->isVisible() && (focus == mobjFlexGrid || focus == mobjFlexGrid->viewport()))
        return true;
    return mobjInputContainer && mobjInputContainer->isVisible() && mobjInputContainer->isAncestorOf(focus);
}

void zQJFlex7::PlaceForMode(const CellBox& c, bool load)
{
    const int32_t l = mlngGridLineWidth;
    QFrame* frame = mobjInputContainer;
    QPushButton* button = mobjInputButton;
    const std::string cellText = mstrOrgText;
    auto showButton = [&] {
        if (load && button) {
            button->show();
            button->raise();
        }
    };
    auto loadText = [&] {
        if (!load || !mobjInputTextBox) return;
        mobjInputTextBox->setText(QString::fromStdString(cellText));
        mobjInputTextBox->show();
    };
    auto loadList = [&] {
        if (!load || !mobjInputComboLst) return;
        mobjInputComboLst->setCurrentIndex(zQJCtlProc::FindComboText(mobjInputComboLst, cellText));
        mobjInputComboLst->show();
    };
    auto loadCombo = [&] {
        if (!load || !mobjInputComboCbo) return;
        // The index first: an index of -1 empties the text.
        mobjInputComboCbo->setCurrentIndex(zQJCtlProc::FindComboText(mobjInputComboCbo, cellText));
        mobjInputComboCbo->setEditText(QString::fromStdString(cellText));
        mobjInputComboCbo->show();
    };
    switch (mintInputMode) {
    case 1:
        Step([&] { SetGeometry(frame, c.x + c.w - c.b, c.y, c.b, c.h); });
        Step([&] { SetGeometry(button, 0, 0, c.b, c.h); });
        Step(showButton);
        break;
    case 2:
    case 5:
        Step([&] { SetGeometry(frame, c.x, c.y, c.w, c.h); });
        if (mintInputMode == 5) Step([&] { SetGeometry(button, c.w - c.b, 0, c.b, c.h); });
        Step([&] { SetGeometryKeepingHeight(mobjInputComboLst, -2 * l, -3 * l, c.w + 4 * l); });
        if (mintInputMode == 5) Step(showButton);
        Step(loadList);
        break;
    case 3:
        Step([&] { SetGeometry(frame, c.x, c.y, c.w, c.h); });
        Step([&] { SetGeometry(mobjInputTextBox, 0, 0, c.w, c.h); });
        Step(loadText);
        break;
    case 4:
    case 9:
    case 7:
    case 10:
        Step([&] { SetGeometry(frame, c.x, c.y, c.w, c.h); });
        if (mintInputMode == 7 || mintInputMode == 10) Step([&] { SetGeometry(button, c.w - c.b, 0, c.b, c.h); });
        Step([&] { SetGeometryKeepingHeight(mobjInputComboCbo, -2 * l, -3 * l, c.w + 4 * l); });
        if (mintInputMode == 7 || mintInputMode == 10) Step(showButton);
        Step(loadCombo);
        break;
    case 6:
    case 11:
        Step([&] { SetGeometry(frame, c.x, c.y, c.w, c.h); });
        Step([&] { SetGeometry(button, c.w - c.b, 0, c.b, c.h); });
        Step([&] { SetGeometry(mobjInputTextBox, 0, 0, c.w - c.h, c.h); });
        Step(showButton);
        Step(loadText);
        break;
    case 8:
        // The cell's swatch stays visible in the square left of the frame.
        Step([&] { SetGeometry(frame, c.x + c.h, c.y, c.w - c.h, c.h); });
        Step([&] { SetGeometry(button, c.w - c.h - c.b, 0, c.b, c.h); });
        Step([&] { SetGeometry(mobjInputTextBox, 0, 0, c.w - 2 * c.h, c.h); });
        Step(showButton);
        Step(loadText);
        break;
    default: break;
    }
    // The button lies over the end of a text box.
    if (button && button->isVisible()) Step([&] { button->raise(); });
}

void zQJFlex7::ShowInput()
{
    const bool inside = FocusIsInside();
    mblnInputHiding = true;
    mobjInputContainer->hide();
    for (QWidget* w : {static_cast<QWidget*>(mobjInputTextBox.data()), static_cast<QWidget*>(mobjInputComboLst.data()),
                       static_cast<QWidget*>(mobjInputComboCbo.data()), static_cast<QWidget*>(mobjInputButton.data())})
        if (w) w->hide();
    mblnInputHiding = false;
    if (IsRowHidden(mlngInputRow) || IsColHidden(mlngInputCol)) return;

    const CellBox box = MeasureCell();
    mstrOrgText = mobjFlexGrid->TextMatrix(mlngInputRow, mlngInputCol);
    mblnTextSetting = true;
    PlaceForMode(box, true);
    mblnTextSetting = false;

    mobjInputContainer->show();
    mobjInputContainer->raise();
    mobjFlexGrid->Refresh();
    if (inside) Step([&] { if (QWidget* t = FocusTargetOfMode(); t && t->isVisible()) t->setFocus(); });
    Step([&] { mobjFlexGrid->ShowCell(mlngInputRow, mlngInputCol); });
}

void zQJFlex7::RepositionInput(bool vblnKeepCapture)
{
    if (mintInputMode == 0 || !mobjFlexGrid || !mobjInputContainer) return;
    const bool inside = FocusIsInside();
    const bool inView = IsCellInView(INT32_MIN, INT32_MIN);
    if (!inView && inside && mobjFlexGrid->isVisible()) {
        if (vblnKeepCapture && mobjInputContainer->isVisible()) RaiseValidate();
        // Hidden first, or the grid's got-focus would hand the focus straight
        // back to the editor.
        mobjInputContainer->hide();
        if (vblnKeepCapture) SetFocusKeepCapture(mobjFlexGrid);
        else Step([&] { mobjFlexGrid->setFocus(Qt::OtherFocusReason); });
    }
    mobjInputContainer->setVisible(inView);
    if (!inView) return;
    if (IsRowHidden(mlngInputRow) || IsColHidden(mlngInputCol)) {
        mobjInputContainer->hide();
        return;
    }
    const CellBox box = MeasureCell();
    PlaceForMode(box, false);
    if (!inside) return;
    QWidget* target = FocusTargetOfMode();
    if (!target || !target->isVisible()) return;
    if (vblnKeepCapture) SetFocusKeepCapture(target);
    else Step([&] { target->setFocus(Qt::OtherFocusReason); });
}

void zQJFlex7::MeasureClientArea()
{
    if (!mobjFlexGrid) return;
    mlngClientHeight = GridHeightTw();
    if (prp_HScroll()) mlngClientHeight -= mlngHScrollHeight;
    mlngClientWidth = GridWidthTw();
    if (prp_VScroll()) mlngClientWidth -= mlngVScrollWidth;
}

bool zQJFlex7::IsCellInView(int32_t vlngRow, int32_t vlngCol) const
{
    if (vlngRow == INT32_MIN || vlngCol == INT32_MIN) {
        vlngRow = mlngInputRow;
        vlngCol = mlngInputCol;
    }
    const VSFlexGrid* g = mobjFlexGrid;
    const int32_t r = vlngRow, c = vlngCol;
    const int32_t rows = g->Rows(), cols = g->Cols(), top = g->TopRow(), left = g->LeftCol();
    const int32_t bottom = g->BottomRow(), right = g->RightCol();
    const int32_t headRows = g->FixedRows() + g->FrozenRows(), headCols = g->FixedCols() + g->FrozenCols();
    if (r < 0 || r > rows - 1 || c < 0 || c > cols - 1) return false;
    if (!g->RowIsVisible(r) || !g->ColIsVisible(c)) return false;
    if (top <= r && r < bottom && left <= c && c < right) return true;

    int32_t sum = 0;
    for (int32_t i = 0; i < headRows; ++i) sum += g->RowHeight(i);
    int32_t lastRow = 0;
    for (int32_t i = top; i < rows; ++i) {
        if (g->RowHidden(i)) continue;
        if (sum + g->RowHeight(i) > mlngClientHeight) break;
        sum += g->RowHeight(i);
        lastRow = i;
    }
    if ((headRows - 1 < r && r < top) || r > lastRow) return false;

    sum = 0;
    for (int32_t i = 0; i < headCols; ++i) sum += g->ColWidth(i);
    int32_t lastCol = left;
    for (int32_t i = left; i < cols; ++i) {
        if (g->ColHidden(i)) continue;
        if (sum + g->ColWidth(i) > mlngClientWidth) break;
        sum += g->ColWidth(i);
        lastCol = i;
    }
    return !((headCols - 1 < c && c < left) || c > lastCol);
}

bool zQJFlex7::IsRowHidden(int32_t vlngRow) const
{
    return mobjFlexGrid->RowHidden(vlngRow) || mobjFlexGrid->RowHeight(vlngRow) == 0;
}

bool zQJFlex7::IsColHidden(int32_t vlngCol) const
{
    return mobjFlexGrid->ColHidden(vlngCol) || mobjFlexGrid->ColWidth(vlngCol) == 0;
}
