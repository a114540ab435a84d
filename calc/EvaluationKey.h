#pragma once
// What the evaluation of an opening reads of its beam and of the beam's
// openings: the records but for what names them, numbers them or places
// them on the plan. Two openings alike in these, met with the same web
// ranks and engine state, are evaluated alike (the project's options and
// the catalogues staying as they are).
#include <bit>
#include <cstdint>

#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

namespace modDummy {

// The beam without its names, its place on the plan and its openings'
// identifiers (their sizes and places are kept apart).
GirderRecord AnonymousBeam(const GirderRecord& g);

SleeveRecord WithoutIds(const SleeveRecord& s);
// The same in place.
void ClearIds(SleeveRecord& s);

// Whether the two openings are alike but for their identifiers.
bool SameButIds(const SleeveRecord& a, const SleeveRecord& b);

// For hashing a key: a value stirred into the hash so far, a number's bits.
inline uint64_t Mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}
inline uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

} // namespace modDummy
