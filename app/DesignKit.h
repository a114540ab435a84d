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

namespace DesignKit {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(Q(name));
    return w;
}

inline QComboBox* Combo(QWidget* parent, const char* name, bool editable)
{
    auto* c = Named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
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
