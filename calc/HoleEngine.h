#pragma once
// The engine as the check of the current opening and the reports ask it:
// one opening with every candidate ring, the beam once per catalogue hole
// diameter, and the arrangement of an opening among its neighbours. By
// default the real evaluation; tests put scripted answers in its place.
#include <cstdint>
#include <functional>
#include <string>

#include "calc/ZoneTable.h"
#include "calc/modDummy.h"
#include "common/List1.h"

class clsWELKORData;
struct GirderRecord;
struct SleeveRecord;

struct HoleEngine {
    // modDummy::EvaluateHole of the opening (no zone evaluation, caller 0).
    using HoleFn = std::function<int32_t(const clsWELKORData&, const GirderRecord&, const SleeveRecord&,
                                         modDummy::HoleEvaluation&)>;
    // modDummy::EvaluateGirderHoles without marking typed forces: the
    // admitted diameters, the zone table, the three web ranks, W and its
    // criterion.
    using GirderFn = std::function<int32_t(const clsWELKORData&, const GirderRecord&, List1<double>&, ZoneTable&,
                                           uint8_t&, uint8_t&, uint8_t&, double&, int16_t&)>;

    // modDummy::GetHoleArrangementText: the opening's place among its
    // neighbours, as its code and text.
    using ArrangementFn =
        std::function<uint8_t(const clsWELKORData&, const GirderRecord&, const SleeveRecord&, std::string&)>;

    HoleFn EvaluateHole;
    GirderFn EvaluateGirderHoles;
    ArrangementFn Arrangement;

    static HoleEngine Real();
    // Whether every function is still the real one: the real engine may be
    // asked on several threads at once, each with its engine and evaluation
    // states installed for itself; a scripted one is asked on one thread.
    bool IsReal() const;
    // Every list of the evaluation made to hold n items (a negative n counts
    // as 0) and the tentative candidate one of them or 0, whatever the engine
    // (or a script) answered; answers n.
    static int32_t Normalise(modDummy::HoleEvaluation& ev, int32_t n);
    // An opening that does not lie inside its beam (Lh below 0, or not below
    // a length Lo that is set) fails on its position with every ring: the
    // evaluation's code and every candidate's codes become kOutsideBeam.
    static constexpr uint8_t kOutsideBeam = 1;  // "Lh_NG"
    static void MarkOutsideBeam(modDummy::HoleEvaluation& ev, const GirderRecord& girder, const SleeveRecord& sleeve);
    // EvaluateHole with its answer normalised and an opening outside its
    // beam marked; answers the candidate count.
    int32_t Evaluate(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                     modDummy::HoleEvaluation& ev) const;
};
