// The opening page following the session: the check's answers (the ring
// list, the forces and their colours, the chart), an Lh or E recorded or
// undone, the opening as a beam edit stored it, the beam's switches and
// the inputs of the study shown.
#include "OpeningPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "ForceTones.h"
#include "app/EditSession.h"
#include "app/check/PanelTones.h"
#include "check/MQChartBox.h"
#include "check/ProjectEditor.h"
#include "check/modMain_chart.h"
#include "common/NumText.h"
#include "controls/cls_vemEditBox.h"
#include "controls/zQJCtlProc.h"
#include "data/modMain.h"

void OpeningPage::FollowEditor()
{
    EditSession::Follower follower;
    follower.beamSet = [this](BeamField field) { FollowBeamField(field); };
    follower.beamCommitted = [this](BeamField field) {
        const bool on = editor_.Girder().Sekkei == 1;
        if (field == BeamField::Sekkei && chkSekkei2->isChecked() != on) chkSekkei2->setChecked(on);
    };
    follower.answer = [this](const EditorView& view) {
        if (view.idle) return;
        if (!view.zone) ShowCheck(view);
        if (view.beamEdited) ShowStoredOpening();
        ShowEccentricity();
        if (view.undoKind != 0) zQJCtlProc::SafeSetFocus(view.undoKind == 1 ? txtHolePos : txtHenshin);
    };
    follower.checked = [this](const EditorView& view) { ShowCheck(view); };
    follower.recorded = [this](const EditorView& view) { ShowRecorded(view); };
    follower.studyShown = [this](int32_t mode) { ShowStudy(mode); };
    session_.Follow(std::move(follower));
}

void OpeningPage::FollowBeamField(BeamField field)
{
    const GirderRecord& g = editor_.Girder();
    if (field == BeamField::Sekkei) ShowForcesComputed(g.Sekkei == 1);
    if (field != BeamField::JointLF) return;
    // The current opening's switch shows the joint its beam took.
    const bool joint = g.JointLF == 1;
    if (!Filling() && session_.studyMode == 1) {
        const List1<int32_t>& ids = g.SlvIDs;
        if (std::find(ids.begin(), ids.end(), editor_.Sleeve().SlvID) != ids.end()) chkJoint->setChecked(joint);
    }
    chkJoint->setEnabled(joint);
}

// Computed forces leave the force boxes read-only; typed ones open them.
void OpeningPage::ShowForcesComputed(bool computed)
{
    if (lblHolePos) lblHolePos->setText(QString::fromUtf8("孔位置寸法 Lh　　　　　　　　　 mm"));
    for (QLineEdit* box : ForceBoxes()) PanelTones::SetInputLocked(box, !computed);
}

// What the check answered; showing it starts no check of its own. An
// opening not checked shows no candidates, no chart and no forces the
// check computed (the evaluation behind the list is the editor's, emptied).
void OpeningPage::ShowCheck(const EditorView& view)
{
    if (!view.cleared && !view.checked) return;
    const FlagHold lock = session_.HoldCheckLock();
    const std::vector<QLineEdit*> forces = ForceBoxes();
    if (view.cleared) {
        {
            const QSignalBlocker quiet(cboWelkorType);
            cboWelkorType->clear();
        }
        ForceTones::Clear(forces, editor_.Girder().Sekkei == 1);
        modMain::ClearMQChart(*pic耐力図);
        return;
    }
    ShowRingList(view);
    ForceTones::Show(forces, view.panel);
    for (std::size_t row = 0; row < view.panel.checks.size(); ++row)
        ForceTones::PaintCheck(forces, static_cast<int>(row), view.panel.checks[row].run,
                               view.panel.checks[row].passed);
    // The chart marks the checks the answer made.
    auto& judge = modMain::Screen().gblnCaseJudge;
    for (std::size_t i = 0; i < judge.size(); ++i)
        if (view.caseJudge[i]) judge[i] = *view.caseJudge[i];
    DrawChart(view.panel.figureView);
}

// An Lh or E edit answered, shown or not: an undone value in its box, the
// mirrors repeating the boxes; a refused Lh leaves the stored text.
void OpeningPage::ShowRecorded(const EditorView& view)
{
    QLineEdit* undone = view.undoKind == 1 ? txtHolePos : (view.undoKind == 2 ? txtHenshin : nullptr);
    if (undone) undone->setText(QString::fromStdString(NumText::FromDouble(view.undoValue)));
    if (!view.refused) ShowMirrors();
    if (view.refused) {
        RefuseLhBeyondBeam();
        if (mobjEditBox_txtHolePos) mobjEditBox_txtHolePos->Refuse();
    } else {
        ShowEccentricity();
    }
    if (undone && (view.refused || view.idle)) zQJCtlProc::SafeSetFocus(undone);
}

// A beam edit may move every opening's centre (a new depth) or drop the
// joint: the opening's fields shown as stored.
void OpeningPage::ShowStoredOpening()
{
    const FlagHold filling = session_.HoldFilling();
    const QString height = QString::fromStdString(modMain::FormatNum3(editor_.Sleeve().Henshin));
    if (txtHenshin->text() != height) {
        txtHenshin->setText(height);
        if (txtHenshinLabel) txtHenshinLabel->setText(height);
    }
    ShowJointConsidered();
}

// The dimension boxes repeat the text of their input boxes.
void OpeningPage::ShowMirrors()
{
    if (txtHolePosLabel) txtHolePosLabel->setText(txtHolePos->text());
    if (txtHenshinLabel) txtHenshinLabel->setText(txtHenshin->text());
}

// The strength study shows the mirrors and the way back to the beam; the
// zone study neither. The force boxes as the beam's switch stands.
void OpeningPage::ShowStudy(int32_t mode)
{
    for (QWidget* mirror : {static_cast<QWidget*>(txtHolePosLabel), static_cast<QWidget*>(txtHenshinLabel)})
        if (mirror) mirror->setVisible(mode == 1);
    if (mode == 2) cmdBack->setVisible(false);
    ShowForcesComputed(editor_.Girder().Sekkei == 1);
}

// Unchecked, the list still holds another opening's candidates: the entry
// is shown, but its ring, code and size are not taken into this opening,
// which a later commit would store.
void OpeningPage::SelectStoredRing(bool checked)
{
    const int index = session_.ShowStoredRing(checked);
    const QSignalBlocker quiet(cboWelkorType);
    cboWelkorType->setCurrentIndex(index);
}

void OpeningPage::ShowBackButton(bool shown) { cmdBack->setVisible(shown); }

std::string OpeningPage::ShownRing() const { return cboWelkorType->currentText().toStdString(); }

void OpeningPage::ShowRingText(const std::string& shown)
{
    const QSignalBlocker quiet(cboWelkorType);
    cboWelkorType->clear();
    if (shown.empty()) return;
    cboWelkorType->addItem(QString::fromStdString(shown));
    cboWelkorType->setCurrentIndex(0);
}
