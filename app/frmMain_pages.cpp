// The window following the session: the check that follows the way of
// finding forces, and the pages as wide as the study shown wants them. The
// list follows what an edit stored itself (list/BeamList_follow.cpp).
#include "frmMain.h"
#include "app/list/BeamList.h"

void frmMain::FollowEditor()
{
    GirList->FollowStored();
    EditSession::Follower follower;
    // The check follows the way the forces are found.
    follower.beamCommitted = [this](BeamField field) {
        if (field != BeamField::Sekkei) return;
        if (CalcMode == 1) Session.Check(false, false, true);
        else Session.StudyZone();
        GirList->RewriteCurrentBeam();
    };
    follower.studyShown = [this](int32_t) { Form_Resize(); };
    Session.Follow(std::move(follower));
}
