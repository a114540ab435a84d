// The window following the session: the list's rows of every beam an edit
// stored (the edited opening's row kept current), the rows a re-selection
// or a ring chosen as the user would rewrote, the check that follows the
// way of finding forces, and the boxes the check panel and the zone panel
// share placed for the study shown.
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "frmMain.h"
#include "app/check/CheckPanel.h"
#include "app/list/BeamList.h"
#include "data/clsWELKORData.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

// txteMax and txtLhMin belong to the check panel and to the zone panel:
// they stand in the zone panel's lower frame while the zone study is shown,
// in the check panel otherwise.
void PlaceSharedBoxes(CheckPanel& panel, QGroupBox& lowerFrame, bool zone)
{
    auto* inPanel = qobject_cast<QGridLayout*>(panel.fra判定->layout());
    auto* lower = qobject_cast<QGridLayout*>(lowerFrame.layout());
    if (!inPanel || !lower) return;
    QGridLayout* to = zone ? lower : inPanel;
    for (QWidget* box : {static_cast<QWidget*>(panel.txteMax), static_cast<QWidget*>(panel.txtLhMin)}) {
        inPanel->removeWidget(box);
        lower->removeWidget(box);
    }
    to->addWidget(panel.txteMax, zone ? 3 : 4, 0, 1, zone ? 2 : 4);
    to->addWidget(panel.txtLhMin, zone ? 5 : 6, 0, 1, zone ? 2 : 4);
    panel.txteMax->show();
    panel.txtLhMin->show();
}

} // namespace

void frmMain::FollowEditor()
{
    EditSession::Follower follower;
    follower.answer = [this](const EditorView& view) {
        if (!view.idle) ShowChanges(view);
    };
    // A check outside an edit: a ring chosen as the user would is an edit
    // of its own, whose rows the list shows; a re-selection asked for shows
    // the beam's rows with its node open.
    follower.checked = [this](const EditorView& view) {
        const int32_t row = grdGirList->Row();
        if (view.reselected) {
            RewriteGirderRows(row);
            if (const int32_t beamRow = FindGirderRow(Editor.Girder().GirID); beamRow > 0)
                grdGirList->SetIsCollapsed(beamRow, 0);
        } else if (view.ringStored && !Editor.Filling() && row > 0) {
            RewriteGirderRows(row);
        }
    };
    // The check follows the way the forces are found.
    follower.beamCommitted = [this](BeamField field) {
        if (field != BeamField::Sekkei) return;
        if (CalcMode == 1) Session.Check(false, false, true);
        else Session.StudyZone();
        if (grdGirList->Row() > 0 && !Editor.Filling()) RewriteGirderRows(grdGirList->Row());
    };
    follower.studyShown = [this](int32_t mode) {
        PlaceSharedBoxes(*panel_, *fra下図, mode == 2);
        Form_Resize();  // the pages as wide as the study wants them
    };
    Session.Follow(std::move(follower));
}

// The list's rows of every beam the edit stored, each rewritten once. The
// store keeps the openings in position order: an edited Lh may have moved
// its row, which is made current again without being shown anew.
void frmMain::ShowChanges(const EditorView& view)
{
    const clsWELKORData& store = Editor.Project();
    for (int32_t girId : view.beams) {
        if (Editor.Filling()) break;
        if (girId == Editor.Girder().GirID) {
            if (grdGirList->Row() > 0) RewriteGirderRows(grdGirList->Row());
            continue;
        }
        // Through the list, which keeps its map of rows as they are written.
        GirderRecord other;
        if (store.GetGirder(girId, other, 0) == 1) GirList->Rewrite(other, CalcMode);
    }
    if (view.movedOpening <= 0) return;
    const int32_t row = FindSleeveRow(view.movedOpening);
    if (row > 0 && row != grdGirList->Row()) {
        const QSignalBlocker quiet(grdGirList);
        grdGirList->SetRow(row);
    }
}

// The current beam's rows, wherever the list shows them.
void frmMain::RewriteGirderRows(int32_t /*fromRow*/)
{
    GirList->Rewrite(Editor.Girder(), CalcMode);
}
