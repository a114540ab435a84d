#pragma once
// The original's control events on Qt widgets. One ControlEvents hub per
// control (QLineEdit, QPlainTextEdit, QComboBox, QCheckBox, buttons) raises:
//   KeyDown(keyCode, shift)  original key codes; keyCode = 0 swallows the key
//   KeyPress(keyAscii)       character keys; 0 swallows, a changed code is
//                            inserted in place of the key (replacing the
//                            selection, raising Change); input-method commits
//                            run through it character by character
//   Change                   text changed, by the user or by code
//   GotFocus / LostFocus     focus moves, not window activation or pop-ups
//   Validate(cancel)         before the focus leaves for a control whose
//                            causes-validation flag is on; cancel keeps it
//   Click                    check-box value changed, button pressed; for a
//                            combo box every change to an entry (by the user
//                            or by code) and the user's pick of the entry
//                            already shown; nothing when the list is cleared
//                            or loses its selection, nor for the entry Qt
//                            selects by itself while items are added (the
//                            original's lists gained no selection so)
// Handlers run on the user-interface thread inside Qt's event delivery; an
// exception they throw is caught here and never reaches the event loop.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace UiEvents {

class ControlEvents : public QObject {
    Q_OBJECT
public:
    // The hub of the control, created on first use; it lives as the
    // control's child.
    static ControlEvents* For(QWidget* control);
    // The existing hub or nullptr.
    static ControlEvents* Find(const QWidget* control);

    QWidget* Control() const { return control_; }

signals:
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void Change();
    void GotFocus();
    void LostFocus();
    void Validate(bool& cancel);
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);
    bool OnKey(QKeyEvent* e);
    void InsertCode(int keyAscii);
    template <class F>
    void Raise(F&& f) noexcept;

    QPointer<QWidget> control_;
    QPointer<QWidget> popup_;       // a combo box's drop-down list
    bool inserting_ = false;        // items are being added to the combo box
    static constexpr int kNoPopup = -2;
    int popupStart_ = kNoPopup;     // the entry shown when the drop-down opened
};

// The original's CausesValidation: on unless switched off.
void SetCausesValidation(QWidget* control, bool on);
bool CausesValidation(const QWidget* control);

// Our own focus moves: the leaving control validates first when the target
// causes validation. False when the leaving control refused, or the target
// cannot take the focus.
bool MoveFocus(QWidget* to, Qt::FocusReason reason = Qt::OtherFocusReason);

// The form's "validate the active control": runs the Validate of the form's
// focus control. False when it refused.
bool ValidateControls(QWidget* form);

// Key-down of every control of one window before the control sees it (the
// original's KeyPreview). keyCode = 0 swallows the key.
class FormKeyPreview : public QObject {
    Q_OBJECT
public:
    explicit FormKeyPreview(QWidget* form);
    ~FormKeyPreview() override;

signals:
    void KeyDown(int& keyCode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> form_;
};

} // namespace UiEvents
