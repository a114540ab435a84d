/*
 * Edits a working copy of the project floor and hands it to the host when OK is pressed. On
 * loading, the record is read and spread over lists, free boxes and check boxes; on OK,
 * TakePitches and TakeOptions gather them again, and a pitch below its minimum keeps the dialog
 * open. The last entry of each pitch list opens a free box beside it, and the click handlers,
 * ShowConditions and TakePitches all depend on the positions of the list entries. The window has a
 * normal and a service layout, and each load starts from the normal one.
 */
#include "dlgDesignConditions.h"

#include "DialogKit.h"
#include "app/SettingsFile.h"
#include "common/NumText.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zKTForm.h"
#include "controls/zKTShowForm.h"
#include "controls/zQJCRInput.h"
#include "controls/zQJCtlProc.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/KeyCodes.h"

namespace {

// Serves as the form's name and as the settings section of its placement; a new text would lose
// the placements already saved.
constexpr const char* kConditionsSection = "dlg設計条件";
constexpr int32_t kConditionsClientWidth = 4680;  // twips
constexpr int32_t kConditionsClientHeight = 3555;
constexpr int32_t kButtonTop = 2880;
constexpr int32_t kServiceHeight = 5175;  // outer height of the service layout
constexpr int32_t kServiceButtonTop = 4000;
constexpr double kTolerance = 0.001;

constexpr const char* kPitchMessage = "S造の連続孔ピッチPは 1.5d 以上の数値を入力して下さい。";
constexpr const char* kPitchSRCMessage = "SRC造の連続孔ピッチPは 3.0d 以上の数値を入力して下さい。";

uint8_t Ticked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

dlg設計条件::dlg設計条件(QWidget* owner, DesignConditionsHost host)
    : FormBase(kConditionsSection), owner_(owner), host_(std::move(host))
{
    using DialogKit::OnClicked, DialogKit::SetClientSize;
    SetBorderStyle(3);
    SetCaption("設計条件");
    SetKeyPreview(true);
    Design();
    SetClientSize(*this, kConditionsClientWidth, kConditionsClientHeight);

    // The lists report through ControlEvents and the buttons through OnClicked. Because of this
    // connection, an index set by code can also run the click handler, which ShowConditions
    // depends on.
    const auto onClick = [this](QWidget* w, void (dlg設計条件::*handler)()) {
        connect(UiEvents::ControlEvents::For(w), &UiEvents::ControlEvents::Click, this,
                [this, handler] { Guard::Run([&] { (this->*handler)(); }); });
    };
    onClick(cboPitch, &dlg設計条件::cboPitch_Click);
    onClick(cboPitchSRC, &dlg設計条件::cboPitchSRC_Click);
    OnClicked(cmdOK, this, &dlg設計条件::cmdOK_Click);
    OnClicked(cmdCancel, this, &dlg設計条件::cmdCancel_Click);
    OnClicked(cmdWelkorRun, this, &dlg設計条件::cmdWelkorRun_Click);
}

// Defined here because the header merely declares cls_vemEditBox and zQJCRInput, and unique_ptr
// needs the complete types to delete them.
dlg設計条件::~dlg設計条件() = default;

void dlg設計条件::Design()
{
    using DialogKit::Label, DialogKit::Button, DialogKit::TextBox, DialogKit::DropDown, DialogKit::Check;
    Label(this, "lblPitch", "連続孔ピッチ P≧", 120, 300, 1560);
    cboPitch = DropDown(this, "cboPitch", 1680, 240, 840);
    Label(this, "lblPitchS", "S造", 2580, 300, 600);
    txtWK_Pitch = TextBox(this, "txtWK_Pitch", 3180, 240, 540);
    lblWK_Pitch = Label(this, "lblWK_Pitch", "d  S造", 3780, 300, 880);

    cboPitchSRC = DropDown(this, "cboPitchSRC", 1680, 660, 840);
    Label(this, "lblPitchSRC", "SRC造", 2580, 720, 600);
    txtWK_PitchSRC = TextBox(this, "txtWK_PitchSRC", 3180, 660, 540);
    lblWK_PitchSRC = Label(this, "lblWK_PitchSRC", "d  SRC造", 3780, 720, 880);

    Label(this, "lblHole", "孔径比 d/D≦", 120, 1320, 1560);
    cboHole = DropDown(this, "cboHole", 1680, 1260, 840);
    Label(this, "lblHoleS", "S造", 2580, 1320, 600);
    Label(this, "lblHoleSRC", "SRC造", 1020, 1740, 600);
    Label(this, "lblHoleSRC1", "鉄骨梁成×0.7 かつ RC梁成×0.4", 1680, 1740, 2940);
    Label(this, "lblHoleSRC2", "(塑性化領域ではRC梁成×0.28)", 1680, 2040, 2940);

    chk負担面積 = Check(this, "chk負担面積", "負担面積を1/2にする", 120, 2500, 2640);
    chkウェブ幅厚比考慮 = Check(this, "chkウェブ幅厚比考慮", "ウェブ幅厚比を考慮する", 120, 2800, 2640);
    chkはり成を考慮 = Check(this, "chkはり成を考慮", "はり成を考慮する", 120, 3100, 2640);
    chk塑性化領域 = Check(this, "chk塑性化領域", "塑性化領域を考慮する", 120, 3400, 2640);
    // This button spans 2880 to 4455 and Cancel 3120 to 4455 at the same height, so the two can't
    // be visible together until the service layout moves Cancel down.
    cmdWelkorRun = Button(this, "cmdWelkorRun", "一括再引当て", 2880, kButtonTop, 1575);
    cmdOK = Button(this, "cmdOK", "&OK", 1560, kButtonTop, 1335);
    cmdCancel = Button(this, "cmdCancel", "キャンセル", 3120, kButtonTop, 1335);
    // Neither layout shows this box again. It still carries FutanMenseki from ShowConditions to
    // TakeOptions, so removing it would lose the stored value.
    chk負担面積->hide();
    SetNormalLayout();
}

void dlg設計条件::SetNormalLayout()
{
    using DialogKit::MoveTo, DialogKit::SetClientSize;
    // The casts give the braced list one element type; check boxes and a button would otherwise
    // not deduce to a common pointer.
    for (QWidget* w : {static_cast<QWidget*>(chkウェブ幅厚比考慮), static_cast<QWidget*>(chkはり成を考慮),
                       static_cast<QWidget*>(chk塑性化領域), static_cast<QWidget*>(cmdWelkorRun)})
        w->hide();
    MoveTo(cmdOK, 1560, kButtonTop);
    MoveTo(cmdCancel, 3120, kButtonTop);
    SetClientSize(*this, kConditionsClientWidth, kConditionsClientHeight);
}

int32_t dlg設計条件::pmtd_CallMain()
{
    // Set before showing, so a dialog reused after OK returns 2 when it is closed in another way.
    result_ = 2;
    zKTShowForm().ShowAndWait(*this, owner_);
    return result_;
}

void dlg設計条件::Form_Load()
{
    // The order matters: the layout is reset first because an earlier showing may have left the
    // service one, the lists must be filled before ShowConditions picks entries, and the service
    // layout comes last so that nothing hides it again.
    SetNormalLayout();
    zKTForm::RestoreFormPos(*this, SettingsFile::kName, kConditionsSection, 0, 0, -1, -1);
    FillLists();
    modMain::Project().GetFloor(1, Project, 1);
    ShowConditions();
    AttachEditBoxes();
    RegisterEnterOrder();
    if (host_.serviceMode && host_.serviceMode()) ShowServiceLayout();
}

void dlg設計条件::FillLists()
{
    using DialogKit::Q;
    const auto fill = [](QComboBox* list, std::initializer_list<const char*> items) {
        list->clear();
        for (const char* item : items) list->addItem(Q(item));
        // No entry chosen yet, so that choosing the first one is a change.
        list->setCurrentIndex(-1);
    };
    // Positions are used as meanings elsewhere: 任意 is 2 here and 1 in the SRC list. A new entry
    // has to be followed in ShowConditions, TakePitches and the click handlers.
    fill(cboPitch, {"1.5d", "2.0d", "任意"});
    fill(cboPitchSRC, {"3.0d", "任意"});
    fill(cboHole, {"1/2", "2/3"});
}

// Choosing an entry runs its list's click handling, which enables the free box.
void dlg設計条件::ShowConditions()
{
    const FloorRecord& f = Project;
    // The stored factor is matched to the fixed entries with a tolerance, as it may not be exact.
    // A pitch of 1.8 matches neither, so 任意 is chosen and 1.8 goes into the free box.
    if (zQJCADProc::IsEqualTol(f.Pitch, 1.5, kTolerance)) {
        cboPitch->setCurrentIndex(0);
    } else if (zQJCADProc::IsEqualTol(f.Pitch, 2.0, kTolerance)) {
        cboPitch->setCurrentIndex(1);
    } else {
        cboPitch->setCurrentIndex(2);
        txtWK_Pitch->setText(QString::fromStdString(NumText::FromDouble(f.Pitch)));
    }
    if (zQJCADProc::IsEqualTol(f.PitchSRC, 3.0, kTolerance)) {
        cboPitchSRC->setCurrentIndex(0);
    } else {
        cboPitchSRC->setCurrentIndex(1);
        txtWK_PitchSRC->setText(QString::fromStdString(NumText::FromDouble(f.PitchSRC)));
    }
    // Reversed against the other three: 0 means the area is halved, so 0 ticks the box, and
    // TakeOptions turns it back the same way.
    chk負担面積->setChecked(f.FutanMenseki == 0);
    chkウェブ幅厚比考慮->setChecked(f.WebRatioChk == 1);
    chkはり成を考慮->setChecked(f.HariseiChk == 1);
    chk塑性化領域->setChecked(f.SoseikaChk == 1);
    // Any ratio that does not match 2/3 shows as 1/2, and OK then stores 0.5.
    cboHole->setCurrentIndex(zQJCADProc::IsEqualTol(f.HoleRatio, 2.0 / 3.0, kTolerance) ? 1 : 0);
}

void dlg設計条件::AttachEditBoxes()
{
    const auto attach = [](std::unique_ptr<cls_vemEditBox>& box, QLineEdit* control) {
        box = std::make_unique<cls_vemEditBox>();
        box->prpTextBox(control);
        box->prpNumeric(true);
        box->prpMinorityOK(true);
        box->prpNullStringOK(true);
    };
    attach(mobjEditBox_WK_Pitch, txtWK_Pitch);
    attach(mobjEditBox_WK_PitchSRC, txtWK_PitchSRC);
}

void dlg設計条件::RegisterEnterOrder()
{
    mobjCRInput = std::make_unique<zQJCRInput>();
    // Enter follows the order of this list and ends at OK; Cancel and the batch button are left
    // out.
    for (QWidget* w : std::initializer_list<QWidget*>{cboPitch, cboPitchSRC, txtWK_Pitch, txtWK_PitchSRC, cboHole,
                                                      chkウェブ幅厚比考慮, chkはり成を考慮, chk塑性化領域, cmdOK})
        mobjCRInput->SetControlBox(w, 1);
}

void dlg設計条件::cboPitch_Click()
{
    const bool free = cboPitch->currentIndex() == 2;
    zQJCtlProc::SetEnabledColor(txtWK_Pitch, free);
    lblWK_Pitch->setEnabled(free);
}

void dlg設計条件::cboPitchSRC_Click()
{
    const bool free = cboPitchSRC->currentIndex() == 1;
    zQJCtlProc::SetEnabledColor(txtWK_PitchSRC, free);
    lblWK_PitchSRC->setEnabled(free);
}

void dlg設計条件::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode == UiKeys::vbKeyEscape && shift == 0) {
        // Escape is the Cancel button's key.
        keyCode = 0;
        // Unloading releases mobjCRInput, so the method returns at once and does not offer the key
        // to it.
        cmdCancel_Click();
        return;
    }
    if (keyCode == UiKeys::vbKeyF7 && shift == UiKeys::vbCtrlMask) ShowServiceLayout();
    if (mobjCRInput && mobjCRInput->KeyDown(keyCode, shift)) keyCode = 0;
}

void dlg設計条件::ShowServiceLayout()
{
    using DialogKit::MoveTo;
    for (QWidget* w : {static_cast<QWidget*>(chkウェブ幅厚比考慮), static_cast<QWidget*>(chkはり成を考慮),
                       static_cast<QWidget*>(chk塑性化領域), static_cast<QWidget*>(cmdWelkorRun)})
        w->show();
    // An outer height, unlike the client size of the normal layout. The buttons go to 4000, below
    // the last check box at 3400.
    SetHeight(kServiceHeight);
    MoveTo(cmdOK, 1560, kServiceButtonTop);
    MoveTo(cmdCancel, 3120, kServiceButtonTop);
}

bool dlg設計条件::TakePitches()
{
    const int s = cboPitch->currentIndex();
    // An index other than 0 or 1 reads the free box, so the fixed entries pass whatever text is
    // left there. With 1.2 typed the message appears and OK is abandoned.
    const double pitch = s == 0 ? 1.5 : s == 1 ? 2.0 : zQJComProc::SafeCDbl(txtWK_Pitch->text().toStdString());
    // Written as a negated comparison so that a value that is not a number is refused too.
    if (!(pitch >= 1.5)) {
        modMain::MsgError(kPitchMessage);
        zQJCtlProc::SafeSetFocus(txtWK_Pitch);
        return false;
    }
    // The working copy keeps this even when the SRC check below fails. Nothing reaches the host
    // then, because cmdOK_Click returns before storing.
    Project.Pitch = pitch;

    const double src =
        cboPitchSRC->currentIndex() == 0 ? 3.0 : zQJComProc::SafeCDbl(txtWK_PitchSRC->text().toStdString());
    if (!(src >= 3.0)) {
        modMain::MsgError(kPitchSRCMessage);
        zQJCtlProc::SafeSetFocus(txtWK_PitchSRC);
        return false;
    }
    Project.PitchSRC = src;
    return true;
}

void dlg設計条件::TakeOptions()
{
    using DialogKit::Q;
    Project.FutanMenseki = chk負担面積->isChecked() ? 0 : 1;
    Project.WebRatioChk = Ticked(chkウェブ幅厚比考慮);
    Project.HariseiChk = Ticked(chkはり成を考慮);
    Project.SoseikaChk = Ticked(chk塑性化領域);
    // Compared by text, so the entry in FillLists and this literal must stay the same; a mismatch
    // would turn every choice into 2/3.
    Project.HoleRatio = cboHole->currentText() == Q("1/2") ? 0.5 : 2.0 / 3.0;
}

void dlg設計条件::cmdOK_Click()
{
    // Nothing is stored and result_ stays 2 until both pitches pass. If the host's store throws,
    // the dialog is not unloaded by this click.
    if (!TakePitches()) return;
    TakeOptions();
    if (host_.store) host_.store(Project);
    result_ = 1;
    Unload();
}

void dlg設計条件::cmdCancel_Click() { Unload(); }

// The run uses the conditions as stored; the dialog stays open.
void dlg設計条件::cmdWelkorRun_Click()
{
    // Any answer other than 6 leaves without a run.
    if (modMain::MsgQuestionInt("この階のすべてのウェルコルを再引き当てしますか？") != 6) return;
    if (host_.welkorRun) host_.welkorRun(this);
}

void dlg設計条件::Form_Unload(bool&)
{
    // A failed save must not stop the release of the helpers below, which Form_Load makes anew.
    try {
        zKTForm::SaveFormPos(*this, SettingsFile::kName, kConditionsSection);
    } catch (...) {
        // The placement is not kept this time.
    }
    mobjEditBox_WK_Pitch.reset();
    mobjEditBox_WK_PitchSRC.reset();
    mobjCRInput.reset();
}
