#pragma once
// dlg物件詳細設定 ("詳細情報の設定"): the project texts of the project
// floor, the project name (several lines), the date and the person in
// charge. Any text is accepted, the empty one too.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

#include "controls/FormBase.h"
#include "data/FloorRecord.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class cls_vemEditBox;

class dlg物件詳細設定 : public FormBase {
public:
    explicit dlg物件詳細設定(QWidget* owner = nullptr);
    ~dlg物件詳細設定() override;

    // rFloor in and out: the edited record after OK, the record as passed in
    // otherwise. rlngResult: 1 OK, 2 Cancel or closed.
    void pmtd_CallMain(FloorRecord& rFloor, int32_t& rlngResult);

    // The moment "今日" asks for; tests fix it.
    std::function<std::time_t()> Clock = [] { return std::time(nullptr); };

    FloorRecord Floor;  // the working copy
    QPlainTextEdit* txtBukken;
    QLineEdit *txtDate, *txtPerson;
    QPushButton *cmdOK, *cmdCancel, *cmdToday;
    std::unique_ptr<cls_vemEditBox> mobjEditBox_Bukken, mobjEditBox_Date, mobjEditBox_Person;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdToday_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Design();

    QWidget* owner_;
    int32_t result_ = 2;
};
