// The beam page following the session: the forces switch from either page,
// the design load and the re-selection the check answers, the ends as a
// beam edit stored them, the design load of the zone study and the inputs
// of the study shown.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "BeamPage.h"
#include "app/EditSession.h"
#include "check/ProjectEditor.h"
#include "controls/Guarded.h"
#include "platform/ui/ControlEvents.h"
#include "texts/modPrint_numbers.h"

void BeamPage::FollowEditor()
{
    using UiEvents::ControlEvents;
    ControlEvents* reselect = ControlEvents::For(cmd再引当);
    connections_.push_back(QObject::connect(reselect, &ControlEvents::Click, reselect,
                                            [this] { Guard::Run([&] { session_.Reselect(); }); }));
    EditSession::Follower follower;
    follower.beamSet = [this](BeamField field) { FollowBeamField(field); };
    follower.answer = [this](const EditorView& view) {
        if (view.idle) return;
        if (!view.zone) ShowCheck(view);
        if (view.beamEdited) ShowStoredEnds();
    };
    follower.checked = [this](const EditorView& view) { ShowCheck(view); };
    follower.zoneStudied = [this](const ZoneStudyShown&) {
        ShowDesignLoad(modPrint::FormatRound1Fixed(editor_.Girder().W1), editor_.Girder().WCode1);
    };
    follower.studyShown = [this](int32_t mode) { ShowStudy(mode); };
    session_.Follow(std::move(follower));
}

// The forces switch may come from the opening page's twin: the box shows
// the editor's value without sending it again.
void BeamPage::FollowBeamField(BeamField field)
{
    if (field != BeamField::Sekkei) return;
    const bool on = editor_.Girder().Sekkei == 1;
    if (chkSekkei->isChecked() != on) {
        const QSignalBlocker quiet(chkSekkei);
        chkSekkei->setChecked(on);
    }
    UpdateLoadInputs();
    UpdateGirTypeOptions();
}

// The design load the check found and the mark of its governing criterion;
// an opening not checked shows neither and offers no re-selection.
void BeamPage::ShowCheck(const EditorView& view)
{
    if (view.cleared) {
        ShowDesignLoad(std::string(), 0);
        cmd再引当->setEnabled(false);
        return;
    }
    if (!view.checked) return;
    if (view.reselectEnabled) cmd再引当->setEnabled(*view.reselectEnabled);
    ShowDesignLoad(view.panel.uniformLoad, view.panel.governing);
}

// A kind without the start-end joint drops it: the ends shown as stored.
void BeamPage::ShowStoredEnds()
{
    const GirderRecord& g = editor_.Girder();
    const FlagHold filling = session_.HoldFilling();
    if (chk端部->isChecked() != (g.JointLF == 1) || chk端部部材->isChecked() != (g.MemberLF == 1) ||
        chkWKZJoint->isChecked() != (g.JointUse == 1)) {
        FillBeamEnds();
        chkWKZJoint->setChecked(g.JointUse == 1);
    }
}

// The strength study shows the guide's dimensions of the opening and the
// re-selection; the zone study has no way on to the opening page.
void BeamPage::ShowStudy(int32_t mode)
{
    for (QWidget* w : {static_cast<QWidget*>(lblMinMax[3]), static_cast<QWidget*>(lblMinMax[4]),
                       static_cast<QWidget*>(cmd再引当)})
        if (w) w->setVisible(mode == 1);
    if (mode == 2) cmdNext->setVisible(false);
    UpdateLoadInputs();
}

void BeamPage::ShowNextButton(bool shown) { cmdNext->setVisible(shown); }
