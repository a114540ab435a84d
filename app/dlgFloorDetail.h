#pragma once
// dlg階詳細設定 ("階詳細設定"): the name of one floor. Any text is
// accepted, the empty one too; Enter walks from the name to OK.
#include <cstdint>
#include <memory>

#include "controls/FormBase.h"
#include "data/FloorRecord.h"

class QLineEdit;
class QPushButton;
class cls_vemEditBox;
class zQJCRInput;

class dlg階詳細設定 : public FormBase {
public:
    explicit dlg階詳細設定(QWidget* owner = nullptr);
    ~dlg階詳細設定() override;

    // rFloor in and out: the edited record after OK, the record as passed in
    // otherwise. rlngResult: 1 OK, 2 Cancel or closed.
    void pmtd_CallMain(FloorRecord& rFloor, int32_t& rlngResult);

    FloorRecord Floor;  // the working copy
    QLineEdit* txtFloorName;
    QPushButton *cmdOK, *cmdCancel;
    std::unique_ptr<cls_vemEditBox> mobjEditBox_FloorName;
    std::unique_ptr<zQJCRInput> mobjCRInput;

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    QWidget* owner_;
    int32_t result_ = 2;
};
