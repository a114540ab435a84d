// Filling the opening page from the window's opening when an item is shown
// (the beam page fills itself, BeamPage_fill.cpp). The controls' handlers
// run as the user's choices would, but store nothing while the pages are
// filled (Filling).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "common/NumText.h"
#include "data/modMain.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Num3(double v) { return modMain::FormatNum3(v); }
// Empty for a value that is not positive: "not entered yet".
std::string Num3OrEmpty(double v) { return v > 0 ? modMain::FormatNum3(v) : std::string(); }

void SetCheck(QCheckBox* check, uint8_t value) { check->setChecked(value == 1); }

} // namespace

void frmMain::FillOpeningPage()
{
    const SleeveRecord& s = Editor.Sleeve();
    txtHolePos->setText(Q(Num3OrEmpty(s.HolePos)));
    txtHolePosLabel->setText(txtHolePos->text());
    txtHenshin->setText(Q(Num3(s.Henshin)));
    txtHenshinLabel->setText(txtHenshin->text());
    ShowEccentricity();
    ShowJointConsidered();
    SetCheck(chkFigView, s.FigView);
    SetCheck(beam_->chkWKZJoint, Editor.Girder().JointUse);
    cboWelkorHole->setCurrentIndex(-1);
    cboWelkorHole->setCurrentIndex(cboWelkorHole->findText(Q(Num3(s.Dia)), Qt::MatchExactly));
    SetCheck(beam_->chkSekkei, Editor.Girder().Sekkei);
    SetCheck(chkSekkei2, Editor.Girder().Sekkei);
    FillForceBoxes();
}

// Computed forces show the set in use, typed forces the typed set.
void frmMain::FillForceBoxes()
{
    const SleeveRecord& s = Editor.Sleeve();
    const bool computed = Editor.Girder().Sekkei == 1;
    const double forces[] = {
        computed ? s.MDL : s.MDLManual,   computed ? s.QDL : s.QDLManual,   computed ? s.MDS : s.MDSManual,
        computed ? s.QDS : s.QDSManual,   computed ? s.MDS2 : s.MDS2Manual, computed ? s.QDS2 : s.QDS2Manual,
        computed ? s.MDU : s.MDUManual,   computed ? s.QDU : s.QDUManual,   computed ? s.MDU2 : s.MDU2Manual,
        computed ? s.QDU2 : s.QDU2Manual,
    };
    QLineEdit* const boxes[] = {txtMDL, txtQDL, txtMDS, txtQDS, txtMDS2, txtQDS2, txtMDU, txtQDU, txtMDU2, txtQDU2};
    for (int i = 0; i < 10; ++i) boxes[i]->setText(Q(Num3(forces[i])));
}
