/*
 * Turns Qt events into cancellable control events by means of event filters. A hub filters its own
 * control and turns keys, input-method commits and focus changes into signals, while widget
 * signals supply text changes and clicks. One gate on the application object sees mouse presses
 * and Tab before Qt moves the focus, and asks the leaving control's hub whether it may go;
 * MoveFocus and ValidateControls ask the same gate. A key press passes the application's filters
 * first, then the hub, then the widget. Handlers answer by writing to a reference argument that is
 * read as soon as emit returns, so they must be connected directly.
 */
#include "ControlEvents.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWindow>

#include "KeyCodes.h"

namespace UiEvents {
namespace {

constexpr const char* kCausesValidation = "welkorCausesValidation";

// The control that owns a focus widget: the combo box for its line edit.
QWidget* Owner(QWidget* w)
{
    if (!w) return nullptr;
    // Hubs and validation flags are looked up on the combo box. Comparing with lineEdit() leaves
    // other child widgets of a combo box as they are.
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w) return combo;
    return w;
}

// Follows focus proxies to the end of the chain, since setFocus on a widget with a proxy lands on
// the proxy. Null comes back as null.
QWidget* Resolve(QWidget* w)
{
    while (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

// An editor that keeps Tab as a character does not lose the focus on it, so such a Tab must not
// run Validate.
bool TabMovesFocus(const QWidget* w)
{
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->tabChangesFocus();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->tabChangesFocus();
    return true;
}

// Where Tab (or Shift+Tab) takes the focus, as Qt's own focus chain walk.
QWidget* TabTarget(QWidget* from, bool forward)
{
    QWidget* win = from->window();
    QWidget* w = from;
    // The focus chain is a ring, so the walk normally ends back at its start; the counter bounds
    // it in case it does not. The nullptr returned then, as when nothing else takes Tab, makes
    // ProceedTo allow the key.
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (w->window() != win || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (!w->isVisibleTo(win) || !w->isEnabled()) continue;
        return w;
    }
    return nullptr;
}

// The widget a mouse press gives the focus to, as Qt decides it.
QWidget* ClickTarget(QWidget* hit)
{
    // A disabled widget, or one that takes no focus by click, passes the press up to its parent,
    // as far as the window. A widget with a proxy counts when both accept click focus, and the
    // proxy is returned.
    for (QWidget* w = hit; w; w = w->parentWidget()) {
        QWidget* f = Resolve(w);
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus
            && (f == w || (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus))
            return f;
        if (w->isWindow()) break;
    }
    return nullptr;
}

QWidget* TopLevelOf(const QWindow* win)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == win) return w;
    return nullptr;
}

// Runs the leaving control's Validate before the focus moves: on mouse
// presses (seen at the window, before Qt moves the focus), on Tab and on our
// own focus moves.
class ValidationGate : public QObject {
public:
    using QObject::QObject;

    // True when the focus may move to target.
    bool ProceedTo(QWidget* target)
    {
        // A Validate handler may move the focus itself; without this check that move would start
        // validation again from inside the handler.
        if (validating_ || !target) return true;
        QWidget* leaving = Owner(QApplication::focusWidget());
        if (!leaving) return true;
        // Moving within the control is not leaving it: the leaving control can be a combo box and
        // the target its inner line edit.
        if (target == leaving || leaving->isAncestorOf(target)) return true;
        if (target->window() != leaving->window()) return true;
        // The flag of the target decides, not that of the leaving control. A button with the flag
        // off can thus be reached while the field being left would refuse.
        if (!CausesValidation(target)) return true;
        return RunValidate(leaving);
    }

    bool RunValidate(QWidget* control)
    {
        ControlEvents* hub = ControlEvents::Find(control);
        if (!hub || validating_) return true;
        bool cancel = false;
        validating_ = true;
        // A handler that throws counts as not cancelling. The catch also makes sure validating_ is
        // reset; left true, it would let every later move through without validation.
        try {
            emit hub->Validate(cancel);
        } catch (...) {
            cancel = false;
        }
        validating_ = false;
        return !cancel;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        try {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            // The second press of a quick pair arrives as a double-click event and can move the
            // focus just as well.
            case QEvent::MouseButtonDblClick: return OnPress(watched, static_cast<QMouseEvent*>(event));
            case QEvent::MouseButtonRelease:
                // The release belonging to a refused press is dropped too, once, at the window, so
                // that no widget gets a release without its press.
                if (swallowRelease_ && watched->isWindowType()) {
                    swallowRelease_ = false;
                    return true;
                }
                return false;
            case QEvent::KeyPress: return OnTab(watched, static_cast<QKeyEvent*>(event));
            default: return false;
            }
        } catch (...) {
            return false;
        }
    }

private:
    bool OnPress(QObject* watched, QMouseEvent* e)
    {
        // Qt delivers a press to the QWindow first and then to the widget. Taking it at the window
        // runs Validate once per press, and the check also makes the cast below valid.
        if (!watched->isWindowType() || QApplication::activePopupWidget()) return false;
        QWidget* top = TopLevelOf(static_cast<QWindow*>(watched));
        if (!top) return false;
        QWidget* hit = top->childAt(e->position().toPoint());
        // childAt gives null for the bare background, where the window's own widget is what was
        // hit.
        if (!hit) hit = top;
        if (ProceedTo(ClickTarget(hit))) return false;
        swallowRelease_ = true;  // the click does not happen
        return true;
    }

    bool OnTab(QObject* watched, QKeyEvent* e)
    {
        const int k = e->key();
        if (k != Qt::Key_Tab && k != Qt::Key_Backtab) return false;
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        QWidget* focus = QApplication::focusWidget();
        // An ignored key event is passed on to parent widgets, and this filter sees each delivery.
        // Accepting just the one to the focus widget keeps Validate from running again for the
        // same key.
        if (!focus || watched != focus || !TabMovesFocus(focus)) return false;
        // Shift+Tab may come as Key_Backtab or as Key_Tab with Shift held; both go backward.
        const bool forward = k == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
        return !ProceedTo(TabTarget(focus, forward));
    }

    bool validating_ = false;
    bool swallowRelease_ = false;
};

// Creates the gate on first use as a child of the application. The QPointer clears when the
// application is destroyed, and without an application the result is null, which callers must
// allow for.
ValidationGate* Gate()
{
    static QPointer<ValidationGate> gate;
    if (!gate && qApp) {
        gate = new ValidationGate(qApp);
        qApp->installEventFilter(gate);
    }
    return gate;
}

// Inserting replaces the selection and fires textChanged, which raises Change. A combo box that is
// not editable has no line edit, so w becomes null and nothing is inserted.
void InsertText(QWidget* w, const QString& s)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->insert(s);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->insertPlainText(s);
}

void Backspace(QWidget* w)
{
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->backspace();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = plain->textCursor();
        c.deletePreviousChar();
        // textCursor() returns a copy, so the moved cursor has to be set back on the editor.
        plain->setTextCursor(c);
    }
}

} // namespace

// What a handler wrote before throwing still counts: one that sets keyCode to 0 and then throws
// has swallowed the key.
template <class F>
void ControlEvents::Raise(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        // A handler's failure skips that one event.
    }
}

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control)
{
    // Find looks the hub up by this name, so the two strings must stay equal.
    setObjectName(QStringLiteral("welkorControlEvents"));
    control->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, [this] { Raise([this] { emit Change(); }); });
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        // The original's multi-line boxes leave Tab to focus movement.
        plain->setTabChangesFocus(true);
        connect(plain, &QPlainTextEdit::textChanged, this, [this] { Raise([this] { emit Change(); }); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::editTextChanged, this, [this] {
            auto* c = qobject_cast<QComboBox*>(control_.data());
            // Asked at each signal, so a later setEditable is followed.
            if (c && c->isEditable()) Raise([this] { emit Change(); });
        });
        // Adding items to an empty list makes Qt select the first one.
        connect(combo->model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { inserting_ = true; });
        // Slots run in the order they were connected. The combo box connected to its model
        // earlier, so it selects the first entry while inserting_ is still true, and the flag is
        // cleared after that.
        connect(combo->model(), &QAbstractItemModel::rowsInserted, this, [this] { inserting_ = false; });
        // Example: the list opens on entry 2. Picking 4 raises Click here and resets popupStart_
        // to -2, so activated(4) finds no match. Picking 2 changes no index, so activated(2)
        // matches popupStart_ and raises the Click.
        connect(combo, &QComboBox::currentIndexChanged, this, [this](int index) {
            popupStart_ = kNoPopup;
            if (index >= 0 && !inserting_) Raise([this] { emit Click(); });
        });
        // A pick that changed the entry has raised its Click above.
        connect(combo, &QComboBox::activated, this, [this](int index) {
            const bool same = index >= 0 && index == popupStart_;
            popupStart_ = kNoPopup;
            if (same) Raise([this] { emit Click(); });
        });
        if (combo->view()) popup_ = combo->view()->window();
        if (popup_ && popup_ != combo->window()) popup_->installEventFilter(this);
        else popup_ = nullptr;
    } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
        // stateChanged also fires when code sets the box, which clicked does not. Check boxes and
        // radio buttons are QAbstractButtons as well, so their branches must come before the
        // general one.
        connect(check, &QCheckBox::stateChanged, this, [this] { Raise([this] { emit Click(); }); });
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) Raise([this] { emit Click(); });
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [this] { Raise([this] { emit Click(); }); });
    }
}

ControlEvents* ControlEvents::For(QWidget* control)
{
    if (!control) return nullptr;
    // Without the gate, presses and Tab would move the focus with no Validate, so it is put in
    // place before the first hub.
    Gate();
    if (ControlEvents* hub = Find(control)) return hub;
    return new ControlEvents(control);
}

ControlEvents* ControlEvents::Find(const QWidget* control)
{
    if (!control) return nullptr;
    // Direct children only, or a container would be given the hub of a control inside it.
    return control->findChild<ControlEvents*>(QStringLiteral("welkorControlEvents"), Qt::FindDirectChildrenOnly);
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (popup_ && watched == popup_) {
        if (event->type() == QEvent::Show)
            if (auto* combo = qobject_cast<QComboBox*>(control_.data())) popupStart_ = combo->currentIndex();
        return false;
    }
    if (watched != control_) return false;
    try {
        switch (event->type()) {
        case QEvent::KeyPress: return OnKey(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* ime = static_cast<QInputMethodEvent*>(event);
            if (ime->commitString().isEmpty()
                || !isSignalConnected(QMetaMethod::fromSignal(&ControlEvents::KeyPress)))
                return false;
            // UCS-4 gives a character outside the basic plane as one code instead of two
            // surrogates.
            const QList<uint> cps = ime->commitString().toUcs4();
            // The commit is typed character by character; what the handler
            // lets through is inserted here, the pre-edit text goes on to Qt.
            ime->setCommitString(QString());
            for (uint cp : cps) {
                int code = static_cast<int>(cp);
                Raise([&] { emit KeyPress(code); });
                if (code != 0 && control_) InsertCode(code);
            }
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
            if (event->type() == QEvent::FocusIn) Raise([this] { emit GotFocus(); });
            else Raise([this] { emit LostFocus(); });
            return false;
        }
        default: return false;
        }
    } catch (...) {
        return false;
    }
}

// KeyDown comes first, and a 0 from it also stops KeyPress; any other change to keyCode has no
// effect. Tab skips KeyDown but can still raise KeyPress.
bool ControlEvents::OnKey(QKeyEvent* e)
{
    const int qtKey = e->key();
    if (qtKey != Qt::Key_Tab && qtKey != Qt::Key_Backtab) {
        const int code = UiKeys::KeyCodeOf(*e);
        if (code != 0) {
            int keyCode = code;
            Raise([&] { emit KeyDown(keyCode, UiKeys::ShiftOf(e->modifiers())); });
            if (keyCode == 0) return true;
        }
    }
    const int ascii = UiKeys::KeyAsciiOf(*e);
    if (ascii == 0 || !control_) return false;
    int keyAscii = ascii;
    Raise([&] { emit KeyPress(keyAscii); });
    if (keyAscii == 0) return true;
    // An unchanged code leaves the key to Qt. A changed one, say 97 to 65, inserts "A" here, and
    // the key is swallowed so that "a" does not follow.
    if (keyAscii == ascii) return false;
    InsertCode(keyAscii);
    return true;
}

// Backspace deletes, and Enter makes a new line in multi-line boxes alone. Other codes below 0x20,
// and 0x7F, insert nothing.
void ControlEvents::InsertCode(int keyAscii)
{
    QWidget* w = control_;
    if (!w) return;
    if (keyAscii == 8) {
        Backspace(w);
    } else if (keyAscii == 13) {
        if (qobject_cast<QPlainTextEdit*>(w)) InsertText(w, QStringLiteral("\n"));
    } else if (keyAscii >= 0x20 && keyAscii != 0x7F) {
        const char32_t c = static_cast<char32_t>(keyAscii);
        InsertText(w, QString::fromUcs4(&c, 1));
    }
}

void SetCausesValidation(QWidget* control, bool on)
{
    if (control) control->setProperty(kCausesValidation, on);
}

bool CausesValidation(const QWidget* control)
{
    if (!control) return true;
    const QVariant v = control->property(kCausesValidation);
    // A control whose property was not set yields an invalid QVariant, which counts as on.
    return !v.isValid() || v.toBool();
}

bool MoveFocus(QWidget* to, Qt::FocusReason reason)
{
    try {
        // The proxy is resolved first, so that the checks, the validation and setFocus all concern
        // the widget that really gets the focus.
        QWidget* target = Resolve(to);
        if (!target || !target->isEnabled() || !target->isVisible() || target->focusPolicy() == Qt::NoFocus)
            return false;
        ValidationGate* gate = Gate();
        if (gate && !gate->ProceedTo(target)) return false;
        target->setFocus(reason);
        return true;
    } catch (...) {
        return false;
    }
}

bool ValidateControls(QWidget* form)
{
    try {
        if (!form) return true;
        // The window remembers its focus widget even while it is inactive, unlike
        // QApplication::focusWidget(). No causes-validation flag is consulted here.
        QWidget* active = Owner(form->window()->focusWidget());
        ValidationGate* gate = Gate();
        return !active || !gate || gate->RunValidate(active);
    } catch (...) {
        return true;
    }
}

FormKeyPreview::FormKeyPreview(QWidget* form) : QObject(form), form_(form)
{
    // Keys go to the focus widget, not to the form, so the filter sits on the application, where
    // it runs before the control's own hub.
    if (qApp) qApp->installEventFilter(this);
}

FormKeyPreview::~FormKeyPreview()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool FormKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !form_) return false;
    try {
        QWidget* focus = QApplication::focusWidget();
        // Each preview answers for its own window, and once per key even if the event is passed on
        // to parents.
        if (!focus || watched != focus || focus->window() != form_->window()) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
        const int code = UiKeys::KeyCodeOf(*e);
        if (code == 0) return false;
        int keyCode = code;
        emit KeyDown(keyCode, UiKeys::ShiftOf(e->modifiers()));
        // Swallowing here means the control's hub raises neither KeyDown nor KeyPress for this
        // key. If the handler throws, the key goes on, whatever keyCode holds.
        return keyCode == 0;
    } catch (...) {
        return false;
    }
}

} // namespace UiEvents
