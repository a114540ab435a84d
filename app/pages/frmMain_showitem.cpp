// Showing the current beam and opening: the one place where a whole item
// is put on the input pages (each view fills itself), with the edit tools,
// the page buttons, the check (or the zone study), the neighbouring ring of
// the guide's pitch box, the stored ring and the floor summary. Showing is
// never an edit.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "app/frmMain.h"
#include "app/list/BeamList.h"
#include "app/pages/BeamPage.h"
#include "app/pages/GuideView.h"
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

// The moves are offered only where the beam has a beam of its own floor to
// pass, whichever of its rows is current.
void SetEditTools(const ProjectEditor& editor, ToolBarHost& t, int32_t page, bool zone)
{
    const clsWELKORData& store = editor.Project();
    t.Tools("mnuEditMoveLeft").SetEnabled(store.GirderNeighbourId(editor.Girder().GirID, 1) != 0);
    t.Tools("mnuEditMoveRight").SetEnabled(store.GirderNeighbourId(editor.Girder().GirID, 2) != 0);
    t.Tools("mnuEditDeleteGir").SetEnabled(editor.Floor().GirCount() >= 2);
    t.Tools("mnuEditDeleteWK").SetEnabled(editor.Girder().SlvCount() >= 2 && page != 1);
    for (const char* id : {"mnuEditAddWK", "mnuEditCopyWK", "mnuEditNGList"}) t.Tools(id).SetEnabled(!zone);
    if (zone) t.Tools("mnuEditDeleteWK").SetEnabled(false);
}

// The floor's openings counted on its beams, not on the list's rows: the
// zone study lists none.
void ShowStatusText(const ProjectEditor& editor, StatusBar& bar)
{
    const clsWELKORData& store = editor.Project();
    const int32_t beams = editor.Floor().GirCount();
    int32_t openings = 0;
    for (int32_t girId : editor.Floor().GirIDs) {
        GirderRecord g;
        if (store.GetGirder(girId, g, 0) == 1) openings += g.SlvCount();
    }
    bar.SetPanelText(1, "階名：" + editor.Floor().FloorName + "　梁：" + Count(beams) + "本　ウェルコル：" +
                            Count(openings) + "個");
}

} // namespace

// The tools follow the current beam, so the row itself is not read.
void frmMain::ShowCurrentItem(int32_t /*vlngRow*/)
{
    const ProjectEditor::Showing showing(Editor);
    const int32_t page = ActiveTabsInput->SelectedTab();
    {
        const FlagHold filling = Editor.HoldFilling();
        beam_->Fill();
        opening_->Fill();
        SetEditTools(Editor, *tbrMain, page, CalcMode == 2);
        // The strength study pages on with "next" and back with "back"; the
        // zone study has neither and shows its view instead.
        beam_->ShowNextButton(CalcMode == 1 && page == 1);
        opening_->ShowBackButton(CalcMode == 1 && page != 1);
        if (CalcMode == 2) Session.StudyZone();
    }
    // Without a length there is nothing to check.
    const bool checked = CalcMode == 1 && Editor.Girder().Span > 0;
    if (CalcMode == 1) {
        Session.Check(false, false, true);
        GirList->Rewrite(Editor.Girder(), CalcMode);
    }
    guide_->ShowNeighbourRing();
    const FlagHold filling = Editor.HoldFilling();
    opening_->SelectStoredRing(checked);
    ShowStatusText(Editor, *StatusBar1);
}
