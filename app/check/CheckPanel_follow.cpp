// The check panel following the session: the check's answers, the beam's
// switches as they are set, the zones of the ring type the zone view shows,
// and its re-selection button sent as an edit.
#include "CheckPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "PanelTones.h"
#include "app/EditSession.h"
#include "check/PanelColor.h"
#include "check/ProjectEditor.h"
#include "check/TextLines.h"
#include "check/modMain_chart.h"
#include "controls/Guarded.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/Twips.h"

CheckPanel::CheckPanel(EditSession& session) : session_(session), editor_(session.Editor()) {}

void CheckPanel::Connect()
{
    using UiEvents::ControlEvents;
    ControlEvents* events = ControlEvents::For(cmd再引当);
    QObject::connect(events, &ControlEvents::Click, events, [this] { Guard::Run([&] { session_.Reselect(); }); });
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) {
        if (!view.idle && !view.zone) ShowCheck(view);
    };
    follower.checked = [this](const EditorView& view) { ShowCheck(view); };
    follower.beamSet = [this](BeamField field) { FollowBeamField(field); };
    follower.zoneRing = [this](const ZoneRingShown& ring) { ShowZoneRing(ring); };
    follower.studyShown = [this](int32_t mode) {
        ShowForcesComputed(editor_.Girder().Sekkei == 1);
        PlaceSharedBoxes(mode == 2);
    };
    session_.Follow(std::move(follower));
}

// What the check answered; showing it starts no check of its own.
void CheckPanel::ShowCheck(const EditorView& view)
{
    if (view.cleared) {
        Clear();
        return;
    }
    if (!view.checked) return;
    const FlagHold lock = session_.HoldCheckLock();
    if (view.reselectEnabled) cmd再引当->setEnabled(*view.reselectEnabled);
    Show(view.panel);
    auto& judge = modMain::Screen().gblnCaseJudge;
    for (std::size_t i = 0; i < judge.size(); ++i)
        if (view.caseJudge[i]) judge[i] = *view.caseJudge[i];
}

void CheckPanel::FollowBeamField(BeamField field)
{
    const GirderRecord& g = editor_.Girder();
    switch (field) {
    case BeamField::Kouzou: ShowStructureJudged(g.Kouzou == 2); break;
    case BeamField::Sekkei: ShowForcesComputed(g.Sekkei == 1); break;
    case BeamField::JointLF: {
        // Two lines with the joint, one without; never less than the font needs.
        const bool joint = g.JointLF == 1;
        txtLhMin->setFixedHeight(std::max(Twips::ToPixelsY(joint ? 420 : 270, txtLhMin),
                                          TextLines::Height(*txtLhMin, joint ? 2 : 1)));
        break;
    }
    default: break;
    }
}

// The boxes of the zones stand in the zone view's place while the zone
// study is shown, in the judgement frame otherwise.
void CheckPanel::PlaceSharedBoxes(bool zone)
{
    auto* inPanel = qobject_cast<QGridLayout*>(fra判定->layout());
    if (!inPanel || !zonePlace_) return;
    QGridLayout* to = zone ? zonePlace_ : inPanel;
    for (QWidget* box : {static_cast<QWidget*>(txteMax), static_cast<QWidget*>(txtLhMin)}) {
        inPanel->removeWidget(box);
        zonePlace_->removeWidget(box);
    }
    to->addWidget(txteMax, zone ? 3 : 4, 0, 1, zone ? 2 : 4);
    to->addWidget(txtLhMin, zone ? 5 : 6, 0, 1, zone ? 2 : 4);
    txteMax->show();
    txtLhMin->show();
}

// Computed forces are re-selected and show the tentative type.
void CheckPanel::ShowForcesComputed(bool computed)
{
    cmd再引当->setEnabled(computed);
    lbl仮型式->setVisible(computed);
    txt仮型式->setVisible(computed);
}

// The ratio boxes judged by structure: d/Drc for SRC, the width-thickness
// ratio for steel.
void CheckPanel::ShowStructureJudged(bool src)
{
    const int32_t judged = PanelColor::Back(txtdD);
    lbl判定[4]->setEnabled(src);
    txtdDrc->clear();
    PanelColor::SetBack(txtdDrc, src ? judged : PanelColor::kButtonFace);
    lbl判定[2]->setEnabled(!src);
    txt幅厚比->clear();
    PanelColor::SetBack(txt幅厚比, src ? PanelColor::kButtonFace : judged);
}

// The zones of the ring type the zone view shows, in the boxes it shares.
void CheckPanel::ShowZoneRing(const ZoneRingShown& ring)
{
    if (ring.cleared) {
        txteMax->clear();
        txtLhMin->clear();
        txtLhMin->setToolTip(QString());
        return;
    }
    if (ring.eMax) txteMax->setText(QString::fromStdString(*ring.eMax));
    if (ring.lhMin) txtLhMin->setPlainText(QString::fromStdString(*ring.lhMin));
    txtLhMin->setToolTip(QString());
}
