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

#include "BeamPage.h"
#include "check/ProjectEditor.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "data/BeamKind.h"
#include "data/modMain.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
double Value(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }
double Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

void BeamPage::mobjEditBox_txtSpan_Validate(const std::string& vstrData)
{
    if (!editor_.EditBeam({BeamField::Span, Value(vstrData)})) return;
    txtSpanLabel->setText(txtSpan->text());
    // A small beam keeps its load width; the others carry the span.
    if (!BeamKind::KeepsLoadWidth(editor_.Girder().GirType)) txtLw->setText(Q(NumText::FromDouble(editor_.Girder().Lw)));
    ShowLoadWidth();
    CommitGirder(true);
}

void BeamPage::ShowLoadWidth() { txtFutanHaba->setText(Q(modMain::FormatNum3(editor_.Girder().FutanHaba))); }

// A typed 0 stands for the kind's default, which the box then shows.
void BeamPage::mobjEditBox_txtFutanHaba_Validate(const std::string& vstrData)
{
    editor_.EditBeam({BeamField::FutanHaba, Value(vstrData), vstrData});
    if (zQJCADProc::IsEqualTol(Value(vstrData), 0, 0.001) && !vstrData.empty()) ShowLoadWidth();
    CommitGirder(true);
}

void BeamPage::chktxtYukaKajyu_Click()
{
    const bool on = chktxtYukaKajyu->isChecked();
    SetInputEnabled(txtYukaKajyu, on);
    SetInputEnabled(txtLw, on);
    editor_.EditBeam({BeamField::YukaKajyuOn, on ? 1.0 : 0.0});
    CommitGirder(true);
}

void BeamPage::chkDirectLambda_Click()
{
    SetInputEnabled(txtDirectLambda, chkDirectLambda->isChecked());
    editor_.EditBeam({BeamField::DirectLambdaOn, Flag(chkDirectLambda)});
    CommitGirder(true);
}

void BeamPage::chkDirectDelta_Click()
{
    SetInputEnabled(txtDirectDelta, chkDirectDelta->isChecked());
    editor_.EditBeam({BeamField::DirectDeltaOn, Flag(chkDirectDelta)});
    CommitGirder(true);
}

void BeamPage::chkUse4_Click()
{
    editor_.EditBeam({BeamField::Use4, Flag(chkUse4)});
    CommitGirder(true);
}

void BeamPage::mobjEditBox_txtYukaKajyu_Validate(const std::string& vstrData)
{
    if (editor_.EditBeam({BeamField::YukaKajyu, Value(vstrData)})) CommitGirder(true);
}

void BeamPage::mobjEditBox_txtLw_Validate(const std::string& vstrData)
{
    if (!editor_.EditBeam({BeamField::Lw, Value(vstrData)})) return;
    ShowLoadWidth();
    CommitGirder(true);
}

void BeamPage::mobjEditBox_txtDirectLambda_Validate(const std::string& vstrData)
{
    if (!editor_.EditBeam({BeamField::DirectLambda, Value(vstrData)})) return;
    ShowLoadWidth();
    CommitGirder(true);
}

void BeamPage::mobjEditBox_txtDirectDelta_Validate(const std::string& vstrData)
{
    if (!editor_.EditBeam({BeamField::DirectDelta, Value(vstrData)})) return;
    ShowLoadWidth();
    CommitGirder(true);
}

void BeamPage::chk等分布荷重_Click()
{
    editor_.EditBeam({BeamField::ToubunOn, Flag(chk等分布荷重)});
    if (!Filling() && editor_.Girder().ToubunOn == 1) txtToubun->setText(Q(modMain::FormatNum3(editor_.Girder().Toubun)));
    UpdateUniformLoadInputs();
    CommitGirder(true);
}

void BeamPage::mobjEditBox_txtToubun_Validate(const std::string& vstrData)
{
    if (editor_.EditBeam({BeamField::Toubun, Value(vstrData)})) CommitGirder(true);
}

void BeamPage::chkSekkei_Click()
{
    // Switched off, every opening works with the forces typed for it.
    editor_.EditBeam({BeamField::Sekkei, Flag(chkSekkei)});
    UpdateLoadInputs();
    UpdateGirTypeOptions();
    CommitGirder(true);
    if (host_.forcesSwitched) host_.forcesSwitched();
}

void BeamPage::chk端部_Click()
{
    const bool on = chk端部->isChecked();
    editor_.EditBeam({.field = BeamField::JointLF, .number = on ? 1.0 : 0.0, .filling = Filling()});
    // In the strength study every opening takes the switch; the opening
    // page shows it.
    if (!Filling() && CalcMode() == 1) editor_.JoinOpenings();
    if (host_.jointShown) host_.jointShown(on);
    if (!Filling()) chkWKZJoint->setChecked(on);
    for (QWidget* w : {static_cast<QWidget*>(lbl継手距離), static_cast<QWidget*>(txtJointDisLF),
                       static_cast<QWidget*>(fra端部), static_cast<QWidget*>(chkWKZJoint),
                       static_cast<QWidget*>(lblMinMax[5]), static_cast<QWidget*>(txtLtLabel)})
        w->setVisible(on);
    ShowGuidePicture();
    if (on) {
        chk右端部継手距離_Click();
        chk端部部材_Click();
    }
    // The far end is not offered: its fields are kept as they are.
    chk右端部継手距離->hide();
    txtJointDisRG->hide();
    fra右端部->hide();
    CommitGirder(true);
}

void BeamPage::mobjEditBox_txtJointDisLF_Validate(const std::string& vstrData)
{
    txtLtLabel->setText(txtJointDisLF->text());
    editor_.EditBeam({BeamField::JointDisLF, Value(vstrData)});
    CommitGirder(true);
}

void BeamPage::chk右端部継手距離_Click()
{
    const bool on = chk右端部継手距離->isChecked();
    editor_.EditBeam({BeamField::JointRG, on ? 1.0 : 0.0});
    txtJointDisRG->setVisible(on);
    lbl継手距離->setText(QString::fromUtf8(on ? "左端部継手距離" : "端部継手距離 Lt"));
    CommitGirder(true);
}

void BeamPage::mobjEditBox_txtJointDisRG_Validate(const std::string& vstrData)
{
    editor_.EditBeam({BeamField::JointDisRG, Value(vstrData)});
    CommitGirder(true);
}

void BeamPage::chkWKZJoint_Click()
{
    if (Filling()) return;
    editor_.EditBeam({BeamField::JointUse, Flag(chkWKZJoint)});
    CommitGirder(true);
}

void BeamPage::chk端部部材_Click()
{
    const bool on = chk端部部材->isChecked();
    editor_.EditBeam({BeamField::MemberLF, on ? 1.0 : 0.0});
    for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesLF, cboSizeLF, cmdBHLF, cboZaiLF, txtRCHariseiLF,
                                                      lbl端部部材[0], lbl端部部材[1], lblRCHariseiLF, lblZaiLFF,
                                                      lblRCHariseiLFUnit})
        w->setVisible(on);
    if (host_.endMemberShown) host_.endMemberShown(on);
    fra右端部->hide();
    CommitGirder(true);
}

void BeamPage::chk右端部部材_Click()
{
    const bool on = chk右端部部材->isChecked();
    editor_.EditBeam({BeamField::MemberRG, on ? 1.0 : 0.0});
    for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesRG, cboSizeRG, cmdBHRG, cboZaiRG, txtRCHariseiRG,
                                                      lbl右端部部材[0], lbl右端部部材[1], lblRCHariseiRG})
        w->setVisible(on);
    CommitGirder(true);
}
