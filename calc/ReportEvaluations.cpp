/*
 * Lets the threads of one report reuse each other's evaluations of like openings. A beam is first
 * turned into a number, through the records asked for before or else by comparing its anonymous
 * form with the known beams; that number, the opening's place and the remaining inputs form the
 * question. A hash of it finds candidates, which are then compared in full together with the
 * engine state. Lookups take shared locks, additions exclusive ones, and the engine itself runs
 * with mutex_ released.
 */
#include "ReportEvaluations.h"

#include <algorithm>
#include <utility>

#include "calc/EvaluationKey.h"
#include "data/clsWELKORData.h"

struct ReportEvaluations::Beam {
    // Never given twice, so that an evaluation begun before the beams were
    // forgotten is not filed under another beam.
    std::size_t id = 0;
    std::vector<modDummy::NeighbourKey> holes;  // in the beam's order
    GirderRecord girder;                        // anonymous
};

// One of the parts over which the beams asked for are spread, each with its own lock. It keeps the
// record as it was given, so a repeated question finds its number without building the anonymous
// form or searching beams_.
struct ReportEvaluations::Asked {
    struct Beam {
        GirderRecord girder;
        std::vector<modDummy::NeighbourKey> holes;
        std::size_t number = 0;
    };
    std::shared_mutex mutex;
    std::unordered_multimap<int32_t, Beam> beams;
};

struct ReportEvaluations::Question {
    std::size_t beam = 0, index = 0;  // the opening's place in the beam
    modDummy::OpeningKey opening;
    modDummy::ProjectKey project;

    bool operator==(const Question&) const = default;
};

struct ReportEvaluations::Entry {
    Question question;
    modWelkorCalc::State before, after;
    modDummy::HoleEvaluation ev;
    int32_t n = 0;
};

namespace {

// Whether the record brings nothing in: what an evaluation answers into it
// then depends on the question alone.
bool Fresh(const modDummy::HoleEvaluation& ev)
{
    return ev.HoleDia == 0.0 && ev.Types.Count() == 0 && ev.Codes.Count() == 0 && ev.Codes2.Count() == 0 &&
           ev.Marks.Count() == 0 && ev.Results.Count() == 0 && ev.ResultsOut.Count() == 0 &&
           ev.ResultsIn.Count() == 0 && ev.NGText.empty() && ev.Code == 0 && ev.WebRank == 0 &&
           ev.ERangesOut.Count() == 0 && ev.ERangesIn.Count() == 0 && ev.CodesOut.Count() == 0 &&
           ev.CodesIn.Count() == 0 && !ev.OutsideFlag && ev.WebRankOut == 0 && ev.WebRankIn == 0 && ev.Index == 0 &&
           !ev.EndZone;
}

} // namespace

// The question but for the engine's state, and a few of its values.
uint64_t ReportEvaluations::KeyOf(const Question& q, const modWelkorCalc::State& e)
{
    using modDummy::Bits;
    using modDummy::Mix;
    // This only picks candidates. Find compares the whole question and the whole state, so state
    // values left out here, or two questions with the same hash, cost a comparison and not a wrong
    // answer.
    uint64_t h = modDummy::MixAll(modDummy::MixAll(Mix(q.beam, q.index), q.opening), q.project);
    for (double v : {e.W, e.X1, e.d, e.D, e.Muh}) h = Mix(h, Bits(v));
    return Mix(h, static_cast<uint64_t>(e.LhCase & 0xffff));
}

// A capacity of 0 is raised to 1, so there is room for the answer just made.
ReportEvaluations::ReportEvaluations(std::size_t capacity)
    : capacity_(std::max<std::size_t>(capacity, 1)), asked_(std::make_unique<Asked[]>(kAskedParts))
{
}

ReportEvaluations::~ReportEvaluations() = default;

HoleEngine ReportEvaluations::Over(const HoleEngine& inner)
{
    if (!inner.IsReal()) return inner;
    HoleEngine e = inner;
    e.EvaluateHole = [this, evaluate = inner.EvaluateHole](const clsWELKORData& store, const GirderRecord& g,
                                                          const SleeveRecord& s, modDummy::HoleEvaluation& ev) {
        return Evaluate(evaluate, store, g, s, ev);
    };
    return e;
}

int64_t ReportEvaluations::Hits() const
{
    return hits_.load();
}

int32_t ReportEvaluations::Evaluate(const HoleEngine::HoleFn& inner, const clsWELKORData& store,
                                    const GirderRecord& girder, const SleeveRecord& sleeve, modDummy::HoleEvaluation& ev)
{
    // The place in the beam is part of the question, so an opening the beam does not list cannot
    // be asked here and goes straight to the engine.
    const auto place = std::find(girder.SlvIDs.begin(), girder.SlvIDs.end(), sleeve.SlvID);
    if (!Fresh(ev) || place == girder.SlvIDs.end()) return inner(store, girder, sleeve, ev);
    const int64_t beam = BeamOf(store, girder);
    if (beam < 0) return inner(store, girder, sleeve, ev);
    modWelkorCalc::State& engine = modWelkorCalc::Engine();
    const Question question{static_cast<std::size_t>(beam), static_cast<std::size_t>(place - girder.SlvIDs.begin()),
                            modDummy::OpeningInputs(sleeve), modDummy::ProjectInputs(store, girder, sleeve)};
    const uint64_t key = KeyOf(question, engine);
    // Holding a shared pointer keeps the entry alive after the lock is released, when another
    // thread may already be clearing entries_.
    std::shared_ptr<const Entry> found;
    {
        const std::shared_lock lock(mutex_);
        found = Find(key, question, engine);
    }
    if (found) {
        ++hits_;
        engine = found->after;
        ev = found->ev;
        return found->n;
    }
    auto entry = std::make_shared<Entry>();
    entry->question = question;
    entry->before = engine;
    // No lock is held while the engine runs, so other threads go on looking up. Two threads may
    // miss the same question at once; both answers are then filed, and Find returns the first it
    // meets.
    entry->n = inner(store, girder, sleeve, ev);
    entry->after = engine;
    entry->ev = ev;
    const std::unique_lock lock(mutex_);
    // The index holds positions in entries_, so both are emptied together; removing single entries
    // would shift the positions. With a capacity of 256, the 257th answer clears the others and
    // takes position 0.
    if (entries_.size() >= capacity_) {
        entries_.clear();
        index_.clear();
    }
    entries_.push_back(std::move(entry));
    index_.emplace(key, entries_.size() - 1);
    return entries_.back()->n;
}

std::shared_ptr<const ReportEvaluations::Entry> ReportEvaluations::Find(uint64_t key, const Question& question,
                                                                        const modWelkorCalc::State& engine) const
{
    const auto [first, last] = index_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        const Entry& e = *entries_[it->second];
        if (e.question == question && e.before == engine) return entries_[it->second];
    }
    return nullptr;
}

int64_t ReportEvaluations::BeamOf(const clsWELKORData& store, const GirderRecord& girder)
{
    // Read into the room of the thread's last reading.
    thread_local std::vector<modDummy::NeighbourKey> holes;
    if (!modDummy::NeighboursOf(store, girder, holes)) return -1;
    // The cast to unsigned keeps the part in range for a negative identifier: -1 becomes
    // 4294967295, which falls in part 15.
    Asked& asked = asked_[static_cast<std::size_t>(static_cast<uint32_t>(girder.GirID)) % kAskedParts];
    {
        const std::shared_lock lock(asked.mutex);
        const auto [first, last] = asked.beams.equal_range(girder.GirID);
        for (auto it = first; it != last; ++it)
            if (it->second.holes == holes && it->second.girder == girder)
                return static_cast<int64_t>(it->second.number);
    }
    // The part's lock is already released here. Numbered may call Forget, which locks each part in
    // turn, so keeping it would make the thread wait on itself.
    const std::size_t id = Numbered(Beam{0, holes, modDummy::AnonymousBeam(girder)});
    // With a capacity of 256 a part holds (1024 + 15) / 16 = 64 records, 1024 over the 16 parts.
    // Clearing a part loses only the shortcut; Numbered still finds the beam while beams_ holds
    // it.
    const std::unique_lock lock(asked.mutex);
    // The same bound over the parts as over one whole.
    if (asked.beams.size() >= (4 * capacity_ + kAskedParts - 1) / kAskedParts) asked.beams.clear();
    asked.beams.emplace(girder.GirID, Asked::Beam{girder, holes, id});
    return static_cast<int64_t>(id);
}

std::size_t ReportEvaluations::Numbered(Beam key)
{
    const auto alike = [&](const Beam& b) { return b.holes == key.holes && b.girder == key.girder; };
    {
        const std::shared_lock lock(mutex_);
        const auto it = std::find_if(beams_.begin(), beams_.end(), alike);
        if (it != beams_.end()) return it->id;
    }
    const std::unique_lock lock(mutex_);
    // Looked up again because another thread may have added the same beam between the two locks;
    // without this, like beams could get two numbers and not share answers.
    const auto it = std::find_if(beams_.begin(), beams_.end(), alike);
    if (it != beams_.end()) return it->id;
    // A project of many unlike beams: start again rather than search and
    // keep ever more.
    if (beams_.size() >= capacity_) Forget();
    // The counter is not reset by Forget: after beams 0 to 255 are dropped, the next one is 256.
    key.id = nextBeam_++;
    beams_.push_back(std::move(key));
    return beams_.back().id;
}

// Takes the part locks while the caller holds mutex_. Code that holds a part lock must not ask for
// mutex_, or two threads could wait on each other.
void ReportEvaluations::Forget()
{
    beams_.clear();
    for (std::size_t i = 0; i < kAskedParts; ++i) {
        const std::unique_lock lock(asked_[i].mutex);
        asked_[i].beams.clear();
    }
    entries_.clear();
    index_.clear();
}
