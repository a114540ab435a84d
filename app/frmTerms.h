#pragma once
// frm利用規約: the terms of use. The user accepts or refuses with one of
// the two picture buttons; no other way closes the window (no close box,
// Alt+F4 is ignored). The answer goes to modMain::App().gblnKiyakuOK.
#include <string>

#include "controls/FormBase.h"

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class frm利用規約 : public FormBase {
public:
    explicit frm利用規約(QWidget* parent = nullptr);

    // The six terms joined by one empty line (CR LF twice), none after the last.
    static std::string TermsText();

    QPlainTextEdit* txtMes;
    QToolButton* btnOK;
    QToolButton* btnCancel;
    QLabel* imgOK1;
    QLabel* imgOK2;
    QLabel* imgNG1;
    QLabel* imgNG2;
    QLabel* Image1;

    void btnOK_Click();
    void btnCancel_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Close(bool accepted);
    void SwapLook(QToolButton* button, QLabel* look);

    bool byButton_ = false;
};
