// The beam page's loading, joints and end members: span, how the design
// forces are found, the load criteria, the typed uniform load, the joint
// distances and options and the separate end members.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "app/frmMain.h"
#include "check/TextLines.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "data/SleeveTypedForces.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
double Value(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }
uint8_t Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

void frmMain::mobjEditBox_txtSpan_Validate(const std::string& vstrData)
{
    const double v = Value(vstrData);
    if (v == Editor.Girder().Span) return;
    txtSpanLabel->setText(txtSpan->text());
    Editor.Girder().Span = v;
    if (Editor.Girder().GirType != 1) {  // a small beam keeps its load width
        Editor.Girder().Lw = v;
        txtLw->setText(Q(NumText::FromDouble(v)));
    }
    SetDefaultLoadWidth(Editor.Girder());
    CommitGirder(true);
}

void frmMain::SetDefaultLoadWidth(GirderRecord& girder)
{
    double width = girder.Span * 0.5;
    if (girder.GirType == 1) width = 3000;
    else if (girder.GirType == 2) width = girder.Span;
    girder.FutanHaba = zQJCADProc::RoundDbl(width, 0, 0);
    txtFutanHaba->setText(Q(modMain::FormatNum3(girder.FutanHaba)));
}

void frmMain::mobjEditBox_txtFutanHaba_Validate(const std::string& vstrData)
{
    Editor.Girder().FutanHaba = Value(vstrData);
    if (zQJCADProc::IsEqualTol(Editor.Girder().FutanHaba, 0, 0.001) && !vstrData.empty())
        SetDefaultLoadWidth(Editor.Girder());
    CommitGirder(true);
}

void frmMain::chktxtYukaKajyu_Click()
{
    const bool on = chktxtYukaKajyu->isChecked();
    SetInputEnabled(txtYukaKajyu, on);
    SetInputEnabled(txtLw, on);
    Editor.Girder().YukaKajyuOn = on ? 1 : 0;
    CommitGirder(true);
}

void frmMain::chkDirectLambda_Click()
{
    SetInputEnabled(txtDirectLambda, chkDirectLambda->isChecked());
    Editor.Girder().DirectLambdaOn = Flag(chkDirectLambda);
    CommitGirder(true);
}

void frmMain::chkDirectDelta_Click()
{
    SetInputEnabled(txtDirectDelta, chkDirectDelta->isChecked());
    Editor.Girder().DirectDeltaOn = Flag(chkDirectDelta);
    CommitGirder(true);
}

void frmMain::chkUse4_Click()
{
    Editor.Girder().Use4 = Flag(chkUse4);
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtYukaKajyu_Validate(const std::string& vstrData)
{
    const double v = Value(vstrData);
    if (v == Editor.Girder().YukaKajyu) return;
    Editor.Girder().YukaKajyu = v;
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtLw_Validate(const std::string& vstrData)
{
    const double v = Value(vstrData);
    if (v == Editor.Girder().Lw) return;
    Editor.Girder().Lw = v;
    SetDefaultLoadWidth(Editor.Girder());
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtDirectLambda_Validate(const std::string& vstrData)
{
    const double v = Value(vstrData);
    if (v == Editor.Girder().DirectLambda) return;
    Editor.Girder().DirectLambda = v;
    SetDefaultLoadWidth(Editor.Girder());
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtDirectDelta_Validate(const std::string& vstrData)
{
    const double v = Value(vstrData);
    if (v == Editor.Girder().DirectDelta) return;
    Editor.Girder().DirectDelta = v;
    SetDefaultLoadWidth(Editor.Girder());
    CommitGirder(true);
}

void frmMain::chk等分布荷重_Click()
{
    Editor.Girder().ToubunOn = Flag(chk等分布荷重);
    if (!Filling && Editor.Girder().ToubunOn == 1) txtToubun->setText(Q(modMain::FormatNum3(Editor.Girder().Toubun)));
    UpdateUniformLoadInputs();
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtToubun_Validate(const std::string& vstrData)
{
    const double v = Value(vstrData);
    if (v == Editor.Girder().Toubun) return;
    Editor.Girder().Toubun = v;
    CommitGirder(true);
}

void frmMain::chkSekkei_Click()
{
    const uint8_t was = Editor.Girder().Sekkei;
    Editor.Girder().Sekkei = Flag(chkSekkei);
    UpdateLoadInputs();
    UpdateGirTypeOptions();
    if (was == 1 && Editor.Girder().Sekkei == 0) TakeTypedForces();
    CommitGirder(true);
    if (CalcMode == 1) JudgeSleeve(false, false, true);
    else ShowZoneResult();
    if (grdGirList->Row() > 0 && !Filling) RewriteGirderRows(grdGirList->Row());
    if (chkSekkei2 && chkSekkei2->isChecked() != chkSekkei->isChecked()) chkSekkei2->setChecked(chkSekkei->isChecked());
}

// With the forces typed, each opening works with the set typed for it.
void frmMain::TakeTypedForces()
{
    clsWELKORData& store = *modMain::App().gobjWelkorData;
    const List1<int32_t> ids = Editor.Girder().SlvIDs;
    for (int32_t i = 1; i <= ids.Count(); ++i) {
        SleeveRecord s;
        if (store.GetSleeve(ids[i], s, 0) != 1) continue;
        SleeveForces::UseTyped(s);
        Editor.StoreSleeve(s, true);
        if (s.SlvID == Editor.Sleeve().SlvID) Editor.Sleeve() = s;
    }
}

void frmMain::chk端部_Click()
{
    const bool on = chk端部->isChecked();
    Editor.Girder().JointLF = on ? 1 : 0;
    if (!Filling) Editor.Girder().JointUse = Editor.Girder().JointLF;
    if (!Filling && CalcMode == 1) {
        clsWELKORData& store = *modMain::App().gobjWelkorData;
        const List1<int32_t> ids = Editor.Girder().SlvIDs;
        for (int32_t i = 1; i <= ids.Count(); ++i) {
            SleeveRecord s;
            if (store.GetSleeve(ids[i], s, 0) != 1) continue;
            s.JointC = Editor.Girder().JointLF;
            Editor.StoreSleeve(s, true);
            if (s.SlvID != Editor.Sleeve().SlvID) continue;
            Editor.Sleeve() = s;
            chkJoint->setChecked(on);
        }
    }
    if (!Filling) chkWKZJoint->setChecked(on);
    for (QWidget* w : {static_cast<QWidget*>(lbl継手距離), static_cast<QWidget*>(txtJointDisLF),
                       static_cast<QWidget*>(fra端部), static_cast<QWidget*>(chkWKZJoint),
                       static_cast<QWidget*>(lblMinMax[5]), static_cast<QWidget*>(txtLtLabel)})
        w->setVisible(on);
    // Two lines with the joint, one without; never less than the font needs.
    txtLhMin->setFixedHeight(
        std::max(Twips::ToPixelsY(on ? 420 : 270, this), TextLines::Height(*txtLhMin, on ? 2 : 1)));
    ShowGuidePicture();
    if (on) {
        chk右端部継手距離_Click();
        chk端部部材_Click();
    }
    // The far end is not offered: its fields are kept as they are.
    chk右端部継手距離->hide();
    txtJointDisRG->hide();
    fra右端部->hide();
    chkJoint->setEnabled(on);
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtJointDisLF_Validate(const std::string& vstrData)
{
    txtLtLabel->setText(txtJointDisLF->text());
    Editor.Girder().JointDisLF = Value(vstrData);
    CommitGirder(true);
}

void frmMain::chk右端部継手距離_Click()
{
    const bool on = chk右端部継手距離->isChecked();
    Editor.Girder().JointRG = on ? 1 : 0;
    txtJointDisRG->setVisible(on);
    lbl継手距離->setText(QString::fromUtf8(on ? "左端部継手距離" : "端部継手距離 Lt"));
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtJointDisRG_Validate(const std::string& vstrData)
{
    Editor.Girder().JointDisRG = Value(vstrData);
    CommitGirder(true);
}

void frmMain::chkWKZJoint_Click()
{
    if (Filling) return;
    Editor.Girder().JointUse = Flag(chkWKZJoint);
    CommitGirder(true);
}

void frmMain::chk端部部材_Click()
{
    const bool on = chk端部部材->isChecked();
    Editor.Girder().MemberLF = on ? 1 : 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesLF, cboSizeLF, cmdBHLF, cboZaiLF, txtRCHariseiLF,
                                                      lbl端部部材[0], lbl端部部材[1], lblRCHariseiLF, lblZaiLFF,
                                                      lblRCHariseiLFUnit, txt幅厚比2, lbl判定[6]})
        if (w) w->setVisible(on);
    fra右端部->hide();
    CommitGirder(true);
}

void frmMain::chk右端部部材_Click()
{
    const bool on = chk右端部部材->isChecked();
    Editor.Girder().MemberRG = on ? 1 : 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesRG, cboSizeRG, cmdBHRG, cboZaiRG, txtRCHariseiRG,
                                                      lbl右端部部材[0], lbl右端部部材[1], lblRCHariseiRG})
        w->setVisible(on);
    CommitGirder(true);
}
