#pragma once
// Text, selection and length limit of a text box (QLineEdit, multi-line
// QPlainTextEdit) or a combo box, in characters (code points) of UTF-8 text,
// so the rule engine never sees Qt's UTF-16 positions.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

class EditControl {
public:
    EditControl() = default;
    explicit EditControl(QWidget* w) : w_(w) {}

    QWidget* Widget() const { return w_; }
    bool Attached() const { return !w_.isNull(); }
    // A single-line text box: the original's TextBox with MultiLine False.
    bool IsSingleLineTextBox() const;
    bool IsComboBox() const;

    std::string Text() const;
    // Raises the control's change event, as a write of Text did.
    void SetText(const std::string& text);
    int32_t SelStart() const;
    int32_t SelLength() const;
    void SetSelection(int32_t start, int32_t length);
    // The length limit the control enforces itself; 0 = its own maximum.
    void SetLimit(int32_t chars);

private:
    QPointer<QWidget> w_;
};
