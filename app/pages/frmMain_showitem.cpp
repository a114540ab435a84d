// Showing the current beam and opening: the one place where a whole item
// is put on the input pages, with the edit tools, the page buttons, the
// check (or the zone view), the neighbouring ring of the pitch box, the
// stored ring and the floor summary. Showing is never an edit.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/pages/BeamPage.h"
#include "app/pages/OpeningPage.h"
#include "common/NumText.h"
#include "data/modMain.h"
#include "data/modWelkor.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/TabStrip.h"
#include "platform/widgets/ToolBarHost.h"
#include "platform/widgets/VSFlexGrid.h"

namespace {

std::string Count(int32_t n) { return NumText::FromDouble(n); }

} // namespace

// The tools follow the current beam, so the row itself is not read.
void frmMain::ShowCurrentItem(int32_t /*vlngRow*/)
{
    const ProjectEditor::Showing showing(Editor);
    {
        FlagScope filling(Filling, true);
        beam_->Fill();
        opening_->Fill();
        ShowGuideMirrors();
        SetEditTools();
        ShowPageButtons();
    }
    // Without a length there is nothing to check.
    const bool checked = CalcMode == 1 && Editor.Girder().Span > 0;
    if (CalcMode == 1) {
        JudgeSleeve(false, false, true);
        RewriteGirderRows(grdGirList->Rows() - 1);
    }
    ShowNeighbourRing();
    FlagScope filling(Filling, true);
    SelectStoredRing(checked);
    ShowStatusText();
}

void frmMain::SetEditTools()
{
    // The moves are offered only where the beam has a beam of its own floor
    // to pass, whichever of its rows is current.
    const clsWELKORData& store = Editor.Project();
    ToolBarHost& t = *tbrMain;
    t.Tools("mnuEditMoveLeft").SetEnabled(store.GirderNeighbourId(Editor.Girder().GirID, 1) != 0);
    t.Tools("mnuEditMoveRight").SetEnabled(store.GirderNeighbourId(Editor.Girder().GirID, 2) != 0);
    t.Tools("mnuEditDeleteGir").SetEnabled(Editor.Floor().GirCount() >= 2);
    t.Tools("mnuEditDeleteWK").SetEnabled(Editor.Girder().SlvCount() >= 2 && ActiveTabsInput->SelectedTab() != 1);
    const bool zone = CalcMode == 2;
    for (const char* id : {"mnuEditAddWK", "mnuEditCopyWK", "mnuEditNGList"}) t.Tools(id).SetEnabled(!zone);
    if (zone) t.Tools("mnuEditDeleteWK").SetEnabled(false);
}

// The strength study pages on with "next" and back with "back"; the zone
// study has neither and shows its view instead.
void frmMain::ShowPageButtons()
{
    if (CalcMode == 1) {
        beam_->cmdNext->setVisible(ActiveTabsInput->SelectedTab() == 1);
        opening_->cmdBack->setVisible(beam_->cmdNext->isHidden());
        return;
    }
    beam_->cmdNext->hide();
    opening_->cmdBack->hide();
    ShowZoneResult();
}

// The pitch box measures against the neighbour with the larger hole (the
// previous one on a tie); a neighbour without a ring counts with the ring
// the engine would give it.
void frmMain::ShowNeighbourRing()
{
    const List1<int32_t>& ids = Editor.Girder().SlvIDs;
    const int32_t n = Editor.Girder().SlvCount();
    if (n < 2) {
        // No neighbour: neither a neighbour's ring nor a pitch to it, nor
        // one the editor kept from a neighbour since deleted.
        FlagScope lock(JudgeLock, true);
        cboPMinWelkor->setCurrentIndex(-1);
        txtPMin->clear();
        Editor.NoteNeighbourRing(std::string());
        return;
    }
    int32_t k = 0;
    for (int32_t i = 1; i <= n && k == 0; ++i)
        if (ids[i] == Editor.Sleeve().SlvID) k = i;
    if (k == 0) return;
    const std::optional<SleeveRecord> previous = k > 1 ? RingedNeighbour(ids[k - 1]) : std::nullopt;
    const std::optional<SleeveRecord> next = k < n ? RingedNeighbour(ids[k + 1]) : std::nullopt;
    const SleeveRecord* chosen = previous ? &*previous : nullptr;
    if (next && (!chosen || next->Dia > chosen->Dia)) chosen = &*next;

    FlagScope lock(JudgeLock, true);
    int index = -1;
    if (chosen) {
        const auto kind = static_cast<uint8_t>(std::clamp(chosen->WelkorKind, 0, 255));
        const std::string mark = modWelkor::GetRingMark(chosen->WelkorDia, kind, chosen->WelkorName);
        index = cboPMinWelkor->findText(QString::fromStdString(mark), Qt::MatchExactly);
    }
    cboPMinWelkor->setCurrentIndex(index);
    cboPMinWelkor_Click();
}

// The stored opening when it has a ring or the engine proposes one.
std::optional<SleeveRecord> frmMain::RingedNeighbour(int32_t slvId)
{
    SleeveRecord s;
    if (Editor.Project().GetSleeve(slvId, s, 0) != 1) return std::nullopt;
    if (s.WelkorKind >= 1 || Editor.ProposeRing(s)) return s;
    return std::nullopt;
}

// The entry of the stored ring among the check's candidates, or none.
// Unchecked, the list still holds another opening's candidates: the entry
// is shown, but its ring, code and size are not taken into this opening,
// which a later commit would store.
void frmMain::SelectStoredRing(bool checked)
{
    const int index = Editor.ShowStoredRing(checked);
    QComboBox* rings = Opening().cboWelkorType;
    const QSignalBlocker quiet(rings);
    rings->setCurrentIndex(index);
}

// The floor's openings counted on its beams, not on the list's rows: the
// zone study lists none.
void frmMain::ShowStatusText()
{
    const clsWELKORData& store = Editor.Project();
    const int32_t beams = Editor.Floor().GirCount();
    int32_t openings = 0;
    for (int32_t girId : Editor.Floor().GirIDs) {
        GirderRecord g;
        if (store.GetGirder(girId, g, 0) == 1) openings += g.SlvCount();
    }
    StatusBar1->SetPanelText(1, "階名：" + Editor.Floor().FloorName + "　梁：" + Count(beams) +
                                    "本　ウェルコル：" + Count(openings) + "個");
}
