// Showing the current beam and opening on the two input pages, committing
// them to the store, and the edits the list and the shell hand to the pages
// (position Lh, height E, length Lo, hole diameter).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "FlagScope.h"
#include "frmMain.h"
#include "modMain_grid.h"
#include "common/NumText.h"
#include "common/zQJCADProc.h"
#include "common/zQJComProc.h"
#include "data/modMain.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Num3(double v) { return modMain::FormatNum3(v); }
// Empty for a value that is not positive: "not entered yet".
std::string Num3OrEmpty(double v) { return v > 0 ? modMain::FormatNum3(v) : std::string(); }

void SetIndex(QComboBox* combo, int32_t value, int32_t first, int32_t last, int32_t offset)
{
    if (value >= first && value <= last) combo->setCurrentIndex(value - offset);
}

void SetCheck(QCheckBox* check, uint8_t value) { check->setChecked(value == 1); }

// The first entry containing the grade text; none leaves the list as it is.
void SelectGrade(QComboBox* combo, const std::string& grade)
{
    if (grade.empty()) return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).contains(Q(grade))) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

bool frmMain::IsSameNumber(double value, const std::string& text)
{
    return zQJCADProc::IsEqualTol(value, zQJComProc::SafeCDbl(Variant(text)), 0.001);
}

void frmMain::ShowCurrentItem(int32_t vlngRow)
{
    clsWELKORData& store = *modMain::App().gobjWelkorData;
    const bool wasModified = store.GetModified();
    {
        FlagScope filling(Filling, true);
        FlagScope lock(JudgeLock, true);
        FillBeamPage();
        FillRingPage();
        SetEditTools(vlngRow);
        const bool beamPage = ActiveTabsInput->SelectedTab() == 1;
        cmdNext->setVisible(CalcMode == 1 && beamPage);
        cmdBack->setVisible(CalcMode == 1 && !beamPage);
    }
    if (CalcMode == 1) {
        JudgeSleeve(false, false, true);
        RewriteGirderRows(grdGirList->Rows() - 1);
    } else {
        ShowZoneResult();
    }
    ShowStatusText();
    store.SetModified(wasModified);  // showing an item changes nothing
}

void frmMain::FillBeamPage()
{
    const GirderRecord& g = CurGirder;
    SetIndex(cboGirType, g.GirType, 0, 2, 0);
    SetIndex(cboKouzou, g.Kouzou, 1, 2, 1);
    txtName->setText(Q(g.Name));
    txtTori->setText(Q(g.Tori));
    SetIndex(cboSeries, g.Series, 1, 3, 1);
    cboSize->setEditText(Q(g.Size));
    SelectGrade(cboZai, g.Zai);
    txtRCHarisei->setText(Q(Num3(g.RCHarisei)));
    txtJointDisLF->setText(Q(Num3(g.JointDisLF)));
    SetCheck(chk右端部継手距離, g.JointRG);
    txtJointDisRG->setText(Q(Num3(g.JointDisRG)));
    SetCheck(chk端部部材, g.MemberLF);
    SetCheck(chk端部, g.JointLF);
    chkWKZJoint->setVisible(chk端部->isChecked());
    SetIndex(cboSeriesLF, g.SeriesLF, 1, 3, 1);
    cboSizeLF->setEditText(Q(g.SizeLF));
    if (g.ZaiLF.empty()) cboZaiLF->setCurrentIndex(-1);
    else SelectGrade(cboZaiLF, g.ZaiLF);
    txtRCHariseiLF->setText(Q(Num3(g.RCHariseiLF)));
    SetCheck(chk右端部部材, g.MemberRG);
    SetIndex(cboSeriesRG, g.SeriesRG, 1, 3, 1);
    cboSizeRG->setEditText(Q(g.SizeRG));
    SelectGrade(cboZaiRG, g.ZaiRG);
    txtRCHariseiRG->setText(Q(Num3(g.RCHariseiRG)));
    txtSpan->setText(Q(Num3OrEmpty(g.Span)));
    SetIndex(cboKata, g.Kata, 0, 2, 0);
    txtYukaKajyu->setText(Q(Num3(g.YukaKajyu)));
    txtFutanHaba->setText(Q(Num3(g.FutanHaba)));
    SetCheck(chk等分布荷重, g.ToubunOn);
    txtToubun->setText(Q(Num3OrEmpty(g.Toubun)));
    SetCheck(chktxtYukaKajyu, g.YukaKajyuOn);
    txtLw->setText(Q(NumText::FromDouble(g.Lw)));
    SetCheck(chkDirectLambda, g.DirectLambdaOn);
    txtDirectLambda->setText(Q(NumText::FromDouble(g.DirectLambda)));
    SetCheck(chkDirectDelta, g.DirectDeltaOn);
    txtDirectDelta->setText(Q(NumText::FromDouble(g.DirectDelta)));
    SetCheck(chkUse4, g.Use4);
}

void frmMain::FillRingPage()
{
    const SleeveRecord& s = CurSleeve;
    txtHolePos->setText(Q(Num3OrEmpty(s.HolePos)));
    txtHenshin->setText(Q(Num3(s.Henshin)));
    txtHolePosLabel->setText(txtHolePos->text());
    txtHenshinLabel->setText(txtHenshin->text());
    ShowEccentricity();
    SetCheck(chkJoint, s.JointC);
    SetCheck(chkFigView, s.FigView);
    SetCheck(chkWKZJoint, CurGirder.JointUse);
    cboWelkorHole->setCurrentIndex(-1);
    cboWelkorHole->setCurrentIndex(cboWelkorHole->findText(Q(Num3(s.Dia)), Qt::MatchExactly));
    SetCheck(chkSekkei, CurGirder.Sekkei);
    SetCheck(chkSekkei2, CurGirder.Sekkei);
    const bool computed = CurGirder.Sekkei == 1;
    const double forces[] = {
        computed ? s.MDL : s.MDLManual,   computed ? s.QDL : s.QDLManual,   computed ? s.MDS : s.MDSManual,
        computed ? s.QDS : s.QDSManual,   computed ? s.MDS2 : s.MDS2Manual, computed ? s.QDS2 : s.QDS2Manual,
        computed ? s.MDU : s.MDUManual,   computed ? s.QDU : s.QDUManual,   computed ? s.MDU2 : s.MDU2Manual,
        computed ? s.QDU2 : s.QDU2Manual,
    };
    QLineEdit* boxes[] = {txtMDL, txtQDL, txtMDS, txtQDS, txtMDS2, txtQDS2, txtMDU, txtQDU, txtMDU2, txtQDU2};
    for (int i = 0; i < 10; ++i) boxes[i]->setText(Q(Num3(forces[i])));
}

void frmMain::SetEditTools(int32_t)
{
    ToolBarHost& t = *tbrMain;
    t.Tools("mnuEditDeleteGir").SetEnabled(CurFloor.GirCount() >= 2);
    t.Tools("mnuEditDeleteWK").SetEnabled(CurGirder.SlvCount() >= 2 && ActiveTabsInput->SelectedTab() != 1);
    const bool zone = CalcMode == 2;
    for (const char* id : {"mnuEditAddWK", "mnuEditCopyWK", "mnuEditNGList"}) t.Tools(id).SetEnabled(!zone);
    if (zone) t.Tools("mnuEditDeleteWK").SetEnabled(false);
}

void frmMain::ShowStatusText()
{
    const int32_t beams = CurFloor.GirCount();
    const int32_t openings = grdGirList->Rows() - beams - 2;
    StatusBar1->SetPanelText(1, "階名：" + CurFloor.FloorName + "　梁：" + std::to_string(beams) + "本　ウェルコル：" +
                                    std::to_string(openings) + "個");
}

void frmMain::RewriteGirderRows(int32_t fromRow)
{
    modMain::FillGirderRow(*grdGirList, fromRow, CurGirder, false, 0, false, -1, CalcMode);
}

void frmMain::ShowStrengthModeInputs()
{
    fra適用孔径->hide();
    fra下図->hide();
    const QString previous = cboPMinWelkor->currentText();
    cboPMinWelkor->clear();
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
    if (store.GetFloorCount() > 0) {
        List1<RingRecord> rings;
        const int32_t n = store.GetUsableRings(rings);
        for (int32_t i = 1; i <= n; ++i) cboPMinWelkor->addItem(Q(rings[i].Mark));
    }
    cboPMinWelkor->setCurrentIndex(cboPMinWelkor->findText(previous, Qt::MatchExactly));
    PlaceSharedBoxes(false);
}

void frmMain::ShowZoneModeInputs()
{
    fra適用孔径->show();
    fra下図->show();
    PlaceSharedBoxes(true);
    cmdNext->hide();
    cmdBack->hide();
}

void frmMain::MatchComboText(QComboBox* combo)
{
    const QString text = combo->currentText();
    int i = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly);
    if (i < 0 && !text.isEmpty()) i = combo->findText(text, Qt::MatchStartsWith);
    if (i >= 0) {
        combo->setCurrentIndex(i);
        return;
    }
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(QString());
}

void frmMain::mobjEditBox_txtSpan_Validate(const std::string& vstrData)
{
    const double v = zQJComProc::SafeCDbl(Variant(vstrData));
    if (v == CurGirder.Span) return;
    CurGirder.Span = v;
    if (CurGirder.GirType != 1) {  // a small beam keeps its load width
        CurGirder.Lw = v;
        txtLw->setText(Q(NumText::FromDouble(v)));
    }
    SetDefaultLoadWidth(CurGirder);
    CommitGirder(true);
}

void frmMain::SetDefaultLoadWidth(GirderRecord& girder)
{
    double width = girder.Span * 0.5;
    if (girder.GirType == 1) width = 3000;
    else if (girder.GirType == 2) width = girder.Span;
    girder.FutanHaba = zQJCADProc::RoundDbl(width, 0, 0);
    txtFutanHaba->setText(Q(Num3(girder.FutanHaba)));
}
