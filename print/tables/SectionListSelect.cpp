// The selection step of a section-list column: evaluation, candidate s,
// the in-use forces and the check of each load case.
#include <algorithm>
#include <utility>

#include "SectionListColumn.h"
#include "calc/HoleEngine.h"
#include "calc/SleeveForces.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/modWelkorCalc.h"
#include "data/BeamKind.h"
#include "data/RingFamily.h"
#include "data/clsWELKORData.h"
#include "print/sheets/modPrint_sheets.h"

namespace modPrint {

namespace {

int32_t Listed(const modDummy::HoleEvaluation& ev, int32_t answered)
{
    return std::max(0, std::min({answered, ev.Types.Count(), ev.Marks.Count(), ev.Codes2.Count(), ev.Results.Count()}));
}

// The first candidate of the opening's ring type; of a type named by model
// (every model a candidate of its own) the one of the opening's model.
int32_t FirstOfType(const SecSelection& sel)
{
    const SleeveRecord& s = sel.Opening;
    for (int32_t i = 1; i <= sel.Count; ++i) {
        if (sel.Ev.Types[i] != s.WelkorKind) continue;
        if (RingFamily::ByModel(s.WelkorKind) && sel.Ev.Marks[i] != s.WelkorName) continue;
        return i;
    }
    return 0;
}


// Computed forces depend on the beam and the position only, not on the
// ring: an opening without a usable ring prints the forces it was checked
// with, never what an earlier check happened to store.
void Choose(SecSelection& sel, const GirderRecord& girder)
{
    SleeveRecord& s = sel.Opening;
    if (girder.Sekkei == 1) {
        if (s.WelkorKind != 0) sel.Chosen = FirstOfType(sel);
        else sel.Chosen = sel.Ev.Index >= 1 && sel.Ev.Index <= sel.Count ? sel.Ev.Index : 0;
        const int32_t source = sel.HasCandidate() ? sel.Chosen : ForceCandidate(sel.Ev.Index, sel.Count);
        if (source >= 1) SleeveForces::Take(s, std::as_const(sel.Ev).Results[source]);
        else SleeveForces::Zero(s);
    } else {
        SleeveForces::UseTyped(s);
        sel.Chosen = s.WelkorKind != 0 ? FirstOfType(sel) : 0;
    }
}

// The ultimate cases use the power form only for the rings that have one
// (types 5 to 7); the others carry no exponent.
void Check(SecSelection& sel, const GirderRecord& girder)
{
    const SleeveRecord& s = sel.Opening;
    const CalcResult& r = sel.Result();
    double allowed = 0.0;
    sel.Checks[0] = modWelkorCalc::ChkInteractionEx(1, true, s.MDL, s.QDL, r.Malh, r.Malhf, r.Qalh, r.n, allowed);
    if (BeamKind::LongTermOnly(girder.GirType)) return;
    const bool power = RingFamily::PowerForm(sel.TypeOf(sel.Chosen));
    sel.Checks[1] = modWelkorCalc::ChkInteractionEx(2, true, s.MDS, s.QDS, r.Mash, r.Mashf, r.Qash, r.n, allowed);
    sel.Checks[2] = modWelkorCalc::ChkInteractionEx(2, true, s.MDS2, s.QDS2, r.Mash, r.Mashf, r.Qash, r.n, allowed);
    sel.Checks[3] = modWelkorCalc::ChkInteractionEx(3, power, s.MDU, s.QDU, r.Muh, r.Muhf, r.Quh, r.n, allowed);
    sel.Checks[4] = modWelkorCalc::ChkInteractionEx(3, power, s.MDU2, s.QDU2, r.Muh, r.Muhf, r.Quh, r.n, allowed);
}

}  // namespace

const CalcResult& SecSelection::Result() const
{
    static const CalcResult kNone;
    return HasCandidate() ? Ev.Results[Chosen] : kNone;
}

SecSelection SelectSecCandidate(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                                const HoleEngine& engine)
{
    SecSelection sel;
    sel.Opening = sleeve;
    sel.Count = Listed(sel.Ev, engine.EvaluateHole(store, girder, sel.Opening, sel.Ev));
    Choose(sel, girder);
    if (sel.HasCandidate()) WELKOR_Data::SetCurveStrengths(sel.Result());
    const bool noneChosen = sel.Opening.WelkorKind == 0 && girder.Sekkei == 1 && sel.Ev.Index < 1;
    if (sel.HasCandidate() || noneChosen) {
        sel.ArrangementCode = engine.Arrangement(store, girder, sel.Opening, sel.Arrangement);
        sel.Arranged = true;
    }
    Check(sel, girder);
    return sel;
}

}  // namespace modPrint
