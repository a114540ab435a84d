// Mouse, keys, wheel, focus and in-place editing of the grid.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>

#include "VSFlexGrid.h"
#include "GridIndex.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/KeyCodes.h"

namespace {

// Marks the editor while its lost focus ends the edit.
constexpr const char* kLeaving = "welkorEditorLeaving";

using GridIndex::U;

int ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int ButtonsOf(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

} // namespace

QRect VSFlexGrid::CellRectPx(int32_t r, int32_t c) const
{
    const int32_t top = RowTop(r), left = ColLeft(c);
    return QRect(QPoint(Px(left), Py(top)), QPoint(Px(left + ShownWidth(c)) - 1, Py(top + ShownHeight(r)) - 1));
}

void VSFlexGrid::HitTest(const QPoint& pos, int32_t& row, int32_t& col) const
{
    EnsureShown();
    row = col = -1;
    int32_t y = 0;
    for (int32_t r = 0; r < HeadRows() && row < 0; ++r) {
        if (!Shown(r)) continue;
        if (pos.y() >= Py(y) && pos.y() < Py(y + RowHeight(r))) row = r;
        y += RowHeight(r);
    }
    for (auto it = std::lower_bound(order_.begin(), order_.end(), topRow_); row < 0 && it != order_.end(); ++it) {
        if (Py(y) > pos.y()) break;
        if (pos.y() < Py(y + RowHeight(*it))) row = *it;
        y += RowHeight(*it);
    }
    int32_t x = 0, last = -1;
    for (int32_t c = 0; c < HeadCols() && col < 0; ++c) {
        if (!ColShown(c)) continue;
        if (pos.x() >= Px(x) && pos.x() < Px(x + ColWidth(c))) col = c;
        x += ColWidth(c);
        last = c;
    }
    for (auto it = std::lower_bound(colOrder_.begin(), colOrder_.end(), leftCol_); col < 0 && it != colOrder_.end();
         ++it) {
        if (Px(x) > pos.x()) break;
        if (pos.x() < Px(x + ColWidth(*it))) col = *it;
        x += ColWidth(*it);
        last = *it;
    }
    if (col < 0 && extendLastCol_ && pos.x() >= Px(x) && pos.x() < viewport()->width()) col = last;
    if (row < 0 || col < 0) row = col = -1;
}

bool VSFlexGrid::OnOutlineSymbol(const QPoint& p, int32_t row, int32_t col) const
{
    if (outlineBar_ == flexOutlineBarNone || col != outlineCol_ || row < fixedRows_ || !HasChildren(row)) return false;
    return OutlineSymbolRect(CellRectPx(row, col), row).adjusted(-2, -2, 2, 2).contains(p);
}

// A column whose right edge lies under the pointer in a fixed row.
int32_t VSFlexGrid::ResizeColAt(const QPoint& p) const
{
    if (!allowUserResizing_) return -1;
    int32_t r = -1, c = -1;
    HitTest(p, r, c);
    if (r < 0 || r >= fixedRows_) return -1;
    for (int32_t col : {c, c - 1}) {
        if (!ColShown(col) || !ColIsVisible(col)) continue;
        const int right = Px(ColLeft(col) + ColWidth(col));
        if (std::abs(p.x() - right) <= 3) return col;
    }
    return -1;
}

int32_t VSFlexGrid::NextShownRow(int32_t r, int step) const
{
    for (int32_t i = r + step; i >= fixedRows_ && i < Rows(); i += step)
        if (Shown(i)) return i;
    return r;
}

int32_t VSFlexGrid::NextShownCol(int32_t c, int step) const
{
    for (int32_t i = c + step; i >= fixedCols_ && i < cols_; i += step)
        if (ColShown(i)) return i;
    return c;
}

void VSFlexGrid::SelectListRows(int32_t row, int shift)
{
    if (!ValidRow(row)) return;
    if (shift & UiKeys::vbCtrlMask) {
        rows_[U(row)].selected = !rows_[U(row)].selected;
        listAnchor_ = row;
    } else {
        for (RowRec& r : rows_) r.selected = false;
        if ((shift & UiKeys::vbShiftMask) && ValidRow(listAnchor_)) {
            for (int32_t i = std::min(row, listAnchor_); i <= std::max(row, listAnchor_); ++i)
                if (i >= fixedRows_ && Shown(i)) rows_[U(i)].selected = true;
        } else {
            rows_[U(row)].selected = true;
            listAnchor_ = row;
        }
    }
    Repaint();
    Raise([this] { emit SelChange(); });
}

void VSFlexGrid::ToggleCheck(int32_t row, int32_t col)
{
    bool cancel = false;
    Raise([&] { emit BeforeEdit(row, col, cancel); });
    CellRec* cell = CellAt(row, col);
    if (cancel || !cell || cell->checked == flexNoCheckbox) return;
    cell->checked = cell->checked == flexChecked ? flexUnchecked : flexChecked;
    Repaint();
    Raise([&] { emit AfterEdit(row, col); });
}

bool VSFlexGrid::IsEditing() const
{
    return editor_ != nullptr;
}

bool VSFlexGrid::StartEdit(int32_t row, int32_t col, const QString& typed)
{
    if (editable_ == flexEDNone || row < fixedRows_ || col < fixedCols_ || !CellAt(row, col)) return false;
    FinishEdit(true);
    bool cancel = false;
    Raise([&] { emit BeforeEdit(row, col, cancel); });
    const CellRec* cell = CellAt(row, col);
    if (cancel || !cell || !Shown(row) || !ColShown(col)) return false;
    ShowCell(row, col);
    auto* ed = new QLineEdit(viewport());
    ed->setFrame(false);
    QFont f = font();
    f.setPointSizeF(cell->fontSize > 0 ? cell->fontSize : fontSize_);
    ed->setFont(f);
    ed->setGeometry(CellRectPx(row, col));
    if (typed.isEmpty()) {
        ed->setText(QString::fromStdString(cell->text));
        ed->selectAll();
    } else {
        ed->setText(typed);
    }
    ed->installEventFilter(this);
    // A click elsewhere or Tab validates the edit before the focus leaves.
    connect(UiEvents::ControlEvents::For(ed), &UiEvents::ControlEvents::Validate, this, [this](bool& refuse) {
        try {
            if (!EditValidated()) refuse = true;
        } catch (...) {
        }
    });
    editor_ = ed;
    editRow_ = row;
    editCol_ = col;
    ed->show();
    ed->setFocus(Qt::OtherFocusReason);
    return true;
}

std::string VSFlexGrid::EditText() const { return editor_ ? editor_->text().toStdString() : std::string(); }

void VSFlexGrid::SetEditText(const std::string& text)
{
    if (editor_) editor_->setText(QString::fromStdString(text));
}

bool VSFlexGrid::EditValidated()
{
    if (!editor_ || finishing_) return true;
    bool cancel = false;
    finishing_ = true;  // a message box's focus change ends nothing meanwhile
    Raise([&] { emit ValidateEdit(editRow_, editCol_, cancel); });
    finishing_ = false;
    if (cancel && editor_) editor_->selectAll();
    return !cancel;
}

void VSFlexGrid::FinishEdit(bool keep)
{
    if (!editor_ || finishing_) return;
    if (keep && !EditValidated()) {
        // The editor keeps a refused text unless the focus has gone; a
        // message box's activation does not count as gone.
        if (editor_ && !editor_->property(kLeaving).toBool()) {
            editor_->setFocus(Qt::OtherFocusReason);
            return;
        }
        keep = false;
    }
    if (!editor_) return;
    finishing_ = true;
    QLineEdit* ed = editor_;
    editor_ = nullptr;
    const int32_t r = editRow_, c = editCol_;
    const std::string text = ed->text().toStdString();
    ed->removeEventFilter(this);
    if (ed->hasFocus()) {
        fromEditor_ = true;
        setFocus(Qt::OtherFocusReason);
        fromEditor_ = false;
    }
    ed->hide();
    ed->deleteLater();
    if (keep) {
        if (CellRec* cell = CellAt(r, c)) {
            cell->text = text;
            Repaint();
            Raise([&] { emit AfterEdit(r, c); });
        }
    }
    finishing_ = false;
}

bool VSFlexGrid::eventFilter(QObject* watched, QEvent* e)
{
    if (!editor_ || watched != editor_) return QAbstractScrollArea::eventFilter(watched, e);
    try {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: FinishEdit(true); return true;
            case Qt::Key_Escape: FinishEdit(false); return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                FinishEdit(true);
                if (!editor_) MoveByKey(UiKeys::KeyCodeOf(*k), UiKeys::ShiftOf(k->modifiers()));
                return true;
            default: return false;
            }
        }
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) {
                editor_->setProperty(kLeaving, true);
                FinishEdit(true);
                if (editor_) editor_->setProperty(kLeaving, false);
            }
        }
    } catch (...) {
    }
    return false;
}

void VSFlexGrid::MoveByKey(int keyCode, int shift)
{
    if (Rows() <= fixedRows_ || cols_ <= fixedCols_) return;
    const bool extend = (shift & UiKeys::vbShiftMask) && allowSelection_ && selectionMode_ == flexSelectionFree;
    const int32_t fromRow = extend ? rowSel_ : row_;
    const int32_t fromCol = extend ? colSel_ : col_;
    int32_t r = std::max(fromRow, fixedRows_ - 1), c = std::max(fromCol, fixedCols_);
    if (fromRow < fixedRows_) r = NextShownRow(fixedRows_ - 1, 1);
    const int32_t page = std::max(1, BottomRow() - topRow_);
    switch (keyCode) {
    case UiKeys::vbKeyUp: r = NextShownRow(r, -1); break;
    case UiKeys::vbKeyDown: r = NextShownRow(r, 1); break;
    case UiKeys::vbKeyLeft: c = NextShownCol(c, -1); break;
    case UiKeys::vbKeyRight: c = NextShownCol(c, 1); break;
    case UiKeys::vbKeyPageUp:
        for (int32_t i = 0; i < page; ++i) r = NextShownRow(r, -1);
        break;
    case UiKeys::vbKeyPageDown:
        for (int32_t i = 0; i < page; ++i) r = NextShownRow(r, 1);
        break;
    case UiKeys::vbKeyHome:
        if (shift & UiKeys::vbCtrlMask) r = NextShownRow(fixedRows_ - 1, 1);
        else c = NextShownCol(fixedCols_ - 1, 1);
        break;
    case UiKeys::vbKeyEnd:
        if (shift & UiKeys::vbCtrlMask) r = NextShownRow(Rows(), -1);
        else c = NextShownCol(cols_, -1);
        break;
    default: return;
    }
    if (!Shown(r) || r < fixedRows_) return;
    if (extend) {
        rowSel_ = r;
        colSel_ = c;
        ShowCell(r, c);
        Repaint();
        Raise([this] { emit SelChange(); });
        return;
    }
    if (!ChangeCell(r, c)) return;
    if (selectionMode_ == flexSelectionListBox) SelectListRows(r, shift & UiKeys::vbShiftMask);
    ShowCell(row_, col_);
}

void VSFlexGrid::keyPressEvent(QKeyEvent* e)
{
    try {
        int code = UiKeys::KeyCodeOf(*e);
        const int shift = UiKeys::ShiftOf(e->modifiers());
        if (code != 0) {
            int k = code;
            Raise([&] { emit KeyDown(k, shift); });
            if (k == 0) return;
            code = k;
        }
        const int ascii = UiKeys::KeyAsciiOf(*e);
        if (ascii != 0) {
            int a = ascii;
            Raise([&] { emit KeyPress(a); });
            if (a == 0) return;
            if (a == UiKeys::vbKeyEscape) {
                // Not the grid's key: the window's cancel button takes it.
                e->ignore();
                return;
            }
            const CellRec* cell = CellAt(row_, col_);
            if (!cell || editable_ == flexEDNone) return;
            if (cell->checked != flexNoCheckbox) {
                if (a == ' ') ToggleCheck(row_, col_);
                return;
            }
            if (a >= 0x20 && a != 0x7F) {
                const char32_t ch = static_cast<char32_t>(a);
                StartEdit(row_, col_, QString::fromUcs4(&ch, 1));
            }
            return;
        }
        if (code == UiKeys::vbKeyF1 + 1 && editable_ != flexEDNone) {  // F2
            StartEdit(row_, col_, QString());
            return;
        }
        MoveByKey(code, shift);
    } catch (...) {
    }
}

void VSFlexGrid::mousePressEvent(QMouseEvent* e)
{
    try {
        const QPoint pos = e->position().toPoint();
        const int button = ButtonOf(e->button());
        const int shift = UiKeys::ShiftOf(e->modifiers());
        HitTest(pos, mouseRow_, mouseCol_);
        if (button == 1) {
            const int32_t c = ResizeColAt(pos);
            if (c >= 0) {
                resizingCol_ = c;
                resizeStartX_ = pos.x();
                resizeStartWidth_ = ColWidth(c);
                return;
            }
        }
        bool cancel = false;
        const float x = TwX(pos.x()), y = TwY(pos.y());
        Raise([&] { emit BeforeMouseDown(button, shift, x, y, cancel); });
        if (cancel) return;
        Raise([&] { emit MouseDown(button, shift, x, y); });
        mouseButtons_ = ButtonsOf(e->buttons());
        const int32_t r = mouseRow_, c = mouseCol_;
        if (button != 1 || r < 0 || c < 0) return;
        if (OnOutlineSymbol(pos, r, c)) {
            ToggleCollapse(r);
            return;
        }
        if (r < fixedRows_) return;
        if (selectionMode_ == flexSelectionListBox) {
            const int32_t toCol = c >= fixedCols_ ? c : std::max(col_, fixedCols_);
            if (!ChangeCell(r, std::min(toCol, cols_ - 1))) return;
            SelectListRows(r, shift);
            // A plain click on a check box ticks it here too.
            const CellRec* box = CellAt(r, c);
            if (shift == 0 && box && box->checked != flexNoCheckbox && editable_ == flexEDKbdMouse) ToggleCheck(r, c);
            return;
        }
        if (c < fixedCols_) {  // a row header selects its row
            if (!ChangeCell(r, std::min(std::max(col_, fixedCols_), cols_ - 1))) return;
            if (allowSelection_) {
                colSel_ = cols_ - 1;
                Repaint();
            }
            return;
        }
        if ((shift & UiKeys::vbShiftMask) && allowSelection_ && row_ >= fixedRows_) {
            rowSel_ = r;
            colSel_ = c;
            Repaint();
            Raise([this] { emit SelChange(); });
            return;
        }
        if (!ChangeCell(r, c)) return;
        ShowCell(r, c);
        const CellRec* cell = CellAt(r, c);
        if (cell && cell->checked != flexNoCheckbox && editable_ == flexEDKbdMouse) ToggleCheck(r, c);
    } catch (...) {
    }
}

void VSFlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    try {
        const QPoint pos = e->position().toPoint();
        HitTest(pos, mouseRow_, mouseCol_);
        if (resizingCol_ >= 0) {
            const int32_t w = resizeStartWidth_ + static_cast<int32_t>(TwX(pos.x() - resizeStartX_));
            SetColWidth(resizingCol_, std::max(0, w));
            return;
        }
        viewport()->setCursor(ResizeColAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        const int buttons = ButtonsOf(e->buttons());
        if ((buttons & 1) && allowSelection_ && mouseRow_ >= fixedRows_ && mouseCol_ >= fixedCols_ && row_ >= fixedRows_) {
            if (selectionMode_ == flexSelectionFree && (rowSel_ != mouseRow_ || colSel_ != mouseCol_)) {
                rowSel_ = mouseRow_;
                colSel_ = mouseCol_;
                Repaint();
                Raise([this] { emit SelChange(); });
            } else if (selectionMode_ == flexSelectionListBox && ValidRow(listAnchor_) && !rows_[U(mouseRow_)].selected) {
                SelectListRows(mouseRow_, UiKeys::vbShiftMask);
            }
        }
        const int shift = UiKeys::ShiftOf(e->modifiers());
        const float x = TwX(pos.x()), y = TwY(pos.y());
        Raise([&] { emit MouseMove(buttons, shift, x, y); });
    } catch (...) {
    }
}

void VSFlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    try {
        const QPoint pos = e->position().toPoint();
        HitTest(pos, mouseRow_, mouseCol_);
        if (resizingCol_ >= 0) {
            const int32_t col = resizingCol_;
            resizingCol_ = -1;
            Raise([&] { emit AfterUserResize(-1, col); });
            return;
        }
        const int button = ButtonOf(e->button());
        const int shift = UiKeys::ShiftOf(e->modifiers());
        const float x = TwX(pos.x()), y = TwY(pos.y());
        mouseButtons_ = ButtonsOf(e->buttons());
        Raise([&] { emit MouseUp(button, shift, x, y); });
        if (button == 1) Raise([this] { emit Click(); });
    } catch (...) {
    }
}

// The second press of a double click acts as a press, then the grid raises
// DblClick and edits the cell when allowed.
void VSFlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
    try {
        Raise([this] { emit DblClick(); });
        if (e->button() != Qt::LeftButton || editable_ != flexEDKbdMouse) return;
        const int32_t r = mouseRow_, c = mouseCol_;
        const CellRec* cell = CellAt(r, c);
        if (!cell || cell->checked != flexNoCheckbox || r != row_ || c != col_) return;
        if (OnOutlineSymbol(e->position().toPoint(), r, c)) return;
        StartEdit(r, c, QString());
    } catch (...) {
    }
}

void VSFlexGrid::leaveEvent(QEvent* e)
{
    mouseRow_ = mouseCol_ = -1;
    QAbstractScrollArea::leaveEvent(e);
}

// One notch scrolls the system's number of lines, counting shown rows only.
void VSFlexGrid::wheelEvent(QWheelEvent* e)
{
    try {
        e->accept();
        wheelRest_ += e->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches == 0) return;
        EnsureShown();
        if (order_.empty()) return;
        const int lines = std::max(1, QApplication::wheelScrollLines());
        const auto at = std::lower_bound(order_.begin(), order_.end(), topRow_) - order_.begin();
        const auto target = std::clamp<std::ptrdiff_t>(at - static_cast<std::ptrdiff_t>(notches) * lines, 0,
                                                       static_cast<std::ptrdiff_t>(order_.size()) - 1);
        MoveView(order_[static_cast<std::size_t>(target)], leftCol_);
    } catch (...) {
    }
}

void VSFlexGrid::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    const Qt::FocusReason r = e->reason();
    if (fromEditor_ || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
    Raise([this] { emit GotFocus(); });
}

void VSFlexGrid::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
    const Qt::FocusReason r = e->reason();
    if ((editor_ && QApplication::focusWidget() == editor_) || r == Qt::ActiveWindowFocusReason
        || r == Qt::PopupFocusReason)
        return;
    Raise([this] { emit LostFocus(); });
}
