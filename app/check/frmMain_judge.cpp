// The check of the current opening: the evaluation, the list of candidate
// rings and the ring the opening keeps or gets. The decisions are
// OpeningCheck's; the window shows them, stores what they ask and keeps its
// lists and the beam's other openings in step. The panel follows in
// frmMain_judgeresult.cpp and frmMain_panel*.cpp.
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "check/OpeningCheck.h"
#include "data/modMain.h"
#include "platform/widgets/VSFlexGrid.h"

void frmMain::JudgeSleeve(bool vblnReSelect, bool vblnReSelectOthers, bool vblnRefillPitch)
{
    // A check in progress is not started again by what it stores or shows
    // (the list's rows, the pages' boxes).
    if (JudgeLock) return;
    // Without a length there is nothing to check, and nothing of the opening
    // shown before may stay on the panel.
    if (!(Editor.Girder().Span > 0)) {
        ClearCheckPanel();
        return;
    }
    FlagScope lock(JudgeLock, true);
    Editor.Evaluate();
    const OpeningCheck::Candidates cands =
        OpeningCheck::ListOf(Editor.Evaluation, Editor.CandidateTotal, Editor.Sleeve().Dia);
    const std::string previousText = FillRingList(cands.marks);
    ApplyChoice(OpeningCheck::ChooseRing(cands, Editor.Girder(), Editor.Sleeve(), vblnReSelect, previousText));
    if (const auto on = OpeningCheck::ReselectEnabled(cands, Editor.Girder(), Editor.Sleeve())) {
        cmd再引当[1]->setEnabled(*on);
        cmd再引当[0]->setEnabled(*on);
    }
    ShowJudged(cands);
    Editor.UpdateOthers(vblnReSelectOthers);
    RefillNeighbourRings(vblnRefillPitch);
    if (Editor.Girder().Sekkei != 1) modMain::App().gobjWelkorData->SetSleeveFlag(Editor.Sleeve());
}

// One entry per candidate, none selected; answers the text shown before.
std::string frmMain::FillRingList(const std::vector<std::string>& marks)
{
    const std::string previous = cboWelkorType->currentText().toStdString();
    {
        const QSignalBlocker quiet(cboWelkorType);
        cboWelkorType->clear();
        for (const std::string& mark : marks) cboWelkorType->addItem(QString::fromStdString(mark));
        cboWelkorType->setCurrentIndex(-1);
    }
    CandCount = static_cast<int32_t>(marks.size());
    CandIndex.Clear();
    for (int32_t i = 1; i <= CandCount; ++i) CandIndex.Add(i);
    return previous;
}

void frmMain::ApplyChoice(const OpeningCheck::Choice& choice)
{
    switch (choice.pick) {
    case OpeningCheck::Pick::Candidate: {
        // The candidate is copied into the opening; nothing is stored.
        const QSignalBlocker quiet(cboWelkorType);
        cboWelkorType->setCurrentIndex(choice.entry);
        OpeningCheck::TakeRing(Editor.Sleeve(), Editor.Evaluation, Editor.CandidateTotal, choice.entry + 1);
        break;
    }
    case OpeningCheck::Pick::NoRing:
        OpeningCheck::TakeRing(Editor.Sleeve(), Editor.Evaluation, Editor.CandidateTotal, 0);
        Editor.StoreSleeve(Editor.Sleeve(), false);
        break;
    case OpeningCheck::Pick::AsUser: {
        // Chosen as the user would: the opening takes the candidate and is
        // stored as an edit, its rows rewritten; the check goes on here.
        {
            const QSignalBlocker quiet(cboWelkorType);
            cboWelkorType->setCurrentIndex(choice.entry);
        }
        OpeningCheck::TakeRing(Editor.Sleeve(), Editor.Evaluation, Editor.CandidateTotal, choice.entry + 1);
        if (Filling) break;
        Editor.StoreSleeve(Editor.Sleeve(), true);
        if (CalcMode != 1) ShowZoneResult();
        if (grdGirList->Row() > 0) RewriteGirderRows(grdGirList->Row());
        break;
    }
    case OpeningCheck::Pick::Nothing:
        break;
    }
}

int32_t frmMain::SelectedCandidate() const
{
    const int32_t entry = cboWelkorType->currentIndex() + 1;
    return entry >= 1 && entry <= CandCount ? CandIndex[entry] : 0;
}
