// The check of the current opening as the window asks for it and shows it:
// the editor evaluates, chooses the ring, judges and stores; the window
// shows the view it answers on its views (the ring list and the chart of
// the opening page, the check panel) and the neighbouring rings.
#include <QPushButton>

#include "CheckPanel.h"
#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "app/pages/OpeningPage.h"
#include "check/modMain_chart.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::JudgeSleeve(bool vblnReSelect, bool vblnReSelectOthers, bool vblnRefillPitch)
{
    // A check in progress is not started again by what it stores or shows.
    if (JudgeLock) return;
    ShowChecked(Editor.Check({vblnReSelect, vblnReSelectOthers, vblnRefillPitch, !Filling}));
}

// A check outside an edit: a ring chosen as the user would is an edit of
// its own, whose rows the list shows.
void frmMain::ShowChecked(const EditorView& view)
{
    ShowView(view);
    if (view.ringStored && !Filling && grdGirList->Row() > 0) RewriteGirderRows(grdGirList->Row());
}

// What the editor's check answered; showing it starts no check of its own.
void frmMain::ShowView(const EditorView& view)
{
    if (view.cleared) {
        panel_->Clear();
        return;
    }
    if (!view.checked) return;
    FlagScope lock(JudgeLock, true);
    opening_->ShowRingList(view);
    if (view.reselectEnabled) {
        cmd再引当[1]->setEnabled(*view.reselectEnabled);
        cmd再引当[0]->setEnabled(*view.reselectEnabled);
    }
    panel_->Show(view.panel);
    auto& judge = modMain::Screen().gblnCaseJudge;
    for (std::size_t i = 0; i < judge.size(); ++i)
        if (view.caseJudge[i]) judge[i] = *view.caseJudge[i];
    opening_->DrawChart(view.panel.figureView);
    ShowNeighbourRings(view);
}
