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
#include "app/check/CheckPanel.h"
#include "app/check/ZonePanel.h"
#include "app/pages/OpeningPage.h"
#include "check/TextLines.h"
#include "common/NumText.h"
#include "common/Variant.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
double Value(const std::string& text) { return zQJComProc::SafeCDbl(Variant(text)); }
// The editor takes a switch as a number, 1 for checked and 0 for unchecked.
double Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

void frmMain::mobjEditBox_txtSpan_Validate(const std::string& vstrData)
{
    // A false answer ends the handler here, with nothing shown again and nothing committed.
    if (!Editor.EditBeam({BeamField::Span, Value(vstrData)})) return;
    txtSpanLabel->setText(txtSpan->text());
    // A small beam keeps its load width; the others carry the span.
    if (Editor.Girder().GirType != 1) txtLw->setText(Q(NumText::FromDouble(Editor.Girder().Lw)));
    // The load width is read back after the edit, since the span may have changed it.
    ShowLoadWidth();
    CommitGirder(true);
}

// Reads the editor's value, not the box, so a handler calls it after its EditBeam.
void frmMain::ShowLoadWidth() { txtFutanHaba->setText(Q(modMain::FormatNum3(Editor.Girder().FutanHaba))); }

// A typed 0 stands for the kind's default, which the box then shows.
void frmMain::mobjEditBox_txtFutanHaba_Validate(const std::string& vstrData)
{
    // The text goes along with the number, and the commit below runs whatever the edit answers.
    Editor.EditBeam({BeamField::FutanHaba, Value(vstrData), vstrData});
    // A typed 0 or 0.0005 lies within the tolerance and the box is rewritten; an emptied box stays
    // empty.
    if (zQJCADProc::IsEqualTol(Value(vstrData), 0, 0.001) && !vstrData.empty()) ShowLoadWidth();
    CommitGirder(true);
}

void frmMain::chktxtYukaKajyu_Click()
{
    // One switch opens two inputs, the floor load and Lw.
    const bool on = chktxtYukaKajyu->isChecked();
    SetInputEnabled(txtYukaKajyu, on);
    SetInputEnabled(txtLw, on);
    Editor.EditBeam({BeamField::YukaKajyuOn, on ? 1.0 : 0.0});
    CommitGirder(true);
}

void frmMain::chkDirectLambda_Click()
{
    SetInputEnabled(txtDirectLambda, chkDirectLambda->isChecked());
    Editor.EditBeam({BeamField::DirectLambdaOn, Flag(chkDirectLambda)});
    CommitGirder(true);
}

void frmMain::chkDirectDelta_Click()
{
    SetInputEnabled(txtDirectDelta, chkDirectDelta->isChecked());
    Editor.EditBeam({BeamField::DirectDeltaOn, Flag(chkDirectDelta)});
    CommitGirder(true);
}

void frmMain::chkUse4_Click()
{
    Editor.EditBeam({BeamField::Use4, Flag(chkUse4)});
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtYukaKajyu_Validate(const std::string& vstrData)
{
    // Committed only if the editor takes the value, unlike the switches, which commit on every
    // click.
    if (Editor.EditBeam({BeamField::YukaKajyu, Value(vstrData)})) CommitGirder(true);
}

void frmMain::mobjEditBox_txtLw_Validate(const std::string& vstrData)
{
    if (!Editor.EditBeam({BeamField::Lw, Value(vstrData)})) return;
    ShowLoadWidth();
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtDirectLambda_Validate(const std::string& vstrData)
{
    if (!Editor.EditBeam({BeamField::DirectLambda, Value(vstrData)})) return;
    ShowLoadWidth();
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtDirectDelta_Validate(const std::string& vstrData)
{
    if (!Editor.EditBeam({BeamField::DirectDelta, Value(vstrData)})) return;
    ShowLoadWidth();
    CommitGirder(true);
}

void frmMain::chk等分布荷重_Click()
{
    Editor.EditBeam({BeamField::ToubunOn, Flag(chk等分布荷重)});
    // Read after the edit, so the box shows the editor's load. While the page is being filled, or
    // with the switch off, its text is left alone.
    if (!Filling && Editor.Girder().ToubunOn == 1) txtToubun->setText(Q(modMain::FormatNum3(Editor.Girder().Toubun)));
    UpdateUniformLoadInputs();
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtToubun_Validate(const std::string& vstrData)
{
    if (Editor.EditBeam({BeamField::Toubun, Value(vstrData)})) CommitGirder(true);
}

void frmMain::chkSekkei_Click()
{
    // Switched off, every opening works with the forces typed for it.
    Editor.EditBeam({BeamField::Sekkei, Flag(chkSekkei)});
    UpdateLoadInputs();
    UpdateGirTypeOptions();
    CommitGirder(true);
    // Comes after the commit. The strength study judges the opening again; otherwise the zone
    // result is shown.
    if (CalcMode == 1) JudgeSleeve(false, false, true);
    else ShowZoneResult();
    // Rewrites the list only for a current row above 0, and not while the page is being filled.
    if (grdGirList->Row() > 0 && !Filling) RewriteGirderRows(grdGirList->Row());
    QCheckBox* page2 = Opening().chkSekkei2;
    // The editor already holds the new Sekkei, so chkSekkei2_Click finds its box in agreement and
    // returns instead of sending the switch back.
    if (page2 && page2->isChecked() != chkSekkei->isChecked()) page2->setChecked(chkSekkei->isChecked());
}

void frmMain::chk端部_Click()
{
    const bool on = chk端部->isChecked();
    // This edit also tells the editor whether the page is being filled.
    Editor.EditBeam({.field = BeamField::JointLF, .number = on ? 1.0 : 0.0, .filling = Filling});
    // In the strength study every opening takes the switch; the current
    // one's box shows it.
    if (!Filling && CalcMode == 1) {
        Editor.JoinOpenings();
        const List1<int32_t>& ids = Editor.Girder().SlvIDs;
        // The box changes only if the current opening is among this beam's SlvIDs; an opening of
        // another beam keeps its own state.
        if (std::find(ids.begin(), ids.end(), Editor.Sleeve().SlvID) != ids.end()) Opening().chkJoint->setChecked(on);
    }
    // During a fill the box is left as it is, so the joint switch does not override its state.
    if (!Filling) chkWKZJoint->setChecked(on);
    for (QWidget* w : {static_cast<QWidget*>(lbl継手距離), static_cast<QWidget*>(txtJointDisLF),
                       static_cast<QWidget*>(fra端部), static_cast<QWidget*>(chkWKZJoint),
                       static_cast<QWidget*>(lblMinMax[5]), static_cast<QWidget*>(txtLtLabel)})
        w->setVisible(on);
    // Two lines with the joint, one without; never less than the font needs.
    QPlainTextEdit* range = Panel().txtLhMin;
    // The larger height wins. At 96 dpi 420 twips are 28 pixels and 270 are 18; if two lines of
    // the font need 34, the box gets 34.
    range->setFixedHeight(std::max(Twips::ToPixelsY(on ? 420 : 270, this), TextLines::Height(*range, on ? 2 : 1)));
    ShowGuidePicture();
    if (on) {
        // The loop above shows the joint's controls as a group. These two handlers then set what
        // hangs on their own switches, and each sends its edit and commits as a click would.
        chk右端部継手距離_Click();
        chk端部部材_Click();
    }
    // The far end is not offered: its fields are kept as they are.
    chk右端部継手距離->hide();
    // Has to follow the handlers above, because chk右端部継手距離_Click shows this box again when its
    // switch is on.
    txtJointDisRG->hide();
    fra右端部->hide();
    Opening().chkJoint->setEnabled(on);
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtJointDisLF_Validate(const std::string& vstrData)
{
    // The dimension label repeats the text as typed, whether or not the editor takes the value.
    txtLtLabel->setText(txtJointDisLF->text());
    Editor.EditBeam({BeamField::JointDisLF, Value(vstrData)});
    CommitGirder(true);
}

void frmMain::chk右端部継手距離_Click()
{
    const bool on = chk右端部継手距離->isChecked();
    Editor.EditBeam({BeamField::JointRG, on ? 1.0 : 0.0});
    txtJointDisRG->setVisible(on);
    // With a separate right distance the caption names the left end; without one it names the
    // single end distance Lt.
    lbl継手距離->setText(QString::fromUtf8(on ? "左端部継手距離" : "端部継手距離 Lt"));
    CommitGirder(true);
}

void frmMain::mobjEditBox_txtJointDisRG_Validate(const std::string& vstrData)
{
    Editor.EditBeam({BeamField::JointDisRG, Value(vstrData)});
    CommitGirder(true);
}

void frmMain::chkWKZJoint_Click()
{
    // Setting the box during a fill must not write JointUse back to the beam.
    if (Filling) return;
    Editor.EditBeam({BeamField::JointUse, Flag(chkWKZJoint)});
    CommitGirder(true);
}

void frmMain::chk端部部材_Click()
{
    const bool on = chk端部部材->isChecked();
    Editor.EditBeam({BeamField::MemberLF, on ? 1.0 : 0.0});
    // The list reaches into the zone and check panels, whose boxes may be missing, hence the null
    // test below; FollowBeamField tests the same two.
    for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesLF, cboSizeLF, cmdBHLF, cboZaiLF, txtRCHariseiLF,
                                                      lbl端部部材[0], lbl端部部材[1], lblRCHariseiLF, lblZaiLFF,
                                                      lblRCHariseiLFUnit, zone_->txt幅厚比2, Panel().lbl判定[6]})
        if (w) w->setVisible(on);
    // Hidden whatever the switch says, as the far end is not offered.
    fra右端部->hide();
    CommitGirder(true);
}

void frmMain::chk右端部部材_Click()
{
    // The right end's switch shows only its own inputs; no panel box depends on it.
    const bool on = chk右端部部材->isChecked();
    Editor.EditBeam({BeamField::MemberRG, on ? 1.0 : 0.0});
    for (QWidget* w : std::initializer_list<QWidget*>{cboSeriesRG, cboSizeRG, cmdBHRG, cboZaiRG, txtRCHariseiRG,
                                                      lbl右端部部材[0], lbl右端部部材[1], lblRCHariseiRG})
        w->setVisible(on);
    CommitGirder(true);
}
