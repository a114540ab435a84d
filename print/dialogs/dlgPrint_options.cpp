// Opening and closing the print dialog, and the handlers of its options.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "PrintOutput.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zKTForm.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"
#include "dlgPrint.h"
#include "platform/print/VSPrinter.h"
#include "platform/ui/ControlEvents.h"

namespace {

constexpr const char* kIniFile = "Welkor3.ini";

// Sets a check box from a truth value (checked 1, cleared 0).
void SetCheck(QCheckBox* box, bool on) { box->setChecked(on); }

} // namespace

dlg印刷::dlg印刷(int32_t studyMode, GirderGridFiller filler, PrintFlagSender flags, QWidget* parent)
    : FormBase("dlg印刷", parent), StudyMode(studyMode), filler_(std::move(filler)), flags_(std::move(flags))
{
    DesignWindow();
    ConnectEvents();
}

dlg印刷::~dlg印刷() { PrintOutput::Release(VSPrinter1); }

void dlg印刷::pmtd_CallMain(int32_t studyMode, QWidget* owner, GirderGridFiller filler, PrintFlagSender flags)
{
    dlg印刷 form(studyMode, std::move(filler), std::move(flags));
    form.Show(1, owner);
}

// Each step that fails is skipped; loading goes on with the next.
void dlg印刷::Form_Load()
{
    const auto step = [](auto&& f) noexcept {
        try {
            f();
        } catch (...) {
        }
    };
    step([&] { zKTForm::RestoreFormPos(*this, kIniFile, "dlg印刷", 0, 0, -1, -1); });
    step([&] { Settings = ReadPrintSettings(modMain::App().gobjIni); });
    step([&] { ShowOptions(); });
    step([&] { ShowStyleFrames(); });
    step([&] {
        optStyle[static_cast<size_t>(std::clamp(Settings.PrintMode, 0, 4))]->setChecked(true);
        optStyle2[static_cast<size_t>(std::clamp(Settings.PrintMode2, 0, 1))]->setChecked(true);
    });
    step([&] { FillStyleLists(); });
    step([&] { FillFloorList(); });
    step([&] {
        if (lstFloor->count() > 0) lstFloor->setCurrentRow(0);
    });
    step([&] { BindPageBox(); });
    step([&] { Form_Resize(); });
}

// Closing by "閉じる" or by the close box: placement, then the options.
void dlg印刷::Form_Unload(bool& /*cancel*/)
{
    try {
        zKTForm::SaveFormPos(*this, kIniFile, "dlg印刷");
        WritePrintSettings(modMain::App().gobjIni, Settings);
    } catch (...) {
        // Options that cannot be written are lost; the dialog still closes.
    }
    mobjEditBox_Page.reset();
}

// The option boxes from the settings; the page box follows chkPage even
// when its value does not change.
void dlg印刷::ShowOptions()
{
    SetCheck(chkColor, Settings.ColorPrint);
    SetCheck(chkHeader, Settings.HeaderPrint);
    SetCheck(chkFooter, Settings.FooterPrint);
    SetCheck(chkPage, Settings.PagePrint);
    chkPage_Click();
    txtPage->setText(QString::fromStdString(NumText::FromDouble(Settings.StartPageNo)));
    SetCheck(chkSekkei, Settings.SekkeiPrint);
}

void dlg印刷::ShowStyleFrames()
{
    fraStyle->setVisible(StudyMode == 1);
    chkSekkei->setVisible(StudyMode == 1);
    fraStyle2->setVisible(StudyMode == 2);
}

void dlg印刷::FillStyleLists()
{
    const uint8_t qty = Settings.QtySum, sel = Settings.SelOutput;
    cbo数量表集計->clear();
    cbo数量表集計->addItem(QStringLiteral("大梁・小梁合計"));
    cbo数量表集計->addItem(QStringLiteral("大梁・小梁別"));
    cbo数量表集計->setCurrentIndex(qty <= 1 ? qty : 0);
    cbo選定表出力->clear();
    cbo選定表出力->addItem(QStringLiteral("すべて"));
    cbo選定表出力->addItem(QStringLiteral("NGのみ"));
    cbo選定表出力->setCurrentIndex(sel <= 1 ? sel : 0);
}

void dlg印刷::BindPageBox()
{
    mobjEditBox_Page = std::make_unique<cls_vemEditBox>();
    mobjEditBox_Page->prpTextBox(txtPage);
    mobjEditBox_Page->prpNullStringOK(false);
    mobjEditBox_Page->prpNumeric(true);
    // A click into the box places the cursor after the focus arrived and
    // would undo the selection made on entry: select once more after it.
    if (UiEvents::ControlEvents* ev = UiEvents::ControlEvents::For(txtPage))
        connect(ev, &UiEvents::ControlEvents::GotFocus, txtPage, [box = txtPage] {
            Guard::Run([&] {
                QTimer::singleShot(0, box, [box] {
                    if (box->hasFocus()) box->selectAll();
                });
            });
        });
}

// ---- option handlers ---------------------------------------------------------

void dlg印刷::chkColor_Click() { Settings.ColorPrint = chkColor->isChecked(); }
void dlg印刷::chkHeader_Click() { Settings.HeaderPrint = chkHeader->isChecked(); }
void dlg印刷::chkFooter_Click() { Settings.FooterPrint = chkFooter->isChecked(); }
void dlg印刷::chkSekkei_Click() { Settings.SekkeiPrint = chkSekkei->isChecked(); }

void dlg印刷::chkPage_Click()
{
    Settings.PagePrint = chkPage->isChecked();
    txtPage->setEnabled(Settings.PagePrint);
    zQJCtlProc::SetEnabledColor(txtPage, Settings.PagePrint);
}

// The two styles that print strength sheets offer the design conditions.
void dlg印刷::optStyle_Click(int index)
{
    Settings.PrintMode = index;
    chkSekkei->setEnabled(index == 0 || index == 3);
}

// Remembered as the style of study mode 1 is.
void dlg印刷::optStyle2_Click(int index) { Settings.PrintMode2 = index; }

void dlg印刷::cbo数量表集計_Click() { Settings.QtySum = cbo数量表集計->currentIndex() == 1 ? 1 : 0; }
void dlg印刷::cbo選定表出力_Click() { Settings.SelOutput = cbo選定表出力->currentIndex() == 1 ? 1 : 0; }

void dlg印刷::txtPage_LostFocus()
{
    Settings.StartPageNo = zQJComProc::SafeCLng(Variant(txtPage->text().toStdString()));
}

void dlg印刷::txtPage_Validate()
{
    Settings.StartPageNo = zQJComProc::SafeCLng(Variant(txtPage->text().toStdString()));
}

void dlg印刷::cmdCancel_Click() { Unload(); }
