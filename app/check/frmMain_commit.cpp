// Committing the edits of the input pages: the editor stores the record as a
// change of the project and checks the opening once (or the zone view is
// shown); the window shows its view and rewrites the beam's rows once.
// Beside them the handlers of the ring list, the neighbouring ring and the
// re-selection buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "app/check/ZonePanel.h"
#include "app/list/BeamList.h"
#include "app/pages/OpeningPage.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::CommitGirder(bool reselect)
{
    Session.CommitBeam(reselect);
}

void frmMain::CommitSleeve()
{
    if (Filling) return;
    Session.Send([](ProjectEditor& e) { return e.CommitEdit(false, true, false); });
}

// The editor as the window's study has it.
ProjectEditor& frmMain::Edit() { return Session.Edit(); }

// An edit's view: the check (or the zone view), the rows of every beam it
// stored, and the section in effect, which Lh, E, the kind, the joint, the
// end member or a size may each move.
void frmMain::ShowEdit(const EditorView& view)
{
    if (view.idle) return;
    if (view.zone) ShowZoneResult();
    else ShowView(view);
    ShowChanges(view.beams, view.beamEdited);
    opening_->ShowEccentricity();
    if (view.movedOpening > 0) KeepOpeningRow(view.movedOpening);
}

// The list's rows of every beam the edit stored, each rewritten once; the
// pages' fields of an edited beam as the store holds them.
void frmMain::ShowChanges(const std::vector<int32_t>& beams, bool beamEdited)
{
    const clsWELKORData& store = Editor.Project();
    for (int32_t girId : beams) {
        if (Filling) break;
        if (girId == Editor.Girder().GirID) {
            if (grdGirList->Row() > 0) RewriteGirderRows(grdGirList->Row());
            continue;
        }
        // Through the list, which keeps its map of rows as they are written.
        GirderRecord other;
        if (store.GetGirder(girId, other, 0) == 1) GirList->Rewrite(other, CalcMode);
    }
    if (beamEdited) ShowStoredItem();
}

// A beam edit may change more than its own box: a kind without the
// start-end joint drops it, a new depth moves every opening's centre. The
// fields the store holds otherwise than the pages show are filled again.
void frmMain::ShowStoredItem()
{
    const GirderRecord& g = Editor.Girder();
    const SleeveRecord& s = Editor.Sleeve();
    FlagScope filling(Filling, true);
    if (beam_->chk端部->isChecked() != (g.JointLF == 1) || beam_->chk端部部材->isChecked() != (g.MemberLF == 1) ||
        beam_->chkWKZJoint->isChecked() != (g.JointUse == 1)) {
        beam_->FillBeamEnds();
        beam_->chkWKZJoint->setChecked(g.JointUse == 1);
    }
    const QString height = QString::fromStdString(modMain::FormatNum3(s.Henshin));
    if (opening_->txtHenshin->text() != height) {
        opening_->txtHenshin->setText(height);
        txtHenshinLabel->setText(height);
    }
    opening_->ShowJointConsidered();
}

void frmMain::cboPMinWelkor_Click()
{
    const std::string mark = cboPMinWelkor->currentText().toStdString();
    const EditorView view = Edit().ChooseNeighbourRing(mark, CalcMode == 1 && !JudgeLock);
    if (view.zone) {
        ShowPitchToNeighbour();
        return;
    }
    ShowChecked(view);
    if (view.pitch) txtPMin->setText(QString::fromStdString(*view.pitch));
}

// The least pitch between the opening's ring and the neighbouring ring
// chosen; the zone study measures from the ring its view shows.
void frmMain::ShowPitchToNeighbour()
{
    const std::string own = CalcMode == 1 ? std::string() : zone_->cboWelkor->currentText().toStdString();
    if (CalcMode == 1 || !own.empty()) {
        txtPMin->setText(QString::fromStdString(Editor.PitchToNeighbour(own)));
        return;
    }
    txtPMin->setText(QString::fromStdString(
        modMain::GetMinHolePitch(own, Editor.NeighbourRing(), Editor.Girder().Kouzou)));
}

void frmMain::cmd再引当_Click(int16_t)
{
    ShowChecked(Edit().Reselect());
    RewriteGirderRows(grdGirList->Row());
    const int32_t row = FindGirderRow(Editor.Girder().GirID);
    if (row > 0) grdGirList->SetIsCollapsed(row, 0);
}
