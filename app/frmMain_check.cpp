// The check of the current opening: every candidate ring of its hole
// diameter is evaluated and the candidates are kept for the panel and the
// service outputs.
#include "FlagScope.h"
#include "frmMain.h"
#include "calc/modDummy.h"
#include "data/modMain.h"

void frmMain::JudgeSleeve(bool reselect, bool updateOthers, bool refillFamilies)
{
    // Choosing the ring, updating the beam's other openings and the panel
    // come with the check panel.
    (void)reselect;
    (void)updateOthers;
    (void)refillFamilies;
    if (CurGirder.Span == 0 || JudgeLock) return;
    FlagScope lock(JudgeLock, true);
    modDummy::HoleEvaluation ev;
    CandCount = modDummy::EvaluateHole(*modMain::App().gobjWelkorData, CurGirder, CurSleeve, false, 0, ev);
    CandKind = ev.Types;
    CandResult = ev.Results;
    CurResult = CalcResult{};
    if (CandCount < 1) return;
    const int32_t shown = ev.Index >= 1 && ev.Index <= ev.Results.Count() ? ev.Index : 1;
    if (shown <= ev.Results.Count()) CurResult = ev.Results[shown];
}
