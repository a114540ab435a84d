// The check panel's numbers after a check: the hole ratios, the design
// forces, the admitted positions, the capacities and the checks of the
// design forces.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/frmMain.h"
#include "check/PanelColor.h"
#include "data/modMain.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void PutWithTip(QLineEdit* box, const std::string& text)
{
    box->setText(Q(text));
    box->setToolTip(Q(text));
}

constexpr const char* kNoSize = "部材サイズ、または孔径が未設定のため、判定できません。。";

} // namespace

// d/D and d/Drc. A start-end member governs an opening in the end zone only
// when the beam has one (MemberLF 1), as in the engine; otherwise the centre
// section and RC depth give ratio, limits and colours alike.
void frmMain::ShowHoleRatios()
{
    const GirderRecord& g = CurGirder;
    const double d = CurSleeve.Dia;
    const bool endMember = CandEval.EndZone && g.MemberLF == 1;
    const double depth = endMember ? g.SecLF.D : g.Sec.D;
    if (!(d > 0 && depth > 0)) {
        txtdD->setText(QString());
        SetJudgeColor(txtdD, 0);
        txtdD->setToolTip(Q(kNoSize));
        // Nor a ratio to the RC depth: no number of another opening stays.
        txtdDrc->clear();
        txtdDrc->setToolTip(QString());
        SetJudgeColor(txtdDrc, 0);
        return;
    }
    txtdD->setText(Q(modMain::FormatNum3(d / depth)));
    txtdD->setToolTip(QString());
    std::string rcText;
    if (g.Kouzou == 2) {
        SetJudgeColor(txtdD, (endMember ? ChkHoleFitsSteelEnd() : ChkHoleFitsSteel()) ? 1 : 2);
        SetJudgeColor(txtdDrc, (endMember ? ChkHoleFitsRCEnd() : ChkHoleFitsRC()) ? 1 : 2);
        const double drc = endMember ? g.RCHariseiLF : g.RCHarisei;
        rcText = drc == 0 ? std::string("0") : modMain::FormatNum3(d / drc);
    } else {
        FloorRecord project;
        modMain::App().gobjWelkorData->GetFloor(1, project, 1);
        SetJudgeColor(txtdD, d / depth > project.HoleRatio ? 2 : 1);
    }
    PutWithTip(txtdDrc, rcText);
}

// The in-use forces; with typed forces they are the typed ones (for a
// small beam or a cantilever only the long-term pair).
void frmMain::ShowForces()
{
    SleeveRecord& s = CurSleeve;
    const bool computed = CurGirder.Sekkei == 1;
    const bool girder = CurGirder.GirType == 0;
    double* used[] = {&s.MDL, &s.QDL, &s.MDS, &s.QDS, &s.MDS2, &s.QDS2, &s.MDU, &s.QDU, &s.MDU2, &s.QDU2};
    const double typed[] = {s.MDLManual, s.QDLManual, s.MDSManual, s.QDSManual, s.MDS2Manual,
                            s.QDS2Manual, s.MDUManual, s.QDUManual, s.MDU2Manual, s.QDU2Manual};
    QLineEdit* boxes[] = {txtMDL, txtQDL, txtMDS, txtQDS, txtMDS2, txtQDS2, txtMDU, txtQDU, txtMDU2, txtQDU2};
    for (int i = 0; i < 10; ++i) {
        const bool shown = i < 2 || girder;
        if (!computed && shown) *used[i] = typed[i];
        if (shown) boxes[i]->setText(Q(FormatOneDecimal(*used[i])));
        else if (computed) boxes[i]->setText(QString());
        boxes[i]->setToolTip(boxes[i]->text());
    }
}

void frmMain::ShowPositionRange()
{
    const int32_t n = CandTotal;
    int32_t j = -1;
    if (cboWelkorType->currentIndex() >= 0 && CurSleeve.WelkorKind > 0) j = SelectedCandidate();
    else if (n > 0) j = CandEval.Index;
    std::string text;
    if (j >= 0) {
        text = CurGirder.JointLF == 0
                   ? CandEval.Results[j].RangeText
                   : CandEval.ResultsIn[j].RangeText + "\r\n" + CandEval.ResultsOut[j].RangeText;
    }
    txtLhMin->setPlainText(Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtLhMin->setToolTip(Q(text));
    // With computed forces a failed strength leaves no admissible place.
    const std::string judged = txt判定->text().toStdString();
    if (CurGirder.Sekkei == 1 && (judged == "NG" || judged == "Q_NG" || judged == "はり成NG")) {
        txteMax->setText(QStringLiteral("-"));
        txtLhMin->setPlainText(QStringLiteral("-"));
    }
}

void frmMain::ShowCapacities()
{
    QLineEdit* boxes[] = {txtMalh, txtMalhf, txtQalh, txtMash, txtMashf, txtQash, txtMuh, txtMuhf, txtQuh};
    const CalcResult& r = CandEval.Results[SelectedCandidate()];
    const double values[] = {r.Malh, r.Malhf, r.Qalh, r.Mash, r.Mashf, r.Qash, r.Muh, r.Muhf, r.Quh};
    const bool shown = CurGirder.Sekkei == 1 || CurSleeve.WelkorKind > 0;
    for (int i = 0; i < 9; ++i) {
        const bool longTermOnly = CurGirder.GirType != 0 && i >= 3;
        boxes[i]->setText(shown && !longTermOnly ? Q(FormatOneDecimal(values[i])) : QString());
        boxes[i]->setToolTip(boxes[i]->text());
    }
}

// Row 0 long-term, 1 and 2 short-term, 3 and 4 ultimate.
void frmMain::ShowForceCheck(int row, bool run, bool passed)
{
    QLineEdit* const rows[5][3] = {{txtMDL, txtQDL, txtJudgeLong},
                                   {txtMDS, txtQDS, txtJudgeShort1},
                                   {txtMDS2, txtQDS2, txtJudgeShort2},
                                   {txtMDU, txtQDU, txtJudgeULT1},
                                   {txtMDU2, txtQDU2, txtJudgeULT2}};
    QLineEdit* m = rows[row][0];
    QLineEdit* q = rows[row][1];
    QLineEdit* judge = rows[row][2];
    if (run && !passed) {
        for (QLineEdit* box : {m, q}) {
            PanelColor::SetFore(box, 0xFFFFFF);
            PanelColor::SetBack(box, 0xFF);
        }
        if (CurGirder.Sekkei != 1) {
            txt判定->setText(QStringLiteral("NG"));
            SetJudgeColor(txt判定, 2);
        }
        judge->setText(QStringLiteral("NG"));
        SetJudgeColor(judge, 2);
        return;
    }
    const int32_t back = m->isReadOnly() ? PanelColor::kButtonFace : PanelColor::kWindow;
    for (QLineEdit* box : {m, q}) {
        PanelColor::SetFore(box, 0);
        PanelColor::SetBack(box, back);
    }
    judge->setText(run ? QStringLiteral("OK") : QString());
    SetJudgeColor(judge, run ? 1 : 0);
}
