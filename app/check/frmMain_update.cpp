// The beam's other openings brought up to date from their evaluations, the
// ring a neighbouring opening would get, and the one-decimal number text of
// the panel.
#include "calc/HoleEngine.h"
#include "calc/SleeveForces.h"
#include "app/frmMain.h"
#include "data/modMain.h"
#include "texts/modPrint_numbers.h"

namespace {

void TakeCandidate(SleeveRecord& s, const modDummy::HoleEvaluation& ev, int32_t k)
{
    s.WelkorDia = ev.HoleDia;
    s.WelkorKind = ev.Types[k];
    s.NGCode = ev.Codes[k];
    s.WelkorName = ev.Marks[k];
}

void ClearRing(SleeveRecord& s, const modDummy::HoleEvaluation& ev)
{
    s.WelkorDia = 0;
    s.WelkorKind = 0;
    s.WelkorName.clear();
    s.NGCode = ev.Code;
}

// The scripted or real evaluation with every list holding n items.
int32_t Evaluate(const HoleEngine& engine, const GirderRecord& girder, const SleeveRecord& sleeve,
                 modDummy::HoleEvaluation& ev)
{
    return engine.Evaluate(*modMain::App().gobjWelkorData, girder, sleeve, ev);
}

} // namespace

void frmMain::UpdateSleeveFromCalc(GirderRecord& girder, SleeveRecord& sleeve, bool reselect)
{
    modDummy::HoleEvaluation ev;
    const int32_t n = Evaluate(Evaluator, girder, sleeve, ev);
    const auto first = [&](auto&& wanted) -> int32_t {
        for (int32_t k = 1; k <= n; ++k)
            if (wanted(k)) return k;
        return 0;
    };
    const bool computed = girder.Sekkei == 1;
    int32_t taken = 0;
    if (computed) {
        if (!reselect && sleeve.WelkorKind != 0)
            taken = first([&](int32_t k) { return ev.Marks[k] == sleeve.WelkorName; });
        if (taken == 0) taken = first([&](int32_t k) { return ev.Codes[k] == 0; });
    } else if (reselect) {
        taken = first([&](int32_t k) { return ev.Codes[k] == 0 && ev.Types[k] != 7; });
    }
    // Typed forces without re-selection keep the ring as it is.
    if (computed || reselect) {
        if (taken > 0) TakeCandidate(sleeve, ev, taken);
        else ClearRing(sleeve, ev);
        StoreSleeve(sleeve, false);
    }
    if (taken > 0) SleeveForces::Take(sleeve, ev.Results[taken]);
    else if (ev.Index > 0) SleeveForces::Take(sleeve, ev.Results[ev.Index]);
    else SleeveForces::Zero(sleeve);
    StoreSleeve(sleeve, false);
}

bool frmMain::PickSleeveCandidate(GirderRecord& girder, SleeveRecord& sleeve)
{
    if (!(sleeve.Dia > 0)) return false;
    modDummy::HoleEvaluation ev;
    Evaluate(Evaluator, girder, sleeve, ev);
    if (ev.Index <= 0) return false;
    sleeve.WelkorDia = ev.HoleDia;
    sleeve.WelkorKind = ev.Types[ev.Index];
    return true;
}

std::string frmMain::FormatOneDecimal(double value) { return modPrint::FormatRound1Fixed(value); }
