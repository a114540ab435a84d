#pragma once
// dlgビルドH ("ビルドHの寸法入力"): the four dimensions of a built-up H
// section, depth D, flange width B, web thickness tw and flange thickness
// tf, handed back as one size text "D*B*tw*tf" ("400*200*8*13"). A depth
// outside the range of application of the construction is shown in red and
// not refused.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class cls_vemEditBox;
class zQJCRInput;

class dlgビルドH : public FormBase {
public:
    // owner: the window the dialog stands over (the main window).
    explicit dlgビルドH(QWidget* owner = nullptr);
    ~dlgビルドH() override;

    // rstrSize in and out: unchanged after Cancel, the new size text after
    // OK. vlngKouzou: 2 SRC造, any other value S造. rlngResult: 1 OK, 2
    // Cancel or closed.
    void pmtd_CallMain(std::string& rstrSize, int32_t vlngKouzou, int32_t& rlngResult);

    QLineEdit *txtWH, *txtFH, *txtWT, *txtFT;  // D, B, tw, tf
    QLabel* Image1;
    QLabel* lblError;
    QPushButton *cmdOK, *cmdCancel;
    std::array<std::unique_ptr<cls_vemEditBox>, 4> mobjEditBox;  // in the order D, B, tw, tf
    std::unique_ptr<zQJCRInput> mobjCRInput;

    // Shows the warning when D lies beyond 1200 (SRC造) or 2400 (S造).
    void CheckDepthRange();
    // The four boxes as "D*B*tw*tf", each number in its shortest form.
    std::string BuildSizeText() const;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    void Design();
    std::array<QLineEdit*, 4> Boxes() const { return {txtWH, txtFH, txtWT, txtFT}; }

    QWidget* owner_;
    std::string size_;
    int32_t kouzou_ = 1;
    int32_t result_ = 2;
};
