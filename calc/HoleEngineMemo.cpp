#include "HoleEngineMemo.h"

#include <array>
#include <deque>
#include <utility>

#include "calc/modWelkorCalc_state.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

namespace {

// What the evaluation reads of the opening itself; the ring's kind tells
// typed forces which family's limits they are checked against.
struct OpeningKey {
    int32_t slvId = 0;
    int32_t ringKind = 0;
    double dia = 0.0, pos = 0.0, henshin = 0.0;
    std::array<double, 10> typed{};
    std::array<uint8_t, 3> ranks{};

    bool operator==(const OpeningKey&) const = default;
};

OpeningKey KeyOf(const SleeveRecord& s, const modDummy::HoleEvaluation& ev)
{
    return {s.SlvID,
            s.WelkorKind,
            s.Dia,
            s.HolePos,
            s.Henshin,
            {s.MDLManual, s.QDLManual, s.MDSManual, s.QDSManual, s.MDS2Manual, s.QDS2Manual, s.MDUManual,
             s.QDUManual, s.MDU2Manual, s.QDU2Manual},
            {ev.WebRank, ev.WebRankOut, ev.WebRankIn}};
}

} // namespace

struct HoleEngineMemo::Entries {
    struct Entry {
        GirderRecord girder;
        OpeningKey opening;
        modWelkorCalc::State before, after;
        modDummy::HoleEvaluation ev;
        int32_t n = 0;
    };
    std::deque<Entry> list;
};

HoleEngineMemo::HoleEngineMemo(std::size_t capacity) : entries_(std::make_unique<Entries>()), capacity_(capacity) {}

HoleEngineMemo::~HoleEngineMemo() = default;

HoleEngine HoleEngineMemo::Over(const HoleEngine& inner)
{
    HoleEngine e = inner;
    e.EvaluateHole = [this, evaluate = inner.EvaluateHole](const clsWELKORData& store, const GirderRecord& g,
                                                          const SleeveRecord& s, modDummy::HoleEvaluation& ev) {
        modWelkorCalc::State& engine = modWelkorCalc::Engine();
        const OpeningKey key = KeyOf(s, ev);
        for (const Entries::Entry& entry : entries_->list) {
            if (!(entry.opening == key) || !(entry.before == engine) || !(entry.girder == g)) continue;
            ++hits_;
            ev = entry.ev;
            engine = entry.after;
            return entry.n;
        }
        Entries::Entry entry{g, key, engine, {}, {}, 0};
        entry.n = evaluate(store, g, s, ev);
        entry.after = engine;
        entry.ev = ev;
        if (entries_->list.size() >= capacity_) entries_->list.pop_front();
        entries_->list.push_back(std::move(entry));
        return entries_->list.back().n;
    };
    return e;
}
