// Committing the edits of the input pages: the editor stores the record as a
// change of the project, the opening is checked again (or the zone view
// shown) and the beam's rows of the list rewritten, each once per edit.
// Beside them the handlers of the ring list, the neighbouring ring and the
// re-selection buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/modMain_grid.h"
#include "check/OpeningCheck.h"
#include "data/clsWELKORData.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::CommitGirder(bool reselect)
{
    if (Filling || Editor.Join(true, reselect)) return;
    const ProjectEditor::Pending joined = Editor.TakePending();
    Commit(true, joined.sleeve, reselect || joined.reselect);
}

void frmMain::CommitSleeve()
{
    if (Filling || Editor.Join(false, false)) return;
    const ProjectEditor::Pending joined = Editor.TakePending();
    Commit(joined.girder, true, joined.reselect);
}

void frmMain::Commit(bool girder, bool sleeve, bool reselect)
{
    Editor.TakeChanges();
    if (sleeve) Editor.StoreSleeve(Editor.Sleeve(), true);
    if (girder) Editor.StoreGirder(true);
    if (CalcMode == 1) JudgeSleeve(reselect, reselect, true);
    else ShowZoneResult();
    ShowChanges(Editor.TakeChanges());
    // Lh, E, the kind, the joint, the end member or a size may each move the
    // section in effect.
    ShowEccentricity();
}

// The list's rows of every beam the edit stored, each rewritten once; the
// pages' fields of an edited beam as the store holds them.
void frmMain::ShowChanges(const ProjectEditor::Changes& changes)
{
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
    for (int32_t girId : changes.beams) {
        if (Filling) break;
        if (girId == Editor.Girder().GirID) {
            if (grdGirList->Row() > 0) RewriteGirderRows(grdGirList->Row());
            continue;
        }
        GirderRecord other;
        const int32_t row = FindGirderRow(girId);
        if (row < 1 || store.GetGirder(girId, other, 0) != 1) continue;
        modMain::FillGirderRow(*grdGirList, row, other, false, 0, false, -1, CalcMode);
    }
    if (changes.beamEdited) ShowStoredItem();
}

// A list set or a box ticked by a handler runs its own handler at once; its
// commit waits for the handler that set it off, which commits them as one.
void frmMain::RunEdit(const std::function<void()>& handler)
{
    const ProjectEditor::Handler open(Editor);
    handler();
    if (!Editor.Outermost()) return;
    const ProjectEditor::Pending left = Editor.TakePending();
    if (left.girder) Commit(true, left.sleeve, left.reselect);
    else if (left.sleeve) Commit(false, true, left.reselect);
}

// A beam edit may change more than its own box: a kind without the
// start-end joint drops it, a new depth moves every opening's centre. The
// fields the store holds otherwise than the pages show are filled again.
void frmMain::ShowStoredItem()
{
    const GirderRecord& g = Editor.Girder();
    const SleeveRecord& s = Editor.Sleeve();
    FlagScope filling(Filling, true);
    if (chk端部->isChecked() != (g.JointLF == 1) || chk端部部材->isChecked() != (g.MemberLF == 1) ||
        chkWKZJoint->isChecked() != (g.JointUse == 1)) {
        FillBeamEnds();
        chkWKZJoint->setChecked(g.JointUse == 1);
    }
    const QString height = QString::fromStdString(modMain::FormatNum3(s.Henshin));
    if (txtHenshin->text() != height) {
        txtHenshin->setText(height);
        txtHenshinLabel->setText(height);
    }
    ShowJointConsidered();
}

// The candidate of the chosen entry becomes the opening's ring; with none,
// the opening has no ring and carries the evaluation's code. Stores nothing
// while the pages are filled by code.
void frmMain::cboWelkorType_Click()
{
    const int32_t entry = cboWelkorType->currentIndex() + 1;
    const int32_t k = entry >= 1 && entry <= CandCount ? CandIndex[entry] : 0;
    OpeningCheck::TakeRing(Editor.Sleeve(), Editor.Evaluation, Editor.CandidateTotal, k);
    CommitSleeve();
}

void frmMain::cboPMinWelkor_Click()
{
    if (CalcMode == 1) JudgeSleeve(false, false, false);
    ShowPitchToNeighbour();
}

// The least pitch between the opening's ring and the neighbouring ring chosen.
void frmMain::ShowPitchToNeighbour()
{
    std::string own;
    if (CalcMode == 1) {
        const auto kind = static_cast<uint8_t>(std::clamp(Editor.Sleeve().WelkorKind, 0, 255));
        own = modWelkor::GetRingMark(Editor.Sleeve().WelkorDia, kind, Editor.Sleeve().WelkorName);
    } else {
        own = cboWelkor->currentText().toStdString();
    }
    const std::string neighbour = cboPMinWelkor->currentText().toStdString();
    txtPMin->setText(QString::fromStdString(modMain::GetMinHolePitch(own, neighbour, Editor.Girder().Kouzou)));
}

void frmMain::cmd再引当_Click(int16_t)
{
    JudgeSleeve(true, false, true);
    RewriteGirderRows(grdGirList->Row());
    const int32_t row = FindGirderRow(Editor.Girder().GirID);
    if (row > 0) grdGirList->SetIsCollapsed(row, 0);
}
