#pragma once
// dlgDebug1: the developer's test form. It runs the ring selection on fixed
// test inputs and either shows the selection guide of one candidate in its
// own preview ("印刷テスト") or writes the result of every candidate of a
// fixed case into text files in "TestData" ("数値チェック"). The main
// window opens it from its status bar when started with "/Daded".
#include <array>
#include <cstdint>

#include "controls/FormBase.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class VSPrinter;

class dlgDebug1 : public FormBase {
public:
    explicit dlgDebug1(QWidget* parent = nullptr);
    ~dlgDebug1() override;

    QGroupBox* Frame1;
    std::array<QRadioButton*, 5> Option1{};  // 通常, 端部, FD, 継手考慮, 片ピン
    QComboBox* cboKind;
    QPushButton* cmdTest;
    QPushButton* cmdTest2;
    VSPrinter* VSPrinter1;

    void Form_Resize();
    void cmdTest_Click();
    void cmdTest2_Click();

    // The folder "数値チェック" writes into, ending with "/".
    static std::string TestDataFolder();

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The item data of cboKind's selected item; -1 when none is selected.
    int32_t SelectedKind() const;
    // The first option button set; -1 when none is.
    int32_t SelectedOption() const;
};
