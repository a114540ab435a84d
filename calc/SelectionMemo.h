#pragma once
// Selections of one pass remembered across beams: a building repeats its
// beams floor after floor, and an opening like one evaluated before, met
// with the same engine state and web ranks, is selected as that one was.
// Everything the evaluation reads takes part in the comparison
// (calc/EvaluationKey): the beam but for what names it or places it on the
// plan, what it reads of each of the beam's openings and of the project's
// options, the opening's place among them, what it reads of the opening,
// the web ranks and the engine's working state before it. The parameter
// file and the catalogues stay as they are within a pass. One memo serves
// one thread at a time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "calc/EvaluationKey.h"
#include "calc/modWelkorCalc_state.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

namespace modDummy {

// What the pass stores of an opening's evaluation.
struct Selection {
    uint8_t code = 0;
    bool passing = false;  // a candidate passed
    uint8_t kind = 0;
    double dia = 0.0;
    std::string name;

    bool operator==(const Selection&) const = default;
};

// The web ranks an evaluation record hands on to the next evaluation.
struct WebRanks {
    uint8_t rank = 0, out = 0, in = 0;

    bool operator==(const WebRanks&) const = default;
};

class SelectionMemo {
public:
    explicit SelectionMemo(std::size_t capacity = 384);

    // The beam whose openings (as the store holds them, in the beam's
    // order) are looked up or remembered next.
    void Beam(const clsWELKORData& store, const GirderRecord& girder, const std::vector<SleeveRecord>& openings);

    // The selection of the beam's opening at index (from 0) when one like it
    // was met with these ranks and this engine state; both are then left as
    // that evaluation left them. Null when none was.
    const Selection* Find(std::size_t index, const SleeveRecord& opening, WebRanks& ranks,
                          modWelkorCalc::State& engine);

    // The evaluation of the beam's opening at index: ranks and engine before
    // and after it.
    void Remember(std::size_t index, const SleeveRecord& opening, const WebRanks& ranksBefore,
                  const modWelkorCalc::State& engineBefore, Selection selection, const WebRanks& ranksAfter,
                  const modWelkorCalc::State& engineAfter);

    int64_t Hits() const { return hits_; }

private:
    struct BeamKey {
        // Compared first: the cheaper, and most often what differs.
        std::vector<NeighbourKey> holes;
        std::vector<ProjectKey> project;  // for each opening
        GirderRecord girder;              // anonymous

        bool operator==(const BeamKey&) const = default;
    };
    struct Entry {
        std::size_t beam = 0, index = 0;
        OpeningKey opening;
        WebRanks ranksBefore, ranksAfter;
        modWelkorCalc::State before, after;
        Selection selection;
    };

    uint64_t KeyOf(std::size_t index, const OpeningKey& opening, const WebRanks& ranks,
                   const modWelkorCalc::State& engine) const;
    void Forget();

    std::size_t capacity_;
    std::vector<BeamKey> beams_;
    std::size_t beam_ = 0;  // the current beam's place in beams_
    std::vector<Entry> entries_;
    std::unordered_multimap<uint64_t, std::size_t> index_;
    int64_t hits_ = 0;
};

} // namespace modDummy
