#pragma once
// What the evaluation of an opening reads, listed once. Every memo of
// evaluations (HoleEngineMemo, SelectionMemo, ReportEvaluations, the batch
// re-selection's) tells questions apart by what these functions give and
// names no member of a record itself: an input the evaluation starts to read
// is added here, and every memo then keys on it.
//
// Read and keyed:
// - the opening's own record: OpeningInputs;
// - its place among its beam's openings, and each of those as the store
//   holds it: NeighbourInputs (one the store lacks reads as an empty record);
// - the beam but for what names it or places it on the plan: AnonymousBeam
//   (a memo of one beam may compare it whole);
// - the project's options: ProjectInputs;
// - the web ranks the evaluation record brings;
// - the engine's working state before it, whole but for what
//   State::ForgetCheckedOpening clears (no evaluation reads that).
// Read and not keyed: the parameter file and the catalogues (rings,
// materials), which stay as they are for the life of every memo (a pass or a
// report).
//
// The pairs' judgement of a beam's openings reads less of each opening and
// of the beam: PairInputs, PairBeamInputs.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class clsWELKORData;

namespace modDummy {

// What the evaluation reads of the opening's own record.
inline auto OpeningInputs(const SleeveRecord& s)
{
    return std::tuple{s.Dia, s.HolePos, s.Henshin,
                      // the ring held tells typed forces which family's limits they meet
                      s.WelkorKind,
                      // the forces as typed (read where the beam's are typed)
                      s.MDLManual, s.QDLManual, s.MDSManual, s.QDSManual, s.MDS2Manual, s.QDS2Manual,
                      s.MDUManual, s.QDUManual, s.MDU2Manual, s.QDU2Manual};
}
using OpeningKey = decltype(OpeningInputs(SleeveRecord{}));

// What it reads of each opening of the beam from the store.
inline auto NeighbourInputs(const SleeveRecord& s) { return std::tuple{s.Dia, s.HolePos}; }
using NeighbourKey = decltype(NeighbourInputs(SleeveRecord{}));

// Those of the beam's openings in the beam's order, as the store holds them
// (one it lacks as an empty record); false when it lacks one.
bool NeighboursOf(const clsWELKORData& store, const GirderRecord& g, std::vector<NeighbourKey>& out);

// What it reads of the project's options for the opening of the beam.
using ProjectKey = std::tuple<uint8_t, uint8_t, uint8_t, bool>;
ProjectKey ProjectInputs(const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s);

// The beam without what names it, places it on the plan, lists its
// openings' identifiers (their inputs are kept apart) or says how it is
// printed and shown.
GirderRecord AnonymousBeam(const GirderRecord& g);

// What the pairs' judgement reads of an opening: its place, its diameter and
// its ring's mark (the mark chosen, else that of the tentative kind).
inline auto PairInputs(const SleeveRecord& s)
{
    const bool ringed = s.WelkorKind > 0;
    return std::tuple{s.HolePos, s.Dia, ringed, ringed ? std::string_view(s.WelkorName) : std::string_view(),
                      ringed ? 0 : s.TempKind};
}
// And of the beam and the project.
using PairBeamKey = std::tuple<int32_t, uint8_t, uint8_t, double, double, double, bool>;
PairBeamKey PairBeamInputs(const clsWELKORData& store, const GirderRecord& g);

// For hashing a key: a value stirred into the hash so far, a number's bits.
inline uint64_t Mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
inline uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

// Every value of a key stirred in, in order.
template <class... T>
uint64_t MixAll(uint64_t h, const std::tuple<T...>& key)
{
    std::apply(
        [&h](const auto&... v) {
            const auto one = [&h](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_floating_point_v<X>) h = Mix(h, Bits(x));
                else if constexpr (std::is_integral_v<X>) h = Mix(h, static_cast<uint64_t>(x));
                else h = Mix(h, std::hash<X>{}(x));
            };
            (one(v), ...);
        },
        key);
    return h;
}

} // namespace modDummy
