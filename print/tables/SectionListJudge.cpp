// The overall judgement of a section-list column (rows 58 and 59), none
// for an opening never checked.
#include "SectionListColumn.h"
#include "calc/HoleEngine.h"
#include "calc/modDummy.h"
#include "calc/modWelkorCalc.h"
#include "data/clsWELKORData.h"
#include "print/sheets/modPrint_sheets.h"

namespace modPrint {

namespace {

constexpr uint8_t kCodeEccentricity = 5;
constexpr uint8_t kCodePlastic = 16;

bool Valid(const clsWELKORData& store, const SecSelection& sel)
{
    return modDummy::ChkResultValid(store, sel.Result(), sel.Ev.Code);
}

// By the code stored with the opening.
void JudgeStoredCode(SecJudgement& j, const clsWELKORData& store, const GirderRecord& girder, const SecSelection& sel,
                     const HoleEngine& engine)
{
    const uint8_t code = sel.Opening.NGCode;
    const bool s = girder.Kouzou == 1;
    if (code == 0) {
        if (s && !Valid(store, sel)) {
            j.Judge = "NG";
            j.Reason = "幅厚比";
        }
        // The arrangement of an opening is asked for once.
        std::string text;
        if (sel.Arranged ? sel.ArrangementCode != 0 : engine.Arrangement(store, girder, sel.Opening, text) != 0) {
            j.Judge = "NG";
            j.Reason = sel.Arranged ? sel.Arrangement : text;
        }
    } else if (code == 7 || code == 8 || code == 14) {
        if (s && !Valid(store, sel)) j.Judge = "NG";
    } else {
        j.Judge = "NG";
    }
}

// A position fault where a candidate of the chosen type is also off in its
// eccentricity.
bool EccentricToo(const SecSelection& sel)
{
    const uint8_t type = sel.TypeOf(sel.Ev.Index);
    for (int32_t i = 1; i <= sel.Count; ++i)
        if (sel.Ev.Types[i] == type && sel.Ev.Codes2[i] == kCodeEccentricity) return true;
    return false;
}

}  // namespace

SecJudgement JudgeSecColumn(const clsWELKORData& store, const GirderRecord& girder, const SecSelection& sel,
                            const HoleEngine& engine)
{
    SecJudgement j{modWelkorCalc::GetNGText(sel.Opening.NGCode), "OK"};
    JudgeStoredCode(j, store, girder, sel, engine);
    if (j.Reason == "Lh_NG" && EccentricToo(sel)) j.Reason = "Lhとe_NG";
    if (sel.Opening.NGCode == 0) {
        const std::string& a = sel.Arrangement;
        if (a == "P_NG↑" || a == "P_NG↓") j.Reason = "P_NG";
        else if (a == "P'_NG↑" || a == "P'_NG↓") j.Reason = "P'_NG";
        else if (a == modWelkorCalc::GetNGText(kCodePlastic)) j.Reason = a;
    }
    if (j.Judge != "OK") return j;
    // An opening never checked passed nothing: both rows stay empty, as on
    // the check panel.
    if (!modDummy::ChkHoleCheckable(girder, sel.Opening)) return {};
    j.Reason = "OK";
    return j;
}

}  // namespace modPrint
