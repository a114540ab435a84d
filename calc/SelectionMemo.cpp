#include "SelectionMemo.h"

#include <bit>

namespace modDummy {
namespace {

// The beam as the evaluation reads it: without its names, its place on the
// plan and its openings' identifiers (their sizes and places are kept apart).
GirderRecord Anonymous(const GirderRecord& g)
{
    GirderRecord a = g;
    a.FloorID = a.GirID = a.PlanKind = a.PlanID = 0;
    a.Name.clear();
    a.Tori.clear();
    a.PlanLine = {};
    a.PlanOutline = {};
    a.PlanMark1 = a.PlanMark2 = 0.0;
    a.SlvIDs.Clear();
    a.PrintFlag = a.Collapsed = 0;
    return a;
}

SleeveRecord WithoutIds(const SleeveRecord& s)
{
    SleeveRecord a = s;
    a.FloorID = a.GirID = a.SlvID = 0;
    return a;
}

bool SameButIds(const SleeveRecord& a, const SleeveRecord& b)
{
    SleeveRecord x = a;
    x.FloorID = b.FloorID;
    x.GirID = b.GirID;
    x.SlvID = b.SlvID;
    return x == b;
}

uint64_t Mix(uint64_t h, uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

} // namespace

SelectionMemo::SelectionMemo(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

void SelectionMemo::Beam(const GirderRecord& girder, const std::vector<SleeveRecord>& openings)
{
    BeamKey key{Anonymous(girder), {}};
    key.holes.reserve(openings.size());
    for (const SleeveRecord& s : openings) key.holes.push_back(WithoutIds(s));
    for (std::size_t b = 0; b < beams_.size(); ++b) {
        if (beams_[b].holes == key.holes && beams_[b].girder == key.girder) {
            beam_ = b;
            return;
        }
    }
    if (beams_.size() >= capacity_) Forget();
    beam_ = beams_.size();
    beams_.push_back(std::move(key));
}

uint64_t SelectionMemo::KeyOf(std::size_t index, const SleeveRecord& s, const WebRanks& ranks,
                              const modWelkorCalc::State& e) const
{
    uint64_t h = Mix(beam_, index);
    h = Mix(h, Bits(s.Dia));
    h = Mix(h, Bits(s.HolePos));
    h = Mix(h, Bits(s.Henshin));
    h = Mix(h, static_cast<uint64_t>(ranks.rank) | static_cast<uint64_t>(ranks.out) << 8 |
                   static_cast<uint64_t>(ranks.in) << 16 | static_cast<uint64_t>(e.LhCase & 0xffff) << 24);
    for (double v : {e.W, e.X1, e.Lh, e.Mdlh, e.Qdlh, e.Muh, e.d, e.D}) h = Mix(h, Bits(v));
    return h;
}

const Selection* SelectionMemo::Find(std::size_t index, const SleeveRecord& opening, WebRanks& ranks,
                                     modWelkorCalc::State& engine)
{
    const auto [first, last] = index_.equal_range(KeyOf(index, opening, ranks, engine));
    for (auto it = first; it != last; ++it) {
        const Entry& e = entries_[it->second];
        if (e.beam != beam_ || e.index != index || !(e.ranksBefore == ranks) || !SameButIds(opening, e.opening) ||
            !(e.before == engine))
            continue;
        ++hits_;
        ranks = e.ranksAfter;
        engine = e.after;
        return &e.selection;
    }
    return nullptr;
}

void SelectionMemo::Remember(std::size_t index, const SleeveRecord& opening, const WebRanks& ranksBefore,
                             const modWelkorCalc::State& engineBefore, Selection selection,
                             const WebRanks& ranksAfter, const modWelkorCalc::State& engineAfter)
{
    if (entries_.size() >= capacity_) {
        entries_.clear();
        index_.clear();
    }
    const uint64_t key = KeyOf(index, opening, ranksBefore, engineBefore);
    entries_.push_back({beam_, index, opening, ranksBefore, ranksAfter, engineBefore, engineAfter, std::move(selection)});
    index_.emplace(key, entries_.size() - 1);
}

// Everything, when the beams outgrow the memo; the current beam is added anew.
void SelectionMemo::Forget()
{
    beams_.clear();
    entries_.clear();
    index_.clear();
}

} // namespace modDummy
