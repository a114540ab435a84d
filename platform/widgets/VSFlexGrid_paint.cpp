// Painting of the grid: only the rows and columns in view are visited, so a
// list of thousands of rows paints as fast as a short one.
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "VSFlexGrid.h"
#include "GridIndex.h"
#include "VbColor.h"
#include "common/NumText.h"

namespace {

using GridIndex::U;

Qt::Alignment QtAlign(int32_t align, const std::string& text)
{
    if (align == VSFlexGrid::flexAlignGeneral)
        return Qt::AlignVCenter | (NumText::Parse(text) ? Qt::AlignRight : Qt::AlignLeft);
    const int32_t h = align / 3, v = align % 3;
    const Qt::Alignment ha = h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignHCenter : Qt::AlignRight;
    const Qt::Alignment va = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    return ha | va;
}

// Where a box of the given size stands in the rectangle for an alignment.
QRect Place(const QRect& in, QSize size, int32_t align)
{
    if (align < 0 || align > 8) align = VSFlexGrid::flexAlignLeftCenter;
    const int32_t h = align / 3, v = align % 3;
    const int x = h == 0 ? in.left() : h == 1 ? in.left() + (in.width() - size.width()) / 2 : in.right() - size.width() + 1;
    const int y = v == 0 ? in.top() : v == 1 ? in.top() + (in.height() - size.height()) / 2 : in.bottom() - size.height() + 1;
    return QRect(QPoint(x, y), size);
}

} // namespace

// Only the cells that meet the area asked for are drawn: a rewritten row
// repaints that row alone.
void VSFlexGrid::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.fillRect(e->rect(), VbColor::ToQColor(0x808080));
    if (redraw_ == 0) return;
    EnsureShown();

    const int32_t height = ClientHeightTwips();
    const int32_t width = ClientWidthTwips();
    std::vector<std::pair<int32_t, int32_t>> rows;  // row, top in twips
    std::vector<std::pair<int32_t, int32_t>> cols;  // column, left in twips
    int32_t y = 0;
    for (int32_t r = 0; r < HeadRows() && y < height; ++r) {
        if (!Shown(r)) continue;
        rows.emplace_back(r, y);
        y += RowHeight(r);
    }
    for (auto it = std::lower_bound(order_.begin(), order_.end(), topRow_); it != order_.end() && y < height; ++it) {
        rows.emplace_back(*it, y);
        y += RowHeight(*it);
    }
    int32_t x = 0;
    for (int32_t c = 0; c < HeadCols() && x < width; ++c) {
        if (!ColShown(c)) continue;
        cols.emplace_back(c, x);
        x += ColWidth(c);
    }
    for (auto it = std::lower_bound(colOrder_.begin(), colOrder_.end(), leftCol_); it != colOrder_.end() && x < width;
         ++it) {
        cols.emplace_back(*it, x);
        x += ColWidth(*it);
    }

    const bool highlight = highLight_ == 1 || (highLight_ == 2 && hasFocus());
    const int32_t r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int32_t c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    const QColor gridLine = VbColor::ToQColor(gridColor_);
    const QColor fixedLine = VbColor::ToQColor(0x808080);
    // A cell's grid lines may reach past its edges by half their width.
    const int reach = gridLineWidth_ + 1;
    const QRect asked = e->rect().adjusted(-reach, -reach, reach, reach);
    for (const auto& [r, top] : rows) {
        const int yTop = Py(top), yBottom = Py(top + RowHeight(r));
        if (yBottom <= asked.top() || yTop > asked.bottom()) continue;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            const auto [c, left] = cols[i];
            int xRight = Px(left + ColWidth(c));
            if (extendLastCol_ && i + 1 == cols.size()) xRight = std::max(xRight, viewport()->width());
            const QRect rc(QPoint(Px(left), yTop), QPoint(xRight - 1, yBottom - 1));
            if (xRight <= asked.left() || Px(left) > asked.right()) continue;
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            bool selected = false;
            if (highlight && !fixed && row_ >= 0) {
                if (selectionMode_ == flexSelectionListBox) selected = rows_[U(r)].selected;
                else if (selectionMode_ == flexSelectionByRow) selected = r >= r1 && r <= r2;
                else selected = r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == row_ && c == col_);
            }
            PaintCell(p, rc, r, c, fixed, selected);
            if (gridLineWidth_ > 0) {
                p.setPen(QPen(fixed ? fixedLine : gridLine, gridLineWidth_));
                p.drawLine(rc.topRight(), rc.bottomRight());
                p.drawLine(rc.bottomLeft(), rc.bottomRight());
            }
            if (r == row_ && c == col_ && hasFocus() && selectionMode_ == flexSelectionFree && !fixed) {
                p.setPen(QPen(VbColor::ToQColor(0), 1, Qt::DotLine));
                p.drawRect(rc.adjusted(1, 1, -2, -2));
            }
        }
    }
}

// The +/- box of a node in the outline column, in pixels.
QRect VSFlexGrid::OutlineSymbolRect(const QRect& cell, int32_t row) const
{
    const int size = std::max(7, std::min(11, cell.height() - 6)) | 1;
    const int indent = Px(180) * rows_[U(row)].level;
    return QRect(cell.left() + 3 + indent, cell.top() + (cell.height() - size) / 2, size, size);
}

void VSFlexGrid::PaintCell(QPainter& p, const QRect& rc, int32_t r, int32_t c, bool fixed, bool selected) const
{
    const CellRec& cell = rows_[U(r)].cells[U(c)];
    int32_t back = fixed ? backColorFixed_ : backColor_;
    if (cell.back != kNoColor) back = cell.back;
    int32_t fore = fixed ? static_cast<int32_t>(0x80000012) : foreColor_;
    if (cell.fore != kNoColor) fore = cell.fore;
    if (selected) {
        back = backColorSel_;
        fore = foreColorSel_;
    }
    p.fillRect(rc, VbColor::ToQColor(back));
    p.save();
    p.setClipRect(rc);
    QRect inner = rc.adjusted(2, 0, -3, 0);

    if (outlineBar_ != flexOutlineBarNone && c == outlineCol_ && r >= fixedRows_ && rows_[U(r)].subtotal) {
        const QRect box = OutlineSymbolRect(rc, r);
        if (HasChildren(r)) {
            p.setPen(VbColor::ToQColor(0x808080));
            p.setBrush(VbColor::ToQColor(0xFFFFFF));
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.setPen(VbColor::ToQColor(0));
            const QPoint mid = box.center();
            p.drawLine(box.left() + 2, mid.y(), box.right() - 2, mid.y());
            if (rows_[U(r)].collapsed) p.drawLine(mid.x(), box.top() + 2, mid.x(), box.bottom() - 2);
        }
        inner.setLeft(box.right() + 4);
    }

    QFont f = font();
    f.setPointSizeF(cell.fontSize > 0 ? cell.fontSize : fontSize_);
    if (cell.bold > 0) f.setBold(true);
    p.setFont(f);

    const int32_t picAlign = cell.pictureAlign >= 0 ? cell.pictureAlign : flexAlignLeftCenter;
    if (cell.checked != flexNoCheckbox) {
        const int size = std::max(9, std::min(13, rc.height() - 4));
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = Place(inner, QSize(size, size), picAlign);
        opt.state = QStyle::State_Enabled | (cell.checked == flexChecked ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, this);
        if (picAlign / 3 == 0) inner.setLeft(opt.rect.right() + 4);
    } else if (cell.picture && !cell.picture->isNull()) {
        QSize size = cell.picture->size();
        if (size.height() > inner.height()) size.scale(size.width(), inner.height(), Qt::KeepAspectRatio);
        const QRect at = Place(inner, size, picAlign);
        p.drawImage(at, *cell.picture);
        if (picAlign / 3 == 0) inner.setLeft(at.right() + 3);
    }

    if (!cell.text.empty()) {
        int32_t align = cell.align;
        if (align < 0) {
            const ColRec& col = colData_[U(c)];
            align = (r < fixedRows_ && col.fixedAlign >= 0) ? col.fixedAlign : col.align;
        }
        p.setPen(VbColor::ToQColor(fore));
        p.drawText(inner, static_cast<int>(QtAlign(align, cell.text)), QString::fromStdString(cell.text));
    }
    p.restore();
}
