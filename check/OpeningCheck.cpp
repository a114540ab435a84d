// The check of the current opening, first step: the evaluation, the ring
// list and the ring the opening keeps or gets.
#include "OpeningCheck.h"

#include <algorithm>
#include <utility>

#include "calc/SleeveForces.h"
#include "calc/WELKOR_Data_curve.h"
#include "calc/ZoneTable.h"
#include "data/RingFamily.h"
#include "data/modWelkor.h"

namespace OpeningCheck {

// Code 14 lets ChooseRing take a candidate that UpdatedOther, which asks for code 0, would pass
// over.
bool Acceptable(uint8_t code) { return WELKOR_Data::ChkFlagOff(code) || code == 14; }

Candidates ListOf(const modDummy::HoleEvaluation& ev, int32_t total, double holeDia)
{
    // Candidates refers to the evaluation and does not copy it, so ev must outlive the list.
    Candidates c{ev, total, {}};
    // A negative total would turn into a huge size in the cast; clamped, it gives an empty list.
    c.marks.reserve(static_cast<std::size_t>(std::max(total, 0)));
    for (int32_t i = 1; i <= total; ++i) c.marks.push_back(modWelkor::GetRingMark(holeDia, ev.Types[i], ev.Marks[i]));
    return c;
}

namespace {

// The first entry whose candidate is wanted, from 0; -1 when none is.
template <class F>
int32_t FirstEntry(const Candidates& c, F&& wanted)
{
    // Candidates count from 1 and entries from 0, so candidate 3 answers 2. Callers that need the
    // candidate add 1, which turns the -1 for none into 0.
    for (int32_t k = 1; k <= c.total; ++k)
        if (wanted(k)) return k - 1;
    return -1;
}

Choice EntryOrNoRing(int32_t entry) { return entry >= 0 ? Choice{Pick::Candidate, entry} : Choice{Pick::NoRing, -1}; }

} // namespace

Choice ChooseRing(const Candidates& c, const GirderRecord& girder, const SleeveRecord& sleeve, bool reselect,
                  const std::string& shownBefore)
{
    const auto acceptable = [&c](int32_t k) { return Acceptable(c.ev.Codes[k]); };
    if (reselect)
        return EntryOrNoRing(FirstEntry(c, [&](int32_t k) { return acceptable(k) && !RingFamily::ByModel(c.ev.Types[k]); }));
    // The opening's own ring is matched by its mark alone, whatever its code, so a ring that now
    // fails is still kept.
    const int32_t kept = FirstEntry(c, [&](int32_t k) { return c.ev.Marks[k] == sleeve.WelkorName; });
    if (kept >= 0) return {Pick::Candidate, kept};
    if (girder.Sekkei == 1) return EntryOrNoRing(FirstEntry(c, acceptable));
    // Typed forces: the entry shown before, as the user would choose it.
    const auto found = std::find(c.marks.begin(), c.marks.end(), shownBefore);
    // The default Choice is Nothing with entry -1: with typed forces, a mark no longer in the list
    // leaves the opening alone.
    if (found == c.marks.end()) return {};
    return {Pick::AsUser, static_cast<int32_t>(found - c.marks.begin())};
}

void TakeRing(SleeveRecord& s, const modDummy::HoleEvaluation& ev, int32_t total, int32_t k)
{
    // A real ring clears TempKind; without one, the tentative type goes there and WelkorKind is 0,
    // so the two are not both set by this function.
    if (k >= 1 && k <= total) {
        s.WelkorDia = ev.HoleDia;
        s.WelkorKind = ev.Types[k];
        s.NGCode = ev.Codes[k];
        s.WelkorName = ev.Marks[k];
        s.TempKind = 0;
        return;
    }
    s.WelkorDia = 0;
    s.WelkorKind = 0;
    s.NGCode = ev.Code;
    s.WelkorName.clear();
    s.TempKind = ev.Types[ev.Index];
}

SleeveRecord UpdatedOther(const HoleEngine& engine, const clsWELKORData& store, const GirderRecord& girder,
                          SleeveRecord sleeve, bool reselect)
{
    modDummy::HoleEvaluation ev;
    const int32_t n = engine.Evaluate(store, girder, sleeve, ev);
    return UpdatedOther(ev, n, girder, std::move(sleeve), reselect);
}

SleeveRecord UpdatedOther(const modDummy::HoleEvaluation& ev, int32_t n, const GirderRecord& girder,
                          SleeveRecord sleeve, bool reselect)
{
    // The marks stay empty because FirstEntry reads only the total and the tests here use ev.
    const Candidates c{ev, n, {}};
    const auto passed = [&ev](int32_t k) { return ev.Codes[k] == 0; };
    const bool computed = girder.Sekkei == 1;
    int32_t taken = 0;
    if (computed) {
        // A ring found by its mark is kept even if its code is not 0. Only when there is none, or
        // its mark is gone from the candidates, does the first passed one replace it.
        if (!reselect && sleeve.WelkorKind != 0)
            taken = FirstEntry(c, [&](int32_t k) { return ev.Marks[k] == sleeve.WelkorName; }) + 1;
        if (taken == 0) taken = FirstEntry(c, passed) + 1;
    } else if (reselect) {
        taken = FirstEntry(c, [&](int32_t k) { return passed(k) && !RingFamily::ByModel(ev.Types[k]); }) + 1;
    }
    // Typed forces without re-selection keep the ring as it is.
    if (computed || reselect) {
        // With typed forces and re-selection, finding no candidate removes the ring the opening
        // had.
        if (taken > 0) {
            sleeve.WelkorDia = ev.HoleDia;
            sleeve.WelkorKind = ev.Types[taken];
            sleeve.NGCode = ev.Codes[taken];
            sleeve.WelkorName = ev.Marks[taken];
        } else {
            sleeve.WelkorDia = 0;
            sleeve.WelkorKind = 0;
            sleeve.WelkorName.clear();
            sleeve.NGCode = ev.Code;
        }
    }
    // Typed forces without re-selection leave taken at 0, so the ring stays while the forces come
    // from the tentative candidate.
    if (taken > 0) SleeveForces::Take(sleeve, ev.Results[taken]);
    else if (ev.Index > 0) SleeveForces::Take(sleeve, ev.Results[ev.Index]);
    else SleeveForces::Zero(sleeve);
    return sleeve;
}

bool ProposeRing(const HoleEngine& engine, const clsWELKORData& store, const GirderRecord& girder,
                 SleeveRecord& sleeve)
{
    // Written as a negation so that a NaN diameter is refused as well as zero and negative ones.
    if (!(sleeve.Dia > 0)) return false;
    modDummy::HoleEvaluation ev;
    engine.Evaluate(store, girder, sleeve, ev);
    if (ev.Index <= 0) return false;
    // Only size and type are written; the ring's name and NGCode keep their old values. When the
    // answer is false the opening is untouched.
    sleeve.WelkorDia = ev.HoleDia;
    sleeve.WelkorKind = ev.Types[ev.Index];
    return true;
}

std::optional<bool> ReselectEnabled(const Candidates& c, const GirderRecord& girder, const SleeveRecord& sleeve)
{
    if (girder.Sekkei != 1) return std::nullopt;
    const int32_t first = FirstEntry(c, [&c](int32_t k) { return Acceptable(c.ev.Codes[k]); }) + 1;
    // With an acceptable candidate, the button depends on whether its mark differs from the
    // present ring's. With none, it is enabled only while there is a ring to lose.
    return first > 0 ? c.ev.Marks[first] != sleeve.WelkorName : sleeve.WelkorKind != 0;
}

Case CaseOf(const Candidates& c, const SleeveRecord& sleeve, int32_t entry)
{
    // An opening without a ring whose evaluation has code 0 falls through to C, and so does one
    // with a ring but no selected entry.
    if (c.ev.Code != 0 && sleeve.WelkorKind <= 0) return Case::A;
    if (entry >= 0 && sleeve.WelkorKind > 0) return Case::B;
    return Case::C;
}

std::vector<std::string> NeighbourRings(const ZoneTable& table)
{
    std::vector<std::string> rings;
    // Bounded by the shortest of the three counts, so neither list is read past its end.
    const int32_t rows = std::min({table.Count(), table.Mark.Count(), table.NGCode.Count()});
    for (int32_t i = 1; i <= rows; ++i)
        if (table.NGCode[i] == 0) rings.push_back(table.Mark[i]);
    return rings;
}

} // namespace OpeningCheck
