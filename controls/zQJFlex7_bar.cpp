// The current-row bar, wheel scrolling over shown rows, the list-box row
// selection with Delete, header tooltips and the appended last row.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"
#include "platform/widgets/VbColor.h"
#include "common/zQJComProc.h"
#include "zQJFlex7.h"

namespace {

constexpr int32_t kActiveTitle = static_cast<int32_t>(0x80000002);
constexpr int32_t kInactiveTitle = static_cast<int32_t>(0x80000003);

int32_t Lng(const Variant& v)
{
    return zQJComProc::SafeCLng(v);
}

} // namespace

void zQJFlex7::HideCurrentLine()
{
    if (mobjCurrentLine) mobjCurrentLine->hide();
}

void zQJFlex7::ShowCurrentLine()
{
    if (!mobjCurrentLine) return;
    try {
        VSFlexGrid* g = mobjFlexGrid;
        if (!g) return HideCurrentLine();
        const int32_t row = g->Row();
        if (row > g->Rows() - 1 || row < g->FixedRows()) return HideCurrentLine();

        bool shown = g->RowIsVisible(row);
        if (shown && (row >= g->BottomRow() || row < g->TopRow())) {
            const int32_t head = g->FrozenRows() + g->FixedRows();
            int32_t height = 0;
            for (int32_t r = 0; r < head; ++r) height += g->RowHeight(r);
            int32_t last = 0;
            for (int32_t r = g->TopRow(); r < g->Rows(); ++r) {
                if (g->RowHidden(r)) continue;
                if (height + g->RowHeight(r) > mlngClientHeight) break;
                height += g->RowHeight(r);
                last = r;
            }
            shown = row >= head ? (row >= g->TopRow() && last >= row) : last >= row;
        }
        if (!shown) return HideCurrentLine();

        const QWidget* active = g->window()->focusWidget();
        bool focused = false;
        if (active) {
            focused = active == g || active == g->viewport();
            for (const QWidget* w : {static_cast<const QWidget*>(mobjInputTextBox.data()),
                                     static_cast<const QWidget*>(mobjInputComboLst.data()),
                                     static_cast<const QWidget*>(mobjInputComboCbo.data()),
                                     static_cast<const QWidget*>(mobjInputButton.data())})
                if (w && (active == w || w->isAncestorOf(active))) focused = true;
        }
        const int32_t colour = focused ? kActiveTitle : kInactiveTitle;
        if (colour != currentLineColor_) {
            QPalette p = mobjCurrentLine->palette();
            p.setColor(mobjCurrentLine->backgroundRole(), VbColor::ToQColor(colour));
            mobjCurrentLine->setPalette(p);
            currentLineColor_ = colour;
        }

        const int32_t col = g->Col();
        const int32_t top = Lng(g->Cell(VSFlexGrid::flexcpTop, row, col)) + g->RowHeight(row) - mlngGridLineWidth;
        int32_t width = GridWidthTw();
        if (!g->ExtendLastCol()) {
            const int32_t right = g->RightCol();
            width = Lng(g->Cell(VSFlexGrid::flexcpLeft, row, right)) + g->ColWidth(right);
        }
        mobjCurrentLine->setGeometry(0, Twips::ToPixelsY(top, g), Twips::ToPixelsX(width, g),
                                     mobjCurrentLine->height());
        mobjCurrentLine->show();
        mobjCurrentLine->raise();
    } catch (...) {
        HideCurrentLine();
    }
}

// Every wheel turn that would reach the grid or a closed editor scrolls the
// grid here, by the system's lines of shown rows per notch; over an open
// list the list scrolls itself. A turn reported with the pointer outside the
// grid goes on to the form.
bool zQJFlex7::WheelToGrid(QObject* watched, QEvent* event)
{
    VSFlexGrid* g = mobjFlexGrid;
    if (!g || watched == lstPopup_ || watched == cboPopup_) return false;
    auto* e = static_cast<QWheelEvent*>(event);
    if (watched == g || watched == g->viewport()) {
        const auto* from = static_cast<QWidget*>(watched);
        const QPoint p = from->mapTo(g, e->position().toPoint());
        if (p.x() < 0 || p.x() > g->width() || p.y() < 0 || p.y() > g->height()) {
            if (QWidget* form = g->parentWidget()) {
                QWheelEvent copy(QPointF(g->mapTo(form, p)), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                                 e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source());
                QApplication::sendEvent(form, &copy);
            }
            return true;
        }
    } else {
        for (QComboBox* combo : {mobjInputComboLst.data(), mobjInputComboCbo.data()})
            if (combo && watched == combo && combo->view() && combo->view()->isVisible()) return false;
    }
    e->accept();
    // Fine-grained wheels report parts of a notch; a notch or more is one step.
    wheelRest_ += e->angleDelta().y();
    if (std::abs(wheelRest_) < 120) return true;
    const int delta = wheelRest_;
    wheelRest_ = 0;
    const int32_t lines = std::max(1, QApplication::wheelScrollLines());
    const int32_t target =
        zQJFlex7Text::WheelTarget(g->TopRow(), g->Rows(), delta, lines, [this](int32_t r) { return IsRowHidden(r); });
    if (target != -1) g->SetTopRow(target);
    return true;
}

void zQJFlex7::Set_SelectMode(uint8_t vbytMode)
{
    if (mblnMultiSelect) ApplySelectMode(vbytMode);
}

void zQJFlex7::ApplySelectMode(uint8_t mode)
{
    VSFlexGrid* g = mobjFlexGrid;
    if (!g) return;
    if (mode == 1) {
        if (g->SelectionMode() == VSFlexGrid::flexSelectionFree) return;
        g->SetHighLight(0);
        g->SetSelectionMode(VSFlexGrid::flexSelectionFree);
        g->SetAllowSelection(false);
        // Collapses the selection to the current cell without leaving it.
        g->Select(g->Row(), g->Col());
        return;
    }
    if (g->SelectionMode() == VSFlexGrid::flexSelectionListBox) return;
    g->SetHighLight(1);
    g->SetSelectionMode(VSFlexGrid::flexSelectionListBox);
    g->SetAllowSelection(true);
    Input_Reset(false);
}

void zQJFlex7::OnBeforeMouseDown(int button, int shift)
{
    if (!mblnMultiSelect || button != 1) return;
    uint8_t mode = 1;
    if (mobjFlexGrid->MouseCol() <= mobjFlexGrid->FixedCols() - 1) mode = 2;
    else if (shift == 1 || shift == 2) mode = 2;
    ApplySelectMode(mode);
}

void zQJFlex7::RaiseDeleteRow()
{
    const int32_t n = mobjFlexGrid->SelectedRows();
    std::vector<int32_t> rows(static_cast<std::size_t>(n) + 1, 0);
    for (int32_t k = 1; k <= n; ++k) rows[static_cast<std::size_t>(k)] = mobjFlexGrid->SelectedRow(k - 1);
    bool reflect = false;
    Raise([&] { emit DeleteRow(rows, n, reflect); });
}

void zQJFlex7::OnMouseMove()
{
    if (!mblnToolTipSort && !mblnToolTipMultiSelect) return;
    VSFlexGrid* g = mobjFlexGrid;
    const int32_t r = g->MouseRow(), c = g->MouseCol();
    std::string text;
    if (mblnToolTipSort && c >= g->FixedCols() && r >= 0 && r <= g->FixedRows() - 1)
        text = "項目をクリックすると並べ替えを行います。";
    if (mblnToolTipMultiSelect && r >= g->FixedRows() && c >= 0 && c <= g->FixedCols() - 1)
        text = "ドラッグまたはCtl、Shitｷｰを押しながらクリックすると複数選択ができます。";
    if (g->ToolTipText() != text) g->SetToolTipText(text);
}

void zQJFlex7::AppendRowIfLast()
{
    if (!mblnAddEndRow || !mobjFlexGrid) return;
    if (mobjFlexGrid->Rows() != mlngInputRow + 1) return;
    mobjFlexGrid->SetRows(mobjFlexGrid->Rows() + 1);
    Raise([this] { emit AddEndRow(); });
}
