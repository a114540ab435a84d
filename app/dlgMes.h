#pragma once
// dlgMes: the notice that a project file is too old to be read. Ctrl+F7,
// pressed while it is open, turns it into a question that lets the user read
// the file anyway.
#include <cstdint>

#include "controls/FormBase.h"

class QLabel;
class QPushButton;

class dlgMes : public FormBase {
public:
    // owner: the window the dialog stands over (the main window).
    explicit dlgMes(QWidget* owner = nullptr);

    QLabel* lblText;
    QLabel* Image1;  // the notice's picture
    QLabel* Image2;  // the question's picture
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Shows the dialog modally over its owner with the program's title, the
    // busy pointer reset. rintResult: 1 read the file anyway, 2 do not read
    // (also when the window is closed).
    void pmtd_CallMain(int16_t& rintResult);

    void cmdOK_Click();
    void cmdCancel_Click();
    // True once the service hot key has turned the notice into a question.
    bool Asking() const { return asking_; }

protected:
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Ask();

    QWidget* owner_;
    int16_t result_ = 2;
    bool asking_ = false;
};
