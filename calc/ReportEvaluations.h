#pragma once
// The evaluations of one report's openings, shared by the threads that
// compose it. A building repeats its beams floor after floor: an opening
// like one evaluated before in everything the evaluation reads
// (calc/EvaluationKey: the beam but for its names and place on the plan,
// its openings as the store holds them, the opening's place among them,
// the opening itself and the project's options) met with the same engine
// state is answered as that one was, and the engine is left as that
// evaluation left it. Only a fresh evaluation record is answered so (a
// record that brings anything in asks the engine), and only the real
// engine's answers are kept: a scripted one answers every question itself.
// The parameter file and the catalogues stay as they are for the report's
// life.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "calc/HoleEngine.h"
#include "calc/modWelkorCalc_state.h"
#include "data/GirderRecord.h"
#include "data/SleeveRecord.h"

class ReportEvaluations {
public:
    explicit ReportEvaluations(std::size_t capacity = 256);
    ~ReportEvaluations();
    ReportEvaluations(const ReportEvaluations&) = delete;
    ReportEvaluations& operator=(const ReportEvaluations&) = delete;

    // The engine answering from here where it is the real one, else the
    // engine itself; this object must outlive it.
    HoleEngine Over(const HoleEngine& inner);

    int64_t Hits() const;

private:
    struct Beam;
    struct Question;
    struct Entry;
    struct Asked;
    int32_t Evaluate(const HoleEngine::HoleFn& inner, const clsWELKORData& store, const GirderRecord& girder,
                     const SleeveRecord& sleeve, modDummy::HoleEvaluation& ev);
    // The beam's number among the beams met, -1 when its openings cannot
    // all be read.
    int64_t BeamOf(const clsWELKORData& store, const GirderRecord& girder);
    // The number of a beam like this one met before, or of this one made new.
    std::size_t Numbered(Beam key);
    // Nothing remembered any more; under the lock.
    void Forget();
    static uint64_t KeyOf(const Question& question, const modWelkorCalc::State& engine);
    std::shared_ptr<const Entry> Find(uint64_t key, const Question& question, const modWelkorCalc::State& engine) const;

    const std::size_t capacity_;
    // Threads look up far more often than they add: looking up shares it.
    std::shared_mutex mutex_;
    std::vector<Beam> beams_;
    std::size_t nextBeam_ = 0;
    // The beams as asked for, by identifier: the record given, its
    // openings as the store held them and its number. Every opening asks;
    // apart by identifier, so that threads asking for different beams do not
    // wait on one lock.
    static constexpr std::size_t kAskedParts = 16;
    std::unique_ptr<Asked[]> asked_;
    std::vector<std::shared_ptr<const Entry>> entries_;
    std::unordered_multimap<uint64_t, std::size_t> index_;
    std::atomic<int64_t> hits_ = 0;
};
