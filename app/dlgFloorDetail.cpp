/*
 * Edits a floor's name on a copy of the caller's record. pmtd_CallMain fills the copy before the
 * window is shown, Form_Load puts its name into the box, and cmdOK_Click is the one place that
 * writes the box back. The input helpers live from load to unload.
 */
#include "dlgFloorDetail.h"

#include "Centre.h"
#include "DialogKit.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCRInput.h"

namespace {

constexpr int32_t kFloorClientWidth = 4320;  // twips
constexpr int32_t kFloorClientHeight = 1380;

} // namespace

dlg階詳細設定::dlg階詳細設定(QWidget* owner) : FormBase("dlg階詳細設定"), owner_(owner)
{
    using DialogKit::Label, DialogKit::Button, DialogKit::TextBox, DialogKit::OnClicked,
          DialogKit::SetClientSize;
    SetBorderStyle(3);
    SetCaption("階詳細設定");
    SetKeyPreview(true);
    Label(this, "lblFloorName", "階名", 120, 240, 720);
    txtFloorName = TextBox(this, "txtFloorName", 900, 180, 3240);
    cmdOK = Button(this, "cmdOK", "&OK", 1320, 780, 1335);
    cmdCancel = Button(this, "cmdCancel", "キャンセル", 2805, 780, 1335);
    SetCancelButton(cmdCancel);
    SetClientSize(*this, kFloorClientWidth, kFloorClientHeight);
    OnClicked(cmdOK, this, &dlg階詳細設定::cmdOK_Click);
    OnClicked(cmdCancel, this, &dlg階詳細設定::cmdCancel_Click);
}

// Defaulted here, where the helper types held by unique_ptr are complete; the header just declares
// them.
dlg階詳細設定::~dlg階詳細設定() = default;

void dlg階詳細設定::pmtd_CallMain(FloorRecord& rFloor, int32_t& rlngResult)
{
    Floor = rFloor;
    result_ = 2;
    CentreOver(*this, owner_);
    Show(1, owner_);
    // Copied back without asking for the result: after Cancel the working copy is still what the
    // caller passed in.
    rFloor = Floor;
    rlngResult = result_;
}

void dlg階詳細設定::Form_Load()
{
    txtFloorName->setText(QString::fromStdString(Floor.FloorName));
    mobjEditBox_FloorName = std::make_unique<cls_vemEditBox>();
    mobjEditBox_FloorName->prpTextBox(txtFloorName);
    mobjEditBox_FloorName->prpNullStringOK(true);
    mobjCRInput = std::make_unique<zQJCRInput>();
    mobjCRInput->SetControlBox(txtFloorName, 1);
    mobjCRInput->SetControlBox(cmdOK, 1);
}

void dlg階詳細設定::Form_KeyDown(int& keyCode, int shift)
{
    // The helper exists between load and unload, hence the null test; a key it has handled is
    // cleared.
    if (mobjCRInput && mobjCRInput->KeyDown(keyCode, shift)) keyCode = 0;
}

void dlg階詳細設定::cmdOK_Click()
{
    Floor.FloorName = txtFloorName->text().toStdString();
    result_ = 1;
    Unload();
}

void dlg階詳細設定::cmdCancel_Click() { Unload(); }

void dlg階詳細設定::Form_Unload(bool&)
{
    mobjCRInput.reset();
    mobjEditBox_FloorName.reset();
}
