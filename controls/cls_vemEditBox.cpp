#include "cls_vemEditBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/ControlEvents.h"
#include "zQJCtlProc.h"

cls_vemEditBox::cls_vemEditBox(QObject* parent) : QObject(parent) {}

cls_vemEditBox::~cls_vemEditBox() { Detach(); }

void cls_vemEditBox::prpTextBox(QLineEdit* control) { Attach(control, false); }
void cls_vemEditBox::prpTextBox(QPlainTextEdit* control) { Attach(control, false); }
void cls_vemEditBox::prpComboBox(QComboBox* control) { Attach(control, true); }

void cls_vemEditBox::Detach()
{
    for (const auto& c : links_) QObject::disconnect(c);
    links_.clear();
}

void cls_vemEditBox::Attach(QWidget* control, bool combo)
{
    // The rule object serves the control attached last.
    Detach();
    if (combo) mobjComboBox = control;
    else mobjTextBox = control;
    rules_.SetControl(control);
    UiEvents::ControlEvents* ev = UiEvents::ControlEvents::For(control);
    if (!ev) return;

    links_.push_back(connect(ev, &UiEvents::ControlEvents::Change, this, [this] { rules_.OnChange(); }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::GotFocus, this, [this, control] {
        rules_.OnGotFocus();
        zQJCtlProc::SelectAllText(control);
    }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::KeyPress, this,
                             [this](int& keyAscii) { rules_.OnKeyPress(keyAscii); }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::Validate, this, [this](bool& cancel) {
        rules_.OnValidate(cancel);
        if (!cancel) RaiseValidate();
    }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::LostFocus, this, [this, combo] {
        if (combo) RaiseValidate();
        rules_.OnLostFocus();
    }));
}

void cls_vemEditBox::RaiseValidate()
{
    QWidget* control = rules_.Control();
    emit Validate(EditControl(control).Text());
}
