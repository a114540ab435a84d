// Set-up of the input pages while the window loads: the fixed choice lists,
// the order in which Enter walks the inputs and the 29 validated boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "DesignKit.h"
#include "FlagScope.h"
#include "frmMain.h"
#include "app/check/ZonePanel.h"
#include "app/pages/OpeningPage.h"
#include "common/NumText.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCRInput.h"
#include "data/modMain.h"

namespace {

template <class Items>
void FillList(QComboBox* combo, const Items& items)
{
    combo->clear();
    for (const char* item : items) combo->addItem(QString::fromUtf8(item));
    combo->setCurrentIndex(-1);  // the page filling chooses later
}

} // namespace

void frmMain::FillFixedLists()
{
    FlagScope filling(Filling, true);
    FillList(cboGirType, DesignKit::kGirTypes);
    FillList(cboKouzou, DesignKit::kStructures);
    for (QComboBox* c : {cboSeries, cboSeriesLF, cboSeriesRG}) FillList(c, DesignKit::kSeries);
    for (QComboBox* c : {cboZai, cboZaiLF, cboZaiRG}) FillList(c, DesignKit::kGrades);

    modMain::State& app = modMain::App();
    QComboBox* holes = opening_->cboWelkorHole;
    holes->clear();
    List1<double> dias;
    const int32_t n = app.gobjWelkor.Get_SizeList(dias);
    for (int32_t i = 1; i <= n; ++i) holes->addItem(QString::fromStdString(NumText::FromDouble(dias[i])));
    holes->setCurrentIndex(-1);

    // Added to what the study-mode layout left, not emptied first.
    List1<RingRecord> rings;
    const int32_t usable = app.gobjWelkorData->GetUsableRings(rings);
    for (int32_t i = 1; i <= usable; ++i) cboPMinWelkor->addItem(QString::fromStdString(rings[i].Mark));

    FillList(cboKata, DesignKit::kPins);
    if (usable > 0) cboPMinWelkor->setCurrentIndex(0);
}

void frmMain::RegisterEnterOrder()
{
    const OpeningPage& o = *opening_;
    const std::pair<QWidget*, int32_t> order[] = {
        {cboKouzou, 0},       {cboGirType, 0},     {cboKata, 0},          {txtName, 0},        {txtTori, 0},
        {cboSeries, 0},       {cboSize, 0},        {cmdBH, 0},            {cboZai, 0},         {txtRCHarisei, 0},
        {txtSpan, 0},         {chkSekkei, 1},      {chktxtYukaKajyu, 2},  {txtYukaKajyu, 0},   {txtLw, 0},
        {chkDirectLambda, 3}, {txtDirectLambda, 0}, {chkDirectDelta, 4},  {txtDirectDelta, 0}, {chkUse4, 5},
        {chk等分布荷重, 6},   {txtToubun, 0},      {chk端部, 7},          {txtJointDisLF, 0},  {chk右端部継手距離, 8},
        {txtJointDisRG, 0},   {chkWKZJoint, 9},    {chk端部部材, 10},     {cboSeriesLF, 0},    {cboSizeLF, 0},
        {cmdBHLF, 0},         {cboZaiLF, 0},       {txtRCHariseiLF, 0},   {chk右端部部材, 11}, {cboSeriesRG, 0},
        {cboSizeRG, 0},       {cmdBHRG, 0},        {cboZaiRG, 0},         {txtRCHariseiRG, 0}, {cmdNext, 0},
        {o.txtHolePos, 0},    {o.txtHenshin, 0},   {o.cboWelkorHole, 0},  {o.cboWelkorType, 0}, {o.chkJoint, 12},
        {o.txtMDL, 0},        {o.txtQDL, 0},       {o.txtMDS, 0},         {o.txtQDS, 0},       {o.txtMDS2, 0},
        {o.txtQDS2, 0},       {o.txtMDU, 0},       {o.txtQDU, 0},         {o.txtMDU2, 0},      {o.txtQDU2, 0},
        {zone_->cboWelkor, 0}, {o.cmdBack, 0},
    };
    for (const auto& [control, group] : order) mobjCRInput->SetControlBox(control, group);
}

cls_vemEditBox* frmMain::AttachBox(std::unique_ptr<cls_vemEditBox>& box, QWidget* control, bool numeric,
                                   bool minorityOK, bool nullOK, int32_t rightNum,
                                   void (frmMain::*handler)(const std::string&))
{
    box = std::make_unique<cls_vemEditBox>();
    if (auto* combo = qobject_cast<QComboBox*>(control)) box->prpComboBox(combo);
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) box->prpTextBox(edit);
    box->prpNumeric(numeric);
    box->prpMinorityOK(minorityOK);
    box->prpNullStringOK(nullOK);
    if (rightNum >= 0) box->prpRightNum(rightNum);
    connect(box.get(), &cls_vemEditBox::Validate, this,
            [this, handler](const std::string& text) {
                Guard::Run([&] { RunEdit([&] { (this->*handler)(text); }); });
            });
    return box.get();
}

void frmMain::CreateEditBoxes()
{
    using Box = std::unique_ptr<cls_vemEditBox> frmMain::*;
    using Handler = void (frmMain::*)(const std::string&);
    struct Rule {
        Box box;
        QWidget* control;
        bool numeric, minorityOK, nullOK;
        int32_t rightNum;  // -1: not set
        Handler handler;
    };
    // In the order of creation.
    const Rule rules[] = {
        {&frmMain::mobjEditBox_txtName, txtName, false, false, true, -1, &frmMain::mobjEditBox_txtName_Validate},
        {&frmMain::mobjEditBox_txtTori, txtTori, false, false, true, -1, &frmMain::mobjEditBox_txtTori_Validate},
        {&frmMain::mobjEditBox_cboSize, cboSize, false, false, true, -1, &frmMain::mobjEditBox_cboSize_Validate},
        {&frmMain::mobjEditBox_cboSizeLF, cboSizeLF, false, false, true, -1, &frmMain::mobjEditBox_cboSizeLF_Validate},
        {&frmMain::mobjEditBox_cboSizeRG, cboSizeRG, false, false, true, -1, &frmMain::mobjEditBox_cboSizeRG_Validate},
        {&frmMain::mobjEditBox_txtRCHarisei, txtRCHarisei, true, true, false, -1,
         &frmMain::mobjEditBox_txtRCHarisei_Validate},
        {&frmMain::mobjEditBox_txtRCHariseiLF, txtRCHariseiLF, true, true, false, -1,
         &frmMain::mobjEditBox_txtRCHariseiLF_Validate},
        {&frmMain::mobjEditBox_txtRCHariseiRG, txtRCHariseiRG, true, true, false, -1,
         &frmMain::mobjEditBox_txtRCHariseiRG_Validate},
        {&frmMain::mobjEditBox_txtJointDisLF, txtJointDisLF, true, true, false, -1,
         &frmMain::mobjEditBox_txtJointDisLF_Validate},
        {&frmMain::mobjEditBox_txtJointDisRG, txtJointDisRG, true, true, false, -1,
         &frmMain::mobjEditBox_txtJointDisRG_Validate},
        {&frmMain::mobjEditBox_txtSpan, txtSpan, true, true, false, 1, &frmMain::mobjEditBox_txtSpan_Validate},
        {&frmMain::mobjEditBox_txtDirectLambda, txtDirectLambda, true, true, false, 1,
         &frmMain::mobjEditBox_txtDirectLambda_Validate},
        {&frmMain::mobjEditBox_txtDirectDelta, txtDirectDelta, true, true, false, 1,
         &frmMain::mobjEditBox_txtDirectDelta_Validate},
        {&frmMain::mobjEditBox_txtLw, txtLw, true, true, false, 1, &frmMain::mobjEditBox_txtLw_Validate},
        {&frmMain::mobjEditBox_txtYukaKajyu, txtYukaKajyu, true, true, false, -1,
         &frmMain::mobjEditBox_txtYukaKajyu_Validate},
        {&frmMain::mobjEditBox_txtFutanHaba, txtFutanHaba, true, true, true, -1,
         &frmMain::mobjEditBox_txtFutanHaba_Validate},
        {&frmMain::mobjEditBox_txtToubun, txtToubun, true, true, true, 3, &frmMain::mobjEditBox_txtToubun_Validate},
    };
    for (const Rule& r : rules)
        AttachBox(this->*r.box, r.control, r.numeric, r.minorityOK, r.nullOK, r.rightNum, r.handler);
    opening_->CreateEditBoxes();  // the opening page's boxes after the beam page's
}

void frmMain::ReleaseEditBoxes()
{
    for (std::unique_ptr<cls_vemEditBox>* box :
         {&mobjEditBox_txtName, &mobjEditBox_txtTori, &mobjEditBox_cboSize, &mobjEditBox_cboSizeLF,
          &mobjEditBox_cboSizeRG, &mobjEditBox_txtRCHarisei, &mobjEditBox_txtRCHariseiLF, &mobjEditBox_txtRCHariseiRG,
          &mobjEditBox_txtJointDisLF, &mobjEditBox_txtJointDisRG, &mobjEditBox_txtSpan, &mobjEditBox_txtDirectLambda,
          &mobjEditBox_txtDirectDelta, &mobjEditBox_txtLw, &mobjEditBox_txtYukaKajyu, &mobjEditBox_txtFutanHaba,
          &mobjEditBox_txtToubun})
        box->reset();
    opening_->ReleaseEditBoxes();
}
