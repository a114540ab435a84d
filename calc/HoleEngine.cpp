#include "HoleEngine.h"

#include "calc/modWelkorCalc.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

namespace {

int32_t RealHole(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                 modDummy::HoleEvaluation& out)
{
    return modDummy::EvaluateHole(store, girder, sleeve, false, 0, out);
}

int32_t RealGirder(const clsWELKORData& store, const GirderRecord& girder, List1<double>& dias, ZoneTable& table,
                   uint8_t& rank, uint8_t& rankOut, uint8_t& rankIn, double& w, int16_t& lhNo)
{
    return modDummy::EvaluateGirderHoles(store, girder, dias, table, rank, rankOut, rankIn, false, w, lhNo);
}

uint8_t RealArrangement(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                        std::string& text)
{
    return modDummy::GetHoleArrangementText(store, girder, sleeve, text);
}

template <class Fn, class Ptr>
bool Holds(const Fn& fn, Ptr real)
{
    const Ptr* held = fn.template target<Ptr>();
    return held != nullptr && *held == real;
}

} // namespace

HoleEngine HoleEngine::Real()
{
    HoleEngine e;
    e.EvaluateHole = &RealHole;
    e.EvaluateGirderHoles = &RealGirder;
    e.Arrangement = &RealArrangement;
    return e;
}

bool HoleEngine::IsReal() const
{
    return Holds(EvaluateHole, &RealHole) && Holds(EvaluateGirderHoles, &RealGirder) &&
           Holds(Arrangement, &RealArrangement);
}

int32_t HoleEngine::Normalise(modDummy::HoleEvaluation& ev, int32_t n)
{
    if (n < 0) n = 0;
    ev.Types.Resize(n);
    ev.Codes.Resize(n);
    ev.Codes2.Resize(n);
    ev.Marks.Resize(n);
    ev.Results.Resize(n);
    ev.ResultsOut.Resize(n);
    ev.ResultsIn.Resize(n);
    ev.ERangesOut.Resize(n);
    ev.ERangesIn.Resize(n);
    ev.CodesOut.Resize(n);
    ev.CodesIn.Resize(n);
    if (ev.Index < 0 || ev.Index > n) ev.Index = 0;
    return n;
}

void HoleEngine::MarkOutsideBeam(modDummy::HoleEvaluation& ev, const GirderRecord& girder, const SleeveRecord& sleeve)
{
    const double lh = sleeve.HolePos;
    const bool inside = !(lh < 0) && (!(girder.Span > 0) || lh < girder.Span);
    if (inside) return;
    ev.Code = kOutsideBeam;
    ev.NGText = modWelkorCalc::GetNGText(kOutsideBeam);
    for (auto* codes : {&ev.Codes, &ev.CodesOut, &ev.CodesIn})
        for (int32_t k = 1; k <= codes->Count(); ++k) (*codes)[k] = kOutsideBeam;
}

int32_t HoleEngine::Evaluate(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                              modDummy::HoleEvaluation& ev) const
{
    const int32_t n = Normalise(ev, EvaluateHole(store, girder, sleeve, ev));
    MarkOutsideBeam(ev, girder, sleeve);
    return n;
}
