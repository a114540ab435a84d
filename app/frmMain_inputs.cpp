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
#include "app/pages/GuideView.h"
#include "app/pages/OpeningPage.h"
#include "common/NumText.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCRInput.h"
#include "data/modMain.h"

void frmMain::FillFixedLists()
{
    // The hold is a local of this function, so it covers all three fills and ends only when the
    // last list is in place.
    const ProjectEditor::FlagHold filling = Editor.HoldFilling();
    beam_->FillFixedLists();
    opening_->FillFixedLists();
    guide_->FillFixedList();
}

// Needs mobjCRInput, which Form_Load creates just before this call; the widgets of all three
// panels must exist too, since the table takes their pointers.
void frmMain::RegisterEnterOrder()
{
    const BeamPage& b = *beam_;
    const OpeningPage& o = *opening_;
    // Row order is the order of registration, so moving a row moves that input in the Enter walk.
    // The check boxes carry the numbers 1 to 12, each used once, and every other control carries
    // 0. The zone panel's cboWelkor stands among the opening page's inputs, just before cmdBack.
    const std::pair<QWidget*, int32_t> order[] = {
        {b.cboKouzou, 0},       {b.cboGirType, 0},     {b.cboKata, 0},          {b.txtName, 0},        {b.txtTori, 0},
        {b.cboSeries, 0},       {b.cboSize, 0},        {b.cmdBH, 0},            {b.cboZai, 0},         {b.txtRCHarisei, 0},
        {b.txtSpan, 0},         {b.chkSekkei, 1},      {b.chktxtYukaKajyu, 2},  {b.txtYukaKajyu, 0},   {b.txtLw, 0},
        {b.chkDirectLambda, 3}, {b.txtDirectLambda, 0}, {b.chkDirectDelta, 4},  {b.txtDirectDelta, 0}, {b.chkUse4, 5},
        {b.chk等分布荷重, 6},   {b.txtToubun, 0},      {b.chk端部, 7},          {b.txtJointDisLF, 0},  {b.chk右端部継手距離, 8},
        {b.txtJointDisRG, 0},   {b.chkWKZJoint, 9},    {b.chk端部部材, 10},     {b.cboSeriesLF, 0},    {b.cboSizeLF, 0},
        {b.cmdBHLF, 0},         {b.cboZaiLF, 0},       {b.txtRCHariseiLF, 0},   {b.chk右端部部材, 11}, {b.cboSeriesRG, 0},
        {b.cboSizeRG, 0},       {b.cmdBHRG, 0},        {b.cboZaiRG, 0},         {b.txtRCHariseiRG, 0}, {b.cmdNext, 0},
        {o.txtHolePos, 0},    {o.txtHenshin, 0},   {o.cboWelkorHole, 0},  {o.cboWelkorType, 0}, {o.chkJoint, 12},
        {o.txtMDL, 0},        {o.txtQDL, 0},       {o.txtMDS, 0},         {o.txtQDS, 0},       {o.txtMDS2, 0},
        {o.txtQDS2, 0},       {o.txtMDU, 0},       {o.txtQDU, 0},         {o.txtMDU2, 0},      {o.txtQDU2, 0},
        {zone_->cboWelkor, 0}, {o.cmdBack, 0},
    };
    for (const auto& [control, group] : order) mobjCRInput->SetControlBox(control, group);
}

void frmMain::CreateEditBoxes()
{
    // In the order of creation: the beam page's, then the opening page's.
    beam_->CreateEditBoxes();
    opening_->CreateEditBoxes();
}

// Form_Unload calls this after dropping mobjCRInput and before the other forms are unloaded and
// the input rules released.
void frmMain::ReleaseEditBoxes()
{
    beam_->ReleaseEditBoxes();
    opening_->ReleaseEditBoxes();
}
