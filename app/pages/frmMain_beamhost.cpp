// The window follows the editor: each answer shown on its views, and what
// the window shows elsewhere of the beam's switches as they are set (the
// judgement boxes, page 2's force boxes, the opening's joint switch, the
// zone panel's end web rank) and once the way of finding forces is
// committed (the check of the opening).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "BeamPage.h"
#include "app/check/CheckPanel.h"
#include "app/check/PanelTones.h"
#include "app/check/ZonePanel.h"
#include "app/frmMain.h"
#include "app/UndoCommands.h"
#include "app/pages/OpeningPage.h"
#include "check/PanelColor.h"
#include "check/TextLines.h"
#include "platform/ui/Twips.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::FollowEditor()
{
    EditSession::Follower follower;
    follower.beamSet = [this](BeamField field) { FollowBeamField(field); };
    follower.answer = [this](const EditorView& view) { ShowEdit(view); };
    follower.recorded = [this](const EditorView& view) {
        Undos->ShowUndoTools(view);
        if (!view.refused) ShowGuideMirrors();  // a refused Lh leaves the box's stored text
    };
    follower.zoneRing = [this](const ZoneRingShown& ring) { ShowZoneRing(ring); };
    follower.beamCommitted = [this](BeamField field) {
        if (field == BeamField::Sekkei) FollowForcesSwitch();
    };
    Session.Follow(std::move(follower));
}

void frmMain::FollowBeamField(BeamField field)
{
    const GirderRecord& g = Editor.Girder();
    switch (field) {
    case BeamField::Kouzou: ShowStructureJudged(g.Kouzou == 2); break;
    case BeamField::Sekkei: ShowForcesComputed(g.Sekkei == 1); break;
    case BeamField::JointLF: ShowStartEndJoint(g.JointLF == 1); break;
    case BeamField::MemberLF:
        for (QWidget* w : {static_cast<QWidget*>(zone_->txt幅厚比2), static_cast<QWidget*>(panel_->lbl判定[6])})
            if (w) w->setVisible(g.MemberLF == 1);
        break;
    default: break;
    }
}
// The ratio boxes judged by structure: d/Drc for SRC, the width-thickness
// ratios for steel.
void frmMain::ShowStructureJudged(bool src)
{
    const int32_t judged = PanelColor::Back(panel_->txtdD);
    panel_->lbl判定[4]->setEnabled(src);
    panel_->txtdDrc->clear();
    PanelColor::SetBack(panel_->txtdDrc, src ? judged : PanelColor::kButtonFace);
    for (std::size_t i : {2u, 5u, 6u})
        if (panel_->lbl判定[i]) panel_->lbl判定[i]->setEnabled(!src);
    for (QLineEdit* box : {panel_->txt幅厚比, zone_->txt幅厚比1, zone_->txt幅厚比2}) {
        if (!box) continue;
        box->clear();
        PanelColor::SetBack(box, src ? PanelColor::kButtonFace : judged);
    }
}

// Computed forces leave the force boxes read-only; typed ones open them.
void frmMain::ShowForcesComputed(bool computed)
{
    cmd再引当[1]->setEnabled(computed);
    if (opening_->lblHolePos) opening_->lblHolePos->setText(QString::fromUtf8("孔位置寸法 Lh　　　　　　　　　 mm"));
    panel_->lbl仮型式->setVisible(computed);
    panel_->txt仮型式->setVisible(computed);
    for (QLineEdit* box : opening_->ForceBoxes())
        PanelTones::SetInputLocked(box, !computed);
}

// The current opening's switch shows the joint its beam took; the minimum
// Lh box needs two lines with it.
void frmMain::ShowStartEndJoint(bool joint)
{
    if (!Filling && CalcMode == 1) {
        const List1<int32_t>& ids = Editor.Girder().SlvIDs;
        if (std::find(ids.begin(), ids.end(), Editor.Sleeve().SlvID) != ids.end()) opening_->chkJoint->setChecked(joint);
    }
    // Two lines with the joint, one without; never less than the font needs.
    panel_->txtLhMin->setFixedHeight(
        std::max(Twips::ToPixelsY(joint ? 420 : 270, this), TextLines::Height(*panel_->txtLhMin, joint ? 2 : 1)));
    opening_->chkJoint->setEnabled(joint);
}

// The check follows the way the forces are found.
void frmMain::FollowForcesSwitch()
{
    if (CalcMode == 1) JudgeSleeve(false, false, true);
    else ShowZoneResult();
    if (grdGirList->Row() > 0 && !Filling) RewriteGirderRows(grdGirList->Row());
}
