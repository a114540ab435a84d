#include "cls_vemEditBox.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "Guarded.h"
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
    for (const QPointer<QWidget>& w : watched_)
        if (w) w->removeEventFilter(this);
    watched_.clear();
    enteredByClick_ = false;
}

namespace {

bool HasSelection(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->hasSelectedText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) return plain->textCursor().hasSelection();
    return false;
}

} // namespace

bool cls_vemEditBox::eventFilter(QObject* watched, QEvent* event)
{
    try {
        QWidget* control = rules_.Control();
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched == control)
                enteredByClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::FocusOut:
            if (watched == control) enteredByClick_ = false;
            break;
        case QEvent::MouseButtonRelease:
            if (enteredByClick_ && control) {
                enteredByClick_ = false;
                if (!HasSelection(control)) zQJCtlProc::SelectAllText(control);
            }
            break;
        default: break;
        }
    } catch (...) {
        // The event goes on as it came.
    }
    return false;
}

void cls_vemEditBox::Attach(QWidget* control, bool combo)
{
    // The rule object serves the control attached last.
    Detach();
    if (combo) mobjComboBox = control;
    else mobjTextBox = control;
    rules_.SetControl(control);
    watched_.emplace_back(control);
    if (auto* c = qobject_cast<QComboBox*>(control); c && c->lineEdit()) watched_.emplace_back(c->lineEdit());
    if (auto* p = qobject_cast<QPlainTextEdit*>(control)) watched_.emplace_back(p->viewport());
    for (const QPointer<QWidget>& w : watched_) w->installEventFilter(this);
    UiEvents::ControlEvents* ev = UiEvents::ControlEvents::For(control);
    if (!ev) return;

    links_.push_back(connect(ev, &UiEvents::ControlEvents::Change, this, [this] { Guard::Run([&] { rules_.OnChange(); }); }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::GotFocus, this, [this, control] {
        Guard::Run([&] {
            rules_.OnGotFocus();
            zQJCtlProc::SelectAllText(control);
        });
    }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::KeyPress, this,
                             [this](int& keyAscii) { Guard::Run([&] { rules_.OnKeyPress(keyAscii); }); }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::Validate, this, [this, control](bool& cancel) {
        Guard::Run([&] {
            rules_.OnValidate(cancel);
            if (!cancel) cancel = !RaiseCommitted();
            if (cancel) zQJCtlProc::SelectAllText(control);
        });
    }));
    links_.push_back(connect(ev, &UiEvents::ControlEvents::LostFocus, this, [this, combo] {
        Guard::Run([&] {
            if (combo) RaiseValidate();
            rules_.OnLostFocus();
        });
    }));
}

bool cls_vemEditBox::RaiseCommitted()
{
    refused_ = false;
    committing_ = true;
    try {
        RaiseValidate();
    } catch (...) {
        committing_ = false;
        throw;
    }
    committing_ = false;
    return !refused_;
}

void cls_vemEditBox::Refuse()
{
    if (committing_) refused_ = true;
}

void cls_vemEditBox::RaiseValidate()
{
    QWidget* control = rules_.Control();
    emit Validate(EditControl(control).Text());
}
