#include "SelectionMemo.h"

#include "EvaluationKey.h"

namespace modDummy {

SelectionMemo::SelectionMemo(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

void SelectionMemo::Beam(const clsWELKORData& store, const GirderRecord& girder,
                         const std::vector<SleeveRecord>& openings)
{
    BeamKey key{{}, {}, AnonymousBeam(girder)};
    key.holes.reserve(openings.size());
    key.project.reserve(openings.size());
    for (const SleeveRecord& s : openings) {
        key.holes.push_back(NeighbourInputs(s));
        key.project.push_back(ProjectInputs(store, girder, s));
    }
    for (std::size_t b = 0; b < beams_.size(); ++b) {
        if (beams_[b] == key) {
            beam_ = b;
            return;
        }
    }
    if (beams_.size() >= capacity_) Forget();
    beam_ = beams_.size();
    beams_.push_back(std::move(key));
}

uint64_t SelectionMemo::KeyOf(std::size_t index, const OpeningKey& opening, const WebRanks& ranks,
                              const modWelkorCalc::State& e) const
{
    uint64_t h = MixAll(Mix(beam_, index), opening);
    h = Mix(h, static_cast<uint64_t>(ranks.rank) | static_cast<uint64_t>(ranks.out) << 8 |
                   static_cast<uint64_t>(ranks.in) << 16 | static_cast<uint64_t>(e.LhCase & 0xffff) << 24);
    for (double v : {e.W, e.X1, e.Lh, e.Mdlh, e.Qdlh, e.Muh, e.d, e.D}) h = Mix(h, Bits(v));
    return h;
}

const Selection* SelectionMemo::Find(std::size_t index, const SleeveRecord& opening, WebRanks& ranks,
                                     modWelkorCalc::State& engine)
{
    const OpeningKey asked = OpeningInputs(opening);
    const auto [first, last] = index_.equal_range(KeyOf(index, asked, ranks, engine));
    for (auto it = first; it != last; ++it) {
        const Entry& e = entries_[it->second];
        if (e.beam != beam_ || e.index != index || !(e.ranksBefore == ranks) || !(e.opening == asked) ||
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
    const OpeningKey asked = OpeningInputs(opening);
    const uint64_t key = KeyOf(index, asked, ranksBefore, engineBefore);
    entries_.push_back({beam_, index, asked, ranksBefore, ranksAfter, engineBefore, engineAfter, std::move(selection)});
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
