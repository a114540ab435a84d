// The zone panel following the session: the zone study run for a zone
// answer and shown, the web-rank boxes laid out by the beam's switches, the
// frames shown with the zone study.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "PanelTones.h"
#include "ZonePanel.h"
#include "app/EditSession.h"
#include "check/PanelColor.h"
#include "check/ProjectEditor.h"

void ZonePanel::Follow()
{
    judgedBack_ = PanelTones::JudgeBack(0);
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) {
        if (view.idle) return;
        if (view.zone) session_.StudyZone();
        else TrackJudged(view);
    };
    follower.checked = [this](const EditorView& view) { TrackJudged(view); };
    follower.zoneStudied = [this](const ZoneStudyShown& studied) { ShowStudy(studied); };
    follower.beamSet = [this](BeamField field) { FollowBeamField(field); };
    follower.studyShown = [this](int32_t mode) {
        for (QWidget* w : {static_cast<QWidget*>(fra適用孔径), static_cast<QWidget*>(fra下図),
                           static_cast<QWidget*>(txt幅厚比1)})
            w->setVisible(mode == 2);
    };
    session_.Follow(std::move(follower));
}

// The colour of the d/D ratio as the check panel shows it.
void ZonePanel::TrackJudged(const EditorView& view)
{
    if (view.cleared) judgedBack_ = PanelTones::JudgeBack(0);
    if (!view.checked || !view.panel.ratio.tone) return;
    const OpeningCheck::Tone tone = *view.panel.ratio.tone;
    judgedBack_ = tone == OpeningCheck::Tone::Face ? PanelColor::kButtonFace
                                                   : PanelTones::JudgeBack(static_cast<uint8_t>(tone));
}

void ZonePanel::FollowBeamField(BeamField field)
{
    const GirderRecord& g = editor_.Girder();
    if (field == BeamField::MemberLF) {
        for (QWidget* w : {static_cast<QWidget*>(txt幅厚比2), static_cast<QWidget*>(lbl判定[1])})
            if (w) w->setVisible(g.MemberLF == 1);
        return;
    }
    if (field != BeamField::Kouzou) return;
    // An SRC beam is judged by d/Drc, a steel one by the web ranks.
    const bool src = g.Kouzou == 2;
    for (QLabel* caption : lbl判定)
        if (caption) caption->setEnabled(!src);
    for (QLineEdit* box : {txt幅厚比1, txt幅厚比2}) {
        if (!box) continue;
        box->clear();
        PanelColor::SetBack(box, src ? PanelColor::kButtonFace : judgedBack_);
    }
}

// The beam evaluated once per applicable hole diameter: the web ranks of
// an S beam, the diameters, the ring types; nothing to show clears it.
void ZonePanel::ShowStudy(const ZoneStudyShown& studied)
{
    const std::string selectedBefore = SelectedDiameters();
    const std::string shownBefore = cboWelkor->currentText().toStdString();
    if (editor_.Girder().Kouzou == 1) ShowWebRanks(studied.rankOut, studied.rankIn);
    FillHoles(studied.dias, selectedBefore);
    FillRingList(shownBefore);
    if (editor_.Check().Zone().Count() == 0) Clear();
}
