// The check of the current opening: the evaluation, the list of candidate
// rings and the ring the opening keeps or gets. The write-back and the
// panel follow in frmMain_judgeresult.cpp and frmMain_panel*.cpp.
#include <QComboBox>
#include <QPushButton>

#include "app/FlagScope.h"
#include "app/frmMain.h"
#include "calc/WELKOR_Data_curve.h"
#include "data/modMain.h"
#include "data/modWelkor.h"

namespace {

// OK, or failed only on the web's width-thickness ratio.
bool Acceptable(uint8_t code) { return WELKOR_Data::ChkFlagOff(code) || code == 14; }

} // namespace

void frmMain::JudgeSleeve(bool vblnReSelect, bool vblnReSelectOthers, bool vblnRefillPitch)
{
    if (JudgeLock) return;
    // Without a length there is nothing to check, and nothing of the opening
    // shown before may stay on the panel.
    if (!(CurGirder.Span > 0)) {
        ClearCheckPanel();
        return;
    }
    FlagScope lock(JudgeLock, true);
    EvaluateCurrent();
    const std::string previousText = FillRingList();
    ChooseRing(vblnReSelect, previousText);
    SetReselectButtons();
    ShowRingFit();
    ShowWebRank();
    ShowMinPitch();
    ShowTentativeRing();
    const int16_t governing = WriteBack(CurrentCase());
    ShowHoleRatios();
    StoreGirder(false);
    ShowGoverningLoad(governing);
    ShowForces();
    ShowPositionRange();
    ShowCapacities();
    SetChartStrengths();
    CheckForces();
    DrawChart();
    UpdateOtherSleeves(vblnReSelectOthers);
    RefillNeighbourRings(vblnRefillPitch);
    if (CurGirder.Sekkei != 1) modMain::App().gobjWelkorData->SetSleeveFlag(CurSleeve);
}

// The sections of the beam and the evaluation of the opening with every
// candidate ring. A failing engine leaves the last evaluation as it was.
void frmMain::EvaluateCurrent()
{
    ResolveSections(CurGirder);
    modDummy::HoleEvaluation ev;
    CandTotal = Evaluator.Evaluate(*modMain::App().gobjWelkorData, CurGirder, CurSleeve, ev);
    CandEval = std::move(ev);
}

// One entry per candidate, none selected; answers the text shown before.
std::string frmMain::FillRingList()
{
    const std::string previous = cboWelkorType->currentText().toStdString();
    cboWelkorType->clear();
    CandCount = 0;
    CandIndex.Clear();
    for (int32_t i = 1; i <= CandTotal; ++i) {
        ++CandCount;
        CandIndex.Add(i);
        cboWelkorType->addItem(QString::fromStdString(
            modWelkor::GetRingMark(CurSleeve.Dia, CandEval.Types[i], CandEval.Marks[i])));
    }
    cboWelkorType->setCurrentIndex(-1);
    return previous;
}

void frmMain::ChooseRing(bool reselect, const std::string& previousText)
{
    const auto firstEntry = [this](auto&& wanted) -> int32_t {
        for (int32_t i = 1; i <= CandCount; ++i)
            if (wanted(CandIndex[i])) return i;
        return 0;
    };
    const auto acceptable = [this](int32_t k) { return Acceptable(CandEval.Codes[k]); };
    if (reselect) {
        const int32_t e = firstEntry([&](int32_t k) { return acceptable(k) && CandEval.Types[k] != 7; });
        if (e > 0) SelectRingEntry(e - 1);
        else ClearChosenRing();
        return;
    }
    const int32_t kept = firstEntry([this](int32_t k) { return CandEval.Marks[k] == CurSleeve.WelkorName; });
    if (kept > 0) {
        SelectRingEntry(kept - 1);
    } else if (CurGirder.Sekkei == 1) {
        const int32_t e = firstEntry(acceptable);
        if (e > 0) SelectRingEntry(e - 1);
        else ClearChosenRing();
    } else {
        // Typed forces: the entry shown before, chosen as the user would, so
        // that the opening is stored and its rows rewritten (the nested check
        // is refused by the lock).
        const int found = cboWelkorType->findText(QString::fromStdString(previousText), Qt::MatchExactly);
        if (found >= 0) cboWelkorType->setCurrentIndex(found);
    }
}

// The click handler copies the candidate into the opening; nothing is stored.
void frmMain::SelectRingEntry(int32_t index)
{
    FlagScope filling(Filling, true);
    cboWelkorType->setCurrentIndex(index);
}

void frmMain::ClearChosenRing()
{
    CurSleeve.WelkorDia = 0;
    CurSleeve.WelkorKind = 0;
    CurSleeve.NGCode = CandEval.Code;
    CurSleeve.WelkorName.clear();
    CurSleeve.TempKind = CandEval.Types[CandEval.Index];
    StoreSleeve(CurSleeve, false);
}

// Enabled exactly when choosing anew would change the ring (computed forces).
void frmMain::SetReselectButtons()
{
    if (CurGirder.Sekkei != 1) return;
    int32_t first = 0;
    for (int32_t k = 1; k <= CandTotal && first == 0; ++k)
        if (Acceptable(CandEval.Codes[k])) first = k;
    const bool on = first > 0 ? CandEval.Marks[first] != CurSleeve.WelkorName : CurSleeve.WelkorKind != 0;
    cmd再引当[1]->setEnabled(on);
    cmd再引当[0]->setEnabled(cmd再引当[1]->isEnabled());
}

int32_t frmMain::SelectedCandidate() const
{
    const int32_t entry = cboWelkorType->currentIndex() + 1;
    return entry >= 1 && entry <= CandCount ? CandIndex[entry] : 0;
}

frmMain::JudgeCase frmMain::CurrentCase() const
{
    if (CandEval.Code != 0 && CurSleeve.WelkorKind <= 0) return JudgeCase::A;
    if (cboWelkorType->currentIndex() >= 0 && CurSleeve.WelkorKind > 0) return JudgeCase::B;
    return JudgeCase::C;
}
