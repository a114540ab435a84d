/*
 * Binds the check's engine calls to the modDummy functions and brings an evaluation's lists to one
 * length.
 */
#include "CheckEngine.h"

CheckEngine CheckEngine::Real()
{
    CheckEngine e;
    e.EvaluateHole = [](const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                        modDummy::HoleEvaluation& out) {
        return modDummy::EvaluateHole(store, girder, sleeve, false, 0, out);
    };
    e.EvaluateGirderHoles = [](const clsWELKORData& store, const GirderRecord& girder, List1<double>& dias,
                               ZoneTable& table, uint8_t& rank, uint8_t& rankOut, uint8_t& rankIn, double& w,
                               int16_t& lhNo) {
        // The fixed false sits before w, so the last two arguments stand one place later than in
        // the lambda's own list.
        return modDummy::EvaluateGirderHoles(store, girder, dias, table, rank, rankOut, rankIn, false, w, lhNo);
    };
    return e;
}

int32_t CheckEngine::Normalise(modDummy::HoleEvaluation& ev, int32_t n)
{
    // A negative count, say -1, empties the lists and is answered as 0.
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
    // Entries count from 1: with n = 3 an Index of 3 stays, 4 becomes 0.
    if (ev.Index < 0 || ev.Index > n) ev.Index = 0;
    return n;
}
