/*
 * Answers a repeated evaluation of a beam opening from a stored result instead of running the
 * engine again. A question becomes a key plus a shared reading of the beam; the lookup goes
 * through this memo's own entries, then through those handed over by Consult, and a miss runs the
 * inner engine and files its answer. The global engine state is both input and output: it is
 * compared as it stood before the evaluation, and on a hit replaced by the state recorded after
 * it. That state must therefore be prepared before anything is looked up or filed.
 */
#include "HoleEngineMemo.h"

#include <array>
#include <deque>
#include <unordered_map>
#include <utility>

#include "calc/EvaluationKey.h"
#include "calc/modWelkorCalc_state.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

// What the evaluation reads of the opening itself and of the project's
// options; the identifier finds its place among the beam's openings.
// Answers as HoleEngine::Evaluate gives them (normalised and marked) are
// kept apart.
struct HoleEngineMemo::Key {
    int32_t slvId = 0;
    modDummy::OpeningKey opening{};
    modDummy::ProjectKey project{};
    std::array<uint8_t, 3> ranks{};
    bool normalised = false;

    bool operator==(const Key&) const = default;
};

// The beam and what the evaluation reads of its openings in the store.
struct HoleEngineMemo::Beam {
    GirderRecord girder;
    std::vector<modDummy::NeighbourKey> openings;

    bool operator==(const Beam&) const = default;
};

HoleEngineMemo::Key HoleEngineMemo::KeyOf(const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s,
                                          const modDummy::HoleEvaluation* ev, bool normalised)
{
    // A null ev gives the ranks 0, 0, 0, the same as a record whose ranks are all 0; only the
    // normalised flag then tells the two questions apart.
    const std::array<uint8_t, 3> ranks = ev ? std::array<uint8_t, 3>{ev->WebRank, ev->WebRankOut, ev->WebRankIn}
                                            : std::array<uint8_t, 3>{};
    return {s.SlvID, modDummy::OpeningInputs(s), modDummy::ProjectInputs(store, g, s), ranks, normalised};
}

bool HoleEngineMemo::SameQuestion(const SleeveRecord& a, const SleeveRecord& b)
{
    return a.SlvID == b.SlvID && modDummy::OpeningInputs(a) == modDummy::OpeningInputs(b);
}

struct HoleEngineMemo::Entry {
    std::shared_ptr<const Beam> beam;  // entries from one beam's records share it
    Key opening;
    modWelkorCalc::State before, after;
    std::shared_ptr<const modDummy::HoleEvaluation> ev;
    int32_t n = 0;
};

// The index holds plain pointers into the list. A deque leaves its other elements in place when
// one is added at the back or removed at the front, so the pointers stay good; a vector, or an
// erase in the middle, would break them.
struct HoleEngineMemo::Entries {
    std::deque<Entry> list;  // oldest first
    // The entries of each opening: a question is compared with its own only.
    std::unordered_multimap<int32_t, const Entry*> byOpening;

    // The entry for the question from the engine's state, null when none;
    // the state is then as the evaluation left it. No two entries answer
    // the same question: one is added only where none answered.
    const Entry* Find(const std::shared_ptr<const Beam>& beam, const Key& key, modWelkorCalc::State& engine) const
    {
        const auto [first, end] = byOpening.equal_range(key.slvId);
        for (auto it = first; it != end; ++it) {
            const Entry& entry = *it->second;
            if (!(entry.opening == key) || !(entry.before == engine)) continue;
            // Entries made from the same reading share one pointer, so the beams are compared
            // whole only when the pointers differ, as for a beam read again later or by another
            // memo.
            if (entry.beam != beam && !(*entry.beam == *beam)) continue;
            engine = entry.after;
            return &entry;
        }
        return nullptr;
    }

    const Entry& Add(Entry entry, std::size_t capacity)
    {
        // Room is made before the new entry goes in: with a capacity of 64, the 65th entry pushes
        // out the first and the list stays at 64.
        if (list.size() >= capacity) DropOldest();
        list.push_back(std::move(entry));
        byOpening.emplace(list.back().opening.slvId, &list.back());
        return list.back();
    }

    void DropOldest()
    {
        // Other entries may have the same opening number, so the index is searched for this very
        // pointer; erasing by number would lose them too. The pointer has to go before pop_front
        // destroys the entry.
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

// Runs on every way out of the scope, also when the evaluation throws. It comes after a hit has
// overwritten the whole engine state, so the caller's own capacities win over those in the
// recorded state.
ChartCapacitiesAside::~ChartCapacitiesAside()
{
    if (aside_) engine_.gdblCurveStrength = kept_;
}

HoleEngineMemo::HoleEngineMemo(std::size_t capacity) : entries_(std::make_unique<Entries>()), capacity_(capacity) {}

// Defined here because Entries is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
HoleEngineMemo::~HoleEngineMemo() = default;

void HoleEngineMemo::Clear()
{
    entries_->list.clear();
    entries_->byOpening.clear();
    consulted_.clear();
}

HoleEngineMemo::Given HoleEngineMemo::GiveAway()
{
    // Only the pointer moves, so the index inside still points at the right entries. A new empty
    // set must follow, since later lookups and additions use entries_ without a null check.
    Given given = std::move(entries_);
    entries_ = std::make_unique<Entries>();
    consulted_.clear();
    return given;
}

void HoleEngineMemo::Consult(std::vector<Given> given) { consulted_ = std::move(given); }

const std::shared_ptr<const HoleEngineMemo::Beam>& HoleEngineMemo::Kept(const clsWELKORData& store,
                                                                        const GirderRecord& girder)
{
    // Read into the room of the last reading: most questions are of the
    // beam as it was.
    thread_local std::vector<modDummy::NeighbourKey> openings;
    modDummy::NeighboursOf(store, girder, openings);
    // A change makes a new object and leaves the old one untouched, because entries already filed
    // may still share it.
    if (!beam_ || !(beam_->openings == openings) || !(beam_->girder == girder))
        beam_ = std::make_shared<const Beam>(Beam{girder, openings});
    return beam_;
}

const HoleEngineMemo::Entry* HoleEngineMemo::Find(const std::shared_ptr<const Beam>& beam, const Key& key,
                                                  modWelkorCalc::State& engine)
{
    const Entry* found = entries_->Find(beam, key, engine);
    for (std::size_t i = 0; found == nullptr && i < consulted_.size(); ++i)
        found = consulted_[i]->Find(beam, key, engine);
    if (found != nullptr) ++hits_;
    return found;
}

HoleEngine HoleEngineMemo::Over(const HoleEngine& inner)
{
    HoleEngine e = inner;
    // The inner function is captured by copy, so the inner engine itself need not outlive the
    // returned one.
    e.EvaluateHole = [this, evaluate = inner.EvaluateHole, real = inner.IsReal()](
                         const clsWELKORData& store, const GirderRecord& g, const SleeveRecord& s,
                         modDummy::HoleEvaluation& ev) {
        modWelkorCalc::State& engine = modWelkorCalc::Engine();
        engine.ForgetCheckedOpening();
        const ChartCapacitiesAside aside(engine, real);
        // The key reads the web ranks out of ev, so it must be taken before the evaluation writes
        // its answer into the same record.
        const Key key = KeyOf(store, g, s, &ev, false);
        const std::shared_ptr<const Beam> kept = Kept(store, g);
        if (const Entry* found = Find(kept, key, engine)) {
            ev = *found->ev;
            return found->n;
        }
        // The engine state is copied here as the state before; the evaluation on the next line may
        // change it.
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
    const Key key = KeyOf(store, girder, sleeve, nullptr, true);
    const std::shared_ptr<const Beam> kept = Kept(store, girder);
    // The caller shares the stored evaluation, which stays alive even if its entry is dropped
    // later.
    if (const Entry* found = Find(kept, key, engine)) return {found->ev, found->n};
    auto fresh = std::make_shared<modDummy::HoleEvaluation>();
    Entry entry{kept, key, engine, {}, {}, 0};
    entry.n = inner.Evaluate(store, girder, sleeve, *fresh);
    entry.after = engine;
    entry.ev = std::move(fresh);
    const Entry& added = entries_->Add(std::move(entry), capacity_);
    return {added.ev, added.n};
}
