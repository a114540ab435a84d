#pragma once
// Whether a window's texts fit their controls: for every visible label,
// button, check box, list box, text box and group caption, the width its
// text needs in the control's font against the room the control's contents
// rectangle leaves (as the style lays the control out); for the cells of a
// grid, the text against the column's width less the cell's margins; and
// whether a scrolled page needs scrolling sideways; what a list's scrolling
// hides. Each answer is a list of
// readable findings, empty when everything fits.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

namespace TextFit {

inline std::string Name(const QWidget* w)
{
    const QString name = w->objectName();
    return name.isEmpty() ? std::string(w->metaObject()->className()) : name.toStdString();
}

inline std::string Finding(const QWidget* w, const QString& text, int need, int room)
{
    return Name(w) + " \"" + text.toStdString() + "\": needs " + std::to_string(need) + " px, has " +
           std::to_string(room) + " px";
}

// Width of a caption as a button or label draws it (mnemonic '&' not shown,
// lines broken at '\n').
inline int CaptionWidth(const QWidget* w, const QString& text)
{
    return w->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

inline void Label(const QLabel* l, std::vector<std::string>& out)
{
    if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText) return;
    int room = l->contentsRect().width() - 2 * l->margin();
    if (l->indent() > 0) room -= l->indent();
    const int need = l->fontMetrics().size(0, l->text()).width();
    if (need > room) out.push_back(Finding(l, l->text(), need, room));
}

inline void Button(const QAbstractButton* b, std::vector<std::string>& out)
{
    if (b->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    const QRect rect = b->style()->subElementRect(contents, &opt, b);
    if (b->property("wordWrap").toBool()) {  // a caption in lines: they must fit the height
        const QRect lines = b->fontMetrics().boundingRect(QRect(0, 0, rect.width(), 10000),
                                                          Qt::TextWordWrap | Qt::TextShowMnemonic, b->text());
        if (lines.height() > rect.height() || lines.width() > rect.width())
            out.push_back(Finding(b, b->text(), lines.height(), rect.height()) + " (height of its lines)");
        return;
    }
    int room = rect.width();
    if (contents == QStyle::SE_PushButtonContents && !b->icon().isNull()) room -= b->iconSize().width() + 4;
    const int need = CaptionWidth(b, b->text());
    if (need > room) out.push_back(Finding(b, b->text(), need, room));
}

// The room of a text box: its contents less the box's own margins (two
// pixels each side, as QLineEdit keeps them) and its text margins.
inline void Box(const QLineEdit* e, std::vector<std::string>& out)
{
    if (e->text().isEmpty()) return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins m = e->textMargins();
    const int room =
        e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - 4 - m.left() - m.right();
    const int need = e->fontMetrics().horizontalAdvance(e->text());
    if (need > room) out.push_back(Finding(e, e->text(), need, room));
}

inline void List(const QComboBox* c, std::vector<std::string>& out)
{
    if (c->isEditable() || c->currentText().isEmpty()) return;  // an editable list: its box is looked at
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.currentText = c->currentText();
    opt.frame = c->hasFrame();
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int need = c->fontMetrics().horizontalAdvance(c->currentText());
    if (need > field.width()) out.push_back(Finding(c, c->currentText(), need, field.width()));
}

inline void Lines(const QPlainTextEdit* t, std::vector<std::string>& out)
{
    const QString text = t->toPlainText();
    if (text.isEmpty() || t->lineWrapMode() != QPlainTextEdit::NoWrap) return;  // a wrapped text scrolls
    const int margin = static_cast<int>(t->document()->documentMargin());
    const int room = t->viewport()->width() - 2 * margin;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int need = t->fontMetrics().horizontalAdvance(line);
        if (need > room) out.push_back(Finding(t, line, need, room));
    }
    const int needHeight = static_cast<int>(lines.size()) * t->fontMetrics().lineSpacing();
    const int roomHeight = t->viewport()->height() - 2 * margin;
    if (needHeight > roomHeight)
        out.push_back(Name(t) + ": " + std::to_string(lines.size()) + " lines need " + std::to_string(needHeight) +
                      " px high, has " + std::to_string(roomHeight) + " px");
}

inline void Caption(const QGroupBox* g, std::vector<std::string>& out)
{
    if (g->title().isEmpty()) return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.lineWidth = 1;
    const QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const int room = frame.right() - label.left();
    const int need = CaptionWidth(g, g->title());
    if (need > room) out.push_back(Finding(g, g->title(), need, room));
}

// Every visible control of the window (or of a part of it) whose text does
// not fit.
inline std::vector<std::string> CutTexts(const QWidget& top)
{
    std::vector<std::string> out;
    const auto look = [&out](const QWidget* w) {
        if (!w->isVisible()) return;
        if (const auto* l = qobject_cast<const QLabel*>(w)) Label(l, out);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
                qobject_cast<const QRadioButton*>(w))
                Button(b, out);
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) List(c, out);
        else if (const auto* e = qobject_cast<const QLineEdit*>(w)) Box(e, out);
        else if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) Lines(t, out);
        else if (const auto* g = qobject_cast<const QGroupBox*>(w)) Caption(g, out);
    };
    look(&top);
    for (const QWidget* w : top.findChildren<QWidget*>()) look(w);
    return out;
}

// The room the outline symbol of a node row takes from its cell: the box
// (7 to 11 pixels by the row's height) indented by its level, 3 pixels
// before it and 4 after.
inline int OutlineRoom(const VSFlexGrid& g, int32_t r)
{
    if (g.OutlineBar() == VSFlexGrid::flexOutlineBarNone || r < g.FixedRows() || !g.IsSubtotal(r)) return 0;
    const int box = std::max(7, std::min(11, Twips::ToPixelsY(g.RowHeight(r), &g) - 6)) | 1;
    return 3 + Twips::ToPixelsX(180, &g) * g.RowOutlineLevel(r) + box + 4 - 2;
}

// The texts of a grid's shown columns and rows against the column widths:
// a cell draws its text 2 pixels from its left and 3 from its right edge,
// after the outline symbol in the outline column.
inline std::vector<std::string> CutCells(const VSFlexGrid& g, int32_t firstRow = 0)
{
    std::vector<std::string> out;
    for (int32_t c = 0; c < g.Cols(); ++c) {
        if (g.ColHidden(c)) continue;
        const int width = Twips::ToPixelsX(g.ColWidth(c), &g) - 5;
        for (int32_t r = firstRow; r < g.Rows(); ++r) {
            if (g.RowHidden(r)) continue;
            const int room = c == g.OutlineCol() ? width - OutlineRoom(g, r) : width;
            const QString text = QString::fromStdString(g.TextMatrix(r, c));
            if (text.isEmpty()) continue;
            QFont f = g.font();
            const double size = g.FontSize();
            if (size > 0) f.setPointSizeF(size);
            const int need = QFontMetrics(f).horizontalAdvance(text);
            if (need > room)
                out.push_back(Name(&g) + " row " + std::to_string(r) + " col " + std::to_string(c) + " \"" +
                              text.toStdString() + "\": needs " + std::to_string(need) + " px, has " +
                              std::to_string(room) + " px");
        }
    }
    return out;
}

// What a list's scrolling hides from a reader: a list shown scrolled away
// from its left edge (its first columns out of sight), and the cells its
// vertical scroll bar covers in a list as wide as its columns (a list that
// scrolls sideways anyway shows its last column in part).
inline std::vector<std::string> CutByScrolling(const VSFlexGrid& g)
{
    std::vector<std::string> out;
    const int viewport = g.viewport()->width();
    int all = 0;
    for (int32_t c = 0; c < g.Cols(); ++c)
        if (!g.ColHidden(c)) all += Twips::ToPixelsX(g.ColWidth(c), &g);
    const bool meantToFit = all <= g.width();
    int x = 0;
    for (int32_t c = 0; c < g.Cols(); ++c) {
        if (g.ColHidden(c)) continue;
        const int width = Twips::ToPixelsX(g.ColWidth(c), &g);
        if (c >= g.FixedCols() && c < g.LeftCol()) {
            out.push_back(Name(&g) + " col " + std::to_string(c) + " \"" + g.TextMatrix(0, c) +
                          "\": scrolled out of sight at the left edge");
            continue;
        }
        const int room = viewport - x;
        if (room <= 0) break;
        if (width > room && meantToFit) {
            for (int32_t r = 0; r < g.Rows(); ++r) {
                if (g.RowHidden(r)) continue;
                const QString text = QString::fromStdString(g.TextMatrix(r, c));
                const int need = g.fontMetrics().horizontalAdvance(text);
                if (!text.isEmpty() && need > room - 5)
                    out.push_back(Name(&g) + " row " + std::to_string(r) + " col " + std::to_string(c) + " \"" +
                                  text.toStdString() + "\": the scroll bar leaves " + std::to_string(room) +
                                  " px of " + std::to_string(width));
            }
        }
        x += width;
    }
    return out;
}

// A list whose shown columns need scrolling sideways.
inline std::vector<std::string> ListSideways(const VSFlexGrid& g)
{
    int all = 0;
    for (int32_t c = 0; c < g.Cols(); ++c)
        if (!g.ColHidden(c)) all += Twips::ToPixelsX(g.ColWidth(c), &g);
    if (all <= g.viewport()->width()) return {};
    return {Name(&g) + ": columns need " + std::to_string(all) + " px wide, has " +
            std::to_string(g.viewport()->width()) + " px"};
}

// A window's title as a window manager's title bar shows it: in the bold
// interface font, beside the window's icon and its three buttons.
inline std::vector<std::string> CutTitle(const QWidget& w)
{
    constexpr int kIconAndButtons = 120;  // px, a common title bar's
    const QString title = w.windowTitle();
    if (!w.isWindow() || title.isEmpty()) return {};
    QFont f = QApplication::font();
    f.setBold(true);
    const int need = QFontMetrics(f).horizontalAdvance(title) + kIconAndButtons;
    if (need <= w.width()) return {};
    return {Name(&w) + " title \"" + title.toStdString() + "\": needs " + std::to_string(need) + " px, has " +
            std::to_string(w.width()) + " px"};
}

// Scrolled pages of the window that need scrolling sideways.
inline std::vector<std::string> ScrolledSideways(const QWidget& top)
{
    std::vector<std::string> out;
    for (const QScrollArea* area : top.findChildren<QScrollArea*>()) {
        if (!area->isVisible() || !area->widget()) continue;
        const int need = area->widget()->minimumSizeHint().width();
        const int room = area->viewport()->width();
        if (need > room) out.push_back(Name(area->widget()) + " page: needs " + std::to_string(need) + " px wide, has " +
                                       std::to_string(room) + " px");
    }
    return out;
}

} // namespace TextFit
