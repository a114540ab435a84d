#pragma once
// Building the project dialogs in code: controls with their names and
// captions, placed in twips, the unit their layouts are given in.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <string>

#include "controls/FormBase.h"
#include "controls/Guarded.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TwipsGeometry.h"

namespace DialogKit {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

// One placement: a negative size (a window made too small) changes nothing,
// and neither does any other failure of the step.
inline void Place(QWidget* w, double left, double top, double width, double height) noexcept
{
    TwipsGeometry::Place(w, left, top, width, height);
}

inline void MoveTo(QWidget* w, double left, double top) noexcept { TwipsGeometry::Move(w, left, top); }

// Position and size of a control in twips, as the layouts read them back.
inline double LeftOf(const QWidget* w) { return w->x() * Twips::PerPixelX(w); }
inline double TopOf(const QWidget* w) { return w->y() * Twips::PerPixelY(w); }
inline double WidthOf(const QWidget* w) { return w->width() * Twips::PerPixelX(w); }
inline double HeightOf(const QWidget* w) { return w->height() * Twips::PerPixelY(w); }

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(Q(name));
    return w;
}

inline QLabel* Label(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                     double h = 255)
{
    auto* c = Named(new QLabel(Q(caption), parent), name);
    Place(c, l, t, w, h);
    return c;
}

// Buttons take Enter only when focused (the form's key preview presses them).
inline QPushButton* Button(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                           double h = 375)
{
    auto* c = Named(new QPushButton(Q(caption), parent), name);
    c->setAutoDefault(false);
    Place(c, l, t, w, h);
    return c;
}

inline QLineEdit* TextBox(QWidget* parent, const char* name, double l, double t, double w, double h = 300)
{
    auto* c = Named(new QLineEdit(parent), name);
    Place(c, l, t, w, h);
    return c;
}

// A pick list: the user chooses, never types.
inline QComboBox* DropDown(QWidget* parent, const char* name, double l, double t, double w, double h = 300)
{
    auto* c = Named(new QComboBox(parent), name);
    c->setEditable(false);
    Place(c, l, t, w, h);
    return c;
}

inline QCheckBox* Check(QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                        double h = 255)
{
    auto* c = Named(new QCheckBox(Q(caption), parent), name);
    Place(c, l, t, w, h);
    return c;
}

// A button's press runs the form's handler.
template <class Form>
void OnClicked(QPushButton* button, Form* form, void (Form::*handler)())
{
    QObject::connect(button, &QPushButton::clicked, form, [form, handler] { Guard::Run([&] { (form->*handler)(); }); });
}

// The outer size that gives the form the client area.
inline void SetClientSize(FormBase& form, int32_t width, int32_t height)
{
    form.SetWidth(width + static_cast<int32_t>(form.FrameWidth()));
    form.SetHeight(height + form.FrameHeight());
}

} // namespace DialogKit
