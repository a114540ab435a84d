// What each box of the check panel shows after a check, rule by rule, in the
// order the check applies them: ring fit, web rank, minimum pitch,
// tentative ring, judgement, hole ratios, design forces, position range,
// capacities and the checks of the forces.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/frmMain.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "check/PanelColor.h"
#include "data/modMain.h"
#include "data/modMain_catalogue.h"
#include "data/modWelkor.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
void Put(QLineEdit* box, const std::string& text) { box->setText(Q(text)); }

void PutWithTip(QLineEdit* box, const std::string& text)
{
    box->setText(Q(text));
    box->setToolTip(Q(text));
}

uint8_t KindByte(int32_t kind) { return static_cast<uint8_t>(std::clamp(kind, 0, 255)); }

constexpr const char* kNoRing = "ウェルコルの型式が未設定のため、判定できません。";

} // namespace

void frmMain::ShowRingFit()
{
    const SleeveRecord& s = CurSleeve;
    const std::string mark = modWelkor::GetRingMark(s.WelkorDia, KindByte(s.WelkorKind), s.WelkorName);
    RingRecord ring;
    if (modMain::App().gobjWelkor.GetDataByMark(mark, ring) == 0) {
        Put(txt収まり, "");
        txt収まり->setToolTip(Q(kNoRing));
        SetJudgeColor(txt収まり, 0);
        return;
    }
    const bool endMember = CandEval.EndZone && CurGirder.MemberLF == 1;
    const bool fits = modDummy::ChkRingFit(endMember ? CurGirder.SecLF : CurGirder.Sec, ring);
    PutWithTip(txt収まり, fits ? "OK" : "NG");
    SetJudgeColor(txt収まり, fits ? 1 : 2);
}

// S beams only; an SRC beam's box keeps what it shows.
void frmMain::ShowWebRank()
{
    if (CurGirder.Kouzou != 1) return;
    if (CandEval.WebRank == 0) {
        Put(txt幅厚比, "");
        SetJudgeColor(txt幅厚比, 0);
        return;
    }
    Put(txt幅厚比, modWelkorCalc::GetRankText(CandEval.WebRank));
    const bool valid = modDummy::ChkResultValid(*modMain::App().gobjWelkorData,
                                                CandEval.Results[SelectedCandidate()], CandEval.Code);
    SetJudgeColor(txt幅厚比, valid ? 1 : 2);
}

void frmMain::ShowMinPitch()
{
    txtPMin->setText(Q(modMain::GetMinHolePitch(cboWelkorType->currentText().toStdString(),
                                                cboPMinWelkor->currentText().toStdString(), CurGirder.Kouzou)));
}

void frmMain::ShowTentativeRing()
{
    const int32_t t = CandEval.Index;
    if (t < 1) {
        Put(txt仮型式, "");
        PanelColor::SetBack(txt仮型式, PanelColor::kButtonFace);
        lbl仮型式->setEnabled(false);
        return;
    }
    Put(txt仮型式, modWelkor::GetRingMark(CurSleeve.Dia, CandEval.Types[t], CandEval.Marks[t]));
    SetJudgeColor(txt仮型式, 1);
    lbl仮型式->setEnabled(true);
}

void frmMain::ShowJudgement(JudgeCase judgeCase)
{
    const int32_t k = SelectedCandidate();
    const int32_t t = CandEval.Index;
    const auto& eRanges = CandEval.OutsideFlag ? CandEval.ERangesOut : CandEval.ERangesIn;
    switch (judgeCase) {
    case JudgeCase::A:
        Put(txt判定, CandEval.NGText);
        SetJudgeColor(txt判定, 2);
        // A selected candidate speaks for itself; else the proposed one, or
        // the pitch to a neighbour.
        ShowFaultOnFit(CandEval.NGText, k > 0 ? k : t, k == 0 && t > 0);
        Put(txteMax, CandTotal > 0 ? eRanges[t] : std::string("-"));
        break;
    case JudgeCase::B: {
        std::string fault;
        const bool arranged =
            modDummy::GetHoleArrangementText(*modMain::App().gobjWelkorData, CurGirder, CurSleeve, fault) == 0;
        if (CurSleeve.NGCode == 0) {
            Put(txt判定, arranged ? std::string("OK") : fault);
            SetJudgeColor(txt判定, arranged ? 1 : 2);
        } else {
            const std::string text = modWelkorCalc::GetNGText(CurSleeve.NGCode);
            Put(txt判定, text);
            SetJudgeColor(txt判定, 2);
            ShowFaultOnFit(text, k, true);
        }
        Put(txteMax, eRanges[k]);
        break;
    }
    case JudgeCase::C:
        Put(txt判定, "");
        Put(txteMax, "");
        SetJudgeColor(txt判定, 0);
        break;
    }
}

// The fit box tells what explains a failed judgement: an eccentricity out of
// range ("e_NG") of the candidate, else, where asked, the pitch to a
// neighbouring opening.
void frmMain::ShowFaultOnFit(const std::string& judgement, int32_t candidate, bool askArrangement)
{
    std::string text;
    const bool position = judgement == "Lh_NG";
    if (position && CandEval.Codes2[candidate] == 5) {
        text = "e_NG";
    } else if ((position && askArrangement) || judgement == "e_NG" || judgement == "幅厚比NG") {
        if (modDummy::GetHoleArrangementText(*modMain::App().gobjWelkorData, CurGirder, CurSleeve, text) == 0)
            text.clear();
    }
    if (text.empty()) return;
    Put(txt収まり, text);
    SetJudgeColor(txt収まり, 2);
}
