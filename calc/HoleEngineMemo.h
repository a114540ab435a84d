#pragma once
// Evaluations of one opening remembered for a pass that asks the same again
// and again (the batch re-selection checks each opening twice and brings the
// beam's other openings up to date after each check). An answer is reused
// only when everything the evaluation reads is as it was (calc/EvaluationKey):
// the beam (compared whole), the beam's openings as the store holds them,
// what the evaluation reads of the opening and of the project's options, the
// web ranks the record brings and the engine's working state before it (the
// values of the opening a ring's check had last are cleared first: no check
// reads them; with the real engine the chart's capacities are set aside
// meanwhile); the engine is then left in the state the evaluation left it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/HoleEngine.h"
#include "calc/modWelkorCalc_state.h"

// The chart's capacities (State::gdblCurveStrength) are the check's and the
// reports': the real engine neither reads nor writes them. With it they are
// cleared while this lives and handed back after, so that states differing
// only there ask one question and each keeps its own capacities.
class ChartCapacitiesAside {
public:
    ChartCapacitiesAside(modWelkorCalc::State& engine, bool realEngine);
    ~ChartCapacitiesAside();
    ChartCapacitiesAside(const ChartCapacitiesAside&) = delete;
    ChartCapacitiesAside& operator=(const ChartCapacitiesAside&) = delete;

private:
    modWelkorCalc::State& engine_;
    bool aside_;
    std::array<double, 10> kept_{};
};

class HoleEngineMemo {
public:
    explicit HoleEngineMemo(std::size_t capacity = 64);
    ~HoleEngineMemo();
    HoleEngineMemo(const HoleEngineMemo&) = delete;
    HoleEngineMemo& operator=(const HoleEngineMemo&) = delete;

    // The engine with its evaluations of an opening remembered here; the
    // memo must outlive it.
    HoleEngine Over(const HoleEngine& inner);

    // The opening's evaluation as inner.Evaluate answers it (normalised, an
    // opening outside its beam marked), from a fresh record; a remembered
    // one is shared, not copied.
    struct Answer {
        std::shared_ptr<const modDummy::HoleEvaluation> ev;
        int32_t n = 0;
    };
    Answer Evaluate(const HoleEngine& inner, const clsWELKORData& store, const GirderRecord& girder,
                    const SleeveRecord& sleeve);

    // Whether the evaluation reads the same of the two openings' own records
    // (fresh records): asked from the same state of the same beam, store
    // and project, they get the same answer.
    static bool SameQuestion(const SleeveRecord& a, const SleeveRecord& b);

    int64_t Hits() const { return hits_; }
    // Nothing remembered any more (the questions to come are about others).
    void Clear();

private:
    struct Key;
    struct Beam;
    struct Entries;

public:
    // What is remembered, given away to be read by others, on any thread
    // (this memo then remembers nothing); and answers others gave, asked
    // where this one has none, until it is cleared or gives away.
    using Given = std::shared_ptr<const Entries>;
    Given GiveAway();
    void Consult(std::vector<Given> given);

private:
    struct Entry;
    // What the evaluation reads of the opening and of the project's
    // options; a fresh record (ev null) brings no web ranks.
    static Key KeyOf(const clsWELKORData& store, const GirderRecord& girder, const SleeveRecord& sleeve,
                     const modDummy::HoleEvaluation* ev, bool normalised);
    // The answer remembered here or given, null when none; the engine is
    // then as the evaluation left it.
    const Entry* Find(const std::shared_ptr<const Beam>& beam, const Key& key, modWelkorCalc::State& engine);
    // The beam and its openings as last asked, shared by the entries made
    // from them: a beam asked again as it was is neither copied nor compared
    // whole per entry.
    const std::shared_ptr<const Beam>& Kept(const clsWELKORData& store, const GirderRecord& girder);

    std::unique_ptr<Entries> entries_;
    std::vector<Given> consulted_;
    std::shared_ptr<const Beam> beam_;
    std::size_t capacity_;
    int64_t hits_ = 0;
};
