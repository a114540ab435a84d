// The check of the current opening as the window asks for it and shows it:
// the editor evaluates, chooses the ring, judges and stores; the window
// shows the view it answers (the ring list, the panel, the chart, the
// neighbouring rings). The panel's boxes follow in frmMain_panel*.cpp.
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/FlagScope.h"
#include "app/frmMain.h"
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
        ClearCheckPanel();
        return;
    }
    if (!view.checked) return;
    FlagScope lock(JudgeLock, true);
    ShowRingList(view);
    if (view.reselectEnabled) {
        cmd再引当[1]->setEnabled(*view.reselectEnabled);
        cmd再引当[0]->setEnabled(*view.reselectEnabled);
    }
    ShowPanel(view.panel);
    auto& judge = modMain::Screen().gblnCaseJudge;
    for (std::size_t i = 0; i < judge.size(); ++i)
        if (view.caseJudge[i]) judge[i] = *view.caseJudge[i];
    DrawChart(view.panel.figureView);
    ShowNeighbourRings(view);
}

// One entry per candidate, the chosen one selected without its click.
void frmMain::ShowRingList(const EditorView& view)
{
    const QSignalBlocker quiet(cboWelkorType);
    cboWelkorType->clear();
    for (const std::string& mark : view.candidates) cboWelkorType->addItem(QString::fromStdString(mark));
    cboWelkorType->setCurrentIndex(view.chosen);
}
