#pragma once
// Small helpers of the main window's design: named controls, the rows of a
// page's forms and framed groups. Shared by the files that design its pages.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <array>

namespace DesignKit {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(Q(name));
    return w;
}

inline constexpr int kPageSpacing = 4;   // px between the frames of a page
inline constexpr int kNumberWidth = 50;  // pixels: "99999.9"

// A caption in a page's grid.
inline QLabel* TextLabel(QWidget* parent, const char* text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(Q(text), parent);
    l->setAlignment(align);
    return l;
}

inline QComboBox* Combo(QWidget* parent, const char* name, bool editable)
{
    auto* c = Named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    // A fixed list is as wide as its longest item; a list the user types
    // into keeps room for eight characters.
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(editable ? QComboBox::AdjustToMinimumContentsLengthWithIcon
                                    : QComboBox::AdjustToContents);
    return c;
}

// The items of the main window's fixed lists, filled when it loads.
inline constexpr std::array<const char*, 3> kGirTypes{"1 - 大梁", "2 - 小梁", "3 - 片持梁"};
inline constexpr std::array<const char*, 2> kStructures{"1 - S造", "2 - SRC造"};
inline constexpr std::array<const char*, 3> kSeries{"1 - ロールH(内法)", "2 - ロールH(外法)", "3 - ビルドH"};
inline constexpr std::array<const char*, 2> kGrades{"400N/m㎡", "490N/m㎡"};
inline constexpr std::array<const char*, 3> kPins{"1 - なし", "2 - 始端固定", "3 - 終端固定"};

// A fixed list as wide as its longest item from the start, before it is
// filled: the pages are measured when they are designed.
template <std::size_t N>
void WideAs(QComboBox* list, const std::array<const char*, N>& items)
{
    for (const char* item : items) list->addItem(Q(item));
    list->setMinimumWidth(list->sizeHint().width());
    list->clear();
}

inline QLineEdit* Box(QWidget* parent, const char* name)
{
    auto* e = Named(new QLineEdit(parent), name);
    e->setMaximumWidth(110);
    return e;
}

inline QCheckBox* Check(QWidget* parent, const char* name, const char* caption)
{
    return Named(new QCheckBox(Q(caption), parent), name);
}

// A check box whose caption breaks into lines no wider than a given width
// (pixels): a caption longer than the page keeps its text whole.
class WrappingCheck : public QCheckBox {
public:
    WrappingCheck(const QString& caption, QWidget* parent, int textWidth) : QCheckBox(caption, parent), width_(textWidth)
    {
        setProperty("wordWrap", true);
    }
    QSize sizeHint() const override
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        return style()->sizeFromContents(QStyle::CT_CheckBox, &opt, TextSize(), this);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect text = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
        opt.text.clear();
        p.drawControl(QStyle::CE_CheckBox, opt);
        p.drawItemText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), this->text(), QPalette::WindowText);
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    QSize TextSize() const
    {
        return fontMetrics().boundingRect(QRect(0, 0, width_, 10000), Qt::TextWordWrap | Qt::TextShowMnemonic, text()).size();
    }
    int width_;
};

inline QPushButton* Button(QWidget* parent, const char* name, const char* caption)
{
    return Named(new QPushButton(Q(caption), parent), name);
}

// A row of a form: a caption, the control and an optional unit after it.
inline void Row(QGridLayout* g, int row, const char* caption, QWidget* control, const char* unit = nullptr,
                QWidget* extra = nullptr)
{
    g->addWidget(new QLabel(Q(caption)), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(control);
    if (unit) line->addWidget(new QLabel(Q(unit)));
    if (extra) line->addWidget(extra);
    line->addStretch(1);
    g->addLayout(line, row, 1);
}

// A check box that carries its own value box: "caption [box] unit".
inline void CheckRow(QGridLayout* g, int row, QCheckBox* check, QWidget* box = nullptr, const char* unit = nullptr)
{
    auto* line = new QHBoxLayout;
    line->addWidget(check);
    if (box) line->addWidget(box);
    if (unit) line->addWidget(new QLabel(Q(unit)));
    line->addStretch(1);
    g->addLayout(line, row, 0, 1, 2);
}

inline QGroupBox* Group(QWidget* parent, const char* name, const char* caption, QGridLayout*& grid)
{
    auto* box = Named(new QGroupBox(Q(caption), parent), name);
    grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    return box;
}

inline QScrollArea* Scroller(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace DesignKit
