#pragma once
// A validated input box as the forms use it: one instance per text box or
// combo box, rules set through the write-only prp properties, and one
// event, Validate, carrying the accepted text. The rule engine does the work.
//   text box:  Validate after a successful commit (focus leaving for a
//              control that causes validation)
//   combo box: the same, and again whenever the focus leaves the box
// An entry refused, by the rules or by the owner (Refuse), keeps the focus
// in the box with its whole text selected, ready to be typed over.
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>
#include <string>

#include "zQJEditBox.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class cls_vemEditBox : public QObject {
    Q_OBJECT
public:
    explicit cls_vemEditBox(QObject* parent = nullptr);
    ~cls_vemEditBox() override;

    void prpTextBox(QLineEdit* control);
    void prpTextBox(QPlainTextEdit* control);  // a multi-line box
    void prpComboBox(QComboBox* control);

    void prpNumeric(bool vblnNumeric) { rules_.Numeric(vblnNumeric); }
    void prpMaxLength(int32_t vlngMaxLength) { rules_.MaxLength(vlngMaxLength); }
    void prpMaxLengthANSI(int32_t vlngMaxLengthANSI) { rules_.MaxLengthANSI(vlngMaxLengthANSI); }
    void prpNullStringOK(bool vblnNullStringOK) { rules_.NullStringOK(vblnNullStringOK); }
    void prpMinusOK(bool vblnMinusOK) { rules_.MinusOK(vblnMinusOK); }
    void prpMinorityOK(bool vblnMinorityOK) { rules_.MinorityOK(vblnMinorityOK); }
    void prpLeftNum(int32_t vlngLeftNum) { rules_.LeftNum(vlngLeftNum); }
    void prpRightNum(int32_t vlngRightNum) { rules_.RightNum(vlngRightNum); }
    void prpMin(double vdblMin) { rules_.Min(vdblMin); }
    void prpMax(double vdblMax) { rules_.Max(vdblMax); }
    void prpDefValue(const std::string& vstrDefValue) { rules_.DefValue(vstrDefValue); }
    void prpFormatFlag(bool vblnFormatFlag) { rules_.FormatFlag(vblnFormatFlag); }
    void prpInputChr(const std::string& vstrInputChr) { rules_.InputChr(vstrInputChr); }
    void prpNonInputChr(const std::string& vstrNonInputChr) { rules_.NonInputChr(vstrNonInputChr); }
    void prpBeepFlag(bool vblnBeepFlag) { rules_.BeepFlag(vblnBeepFlag); }
    void prpCommaFlag(bool vblnCommaFlag) { rules_.CommaFlag(vblnCommaFlag); }
    void prpCopyFlag(bool vblnCopyFlag) { rules_.CopyFlag(vblnCopyFlag); }

    // The rule engine, for owners that query it (Modified, IsValid).
    zQJEditBox& Rules() { return rules_; }

    // Called by the owner's Validate handler that refuses the text it was
    // handed: the focus stays in the box, its whole text selected. Does
    // nothing outside a Validate raised by the box's own commit (a combo
    // box's lost focus, a direct call of the handler).
    void Refuse();

signals:
    void Validate(const std::string& vstrData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Attach(QWidget* control, bool combo);
    void Detach();
    void RaiseValidate();
    // The commit's Validate; false when the owner refused the text.
    bool RaiseCommitted();

    zQJEditBox rules_;
    QWidget* mobjTextBox = nullptr;   // the attached text box (not owned)
    QWidget* mobjComboBox = nullptr;  // the attached combo box (not owned)
    std::vector<QMetaObject::Connection> links_;
    // Entered by a click: the whole text is selected once the click is done
    // (the press itself places the caret), unless the user dragged a selection.
    std::vector<QPointer<QWidget>> watched_;
    bool enteredByClick_ = false;
    bool committing_ = false;  // Validate raised by the commit is running
    bool refused_ = false;
};
