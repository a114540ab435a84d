#include "HoleEngineMemo.h"

#include <array>
#include <deque>
#include <unordered_map>
#include <utility>

#include "calc/modWelkorCalc_state.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

// What the evaluation reads of the opening itself; the ring's kind tells
// typed forces which family's limits they are checked against. Answers as
// HoleEngine::Evaluate gives them (normalised and marked) are kept apart.
struct HoleEngineMemo::Key {
    int32_t slvId = 0;
    int32_t ringKind = 0;
    double dia = 0.0, pos = 0.0, henshin = 0.0;
    std::array<double, 10> typed{};
    std::array<uint8_t, 3> ranks{};
    bool normalised = false;

    bool operator==(const Key&) const = default;
};

HoleEngineMemo::Key HoleEngineMemo::KeyOf(const SleeveRecord& s, const modDummy::HoleEvaluation* ev, bool normalised)
{
    const std::array<uint8_t, 3> ranks = ev ? std::array<uint8_t, 3>{ev->WebRank, ev->WebRankOut, ev->WebRankIn}
                                            : std::array<uint8_t, 3>{};
    return {s.SlvID,
            s.WelkorKind,
            s.Dia,
            s.HolePos,
            s.Henshin,
            {s.MDLManual, s.QDLManual, s.MDSManual, s.QDSManual, s.MDS2Manual, s.QDS2Manual, s.MDUManual,
             s.QDUManual, s.MDU2Manual, s.QDU2Manual},
            ranks,
            normalised};
}

bool HoleEngineMemo::SameQuestion(const SleeveRecord& a, const SleeveRecord& b)
{
    return KeyOf(a, nullptr, true) == KeyOf(b, nullptr, true);
}

struct HoleEngineMemo::Entry {
    std::shared_ptr<const GirderRecord> girder;  // entries from one beam's record share it
    Key opening;
    modWelkorCalc::State before, after;
    std::shared_ptr<const modDummy::HoleEvaluation> ev;
    int32_t n = 0;
};

struct HoleEngineMemo::Entries {
    std::deque<Entry> list;  // oldest first
    // The entries of each opening: a question is compared with its own only.
    std::unordered_multimap<int32_t, const Entry*> byOpening;

    // The entry for the question from the engine's state, null when none;
    // the state is then as the evaluation left it. No two entries answer
    // the same question: one is added only where none answered.
    const Entry* Find(const std::shared_ptr<const GirderRecord>& gp, const Key& key, modWelkorCalc::State& engine) const
    {
        const auto [first, end] = byOpening.equal_range(key.slvId);
        for (auto it = first; it != end; ++it) {
            const Entry& entry = *it->second;
            if (!(entry.opening == key) || !(entry.before == engine)) continue;
            if (entry.girder != gp && !(*entry.girder == *gp)) continue;
            engine = entry.after;
            return &entry;
        }
        return nullptr;
    }

    const Entry& Add(Entry entry, std::size_t capacity)
    {
        if (list.size() >= capacity) DropOldest();
        list.push_back(std::move(entry));
        byOpening.emplace(list.back().opening.slvId, &list.back());
        return list.back();
    }

    void DropOldest()
    {
        const Entry* oldest = &list.front();
        const auto [first, end] = byOpening.equal_range(oldest->opening.slvId);
        for (auto it = first; it != end; ++it) {
            if (it->second != oldest) continue;
            byOpening.erase(it);
            break;
        }
        list.pop_front();
    }
};

ChartCapacitiesAside::ChartCapacitiesAside(modWelkorCalc::State& engine, bool realEngine)
    : engine_(engine), aside_(realEngine)
{
    if (!aside_) return;
    kept_ = engine.gdblCurveStrength;
    engine.gdblCurveStrength = {};
}

ChartCapacitiesAside::~ChartCapacitiesAside()
{
    if (aside_) engine_.gdblCurveStrength = kept_;
}

HoleEngineMemo::HoleEngineMemo(std::size_t capacity) : entries_(std::make_unique<Entries>()), capacity_(capacity) {}

HoleEngineMemo::~HoleEngineMemo() = default;

void HoleEngineMemo::Clear()
{
    entries_->list.clear();
    entries_->byOpening.clear();
    consulted_.clear();
}

HoleEngineMemo::Given HoleEngineMemo::GiveAway()
{
    Given given = std::move(entries_);
    entries_ = std::make_unique<Entries>();
    consulted_.clear();
    return given;
}

void HoleEngineMemo::Consult(std::vector<Given> given) { consulted_ = std::move(given); }

const std::shared_ptr<const GirderRecord>& HoleEngineMemo::Kept(const GirderRecord& girder)
{
    if (!girder_ || !(*girder_ == girder)) girder_ = std::make_shared<const GirderRecord>(girder);
    return girder_;
}

const HoleEngineMemo::Entry* HoleEngineMemo::Find(const std::shared_ptr<const GirderRecord>& girder, const Key& key,
                                                  modWelkorCalc::State& engine)
{
    const Entry* found = entries_->Find(girder, key, engine);
    for (std::size_t i = 0; found == nullptr && i < consulted_.size(); ++i)
        found = consulted_[i]->Find(girder, key, engine);
    if (found != nullptr) ++hits_;
    return found;
}

HoleEngine HoleEngineMemo::Over(const HoleEngine& inner)
{
    HoleEngine e = inner;
    e.EvaluateHole = [this, evaluate = inner.EvaluateHole, real = inner.IsReal()](
                         const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s,
                         modDummy::HoleEvaluation& ev) {
        modWelkorCalc::State& engine = modWelkorCalc::Engine();
        engine.ForgetCheckedOpening();
        const ChartCapacitiesAside aside(engine, real);
        const Key key = KeyOf(s, &ev, false);
        const std::shared_ptr<const GirderRecord> kept = Kept(g);
        if (const Entry* found = Find(kept, key, engine)) {
            ev = *found->ev;
            return found->n;
        }
        Entry entry{kept, key, engine, {}, {}, 0};
        entry.n = evaluate(store, g, s, ev);
        entry.after = engine;
        entry.ev = std::make_shared<const modDummy::HoleEvaluation>(ev);
        return entries_->Add(std::move(entry), capacity_).n;
    };
    return e;
}

HoleEngineMemo::Answer HoleEngineMemo::Evaluate(const HoleEngine& inner, const clsWELKORData& store,
                                                const GirderRecord& girder, const SleeveRecord& sleeve)
{
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    engine.ForgetCheckedOpening();
    const ChartCapacitiesAside aside(engine, inner.IsReal());
    const Key key = KeyOf(sleeve, nullptr, true);
    const std::shared_ptr<const GirderRecord> kept = Kept(girder);
    if (const Entry* found = Find(kept, key, engine)) return {found->ev, found->n};
    auto fresh = std::make_shared<modDummy::HoleEvaluation>();
    Entry entry{kept, key, engine, {}, {}, 0};
    entry.n = inner.Evaluate(store, girder, sleeve, *fresh);
    entry.after = engine;
    entry.ev = std::move(fresh);
    const Entry& added = entries_->Add(std::move(entry), capacity_);
    return {added.ev, added.n};
}
