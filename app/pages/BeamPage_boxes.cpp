// Set-up of the beam page while the window loads: its fixed choice lists
// and its validated boxes; the built-up H size dialog; what the handlers
// ask of the window.
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <optional>

#include "BeamPage.h"
#include "CellText.h"
#include "app/DesignKit.h"
#include "app/EditSession.h"
#include "app/dlgBuildH.h"
#include "controls/Guarded.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"
#include "check/ProjectEditor.h"
#include "common/Variant.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"

namespace {

// Clearing first lets a list be filled again without doubling its entries. Qt makes the first item
// added to an empty combo current, so without the -1 at the end each list would show its first
// entry as if it had been chosen.
template <class Items>
void FillList(QComboBox* combo, const Items& items)
{
    combo->clear();
    for (const char* item : items) combo->addItem(QString::fromUtf8(item));
    combo->setCurrentIndex(-1);  // the page filling chooses later
}

} // namespace

// The last two arguments change places on the way: SetBeam takes reselect before onlyChanged. Both
// are bool, so a mix-up would still compile.
void BeamPage::Set(const BeamEdit& edit, const std::function<void()>& shown, bool onlyChanged, bool reselect)
{
    session_.SetBeam(edit, shown, reselect, onlyChanged);
}

bool BeamPage::Filling() const { return session_.Filling(); }

int32_t BeamPage::CalcMode() const { return session_.studyMode; }

int32_t BeamPage::CallBuildH(std::string& size, int32_t kouzou)
{
    dlgビルドH dialog(content_ ? content_->window() : nullptr);
    // Starts as cancelled, so a dialog that closes without setting an answer counts as a cancel.
    int32_t result = 2;
    dialog.pmtd_CallMain(size, kouzou, result);
    return result;
}

// The window holds the flag that makes the lists' clicks store nothing.
void BeamPage::FillFixedLists()
{
    FillList(cboGirType, DesignKit::kGirTypes);
    FillList(cboKouzou, DesignKit::kStructures);
    for (QComboBox* c : {cboSeries, cboSeriesLF, cboSeriesRG}) FillList(c, DesignKit::kSeries);
    for (QComboBox* c : {cboZai, cboZaiLF, cboZaiRG}) FillList(c, DesignKit::kGrades);
    FillList(cboKata, DesignKit::kPins);
}

// Makes one validated box and binds it to its combo or line edit; any other widget is left
// unbound. Assigning over an older box destroys it together with its connection, since the box is
// both sender and context. That is why this connection is not kept in connections_.
cls_vemEditBox* BeamPage::AttachBox(std::unique_ptr<cls_vemEditBox>& box, QWidget* control, bool numeric,
                                    bool minorityOK, bool nullOK, int32_t rightNum,
                                    void (BeamPage::*handler)(const std::string&))
{
    box = std::make_unique<cls_vemEditBox>();
    if (auto* combo = qobject_cast<QComboBox*>(control)) box->prpComboBox(combo);
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) box->prpTextBox(edit);
    box->prpNumeric(numeric);
    box->prpMinorityOK(minorityOK);
    box->prpNullStringOK(nullOK);
    if (rightNum >= 0) box->prpRightNum(rightNum);
    // An accepted text reaches the handler inside session_.Run with Guard::Run around it, the same
    // path as the clicks in ConnectClicks.
    QObject::connect(box.get(), &cls_vemEditBox::Validate, box.get(), [this, handler](const std::string& text) {
        Guard::Run([&] { session_.Run([&] { (this->*handler)(text); }); });
    });
    return box.get();
}

// The control pointers are copied when the table is built, so Design must have made the inputs
// first. The first five rows are plain text and may be left empty; the rest are numeric, and of
// those just txtFutanHaba and txtToubun may be empty.
void BeamPage::CreateEditBoxes()
{
    using Box = std::unique_ptr<cls_vemEditBox> BeamPage::*;
    using Handler = void (BeamPage::*)(const std::string&);
    struct Rule {
        Box box;
        QWidget* control;
        bool numeric, minorityOK, nullOK;
        int32_t rightNum;  // -1: not set
        Handler handler;
    };
    using P = BeamPage;
    // In the order of creation.
    const Rule rules[] = {
        {&P::mobjEditBox_txtName, txtName, false, false, true, -1, &P::mobjEditBox_txtName_Validate},
        {&P::mobjEditBox_txtTori, txtTori, false, false, true, -1, &P::mobjEditBox_txtTori_Validate},
        {&P::mobjEditBox_cboSize, cboSize, false, false, true, -1, &P::mobjEditBox_cboSize_Validate},
        {&P::mobjEditBox_cboSizeLF, cboSizeLF, false, false, true, -1, &P::mobjEditBox_cboSizeLF_Validate},
        {&P::mobjEditBox_cboSizeRG, cboSizeRG, false, false, true, -1, &P::mobjEditBox_cboSizeRG_Validate},
        {&P::mobjEditBox_txtRCHarisei, txtRCHarisei, true, true, false, -1, &P::mobjEditBox_txtRCHarisei_Validate},
        {&P::mobjEditBox_txtRCHariseiLF, txtRCHariseiLF, true, true, false, -1,
         &P::mobjEditBox_txtRCHariseiLF_Validate},
        {&P::mobjEditBox_txtRCHariseiRG, txtRCHariseiRG, true, true, false, -1,
         &P::mobjEditBox_txtRCHariseiRG_Validate},
        {&P::mobjEditBox_txtJointDisLF, txtJointDisLF, true, true, false, -1, &P::mobjEditBox_txtJointDisLF_Validate},
        {&P::mobjEditBox_txtJointDisRG, txtJointDisRG, true, true, false, -1, &P::mobjEditBox_txtJointDisRG_Validate},
        {&P::mobjEditBox_txtSpan, txtSpan, true, true, false, 1, &P::mobjEditBox_txtSpan_Validate},
        {&P::mobjEditBox_txtDirectLambda, txtDirectLambda, true, true, false, 1,
         &P::mobjEditBox_txtDirectLambda_Validate},
        {&P::mobjEditBox_txtDirectDelta, txtDirectDelta, true, true, false, 1, &P::mobjEditBox_txtDirectDelta_Validate},
        {&P::mobjEditBox_txtLw, txtLw, true, true, false, 1, &P::mobjEditBox_txtLw_Validate},
        {&P::mobjEditBox_txtYukaKajyu, txtYukaKajyu, true, true, false, -1, &P::mobjEditBox_txtYukaKajyu_Validate},
        {&P::mobjEditBox_txtFutanHaba, txtFutanHaba, true, true, true, -1, &P::mobjEditBox_txtFutanHaba_Validate},
        {&P::mobjEditBox_txtToubun, txtToubun, true, true, true, 3, &P::mobjEditBox_txtToubun_Validate},
    };
    for (const Rule& r : rules)
        AttachBox(this->*r.box, r.control, r.numeric, r.minorityOK, r.nullOK, r.rightNum, r.handler);
}

// Must name the same boxes as the table in CreateEditBoxes: one added there and missed here would
// stay bound to its control after the release. TypeSpanCell needs its box, so it must not be
// called after this.
void BeamPage::ReleaseEditBoxes()
{
    for (std::unique_ptr<cls_vemEditBox>* box :
         {&mobjEditBox_txtName, &mobjEditBox_txtTori, &mobjEditBox_cboSize, &mobjEditBox_cboSizeLF,
          &mobjEditBox_cboSizeRG, &mobjEditBox_txtRCHarisei, &mobjEditBox_txtRCHariseiLF, &mobjEditBox_txtRCHariseiRG,
          &mobjEditBox_txtJointDisLF, &mobjEditBox_txtJointDisRG, &mobjEditBox_txtSpan, &mobjEditBox_txtDirectLambda,
          &mobjEditBox_txtDirectDelta, &mobjEditBox_txtLw, &mobjEditBox_txtYukaKajyu, &mobjEditBox_txtFutanHaba,
          &mobjEditBox_txtToubun})
        box->reset();
}

void BeamPage::FocusFirst(bool kind) { zQJCtlProc::SafeSetFocus(kind ? cboGirType : cboKouzou); }

bool BeamPage::TypeSpanCell(const std::string& typed)
{
    // A refused text leaves the page as it was. An accepted one goes to the box and the handler in
    // the form CellText returned, not as it was typed.
    const std::optional<std::string> text = CellText::Accepted(*mobjEditBox_txtSpan, typed);
    if (!text) return false;
    txtSpan->setText(QString::fromStdString(*text));
    mobjEditBox_txtSpan_Validate(*text);
    return true;
}

// A length of 0 is no length: the beam cannot be checked.
bool BeamPage::ReadyForOpenings()
{
    // Written as "not greater than 0" so that 0, a negative length and a NaN are all refused.
    if (!(zQJComProc::SafeCDbl(Variant(txtSpan->text().toStdString())) > 0)) {
        modMain::MsgError("長さLoを入力して下さい。");
        zQJCtlProc::SafeSetFocus(txtSpan);
        return false;
    }
    // The two switches are read from the stored beam, the load from the box itself. With Sekkei
    // other than 1, or ToubunOn 0, an empty load box is no hindrance.
    if (editor_.Girder().Sekkei == 1 && editor_.Girder().ToubunOn != 0 && txtToubun->text().isEmpty()) {
        modMain::MsgError("等分布荷重を入力して下さい。");
        zQJCtlProc::SafeSetFocus(txtToubun);
        return false;
    }
    return true;
}
