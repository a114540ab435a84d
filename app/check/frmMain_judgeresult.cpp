// The check of the current opening, continued: the judgement's write-back
// into the opening and the beam, the governing uniform load, the checks of
// the design forces with the chart, the beam's other openings and the list
// of neighbouring rings.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/frmMain.h"
#include "calc/HoleEngine.h"
#include "calc/SleeveForces.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/modWelkorCalc.h"
#include "calc/modWelkorCalc_state.h"
#include "check/MQChartBox.h"
#include "check/PanelColor.h"
#include "check/modMain_chart.h"
#include "data/modMain.h"

int16_t frmMain::WriteBack(JudgeCase judgeCase)
{
    const int32_t n = CandTotal;
    const int32_t t = CandEval.Index;
    const int32_t k = SelectedCandidate();
    const bool computed = CurGirder.Sekkei == 1;
    const auto& results = CandEval.Results;
    int16_t governing = 0;
    ShowJudgement(judgeCase);
    switch (judgeCase) {
    case JudgeCase::A: {
        // No ring: the proposed candidate speaks for the opening.
        CurSleeve.Lp = t > 0 ? results[t].Lp : (n > 0 ? results[n].Lp : 0.0);
        if (computed) {
            const int32_t s = t > 0 ? t : (n > 0 ? 1 : 0);
            if (s > 0) {
                SleeveForces::Take(CurSleeve, results[s]);
                governing = TakeGoverningLoad(results[s], CandEval.ResultsOut[s], CandEval.ResultsIn[s]);
            } else {
                SleeveForces::Zero(CurSleeve);
                CurGirder.WCode1 = CurGirder.WCode2 = CurGirder.WCode3 = 0;
                CurGirder.W1 = CurGirder.W2 = CurGirder.W3 = 0.0;
                txtToubunDummy->clear();
            }
        }
        StoreSleeve(CurSleeve, false);
        break;
    }
    case JudgeCase::B:
        CurSleeve.Lp = results[k].Lp;
        if (computed) {
            SleeveForces::Take(CurSleeve, results[k]);
            governing = TakeGoverningLoad(results[k], CandEval.ResultsOut[k], CandEval.ResultsIn[k]);
        }
        StoreSleeve(CurSleeve, false);
        break;
    case JudgeCase::C:
        if (computed) {
            SleeveForces::Zero(CurSleeve);
            CurSleeve.Lp = 0.0;
        }
        governing = ProbeGoverningLoad();
        break;
    }
    CurGirder.Lp = CurSleeve.Lp;
    return governing;
}

// Without a ring the beam's load is still shown: a 100 mm opening at the
// beam end breaks the end-distance rule with every ring, so the engine
// proposes one whenever that diameter has rings at all.
int16_t frmMain::ProbeGoverningLoad()
{
    SleeveRecord probe = CurSleeve;
    probe.Dia = 100;
    probe.HolePos = 0;
    modDummy::HoleEvaluation ev;
    HoleEngine::Normalise(ev, Evaluator.EvaluateHole(*modMain::App().gobjWelkorData, CurGirder, probe, ev));
    const int32_t t = ev.Index;
    if (t <= 0) return 0;
    return TakeGoverningLoad(ev.Results[t], ev.ResultsOut[t], ev.ResultsIn[t]);
}

int16_t frmMain::TakeGoverningLoad(const CalcResult& r1, const CalcResult& r2, const CalcResult& r3)
{
    CurGirder.WCode1 = r1.LhNo;
    CurGirder.W1 = r1.W;
    CurGirder.WCode2 = r2.LhNo;
    CurGirder.W2 = r2.W;
    CurGirder.WCode3 = r3.LhNo;
    CurGirder.W3 = r3.W;
    txtToubunDummy->setText(QString::fromStdString(FormatOneDecimal(CurGirder.W1)));
    return CurGirder.WCode1;
}

void frmMain::ShowGoverningLoad(int16_t code)
{
    QLabel* marks[] = {lblUse1, lblUse2, lblUse3, lblUse4};
    // Each mark shown or hidden once: one that stays is left alone.
    for (int i = 0; i < 4; ++i) marks[i]->setVisible(code == i + 1);
}

// The capacities the chart and the checks read: those of the shown
// candidate, or none for typed forces without a ring.
void frmMain::SetChartStrengths()
{
    auto& curve = modWelkorCalc::Engine().gdblCurveStrength;
    std::fill(curve.begin(), curve.begin() + 9, 0.0);
    if (CurGirder.Sekkei == 1 || CurSleeve.WelkorKind > 0)
        WELKOR_Data::SetCurveStrengths(CandEval.Results[SelectedCandidate()]);
    ChartStrengths = curve;
}

void frmMain::CheckForces()
{
    const auto& c = modWelkorCalc::Engine().gdblCurveStrength;
    auto& judge = modMain::Screen().gblnCaseJudge;
    const SleeveRecord& s = CurSleeve;
    judge[modMain::kJudgeLong] = WELKOR_Data::ChkCombinedStress(s.MDL, s.QDL, c[0], c[1], c[2]);
    const bool girder = CurGirder.GirType == 0;
    if (girder) {
        judge[modMain::kJudgeShort1] = WELKOR_Data::ChkCombinedStress(s.MDS, s.QDS, c[3], c[4], c[5]);
        judge[modMain::kJudgeShort2] = WELKOR_Data::ChkCombinedStress(s.MDS2, s.QDS2, c[3], c[4], c[5]);
        const auto kind = static_cast<uint8_t>(std::clamp(s.WelkorKind, 0, 255));
        const bool power = clsWELKORData::GetRingFamily(kind) != 0;
        double allowed = 0.0;
        judge[modMain::kJudgeUltimate1] =
            modWelkorCalc::ChkInteractionEx(3, power, s.MDU, s.QDU, c[6], c[7], c[8], c[9], allowed);
        judge[modMain::kJudgeUltimate2] =
            modWelkorCalc::ChkInteractionEx(3, power, s.MDU2, s.QDU2, c[6], c[7], c[8], c[9], allowed);
    }
    // Without a ring checked the capacities are none: nothing was judged.
    const bool ringChecked = SelectedCandidate() > 0 && CurSleeve.WelkorKind > 0;
    for (int row = 0; row < 5; ++row) {
        const bool run = (row == 0 || girder) && ringChecked;
        ShowForceCheck(row, run, judge[static_cast<std::size_t>(row)]);
        if (run && !judge[static_cast<std::size_t>(row)] && CurGirder.Sekkei != 1) CurSleeve.NGCode = 13;
    }
}

void frmMain::DrawChart()
{
    CurResult = CandEval.Results[SelectedCandidate()];
    // One pass and one settling of the labels, however the chart ends.
    const MQChartBox::Hold hold(*pic耐力図);
    modMain::RedrawMQChart(*pic耐力図, CurGirder, CurSleeve, CurResult);
    const bool typed = CurGirder.Sekkei != 1;
    const bool figView = typed && PanelColor::Back(txt判定) == 0xFF;
    chkFigView->setVisible(figView);
    if (figView && !chkFigView->isChecked()) modMain::ClearMQChart(*pic耐力図);
}

void frmMain::UpdateOtherSleeves(bool reselect)
{
    const clsWELKORData& store = *modMain::App().gobjWelkorData;
    const List1<int32_t> ids = CurGirder.SlvIDs;  // the updates may reorder the window's copy
    for (int32_t id : ids) {
        if (id == CurSleeve.SlvID) continue;
        SleeveRecord other;
        if (store.GetSleeve(id, other, 0) == 0) continue;
        UpdateSleeveFromCalc(CurGirder, other, reselect);
    }
}

// The rings a neighbouring opening may carry: every installable ring type
// of the beam. Its table is needed only for the refill.
void frmMain::RefillNeighbourRings(bool refill)
{
    if (!refill) return;
    List1<double> dias;
    ZoneTable table;
    uint8_t rank = 0, rankOut = 0, rankIn = 0;
    double w = 0.0;
    int16_t lhNo = 0;
    Evaluator.EvaluateGirderHoles(*modMain::App().gobjWelkorData, CurGirder, dias, table, rank, rankOut, rankIn, w,
                                  lhNo);
    const QString previous = cboPMinWelkor->currentText();
    cboPMinWelkor->clear();
    const int32_t rows = std::min({table.Count(), table.Mark.Count(), table.NGCode.Count()});
    for (int32_t i = 1; i <= rows; ++i)
        if (table.NGCode[i] == 0) cboPMinWelkor->addItem(QString::fromStdString(table.Mark[i]));
    cboPMinWelkor->setCurrentIndex(-1);
    // Choosing runs cboPMinWelkor_Click, whose check the lock refuses.
    const int found = cboPMinWelkor->findText(previous, Qt::MatchExactly);
    if (found >= 0) cboPMinWelkor->setCurrentIndex(found);
}
