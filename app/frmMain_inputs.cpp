// Set-up of the input pages while the window loads: the fixed choice lists,
// the order in which Enter walks the inputs and the validated boxes (the
// beam page's 17 first, then the opening page's 12).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "FlagScope.h"
#include "frmMain.h"
#include "app/check/ZonePanel.h"
#include "app/pages/BeamPage.h"
#include "common/NumText.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCRInput.h"
#include "data/modMain.h"

void frmMain::FillFixedLists()
{
    FlagScope filling(Filling, true);
    beam_->FillFixedLists();

    modMain::State& app = modMain::App();
    cboWelkorHole->clear();
    List1<double> dias;
    const int32_t n = app.gobjWelkor.Get_SizeList(dias);
    for (int32_t i = 1; i <= n; ++i) cboWelkorHole->addItem(QString::fromStdString(NumText::FromDouble(dias[i])));
    cboWelkorHole->setCurrentIndex(-1);

    // Added to what the study-mode layout left, not emptied first.
    List1<RingRecord> rings;
    const int32_t usable = app.gobjWelkorData->GetUsableRings(rings);
    for (int32_t i = 1; i <= usable; ++i) cboPMinWelkor->addItem(QString::fromStdString(rings[i].Mark));
    if (usable > 0) cboPMinWelkor->setCurrentIndex(0);
}

void frmMain::RegisterEnterOrder()
{
    const BeamPage& b = *beam_;
    const std::pair<QWidget*, int32_t> order[] = {
        {b.cboKouzou, 0},       {b.cboGirType, 0},     {b.cboKata, 0},          {b.txtName, 0},        {b.txtTori, 0},
        {b.cboSeries, 0},       {b.cboSize, 0},        {b.cmdBH, 0},            {b.cboZai, 0},         {b.txtRCHarisei, 0},
        {b.txtSpan, 0},         {b.chkSekkei, 1},      {b.chktxtYukaKajyu, 2},  {b.txtYukaKajyu, 0},   {b.txtLw, 0},
        {b.chkDirectLambda, 3}, {b.txtDirectLambda, 0}, {b.chkDirectDelta, 4},  {b.txtDirectDelta, 0}, {b.chkUse4, 5},
        {b.chk等分布荷重, 6},   {b.txtToubun, 0},      {b.chk端部, 7},          {b.txtJointDisLF, 0},  {b.chk右端部継手距離, 8},
        {b.txtJointDisRG, 0},   {b.chkWKZJoint, 9},    {b.chk端部部材, 10},     {b.cboSeriesLF, 0},    {b.cboSizeLF, 0},
        {b.cmdBHLF, 0},         {b.cboZaiLF, 0},       {b.txtRCHariseiLF, 0},   {b.chk右端部部材, 11}, {b.cboSeriesRG, 0},
        {b.cboSizeRG, 0},       {b.cmdBHRG, 0},        {b.cboZaiRG, 0},         {b.txtRCHariseiRG, 0}, {b.cmdNext, 0},
        {txtHolePos, 0},      {txtHenshin, 0},     {cboWelkorHole, 0},    {cboWelkorType, 0},  {chkJoint, 12},
        {txtMDL, 0},          {txtQDL, 0},         {txtMDS, 0},           {txtQDS, 0},         {txtMDS2, 0},
        {txtQDS2, 0},         {txtMDU, 0},         {txtQDU, 0},           {txtMDU2, 0},        {txtQDU2, 0},
        {zone_->cboWelkor, 0},       {cmdBack, 0},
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
    // In the order of creation, after the beam page's.
    beam_->CreateEditBoxes();
    const Rule rules[] = {
        {&frmMain::mobjEditBox_txtHenshin, txtHenshin, true, true, false, 1, &frmMain::mobjEditBox_txtHenshin_Validate},
        {&frmMain::mobjEditBox_txtHolePos, txtHolePos, true, true, false, 1, &frmMain::mobjEditBox_txtHolePos_Validate},
        {&frmMain::mobjEditBox_txtMDL, txtMDL, true, true, false, -1, &frmMain::mobjEditBox_txtMDL_Validate},
        {&frmMain::mobjEditBox_txtQDL, txtQDL, true, true, false, -1, &frmMain::mobjEditBox_txtQDL_Validate},
        {&frmMain::mobjEditBox_txtMDS, txtMDS, true, true, false, -1, &frmMain::mobjEditBox_txtMDS_Validate},
        {&frmMain::mobjEditBox_txtQDS, txtQDS, true, true, false, -1, &frmMain::mobjEditBox_txtQDS_Validate},
        {&frmMain::mobjEditBox_txtMDS2, txtMDS2, true, true, false, -1, &frmMain::mobjEditBox_txtMDS2_Validate},
        {&frmMain::mobjEditBox_txtQDS2, txtQDS2, true, true, false, -1, &frmMain::mobjEditBox_txtQDS2_Validate},
        {&frmMain::mobjEditBox_txtMDU, txtMDU, true, true, false, -1, &frmMain::mobjEditBox_txtMDU_Validate},
        {&frmMain::mobjEditBox_txtQDU, txtQDU, true, true, false, -1, &frmMain::mobjEditBox_txtQDU_Validate},
        {&frmMain::mobjEditBox_txtMDU2, txtMDU2, true, true, false, -1, &frmMain::mobjEditBox_txtMDU2_Validate},
        {&frmMain::mobjEditBox_txtQDU2, txtQDU2, true, true, false, -1, &frmMain::mobjEditBox_txtQDU2_Validate},
    };
    for (const Rule& r : rules)
        AttachBox(this->*r.box, r.control, r.numeric, r.minorityOK, r.nullOK, r.rightNum, r.handler);
}

void frmMain::ReleaseEditBoxes()
{
    beam_->ReleaseEditBoxes();
    for (std::unique_ptr<cls_vemEditBox>* box :
         {&mobjEditBox_txtHenshin, &mobjEditBox_txtHolePos, &mobjEditBox_txtMDL,
          &mobjEditBox_txtQDL, &mobjEditBox_txtMDS, &mobjEditBox_txtQDS, &mobjEditBox_txtMDS2, &mobjEditBox_txtQDS2,
          &mobjEditBox_txtMDU, &mobjEditBox_txtQDU, &mobjEditBox_txtMDU2, &mobjEditBox_txtQDU2})
        box->reset();
}
